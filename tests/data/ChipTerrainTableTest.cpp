#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SampleMaps.h"
#include "data/ChipTerrainTable.h"
#include "data/DataTables.h"
#include "field/map/MapDataReader.h"
#include "game/catalogue/AreaData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace chip_terrain_table_test {

// Kinds the table's rule uses, by their names in the terrain-kind table.
constexpr std::int32_t kImpassable = 2, kWallSide = 4, kFloor = 5, kWater = 21, kHole = 23, kHotLava = 29;

using KindCounts = std::map<std::int32_t, int>;

KindCounts CountsOfSheet(int sheet) {
    KindCounts counts;
    for (const auto& row : g_ChipTerrainTable[sheet])
        for (const std::int8_t kind : row) ++counts[kind];
    return counts;
}

class ChipTerrainTable : public ::testing::Test {
protected:
    void SetUp() override { InitFieldTable(); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(ChipTerrainTable, EveryChipNamesAKindOfTheTerrainTable) {
    for (int sheet = 0; sheet < kChipSheetCount; ++sheet)
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column) {
                const std::int32_t kind = g_ChipTerrainTable[sheet][row][column];
                ASSERT_GE(kind, 0) << sheet << ' ' << row << ' ' << column;
                ASSERT_LT(kind, kFieldKindCount) << sheet << ' ' << row << ' ' << column;
                EXPECT_EQ(g_FieldTable[static_cast<std::size_t>(kind)].id, kind)
                    << "chip " << sheet * 256 + row * 16 + column << " names a default row";
            }
    // The kinds the rule means by its words.
    const std::array<std::pair<std::int32_t, const char*>, 6> kNamed = {{{kImpassable, "通行不能"},
                                                                         {kWallSide, "壁際"},
                                                                         {kFloor, "床・道"},
                                                                         {kWater, "水上"},
                                                                         {kHole, "深い穴"},
                                                                         {kHotLava, "高温の溶岩"}}};
    for (const auto& [kind, name] : kNamed) EXPECT_EQ(g_FieldTable[static_cast<std::size_t>(kind)].name, name);
}

// Every kind of the terrain table is some chip's, so a map can be drawn with
// any ground; only 0 "undefined" (what a number past the sheets reads) is none.
TEST_F(ChipTerrainTable, EveryKindButUndefinedIsSomeChips) {
    std::set<std::int32_t> reached;
    for (const auto& sheet : g_ChipTerrainTable)
        for (const auto& row : sheet)
            for (const std::int8_t kind : row) reached.insert(kind);
    for (std::int32_t kind = 1; kind < 36; ++kind)
        EXPECT_TRUE(reached.contains(kind)) << "no chip is " << kind << ' ' << g_FieldTable[static_cast<std::size_t>(kind)].name;
    EXPECT_FALSE(reached.contains(0));
}

// Each sheet's grounds by name and count: the still sheets' pits, wall faces
// and rocks in their last two rows (4, 8 and 8 chips), whole rows of the
// grounds the sheet pictures, the rest floor; the two animated sheets in
// groups of twelve chips a row (sheet 6) and fifteen (sheet 7).
TEST_F(ChipTerrainTable, EachSheetHoldsTheGroundsItPictures) {
    const std::map<std::string, int> lastRows = {{"深い穴", 4}, {"壁際", 8}, {"通行不能", 8}};
    // Grounds of rows 0 to 13, 16 chips a row; floor is what is left of the
    // 256 - 20 chips (rows 0 to 13 and 12 of row 14).
    const std::map<int, std::map<std::string, int>> grounds = {
        {0, {{"草地", 48}, {"砂地", 32}, {"茂み", 32}, {"花畑", 32}, {"荒地", 32}, {"段差", 16}}},
        {1, {{"鉄道", 32}, {"つり橋", 32}, {"階段", 32}}},
        {2, {{"畳", 32}, {"絨毯", 32}, {"傷ついた床", 32}}},
        {3, {{"木肌", 48}, {"ツタ", 48}}},
        {4, {{"絨毯", 48}, {"階段", 48}}},
        {5, {{"畑", 64}, {"地肌", 32}}},
        {8, {{"地肌", 48}, {"骨", 32}, {"段差", 16}}},
        {9, {{"雪", 80}, {"氷", 64}, {"寒々しい荒地", 48}}},
        {10, {{"荒地", 96}, {"地肌", 96}}},
        {11, {{"湿地", 96}, {"茂み", 96}}},
        {12, {{"鉄板", 64}, {"金網", 48}, {"鉄道", 48}}},
        {13, {{"空", 96}}},
        {14, {{"傷ついた床", 64}, {"骨", 32}}},
        {15, {{"絨毯", 64}, {"階段", 32}}},
        {16, {{"障害物", 48}, {"歩行不能", 48}}},
    };
    const std::map<int, std::map<std::string, int>> animated = {
        {6, {{"水上", 144}, {"燃える水", 24}, {"間欠泉", 24}, {"床・道", 64}}},
        {7, {{"高温の溶岩", 90}, {"低温の溶岩", 30}, {"水上", 120}, {"床・道", 16}}},
    };
    for (int sheet = 0; sheet < kChipSheetCount; ++sheet) {
        SCOPED_TRACE(sheet);
        std::map<std::string, int> expected;
        if (animated.contains(sheet)) {
            expected = animated.at(sheet);
        } else {
            expected = grounds.at(sheet);
            int floor = 256 - 20;
            for (const auto& [name, count] : expected) floor -= count;
            expected.insert(lastRows.begin(), lastRows.end());
            expected["床・道"] = floor;
        }
        std::map<std::string, int> named;
        for (const auto& [kind, count] : CountsOfSheet(sheet))
            named[g_FieldTable[static_cast<std::size_t>(kind)].name] += count;
        EXPECT_EQ(named, expected);
    }
}

TEST_F(ChipTerrainTable, AnAnimatedChipsFramesReadItsKind) {
    // The first chip of each group of three frames: sheet 6 columns 0 to 3
    // (frames 4 and 8 columns on), sheet 7 every third column (frames in the
    // next two).
    struct Group {
        int sheet;
        std::array<int, 5> firstColumns;
        int count;
    };
    constexpr Group kGroups[] = {{6, {0, 1, 2, 3}, 4}, {7, {0, 3, 6, 9, 12}, 5}};
    const std::set<std::string> kFlowing = {"水上", "燃える水", "間欠泉", "高温の溶岩", "低温の溶岩"};
    for (const Group& group : kGroups) {
        const int step = ChipSheetAnimationStep(group.sheet);
        for (int row = 0; row < 16; ++row)
            for (int i = 0; i < group.count; ++i) {
                const int column = group.firstColumns[static_cast<std::size_t>(i)];
                const auto& line = g_ChipTerrainTable[group.sheet][row];
                SCOPED_TRACE(testing::Message() << "sheet " << group.sheet << " row " << row << " column " << column);
                EXPECT_EQ(line[column + step], line[column]);
                EXPECT_EQ(line[column + 2 * step], line[column]);
                const std::string name = g_FieldTable[static_cast<std::size_t>(line[column])].name;
                EXPECT_TRUE(kFlowing.contains(name)) << name << ": an animated group is water or lava";
            }
    }
}

// The chips the sample's maps are drawn with read the ground their names and
// their painted colour say.
TEST_F(ChipTerrainTable, TheSampleChipsReadTheGroundTheyShow) {
    namespace chips = tools::sample_chips;
    const std::pair<std::int32_t, const char*> kChips[] = {
        {chips::kGround, "床・道"},      {chips::kMeadow, "草地"},        {chips::kSand, "砂地"},
        {chips::kBushes, "茂み"},        {chips::kVines, "ツタ"},         {chips::kSnow, "雪"},
        {chips::kIce, "氷"},             {chips::kBurningWater, "燃える水"}, {chips::kGeyser, "間欠泉"},
        {chips::kWater, "水上"},         {chips::kLava, "高温の溶岩"},    {chips::kColdLava, "低温の溶岩"},
        {chips::kPath, "床・道"},        {chips::kField, "床・道"},       {chips::kWallFace, "壁際"},
        {chips::kRock, "通行不能"},
    };
    for (const auto& [chip, name] : kChips)
        EXPECT_EQ(g_FieldTable[static_cast<std::size_t>(ChipTerrainKind(chip))].name, name) << chip;
}

// A player meets each ground that does something to a unit somewhere in the
// sample world: on the lower layer of a map, as the game reads the map's file.
TEST_F(ChipTerrainTable, TheSampleWorldHoldsEveryGroundThatActsOnAUnit) {
    std::set<std::string> met;
    std::vector<std::int32_t> tiles(kMapLayers * kMapLayerCells, 0);
    for (const auto& [number, writer] : tools::SampleMaps()) {
        const std::vector<std::uint8_t> bytes = writer.Bytes();
        std::fill(tiles.begin(), tiles.end(), 0);
        const MapFileContents map = ReadMapData(bytes, tiles);
        ASSERT_EQ(map.problem, "") << number;
        for (std::int32_t x = 0; x < map.width; ++x)
            for (std::int32_t y = 0; y < map.height; ++y)
                met.insert(g_FieldTable[static_cast<std::size_t>(ChipTerrainKind(tiles[TileIndex(0, x, y)]))].name);
    }
    for (const char* name : {"草地", "砂地", "茂み", "燃える水", "水上", "雪", "氷", "高温の溶岩", "低温の溶岩",
                             "間欠泉", "ツタ"})
        EXPECT_TRUE(met.contains(name)) << name;
}

TEST(ChipTerrainKind, SplitsTheChipNumberIntoSheetRowAndColumn) {
    struct Case {
        std::int32_t chip;
        int sheet, row, column;
    };
    constexpr Case kCases[] = {{0, 0, 0, 0},         {15, 0, 0, 15},       {16, 0, 1, 0},
                               {0x5f3, 5, 15, 3},    {0x6e8, 6, 14, 8},    {0x71c, 7, 1, 12},
                               {4351, 16, 15, 15}};
    for (const Case& c : kCases)
        EXPECT_EQ(ChipTerrainKind(c.chip), g_ChipTerrainTable[c.sheet][c.row][c.column]) << c.chip;
    // Numbers beyond the sheets name no chip.
    for (const std::int32_t chip : {-1, -4352, 4352, 10000, 0x7fff}) EXPECT_EQ(ChipTerrainKind(chip), 0) << chip;
}

TEST(ChipTerrainKind, OnlySheetsSixAndSevenAnimate) {
    // The sheets' words; bits 20 to 23 hold the animation step.
    constexpr std::uint32_t kSheetWords[17] = {0x0, 0x1, 0x45000030, 0x26, 0x5,  0x4, 0x400005, 0x100004, 0x4,
                                               0x26, 0x1, 0x4,       0x26, 0x4, 0x4, 0x1,      0x0};
    for (int sheet = 0; sheet < kChipSheetCount; ++sheet)
        EXPECT_EQ(ChipSheetAnimationStep(sheet), static_cast<int>(kSheetWords[sheet] >> 20 & 0xf)) << sheet;
}

}  // namespace chip_terrain_table_test
}  // namespace qm
