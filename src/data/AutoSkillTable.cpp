#include "data/DataTables.h"

// Not written yet.
namespace qm {

void InitAutoSkillTable() {}

}  // namespace qm
