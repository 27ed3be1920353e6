/*
 * Sorts the first player jobs into groups by equipment mask, filling a job-to-group table and the
 * matching job lists in one pass so that the two agree.
 */
#include "battle/core/PlayerJobGroups.h"

#include "game/catalogue/CatalogueTables.h"

namespace qm {

// Zero-filled until GroupPlayerJobs runs, so before that each job reads as group 0, not as
// ungrouped.
std::array<std::int32_t, kGroupedJobCount> g_JobGroupOfJob{};
std::array<std::vector<std::int32_t>, kJobGroupCount> g_JobGroupLists;

void GroupPlayerJobs() {
    for (auto& list : g_JobGroupLists) list.clear();
    for (std::int32_t job = 0; job < kGroupedJobCount; ++job) {
        const std::int32_t mask = g_PlayerJobTable[static_cast<std::size_t>(job)].equipmentMask;
        std::int32_t group = -1;
        // The lowest set bit wins: a mask of 20 has bits 2 and 4 and gives group 2.
        for (std::int32_t g = 0; g < kJobGroupCount && group < 0; ++g)
            if ((mask >> g & 1) != 0) group = g;
        g_JobGroupOfJob[static_cast<std::size_t>(job)] = group;
        if (group >= 0) g_JobGroupLists[static_cast<std::size_t>(group)].push_back(job);
    }
}

}  // namespace qm
