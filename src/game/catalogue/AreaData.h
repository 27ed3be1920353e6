#pragma once
// The world's places (areas) grouped into regions, the links between area
// exits, and the terrain kinds with their effects. The game data fills the
// tables at start-up through the writers here.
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

inline constexpr int kPlaceCount = 600;  // place (area) numbers 0..599
inline constexpr int kAreaLinkCount = 774;
inline constexpr int kRegionCount = 48;
inline constexpr int kFieldKindCount = 64;

// Exit `exitA` of area `areaA` leads to exit `exitB` of area `areaB` (area ids).
struct AreaLink {
    std::int32_t id = 0;
    std::int32_t areaA = 0;
    std::int32_t areaB = 0;
    std::int32_t exitA = 0;
    std::int32_t exitB = 0;
    std::uint8_t flag = 0;
};

// Where an exit leads.
struct LinkedExit {
    std::int32_t linkId = -1;
    std::int32_t area = -1;
    std::int32_t exit = -1;
};

class CAreaData {
public:
    // Stores the area and enters it in its region under its id, numbered in
    // the order the region's areas are set (a repeated id keeps its number).
    void Set(std::string_view areaName, std::int32_t regionNumber, std::int32_t areaId,
             const std::array<std::int32_t, 4>& areaValues, std::uint8_t areaFlag);
    // The first of the area's links that uses `exit` on this area's side;
    // a link from an exit to itself answers from its first side.
    std::optional<LinkedExit> FindLink(std::int32_t exit) const;

    std::string name;  // CP932
    std::int32_t id = -1;
    std::uint8_t flag = 0;
    std::int32_t region = -1;               // index into g_RegionTable; -1 unset
    std::array<std::int32_t, 4> values{};   // kept for the field mode
    std::vector<const AreaLink*> links;     // into g_AreaLinkTable, in link order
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

    // The share of the region's places whose visited flag is set, in whole
    // percent; -1 for a region without places. A place beyond the flags
    // counts as not visited.
    int ExploredPercent(std::span<const std::uint8_t> visitedFlags) const;

    std::uint8_t village = 0;        // the region is a village
    RegionMapView view;
    std::int32_t musicTrack = 0;     // of every map in the region; 0 = silence
    std::set<std::int32_t> borders;                 // bordering region numbers
    std::map<std::int32_t, std::int32_t> areas;     // area id -> its number within the region
    std::vector<std::int32_t> places;   // visited-flag numbers of the game record, in list order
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
extern std::array<AreaLink, kAreaLinkCount> g_AreaLinkTable;
extern std::array<CRegionData, kRegionCount> g_RegionTable;
extern std::array<RegionWarpPoint, kRegionCount> g_RegionWarpPoints;  // by region row
extern std::array<CFieldData, kFieldKindCount> g_FieldTable;

// The region of `region`, or null outside the table.
CRegionData* FindRegion(std::int32_t region);

// Fills `link`, lists it with both areas (a first) and, across a region
// boundary, makes each region border the other.
void LinkAreas(CAreaData& a, AreaLink& link, std::int32_t linkId, std::int32_t exitA, CAreaData& b,
               std::int32_t exitB, std::uint8_t linkFlag);

}  // namespace qm
