#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitRareInfoTable() {}

}  // namespace qm
