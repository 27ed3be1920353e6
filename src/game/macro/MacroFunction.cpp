#include "game/macro/MacroFunction.h"

#include <algorithm>

#include "game/record/BinaryIO.h"

namespace qm {

namespace {

// A macro index read from a file: one of the ten, else none (-1, noted
// unless it was -1).
std::int32_t CheckedMacroIndex(std::int32_t index, FieldHold& hold) {
    if (index == -1 || IsMacroIndex(index)) return index;
    hold.LeaveOut(index);
    return -1;
}

}  // namespace

void CMacroFunction::Reset() {
    enabled = true;
    function = 0;
    ClearParams();
}

void CMacroFunction::Save(BinaryWriter& out) const {
    out.WriteBool(enabled);
    out.WriteInt32(function);
    out.WriteUint64(static_cast<std::uint64_t>(firstParameter));
    out.WriteUint64(static_cast<std::uint64_t>(secondParameter));
}

// The number is read as it stands: one that names nothing does nothing when
// run and shows as a default row. A game's load reads a macro command's such
// number as none, with a line (LoadGame.cpp).
void CMacroFunction::Load(BinaryReader& in) {
    enabled = in.ReadBool();
    function = in.ReadInt32();
    firstParameter = static_cast<std::int64_t>(in.ReadUint64());
    secondParameter = static_cast<std::int64_t>(in.ReadUint64());
}

void CMacroFunction::ClearParams() {
    firstParameter = 0;
    secondParameter = 0;
}

const CMacroData& CMacroFunction::GetInfo() const { return MacroDataRow(function); }

void CSchedule::Reset() {
    CMacroFunction::Reset();
    alarm = 0;
    macroOnStart = -1;
    macroOnEnd = -1;
    pauseOnStart = false;
}

void CSchedule::Save(BinaryWriter& out) const {
    CMacroFunction::Save(out);
    out.WriteUint8(0);
    out.WriteBool(pauseOnStart);
    out.WriteInt16(alarm);
    out.WriteInt32(macroOnStart);
    out.WriteInt32(macroOnEnd);
}

void CSchedule::Load(BinaryReader& in) {
    ScheduleHolds holds;
    Load(in, holds);
}

// Alarms and macros from a file are checked here, once, so the schedule check
// and the schedule menus can use them as sound, choice and macro numbers. One
// naming none is read as none, and noted.
void CSchedule::Load(BinaryReader& in, ScheduleHolds& holds) {
    CMacroFunction::Load(in);
    in.ReadUint8();
    pauseOnStart = in.ReadBool();
    const std::int16_t savedAlarm = in.ReadInt16();
    alarm = savedAlarm >= 0 && savedAlarm <= kAlarmCount ? savedAlarm : 0;
    if (alarm != savedAlarm) holds.alarm.LeaveOut(savedAlarm);
    macroOnStart = CheckedMacroIndex(in.ReadInt32(), holds.macroOnStart);
    macroOnEnd = CheckedMacroIndex(in.ReadInt32(), holds.macroOnEnd);
    TurnOff();
}

void CSchedule::ClearParams() {
    CMacroFunction::ClearParams();
    TurnOff();
}

const CScheduleData& CSchedule::GetInfo() const { return ScheduleDataRow(function); }

void CSchedule::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    TurnOff();
}

void CSchedule::TurnOff() {
    lastState = false;
    alarmSounding = 0;
    alarmTimer = -1;
}

bool CMacro::HasWork() const {
    return std::ranges::any_of(functions, [](const CMacroFunction& f) { return f.enabled && f.function != 0; });
}

bool CMacro::NeedsConfirmation() const { return confirmBeforeRunning && HasWork(); }

void CMacro::Reset() {
    confirmBeforeRunning = false;
    for (CMacroFunction& function : functions) function.Reset();
}

void CMacro::Save(BinaryWriter& out) const {
    out.WriteBool(confirmBeforeRunning);
    for (const CMacroFunction& function : functions) function.Save(out);
}

void CMacro::Load(BinaryReader& in) {
    confirmBeforeRunning = in.ReadBool();
    for (CMacroFunction& function : functions) function.Load(in);
}

}  // namespace qm
