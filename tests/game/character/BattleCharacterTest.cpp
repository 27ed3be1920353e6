/*
 * Runs whole character computations and the battle rules around them against small hand-made
 * tables. A computation starts with a reset and base values, gathers modifiers and auto skills,
 * and ends in ApplyEffects, which applies the percentages, adds the element bonuses and enforces
 * the bounds. Other tests cover HP and MP changes, statuses and their flags, and the cost, range
 * and wait of skills. The code under test reads global tables, the global game record and two
 * installable counters, so the fixture sets these up before each test and puts the record and
 * counters back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/BattleCharacter.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

// Records what the character reveals, and can stand for a party member.
class TestCharacter : public CBattleCharacter {
public:
    void OpenInfo(std::int32_t flag) override { opened.push_back(flag); }
    bool IsPlayerCharacter() const override { return player; }

    // Flags in the order they were revealed, repeats included; tests clear it between steps.
    std::vector<std::int32_t> opened;
    // Stays false unless a test sets it, so order states reserved for party members have no effect
    // by default.
    bool player = false;
};

// Auto skills of the tests get effect keys of their own (above 255, so they
// add no modifier by themselves) unless a test gives them one.
class BattleCharacterTest : public ::testing::Test {
protected:
    BattleCharacterTest()
        : savedStates(g_GameRecord.orderStatus.states),
          savedFallen(g_GameRecord.fallenCount),
          savedStatusesSeen(g_GameRecord.statusesSeen),
          savedAutoSkillsSeen(g_GameRecord.autoSkillsSeen),
          savedEnemyStatusMark(g_GameRecord.enemyStatusMark) {
        // The record fields were copied in the initializer list, before this body runs, so
        // emptying state from here on loses nothing the destructor needs.
        g_AutoSkillTable = {};
        g_StatusTable = {};
        g_FieldTable = {};
        g_ComSkillTable = {};
        for (int n = 0; n < kAutoSkillCount; ++n) g_AutoSkillTable[static_cast<std::size_t>(n)].effectKey = 0x10000 + n;
        g_GameRecord.orderStatus.states.fill(0);
        g_GameRecord.fallenCount = 0;
    }
    ~BattleCharacterTest() override {
        g_GameRecord.orderStatus.states = savedStates;
        g_GameRecord.fallenCount = savedFallen;
        g_GameRecord.statusesSeen = savedStatusesSeen;
        g_GameRecord.autoSkillsSeen = savedAutoSkillsSeen;
        g_GameRecord.enemyStatusMark = savedEnemyStatusMark;
        // The counters are process-wide. One left installed would make later tests see living
        // units or a running battle.
        SetLivingUnitsOfJobCounter(nullptr);
        SetBattleCounterReader(nullptr);
    }

    static void SetAutoSkill(int number, std::int32_t effectKey, AutoSkillLevel level1) {
        CAutoSkillData& skill = g_AutoSkillTable[static_cast<std::size_t>(number)];
        skill.effectKey = effectKey;
        // All levels get the same effect, so the level a test passes does not alter the numbers it
        // expects.
        skill.levels = {level1, level1, level1};
    }
    static void SetStatusKind(int status, std::uint32_t kind) { g_StatusTable[static_cast<std::size_t>(status)].statusFlags = kind; }
    static void SetOrderState(int state) { g_GameRecord.orderStatus.states[static_cast<std::size_t>(state)] = 1; }

    // The first step of a computation, as a job would give it: attack rate
    // and movement in tenths.
    static void Begin(CBattleCharacter& c) {
        // Reset has to come first: it drops percentages, bonuses and auto skills left from an
        // earlier computation. Auto skills must therefore be added after Begin, or they are lost.
        // The base parameters survive a reset, which is why they are set again here.
        c.Reset();
        c.maxHp.Set(100);
        c.maxMp.Set(50);
        c.strength.Set(40);
        c.magic.Set(30);
        c.speed.Set(60);
        c.attackRate.Set(25);
        c.defence.Set(10);
        c.minRange.Set(0);
        c.maxRange.Set(1);
        c.movement.Set(40);
    }

    // Being a member, it is constructed before the constructor body empties the global tables.
    test::CatalogueSnapshot tables;
    std::array<std::uint8_t, kOrderStateCount> savedStates;
    std::int32_t savedFallen;
    std::array<std::uint8_t, kStatusCount> savedStatusesSeen;
    std::array<std::uint8_t, kAutoSkillCount> savedAutoSkillsSeen;
    std::uint8_t savedEnemyStatusMark;
    TestCharacter c;
};

TEST_F(BattleCharacterTest, APlainComputationReadsInWholeUnitsWithTheSmallOffset) {
    Begin(c);
    c.ApplyEffects(false);
    EXPECT_DOUBLE_EQ(c.CompareParam(CompareSlot::kAttackRate), 2.501);  // 25 tenths
    // Attack rate and movement end up divided by ten with 0.001 added: 40 tenths become 4.0 +
    // 0.001. The other parameters read here stay as whole numbers.
    EXPECT_DOUBLE_EQ(c.CompareParam(CompareSlot::kMovement), 4.001);
    EXPECT_EQ(c.CompareParam(CompareSlot::kMaxHp), 100);
    EXPECT_EQ(c.CompareParam(CompareSlot::kAccuracy), 100);
    EXPECT_EQ(c.CompareParam(CompareSlot::kCritical), 10);
    EXPECT_EQ(c.CompareParam(13), 0);
    EXPECT_EQ(c.GetCompareOwner(), &c);
    // No element of 0..11 in the attacks: element 2.
    EXPECT_EQ(c.attackElements, 0x4u);
    // The gathered bonus is added to the rate at the end: 100 + 0 for entry 11, 100 - 100 for
    // entry 12, which starts off.
    EXPECT_EQ(c.elementRates[11].Get(), 100);
    EXPECT_EQ(c.elementRates[12].Get(), 0);
}

TEST_F(BattleCharacterTest, SpeedAboveTheCapFeedsAccuracyAndCriticalOnlyUnderTheOrderStateInAFullPass) {
    struct Case {
        bool final;
        bool orderState;
        double accuracy;
        double critical;
    } const cases[] = {{true, true, 122, 32}, {false, true, 100, 10}, {true, false, 100, 10}};
    for (const Case& k : cases) {
        g_GameRecord.orderStatus.states.fill(0);
        if (k.orderState) SetOrderState(OrderState::kSpeedOverflow);
        Begin(c);
        // 45 above the cap of 255. Half of it, 22, goes to both accuracy (100 + 22) and critical
        // (10 + 22). Without the order state, or when the pass is not a full one, the excess is
        // lost.
        c.speed.Set(300);
        c.ApplyEffects(k.final);
        // The cap holds in all three cases; the order state changes where the excess goes, not the
        // speed itself.
        EXPECT_EQ(c.GetSpeed(), 255);
        EXPECT_EQ(c.accuracy.Get(), k.accuracy) << k.final << k.orderState;  // half of 45, truncated: 22
        EXPECT_EQ(c.critical.Get(), k.critical) << k.final << k.orderState;
    }
}

TEST_F(BattleCharacterTest, PercentagesApplyAtTheEndAndLargeProductsDoNotWrap) {
    Begin(c);
    // 30,000,000 × 200 is 6,000,000,000, so the product must be formed in a wider type before
    // dividing by 100.
    c.maxMp.Set(30000000);    // × 200 % passes 2^31 on the way
    c.defence.Set(30000000);  // × 150 % likewise
    c.ApplyModifier({0, 10, 1});
    c.ApplyModifier({0, 10, 1});
    c.ApplyModifier({1, 100, 1});
    c.ApplyModifier({2, 50, 1});
    c.ApplyModifier({3, 50, 1});
    c.ApplyModifier({10, -50, 1});
    c.ApplyEffects(false);
    EXPECT_EQ(c.maxHp.Get(), 121);
    EXPECT_EQ(c.maxMp.Get(), 60000000);
    EXPECT_EQ(c.defence.Get(), 45000000);
    // The fraction is dropped while the value is still in tenths: 37.5 becomes 37, then 3.7 +
    // 0.001.
    EXPECT_DOUBLE_EQ(c.attackRate.Get(), 3.701);  // 25 × 150 / 100 = 37 tenths
    EXPECT_DOUBLE_EQ(c.movement.Get(), 2.001);
}

TEST_F(BattleCharacterTest, FinalBounds) {
    Begin(c);
    c.strength.Set(0);
    c.magic.Set(300);
    c.speed.Set(5);
    c.defence.Set(0);
    // 200 tenths are 20 units, above the bound of 15. The bounded value reads exactly 15, so the
    // small offset goes in before the bound and not after it.
    c.movement.Set(200);
    // A percentage of 0 would leave max HP at 0; the lower bound brings it to 1.
    c.ApplyModifier({0, -100, 1});  // max HP percentage 0
    // Raw sums would be accuracy 2100, evasion -5 and critical 160. They are held to 999, 0 and
    // 100.
    c.ApplyModifier({7, 2000, 0});
    c.ApplyModifier({8, -5, 0});
    c.ApplyModifier({9, 150, 0});
    c.ApplyEffects(false);
    EXPECT_EQ(c.strength.Get(), 1);
    EXPECT_EQ(c.magic.Get(), 255);
    EXPECT_EQ(c.speed.Get(), 10);
    EXPECT_EQ(c.defence.Get(), 1);
    EXPECT_EQ(c.movement.Get(), 15);
    EXPECT_EQ(c.maxHp.Get(), 1);
    EXPECT_EQ(c.accuracy.Get(), 999);
    EXPECT_EQ(c.evasion.Get(), 0);
    EXPECT_EQ(c.critical.Get(), 100);

    // Auto skills 113 and 205 lift the caps of strength and magic.
    Begin(c);
    c.strength.Set(300);
    c.magic.Set(300);
    c.AddAutoSkill(113, 1);
    c.AddAutoSkill(205, 1);
    c.ApplyEffects(false);
    EXPECT_EQ(c.strength.Get(), 300);
    EXPECT_EQ(c.magic.Get(), 300);
}

TEST_F(BattleCharacterTest, ASixtyFifthAutoSkillIsIgnoredAndAFullMapRaisesNothing) {
    for (int n = 0; n < kMaxAutoSkills; ++n) ASSERT_TRUE(c.AddAutoSkill(n, 1)) << n;
    EXPECT_FALSE(c.AddAutoSkill(64, 1));
    EXPECT_EQ(c.HeldAutoSkillLevel(64), 0);
    // With the map full, even raising a skill that is already held is turned down, and skill 5
    // stays at level 1.
    EXPECT_FALSE(c.AddAutoSkill(5, 3));
    EXPECT_EQ(c.HeldAutoSkillLevel(5), 1);
    EXPECT_EQ(c.autoSkills.size(), 64u);

    // One free entry is enough for the same raise to succeed.
    c.RemoveAutoSkill(0);
    EXPECT_TRUE(c.AddAutoSkill(5, 3));
    EXPECT_FALSE(c.AddAutoSkill(5, 2));  // a lower level is no raise
    // Level 0 is no level to hold, and valid numbers end at kAutoSkillCount - 1; both calls return
    // false.
    EXPECT_FALSE(c.AddAutoSkill(6, 0));
    EXPECT_FALSE(c.AddAutoSkill(kAutoSkillCount, 1));
    EXPECT_EQ(c.HeldAutoSkillLevel(5), 3);
}

TEST_F(BattleCharacterTest, GrantsFromModifiersAndTheRefusedOneHandGrant) {
    // Key 256 grants an auto skill: the value is its number and the mode its level.
    EXPECT_TRUE(c.ApplyModifier({256, 40, 0}));
    EXPECT_EQ(c.HeldAutoSkillLevel(40), 1);  // level 0 counts as 1
    EXPECT_TRUE(c.ApplyModifier({256, 41, 2}));
    EXPECT_EQ(c.HeldAutoSkillLevel(41), 2);
    // With the second argument true, skill 87 is refused and the call returns false, unlike a key
    // without a target, which succeeds and does nothing.
    EXPECT_FALSE(c.ApplyModifier({256, 87, 1}, true));
    EXPECT_EQ(c.HeldAutoSkillLevel(87), 0);
    EXPECT_TRUE(c.ApplyModifier({256, 87, 1}, false));
    EXPECT_EQ(c.HeldAutoSkillLevel(87), 1);
}

TEST_F(BattleCharacterTest, AskingForAnAutoSkillRevealsItsPositionAndMarksItSeen) {
    // Skills 30 and 10 share a key on purpose. Equal keys are ordered by skill number, whatever
    // the order they were added in.
    SetAutoSkill(30, 0x300, {1, 0});
    SetAutoSkill(20, 0x200, {1, 0});
    SetAutoSkill(10, 0x300, {2, 0});
    // The fixture saves these marks but does not clear them, so the test starts them from zero
    // itself.
    g_GameRecord.autoSkillsSeen.fill(0);
    Begin(c);
    c.AddAutoSkill(30, 1);
    c.AddAutoSkill(20, 1);
    c.AddAutoSkill(10, 1);
    c.ApplyEffects(false);  // positions by key: 20 (0x200) 0, 10 (0x300) 1, 30 (0x300) 2

    // HeldAutoSkillLevel is the silent question: it reveals nothing and marks nothing. Code that
    // must not give information away to the player has to use it instead of GetAutoSkillLevel.
    EXPECT_EQ(c.HeldAutoSkillLevel(30), 1);
    EXPECT_TRUE(c.opened.empty());
    EXPECT_EQ(g_GameRecord.autoSkillsSeen[30], 0);

    EXPECT_EQ(c.GetAutoSkillLevel(30), 1);
    // The flag is 135 plus the skill's position: position 2 gives 137.
    EXPECT_EQ(c.opened, std::vector<std::int32_t>{137});
    EXPECT_EQ(g_GameRecord.autoSkillsSeen[30], 1);

    c.opened.clear();
    // Both skills with this key count, 1 + 2 = 3, and each one is revealed in order of position.
    const AutoSkillEffect sum = c.GetAutoSkillEffect(0x300, 2);
    EXPECT_EQ(sum.first, 3);
    EXPECT_EQ(c.opened, (std::vector<std::int32_t>{136, 137}));
    EXPECT_EQ(c.GetAutoSkillLevel(99), 0);
}

TEST_F(BattleCharacterTest, ElementRatesTakeTheirLargestBonusAndTheOffRatesStayOff) {
    Begin(c);
    // The rates become bonuses of 30 and 50, and the larger gives 100 + 50 = 150.
    c.ApplyModifier({32, 1 << 3, 130});
    c.ApplyModifier({32, 1 << 3, 150});
    c.ApplyModifier({32, 1 << 20, 150});
    // A rate below 100 is written at once. Its bonus stays 0, so the end of the computation leaves
    // it at 40.
    c.ApplyModifier({32, 1 << 4, 40});
    c.ApplyEffects(false);
    EXPECT_EQ(c.elementRates[3].Get(), 150);
    EXPECT_EQ(c.elementRates[20].Get(), 150);  // its bonus, off at -100, raised to +50
    EXPECT_EQ(c.elementRates[21].Get(), 0);
    EXPECT_EQ(c.elementRates[4].Get(), 40);
}

TEST_F(BattleCharacterTest, AComputationKeepsItsGatheredModifiersWhileAnotherRuns) {
    TestCharacter other;
    Begin(c);
    c.ApplyModifier({0, 50, 1});
    c.ApplyModifier({32, 1 << 14, 160});

    // Another character's whole computation, and the order status rebuilt,
    // before this one ends.
    Begin(other);
    // An opposite percentage on the same parameter: if the gathered values were shared, max HP of
    // the two characters would mix.
    other.ApplyModifier({0, -50, 1});
    other.ApplyEffects(false);
    // A record of its own, so rebuilding the order status does not touch the global one.
    auto record = std::make_unique<CGameRecord>();
    COrderStatus orders;
    orders.Recalculate(*record);

    c.ApplyEffects(false);
    EXPECT_EQ(c.maxHp.Get(), 150);
    EXPECT_EQ(c.elementRates[14].Get(), 160);
    EXPECT_EQ(other.maxHp.Get(), 50);

    // A pass started again from its reset equals a fresh one.
    Begin(c);
    c.ApplyModifier({0, 50, 1});
    c.ApplyEffects(false);
    EXPECT_EQ(c.maxHp.Get(), 150);
    // Entry 14 is off again, so the reset put its bonus back to -100 and did not keep the earlier
    // 60.
    EXPECT_EQ(c.elementRates[14].Get(), 0);
}

TEST_F(BattleCharacterTest, TerrainSlowsMovementAndTheOrderStateHalvesTheSlowdown) {
    // The terrain acts through ordinary modifiers: movement -50 percent and evasion +15.
    g_FieldTable[3].attributes = {{10, -50, 1}, {8, 15, 0}};
    struct Case {
        bool orderState;
        bool final;
        double movement;
    } const cases[] = {{false, true, 2.001}, {true, false, 2.001}, {true, true, 3.001}};
    for (const Case& k : cases) {
        g_GameRecord.orderStatus.states.fill(0);
        if (k.orderState) SetOrderState(OrderState::kGentlerTerrain);
        Begin(c);
        c.terrainKind = 3;
        c.ApplyEffects(k.final);
        // 40 tenths at 50 percent are 20, read as 2.001. With the slowdown halved to 25 percent,
        // 30 tenths remain, read as 3.001. The order state counts in a full pass alone.
        EXPECT_DOUBLE_EQ(c.movement.Get(), k.movement) << k.orderState << k.final;
        // The order state softens the slowdown but leaves the evasion the terrain gives untouched.
        EXPECT_EQ(c.evasion.Get(), 15);
    }
}

TEST_F(BattleCharacterTest, AutoSkillsThatScaleWithTheParty) {
    g_GameRecord.fallenCount = 2;
    Begin(c);
    c.AddAutoSkill(106, 1);
    c.ApplyEffects(false);
    EXPECT_EQ(c.maxHp.Get(), 150);  // × (1 + 0.25 × 2)
    EXPECT_EQ(c.strength.Get(), 60);
    EXPECT_EQ(c.maxMp.Get(), 50);

    // A count of 3 enters the formula as 2, so a count of 1 would give no gain.
    SetLivingUnitsOfJobCounter([](const CJobData*) { return 3; });
    Begin(c);
    c.AddAutoSkill(182, 1);
    c.ApplyEffects(false);
    // 160 and not 240: skill 106 from the first half went with the reset in Begin, or its factor
    // of 1.5 would still apply.
    EXPECT_EQ(c.maxHp.Get(), 160);  // × (1 + 0.3 × 2)
    EXPECT_EQ(c.magic.Get(), 48);
    EXPECT_EQ(c.speed.Get(), 60);
}

TEST_F(BattleCharacterTest, DamagePastZeroIsReportedAndHpStopsAtZero) {
    c.hp.Set(20);
    HpChange change;
    c.TakeDamage(30, change);
    EXPECT_EQ(c.hp.Get(), 0);
    // The amount shown is the full damage, not the 20 HP that were left; the unbounded result, 20
    // - 30 = -10, is handed back separately.
    EXPECT_EQ(change.shown, 30);
    EXPECT_EQ(change.beyond, -10);
}

TEST_F(BattleCharacterTest, RecoveryStopsAtTheMaximumExceptForAMemberUnderTheOrderState) {
    SetOrderState(OrderState::kHpAboveMaximum);
    for (const bool player : {false, true}) {
        c.player = player;
        c.maxHp.Set(100);
        c.hp.Set(90);
        HpChange change;
        // 90 + 25.4 is 115.4. Both reported values are whole parts, 25 and 115, and the second is
        // taken before the maximum is applied, while HP itself keeps its fraction.
        c.RecoverHP(25.4, -1, change);
        EXPECT_EQ(change.shown, 25);
        EXPECT_EQ(change.beyond, 115);
        EXPECT_DOUBLE_EQ(c.hp.Get(), player ? 115.4 : 100) << player;
    }
    c.maxMp.Set(50);
    c.mp.Set(10);
    c.SpendMP(15);
    EXPECT_EQ(c.mp.Get(), 0);
    c.RecoverMP(50.5, -1);
    EXPECT_EQ(c.mp.Get(), 50.5);  // its whole part does not pass 50
    // 50.5 + 1 has a whole part of 51, past the maximum, so MP drops back to 50. The character is
    // still a party member under the order state here, so that exception covers HP but not MP.
    c.RecoverMP(1, -1);
    EXPECT_EQ(c.mp.Get(), 50);
}

TEST_F(BattleCharacterTest, AfterABattleTheBattleStatusesEndAndMpIsCut) {
    // The 20 is the percentage of MP taken away when the battle ends.
    SetAutoSkill(86, 0x10086, {20, 0});
    c.AddAutoSkill(86, 1);
    c.maxMp.Set(55);
    c.mp.Set(55);
    for (int status : {3, 11, 64, 65, 71}) c.statuses[status] = {600, 1, 0};
    // The entries were written directly, so the flags and the mask have to be rebuilt by hand;
    // AddStatus and RemoveStatus keep them in step themselves.
    c.RefreshStatusFlags();
    c.ResetAfterBattle();
    EXPECT_EQ(c.statuses.size(), 1u);
    EXPECT_TRUE(c.HasStatus(3));
    EXPECT_EQ(c.statusFlags[11], 0);
    EXPECT_EQ(c.mp.Get(), 44);  // 55 × 80 / 100
}

TEST_F(BattleCharacterTest, TheStatusMaskPacksSixtyTwoBits) {
    for (int status : {3, 28, 29, 32, 63, 64, 95}) ASSERT_NE(c.AddStatus(status, 10, 1, 0, false, false, false), nullptr);
    // Statuses up to 28 use the bit of their own number. From 32 on the bit is the number minus 3:
    // 32 is bit 29, 63 is bit 60 and 64 is bit 61. Statuses 29 and 95 have no bit, so for them the
    // flag array must be asked.
    const std::uint64_t expected = (1ull << 3) | (1ull << 28) | (1ull << 29) | (1ull << 60) | (1ull << 61);
    EXPECT_EQ(c.statusMask, expected);
    EXPECT_EQ(c.statusFlags[29], 1);
    EXPECT_EQ(c.statusFlags[95], 1);
    EXPECT_TRUE(c.RemoveStatus(32));
    EXPECT_FALSE(c.RemoveStatus(32));
    EXPECT_EQ(c.statusMask, expected & ~(1ull << 29));
}

TEST_F(BattleCharacterTest, StatusNumbersOutsideTheTableAreRefused) {
    // Valid numbers are 0 to 95. Even a forced call, with the fifth argument true, is refused
    // outside them.
    for (int status : {-1, 96, 1000}) {
        EXPECT_EQ(c.AddStatus(status, 10, 1, 0, true, true, false), nullptr) << status;
        EXPECT_FALSE(c.HasAutoStatus(status));
    }
    EXPECT_TRUE(c.statuses.empty());
}

TEST_F(BattleCharacterTest, AnExistingStatusFollowsItsRule) {
    // Kinds: 0 for 3 and 11, 1 for 33 and 40, 2 for the others.
    SetStatusKind(3, 0);
    SetStatusKind(11, 0);
    SetStatusKind(33, 1);
    SetStatusKind(40, 1);
    for (int status : {20, 22, 30, 46, 70}) SetStatusKind(status, 2);
    struct Case {
        const char* what;
        int status;
        int seconds;
        int power;
        bool mayRefresh;
        bool accumulate;
        bool hold207;
        bool refused;
        int frames;  // after the call; the entry starts at 600 frames, power 5
        int expectedPower;
    } const cases[] = {
        {"death: a sooner end wins", 11, 5, 1, false, false, false, false, 300, 1},
        {"death: a later end is refused", 11, 20, 1, false, false, false, true, 600, 5},
        {"stacking: power adds, time is new", 20, 2, 3, false, false, false, false, 120, 8},
        {"equal power is refused", 22, 20, 5, false, false, false, true, 600, 5},
        {"other power overwrites", 22, 2, 7, false, false, false, false, 120, 7},
        {"never refreshed", 30, 20, 9, true, false, false, true, 600, 5},
        {"raised state: weaker refused", 33, 20, 3, false, false, false, true, 600, 5},
        {"raised state: stronger keeps the longer time", 33, 2, 9, false, false, false, false, 600, 9},
        {"raised state stacks under 207", 33, 2, 3, false, false, true, false, 120, 8},
        {"guard: equal power takes the longer time", 46, 20, 5, false, false, false, false, 1200, 5},
        {"kind 1: a shorter time keeps the entry", 40, 5, 9, false, false, false, false, 600, 5},
        {"kind 1: a longer time overwrites", 40, 20, 9, false, false, false, false, 1200, 9},
        {"kind 0: refused without refresh", 3, 20, 9, false, false, false, true, 600, 5},
        {"kind 0: refreshed when allowed", 3, 2, 9, true, false, false, false, 120, 9},
        {"kind 0 accumulating stacks", 3, 2, 9, false, true, false, false, 120, 14},
        {"other kinds refused", 70, 20, 9, true, false, false, true, 600, 5},
    };
    for (const Case& k : cases) {
        TestCharacter t;
        if (k.hold207) t.AddAutoSkill(207, 1);
        // Written directly so that the starting entry is fixed and AddStatus meets an existing
        // one. 600 frames are 10 seconds at 60 a second.
        t.statuses[k.status] = {600, 5, 42};
        t.RefreshStatusFlags();
        const StatusEntry* entry = t.AddStatus(k.status, k.seconds, k.power, 7, false, k.mayRefresh, k.accumulate);
        // Null means refused, which differs from accepted without effect: status 40 with 5 seconds
        // returns its entry, still at 600 frames and power 5. Callers must not read a non-null
        // result as a change.
        EXPECT_EQ(entry == nullptr, k.refused) << k.what;
        // Stacking replaces the time and adds the power: 2 seconds give 120 frames and 5 + 3 gives
        // 8. A raised state made stronger takes the new power but keeps the larger of 600 and 120
        // frames.
        EXPECT_EQ(t.statuses[k.status].framesLeft, k.frames) << k.what;
        EXPECT_EQ(t.statuses[k.status].power, k.expectedPower) << k.what;
    }
}

TEST_F(BattleCharacterTest, NewStatusesAreGuardedScaledAndMarkedSeen) {
    SetStatusKind(3, 0);
    SetStatusKind(40, 1);
    SetStatusKind(70, 2);
    g_GameRecord.statusesSeen.fill(0);

    // Status 66 keeps ailments off unless forced.
    c.statuses[66] = {600, 1, 0};
    EXPECT_EQ(c.AddStatus(3, 10, 1, 0, false, true, false), nullptr);
    EXPECT_EQ(c.AddStatus(40, 10, 1, 0, false, true, false), nullptr);
    // The fifth argument forces the status past the guard.
    EXPECT_NE(c.AddStatus(3, 10, 1, 0, true, true, false), nullptr);
    // Both must go before the next step: status 66 would refuse the ailment, and a status 3 still
    // present would be judged by the rules for existing entries instead of new ones.
    c.RemoveStatus(66);
    c.RemoveStatus(3);

    // Effect 0xA100 shortens ailments by its product.
    SetAutoSkill(50, 0xA100, {50, 1});
    c.AddAutoSkill(50, 1);
    ASSERT_NE(c.AddStatus(3, 10, 1, 0, false, true, false), nullptr);
    EXPECT_EQ(c.statuses[3].framesLeft, 300);
    EXPECT_EQ(g_GameRecord.statusesSeen[3], 1);

    // A duration past what fits in frames is held at the longest.
    ASSERT_NE(c.AddStatus(70, 40000000, 1, 0, false, false, false), nullptr);
    // 40,000,000 × 60 would pass the 32-bit limit of 2,147,483,647. The longest time is 33,554,431
    // seconds × 60, a whole number of seconds.
    EXPECT_EQ(c.statuses[70].framesLeft, 2013265860);
}

TEST_F(BattleCharacterTest, AutoSkillsKeepTheirStatusesOnWhileHeld) {
    g_StatusTable[5].duration = 0;  // 60 seconds
    g_StatusTable[5].power = 50;
    g_StatusTable[5].statusFlags = 2 | 0x40000;  // power by strength
    // The first value is a mask of statuses 0 to 31 and the second one of 32 to 63, where bit n
    // stands for status 32 + n.
    SetAutoSkill(60, 0x9F00, {1 << 5, 0});
    c.strength.Set(80);
    c.AddAutoSkill(60, 1);
    c.RefreshAutoStatuses();
    ASSERT_TRUE(c.HasStatus(5));
    EXPECT_TRUE(c.HasAutoStatus(5));
    // 60 seconds × 60 frames.
    EXPECT_EQ(c.statuses[5].framesLeft, 3600);
    EXPECT_EQ(c.statuses[5].power, 40);  // 50 × 80 / 100

    c.RemoveAutoSkill(60);
    // The refresh works in both directions: it adds what held skills name and ends a kept status
    // that no held skill names any more.
    c.RefreshAutoStatuses();
    EXPECT_FALSE(c.HasStatus(5));
    EXPECT_FALSE(c.HasAutoStatus(5));
}

// A kept ward (解呪, status 28) stands for the whole block of raised states
// 32..63: those the holder has go when it comes, none is kept beside it, and
// the other kept statuses stay.
TEST_F(BattleCharacterTest, AKeptWardKeepsEveryRaisedStateOff) {
    for (const int good : {32, 46, 63}) g_StatusTable[static_cast<std::size_t>(good)].statusFlags = 1;
    ASSERT_NE(c.AddStatus(32, 60, 10, 0, false, true, false), nullptr);
    ASSERT_NE(c.AddStatus(63, 60, 10, 0, false, true, false), nullptr);
    // One skill names the ward, status 3 and raised state 46 together, so the ward must win over a
    // raised state from the same source.
    SetAutoSkill(60, 0x9F00, {1 << 28 | 1 << 3, 1 << (46 - 32)});
    c.AddAutoSkill(60, 1);
    c.RefreshAutoStatuses();
    EXPECT_TRUE(c.HasAutoStatus(28));
    EXPECT_TRUE(c.HasAutoStatus(3));
    EXPECT_TRUE(c.HasStatus(3));
    for (const int good : {32, 46, 63}) {
        // 32 and 63 were there before the ward came and are taken away; 46 is named by the skill
        // but never put on.
        EXPECT_FALSE(c.HasStatus(good)) << good;
        EXPECT_FALSE(c.HasAutoStatus(good)) << good;
    }

    // Without the ward, the raised state the skill names is kept again.
    SetAutoSkill(61, 0x9F00, {0, 1 << (46 - 32)});
    c.RemoveAutoSkill(60);
    c.AddAutoSkill(61, 1);
    c.RefreshAutoStatuses();
    EXPECT_FALSE(c.HasStatus(28));
    EXPECT_TRUE(c.HasStatus(46));
    EXPECT_TRUE(c.HasAutoStatus(46));
}

// Clearing every status (a purge, a new enemy in the slot, a member joining)
// takes the kept ones too, and the next refresh puts them back, seen anew.
TEST_F(BattleCharacterTest, ClearedStatusesThatAnAutoSkillKeepsComeBackOnTheNextRefresh) {
    SetAutoSkill(60, 0x9F00, {1 << 2, 0});
    c.AddAutoSkill(60, 1);
    c.RefreshAutoStatuses();
    ASSERT_TRUE(c.HasStatus(2));

    c.ClearStatuses();
    EXPECT_FALSE(c.HasStatus(2));
    EXPECT_FALSE(c.HasAutoStatus(2));
    // Cleared by hand, so the check at the end proves that the refresh marks the status again.
    g_GameRecord.statusesSeen[2] = 0;
    c.RefreshAutoStatuses();
    EXPECT_TRUE(c.HasStatus(2));
    EXPECT_TRUE(c.HasAutoStatus(2));
    EXPECT_EQ(g_GameRecord.statusesSeen[2], 1);
}

// Parameters left out are 0, so a test names just the values it is about.
CComSkillLevel Level(std::int32_t mpCost, std::int32_t chargeTime = 0, std::int32_t actionTime = 0,
                     std::int32_t minRange = 0, std::int32_t maxRange = 0, std::int32_t areaSize = 0,
                     std::int32_t areaShape = 0) {
    CComSkillLevel level;
    level.mpCost = mpCost;
    level.chargeTime = chargeTime;
    level.actionTime = actionTime;
    level.minRange = minRange;
    level.maxRange = maxRange;
    level.areaSize = areaSize;
    level.areaShape = areaShape;
    return level;
}

void SetSkill(int skill, std::uint32_t skillClass, CComSkillLevel level1, std::uint32_t targetRule = 0) {
    CComSkillData& record = g_ComSkillTable[static_cast<std::size_t>(skill)];
    record.skillClass = skillClass;
    record.targetRule = targetRule;
    // Only the first level is filled, so the tests must ask for level 1.
    record.levels[0] = level1;
}

TEST_F(BattleCharacterTest, MpCostsByAutoSkillsAndOrderStates) {
    SetSkill(1, 0x102, Level(30));  // an attack spell
    SetSkill(2, 0x202, Level(30));  // a recovery spell
    SetSkill(3, 0x101, Level(30));  // a physical attack
    SetSkill(4, 0x102, Level(2000));
    struct Case {
        const char* what;
        int skill;
        int autoSkill;  // -1 none
        int orderState;  // -1 none
        bool player;
        std::int32_t cost;
    } const cases[] = {
        {"plain", 1, -1, -1, true, 30},
        {"two down, last stand", 1, 106, -1, false, 15},
        {"cheaper spells", 1, 108, -1, false, 20},
        {"dearer spells", 1, 159, -1, false, 60},
        {"attack spells under 18", 1, -1, 18, true, 27},
        {"18 is for members only", 1, -1, 18, false, 30},
        {"recovery spells under 19", 2, -1, 19, true, 23},
        {"out of battle under 38", 2, -1, 38, true, 15},
        {"38 spares attacks", 3, -1, 38, true, 30},
        {"no cost", 4, -1, -1, true, 1024},
        {"no skill", -1, -1, -1, true, 0},
    };
    // Set for all cases: the plain one still costs 30 with two fallen, so it is skill 106 that
    // brings the cost down to 15.
    g_GameRecord.fallenCount = 2;
    for (const Case& k : cases) {
        g_GameRecord.orderStatus.states.fill(0);
        if (k.orderState >= 0) SetOrderState(k.orderState);
        // A new character for each case, so no auto skill carries over. No battle counter is
        // installed either, which is what lets state 38 act as out of battle.
        TestCharacter t;
        t.player = k.player;
        if (k.autoSkill >= 0) t.AddAutoSkill(k.autoSkill, 1);
        // A cost of 2000 comes back as 1024, the ceiling, and skill -1 costs 0 without a table
        // entry being needed.
        EXPECT_EQ(t.GetSkillMPCost(k.skill, 1), k.cost) << k.what;
    }
}

TEST_F(BattleCharacterTest, RangeAreaAndWaitOfASkill) {
    // Charge time 20, action time 10, minimum range 2. The maximum of -1 makes the skill use the
    // character's own range, set to 5 below.
    SetSkill(1, 0x4, Level(0, 20, 10, 2, -1, -1, 1), 0x1000);
    SetAutoSkill(14, 0x4600, {2, 0x4});
    SetAutoSkill(210, 0x10210, {50, 0});
    SetAutoSkill(15, 0x10015, {25, 0});
    SetAutoSkill(173, 0x2800, {50, 0x4});
    c.maxRange.Set(5);
    EXPECT_EQ(c.GetSkillRange(1, 1, false, false).min, 2);
    EXPECT_EQ(c.GetSkillRange(1, 1, false, false).max, 5);
    c.AddAutoSkill(14, 1);
    // Skill 14 adds its 2 to the range of 5.
    EXPECT_EQ(c.GetSkillRange(1, 1, false, false).max, 7);
    c.AddAutoSkill(210, 1);
    EXPECT_DOUBLE_EQ(c.GetSkillRange(1, 1, true, false).max, 3.5);  // 7 halved, the half tile kept
    // A range of 1 lies below the skill's minimum of 2, which would leave no tile to aim at
    // without the correction.
    c.maxRange.Set(1);
    c.RemoveAutoSkill(14);
    EXPECT_EQ(c.GetSkillRange(1, 1, false, false).max, 3);  // raised to the minimum + 1

    EXPECT_DOUBLE_EQ(c.GetSkillArea(1, 1).radius, 1.5);
    EXPECT_EQ(c.GetSkillArea(1, 1).shape, 1);

    // Charge time alone counts here; the action time of 10 adds nothing until skill 173 is held.
    EXPECT_EQ(c.GetSkillWaitTime(1, 1), 20 * 600);
    c.AddAutoSkill(15, 1);
    c.AddAutoSkill(173, 1);
    EXPECT_EQ(c.GetSkillWaitTime(1, 1), (15 + 5) * 600);  // 20 cut by 25 %, then half of 10 added
}

TEST_F(BattleCharacterTest, WhyEquipmentCannotChange) {
    // 0 means that equipment may be changed; other values name what stands in the way.
    EXPECT_EQ(c.GetEquipChangeBlock(), 0);
    c.AddStatus(81, 10, 1, 0, false, false, false);
    c.AddStatus(73, 10, 1, 0, false, false, false);
    // 73 is reported although 81 was added first, so the answer does not follow the order of
    // arrival.
    EXPECT_EQ(c.GetEquipChangeBlock(), 73);
    c.statuses[64] = {0, 0, 0};
    EXPECT_EQ(c.GetEquipChangeBlock(), 73);  // a spent wait hides nothing
    c.statuses[64] = {61, 0, 0};
    // A wait is returned in the upper 16 bits, where its seconds can't be mistaken for a status
    // number in the lower ones. It takes precedence over the blocking status 73.
    EXPECT_EQ(c.GetEquipChangeBlock(), 2 << 16);  // 61 frames are 2 seconds, rounded up
    c.AddAutoSkill(190, 1);
    EXPECT_EQ(c.GetEquipChangeBlock(), 2 << 16);  // no battle on
    // A reader being installed is what marks a battle as running; the count of 0 it returns still
    // means one is on. Skill 190 then outranks both the wait and the statuses.
    SetBattleCounterReader([] { return 0; });
    EXPECT_EQ(c.GetEquipChangeBlock(), 0x60);
}

}  // namespace
}  // namespace qm
