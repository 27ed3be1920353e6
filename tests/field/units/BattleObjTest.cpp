/*
 * Checks the values a unit derives from its character, statuses and flags, and the counters that
 * carry it through appearing, fading out and lying down. The first fixture needs no map: it ties
 * one plain character to one unit, and getters are read right after a status or field is set, so
 * they must follow the current state. The second adds a map for Update and ResetBattleState.
 * Support sets pass between units as a pair, what one has granted and what the other has received,
 * and a reset while charging must clear both sides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/ModifierSet.h"
#include "game/record/GameRecord.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// Writes the entry straight into the character with 600 frames left. A second put of the same
// status replaces the first, and nothing else of the character is refreshed here.
void PutStatus(CBattleCharacter& character, std::int32_t status, std::int32_t power, std::int32_t third = 0) {
    character.statuses[status] = StatusEntry{600, power, third};
}

// A unit of a plain character at full health, in play.
class BattleUnitTest : public ::testing::Test {
protected:
    BattleUnitTest() {
        character.hp.Set(50);
        character.maxHp.Set(100);
        unit.character = &character;
        unit.InitBattleState(3, 64, 96);
    }
    // Tests here may change the global record, as the strength test does with order state 32, so
    // each one leaves a fresh record behind. The temporary record is built on the heap, not on the
    // stack.
    ~BattleUnitTest() override { g_GameRecord = *std::make_unique<CGameRecord>(); }

    // Declared before the unit, which points to it, so that it is destroyed after the unit.
    CBattleCharacter character;
    CBattleObj unit;
};

TEST(ModifierSetTest, SubtractTakesOffOnlyWhatTheOtherHolds) {
    CModifierSet set;
    set.value = 40;
    set.entries.set(3).set(50).set(95);
    set.guardMask = 0x81;
    set.sameSideHeal = 1;
    // The argument is the set itself, so Subtract must still come out empty when what it reads
    // changes under it.
    set.Subtract(set);
    EXPECT_TRUE(set.IsEmpty());

    CModifierSet held;
    held.value = 40;
    held.entries.set(3).set(50);
    held.guardMask = 0x81;
    CModifierSet lent;
    lent.value = 15;
    lent.entries.set(50).set(60);
    lent.guardMask = 0x1;
    lent.sameSideHeal = 1;
    held.Add(lent);
    EXPECT_EQ(held.value, 55);
    EXPECT_TRUE(held.entries.test(60));
    EXPECT_EQ(held.sameSideHeal, 1);
    // Entries are plain bits without a count of lenders. Entry 50 was held before and lent as
    // well, so taking the loan back clears it, while the value is a real sum: 40 + 15 - 15 = 40.
    held.Subtract(lent);
    EXPECT_EQ(held.value, 40);
    EXPECT_TRUE(held.entries.test(3));
    EXPECT_FALSE(held.entries.test(50));  // lent away and back: gone, as the other held it
    EXPECT_EQ(held.guardMask, 0x80u);
    EXPECT_EQ(held.sameSideHeal, 0);
}

TEST_F(BattleUnitTest, LightIsSevenAboveTheLightValueInSteps64) {
    EXPECT_EQ(unit.GetLightRadius(), 0);  // light value 0
    PutStatus(character, 61, 1);
    EXPECT_EQ(unit.GetLightRadius(), 448);
    character.hp.Set(0);
    EXPECT_EQ(unit.GetLightRadius(), 0);  // down
    // HP stays 0 from here on, so the flag alone keeps the light at 448, and the later changes
    // show presence alone: absent gives 0, appearing is already enough.
    unit.abilityFlags = CBattleObj::kNeverDown;
    EXPECT_EQ(unit.GetLightRadius(), 448);
    unit.Deactivate();
    EXPECT_EQ(unit.GetLightRadius(), 0);  // absent
    unit.StartAppearing();
    EXPECT_EQ(unit.GetLightRadius(), 448);  // appearing
}

TEST_F(BattleUnitTest, KindComesFromTheBodyAndAbilityFlags) {
    const struct {
        std::uint32_t ability, body;
        std::int32_t out, kind;
    } cases[] = {
        {0, 0, -7, 0},
        {0, 0x2, 2, 3},             // a body kind: written out, kind raised to 3
        {0, 0x200, -7, 1},
        {0, 0x1000, -7, 1},
        {0x2000, 0x1000, -7, 10},   // bound to another unit
        {0x2000, 0x5, 5, 10},       // kind 10 is not raised
    };
    for (const auto& c : cases) {
        unit.abilityFlags = c.ability;
        unit.bodyFlags = c.body;
        // The value -7 shows whether GetKind wrote to its argument: body flags 0x200 and 0x1000
        // leave it alone, while 0x2 and 0x5 are written out as 2 and 5.
        std::int32_t out = -7;
        EXPECT_EQ(unit.GetKind(&out), c.kind) << c.ability << " " << c.body;
        EXPECT_EQ(out, c.out) << c.ability << " " << c.body;
    }
}

TEST_F(BattleUnitTest, StrengthCapSparesOnlyThePartyUnderTheOrder) {
    CEnemyObj enemy;
    enemy.enemy.strength.Set(300);
    character.strength.Set(300);
    EXPECT_EQ(unit.GetEffectiveParam4(), 255);
    g_GameRecord.orderStatus.states[32] = 1;
    EXPECT_EQ(unit.GetEffectiveParam4(), 300);
    EXPECT_EQ(enemy.GetEffectiveParam4(), 255);
    enemy.notHostile = 1;  // a guest on the party's side keeps it too
    EXPECT_EQ(enemy.GetEffectiveParam4(), 300);

    // Fusion, the seeker's path and the up status, each truncated in turn.
    character.strength.Set(101);
    PutStatus(character, 77, 1);   // x 1.5 -> 151
    PutStatus(character, 91, 1);   // x 1.2 -> 181
    PutStatus(character, 32, 9);   // + 9 -> 190
    EXPECT_EQ(unit.GetEffectiveParam4(), 190);
    // Status 72 overrules the three raises still in place: 190 drops to 1, not to 0.
    PutStatus(character, 72, 0);   // 虚脱
    EXPECT_EQ(unit.GetEffectiveParam4(), 1);
}

TEST_F(BattleUnitTest, FusionDoublesMaxHpBeforeTheHpUp) {
    PutStatus(character, 36, 30);  // HP↑
    EXPECT_EQ(unit.GetMaxHP(), 130);
    // The order of the sum is fixed, not the order of infliction: 100 x 2 + 30 = 230, where
    // doubling last would give 260.
    PutStatus(character, 77, 1);   // 融合
    EXPECT_EQ(unit.GetMaxHP(), 230);
    PutStatus(character, 20, 500);  // HP↓ below nothing
    EXPECT_EQ(unit.GetMaxHP(), 0);
}

TEST_F(BattleUnitTest, FloorsAndLimitsOfSpeedMagicPointsAndMovement) {
    character.speed.Set(12);
    PutStatus(character, 18, 20);
    EXPECT_EQ(unit.GetEffectiveParam6(), 10);
    character.maxMp.Set(40);
    PutStatus(character, 37, 5);
    EXPECT_EQ(unit.GetMaxMP(), 45);
    PutStatus(character, 68, 0);  // 虚無
    EXPECT_EQ(unit.GetMaxMP(), 0);

    character.movement.Set(12.0);
    PutStatus(character, 50, 50);   // 高速移動 +50 %
    // 12 x 1.5 would be 18, so 15 is the upper limit. It is applied after all factors: the 13.5
    // below comes from 18 x 0.75, not from 15 x 0.75.
    EXPECT_DOUBLE_EQ(unit.GetMoveSpeed(), 15.0);
    PutStatus(character, 4, 0);     // 麻痺: 12 x 0.75 x 1.5
    EXPECT_DOUBLE_EQ(unit.GetMoveSpeed(), 13.5);
    PutStatus(character, 57, 0);    // 土竜
    EXPECT_DOUBLE_EQ(unit.GetMoveSpeed(), 0.0);
}

TEST_F(BattleUnitTest, AngelPowerSetsElementRates) {
    for (std::size_t e = 0; e < character.elementRates.size(); ++e) character.elementRates[e].Set(80);
    // A pending element of 4, 5 or 9 sets its own rate to 0 or its opposite's to 150 in these rows
    // and leaves others at 80. 27 sets 50 at both 4 and 9, not half of 80, but spares 3 and 10.
    // Elements -1 and 28 have no stored rate and give 100.
    const struct {
        std::int32_t angel, element, rate;
    } cases[] = {
        {-1, 4, 80}, {4, 4, 0}, {4, 5, 150}, {4, 6, 80}, {5, 5, 0}, {5, 4, 150}, {9, 8, 150},
        {27, 4, 50}, {27, 9, 50}, {27, 3, 80}, {27, 10, 80}, {-1, 28, 100}, {-1, -1, 100},
    };
    for (const auto& c : cases) {
        unit.pendingElement = c.angel;
        EXPECT_EQ(unit.GetElementRate(c.element), c.rate) << c.angel << " " << c.element;
    }
    unit.pendingElement = -1;
    PutStatus(character, 75, 0);  // undead
    EXPECT_EQ(unit.GetElementRate(8), 999);
    EXPECT_EQ(unit.GetElementRate(9), 0);
    EXPECT_EQ(unit.GetStatusResistance(3), 100);
    EXPECT_EQ(unit.GetStatusResistance(32), 0);
}

TEST_F(BattleUnitTest, StateTestsReadHpFlagsAndStatuses) {
    EXPECT_FALSE(unit.IsDown(false));
    character.hp.Set(0);
    EXPECT_TRUE(unit.IsDown(true));
    PutStatus(character, 55, 0);  // 不死鳥 counts only for the strict test
    EXPECT_FALSE(unit.IsDown(true));
    EXPECT_TRUE(unit.IsDown(false));
    // Status 71 goes further than 55: it also keeps the looser test from calling a unit at 0 HP
    // down.
    PutStatus(character, 71, 0);  // 不撓不屈
    EXPECT_FALSE(unit.IsDown(false));
    character.statuses.clear();
    character.hp.Set(10);
    PutStatus(character, 10, 0);  // petrified: up, but out of action
    EXPECT_TRUE(unit.IsOutOfAction(false));
    EXPECT_TRUE(unit.CannotBeTargeted());
    character.statuses.clear();
    // A guard is bit n of the mask for status n, while granted statuses sit in the entries. Each
    // query must read its own store only, hence the crossed checks with 5 and 40.
    unit.received.guardMask = 1u << 5;
    unit.received.entries.set(40);
    EXPECT_TRUE(unit.IsStatusGuarded(5));
    EXPECT_FALSE(unit.IsStatusGuarded(40));
    EXPECT_TRUE(unit.IsGrantedBySupport(40));
    EXPECT_FALSE(unit.IsGrantedBySupport(5));
    unit.received.value = 25;
    EXPECT_EQ(unit.GetTotalHP(), 35);
}

class BattleUnitOnMapTest : public BattleUnitTest {
protected:
    // Setup runs once both members exist. The folder is declared before the map, so it is there
    // first and goes last.
    BattleUnitOnMapTest() { map->Setup(false); }
    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

// State 2 is acting: the reset takes the unit out of play and starts the fade at 0, but target,
// action and charge stay, unlike in the charging case below.
TEST_F(BattleUnitOnMapTest, ResetWhileActingKeepsTheActionAndFadesOut) {
    unit.actionState = 2;
    unit.targetSlot = 30;
    unit.actionNumber = 12;
    unit.chargeCounter = 77;
    unit.ResetBattleState(*map);
    EXPECT_EQ(unit.targetSlot, 30);
    EXPECT_EQ(unit.actionNumber, 12);
    EXPECT_EQ(unit.chargeCounter, 77);
    EXPECT_EQ(unit.fadeCounter, 0);
    EXPECT_EQ(unit.active, 0);
}

// Reset while charging, the unit gives back what it lent its target and
// drops its action and its walk.
TEST_F(BattleUnitOnMapTest, ResetWhileChargingTakesTheLentSetBackAndStopsTheWalk) {
    CBattleObj target;
    CBattleCharacter targetCharacter;
    target.character = &targetCharacter;
    target.InitBattleState(30, 0, 0);
    CMoveObj* plain = map->unitTable[30];
    map->unitTable[30] = &target;
    unit.granted.value = 20;
    unit.granted.entries.set(40);
    target.received.Add(unit.granted);
    // Entry 41 was not lent by this unit, so it must survive when the loan is taken back.
    target.received.entries.set(41);
    unit.actionState = 1;
    unit.targetSlot = 30;
    unit.actionNumber = 12;
    unit.chargeCounter = 77;
    unit.reservedMp = 9;
    // Walking round a block to a goal 10 tiles off, stepping sideways.
    map->width = 20;
    map->height = 20;
    unit.x = 100.0;
    unit.y = 120.0;
    // A tile is 32 pixels: 420 - 100 = 320 is 10 tiles, and 20 tiles across make 640, so the goal
    // lies on the map.
    unit.SetGoal(map.get(), 420.0, 120.0, 1.0, 0.0);
    unit.walking = 1;
    unit.detourBlock = 3;
    unit.detourHeading = 2;
    unit.radialStep = 1;
    unit.sidewaysStep = -1;
    unit.ResetBattleState(*map);
    // The slot gets its old unit back before the checks, since the map outlives the local target.
    map->unitTable[30] = plain;
    EXPECT_EQ(target.received.value, 0);
    EXPECT_FALSE(target.received.entries.test(40));
    EXPECT_TRUE(target.received.entries.test(41));
    EXPECT_TRUE(unit.granted.IsEmpty());
    EXPECT_EQ(unit.targetSlot, -1);
    EXPECT_EQ(unit.actionNumber, -1);
    EXPECT_EQ(unit.chargeCounter, 0);
    EXPECT_EQ(unit.reservedMp, 0);
    EXPECT_EQ(unit.actionState, 0);
    EXPECT_EQ(unit.ruleIndex, -2);
    // The walk target is gone: no goal but where it stands, no detour, no step.
    EXPECT_EQ(unit.goalX, 100.0);
    EXPECT_EQ(unit.goalY, 120.0);
    EXPECT_EQ(unit.walking, 0);
    EXPECT_EQ(unit.detourBlock, -1);
    EXPECT_EQ(unit.detourHeading, 0);
    EXPECT_EQ(unit.radialStep, 0);
    EXPECT_EQ(unit.sidewaysStep, 0);
}

TEST_F(BattleUnitOnMapTest, AppearsOnTheSeventeenthUpdateAndFadesOutOverSixteen) {
    unit.Deactivate();
    EXPECT_EQ(unit.Update(0, 0, 1, *map, 0), -1);
    EXPECT_EQ(unit.appearCounter, -1);  // not appearing: stays out
    unit.StartAppearing();
    for (int frame = 1; frame <= 16; ++frame) {
        EXPECT_EQ(unit.Update(0, 0, 1, *map, 0), -1) << frame;
        EXPECT_EQ(unit.active, 0) << frame;
    }
    EXPECT_NE(unit.Update(0, 0, 1, *map, 0), -1);
    EXPECT_EQ(unit.active, 1);

    // The reset puts the fade at 0, so 15 updates bring it to 15; the sixteenth ends it at -1
    // instead of showing 16.
    unit.ResetBattleState(*map);
    for (int frame = 1; frame <= 15; ++frame) unit.Update(0, 0, 1, *map, 0);
    EXPECT_EQ(unit.fadeCounter, 15);
    unit.Update(0, 0, 1, *map, 0);
    EXPECT_EQ(unit.fadeCounter, -1);
}

TEST_F(BattleUnitOnMapTest, ADownUnitCountsToThirtyTwoThenStandsStill) {
    character.hp.Set(0);
    unit.height = 5.0;
    // The count starts at -1, so 34 updates end at 33 with the height still 5. It drops to 0 only
    // on the next update, which takes the count from 33 to 34.
    for (int frame = 1; frame <= 34; ++frame) EXPECT_EQ(unit.Update(0, 0, 1, *map, 0), -1);  // from -1
    EXPECT_EQ(unit.downCounter, 33);
    EXPECT_EQ(unit.height, 5.0);  // lying down begins past 32
    unit.Update(0, 0, 1, *map, 0);
    EXPECT_EQ(unit.downCounter, 34);
    EXPECT_EQ(unit.height, 0.0);
    unit.Update(0, 0, 1, *map, 1);  // held: the count stands
    EXPECT_EQ(unit.downCounter, 34);
    // A single HP is enough: the next update drops the count straight to -1 instead of running it
    // back.
    character.hp.Set(1);
    unit.Update(0, 0, 1, *map, 0);
    EXPECT_EQ(unit.downCounter, -1);
}

}  // namespace
}  // namespace qm
