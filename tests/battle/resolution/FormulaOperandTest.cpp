/*
 * Checks the two steps that turn skill data into numbers. EvalFormulaOperand takes a code and a
 * coefficient and reads one figure from the user, the target or the action; BuildActionModifierSet
 * collects what a unit's pending action would lend its target, using such operands for the heal.
 * The second fixture derives from the first, so both work on the same two units with known
 * figures. Its tests fill one row of the skill table, and the results come back in a set shared by
 * all calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "battle/core/Action.h"
#include "battle/resolution/FormulaOperand.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/ModifierSet.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// A user at 150 of 400 HP and 30 of 120 MP (30 more held by its charging
// action, 50 lent to it by another's support), and a target at 300 of 1000.
class FormulaOperandTest : public ::testing::Test {
protected:
    // g_Input must point at the global input before seeding, which writes through it. The fixed
    // seed makes the random code repeatable.
    FormulaOperandTest() {
        g_Input = &g_GlobalInput;
        SeedRandomState(g_Input->random, 99);
        Make(user, 3, 0, 0);
        user.enemy.hp.Set(150);
        user.enemy.maxHp.Set(400);
        user.enemy.mp.Set(30);
        user.enemy.maxMp.Set(120);
        user.enemy.strength.Set(50);
        user.enemy.magic.Set(100);
        user.enemy.defence.Set(20);
        user.enemy.maxRange.Set(6);
        user.actionState = 1;
        user.reservedMp = 30;
        user.received.value = 50;
        user.damageDealt = 1234;
        user.healingDone = 567;
        Make(target, 30, 96, 128);
        target.enemy.hp.Set(300);
        target.enemy.maxHp.Set(1000);
        target.enemy.mp.Set(10);
        target.enemy.maxMp.Set(50);
    }
    static void Make(CEnemyObj& unit, std::int32_t slot, std::int32_t x, std::int32_t y) {
        unit.InitBattleState(slot, x, y);
    }
    // Takes the coefficient before the optional action, whereas EvalFormulaOperand takes it last.
    double Eval(std::int32_t code, double c, const CAction* action = nullptr) const {
        return EvalFormulaOperand(code, &user, &target, action, c);
    }

    CEnemyObj user;
    CEnemyObj target;
};

// Codes 1 to 127 mostly multiply their figure by c / 100: code 3 at 50 gives 150 x 0.5 = 75. Codes
// outside the known range return the coefficient itself, as -1 and 131 do. Ratios lose their
// fraction before the coefficient applies, so 150 of 400 HP is 37, and code 80 gives the remaining
// 63. Code 75 stops at 0 for a negative coefficient.
TEST_F(FormulaOperandTest, CodesReadTheUserTheTargetOrTheCoefficient) {
    const struct {
        std::int32_t code;
        double c, expected;
    } cases[] = {
        {0, 250, 250},    {1, 250, 1000},  {2, 100, 120},  {3, 50, 75},    {5, 200, 100}, {6, 100, 100},
        {8, 10, 30},      {9, 100, 10},    {10, 100, 3},   {12, 50, 10},   {13, 100, 37}, {14, 100, 25},
        {48, 300, 3},     {65, 100, 1000}, {66, 100, 50},  {69, 10, 123.4}, {70, 100, 567}, {73, 100, 250},
        {75, 100, 700},   {75, -100, 0},   {76, 100, 75},  {78, 100, 6},   {79, 100, 50}, {80, 100, 63},
        {81, 999, 10},    {83, 100, 25},   {84, 100, 200}, {129, 2, 140},  {131, 7, 7},   {-1, 7, 7},
        {67, 100, 50},    {128, 40, 0},    {77, 100, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Eval(c.code, c.c), c.expected, 1e-9) << "code " << c.code;
    EXPECT_NEAR(Eval(68, 100), std::log(100.0), 1e-12);
}

// Every code 0 to 130 on units whose every value differs from the others, at
// coefficient 200 (2 for the percent codes 1 to 127): a code that reads a
// neighbour's value, drops the percent step or divides by another number
// lands on another figure. Only the random code 82 has its own test.
TEST_F(FormulaOperandTest, EveryCodeReadsItsOwnValue) {
    test::TempGameFolder folder;
    test::CatalogueSnapshot tables;
    constexpr std::int32_t kCharged = 501, kKind = 5;
    user.enemy.speed.Set(40);
    user.enemy.attackRate.Set(2.5);
    user.enemyKind = kKind;
    // A full copy is taken before the defeat count changes. PutBack restores it on leaving the
    // test, even when an ASSERT returns early, and is declared after the copy so that the copy is
    // still there when it runs.
    const auto keptRecord = std::make_unique<CGameRecord>(g_GameRecord);
    struct PutBack {
        const CGameRecord& kept;
        ~PutBack() { g_GameRecord = kept; }
    } putBack{*keptRecord};
    g_GameRecord.enemyInfo[kKind].defeatCount = 7;
    // The target is charging an action of 3 tenths: 1800 frames of charge.
    g_ComSkillTable[kCharged] = CComSkillData{};
    g_ComSkillTable[kCharged].levels[0].chargeTime = 3;
    target.actionNumber = kCharged;
    // Level 1 reads levels[0], the entry given the charge time above.
    target.levelBlock = 1;
    target.actionState = 1;
    ASSERT_EQ(target.GetActionChargeTime(), 1800);
    for (std::size_t e = 0; e < target.enemy.elementRates.size(); ++e)
        target.enemy.elementRates[e].Set(static_cast<double>(110 + 5 * e));
    CAction action;
    action.actor = &user;
    action.damageResult = 80;
    action.statusResult = {600, 12, 0};
    action.mpCostRatio = 0.5;
    action.hpCostRatio = 0.25;

    std::map<std::int32_t, double> expected = {
        {0, 200},    {1, 800},     {2, 240},    {3, 300},    {4, 60},     {5, 100},    {6, 200},
        {7, 80},     {8, 600},     {9, 20},     {10, 6},     {11, 5},     {12, 40},    {13, 74},
        {14, 50},    {15, 0.6},    {64, 160},   {65, 2000},  {66, 100},   {67, 100},   {68, 2 * std::log(100.0)},
        {69, 2468},  {70, 1134},   {71, 24},    {72, 14},    {73, 500},   {74, 200},   {75, 1400},
        {76, 150},   {77, 0},      {78, 12},    {79, 100},   {80, 126},   {81, 10},    {83, 50},
        {84, 400},   {128, 100},   {129, 14000}, {130, 50},
    };
    // Elements 0 to 27 at 110, 115 ... 245 percent; 28 to 31 keep no rate: 100.
    for (std::int32_t code = 16; code <= 47; ++code) expected[code] = 2.0 * (code - 16 < 28 ? 110 + 5 * (code - 16) : 100);
    // These codes have no figure of their own and yield the bare 200 / 100.
    for (std::int32_t code = 48; code <= 63; ++code) expected[code] = 2;
    for (std::int32_t code = 85; code <= 127; ++code) expected[code] = 2;
    for (std::int32_t code = 0; code <= 130; ++code) {
        if (code == 82) continue;
        // Looking a code up with [] would insert a 0 for one left out of the table, so its
        // presence is checked first.
        ASSERT_EQ(expected.count(code), 1u) << code;
        EXPECT_NEAR(Eval(code, 200, &action), expected[code], 1e-9) << "code " << code;
    }
    target.actionState = 0;  // no charge under way: nothing to read
    EXPECT_EQ(Eval(15, 200, &action), 0);
}

TEST_F(FormulaOperandTest, TheTargetsStateBitMakesTheUserHpPlainAndOneUnitReadsItsHeldMp) {
    // The flag is set on the target, yet it is the user's figures that change: the 50 lent HP no
    // longer count.
    target.abilityFlags = 0x10;
    EXPECT_EQ(Eval(67, 100), 37);   // HP% instead of (150 + 50) x 100 / 400
    EXPECT_EQ(Eval(84, 100), 150);  // HP instead of 200
    // With the same unit on both sides the 30 MP held by the charge are added; against a separate
    // target the same code gives 25.
    EXPECT_EQ(EvalFormulaOperand(83, &user, &user, nullptr, 100), 50);  // (30 + 30) x 100 / 120
}

TEST_F(FormulaOperandTest, TheActionsResultsAndCostRatiosFeedTheirCodes) {
    CAction action;
    action.actor = &user;
    action.damageResult = 80;
    action.statusResult = {600, 12, 0};
    action.mpCostRatio = 0.5;
    action.hpCostRatio = 0.25;
    const struct {
        std::int32_t code;
        double c, expected;
    } cases[] = {{64, 50, 40}, {71, 200, 24}, {74, 100, 100}, {128, 40, 20}, {130, 40, 10}};
    for (const auto& c : cases) EXPECT_EQ(Eval(c.code, c.c, &action), c.expected) << "code " << c.code;
    // A negative result counts as 0 instead of giving -5 x 0.5 = -2.5.
    action.damageResult = -5;
    EXPECT_EQ(Eval(64, 50, &action), 0);
}

TEST_F(FormulaOperandTest, AMaximumOfZeroOrAMissingUserGivesNoQuotientAndNoCrash) {
    user.enemy.statuses[68] = StatusEntry{600, 1, 0};  // 虚無: no MP at all
    // This maximum is the divisor for codes 79, 83 and 14, so the test makes sure it really is 0.
    ASSERT_EQ(user.GetMaxMP(), 0);
    EXPECT_EQ(Eval(79, 100), 0);
    EXPECT_EQ(EvalFormulaOperand(83, &user, &user, nullptr, 100), 0);
    EXPECT_EQ(Eval(14, 100), 0);
    user.enemy.maxHp.Set(0);
    EXPECT_EQ(Eval(67, 100), 0);
    EXPECT_EQ(Eval(13, 100), 0);
    target.enemy.maxHp.Set(0);
    EXPECT_EQ(Eval(129, 100), 0);
    // The logarithm of 0 is minus infinity, so code 68 has to give 0 itself.
    user.enemy.magic.Set(0);
    EXPECT_EQ(Eval(68, 100), 0);

    // Without the unit it needs, a code falls back to the coefficient's percent value, 250 / 100 =
    // 2.5; code 64 without an action gives 0 instead.
    EXPECT_EQ(EvalFormulaOperand(1, nullptr, &target, nullptr, 250), 2.5);
    EXPECT_EQ(EvalFormulaOperand(8, &user, nullptr, nullptr, 250), 2.5);
    EXPECT_EQ(EvalFormulaOperand(64, &user, &target, nullptr, 250), 0);
}

TEST_F(FormulaOperandTest, TheRandomCodeDrawsOnceBelowItsCoefficient) {
    // A copy of the generator is advanced alongside the real one; equal states at the end prove
    // exactly one draw per call.
    DsfmtState expected = g_Input->random;
    for (int i = 0; i < 20; ++i) {
        const double value = Eval(82, 500);
        // The generator yields 1 up to but not including 2, so subtracting 1 and multiplying by
        // 500 / 100 gives whole numbers from 0 to 4 once truncated.
        const auto draw = static_cast<std::int32_t>((DsfmtNextDouble(expected) - 1.0) * 5);
        EXPECT_EQ(value, draw);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 4);
    }
    EXPECT_EQ(g_Input->random, expected);
}

constexpr std::int32_t kAction = 501;  // a row the table leaves unused

class ModifierSetBuildTest : public FormulaOperandTest {
protected:
    // Empties the unit table so that slot 30, the user's target slot, is the one occupied. The
    // skill row is reset so that each test starts without effects.
    ModifierSetBuildTest() {
        map->unitTable.fill(nullptr);
        map->unitTable[30] = &target;
        user.actionNumber = kAction;
        user.levelBlock = 1;
        user.targetSlot = 30;
        g_ComSkillTable[kAction] = CComSkillData{};
    }
    // An effect needs both its bit in the mask and parameters stored under that same bit. Bits
    // accumulate, so a test can stack several kinds on one row.
    static void Kind(std::uint64_t kind, EffectParams params) {
        g_ComSkillTable[kAction].effectMask |= kind;
        g_ComSkillTable[kAction].levels[0].effectParams[kind] = SkillEffect{0, std::move(params)};
    }

    test::TempGameFolder folder;
    test::CatalogueSnapshot tables;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

// Operand 3 reads the user's 150 HP, doubled to 300, and four fifths of that is 240. The masks
// become entry numbers by group: ailments count from 0, raised statuses from 32, specials from 64,
// so 0x5 sets 0 and 2 while 0x3 sets 32 and 33.
TEST_F(ModifierSetBuildTest, APendingActionLendsItsStatusesGuardsAndFourFifthsOfItsHeal) {
    Kind(0x4, {40, 100, 0});    // one status: 40
    Kind(0x8, {200, 0x103});    // heal: operand 3 (HP) at 200 percent
    Kind(0x20, {0x18});         // cures 3 and 4
    Kind(0x200, {0x5});         // ailments 0 and 2
    Kind(0x400, {0x3});         // raised 32 and 33
    Kind(0x10000, {0x1});       // special 64
    g_ComSkillTable[kAction].targetRule = 0x10000;
    target.notHostile = 0;
    user.notHostile = 0;
    // Bound by reference to the shared set, so everything about this first build must be checked
    // before the next call refills it.
    const CModifierSet& set = BuildActionModifierSet(*map, user);
    EXPECT_EQ(set.value, 240);  // 150 x 2 x 0.8
    EXPECT_EQ(set.guardMask, 0x18u);
    EXPECT_EQ(set.sameSideHeal, 1);
    std::bitset<CModifierSet::kEntryCount> expected;
    expected.set(40).set(0).set(2).set(32).set(33).set(64);
    EXPECT_EQ(set.entries, expected);

    target.notHostile = 1;  // the other side: no same-side heal
    EXPECT_EQ(BuildActionModifierSet(*map, user).sameSideHeal, 0);
}

TEST_F(ModifierSetBuildTest, AnMpHealAFriendOrNoActionLendsNothing) {
    Kind(0x10, {500, 3});  // MP healing
    EXPECT_TRUE(BuildActionModifierSet(*map, user).IsEmpty());
    Kind(0x8, {100, 3});
    // The guest has HP, a target and the same healing row, so a heal of 100 x 0.8 = 80 would show
    // up; its being a friend unit is what leaves the set empty. The user's call below proves that
    // the row does lend something.
    CFriendObj guest;
    guest.InitBattleState(6, 0, 0);
    guest.enemy.hp.Set(100);
    guest.actionNumber = kAction;
    guest.levelBlock = 1;
    guest.targetSlot = 30;
    EXPECT_TRUE(BuildActionModifierSet(*map, guest).IsEmpty());
    EXPECT_FALSE(BuildActionModifierSet(*map, user).IsEmpty());
    user.actionNumber = -1;
    EXPECT_TRUE(BuildActionModifierSet(*map, user).IsEmpty()) << "the shared set is cleared by every call";
}

}  // namespace
}  // namespace qm
