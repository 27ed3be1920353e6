// The village level: the experience each level needs, level-ups and the CP
// they hand the jobs, the top level, and the job rule by distance.
#include <gtest/gtest.h>

#include <memory>

#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "game/record/VillageLevel.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

constexpr int kUnlockedJob = 0;
constexpr int kFarJob = 31;  // a locked job far above the village

// Starts each test from a new record at village level 1, with one job unlocked and one locked job
// at level 200, out of reach of a village that stops at 99.
class VillageLevelTest : public ::testing::Test {
protected:
    VillageLevelTest() {
        record->village.level.Set(1);
        record->jobUnlocked[kUnlockedJob] = 1;
        g_PlayerJobTable[kUnlockedJob].jobLevel = 1;
        g_PlayerJobTable[kFarJob].jobLevel = 200;
    }

    double Cp(int job) const { return record->village.cp[static_cast<std::size_t>(job)].Get(); }

    // Members are built before the constructor's body runs, so the snapshot exists before the job
    // table is altered.
    test::CatalogueSnapshot catalogue_;
    std::unique_ptr<CGameRecord> record = std::make_unique<CGameRecord>();
};

TEST_F(VillageLevelTest, ExperienceNeededForTheNextLevel) {
    // The listed needs fit even steps within stretches, such as 4,000 a level from 5 to 59: 50,000
    // + 54 x 4,000 = 266,000. They do not always rise: 96 needs far less than 95.
    struct Case {
        int level;
        std::int64_t needed;
    } const cases[] = {
        {1, 10'000},     {4, 40'000},     {5, 50'000},       {59, 266'000},     {60, 300'000},
        {79, 490'000},   {80, 500'000},   {84, 620'000},     {85, 650'000},     {89, 850'000},
        {90, 1'000'000}, {93, 2'500'000}, {95, 4'000'000},   {96, 500'000},     {97, 7'500'000},
        {98, 9'999'999}, {99, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetVillageLevelExp(c.level), c.needed) << "level " << c.level;
}

TEST_F(VillageLevelTest, LevelUpsHandOutTheCPOfEachNewLevel) {
    // One call can climb several levels, each paid from what the last one left: 30,000 at level 1
    // pays 10,000, then 20,000. Reaching a level gives 3 x V(level) CP, and the call returns the
    // sum.
    struct Case {
        int level;
        double experience, added;
        int reached;
        double left;
        std::int32_t cp;
    } const cases[] = {
        {1, 0, 10'000, 2, 0, 9},                  // V(2) = 3
        {1, 0, 30'000, 3, 0, 24},                 // 9 + 15 (V(3) = 5)
        {1, 500, 9'000, 1, 9'500, 0},             // not yet
        {59, 0, 266'500, 60, 500, 420},           // V(60) = 2 x 60 + 20 = 140
        {98, 9'999'998, 1, 99, 0, 299'970},       // the top: 3 x 99,990, nothing left over
        {95, 0, 4'499'900, 96, 499'900, 3 * 212},     // 96 needs only 500,000: 100 short of it
        {95, 0, 4'500'000, 97, 0, 3 * 212 + 3 * 214},  // V(96) = 212, V(97) = 214
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " + " << c.added);
        record->village.level.Set(c.level);
        record->village.experience.Set(c.experience);
        // CP adds up across calls on the same record, so each case starts from 0.
        record->village.cp[kUnlockedJob].Set(0);
        EXPECT_EQ(AddVillageExp(*record, c.added), c.cp);
        EXPECT_EQ(GetVillageLevel(*record), c.reached);
        EXPECT_EQ(record->village.experience.Get(), c.left);
        EXPECT_EQ(Cp(kUnlockedJob), c.cp);
        EXPECT_EQ(Cp(kFarJob), 0);
    }
}

TEST_F(VillageLevelTest, AtTheTopNothingChanges) {
    record->village.level.Set(99);
    record->village.experience.Set(0);
    EXPECT_EQ(AddVillageExp(*record, 5'000'000), 0);
    EXPECT_EQ(GetVillageLevel(*record), 99);
    EXPECT_EQ(record->village.experience.Get(), 0);
    EXPECT_EQ(Cp(kUnlockedJob), 0);
}

TEST_F(VillageLevelTest, TheOrderBonusAddsThirtyPercentRoundedDown) {
    record->orderStatus.states[49] = 1;
    // The cut comes after the tripling: cutting V(2) x 1.3 = 3.9 to 3 first would give 9, not 11.
    EXPECT_EQ(GetLevelUpCP(*record, 2), 11);    // 9 x 1.3 = 11.7
    EXPECT_EQ(GetLevelUpCP(*record, 60), 546);  // 420 x 1.3
    EXPECT_EQ(AddVillageExp(*record, 10'000), 11);
}

TEST_F(VillageLevelTest, ALockedJobGainsByItsDistanceFromTheVillage) {
    constexpr int kLockedJob = 30;
    g_PlayerJobTable[kLockedJob].jobLevel = 20;
    // For a job at level 20, a village 9 levels below gives nothing, 8 to 5 below gives half
    // rounded down (11 / 2 = 5), and 4 below or nearer gives all.
    struct Case {
        int villageLevel;
        double gained;
    } const cases[] = {{11, 0}, {12, 5}, {15, 5}, {16, 11}, {40, 11}};
    for (const Case& c : cases) {
        record->village.cp[kLockedJob].Set(0);
        // The village level is passed in, so the record's own level stays at 1 throughout.
        AddJobCP(*record, kLockedJob, c.villageLevel, 11);
        EXPECT_EQ(Cp(kLockedJob), c.gained) << "village level " << c.villageLevel;
    }
    // Once unlocked it gains in full however far off it is.
    record->jobUnlocked[kLockedJob] = 1;
    // The last case left 11 here, which would make the sum 22.
    record->village.cp[kLockedJob].Set(0);
    AddJobCP(*record, kLockedJob, 1, 11);
    EXPECT_EQ(Cp(kLockedJob), 11);
}

TEST_F(VillageLevelTest, ALoadedLevelOutsideTheRangeIsBroughtWithinIt) {
    struct Case {
        double stored, kept;
    } const cases[] = {{0, 1}, {-7, 1}, {250, 99}, {99, 99}, {1, 1}, {42.5, 42.5}};
    for (const Case& c : cases) {
        record->village.level.Set(c.stored);
        // Works in place and only moves values beyond 1 or 99; a fraction within the range, such
        // as 42.5, is kept.
        ClampVillageLevel(record->village);
        EXPECT_EQ(record->village.level.Get(), c.kept) << c.stored;
    }
}

}  // namespace
}  // namespace qm
