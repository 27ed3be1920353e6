#include "data/ComSkillRows.h"

namespace qm {

// Not written yet.
std::vector<ComSkillRow> ComSkillRows0To121() { return {}; }

}  // namespace qm
