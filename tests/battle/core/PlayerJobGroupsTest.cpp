/*
 * Checks how GroupPlayerJobs sorts jobs by the equipmentMask in g_PlayerJobTable, filling the list
 * of each group and the reverse lookup from job to group. The table must be filled before
 * grouping, and a test that edits a mask must group again to see the effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/PlayerJobGroups.h"
#include "data/DataTables.h"
#include "game/catalogue/CatalogueTables.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

using Jobs = std::vector<std::int32_t>;

class PlayerJobGroupsTest : public ::testing::Test {
protected:
    PlayerJobGroupsTest() { InitPlayerJobTable(); }
    ~PlayerJobGroupsTest() override { GroupPlayerJobs(); }  // the groups of the tables put back

    test::CatalogueSnapshot tables_;
};

TEST_F(PlayerJobGroupsTest, TheJobTableFallsIntoItsFiveGroupsAndTheFighterIntoNone) {
    GroupPlayerJobs();
    GroupPlayerJobs();  // a second run builds the same lists, not longer ones
    const Jobs expected[kJobGroupCount] = {
        {0, 2, 17, 18}, {5, 11, 13, 20}, {9, 10, 16, 22}, {1, 6, 21}, {3, 7, 8, 12, 14, 15, 19}};
    // Both directions must agree: each job in a group's list has to name that group in the reverse
    // lookup.
    for (int g = 0; g < kJobGroupCount; ++g) {
        EXPECT_EQ(g_JobGroupLists[static_cast<std::size_t>(g)], expected[g]) << "group " << g;
        for (std::int32_t job : expected[g]) EXPECT_EQ(g_JobGroupOfJob[static_cast<std::size_t>(job)], g) << job;
    }
    EXPECT_EQ(g_JobGroupOfJob[4], -1);  // 格闘家
}

TEST_F(PlayerJobGroupsTest, TheLowestBitDecidesAndJobsFrom23AreNeverGrouped) {
    // Bits 1 and 3 are set; the lower one wins, so job 4 joins group 1 and stays out of group 3.
    g_PlayerJobTable[4].equipmentMask = 0x2 | 0x8;
    g_PlayerJobTable[23].equipmentMask = 0x1;
    g_PlayerJobTable[24].equipmentMask = 0x1;
    GroupPlayerJobs();
    EXPECT_EQ(g_JobGroupOfJob[4], 1);
    EXPECT_EQ(g_JobGroupLists[1], Jobs({4, 5, 11, 13, 20}));
    EXPECT_EQ(g_JobGroupLists[3], Jobs({1, 6, 21}));
    EXPECT_EQ(g_JobGroupLists[0], Jobs({0, 2, 17, 18}));
}

}  // namespace
}  // namespace qm
