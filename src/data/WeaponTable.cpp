#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitWeaponTable() {}

}  // namespace qm
