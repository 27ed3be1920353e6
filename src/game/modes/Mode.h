#pragma once
// Exactly one game mode is current and gets one update and one draw a frame.
// Every change of mode or map goes through one request and a 40-frame fade to
// black and back, carried out in the darkest frame.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/TextureCache.h"

namespace qm {

class CMode {
public:
    virtual ~CMode() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

// A picture of "data_r" that a mode holds while it lives. A missing file
// leaves the slot empty, and drawing from it draws nothing.
class CModePicture {
public:
    CModePicture() = default;
    explicit CModePicture(const char* name) { Load(name); }
    ~CModePicture() { ReleaseTexture(slot_, nullptr); }
    CModePicture(const CModePicture&) = delete;
    CModePicture& operator=(const CModePicture&) = delete;

    // Loads "data_r\<name>" with opaque teal transparent.
    void Load(const char* name);
    TextureSlot Slot() const { return slot_; }

private:
    TextureSlot slot_ = nullptr;
};

inline constexpr int kCharacterSheetCount = 16;

// The character sheets "character\000" to "character\015", by picture number.
class CCharacterSheets {
public:
    CCharacterSheets();
    TextureSlot Sheet(int pictureNumber) const;

private:
    std::array<CModePicture, kCharacterSheetCount> sheets_;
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

// The mode that runs: the heap mode or the static map mode. It owns neither.
extern CMode* g_CurrentMode;
extern CModeChangeRequest g_ModeChangeRequest;

// The mode the mode switch owns (demo, title or ending); null in the map mode.
CMode* HeapMode();
// Makes `mode` the heap mode and the current one; the heap mode it replaces
// is destroyed.
void SetHeapMode(std::unique_ptr<CMode> mode);
// No mode and no change pending, as at program start (start-up, shutdown and
// the test harness).
void ResetModes();

// The map mode and the tutorial belong to the field, above the mode switch:
// the game links them at start-up (LinkLayers). Unlinked, no map is entered
// and no tutorial runs.
struct ModeSwitchLinks {
    CMode* mapMode = nullptr;
    // Loads a place (by area number) at the given entrance.
    void (*enterMap)(std::int32_t place, std::int32_t entryArgument) = nullptr;
    void (*startTutorial)() = nullptr;
    // Ends the running tutorial, if any.
    void (*endTutorial)() = nullptr;
};
void SetModeSwitchLinks(const ModeSwitchLinks& links);
const ModeSwitchLinks& LinkedModeSwitch();
void StartLinkedTutorial();
void EndLinkedTutorial();

// Asks for a change of mode or map. A map change carries the region's music
// and region hooks; asked for while a fade still runs, it is carried out in
// the next frame instead of fading again.
void ChangeMap(std::int32_t target, std::int32_t source, std::int32_t entryArgument);
// Carries out the pending change in the darkest frame of the fade: `phase` 0
// for the full fade, 1 for a quick change (which enters the map once, in the
// frame the counter reaches the midpoint).
void ApplyModeChange(CModeChangeRequest& request, int phase);

}  // namespace qm
