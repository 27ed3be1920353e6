#pragma once
// The first 23 player jobs sorted into five groups of related classes (by the
// lowest weapon bit among sword, spear, axe, bow and staff in the job's
// equipment mask), for the action that turns an enemy standing for a job into
// another job of the same group.
#include <array>
#include <cstdint>
#include <vector>

namespace qm {

inline constexpr int kJobGroupCount = 5;
inline constexpr int kGroupedJobCount = 23;  // jobs 0..22; later jobs are never grouped

// The group of each job 0..22, -1 for none.
extern std::array<std::int32_t, kGroupedJobCount> g_JobGroupOfJob;
// The jobs of each group, ascending.
extern std::array<std::vector<std::int32_t>, kJobGroupCount> g_JobGroupLists;

// Fills both tables from the job table (start-up, after the tables). Running
// it again gives the same tables: the lists are built afresh, never doubled.
void GroupPlayerJobs();

}  // namespace qm
