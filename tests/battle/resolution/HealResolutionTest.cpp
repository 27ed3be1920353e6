/*
 * Checks healing, extra costs, cures and parameter setting on one battle unit, through the
 * returned value, its HP or MP, the battle log and the pop-ups. The unit begins each test at 50 HP
 * of 100 and at 20 MP, and the expected numbers build on that. The constructor seeds the generator
 * and keeps a copy of its state, from which a test can tell how many draws were made. The heals
 * after the first test pass kHealNoSpread, so their amounts are exact.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/core/Action.h"
#include "battle/resolution/HealResolution.h"
#include "game/catalogue/StatusData.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

constexpr std::int32_t kArmWound = 8;
constexpr std::int32_t kLegWound = 9;
// Being status 0, sleep is bit 0 of a cure's mask, which is why the cure test passes 1.
constexpr std::int32_t kSleep = 0;

class HealResolutionTest : public test::BattleUnitFixture {
protected:
    HealResolutionTest() {
        // The pointer comes first because the seeding goes through it, and the copy comes last so
        // that it holds the seeded state.
        g_Input = &g_GlobalInput;
        SeedRandomState(g_Input->random, 5);
        before = g_Input->random;
        // The release lines in the log quote these texts, so they must be in the table before a
        // wound is released.
        g_StatusTable[kArmWound].text = "腕負傷";
        g_StatusTable[kLegWound].text = "足負傷";
    }
    ::testing::AssertionResult Drew(int draws) const {
        // Runs a copy of the seeded state forward and compares whole states, so one draw too many
        // fails as surely as one too few. The count runs from the constructor, not from the latest
        // call.
        DsfmtState expected = before;
        DsfmtDiscard(expected, draws);
        if (expected == g_Input->random) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the generator did not run exactly " << draws << " draws";
    }
    std::string UnitLine(const std::string& text) const { return "　Ann -> " + text; }

    DsfmtState before;
    CAction action;
};

TEST_F(HealResolutionTest, AnHpHealDrawsSixTimesAndHealsWithinItsSpread) {
    const std::int32_t amount = ResolveHeal(*map, &action, nullptr, unit, 20, 0, false, 1);
    // 20 x 0.950..1.050, kept whole, plus 0 or 1.
    EXPECT_GE(amount, 19);
    EXPECT_LE(amount, 22);
    // Even the largest heal gives 50 + 22 = 72, below the maximum of 100, so nothing is cut off
    // and the sum is exact.
    EXPECT_EQ(unit.GetHP(), 50 + amount);
    // The spread (2), both wound rolls (2), the pop-up's x and y (2).
    EXPECT_TRUE(Drew(6));
}

TEST_F(HealResolutionTest, APlainHealIsLoggedAndShown) {
    EXPECT_EQ(ResolveHeal(*map, &action, nullptr, unit, 30, kHealNoSpread, false, 1), 30);
    EXPECT_EQ(unit.GetHP(), 80);
    EXPECT_EQ(NewestLog(), UnitLine("30 回復"));
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "30");
    EXPECT_EQ(map->popups[0]->colour, 0xff00ff00u);
}

// The healer's counters for the battle log: what it healed and what of that
// the taker's HP took, held at the largest number in a long game.
TEST_F(HealResolutionTest, TheHealerCountsItsHealingAndTheCountsStopAtTheTop) {
    // The largest 32-bit signed number. In the second case kTop - 10 + 30 would pass it, so the
    // count stays at kTop, while kTop - 40 + 30 = kTop - 10 still fits.
    constexpr std::int32_t kTop = 2147483647;
    const struct {
        std::int32_t doneBefore, addedBefore, done, added;
    } cases[] = {
        {0, 0, 30, 30},
        {kTop - 10, kTop - 40, kTop, kTop - 10},
    };
    for (const auto& c : cases) {
        // Without this reset the second case would start at 80 HP, where only 20 of the 30 fit
        // under the maximum, and the added count would come out 10 short.
        unit.character->hp.Set(50);
        unit.healingDone = c.doneBefore;
        unit.healingAdded = c.addedBefore;
        // The unit heals itself here: the healer must not be null, since the counters being
        // checked are the healer's.
        EXPECT_EQ(ResolveHeal(*map, &action, &unit, unit, 30, kHealNoSpread, false, 1), 30);
        EXPECT_EQ(unit.healingDone, c.done) << c.doneBefore;
        EXPECT_EQ(unit.healingAdded, c.added) << c.addedBefore;
    }
}

// A heal that is stronger by day triples from 06:00 to 17:59 on a place that
// shows day and night, dark or not; indoors it never does.
TEST_F(HealResolutionTest, ADaylightHealTriplesByDayOnlyWhereDayAndNightShow) {
    const struct {
        std::uint8_t outdoor;
        std::uint32_t option;
        // Counted from 06:00 at 300 to the hour: 1800 is six hours on, 12:00, and 3599 is the last
        // step before 18:00.
        std::int32_t clock;
        std::int32_t amount;
        const char* what;
    } cases[] = {
        {1, 0, 1800, 30, "outdoors at 12:00"},
        {1, 0x1, 1800, 30, "a dark place outdoors: still daylight"},
        {1, 0, 0, 30, "06:00"},
        {1, 0, 3599, 30, "17:59"},
        {1, 0, 3600, 10, "18:00"},
        {0, 0, 1800, 10, "indoors at 12:00"},
    };
    for (const auto& c : cases) {
        // From 10 HP even the tripled heal ends at 40, so the maximum never cuts an amount.
        character.hp.Set(10);
        map->outdoorFlag = c.outdoor;
        map->mapOption = c.option;
        g_GameRecord.clock = c.clock;
        EXPECT_EQ(ResolveHeal(*map, &action, nullptr, unit, 10, kHealNoSpread | kHealTripleByDay, false, 1), c.amount)
            << c.what;
    }
}

TEST_F(HealResolutionTest, AHealAtFullHpReleasesBothWounds) {
    character.hp.Set(100);
    Put(character, kArmWound, 0);
    Put(character, kLegWound, 0);
    ResolveHeal(*map, &action, nullptr, unit, 10, kHealNoSpread, false, 1);
    EXPECT_FALSE(unit.HasStatus(kArmWound));
    EXPECT_FALSE(unit.HasStatus(kLegWound));
    // Stops the test before the lines are read by index. The newest line is at index 0, so the
    // leg's line above the arm's means that the arm wound was released first.
    ASSERT_GE(map->log.size(), 3u);
    EXPECT_EQ(map->log[0].message, UnitLine("解除：足負傷"));
    EXPECT_EQ(map->log[1].message, UnitLine("解除：腕負傷"));
}

TEST_F(HealResolutionTest, AnMpHealGoesToMp) {
    EXPECT_EQ(ResolveHeal(*map, &action, nullptr, unit, 15, kHealNoSpread, true, 1), 15);
    // 20 + 15 = 35, and the HP below stay at 50: the flag after the heal flags sends the whole
    // amount to MP.
    EXPECT_EQ(unit.GetMP(), 35);
    EXPECT_EQ(unit.GetHP(), 50);
    EXPECT_EQ(NewestLog(), UnitLine("15 回復 【MP】"));
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "15MP");
}

TEST_F(HealResolutionTest, SideRulesRefuseWithMinusTwo) {
    struct Case {
        const char* name;
        // Picks the healer: the enemy when true, a null pointer when false. A missing healer
        // counts neither as the unit itself nor as one of its side.
        bool enemyHeals;
        std::uint32_t flags;
    };
    const Case cases[] = {
        {"self without a healer", false, kHealSelf},
        {"same side only, no healer", false, kHealSameSideOnly},
        {"same side only, an enemy healer", true, kHealSameSideOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is told by the result -2 in place of an amount, and the unit's HP are left as
        // they were.
        EXPECT_EQ(ResolveHeal(*map, &action, c.enemyHeals ? &enemy : nullptr, unit, 30, c.flags | kHealNoSpread,
                              false, 1),
                  -2);
        EXPECT_EQ(unit.GetHP(), 50);
    }
}

// The steps build on each other: each payment starts from the HP and MP the one before it left,
// unless they are set again. The result is the share paid of what was asked.
TEST_F(HealResolutionTest, ExtraCostsPayWhatTheUserHas) {
    character.hp.Set(100);
    const std::array<std::int32_t, 2> hpCost{300, 0};
    // 300 asked, 99 paid: one HP stays.
    EXPECT_DOUBLE_EQ(ApplyExtraHpCost(*map, &action, &unit, &enemy, hpCost), 99.0 / 300.0);
    EXPECT_EQ(unit.GetHP(), 1);
    const std::array<std::int32_t, 2> mpCost{30, 0};
    EXPECT_DOUBLE_EQ(ApplyExtraMpCost(*map, &action, &unit, &enemy, mpCost), 20.0 / 30.0);
    // MP can be spent to the last point, 20 of the 30 asked, whereas the HP cost above left one.
    EXPECT_EQ(unit.GetMP(), 0);
    // Held up at 0 HP: nothing can be paid, a share of 0 of the 300, as at 1
    // HP (the formulas that scale with the share give nothing).
    character.hp.Set(0);
    // Taken before the two calls that pay nothing. The later check for exactly one more pop-up
    // therefore also proves that neither of them showed any.
    const std::size_t popups = map->popups.size();
    EXPECT_DOUBLE_EQ(ApplyExtraHpCost(*map, &action, &unit, &enemy, hpCost), 0.0);
    EXPECT_EQ(unit.GetHP(), 0);
    // With no user there is nobody to pay, and the share is 0 as well.
    EXPECT_DOUBLE_EQ(ApplyExtraHpCost(*map, &action, nullptr, &enemy, hpCost), 0.0);
    // Nothing asked: the whole share, and still the pop-up and the line of
    // what was paid.
    character.hp.Set(50);
    const std::array<std::int32_t, 2> noCost{0, 0};
    // Asking 0 must not end in 0 / 0: the share is 1.0, so an action without this cost keeps its
    // full strength.
    EXPECT_DOUBLE_EQ(ApplyExtraMpCost(*map, &action, &unit, &enemy, noCost), 1.0);
    ASSERT_EQ(map->popups.size(), popups + 1);
    EXPECT_EQ(map->popups[map->popups.size() - 1]->text, "0MP");
    // The text brings its own leading space, so two spaces follow the arrow in the full line.
    EXPECT_EQ(NewestLog(), UnitLine(" 0 ダメージ (MP)"));
}

TEST_F(HealResolutionTest, CuresAndReleases) {
    // The first entry is the mask of statuses to cure, here empty, and the second the chance. The
    // roll is made before the mask matters, so one draw is spent even with nothing to cure.
    const std::array<std::int32_t, 3> noMask{0, 100, 0};
    EXPECT_EQ(ApplyCureEffect(*map, &action, nullptr, unit, noMask), 0u);
    EXPECT_TRUE(map->popups.empty());
    EXPECT_EQ(map->log.size(), 0u);
    EXPECT_TRUE(Drew(1));  // the roll passed, nothing to cure

    // Releasing a status the unit does not have returns false and writes no line.
    EXPECT_FALSE(ReleaseStatus(*map, unit, kSleep));
    EXPECT_EQ(map->log.size(), 0u);

    g_StatusTable[kSleep].text = "睡眠";
    Put(character, kSleep, 0);
    const std::array<std::int32_t, 3> sleepMask{1, 100, 0};
    EXPECT_EQ(ApplyCureEffect(*map, &action, nullptr, unit, sleepMask), 1u);
    EXPECT_FALSE(unit.HasStatus(kSleep));
    EXPECT_EQ(NewestLog(), UnitLine("解除：睡眠"));
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "CURE!");
}

TEST_F(HealResolutionTest, ParameterSetSetsHpAndSaysSo) {
    // 77 is the new value and not an addition: HP go from 50 to 77, not to 127.
    const std::array<std::int32_t, 3> parameters{77, 100, 0};
    EXPECT_TRUE(ResolveParameterSet(*map, &action, nullptr, unit, false, parameters));
    EXPECT_EQ(unit.GetHP(), 77);
    EXPECT_EQ(NewestLog(), UnitLine("HP が 77 になった"));
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "HP=77");
}

}  // namespace
}  // namespace qm
