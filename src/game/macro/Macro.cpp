#include "game/macro/Macro.h"

namespace qm {

bool RunMacro(CGameRecord&, int) { return false; }

void CheckScheduleAlarm(CGameRecord&, CSchedule&, int) {}

}  // namespace qm
