#include "game/CatalogueTables.h"

namespace qm {

std::array<CPlayerJobData, kPlayerJobCount> g_PlayerJobTable;
std::array<CRegionData, kRegionCount> g_RegionTable;

}  // namespace qm
