#pragma once
// Macros (up to six prepared commands bound to a macro key) and schedules
// (commands that watch for a situation every frame).
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kMacroCount = 10;
inline constexpr int kMacroFunctionCount = 6;
inline constexpr int kScheduleCount = 8;

class CMacroFunction {
public:
    virtual ~CMacroFunction() = default;

    // Enabled, no function, parameters cleared.
    virtual void Reset();
    virtual void ClearParams();

    bool enabled = true;
    std::int32_t function = 0;  // row of the macro-function table; 0 = none
    // Read by the function's parameter kinds: one 64-bit value, or two 32-bit
    // ints, the low one first.
    std::int64_t firstParameter = 0;
    std::int64_t secondParameter = 0;
};

class CSchedule final : public CMacroFunction {
public:
    // Enabled, no trigger, no alarm, no macros, off.
    void Reset() override;
    // Parameters cleared and the schedule off (without running its end macro).
    void ClearParams() override;

    std::int32_t alarmSounding = 0;  // the alarm while it repeats, else 0
    std::int32_t alarmTimer = -1;    // frames since the alarm began; -1 stopped
    bool lastState = false;          // the trigger state last seen
    bool pauseOnStart = false;
    std::int16_t alarm = 0;          // 0 none, 1..8
    std::int32_t macroOnStart = -1;  // macro index, -1 none
    std::int32_t macroOnEnd = -1;
};

class CMacro {
public:
    // Whether running it needs the player's agreement first: it asks for that
    // and has an enabled step that does something.
    bool NeedsConfirmation() const;
    void Reset();

    bool confirmBeforeRunning = false;
    std::array<CMacroFunction, kMacroFunctionCount> functions{};
};

}  // namespace qm
