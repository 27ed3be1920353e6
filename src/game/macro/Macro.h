#pragma once
// Macros run by key and schedules that raise alarms each frame.
#include "game/record/GameRecord.h"

namespace qm {

// Runs macro `index`; true when it started something.
bool RunMacro(CGameRecord& record, int index);
// Checks schedule `index` and raises its alarm when due.
void CheckScheduleAlarm(CGameRecord& record, CSchedule& schedule, int index);

}  // namespace qm
