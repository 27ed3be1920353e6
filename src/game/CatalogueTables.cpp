/*
 * Defines the storage of four fixed-size catalogue tables, whose records start out with default
 * values.
 */
#include "game/CatalogueTables.h"

namespace qm {

std::array<CPlayerJobData, kPlayerJobCount> g_PlayerJobTable;
std::array<CAreaData, kPlaceCount> g_AreaTable;
std::array<CRegionData, kRegionCount> g_RegionTable;
std::array<CAchievementData, kAchievementCount> g_AchievementTable;

}  // namespace qm
