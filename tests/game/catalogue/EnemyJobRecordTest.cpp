// Enemy kinds: the experience range and progress bounds derived from the
// writer's rates, the experience given as progress grows, the costliest skill
// of the starting tactics, the regions a kind lives in, and the kind's row.
#include <gtest/gtest.h>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/RowDrawingRig.h"

namespace qm {
namespace {

struct Rates {
    std::int32_t level, a, b, c1, c2;
};

CEnemyJobData Enemy(const Rates& rates, std::int32_t id = 40) {
    CEnemyJobData enemy;
    enemy.Set({.id = id,
               .name = "スライム",
               .startExperienceRate = rates.a,
               .endExperienceRate = rates.b,
               .firstBoundRate = rates.c1,
               .secondBoundRate = rates.c2,
               .recommendedLevel = rates.level},
              {}, {});
    return enemy;
}

TEST(EnemyJobRecordTest, ExperienceRangeAndProgressBoundsComeFromTheRates) {
    const struct {
        Rates rates;
        std::int32_t x1, x2, q1, q2;
    } cases[] = {
        {{30, 100, 70, 2, 4}, 160, 80, 1600, 3640},  // t = 16
        {{60, 100, 7, 1, 1}, 200, 10, 1000, 1300},   // t = 22, but X1 takes 20
        {{0, 0, 1, 3, 5}, 0, 5, 0, 32},              // X2 held at 5; 32.5 truncated
    };
    for (const auto& c : cases) {
        const CEnemyJobData enemy = Enemy(c.rates);
        EXPECT_EQ(enemy.startExperience, c.x1) << "level " << c.rates.level;
        EXPECT_EQ(enemy.endExperience, c.x2) << "level " << c.rates.level;
        EXPECT_EQ(enemy.firstBound, c.q1) << "level " << c.rates.level;
        EXPECT_EQ(enemy.secondBound, c.q2) << "level " << c.rates.level;
    }
}

TEST(EnemyJobRecordTest, ExperienceFallsFromItsStartToItsEndBetweenTheBounds) {
    const CEnemyJobData enemy = Enemy({30, 100, 70, 2, 4});  // 160 .. 80 over 1600 .. 3640
    const struct {
        std::int32_t progress, experience;
        Colour colour;
    } cases[] = {
        {0, 160, 0xffffff00},
        {1600, 160, 0xffffff00},
        {2620, 120, 0xffdddddd},
        {1601, 159, 0xffdddddd},  // would equal the start value
        {3639, 81, 0xffdddddd},
        {3640, 80, 0xff6060b0},
        {2'000'000'000, 80, 0xff6060b0},
    };
    for (const auto& c : cases) {
        const EnemyExperience now = enemy.GetLevelColour(c.progress);
        EXPECT_EQ(now.experience, c.experience) << "progress " << c.progress;
        EXPECT_EQ(now.colour, c.colour) << "progress " << c.progress;
    }

    // A wide range far past the first bound does not overflow on the way.
    CEnemyJobData wide;
    wide.startExperience = 0;
    wide.endExperience = 100'000;
    wide.firstBound = 0;
    wide.secondBound = 2'000'000'000;
    EXPECT_EQ(wide.GetLevelColour(1'000'000'000).experience, 50'000);
}

TEST(EnemyJobRecordTest, ProgressStateAndTacticsSetAccess) {
    const CEnemyJobData enemy = Enemy({30, 100, 70, 2, 4}, 45);
    CEnemyOpenData& info = g_GameRecord.enemyInfo[45 - kFirstEnemyId];
    for (const auto& [points, state] : {std::pair{1599, 0}, {1600, 1}, {3639, 1}, {3640, 2}}) {
        info.defeatPoints = points;
        EXPECT_EQ(enemy.QueryState(0, 0), state) << points;
        EXPECT_EQ(enemy.QueryState(1, 0), 0);
    }
    info = {};
    EXPECT_EQ(&enemy.TacticsSet(0), &g_EnemyTacticsTable[0]);
    EXPECT_EQ(&enemy.TacticsSet(63), &g_EnemyTacticsTable[63]);
    EXPECT_EQ(&enemy.TacticsSet(64), &enemy.tactics);
}

class EnemySkillValueTest : public ::testing::Test {
protected:
    EnemySkillValueTest() {
        CComSkillData& skill = g_ComSkillTable[5];
        skill.levelCount = 3;
        skill.levels[0].mpCost = 10;
        skill.levels[1].mpCost = 40;
        skill.levels[2].mpCost = 25;
        g_UseItemTable[8].action = 5;  // item 580
    }
    static std::int32_t LargestFor(std::int32_t start, std::initializer_list<TacticsEntry> tactics,
                                   std::initializer_list<FieldAttribute> attributes = {}) {
        CEnemyJobData enemy;
        enemy.Set({.id = kFirstEnemyId, .name = "スライム", .largestSkillValue = start}, tactics, attributes);
        return enemy.largestSkillValue;
    }

    test::CatalogueSnapshot catalogue_;  // made before the constructor's changes
};

TEST_F(EnemySkillValueTest, TheCostliestSkillOfTheFilledSlotsCounts) {
    // The slot's value picks the level; an item action reads its skill's first level.
    EXPECT_EQ(LargestFor(0, {{0, 0, 5, 1}, {0, 0, 5, 2}}), 40);
    EXPECT_EQ(LargestFor(0, {{0, 0, 580, 3}}), 10);
    EXPECT_EQ(LargestFor(30, {{0, 0, 5, 3}}), 30);
    // A slot with an empty target ends the list; later slots do not count.
    EXPECT_EQ(LargestFor(0, {{0, 0, 5, 1}, {0, -1, 5, 2}, {0, 0, 5, 2}}), 10);
    // Levels the skill lacks, controls and ids that name no skill add nothing.
    EXPECT_EQ(LargestFor(0, {{0, 0, 5, 4}, {0, 0, 5, 0}, {0, 0, 2005, 1}, {0, 0, 540, 1}, {0, 0, 5, 3}}), 25);
}

TEST_F(EnemySkillValueTest, ExtraSkillValueAttributesAddToIt) {
    EXPECT_EQ(LargestFor(0, {{0, 0, 5, 2}}, {{96, 7, 0}, {95, 100, 0}, {96, 3, 0}}), 50);
}

TEST(EnemyJobRecordTest, AKindListsTheMarkedRegionsWhoseEnemiesIncludeIt) {
    const test::CatalogueFixture catalogue;  // enemy 1 in regions 5 and 47, enemy 7 in 10 and 47
    EXPECT_EQ(Enemy({1, 1, 1, 1, 1}, kFirstEnemyId + 1).regions, (std::vector<std::int32_t>{47}));
    EXPECT_EQ(Enemy({1, 1, 1, 1, 1}, kFirstEnemyId + 7).regions, (std::vector<std::int32_t>{10, 47}));
    EXPECT_TRUE(Enemy({1, 1, 1, 1, 1}, kFirstEnemyId + 20).regions.empty());
}

TEST(EnemyJobRecordTest, TheRowShowsNameLabelsAndTheThirdColumnByItsFlags) {
    test::RowDrawingRig rig;
    CEnemyJobData enemy = Enemy({30, 100, 70, 2, 4}, 45);
    enemy.name = "abcdefg";  // seven glyphs
    CEnemyOpenData& info = g_GameRecord.enemyInfo[45 - kFirstEnemyId];

    auto glyphs = rig.Draw(enemy, CEnemyJobData::kUnknown | 1);
    EXPECT_EQ(glyphs[0xff000000].size(), 3u);  // "? ? ?"
    EXPECT_EQ(glyphs[0xff008000].size(), 4u);  // "(通常)"
    glyphs = rig.Draw(enemy, 3 | CEnemyJobData::kHuntTarget);
    EXPECT_EQ(glyphs[0xff000000].size(), 7u);
    EXPECT_EQ(glyphs[0xffff0000].size(), 4u);  // "(レア)"
    EXPECT_EQ(glyphs[0xff0000ff].size(), 4u);  // "(討伐)"

    // Not yet defeated: the recommended level; defeated: "撃破！" in red.
    glyphs = rig.Draw(enemy, CEnemyJobData::kShowProgress);
    EXPECT_EQ(glyphs[0xff000000].size(), 7u + 5 + 3);  // "推奨Lv." and "30～"
    info.defeatCount = 1;
    glyphs = rig.Draw(enemy, CEnemyJobData::kShowProgress);
    EXPECT_EQ(glyphs[0xffff0000].size(), 3u);
    enemy.displayValue = -1;
    EXPECT_EQ(rig.Draw(enemy, CEnemyJobData::kShowProgress).size(), 1u);  // the name only

    // The experience gauge kind shows the experience in the colour of its stage.
    enemy.displayKind = 2;
    info.defeatPoints = 2620;
    glyphs = rig.Draw(enemy, CEnemyJobData::kShowProgress);
    EXPECT_EQ(glyphs[0xff000000].size(), 7u + 4);  // "Exp."
    EXPECT_EQ(glyphs[0xffdddddd].size(), 3u);      // "120"
    info = {};
}

}  // namespace
}  // namespace qm
