#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitFieldTable() {}

}  // namespace qm
