#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitMaterialTable() {}

}  // namespace qm
