#pragma once
// The catalogue tables the game record reads at a new game. The data tables
// fill them at start-up; until then (and in tests) they are empty records.
#include <array>
#include <cstdint>

#include "game/catalogue/Achievement.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/JobData.h"

namespace qm {

inline constexpr int kPlayerJobCount = 32;
// Whether `job` names a row of the player job table.
inline constexpr bool IsPlayerJob(std::int32_t job) { return job >= 0 && job < kPlayerJobCount; }
// The class whose tactics may take free-space skills; only one member of the
// party may hold it at a time.
inline constexpr std::int32_t kFreeSpaceJob = 24;
// Regions from this row on keep a found mark per enemy of their list.
inline constexpr int kFirstMarkedRegion = 10;
inline constexpr int kMarkedRegionCount = kRegionCount - kFirstMarkedRegion;

// Skill ids from here on name auto skills (auto skill n is 2048 + n).
inline constexpr std::int32_t kFirstAutoSkillId = 2048;

extern std::array<CPlayerJobData, kPlayerJobCount> g_PlayerJobTable;

}  // namespace qm
