#pragma once

namespace qm {

// Groups the player-job table at start-up.
void GroupPlayerJobs();

}  // namespace qm
