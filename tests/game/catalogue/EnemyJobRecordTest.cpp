// Enemy kinds: the experience curve derived from the writer's bases and
// kills, the experience given as progress grows, the reach of the starting
// tactics and the attributes, the regions a kind lives in, and the kind's row.
#include <gtest/gtest.h>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "platform/Text.h"
#include "support/CatalogueFixture.h"
#include "support/RowDrawingRig.h"
#include "ui/RowStyle.h"

namespace qm {
namespace {

struct Rates {
    std::int32_t level, a, b, c1, c2;
};

CEnemyJobData Enemy(const Rates& rates, std::int32_t id = 40) {
    CEnemyJobData enemy;
    enemy.Set({.name = "スライム",
               .id = id,
               .experienceBase = rates.a,
               .experienceFloorBase = rates.b,
               .fullExperienceKills = rates.c1,
               .floorKills = rates.c2,
               .recommendedLevel = rates.level},
              {}, {});
    return enemy;
}

TEST(EnemyJobRecordTest, ExperienceCurveComesFromTheBasesAndKills) {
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
        EXPECT_EQ(enemy.firstExperience, c.x1) << "level " << c.rates.level;
        EXPECT_EQ(enemy.floorExperience, c.x2) << "level " << c.rates.level;
        EXPECT_EQ(enemy.lowThreshold, c.q1) << "level " << c.rates.level;
        EXPECT_EQ(enemy.highThreshold, c.q2) << "level " << c.rates.level;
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
    wide.firstExperience = 0;
    wide.floorExperience = 100'000;
    wide.lowThreshold = 0;
    wide.highThreshold = 2'000'000'000;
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

class EnemyReachTest : public ::testing::Test {
protected:
    EnemyReachTest() {
        CComSkillData& skill = g_ComSkillTable[5];
        skill.levelCount = 3;
        skill.levels[0].maxRange = 4;
        skill.levels[1].maxRange = 9;
        skill.levels[2].maxRange = -1;  // the weapon's range
        g_UseItemTable[8].action = 5;   // item 580
        CAutoSkillData& rangeBonus = g_AutoSkillTable[14];
        rangeBonus.effectKey = 0x4600;
        rangeBonus.levelCount = 3;
        rangeBonus.levels = {{{2, 0}, {4, 0}, {8, 0}}};
        CAutoSkillData& other = g_AutoSkillTable[15];
        other.effectKey = 0x4500;
        other.levelCount = 3;
        other.levels = {{{50, 0}, {50, 0}, {50, 0}}};
    }
    static std::int32_t ReachFor(std::int32_t range, std::initializer_list<TacticsEntry> tactics,
                                 std::initializer_list<FieldAttribute> attributes = {}) {
        CEnemyJobData enemy;
        enemy.Set({.name = "スライム", .id = kFirstEnemyId, .range = range}, tactics, attributes);
        return enemy.reach;
    }

    test::CatalogueSnapshot catalogue_;  // made before the constructor's changes
};

TEST_F(EnemyReachTest, TheFarthestSkillOfTheFilledSlotsCounts) {
    // The slot's value picks the level; an item action uses its skill's first level.
    EXPECT_EQ(ReachFor(1, {{0, 0, 5, 1}, {0, 0, 5, 2}}), 9);
    EXPECT_EQ(ReachFor(1, {{0, 0, 580, 3}}), 4);
    EXPECT_EQ(ReachFor(6, {{0, 0, 5, 1}}), 6);  // never shorter than the plain attack
    // A slot with an empty target ends the list; later slots do not count.
    EXPECT_EQ(ReachFor(1, {{0, 0, 5, 1}, {0, -1, 5, 2}, {0, 0, 5, 2}}), 4);
    // Levels the skill lacks, controls and ids that name no skill add nothing.
    EXPECT_EQ(ReachFor(1, {{0, 0, 5, 4}, {0, 0, 5, 0}, {0, 0, 2005, 1}, {0, 0, 540, 1}}), 1);
}

TEST_F(EnemyReachTest, AWeaponRangeSkillNeverRaisesIt) {
    EXPECT_EQ(ReachFor(2, {{0, 0, 5, 3}}), 2);
    EXPECT_EQ(ReachFor(0, {{0, 0, 5, 3}}), 0);  // not even above nothing
}

TEST_F(EnemyReachTest, ReachBonusesAndRangeBonusAutoSkillsAddToIt) {
    // Kind 96 adds its amount; kind 256 adds a range-bonus skill's value at
    // the level given; other auto skills and kinds add nothing.
    EXPECT_EQ(ReachFor(1, {{0, 0, 5, 2}}, {{96, 7, 0}, {95, 100, 0}, {96, 3, 0}}), 19);
    EXPECT_EQ(ReachFor(1, {}, {{256, 14, 1}}), 3);
    EXPECT_EQ(ReachFor(1, {}, {{256, 14, 3}, {256, 15, 3}, {32, 14, 3}}), 9);
}

TEST(EnemyJobRecordTest, AKindListsTheMarkedRegionsWhoseEnemiesIncludeIt) {
    const test::CatalogueFixture catalogue;  // enemy 1 in regions 5 and 47, enemy 7 in 10 and 47
    EXPECT_EQ(Enemy({1, 1, 1, 1, 1}, kFirstEnemyId + 1).regions, (std::vector<std::int32_t>{47}));
    EXPECT_EQ(Enemy({1, 1, 1, 1, 1}, kFirstEnemyId + 7).regions, (std::vector<std::int32_t>{10, 47}));
    EXPECT_TRUE(Enemy({1, 1, 1, 1, 1}, kFirstEnemyId + 20).regions.empty());
}

TEST(EnemyJobRecordTest, TheRowShowsNameLabelsAndTheThirdColumnByItsFlags) {
    test::RowDrawingRig rig;
    CreateFontSlot(kRowSmallFont, 13, 400, false, nullptr);  // the third column's, under the name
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

    // A unique kind not yet defeated: the recommended level; defeated: "撃破！" in red.
    enemy.uniqueNumber = 7;
    glyphs = rig.Draw(enemy, CEnemyJobData::kShowProgress);
    EXPECT_EQ(glyphs[0xff000000].size(), 7u + 5 + 3);  // "推奨Lv." and "30～"
    info.defeatCount = 1;
    glyphs = rig.Draw(enemy, CEnemyJobData::kShowProgress);
    EXPECT_EQ(glyphs[0xffff0000].size(), 3u);
    enemy.uniqueNumber = -1;
    EXPECT_EQ(rig.Draw(enemy, CEnemyJobData::kShowProgress).size(), 1u);  // the name only
    enemy.uniqueNumber = 7;
    enemy.appearance.type = kAppearGeneral;  // bosses show no level
    EXPECT_EQ(rig.Draw(enemy, CEnemyJobData::kShowProgress).size(), 1u);

    // An ordinary kind shows the experience, its gauge in the colour of its
    // stage; the figure reads in black on the pale window, where the
    // stage's light grey or yellow could not be read.
    enemy.appearance.type = kAppearOrdinary;
    info.defeatPoints = 2620;
    glyphs = rig.Draw(enemy, CEnemyJobData::kShowProgress);
    EXPECT_EQ(glyphs[0xff000000].size(), 7u + 4 + 3);  // "Exp." and "120"
    EXPECT_EQ(glyphs.count(0xffdddddd), 0u);
    EXPECT_EQ(rig.ShapesIn(0xffdddddd), 1);  // the gauge's filled part
    info = {};
}

}  // namespace
}  // namespace qm
