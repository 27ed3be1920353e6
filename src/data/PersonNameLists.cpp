#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitPersonNameLists() {}

}  // namespace qm
