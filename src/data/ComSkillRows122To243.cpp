#include "data/ComSkillRows.h"

namespace qm {

// Not written yet.
std::vector<ComSkillRow> ComSkillRows122To243() { return {}; }

}  // namespace qm
