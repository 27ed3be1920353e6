/*
 * Checks the filled region table and its warp points: row ids, value ranges, a sample of fully
 * spelled-out rows, unique place numbers, the explored percentage, and a refill over altered data.
 * The fixture runs the two fill functions before each test, and the tests then read the global
 * tables directly. A row's index is also its region id, so one loop variable serves for both. The
 * two rows left at their defaults are set apart by a helper wherever a check would not fit them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace region_table_test {

// These rows stay at id -1 but keep their slots, so rows 45 to 47 still sit at the index equal to
// their id.
constexpr std::array kDefaultRows = {43, 44};
constexpr int kTutorialRow = 45;
// This limit and the music one below are inclusive: the checks compare with "less or equal",
// unlike the place count, which is exclusive.
constexpr std::int32_t kLastEnemyNumber = 348;
constexpr std::int32_t kLastMusicTrack = 40;

// The index is not checked here, so callers must pass a row from 0 to kRegionCount - 1.
const CRegionData& Row(int row) { return g_RegionTable[static_cast<std::size_t>(row)]; }

bool IsDefaultRow(int row) { return std::ranges::count(kDefaultRows, row) != 0; }

// Both ends are included: 170 to 182 gives 13 numbers. A last number below the first gives an
// empty list.
std::vector<std::int32_t> PlaceRun(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// Fills the regions and their warp points for one test and puts the tables
// back afterwards.
class RegionTable : public ::testing::Test {
protected:
    void SetUp() override {
        InitRegionTriples();
        InitRegionTable();
    }

private:
    // Built with the fixture object, before SetUp fills anything, and destroyed after the test
    // body, so its lifetime encloses all changes a test makes.
    test::CatalogueSnapshot saved_;
};

TEST_F(RegionTable, EveryRowButTwoIsFilledWithItsOwnId) {
    int filled = 0;
    for (int row = 0; row < kRegionCount; ++row) {
        SCOPED_TRACE(row);
        const CRegionData& region = Row(row);
        if (IsDefaultRow(row)) {
            EXPECT_EQ(region.id, -1);
            EXPECT_EQ(region.name, "");
            EXPECT_EQ(region.village, 0);
            EXPECT_EQ(region.musicTrack, 0);
            EXPECT_TRUE(region.places.empty());
            EXPECT_TRUE(region.enemies.empty());
            continue;
        }
        EXPECT_EQ(region.id, row);
        ++filled;
    }
    // 48 rows less the two default ones. The loop alone would still pass if the table changed its
    // length; this count would not.
    EXPECT_EQ(filled, 46);
}

TEST_F(RegionTable, RowsZeroToNineAreTheVillages) {
    for (int row = 0; row < kRegionCount; ++row) EXPECT_EQ(Row(row).village, row < 10 ? 1 : 0) << "row " << row;
}

TEST_F(RegionTable, NumbersStayInTheirRanges) {
    for (int row = 0; row < kRegionCount; ++row) {
        SCOPED_TRACE(row);
        const CRegionData& region = Row(row);
        EXPECT_GE(region.musicTrack, 0);
        EXPECT_LE(region.musicTrack, kLastMusicTrack);
        for (std::int32_t enemy : region.enemies) {
            EXPECT_GE(enemy, 0);
            EXPECT_LE(enemy, kLastEnemyNumber);
        }
        for (std::int32_t place : region.places) {  // each names a visited flag
            EXPECT_GE(place, 0);
            EXPECT_LT(place, kPlaceFlagCount);
        }
        // The default rows must pass the range checks above, but their view is left unchecked.
        if (IsDefaultRow(row)) continue;
        EXPECT_GT(region.view.zoom, 0.0);
        const bool unnamedVillage = row == 8 || row == 9;
        if (unnamedVillage) {
            EXPECT_EQ(region.view.secondZoom, -1.0);
        } else if (row == kTutorialRow) {
            EXPECT_EQ(region.view.secondZoom, 20.0);
        } else {
            EXPECT_GE(region.view.secondZoom, 3.0);
            EXPECT_LE(region.view.secondZoom, 8.0);
        }
    }
}

TEST_F(RegionTable, OnlyTheRegionsOfTheWorldHavePlacesAndEnemies) {
    for (int row = 0; row < kRegionCount; ++row) {
        SCOPED_TRACE(row);
        // That leaves the villages (0 to 9), the default rows (43, 44) and the tutorial (45)
        // without places or enemies.
        const bool worldRegion = (row >= 10 && row <= 42) || row == 46 || row == 47;
        EXPECT_EQ(Row(row).places.empty(), !worldRegion);
        EXPECT_EQ(Row(row).enemies.empty(), !worldRegion);
        if (!worldRegion) {
            // With no places there is no share to compute, so the result is -1, distinct from the
            // 0 of a region that has places but no visits.
            EXPECT_EQ(Row(row).ExploredPercent(g_GameRecord.placeFlags), -1);
        }
    }
}

TEST_F(RegionTable, NamedRowsReadAsDesigned) {
    const CRegionData& first = Row(0);
    // The stored name is compared byte for byte; the converted text is there to make a failure
    // message readable.
    EXPECT_EQ(first.name, "始まりの村 フィーレス") << Cp932ToUtf8(first.name);
    EXPECT_EQ(first.view.x, 568);
    EXPECT_EQ(first.view.y, 330);
    EXPECT_EQ(first.musicTrack, 2);
    EXPECT_EQ(first.view.zoom, 8.0);
    EXPECT_EQ(first.view.secondZoom, 5.0);

    for (int row : {8, 9}) {  // unnamed villages at the world's corner, silent
        EXPECT_EQ(Row(row).name, "");
        EXPECT_EQ(Row(row).view.x, 0);
        EXPECT_EQ(Row(row).view.y, 0);
        EXPECT_EQ(Row(row).musicTrack, 0);
    }

    const CRegionData& tutorial = Row(kTutorialRow);
    EXPECT_EQ(tutorial.name, "チュートリアル") << Cp932ToUtf8(tutorial.name);
    EXPECT_EQ(tutorial.musicTrack, 39);
    EXPECT_EQ(tutorial.view.zoom, 20.0);

    const CRegionData& plain = Row(10);
    EXPECT_EQ(plain.name, "ラクリア平原") << Cp932ToUtf8(plain.name);
    // Vector equality includes the order, so 359 must come last here and 216 must come before 184.
    EXPECT_EQ(plain.places, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 359}));
    EXPECT_EQ(plain.enemies, (std::vector<std::int32_t>{0, 1, 2, 4, 216, 184}));

    // A place list may start out of order.
    std::vector<std::int32_t> desert = {361};
    std::ranges::copy(PlaceRun(170, 182), std::back_inserter(desert));
    EXPECT_EQ(Row(29).places, desert);

    EXPECT_EQ(Row(42).places, PlaceRun(404, 483));
    EXPECT_EQ(Row(42).enemies.size(), 54u);
    EXPECT_EQ(Row(42).enemies.back(), 215);
    EXPECT_EQ(Row(30).enemies.size(), 37u);
    EXPECT_EQ(Row(47).enemies, (std::vector<std::int32_t>{133, 78, 121, 87, 109, 72, 127, 347, 134}));
}

// Each place belongs to one region: a place listed twice would count its
// visit in two regions' explored shares.
TEST_F(RegionTable, NoPlaceIsListedTwice) {
    std::set<std::int32_t> seen;
    for (int row = 0; row < kRegionCount; ++row)
        for (std::int32_t place : Row(row).places) EXPECT_TRUE(seen.insert(place).second) << place << " in row " << row;
    // The total also catches a place dropped from a list, which the duplicate check above cannot
    // notice.
    EXPECT_EQ(seen.size(), 494u);
}

TEST_F(RegionTable, AnEnemyMayLiveInSeveralRegions) {
    std::set<int> homes;
    for (int row = 0; row < kRegionCount; ++row)
        if (std::ranges::count(Row(row).enemies, 150) != 0) homes.insert(row);
    EXPECT_EQ(homes, (std::set<int>{36, 37, 38, 41}));
}

TEST_F(RegionTable, ExploredPercentCountsVisitedPlacesInWholePercent) {
    // A zeroed local array, so the result does not depend on the visits held in the game record.
    std::array<std::uint8_t, kPlaceFlagCount> flags{};
    const CRegionData& plain = Row(10);  // places 0-4 and 359
    EXPECT_EQ(plain.ExploredPercent(flags), 0);
    flags[0] = 1;
    EXPECT_EQ(plain.ExploredPercent(flags), 16);  // 100 / 6, rounded down
    flags[1] = 1;
    // Three of six places make 50 percent. In the last check the span ends before 359, so two of
    // six remain: 200 / 6, rounded down to 33.
    flags[359] = 1;
    EXPECT_EQ(plain.ExploredPercent(flags), 50);
    flags[5] = 1;  // region 11's
    EXPECT_EQ(plain.ExploredPercent(flags), 50);
    // Places beyond the flags given count as not visited.
    EXPECT_EQ(plain.ExploredPercent(std::span(flags).first(300)), 33);
}

TEST_F(RegionTable, EveryRegionStartsWithTheSameWarpPoint) {
    ASSERT_EQ(g_RegionWarpPoints.size(), 48u);
    for (const RegionWarpPoint& warp : g_RegionWarpPoints) {
        EXPECT_EQ(warp.area, 1);
        EXPECT_EQ(warp.tileX, 10);
        EXPECT_EQ(warp.tileY, 10);
    }
}

void ExpectSameRegion(const CRegionData& a, const CRegionData& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.village, b.village);
    EXPECT_EQ(a.view.x, b.view.x);
    EXPECT_EQ(a.view.y, b.view.y);
    EXPECT_EQ(a.view.zoom, b.view.zoom);
    EXPECT_EQ(a.view.secondZoom, b.view.secondZoom);
    EXPECT_EQ(a.musicTrack, b.musicTrack);
    EXPECT_EQ(a.borders, b.borders);
    EXPECT_EQ(a.areas, b.areas);
    EXPECT_EQ(a.places, b.places);
    EXPECT_EQ(a.enemies, b.enemies);
}

TEST_F(RegionTable, FillingAgainGivesTheSameTableFromDefaultRows) {
    // These must be copies, because the lines below alter the global tables that they are later
    // compared with.
    const auto first = g_RegionTable;
    const auto firstWarps = g_RegionWarpPoints;
    // Three kinds of leftover: text and a list in a row that should end at its defaults, an extra
    // entry in a filled row's list, and a moved warp point. A fill that skipped default rows or
    // appended to existing lists would fail here.
    g_RegionTable[43].name = "stale";
    g_RegionTable[43].enemies = {1};
    g_RegionTable[10].enemies.push_back(3);
    g_RegionWarpPoints[12] = {.area = 120, .tileX = 4, .tileY = 5};

    InitRegionTriples();
    InitRegionTable();

    for (int row = 0; row < kRegionCount; ++row) {
        SCOPED_TRACE(row);
        ExpectSameRegion(Row(row), first[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(g_RegionWarpPoints, firstWarps);
}

}  // namespace region_table_test
}  // namespace qm
