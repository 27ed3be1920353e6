#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitAchievementTable() {}

}  // namespace qm
