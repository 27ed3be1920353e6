#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitPlayerJobTable() {}

}  // namespace qm
