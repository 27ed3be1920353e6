#pragma once
// Macros (up to six prepared commands bound to a macro key) and schedules
// (commands that watch for a situation every frame).
#include <array>
#include <cstdint>

#include "game/macro/MacroData.h"
#include "game/record/FieldHold.h"

namespace qm {

class BinaryReader;
class BinaryWriter;

inline constexpr int kMacroCount = 10;
inline constexpr int kMacroFunctionCount = 6;
inline constexpr int kScheduleCount = 8;
inline constexpr int kAlarmCount = 8;

// Save form sizes in bytes.
inline constexpr int kMacroFunctionSaveSize = 21;
inline constexpr int kScheduleSaveSize = 33;

// The holds of the schedules read from one save file: each field is named
// once for all eight.
struct ScheduleHolds {
    FieldHold alarm{"a schedule's alarm"};
    FieldHold macroOnStart{"a schedule's macro on start"};
    FieldHold macroOnEnd{"a schedule's macro on end"};
};

class CMacroFunction {
public:
    virtual ~CMacroFunction() = default;

    // Enabled, no function, parameters cleared.
    virtual void Reset();
    // Enabled byte, function number, then both parameters' eight bytes.
    virtual void Save(BinaryWriter& out) const;
    virtual void Load(BinaryReader& in);
    virtual void ClearParams();
    // The definition row of the function number (a default row when the
    // number names none).
    virtual const CMacroData& GetInfo() const;

    // The low 32 bits of a parameter: the index of a list choice, or the
    // first of the two ints a parameter may hold.
    static std::int32_t FirstInt(std::int64_t parameter) { return static_cast<std::int32_t>(parameter); }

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
    // The function's 21 bytes, a spare byte, pause on start, alarm and the
    // two macros. The running state is not saved: a loaded schedule is off.
    void Save(BinaryWriter& out) const override;
    // An alarm or a macro naming none is read as none, with a line for this
    // schedule alone...
    void Load(BinaryReader& in) override;
    // ...or with one line a field for all the schedules read with `holds`.
    void Load(BinaryReader& in, ScheduleHolds& holds);
    // Parameters cleared and the schedule off (without running its end macro).
    void ClearParams() override;
    // The definition row of the schedule type.
    const CScheduleData& GetInfo() const override;
    // Switching on or off leaves the schedule off, without its end macro.
    void SetEnabled(bool value);
    // Off: no state seen, the alarm silent.
    void TurnOff();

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
    // Whether it does anything: some step is enabled with a function.
    bool HasWork() const;
    // Whether running it needs the player's agreement first: it asks for that
    // and has work to do.
    bool NeedsConfirmation() const;
    void Reset();
    // The confirm byte, then the six functions.
    void Save(BinaryWriter& out) const;
    void Load(BinaryReader& in);

    bool confirmBeforeRunning = false;
    std::array<CMacroFunction, kMacroFunctionCount> functions{};
};

// Whether `index` names one of the ten macros.
inline bool IsMacroIndex(std::int32_t index) { return index >= 0 && index < kMacroCount; }

}  // namespace qm
