#include "data/ComSkillRows.h"

namespace qm {

// Not written yet.
std::vector<ComSkillRow> ComSkillRows366To486() { return {}; }

}  // namespace qm
