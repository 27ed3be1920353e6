#include "data/DataTables.h"

// The tables not written yet leave their default rows.
namespace qm {

void InitAreaTable() {}

}  // namespace qm
