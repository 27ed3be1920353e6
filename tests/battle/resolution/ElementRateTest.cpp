/*
 * Checks how ComputeElementRate reduces a set of attack elements and the target's rate for each to
 * one returned rate, plus a raw rate written through its last argument. The elements argument is
 * written too, when the weapon's element is replaced by the user's own, so tests set it afresh
 * before calls. Skills and statuses on either side change which rate is kept or its size, and the
 * user's power and the month, read from g_GameRecord.clock, scale the result. The last test checks
 * the month tables by themselves.
 */
#include <gtest/gtest.h>

#include "battle/resolution/ElementRate.h"
#include "game/catalogue/ElementBits.h"
#include "game/record/Calendar.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

using namespace elements;

// Indexes into elementRates, also stored in a status entry to name its element; the kSlash and
// kBlunt masks are what a call receives.
constexpr int kSlashN = 0, kBluntN = 2, kFireN = 4;

class ElementRateTest : public test::BattleUnitFixture {
protected:
    // Pins the month for each test, including after one that has moved the clock.
    ElementRateTest() { g_GameRecord.clock = 0; }  // day 0: the month of 炎
    void TargetRate(int element, std::int32_t rate) {
        enemy.enemy.elementRates[static_cast<std::size_t>(element)].Set(rate);
    }
};

// Returned and raw rates are listed apart because they can differ. With 150 and 130 the surplus
// skill returns 100 + 50 + 30 = 180 while the raw rate stays at 150.
TEST_F(ElementRateTest, KeepsOneElementByModeAndSkills) {
    struct Case {
        const char* name;
        std::int32_t slash, blunt;      // the target's rates
        std::int32_t targetSkill;       // auto skill on the target, 0 none
        std::int32_t userSkill;         // auto skill on the user, 0 none
        std::int32_t userStatus;        // status on the user, -1 none
        std::int32_t rate, rawRate;
    };
    const Case cases[] = {
        {"the largest by default", 50, 150, 0, 0, -1, 150, 150},
        {"the lowest mode keeps the smallest", 50, 150, 134, 0, -1, 50, 50},
        {"triple: 3 x 150 - 200; a resistance stays", 50, 150, 0, 111, -1, 250, 250},
        {"floor100 lifts a resistance only", 50, 80, 0, 0, 88, 100, 100},
        {"surplus: min(150, 100) + 50 + 30", 150, 130, 0, 117, -1, 180, 150},
        {"surplus without a weakness changes nothing", 50, 80, 0, 117, -1, 80, 80},
        {"over 200 raises the raw rate of the kept one", 250, 50, 134, 0, -1, 50, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The units outlive a case, so skills and statuses are emptied first; the refresh is
        // needed because the status flags are kept apart from the entries and would still show the
        // status of an earlier case.
        enemy.enemy.autoSkills.clear();
        character.autoSkills.clear();
        character.statuses.clear();
        character.RefreshStatusFlags();
        TargetRate(kSlashN, c.slash);
        TargetRate(kBluntN, c.blunt);
        if (c.targetSkill != 0) enemy.enemy.AddAutoSkill(c.targetSkill, 1);
        if (c.userSkill != 0) character.AddAutoSkill(c.userSkill, 1);
        if (c.userStatus >= 0) Put(character, c.userStatus, 0);
        std::int32_t elements = kSlash | kBlunt;
        // Starting from -1, a value no case expects, shows that the call wrote the raw rate.
        std::int32_t raw = -1;
        EXPECT_EQ(ComputeElementRate(&unit, enemy, elements, raw), c.rate);
        EXPECT_EQ(raw, c.rawRate);
    }
}

TEST_F(ElementRateTest, WeaknessAndGuardStatusesActOnTheirOwnElement) {
    // Equal base rates leave the two statuses as the sole cause of any difference.
    for (int n = 0; n < 3; ++n) TargetRate(n, 100);
    enemy.enemy.statuses[22] = StatusEntry{600, kSlashN, 50};  // WEAK against 斬, + 50 %
    enemy.enemy.statuses[38] = StatusEntry{600, kBluntN, 30};  // 属性防御 against 打, - 30 %
    enemy.enemy.RefreshStatusFlags();
    // Slash becomes 150 and blunt 70; asked for together, the larger is kept, so the guard on
    // blunt does not lower the result.
    const struct {
        std::int32_t elements, rate;
    } cases[] = {{kSlash, 150}, {kBlunt, 70}, {kPierce, 100}, {kSlash | kBlunt, 150}};
    for (const auto& c : cases) {
        std::int32_t elements = c.elements;
        std::int32_t raw = 0;
        EXPECT_EQ(ComputeElementRate(&unit, enemy, elements, raw), c.rate) << c.elements;
        EXPECT_EQ(raw, c.rate) << c.elements;
    }
}

TEST_F(ElementRateTest, NoElementGivesAHundredTwice) {
    std::int32_t elements = 0;
    std::int32_t raw = -1;
    EXPECT_EQ(ComputeElementRate(&unit, enemy, elements, raw), 100);
    EXPECT_EQ(raw, 100);
    // Without a user the weapon's element stays unresolved and rates nothing.
    elements = kWeaponElement;
    raw = -1;
    EXPECT_EQ(ComputeElementRate(nullptr, enemy, elements, raw), 100);
    EXPECT_EQ(raw, 100);
    EXPECT_EQ(elements, kWeaponElement);
}

TEST_F(ElementRateTest, TheWeaponElementBecomesTheUsersOwn) {
    character.attackElements = static_cast<std::uint32_t>(kBlunt);
    TargetRate(kSlashN, 100);
    TargetRate(kBluntN, 150);
    // The weapon bit is swapped for blunt and the slash bit stays, so the rates compared are 100
    // and 150.
    std::int32_t elements = kWeaponElement | kSlash;
    std::int32_t raw = 0;
    EXPECT_EQ(ComputeElementRate(&unit, enemy, elements, raw), 150);
    EXPECT_EQ(elements, kSlash | kBlunt);
}

TEST_F(ElementRateTest, TheUsersPowerAndTheMonthScaleTheComparedValueNotTheRawRate) {
    TargetRate(kFireN, 100);
    // Boosts are counted from the first element that has a month: slot 0 here belongs to element
    // 4.
    character.elementBoosts[0].Set(20);  // 炎 power
    std::int32_t elements = kFire;
    std::int32_t raw = 0;
    // (20 + 100) x 100 / 100 = 120, in the month of 炎 x 105 / 100 = 126.
    EXPECT_EQ(ComputeElementRate(&unit, enemy, elements, raw), 126);
    EXPECT_EQ(raw, 100);
    // Without a user only the month counts: 105.
    elements = kFire;
    EXPECT_EQ(ComputeElementRate(nullptr, enemy, elements, raw), 105);
    // Day 1 is the month of 光: 炎 is neither favoured nor opposed there.
    g_GameRecord.clock = kTicksPerDay;
    // Stops the test if one day on is not month 4, since the 120 below relies on a month that
    // leaves this element alone.
    ASSERT_EQ(GetCurrentMonth(g_GameRecord), 4);
    elements = kFire;
    EXPECT_EQ(ComputeElementRate(&unit, enemy, elements, raw), 120);
}

TEST(MonthElementTest, EachMonthFavoursTheElementItIsNamedAfter) {
    for (int month = 0; month < 6; ++month) {
        EXPECT_EQ(FavouredElementOfMonth(month), 4 + month);
        EXPECT_NE(OpposedElementOfMonth(month), FavouredElementOfMonth(month));
        // Opposition runs both ways. Subtracting 4 turns an element back into its month, so the
        // month of the opposed element must oppose the one started from.
        EXPECT_EQ(OpposedElementOfMonth(OpposedElementOfMonth(month) - 4), FavouredElementOfMonth(month));
    }
}

}  // namespace
}  // namespace qm
