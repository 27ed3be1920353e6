#include "data/ComSkillRows.h"

namespace qm {

// Not written yet.
std::vector<ComSkillRow> ComSkillRows244To365() { return {}; }

}  // namespace qm
