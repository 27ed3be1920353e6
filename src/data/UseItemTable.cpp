#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitUseItemTable() {}

}  // namespace qm
