#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/resolution/StatusResolution.h"
#include "game/catalogue/StatusData.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

constexpr std::int32_t kAilment = 3;
constexpr std::int32_t kStrengthDown = 16;
constexpr std::int32_t kMpWardSkill = 158;

class StatusResolutionTest : public test::BattleUnitFixture {
protected:
    StatusResolutionTest() {
        g_Input = &g_GlobalInput;
        SeedRandomState(g_Input->random, 11);
        before = g_Input->random;
    }
    // Whether the generator ran exactly `draws` times since the test began.
    ::testing::AssertionResult Drew(int draws) const {
        DsfmtState expected = before;
        DsfmtDiscard(expected, draws);
        if (expected == g_Input->random) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the generator did not run exactly " << draws << " draws";
    }
    static CStatusData& Row(std::int32_t status) { return g_StatusTable[static_cast<std::size_t>(status)]; }

    DsfmtState before;
    CAction action;
};

TEST_F(StatusResolutionTest, ChanceComparesTheTwoUnitsOrScalesByWhatIsMissing) {
    struct Case {
        const char* name;
        std::int32_t code, coefficient, userStrength, targetStrength, targetHp;
        bool withUser;
        std::int32_t chance;
    };
    const Case cases[] = {
        {"plain: coefficient x 10", 0, 50, 10, 10, 50, true, 500},
        {"stronger user: 500 + 250 - 250 x 100 / 400", 3, 50, 20, 10, 50, true, 687},
        {"weaker user: 500 - 250 + 250 x 100 / 400", 3, 50, 10, 20, 50, true, 312},
        {"equal: the base", 3, 50, 10, 10, 50, true, 500},
        {"no user: the base", 3, 50, 20, 10, 50, false, 500},
        {"target at half HP: 10 x 100 / 50 x 5", 8, 10, 10, 10, 50, true, 100},
        {"target at 0 HP counts as 1", 8, 10, 10, 10, 0, true, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character.strength.Set(c.userStrength);
        enemy.enemy.strength.Set(c.targetStrength);
        enemy.enemy.hp.Set(c.targetHp);
        EXPECT_EQ(ComputeStatusChance(c.code, c.coefficient, c.withUser ? &unit : nullptr, &enemy, nullptr), c.chance);
    }
}

// Code 7 scales the chance by the user's spent MP, as the needles' and
// tools' statuses roll: half the success at full MP, the whole of it at half
// MP, twice it at a quarter (tenths of a percent: success x max / now x 5).
TEST_F(StatusResolutionTest, ChanceOnTheUsersSpentMpGrowsAsTheMpRunsDown) {
    const struct {
        std::int32_t mp, success, chance;
    } cases[] = {
        {40, 45, 225},  // full: 45 x 40 / 40 x 5
        {20, 45, 450},  // half
        {10, 45, 900},  // a quarter
        {40, 65, 325},  // full, at level 3
        {0, 45, 9000},  // none left counts as 1: 45 x 40 x 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "MP " << c.mp << " of 40, success " << c.success);
        character.mp.Set(c.mp);
        EXPECT_EQ(ComputeStatusChance(7, c.success, &unit, &enemy, nullptr), c.chance);
    }
}

TEST_F(StatusResolutionTest, FirstValueFromTheTargetsStrengthAndItsReport) {
    CStatusData& row = Row(kStrengthDown);
    row.statusFlags = 0x40000 | 0x10;  // 腕力 x default / 100, shown in the pop-up
    row.power = 30;
    row.text = "腕力↓";
    row.description = "STR DOWN %d";
    row.colour = 0xff8080ffu;
    enemy.enemy.strength.Set(33);
    ASSERT_TRUE(ResolveStatus(*map, &action, nullptr, enemy, kStrengthDown, 100, kSureStatusCode, 10,
                              kDefaultCoefficient, kDefaultCoefficient, 0));
    // 33 x 30 / 100 = 9.9, kept whole.
    EXPECT_EQ(enemy.enemy.FindStatus(kStrengthDown)->power, 9);
    EXPECT_EQ(action.statusResult[1], 9);
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "STR DOWN 9");
    EXPECT_EQ(map->popups[0]->colour, 0xff8080ffu);
    EXPECT_EQ(NewestLog(), "　" + enemy.GetName() + " -> 腕力↓ (9)");
    // A harmful status on an enemy is good news: the party's colour.
    EXPECT_EQ(map->log[0].colour, 0xff000080u);
    EXPECT_TRUE(Drew(3));  // the roll, then the pop-up's x and y
}

TEST_F(StatusResolutionTest, ResistanceHalvesTheChanceAndTakesAQuarterOffTheTime) {
    Row(kAilment).duration = 99999;
    Row(kAilment).statusFlags = 0;
    enemy.enemy.statusResists[kAilment].Set(50);
    // Chance 2000 x 50 % = 1000: above any roll.
    ASSERT_TRUE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 200, 0, kDefaultCoefficient,
                              kDefaultCoefficient, kDefaultCoefficient, 0));
    EXPECT_EQ(action.statusResult[0], 74999);  // 150 x 99999 / 200
}

TEST_F(StatusResolutionTest, TheSureCodeSkipsResistanceAndTheMpWardButStillRolls) {
    Row(kAilment).statusFlags = 0;
    enemy.enemy.statusResists[kAilment].Set(100);
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(kMpWardSkill, 1));
    // Full resistance: chance 0, below 1000 with MP left: refused before the roll.
    EXPECT_FALSE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 100, 0, 10, kDefaultCoefficient,
                               kDefaultCoefficient, 0));
    EXPECT_TRUE(Drew(0));
    EXPECT_FALSE(enemy.HasStatus(kAilment));
    EXPECT_TRUE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 100, kSureStatusCode, 10, kDefaultCoefficient,
                              kDefaultCoefficient, 0));
    EXPECT_TRUE(enemy.HasStatus(kAilment));
}

// Full immunity (status 58 at 100) takes the whole chance of statuses 0-11,
// 16-19 and 28, and of no other status below 32: chance 1000 then meets any
// roll, chance 0 none.
TEST_F(StatusResolutionTest, ImmunityCoversExactlyItsStatuses) {
    constexpr std::int32_t kImmune = 58;
    std::vector<std::int32_t> refused;
    for (std::int32_t status = 0; status < 32; ++status) {
        Row(status).statusFlags = 0;
        Row(status).duration = 10;
        enemy.enemy.ClearStatuses();
        Put(enemy.enemy, kImmune, 100);
        enemy.enemy.hp.Set(50);
        if (!ResolveStatus(*map, &action, nullptr, enemy, status, 100, 0, kDefaultCoefficient, kDefaultCoefficient,
                           kDefaultCoefficient, 0))
            refused.push_back(status);
    }
    EXPECT_EQ(refused, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 28}));
}

// Auto skill 158 refuses a chance below 1000 (one full roll) while the
// target has MP, before any draw; 1000 itself is rolled, and so is any
// chance once the MP are gone.
TEST_F(StatusResolutionTest, TheMpWardRefusesEveryChanceBelowASureOne) {
    Row(kAilment).statusFlags = 0;
    Row(kAilment).duration = 10;
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(kMpWardSkill, 1));
    EXPECT_FALSE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 99, 0, kDefaultCoefficient,
                               kDefaultCoefficient, kDefaultCoefficient, 0));
    // Chance operand 48 (the coefficient in percent): 9990 gives 99.9 %, 999.
    EXPECT_FALSE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 9990, 48, kDefaultCoefficient,
                               kDefaultCoefficient, kDefaultCoefficient, 0));
    EXPECT_TRUE(Drew(0));
    EXPECT_TRUE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 100, 0, kDefaultCoefficient,
                              kDefaultCoefficient, kDefaultCoefficient, 0));
    EXPECT_TRUE(Drew(3));  // the roll and the pop-up's x and y
    enemy.enemy.ClearStatuses();
    enemy.enemy.mp.Set(0);
    before = g_Input->random;
    EXPECT_FALSE(ResolveStatus(*map, &action, nullptr, enemy, kAilment, 0, 0, kDefaultCoefficient,
                               kDefaultCoefficient, kDefaultCoefficient, 0));
    EXPECT_TRUE(Drew(1)) << "no MP: the chance of 0 is rolled";
}

TEST_F(StatusResolutionTest, AnEmptyMaskTakesNothingAndSaysNothing) {
    const std::array<std::int32_t, 6> parameters{0, 100, kSureStatusCode, 10, 100, 0};
    for (const std::uint64_t kind : {0x200u, 0x400u, 0x10000u}) {
        EXPECT_FALSE(ApplyStatusEffect(*map, &action, &unit, enemy, kind, parameters)) << kind;
    }
    EXPECT_TRUE(map->popups.empty());
    EXPECT_EQ(map->log.size(), 0u);
    EXPECT_TRUE(Drew(0));
}

TEST_F(StatusResolutionTest, AShortParameterListReadsZeros) {
    Row(kAilment).statusFlags = 0;
    // Status and chance only: operand codes 0, duration 0, values 0.
    const std::array<std::int32_t, 2> parameters{kAilment, 200};
    EXPECT_TRUE(ApplyStatusEffect(*map, &action, nullptr, enemy, 0x4, parameters));
    EXPECT_EQ(action.statusResult, (std::array<std::int32_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace qm
