#pragma once
// The whole state of one play-through. (Only the fields the frame driver and
// start-up read are here yet.)
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kMacroCount = 10;
inline constexpr int kMacroFunctionCount = 6;
inline constexpr int kScheduleCount = 8;
inline constexpr int kOptionWordCount = 21;

struct CMacroFunction {
    bool enabled = false;
    std::int32_t function = 0;  // 0 = none
};

struct CMacro {
    bool confirmBeforeRunning = false;
    std::array<CMacroFunction, kMacroFunctionCount> functions{};

    // Whether running it needs the player's agreement first.
    bool NeedsConfirmation() const;
};

struct CSchedule {};

// What the macro runner reads of the last frames: flags live one frame, the
// counters count frames since they were last reset.
struct CMacroRunState {
    std::uint8_t mapEntered = 0;
    std::uint8_t menuEvent = 0;
    std::int32_t counter1 = 0;
    std::int32_t counter2 = 0;
};

class CGameRecord {
public:
    void Reset();

    CMacroRunState macroRunState;
    std::array<std::int32_t, kOptionWordCount> optionWords{};
    std::array<CMacro, kMacroCount> macros{};
    std::array<CSchedule, kScheduleCount> schedules{};
};

extern CGameRecord g_GameRecord;

// Option words 1 and 2: music and sound-effect volume in percent, 0 = off.
extern std::int32_t& g_MusicVolumeOption;
extern std::int32_t& g_SeVolumeOption;

}  // namespace qm
