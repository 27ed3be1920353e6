#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitArmorTable() {}

}  // namespace qm
