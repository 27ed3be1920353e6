#include "battle/PlayerJobGroups.h"

namespace qm {

void GroupPlayerJobs() {}

}  // namespace qm
