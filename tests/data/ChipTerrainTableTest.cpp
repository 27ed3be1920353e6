#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "data/ChipTerrainTable.h"
#include "data/DataTables.h"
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

TEST_F(ChipTerrainTable, EachSheetHoldsTheKindsItsRuleCounts) {
    const KindCounts still = {{kFloor, 236}, {kHole, 4}, {kWallSide, 8}, {kImpassable, 8}};
    const KindCounts water = {{kWater, 192}, {kFloor, 64}};
    const KindCounts lavaAndFalls = {{kHotLava, 120}, {kWater, 120}, {kFloor, 16}};
    for (int sheet = 0; sheet < kChipSheetCount; ++sheet) {
        SCOPED_TRACE(sheet);
        EXPECT_EQ(CountsOfSheet(sheet), sheet == 6 ? water : sheet == 7 ? lavaAndFalls : still);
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
    for (const Group& group : kGroups) {
        const int step = ChipSheetAnimationStep(group.sheet);
        for (int row = 0; row < 16; ++row)
            for (int i = 0; i < group.count; ++i) {
                const int column = group.firstColumns[static_cast<std::size_t>(i)];
                const auto& line = g_ChipTerrainTable[group.sheet][row];
                SCOPED_TRACE(testing::Message() << "sheet " << group.sheet << " row " << row << " column " << column);
                EXPECT_EQ(line[column + step], line[column]);
                EXPECT_EQ(line[column + 2 * step], line[column]);
                EXPECT_NE(line[column], kFloor) << "an animated group is water or lava";
            }
    }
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
