#pragma once
// The world's places (areas) grouped into regions, the links between area
// exits, and the terrain kinds with their effects. The game data fills the
// tables at start-up through the writers here.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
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

class CRegionData : public CNamedRecord {
public:
    CRegionData() = default;
    CRegionData(std::string_view regionName, std::int32_t regionId, std::uint8_t isVillage, std::int32_t music,
                const std::array<std::int32_t, 2>& regionValues, const std::array<double, 2>& regionPosition,
                std::vector<std::int32_t> idList, std::vector<std::int32_t> enemyList);

    // With a state (low 16 bits) of 1 or more, also where in the region, at
    // the right: an area below 600, else the whole region (of a kind).
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::uint8_t village = 0;        // the region is a village
    std::int32_t musicTrack = 0;     // 0 = silence
    std::array<std::int32_t, 2> values{};
    std::array<double, 2> position{};
    std::set<std::int32_t> borders;                 // bordering region numbers
    std::map<std::int32_t, std::int32_t> areas;     // area id -> its number within the region
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> enemies;  // enemy numbers (enemy id - 32), in list order
};

struct FieldAttribute {
    std::int32_t kind = 0;
    std::int32_t value = 0;
    std::int32_t flag = 0;
};

class CFieldData {
public:
    CFieldData() = default;
    CFieldData(std::string_view fieldName, std::int32_t fieldIndex, std::vector<FieldAttribute> fieldAttributes);

    // The first attribute of `kind`, or null.
    const FieldAttribute* FindAttribute(std::int32_t kind) const;

    std::string name;  // CP932
    std::int32_t index = 0;
    std::vector<FieldAttribute> attributes;
};

extern std::array<CAreaData, kPlaceCount> g_AreaTable;
extern std::array<AreaLink, kAreaLinkCount> g_AreaLinkTable;
extern std::array<CRegionData, kRegionCount> g_RegionTable;
extern std::array<CFieldData, kFieldKindCount> g_FieldTable;

// The region of `region`, or null outside the table.
CRegionData* FindRegion(std::int32_t region);

// Fills `link`, lists it with both areas (a first) and, across a region
// boundary, makes each region border the other.
void LinkAreas(CAreaData& a, AreaLink& link, std::int32_t linkId, std::int32_t exitA, CAreaData& b,
               std::int32_t exitB, std::uint8_t linkFlag);

}  // namespace qm
