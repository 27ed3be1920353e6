#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/AreaData.h"

namespace qm::dump {
namespace {

const CAreaData& Area(std::int32_t id) { return g_AreaTable[static_cast<std::size_t>(id)]; }

std::string Hunt(std::int32_t target) { return target < 0 ? "-" : std::to_string(target); }

std::string Warp(const CAreaData& area) {
    const RegionWarpPoint& warp = g_RegionWarpPoints[static_cast<std::size_t>(area.region)];
    if (warp.area != area.id) return "";
    return "  warp (" + std::to_string(warp.tileX) + "," + std::to_string(warp.tileY) + ")";
}

std::string AreaLine(const CAreaData& area, std::int32_t ordinal) {
    char numbers[120];
    std::snprintf(numbers, sizeof numbers, "%-7s (%3d,%3d)  options 0x%07x  hunt %3s  links %d",
                  area.outdoor != 0 ? "outdoor" : "indoor", area.mapX, area.mapY, area.mapOptions,
                  Hunt(area.huntTarget).c_str(), static_cast<int>(area.links.size()));
    char head[24];
    std::snprintf(head, sizeof head, "  %3d %3d  ", area.id, ordinal);
    return head + Column(area.name, 26) + numbers + Warp(area);
}

// "12 湿原へ続く道 (10)": an end of a link with its region.
std::string End(std::int32_t id, std::int32_t point) {
    const CAreaData& area = Area(id);
    char text[40];
    std::snprintf(text, sizeof text, "%3d.%d ", id, point);
    return text + Column(area.name, 26) + "(" + std::to_string(area.region) + ")";
}

std::string RegionHead(std::size_t row, const CRegionData& region) {
    return std::to_string(row) + " " + Cp932ToUtf8(region.name);
}

}  // namespace

// Areas by region, in their order within the region: id, that order, name,
// outdoor, world-map point, map options, hunted monster, link count, and the
// region's warp point on the area that holds it.
void PrintAreas(std::ostream& out) {
    for (std::size_t row = 0; row < g_RegionTable.size(); ++row) {
        const CRegionData& region = g_RegionTable[row];
        if (region.areas.empty()) continue;
        out << "region " << RegionHead(row, region) << " (" << region.areas.size() << " areas)\n";
        for (const auto& [id, ordinal] : region.areas) out << AreaLine(Area(id), ordinal) << '\n';
    }
}

// Links by id: area A and move point, area B and move point (each with its
// region), one-way and region-crossing marks.
void PrintLinks(std::ostream& out) {
    for (int id = 0; id < kAreaLinkCount; ++id) {
        const AreaLink& link = g_AreaLinkTable[static_cast<std::size_t>(id)];
        char head[16];
        std::snprintf(head, sizeof head, "%3d  ", link.id);
        const bool crosses = Area(link.areaA).region != Area(link.areaB).region;
        out << head << End(link.areaA, link.pointA) << (link.oneWay != 0 ? "  ->  " : "  <-> ")
            << End(link.areaB, link.pointB) << (crosses ? "  crosses" : "") << '\n';
    }
}

// Each region's neighbours, as the links make them.
void PrintRegionLinks(std::ostream& out) {
    for (std::size_t row = 0; row < g_RegionTable.size(); ++row) {
        const CRegionData& region = g_RegionTable[row];
        std::string neighbours;
        for (std::int32_t neighbour : region.borders)
            neighbours += (neighbours.empty() ? "" : ", ") + std::to_string(neighbour);
        out << RegionHead(row, region) << ": " << (neighbours.empty() ? "-" : neighbours) << '\n';
    }
}

}  // namespace qm::dump
