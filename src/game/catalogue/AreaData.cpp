/*
 * Holds the place, link, region and terrain tables and the functions that tie their rows together.
 * Setting an area numbers it inside its region, and linking then joins two areas through one link
 * row and makes their regions neighbours. LinkAreas copies the ids and regions the two areas hold
 * at that moment, so both have to be set before it runs. Areas keep plain pointers to the link
 * rows, so a row must stay in place while an area lists it.
 */
#include "game/catalogue/AreaData.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

std::array<CAreaData, kPlaceCount> g_AreaTable;
std::array<AreaLink, kAreaLinkSlotCount> g_AreaLinkTable;
std::array<CRegionData, kRegionCount> g_RegionTable;
std::array<RegionWarpPoint, kRegionCount> g_RegionWarpPoints;
std::array<CFieldData, kFieldKindCount> g_FieldTable;

CRegionData* FindRegion(std::int32_t region) {
    if (region < 0 || region >= kRegionCount) return nullptr;
    return &g_RegionTable[static_cast<std::size_t>(region)];
}

void CAreaData::Set(std::string_view areaName, std::int32_t regionNumber, std::int32_t areaId,
                    const AreaDetails& details) {
    name = areaName;
    region = regionNumber;
    id = areaId;
    outdoor = details.outdoor;
    mapX = details.mapX;
    mapY = details.mapY;
    mapOptions = details.mapOptions;
    huntTarget = details.huntTarget;
    // The size is read before the insertion, so a region's first area gets number 0 and its second
    // 1. A region number outside the table is still stored in the area, but no region lists it.
    if (CRegionData* home = FindRegion(region))
        home->areas.try_emplace(id, static_cast<std::int32_t>(home->areas.size()));
}

std::optional<LinkEnd> CAreaData::FindLink(std::int32_t point) const {
    for (const AreaLink* link : links) {
        // Side A is tested before side B. For a link between points 2 and 5 of this same area,
        // asking for 2 answers 5 and asking for 5 answers 2.
        if (link->areaA == id && link->pointA == point) return LinkEnd{link->id, link->areaB, link->pointB};
        if (link->areaB == id && link->pointB == point) return LinkEnd{link->id, link->areaA, link->pointA};
    }
    return std::nullopt;
}

CRegionData::CRegionData(std::string_view regionName, std::int32_t regionId, std::uint8_t isVillage,
                         const RegionMapView& regionView, std::int32_t music, std::vector<std::int32_t> placeList,
                         std::vector<std::int32_t> enemyList)
    : village(isVillage),
      view(regionView),
      musicTrack(music),
      places(std::move(placeList)),
      enemies(std::move(enemyList)) {
    name = regionName;
    id = regionId;
}

int CRegionData::ExploredPercent(std::span<const std::uint8_t> chestOpenedFlags) const {
    if (places.empty()) return -1;
    const auto opened = std::ranges::count_if(places, [&](std::int32_t chest) {
        // The negative test has to come first, since the cast would turn -1 into a huge index.
        return chest >= 0 && static_cast<std::size_t>(chest) < chestOpenedFlags.size() &&
               chestOpenedFlags[static_cast<std::size_t>(chest)] != 0;
    });
    // Multiplying before dividing keeps the fraction until the end: 2 of 3 chests give 200 / 3 =
    // 66. The result rounds down, so 100 appears only when every listed chest is open.
    return static_cast<int>(opened * 100 / static_cast<std::ptrdiff_t>(places.size()));
}

namespace {

constexpr std::uint32_t kWholeRegionKindMask = 0xf000;
constexpr std::uint32_t kOutdoors = 0x1000;
constexpr std::uint32_t kDarkPlaces = 0x2000;

std::string PlaceWithinRegion(std::uint32_t state) {
    if (state < kPlaceCount) return FormatRowText("～ %s ～", g_AreaTable[state].name.c_str());
    // Only states of 600 and above get here. 0x1000 and 0x2000 pick their own text, while 600 or
    // 0x3000 falls to the default.
    switch (state & kWholeRegionKindMask) {
        case kOutdoors: return "野外全域　";
        case kDarkPlaces: return "暗所全域　";
        default: return "全域　";
    }
}

}  // namespace

void CRegionData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) {
    const std::uint32_t state = data & 0xffff;
    // State 0 means no place was given, so area 0 can't be named through this row.
    if (state < 1) {
        CElement::Draw(window, x, y, width, data, colour);
        return;
    }
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int textY = y + GetTextYOffset(data);
    DrawWindowText(window, kRowFont, GetText(), x + kRowTextIndent, textY, colour, TextFormat::Left);
    DrawWindowText(window, kRowFont, PlaceWithinRegion(state).c_str(), RowRightMargin(window, x, width), textY, colour,
                   TextFormat::Right);
}

CFieldData::CFieldData(std::string_view fieldName, std::int32_t fieldIndex,
                       std::vector<FieldAttribute> fieldAttributes)
    : attributes(std::move(fieldAttributes)) {
    name = fieldName;
    id = fieldIndex;
}

const FieldAttribute* CFieldData::FindAttribute(std::int32_t kind) const {
    const auto found = std::ranges::find(attributes, kind, &FieldAttribute::kind);
    // The pointer leads into this row's own list and holds only until that list changes.
    return found == attributes.end() ? nullptr : &*found;
}

void LinkAreas(CAreaData& a, AreaLink& link, std::int32_t linkId, std::int32_t pointA, CAreaData& b,
               std::int32_t pointB, std::uint8_t oneWay) {
    link = {.id = linkId, .areaA = a.id, .areaB = b.id, .pointA = pointA, .pointB = pointB, .oneWay = oneWay};
    a.links.push_back(&link);
    b.links.push_back(&link);
    // Areas of one region are linked without touching the borders, so a region never becomes its
    // own neighbour here.
    if (a.region == b.region) return;
    CRegionData* regionA = FindRegion(a.region);
    CRegionData* regionB = FindRegion(b.region);
    if (regionA == nullptr || regionB == nullptr) return;
    regionA->borders.insert(b.region);
    regionB->borders.insert(a.region);
}

}  // namespace qm
