#pragma once
// Exactly one game mode is current and gets one update and one draw a frame.
// Every change of mode or map goes through one request and a 40-frame fade to
// black and back, carried out in the darkest frame.
#include <cstdint>

namespace qm {

class CMode {
public:
    virtual ~CMode() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

// Targets below 0 name the heap modes.
inline constexpr std::int32_t kTargetTitle = -1;
inline constexpr std::int32_t kTargetOpeningDemo = -2;
inline constexpr std::int32_t kTargetEnding = -3;

inline constexpr std::int32_t kFadeMidpoint = 20;
inline constexpr std::int32_t kFadeLength = 40;

struct CModeChangeRequest {
    bool pending = false;
    std::int32_t fadeCounter = 0;    // frames since the change was asked for
    std::int32_t sourceMap = 0;
    std::int32_t target = 0;         // a place number, or kTarget*
    std::int32_t entryArgument = 0;  // which entrance the map entry uses
    bool quickChange = false;        // carry the change out at once, without a full fade
    bool regionChanged = false;
    bool villageChanged = false;
};

extern CMode* g_CurrentMode;
extern CMode* g_HeapMode;  // the mode owned here (demo, title or ending); null in the map mode
extern CModeChangeRequest g_ModeChangeRequest;

void ChangeMap(std::int32_t target, std::int32_t source, std::int32_t entryArgument);
// Carries out the pending change; `phase` 0 at the fade's midpoint, 1 for a quick change.
void ApplyModeChange(CModeChangeRequest& request, int phase);

}  // namespace qm
