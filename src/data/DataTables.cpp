#include "data/DataTables.h"

// The catalogue is empty until the tables are written.
namespace qm {

void InitAreaTable() {}
void InitPersonNameLists() {}
void InitComSkillTable() {}
void InitAchievementTable() {}
void InitEnemyJobTable() {}
void InitEnemyTacticsTable() {}

}  // namespace qm
