/*
 * Checks how points gained from defeats open an enemy's information pieces, complete a region for
 * an achievement, and saturate at the integer top. The fixture writes thresholds and a region's
 * enemy list into the global catalogue tables, and the tests then feed points to the record and
 * read back its flags, counts and achievements. Points add up from call to call, so the order of
 * the defeats within a test decides which thresholds have been passed. The last test covers the
 * marks that tell whether an enemy has been found and the index range of the sub-tactic flags.
 */
#include <gtest/gtest.h>

#include <set>

#include "PartyRig.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/EnemyInformation.h"

namespace qm {
namespace {

constexpr std::int32_t kEnemy = 3;
constexpr std::int32_t kRegion = 10;
constexpr std::int32_t kPlace = 40;
constexpr std::int32_t kCompletionAchievement = 9;

// Enemies 3 and 7 share the thresholds 5 and 20, so the tests can use either with the same
// arithmetic. The achievement tables are global, which is why the destructor empties what a test
// put there before the next one runs.
class EnemyInformationTest : public test::PartyRig {
protected:
    EnemyInformationTest() {
        for (std::int32_t e : {3, 7}) {
            g_EnemyJobTable[static_cast<std::size_t>(e)].lowThreshold = 5;
            g_EnemyJobTable[static_cast<std::size_t>(e)].highThreshold = 20;
            g_EnemyJobTable[static_cast<std::size_t>(e)].appearance.type = kAppearOrdinary;
        }
        g_RegionTable[kRegion].id = kRegion;
        // Enemy 7 is listed twice so that a lookup has to consider both of its places, not just
        // the first.
        g_RegionTable[kRegion].enemies = {3, 7, 7, 8};
        g_EnemyJobTable[8].appearance.type = kAppearBoss;  // a boss does not count for completion
        // With a need of 1000 points that no test supplies, completion could not be reached if the
        // boss were counted.
        g_EnemyJobTable[8].highThreshold = 1000;
        g_AreaTable[kPlace].region = kRegion;
        // One mark for each place in the enemy list above, duplicates included; index 0 belongs to
        // region 10.
        record.regionEnemyMarks[0].assign(4, 0);
    }
    ~EnemyInformationTest() override {
        g_AchievementTriggers.clear();
        g_AchievementTable[kCompletionAchievement] = {};
    }

    // Reads the stored flags directly rather than through IsOpen, so piece 199, which IsOpen
    // always denies, is still part of the set.
    std::set<int> Opened(std::int32_t enemy) const {
        std::set<int> open;
        for (int piece = 0; piece < kEnemyInfoFlagCount; ++piece)
            if (record.enemyInfo[static_cast<std::size_t>(enemy)].flags[static_cast<std::size_t>(piece)]) open.insert(piece);
        return open;
    }
};

TEST_F(EnemyInformationTest, PiecesOpenAsDefeatPointsPassTheThresholds) {
    // The points come before the enemy in the arguments, and both are plain integers, so swapping
    // them would still compile.
    RecordEnemyDefeat(record, 1, kEnemy);
    EXPECT_EQ(Opened(kEnemy), (std::set<int>{0, 1, 18}));
    RecordEnemyDefeat(record, 4, kEnemy);  // 5: not past the low threshold
    EXPECT_EQ(Opened(kEnemy), (std::set<int>{0, 1, 18}));
    RecordEnemyDefeat(record, 1, kEnemy);  // 6
    EXPECT_EQ(Opened(kEnemy), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 18}));
    RecordEnemyDefeat(record, 5, kEnemy);  // 11: short of 5 + 15 / 2 = 12
    EXPECT_EQ(Opened(kEnemy).size(), 8u);
    RecordEnemyDefeat(record, 1, kEnemy);  // 12
    EXPECT_EQ(Opened(kEnemy), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 18}));
    RecordEnemyDefeat(record, 47, kEnemy);  // 59: between 20 and 60 nothing opens
    EXPECT_EQ(Opened(kEnemy).size(), 13u);
    // 60 is three times the high threshold of 20; reaching it opens all the remaining pieces at
    // once.
    RecordEnemyDefeat(record, 1, kEnemy);  // 60
    EXPECT_EQ(Opened(kEnemy).size(), 200u);
    const CEnemyOpenData& info = record.enemyInfo[kEnemy];
    EXPECT_TRUE(info.IsOpen(198));
    EXPECT_FALSE(info.IsOpen(199));  // stored, never told
    // Seven calls make seven defeats, while their points sum to 1 + 4 + 1 + 5 + 1 + 47 + 1 = 60.
    EXPECT_EQ(info.defeatCount, 7);
    EXPECT_EQ(info.defeatPoints, 60);
    EXPECT_EQ(record.statistics.enemiesDefeated, 7);
}

// A record loaded at the counts' top (a save may hold them) stays there: a
// further defeat neither wraps a count below zero nor overflows.
TEST_F(EnemyInformationTest, CountsAtTheirTopStayThere) {
    constexpr std::int32_t kTop = 2147483647;
    CEnemyOpenData& info = record.enemyInfo[kEnemy];
    info.defeatCount = kTop;
    // Two short of the top, so the 5 points added below would run 3 past it.
    info.defeatPoints = kTop - 2;
    record.statistics.enemiesDefeated = kTop;
    RecordEnemyDefeat(record, 5, kEnemy);
    EXPECT_EQ(info.defeatCount, kTop);
    EXPECT_EQ(info.defeatPoints, kTop);
    EXPECT_EQ(record.statistics.enemiesDefeated, kTop);
}

TEST_F(EnemyInformationTest, AJumpPastTheHighThresholdOpensNothing) {
    RecordEnemyDefeat(record, 3, 7);
    // 3 + 30 = 33 lies between 20 and 60, so even the pieces due after 5 and at 12 stay shut: they
    // open only on a defeat that lands in their own range.
    RecordEnemyDefeat(record, 30, 7);
    EXPECT_EQ(Opened(7), (std::set<int>{0, 1, 18}));
}

TEST_F(EnemyInformationTest, RegionCompletionWhenEveryOrdinaryEnemyIsFoughtEnough) {
    g_AchievementTable[kCompletionAchievement].id = kCompletionAchievement;
    g_AchievementTable[kCompletionAchievement].kind = 42;
    g_AchievementTable[kCompletionAchievement].threshold = kRegion;
    // The trigger is looked up by kind and value together, here 42 and the region's number.
    g_AchievementTriggers[AchievementKey(42, kRegion)] = kCompletionAchievement;
    // The defeats count toward the region that the current place belongs to, which the area table
    // gives as region 10 for place 40.
    place = kPlace;
    RecordEnemyDefeat(record, 20, 3);
    EXPECT_FALSE(record.achievements.contains(kCompletionAchievement));  // 7 is short
    // 19 is one short; the next single point makes 20, and reaching the high threshold is enough,
    // unlike the low one, which has to be passed.
    RecordEnemyDefeat(record, 19, 7);
    EXPECT_FALSE(record.achievements.contains(kCompletionAchievement));
    RecordEnemyDefeat(record, 1, 7);
    EXPECT_TRUE(record.achievements.contains(kCompletionAchievement));
}

TEST_F(EnemyInformationTest, FoundMarksAndSubTactics) {
    const CRegionData& region = g_RegionTable[kRegion];
    EXPECT_FALSE(IsEnemyFound(record, 7, region));
    record.regionEnemyMarks[0][2] = 1;  // 7's second place in the list
    EXPECT_TRUE(IsEnemyFound(record, 7, region));
    EXPECT_FALSE(IsEnemyFound(record, 3, region));
    // The mark sits under the second region listed, so the search must go on past region 5. Enemy
    // 3 has no mark at any place.
    g_EnemyJobTable[7].regions = {5, kRegion};
    EXPECT_TRUE(IsEnemyFoundAnywhere(record, 7));
    EXPECT_FALSE(IsEnemyFoundAnywhere(record, 3));

    CEnemySubTactOpenData sub;
    // Indices 119 to 134 are the valid ones and map to the 16 flags; 118 and 135 lie just outside
    // and must store nothing.
    for (std::int32_t index : {118, 119, 134, 135}) sub.Set(index);
    EXPECT_FALSE(sub.IsOpen(118));
    EXPECT_TRUE(sub.IsOpen(119));
    EXPECT_TRUE(sub.IsOpen(134));
    EXPECT_FALSE(sub.IsOpen(135));
    // The two accepted indices land in the first and last flags, which pins down both ends of the
    // mapping.
    EXPECT_EQ(sub.flags[0] + sub.flags[15], 2);
}

}  // namespace
}  // namespace qm
