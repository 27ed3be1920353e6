#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitOptionSettingTable() {}

}  // namespace qm
