// The area table as start-up fills it: slots, regions and their area maps,
// the stated counts of every column, the rows given in full, the world-map
// points' rules and the regions' warp points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/AreaData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptTestController.h"

namespace qm {
namespace area_table_test {

constexpr int kWrittenAreas = 593;

const CAreaData& Area(std::int32_t id) { return g_AreaTable[static_cast<std::size_t>(id)]; }
const CRegionData& Region(std::int32_t row) { return g_RegionTable[static_cast<std::size_t>(row)]; }

bool IsVillageRegion(std::int32_t region) { return region >= 0 && region <= 7; }
constexpr std::int32_t kTutorialRegion = 45;

class AreaTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        InitRegionTriples();
        InitRegionTable();
        InitAreaTable();
    }
    static void TearDownTestSuite() { saved_.reset(); }

private:
    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

TEST_F(AreaTable, AreasZeroTo592FillTheirSlotsAndTheRestStayDefault) {
    for (std::int32_t id = 0; id < kPlaceCount; ++id) {
        SCOPED_TRACE(id);
        const CAreaData& area = Area(id);
        if (id < kWrittenAreas) {
            EXPECT_EQ(area.id, id);
            EXPECT_FALSE(area.name.empty());
            ASSERT_NE(FindRegion(area.region), nullptr);
            EXPECT_EQ(Region(area.region).id, area.region);  // never a default region row
            continue;
        }
        EXPECT_EQ(area.id, -1);
        EXPECT_EQ(area.name, "");
        EXPECT_EQ(area.region, -1);
        EXPECT_EQ(area.mapX, 0);
        EXPECT_EQ(area.mapY, 0);
        EXPECT_EQ(area.outdoor, 0);
        EXPECT_EQ(area.mapOptions, 0u);
        EXPECT_EQ(area.huntTarget, 0);  // not -1: no call writes these slots
        EXPECT_TRUE(area.links.empty());
    }
}

TEST_F(AreaTable, EachRegionHoldsItsAreasNumberedByRankOfId) {
    const std::map<std::int32_t, std::size_t> counts = {
        {0, 7},   {1, 5},   {2, 5},   {3, 5},   {4, 8},   {5, 5},   {6, 3},   {7, 2},   {10, 8},  {11, 11},
        {12, 9},  {13, 14}, {14, 12}, {15, 7},  {16, 12}, {17, 17}, {18, 10}, {19, 7},  {20, 10}, {21, 11},
        {22, 15}, {23, 15}, {24, 10}, {25, 13}, {26, 12}, {27, 12}, {28, 12}, {29, 12}, {30, 24}, {31, 13},
        {32, 22}, {33, 14}, {34, 12}, {35, 15}, {36, 12}, {37, 13}, {38, 15}, {39, 17}, {40, 17}, {41, 13},
        {42, 103}, {45, 4}, {46, 13}, {47, 17}};
    std::size_t total = 0;
    for (std::int32_t row = 0; row < kRegionCount; ++row) {
        SCOPED_TRACE(row);
        const auto count = counts.find(row);
        const std::size_t expected = count == counts.end() ? 0 : count->second;  // 8, 9, 43, 44: none
        const CRegionData& region = Region(row);
        EXPECT_EQ(region.areas.size(), expected);
        std::int32_t rank = 0;
        for (const auto& [area, ordinal] : region.areas) {  // keys ascend by id
            EXPECT_EQ(ordinal, rank++);
            EXPECT_EQ(Area(area).region, row);
        }
        total += region.areas.size();
    }
    EXPECT_EQ(total, static_cast<std::size_t>(kWrittenAreas));

    // Areas set apart from their region's block join it at their rank there.
    const struct {
        std::int32_t area, region, ordinal;
    } strays[] = {{62, 25, 0}, {63, 26, 0}, {207, 30, 0}, {208, 40, 0}, {224, 28, 11}, {235, 0, 5},
                  {331, 18, 9}, {345, 38, 0}, {544, 4, 2}, {550, 30, 23}, {592, 3, 4}, {589, 42, 102}};
    for (const auto& stray : strays)
        EXPECT_EQ(Region(stray.region).areas.at(stray.area), stray.ordinal) << "area " << stray.area;
}

TEST_F(AreaTable, OutdoorMapOptionAndHuntCountsAreAsDesigned) {
    int outdoor = 0;
    std::map<std::uint32_t, int> options;
    std::map<std::int32_t, int> hunts;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) {
        outdoor += Area(id).outdoor;
        ++options[Area(id).mapOptions];
        ++hunts[Area(id).huntTarget];
    }
    EXPECT_EQ(outdoor, 201);
    const std::map<std::uint32_t, int> expectedOptions = {
        {0, 401},     {0x1, 46},    {0x2, 17},      {0x4, 23},     {0x40, 2},      {0x80, 13},      {0x200040, 1},
        {0x400040, 53}, {0x600040, 7}, {0x1c00040, 10}, {0x5c800, 10}, {0x156400, 9}, {0x151e00, 1}};
    EXPECT_EQ(options, expectedOptions);
    const std::map<std::int32_t, int> expectedHunts = {{-1, 563}, {132, 11}, {190, 1}, {198, 1}, {199, 1}, {201, 1},
                                                       {209, 1},  {210, 1},  {215, 1}, {226, 6}, {228, 6}};
    EXPECT_EQ(hunts, expectedHunts);
    EXPECT_EQ(Area(343).outdoor, 0) << "the dragon village's exterior has no time-of-day tint";
}

TEST_F(AreaTable, HuntedMonstersLiveInTheirRegionsEnemyList) {
    const std::map<std::int32_t, const char*> names = {
        {132, "デモンズジェネラル"},       {226, "ねずみ大将軍"},           {228, "アカレギオン"},
        {190, "這い寄る混沌ナイアーラ"},   {198, "白の統率者アスクレピオス"}, {199, "黒の統率者アレイスター"},
        {201, "海賊王ドレイク"},           {215, "現人神ジンム"},           {209, "神殺しのツァラトゥストラ"},
        {210, "誘惑者エヴァ"}};
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) {
        const CAreaData& area = Area(id);
        if (area.huntTarget < 0) continue;
        SCOPED_TRACE(id);
        const std::vector<std::int32_t>& enemies = Region(area.region).enemies;
        EXPECT_NE(std::ranges::find(enemies, area.huntTarget), enemies.end());
        ASSERT_TRUE(names.contains(area.huntTarget));
        EXPECT_EQ(EnemyNames()[static_cast<std::size_t>(area.huntTarget)], names.at(area.huntTarget))
            << Cp932ToUtf8(EnemyNames()[static_cast<std::size_t>(area.huntTarget)]);
    }
}

TEST_F(AreaTable, RowsGivenInFullReadAsDesigned) {
    const struct {
        std::int32_t id;
        const char* name;
        std::int32_t region, x, y;
        std::uint8_t outdoor;
        std::uint32_t options;
        std::int32_t hunt;
    } rows[] = {
        {0, "外観", 0, 0, 0, 1, 0, -1},
        {1, "教会", 0, 0, 0, 0, 0, -1},
        {5, "千里の一歩", 10, 508, 329, 1, 0, -1},
        {38, "正面通路", 13, 463, 128, 0, 0, -1},
        {228, "ひと時の安らぎ", 29, 126, 308, 1, 0x151e00, -1},
        {305, "西部第一スラム", 46, 535, 229, 1, 0x80, 132},
        {543, "１００階", 42, 908, 586, 0, 0x400040, 215},
        {592, "テント", 3, 0, 0, 0, 0, -1},
        {444, "１階", 42, 872, 685, 0, 0, -1},
        {493, "５０階", 42, 908, 636, 0, 0x4, -1},
        {128, "Ｊ,Ｋ,Ｌ", 21, -1, -1, 0, 0x1, -1},
        {413, "火口", 38, -1, -1, 1, 0x200040, -1},
        {225, "二度と帰れぬ大地", 29, -1, -1, 1, 0x156400, -1},
        {400, "燃え滾る玄関", 38, -1, -1, 0, 0x5c800, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const CAreaData& area = Area(row.id);
        EXPECT_EQ(area.name, row.name) << Cp932ToUtf8(area.name);
        EXPECT_EQ(area.region, row.region);
        if (row.x >= 0) {  // -1: a point the design leaves open
            EXPECT_EQ(area.mapX, row.x);
            EXPECT_EQ(area.mapY, row.y);
        }
        EXPECT_EQ(area.outdoor, row.outdoor);
        EXPECT_EQ(area.mapOptions, row.options);
        EXPECT_EQ(area.huntTarget, row.hunt);
    }
}

TEST_F(AreaTable, NamesRepeatOnlyWhereDesigned) {
    std::map<std::string, int> uses;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) ++uses[Area(id).name];
    std::map<std::string, int> repeated;
    for (const auto& [name, count] : uses)
        if (count > 1) repeated[name] = count;
    const std::map<std::string, int> expected = {{"外観", 9},       {"テント", 5},  {"正面通路", 2},
                                                 {"南部集積場", 2}, {"北部集積場", 2}, {"エントランス", 2},
                                                 {"食堂", 2},       {"船着場", 2},  {"封印の間", 2},
                                                 {"土の間", 2}};
    EXPECT_EQ(repeated, expected);
}

TEST_F(AreaTable, WorldMapPointsKeepTheirRules) {
    int atOrigin = 0;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) {
        SCOPED_TRACE(id);
        const CAreaData& area = Area(id);
        const bool noPoint = (IsVillageRegion(area.region) && id != 235) || area.region == kTutorialRegion;
        if (noPoint) {
            EXPECT_EQ(area.mapX, 0);
            EXPECT_EQ(area.mapY, 0);
            ++atOrigin;
            continue;
        }
        EXPECT_GE(area.mapX, 25);
        EXPECT_LE(area.mapX, 908);
        EXPECT_GE(area.mapY, 20);
        EXPECT_LE(area.mapY, 692);
        if (id == 235) continue;  // counted with the first village, found in the desert
        const CRegionData& home = Region(area.region);
        EXPECT_LE(std::abs(area.mapX - home.view.x), 80);
        EXPECT_LE(std::abs(area.mapY - home.view.y), 80);
    }
    EXPECT_EQ(atOrigin, 43);

    // The lost city stands on the ruins' point.
    EXPECT_EQ(Area(235).mapX, 102);
    EXPECT_EQ(Area(235).mapY, 344);
    EXPECT_EQ(Area(231).mapX, 102);
    EXPECT_EQ(Area(231).mapY, 344);
    // The castle ruins' rooms sit a few units apart.
    for (std::int32_t id = 84; id <= 100; ++id) {
        EXPECT_GE(Area(id).mapX, 491) << id;
        EXPECT_LE(Area(id).mapX, 507) << id;
        EXPECT_GE(Area(id).mapY, 210) << id;
        EXPECT_LE(Area(id).mapY, 223) << id;
    }
    for (std::int32_t id = 576; id <= 579; ++id) {
        EXPECT_EQ(Area(id).mapX, 568) << id;
        EXPECT_EQ(Area(id).mapY, 126) << id;
    }
    // Tower floor n: x = 872 + 4 ((n - 1) mod 10), y = 686 - n.
    for (std::int32_t floor = 1; floor <= 100; ++floor) {
        EXPECT_EQ(Area(443 + floor).mapX, 872 + 4 * ((floor - 1) % 10)) << floor;
        EXPECT_EQ(Area(443 + floor).mapY, 686 - floor) << floor;
    }
    // The roof "屋上" tops the tower: a step above floor 100 (908, 586), over
    // it, not among the floors of the fifth ten.
    EXPECT_EQ(Area(551).mapX, 908);
    EXPECT_EQ(Area(551).mapY, 585);
}

// The sides a place's name points to: "北", "南", "東" or "西" anywhere in it,
// but not before "国" ("南国の楽園" is a paradise of the southern lands, on no
// side). x: -1 west, 1 east; y: -1 north, 1 south; 0 none.
struct NamedSides {
    int x = 0, y = 0;
    bool Any() const { return x != 0 || y != 0; }
};
NamedSides SidesOf(const std::string& cp932Name) {
    // Compared as UTF-8, no character's second byte can match the start of
    // another; the literals are CP932 like the names.
    const std::string name = Cp932ToUtf8(cp932Name);
    const auto holds = [&name](const char* side) {
        const std::string character = Cp932ToUtf8(side);
        const std::string land = Cp932ToUtf8("国");
        for (std::size_t at = name.find(character); at != std::string::npos; at = name.find(character, at + 1))
            if (name.compare(at + character.size(), land.size(), land) != 0) return true;
        return false;
    };
    NamedSides sides;
    if (holds("北")) sides.y = -1;
    if (holds("南")) sides.y = 1;
    if (holds("東")) sides.x = 1;
    if (holds("西")) sides.x = -1;
    return sides;
}

// North is up on the world map (the tower climbs it, y falling): every place
// named for a side lies on that side of its region's own point, so "北大通り"
// lies above "南大通り".
TEST_F(AreaTable, PlacesNamedForASideLieOnThatSideOfTheirRegion) {
    int named = 0;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) {
        const CAreaData& area = Area(id);
        if (IsVillageRegion(area.region) || area.region == kTutorialRegion) continue;
        const CRegionData& home = Region(area.region);
        SCOPED_TRACE(testing::Message() << id << " " << Cp932ToUtf8(area.name));
        const NamedSides sides = SidesOf(area.name);
        const bool north = sides.y < 0;
        const bool south = sides.y > 0;
        const bool east = sides.x > 0;
        const bool west = sides.x < 0;
        if (north) {
            EXPECT_LT(area.mapY, home.view.y);
        }
        if (south) {
            EXPECT_GT(area.mapY, home.view.y);
        }
        if (east) {
            EXPECT_GT(area.mapX, home.view.x);
        }
        if (west) {
            EXPECT_LT(area.mapX, home.view.x);
        }
        named += sides.Any() ? 1 : 0;
    }
    EXPECT_EQ(named, 66);
}

// Places named for sides agree with each other, as a compass does: a place
// named for a side that another place of its region does not name lies
// further that way than it, each axis on its own. "北の行き止まり" lies above
// "東の行き止まり", "西の行き止まり" and "南の行き止まり", and "東の行き止まり"
// right of the other three; "下層・北東部" lies right of "下層・北部" and
// above "上層・南東部", while the two "北" places of one mine may stand level.
TEST_F(AreaTable, PlacesNamedForSidesLieInOrderWithEachOther) {
    int pairs = 0;
    for (std::int32_t a = 0; a < kWrittenAreas; ++a)
        for (std::int32_t b = 0; b < kWrittenAreas; ++b) {
            const CAreaData& one = Area(a);
            const CAreaData& other = Area(b);
            if (a == b || one.region != other.region || IsVillageRegion(one.region)) continue;
            const NamedSides sides = SidesOf(one.name);
            const NamedSides otherSides = SidesOf(other.name);
            if (!sides.Any() || !otherSides.Any()) continue;
            SCOPED_TRACE(testing::Message() << a << " " << Cp932ToUtf8(one.name) << " (" << one.mapX << ", "
                                            << one.mapY << ") against " << b << " " << Cp932ToUtf8(other.name)
                                            << " (" << other.mapX << ", " << other.mapY << ")");
            if (sides.x != 0 && otherSides.x != sides.x) {
                EXPECT_GT(sides.x * (one.mapX - other.mapX), 0) << (sides.x > 0 ? "east" : "west");
                ++pairs;
            }
            if (sides.y != 0 && otherSides.y != sides.y) {
                EXPECT_GT(sides.y * (one.mapY - other.mapY), 0) << (sides.y > 0 ? "south" : "north");
                ++pairs;
            }
        }
    EXPECT_GT(pairs, 100);
}

// A place that leads into another region lies on the side where that
// region's point is, read off the region table by hand.
TEST_F(AreaTable, APlaceLeadingIntoAnotherRegionLiesOnItsSide) {
    const struct {
        std::int32_t area;
        const char* into;
        int x, y;  // -1 west / north, 1 east / south, 0 either
    } cases[] = {
        {316, "the castle (565, 125), due north of the demon city (565, 233)", 0, -1},
        {309, "the first village (568, 330), due south of the demon city", 0, 1},
        {37, "the marsh (426, 227), south of the iron mine (462, 115)", 0, 1},
        {42, "the castle (565, 125), east of the iron mine", 1, 0},
        {33, "the iron mine (462, 115), north of the marsh (426, 227)", 0, -1},
        {34, "the castle ruins (496, 221), east of the marsh", 1, 0},
        {209, "the hills (627, 563), north-west of the islands (745, 626)", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.into);
        const CAreaData& area = Area(c.area);
        const CRegionData& home = Region(area.region);
        if (c.x != 0) {
            EXPECT_EQ(area.mapX < home.view.x ? -1 : area.mapX > home.view.x ? 1 : 0, c.x);
        }
        if (c.y != 0) {
            EXPECT_EQ(area.mapY < home.view.y ? -1 : area.mapY > home.view.y ? 1 : 0, c.y);
        }
    }
}

// Whether two CP932 names point to opposite sides (one "東", the other "西",
// or one "北", the other "南").
bool Opposite(const std::string& a, const std::string& b) {
    const std::string ua = Cp932ToUtf8(a);
    const std::string ub = Cp932ToUtf8(b);
    const auto holds = [](const std::string& name, const char* side) {
        return name.find(Cp932ToUtf8(side)) != std::string::npos;
    };
    return (holds(ua, "東") && holds(ub, "西")) || (holds(ua, "西") && holds(ub, "東")) ||
           (holds(ua, "北") && holds(ub, "南")) || (holds(ua, "南") && holds(ub, "北"));
}

// Linked rooms lie next to each other: every place laid on its region's grid
// (not a tower floor, not a point the design gives, not the tower's roof)
// that a link joins to other such places of its region stands one grid step
// (or one diagonal) from at least one of them. The step is the region's smallest distance
// between two of its places. Left out: a link between places named for
// opposite sides ("下水道・西部" and "下水道・東部"), which lie apart, and
// "蛇の背登山道" (117), whose one room "新世界への玄関口" (116) leads north
// to the sea while it leads south to the village of learning.
TEST_F(AreaTable, LinkedRoomsLieNextToEachOther) {
    const std::set<std::int32_t> given = {5, 38, 228, 231, 305, 551, 576, 577, 578, 579};
    const auto onGrid = [&given](std::int32_t id) {
        const CAreaData& area = Area(id);
        return id < kWrittenAreas && !IsVillageRegion(area.region) && area.region != kTutorialRegion && id != 235 &&
               !(id > 443 && id <= 543) && !given.contains(id);
    };
    std::map<std::int32_t, std::int32_t> step;  // by region
    for (std::int32_t a = 0; a < kWrittenAreas; ++a)
        for (std::int32_t b = a + 1; b < kWrittenAreas; ++b) {
            if (!onGrid(a) || !onGrid(b) || Area(a).region != Area(b).region) continue;
            const std::int32_t d = std::max(std::abs(Area(a).mapX - Area(b).mapX), std::abs(Area(a).mapY - Area(b).mapY));
            auto [it, added] = step.try_emplace(Area(a).region, d);
            if (!added) it->second = std::min(it->second, d);
        }
    int checked = 0;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) {
        if (!onGrid(id) || id == 117) continue;
        const CAreaData& area = Area(id);
        std::int32_t nearest = -1;
        for (const AreaLink* link : area.links) {
            const std::int32_t other = link->areaA == id ? link->areaB : link->areaA;
            if (other == id || !onGrid(other) || Area(other).region != area.region) continue;
            if (Opposite(area.name, Area(other).name)) continue;
            const std::int32_t d = std::max(std::abs(area.mapX - Area(other).mapX), std::abs(area.mapY - Area(other).mapY));
            nearest = nearest < 0 ? d : std::min(nearest, d);
        }
        if (nearest < 0) continue;
        ++checked;
        EXPECT_LE(nearest, step[area.region]) << id << " " << Cp932ToUtf8(area.name);
    }
    EXPECT_GT(checked, 400);
}

// Every area's world-map point, one area a line: "id x y".
std::string MapPointLines() {
    std::ostringstream lines;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) lines << id << ' ' << Area(id).mapX << ' ' << Area(id).mapY << '\n';
    return lines.str();
}

// The points the layout search gave before it was made quick and kept for a
// process's later starts (data/goldens/area-points.txt): the quick search lays
// every place in the same cell.
TEST_F(AreaTable, WorldMapPointsAreTheLayoutSearchsPoints) {
    test::ExpectGoldenFile("data/goldens/area-points.txt", MapPointLines(), "the world-map points");
}

// A later start-up in the same process gives the same points; the regions'
// own points moved (every region with a point, by one shift, so the sides
// between them stay) move every gridded place with them, and moved back,
// the places come back: the kept layout follows the tables, never a stale one.
TEST_F(AreaTable, AnotherStartUpLaysThePlacesAgainFromTheTables) {
    const std::string first = MapPointLines();
    InitAreaTable();
    EXPECT_EQ(MapPointLines(), first);

    std::vector<std::pair<std::int32_t, std::int32_t>> before;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) before.emplace_back(Area(id).mapX, Area(id).mapY);
    for (CRegionData& region : g_RegionTable)
        if (region.view.x != 0 || region.view.y != 0) {
            region.view.x += 7;
            region.view.y -= 3;
        }
    InitAreaTable();
    // Fixed points, tower floors (the roof, a step above them, among them)
    // and places without a point stay; the lost city follows its ruins, which
    // are a fixed point.
    const std::set<std::int32_t> fixed = {5, 38, 228, 231, 235, 305, 551, 576, 577, 578, 579};
    int moved = 0;
    for (std::int32_t id = 0; id < kWrittenAreas; ++id) {
        SCOPED_TRACE(id);
        const auto [x, y] = before[static_cast<std::size_t>(id)];
        const bool stays = fixed.contains(id) || (id > 443 && id <= 543) ||
                           (IsVillageRegion(Area(id).region) && id != 235) || Area(id).region == kTutorialRegion;
        EXPECT_EQ(Area(id).mapX, stays ? x : x + 7);
        EXPECT_EQ(Area(id).mapY, stays ? y : y - 3);
        moved += stays ? 0 : 1;
    }
    EXPECT_GT(moved, 400);

    for (CRegionData& region : g_RegionTable)
        if (region.view.x != 0 || region.view.y != 0) {
            region.view.x -= 7;
            region.view.y += 3;
        }
    InitAreaTable();
    EXPECT_EQ(MapPointLines(), first);
}

TEST_F(AreaTable, ThirtyRegionsGetTheirWarpPoints) {
    const std::map<std::int32_t, RegionWarpPoint> warps = {
        {0, {0, 14, 13}},     {1, {13, 43, 18}},   {12, {26, 69, 112}}, {2, {35, 46, 25}},   {13, {37, 24, 12}},
        {25, {62, 19, 18}},   {26, {63, 16, 18}},  {3, {71, 36, 37}},   {16, {72, 12, 15}},  {17, {84, 16, 19}},
        {19, {110, 30, 12}},  {20, {116, 64, 27}}, {4, {125, 49, 15}},  {22, {138, 30, 30}}, {24, {163, 24, 13}},
        {27, {196, 17, 17}},  {30, {207, 114, 23}}, {40, {208, 26, 13}}, {5, {221, 15, 37}},  {31, {236, 13, 22}},
        {32, {270, 14, 33}},  {47, {318, 44, 82}}, {34, {335, 27, 33}}, {6, {343, 9, 31}},   {35, {346, 24, 12}},
        {37, {370, 32, 36}},  {7, {381, 20, 26}},  {42, {443, 45, 40}}, {23, {566, 17, 13}}, {29, {572, 18, 14}}};
    ASSERT_EQ(warps.size(), 30u);
    for (std::int32_t row = 0; row < kRegionCount; ++row) {
        const auto warp = warps.find(row);
        const RegionWarpPoint expected = warp == warps.end() ? RegionWarpPoint{1, 10, 10} : warp->second;
        EXPECT_EQ(g_RegionWarpPoints[static_cast<std::size_t>(row)], expected) << "region " << row;
    }
}

}  // namespace area_table_test
}  // namespace qm
