#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitAccessoryTable() {}

}  // namespace qm
