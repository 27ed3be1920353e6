#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitEnemyJobTable() {}

}  // namespace qm
