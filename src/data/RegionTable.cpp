#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitRegionTriples() {}
void InitRegionTable() {}

}  // namespace qm
