#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/AreaData.h"

namespace qm::dump {
namespace {

std::string Enemies(const std::vector<std::int32_t>& enemies) {
    if (enemies.empty()) return "-";
    std::string text;
    for (std::int32_t enemy : enemies) text += (text.empty() ? "" : " ") + std::to_string(enemy);
    return text;
}

std::string Line(std::size_t row, const CRegionData& region, const RegionWarpPoint& warp) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%-7s (%3d,%3d)  music %2d  zoom %4.1f %5.1f  warp %d (%d,%d)",
                  region.village != 0 ? "village" : "region", region.view.x, region.view.y, region.musicTrack,
                  region.view.zoom, region.view.secondZoom, warp.area, warp.tileX, warp.tileY);
    char head[16];
    std::snprintf(head, sizeof head, "%2zu %3d  ", row, region.id);
    return head + Column(region.name.empty() ? "-" : region.name, 22) + numbers + "  places " +
           Runs(region.places) + "  enemies " + Enemies(region.enemies);
}

}  // namespace

// Regions by row: name, village or region, world-map point, music, region-map
// zooms, warp point, places (as runs) and enemy numbers in list order.
void PrintRegions(std::ostream& out) {
    for (std::size_t row = 0; row < g_RegionTable.size(); ++row)
        out << Line(row, g_RegionTable[row], g_RegionWarpPoints[row]) << '\n';
}

}  // namespace qm::dump
