#pragma once
// The world's places (areas) grouped into regions, the links between the
// areas' move points, and the terrain kinds with their effects. The game data
// fills the tables at start-up through the writers here.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/NamedRecord.h"

namespace qm {

inline constexpr int kPlaceCount = 600;         // place (area) numbers 0..599
inline constexpr int kAreaLinkSlotCount = 1024;  // link ids the game record keeps a known flag for
inline constexpr int kAreaLinkCount = 774;       // link ids written at start-up, 0..773
inline constexpr int kRegionCount = 48;
inline constexpr int kFieldKindCount = 64;
inline constexpr int kMovePointCount = 8;        // move points 0..7 of a map; entry 8 is the warp entry

// Move point `pointA` of area `areaA` leads to move point `pointB` of area
// `areaB` (area ids). A one-way link is shown and followed on the maps only
// from area A; looking it up works from both ends.
struct AreaLink {
    std::int32_t id = 0;
    std::int32_t areaA = 0;
    std::int32_t areaB = 0;
    std::int32_t pointA = 0;
    std::int32_t pointB = 0;
    std::uint8_t oneWay = 0;
};

// Where a move point leads: the link, and the area and move point at its other end.
struct LinkEnd {
    std::int32_t linkId = -1;
    std::int32_t area = -1;
    std::int32_t point = -1;
};

// Map option bits an area starts its map with.
inline constexpr std::uint32_t kMapViewLimited = 0x1;
inline constexpr std::uint32_t kMapShipCrossing = 0x2;
inline constexpr std::uint32_t kMapShipDrawing = 0x4;
inline constexpr std::uint32_t kMapFixedTint = 0x80;         // with outdoor: a fixed night tint
inline constexpr std::uint32_t kMapHpDecreaseMask = 0xff00;  // amount in bits 8..15, bits 16..19 with it
inline constexpr std::uint32_t kMapHpDecreaseDaytime = 0x100000;

inline constexpr std::int32_t kNoHuntTarget = -1;

// What CAreaData::Set writes besides the name, region and id.
struct AreaDetails {
    std::int32_t mapX = 0;  // the area's point on the world map; (0, 0) for village buildings
    std::int32_t mapY = 0;
    std::uint8_t outdoor = 0;  // the map is tinted by the time of day
    std::uint32_t mapOptions = 0;
    std::int32_t huntTarget = kNoHuntTarget;  // enemy record index of a hunted monster living here
};

// One place of the world; its id is its slot and its map number. The default
// row is unnamed, id -1, region -1, with no links; the other fields stay 0.
class CAreaData : public CNamedRecord {
public:
    // Stores the area and enters it in its region under its id, numbered in
    // the order the region's areas are set (a repeated id keeps its number).
    void Set(std::string_view areaName, std::int32_t regionNumber, std::int32_t areaId, const AreaDetails& details);
    // The first of the area's links that uses move point `point` on this
    // area's side; a link from a point to itself answers from its first side.
    // The one-way mark is not looked at.
    std::optional<LinkEnd> FindLink(std::int32_t point) const;

    std::uint8_t outdoor = 0;
    std::int32_t region = -1;  // index into g_RegionTable; -1 unset
    std::int32_t mapX = 0;
    std::int32_t mapY = 0;
    std::uint32_t mapOptions = 0;
    std::int32_t huntTarget = 0;             // kNoHuntTarget in every written row
    std::vector<const AreaLink*> links;      // into g_AreaLinkTable, in link order
};

// Where a region sits on the world map and how its region map is drawn.
struct RegionMapView {
    std::int32_t x = 0;  // the region's point on the world map, the region map's centre
    std::int32_t y = 0;
    double zoom = 0.0;          // the region map's scale against the world map
    double secondZoom = 0.0;    // kept for the map screens
};

// A village or a region of the world. The default row is unnamed, id -1, with
// empty lists; the area table's start-up fills the area and border sets.
class CRegionData : public CNamedRecord {
public:
    CRegionData() = default;
    CRegionData(std::string_view regionName, std::int32_t regionId, std::uint8_t isVillage,
                const RegionMapView& regionView, std::int32_t music, std::vector<std::int32_t> placeList,
                std::vector<std::int32_t> enemyList);

    // With a state (low 16 bits) of 1 or more, also where in the region, at
    // the right: an area below 600, else the whole region (of a kind).
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    // The share of the region's chests whose opened flag is set, in whole
    // percent; -1 for a region without chests. A number beyond the flags
    // counts as shut.
    int ExploredPercent(std::span<const std::uint8_t> chestOpenedFlags) const;

    std::uint8_t village = 0;        // the region is a village
    RegionMapView view;
    std::int32_t musicTrack = 0;     // of every map in the region; 0 = silence
    std::set<std::int32_t> borders;                 // neighbouring region numbers, from the links
    std::map<std::int32_t, std::int32_t> areas;     // area id -> its number within the region
    // The region's chests: numbers of the game record's chest-opened (place)
    // flags, in list order. The list is called the place list, but its
    // numbers are chest numbers.
    std::vector<std::int32_t> places;
    std::vector<std::int32_t> enemies;  // enemy numbers (enemy id - 32), in list order
};

// A region's warp point: on entering area `area` a warp point stands on tile
// (tileX, tileY), and a map entered at the warp entry starts there. Regions
// without one keep the default, which names area 1.
struct RegionWarpPoint {
    std::int32_t area = 1;
    std::int32_t tileX = 10;
    std::int32_t tileY = 10;

    bool operator==(const RegionWarpPoint&) const = default;
};

// One effect of a terrain kind: kind, value and a third number whose meaning
// depends on the kind (see the kinds below).
struct FieldAttribute {
    std::int32_t kind = 0;
    std::int32_t value = 0;
    std::int32_t flag = 0;

    bool operator==(const FieldAttribute&) const = default;
};

// Effect kinds of a terrain kind. Kinds 7 to 10 are parameter keys: the value
// is added (movement: with a third of 1, a percentage of the unit's own).
inline constexpr std::int32_t kTerrainHit = 7;
inline constexpr std::int32_t kTerrainEvasion = 8;
inline constexpr std::int32_t kTerrainCritical = 9;
inline constexpr std::int32_t kTerrainMovement = 10;
inline constexpr std::int32_t kTerrainAction = 128;        // value: water 1, hot lava 2, hole or sky 3
inline constexpr std::int32_t kTerrainDamage = 129;        // value: damage; third: element index + 1
inline constexpr std::int32_t kTerrainElementRate = 130;   // value: element bits; third: percent
inline constexpr std::int32_t kTerrainStepAction = 131;    // value: the stepping action's sub-index
inline constexpr std::int32_t kTerrainFacing = 132;        // value: the facing after a move

// A terrain kind. The default row is unnamed, id (the kind's index) -1, with
// no attributes.
class CFieldData : public CNamedRecord {
public:
    CFieldData() = default;
    CFieldData(std::string_view fieldName, std::int32_t fieldIndex, std::vector<FieldAttribute> fieldAttributes);

    // The first attribute of `kind`, or null.
    const FieldAttribute* FindAttribute(std::int32_t kind) const;

    std::vector<FieldAttribute> attributes;
};

extern std::array<CAreaData, kPlaceCount> g_AreaTable;
extern std::array<AreaLink, kAreaLinkSlotCount> g_AreaLinkTable;
extern std::array<CRegionData, kRegionCount> g_RegionTable;
extern std::array<RegionWarpPoint, kRegionCount> g_RegionWarpPoints;  // by region row
extern std::array<CFieldData, kFieldKindCount> g_FieldTable;

// The region of `region`, or null outside the table.
CRegionData* FindRegion(std::int32_t region);

// Fills `link`, lists it with both areas (a first) and, across a region
// boundary, makes each region the other's neighbour, one-way or not.
void LinkAreas(CAreaData& a, AreaLink& link, std::int32_t linkId, std::int32_t pointA, CAreaData& b,
               std::int32_t pointB, std::uint8_t oneWay);

}  // namespace qm
