#pragma once
// Running macros, and the schedules that watch for a situation every frame.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// Codes the open menus receive (OnNotify) after a macro changed equipment or
// tactics behind their backs.
inline constexpr std::int32_t kNotifyEquipmentChanged = 0;
inline constexpr std::int32_t kNotifyEquipmentSaved = 1;
inline constexpr std::int32_t kNotifyTacticsChanged = 2;
inline constexpr std::int32_t kNotifyTacticsSaved = 3;
// The schedules changed: their list shows them anew, their choosers close.
inline constexpr std::int32_t kNotifySchedulesChanged = 4;

// A held alarm sounds again every this many frames.
inline constexpr std::int32_t kAlarmRepeatFrames = 90;
// Sound number of alarm n (1..8).
inline constexpr int kAlarmSoundBase = 57;

// Runs macro `index` (0..9): its notice, then its six steps in order. False,
// doing nothing, when no step is enabled with a function, or for an index
// outside 0..9.
bool RunMacro(CGameRecord& record, int index);
// One frame of schedule `index`: on a change of its trigger it shows its
// notice, starts or stops its alarm, pauses the map and runs its start or end
// macro; a held alarm sounds every 90 frames.
void CheckScheduleAlarm(CGameRecord& record, CSchedule& schedule, int index);

}  // namespace qm
