#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitEnemyTacticsTable() {}

}  // namespace qm
