/*
 * Checks what bars a unit's action, such as statuses, MP costs and unsuitable targets, and what
 * committing, starting or cancelling it leaves behind. The tests share the fixture's unit,
 * character, enemy and map, and shape rows of the global skill table for themselves. An action
 * goes from commit (state 1, its cost held in the reserve) to start (state 2, a created action on
 * the map); a cancel undoes only the first. Several tests build on the state their earlier lines
 * left, so line order matters.
 */
#include <gtest/gtest.h>

#include "battle/core/ActionFactory.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/PlayerCharacter.h"
#include "support/BattleUnitFixture.h"
#include "support/CreatedActions.h"

namespace qm {
namespace {

using GatesTest = test::BattleUnitFixture;

// Status 87 carries the number it bars as its power. Power 600 bars a use item and leaves action 7
// usable, while power 7 bars an action and leaves use item 28 usable; -1 means the call names none
// of that sort.
TEST_F(GatesTest, ForbiddenStatusBarsAnActionOrAUseItemByItsPower) {
    const struct {
        std::int32_t power, action, useItem;
        bool usable;
    } cases[] = {
        {600, -1, 28, false},  // items from 572: 600 is use item 28
        {600, 7, -1, true},
        {600, -1, 27, true},
        {7, 7, -1, false},
        {7, 8, -1, true},
        {7, -1, 28, true},
    };
    for (const auto& c : cases) {
        Put(character, 87, c.power);
        EXPECT_EQ(unit.CanUseAction(*map, 1, c.action, c.useItem), c.usable) << c.power << " " << c.action;
    }
}

TEST_F(GatesTest, ForbiddingTheChargingActionCancelsIt) {
    SetStatusFlags(87, 0);  // a plain row: a second infliction replaces the first
    unit.actionState = 1;
    unit.actionNumber = 7;
    unit.targetSlot = kEnemySlot;
    ASSERT_NE(unit.InflictStatus(*map, 87, 30, 8, 0, false, true, false), nullptr);
    EXPECT_EQ(unit.actionNumber, 7);  // another action
    // The power now matches the charging action, so the infliction itself cancels it, with no
    // frame run in between.
    unit.InflictStatus(*map, 87, 30, 7, 0, false, true, false);
    EXPECT_EQ(unit.actionNumber, -1);
    EXPECT_EQ(unit.targetSlot, -1);
    EXPECT_EQ(unit.ruleIndex, -2);
}

// The cost 1024 stands for all of the maximum MP: it fails at 20 of 40 and, once MP is full, moves
// all 40 into the reserve.
TEST_F(GatesTest, CostsFromTheUnlimitedMarkTakeAllMaxMpAndChargingCountsTheReserve) {
    g_ComSkillTable[9].levelCount = 1;
    g_ComSkillTable[9].levels[0].mpCost = 1024;
    EXPECT_FALSE(unit.PayActionCost(1, false, 9));  // 20 of 40
    character.mp.Set(40);
    EXPECT_TRUE(unit.PayActionCost(1, true, 9));
    EXPECT_EQ(unit.GetMP(), 0);
    EXPECT_EQ(unit.reservedMp, 40);

    // Charging: MP 35 and a reserve of 10 count as 40 (the max).
    character.mp.Set(35);
    unit.actionState = 1;
    unit.actionNumber = 9;
    unit.reservedMp = 10;
    EXPECT_TRUE(unit.PayActionCost(1, false, 9));
    // 41 lies between the maximum 40 and the sum 35 + 10 = 45, so only the cap on the sum makes
    // this fail.
    g_ComSkillTable[9].levels[0].mpCost = 41;
    EXPECT_FALSE(unit.PayActionCost(1, false, 9));  // 45 is held at the max
}

TEST_F(GatesTest, SpecialResultsReadTheActorAndTheTarget) {
    CPlayerCharacter member;
    member.hp.Set(10);
    member.maxHp.Set(100);
    CBattleObj memberUnit;
    memberUnit.character = &member;
    memberUnit.InitBattleState(0, 0, 0);
    memberUnit.active = 1;
    EXPECT_FALSE(memberUnit.CanReceiveSpecialResult(unit, 0));
    EXPECT_TRUE(memberUnit.CanReceiveSpecialResult(unit, 1));
    EXPECT_FALSE(memberUnit.CanReceiveSpecialResult(unit, 2));  // both slots empty
    member.equipment.items[1] = 5;
    EXPECT_TRUE(memberUnit.CanReceiveSpecialResult(unit, 2));
    EXPECT_FALSE(memberUnit.CanReceiveSpecialResult(unit, 3));
    EXPECT_TRUE(memberUnit.CanReceiveSpecialResult(unit, 4));   // 5 is equipment
    EXPECT_FALSE(enemy.CanReceiveSpecialResult(unit, 2));       // not a party member
    EXPECT_FALSE(enemy.CanReceiveSpecialResult(unit, 6));       // same max HP and MP
    enemy.enemy.maxMp.Set(41);
    EXPECT_TRUE(enemy.CanReceiveSpecialResult(unit, 6));
    // Status 28 serves twice: it bars result 6, which held a line earlier, and it is the status
    // that result 8 finds on the actor but not on the target.
    Put(character, 28, 0);                                      // 解呪 on the actor
    EXPECT_FALSE(enemy.CanReceiveSpecialResult(unit, 6));
    EXPECT_TRUE(enemy.CanReceiveSpecialResult(unit, 8));        // the actor has a status the target lacks
    EXPECT_TRUE(enemy.CanReceiveSpecialResult(unit, 9));
    Put(character, 90, 25);
    EXPECT_FALSE(enemy.CanReceiveSpecialResult(unit, 9));
    EXPECT_FALSE(enemy.CanReceiveSpecialResult(unit, 13));
}

TEST_F(GatesTest, HealWouldAffectOnlyAWoundedTarget) {
    g_ComSkillTable[12].effectMask = 0x8;
    g_ComSkillTable[12].levelCount = 1;
    EXPECT_TRUE(unit.WouldAffect(*map, 12, -1, 1, kEnemySlot));  // 50 of 100
    enemy.enemy.hp.Set(100);
    EXPECT_FALSE(unit.WouldAffect(*map, 12, -1, 1, kEnemySlot));
    // The target is wounded again before it turns undead, so the refusal comes from status 75 and
    // not from full HP.
    enemy.enemy.hp.Set(50);
    Put(enemy.enemy, 75, 0);  // undead
    EXPECT_FALSE(unit.WouldAffect(*map, 12, -1, 1, kEnemySlot));
    // The flag sits on the acting unit, not on the target, and lets the same heal count on the
    // same undead enemy.
    unit.abilityFlags |= 0x20;
    EXPECT_TRUE(unit.WouldAffect(*map, 12, -1, 1, kEnemySlot));
    EXPECT_TRUE(unit.WouldAffect(*map, -1, -1, 1, kEnemySlot));  // no action
}

TEST_F(GatesTest, CommitPaysLendsAndStartsThroughTheFactoryThenCancelGivesBack) {
    g_ComSkillTable[5].levelCount = 1;
    g_ComSkillTable[5].effectMask = 0x1;
    g_ComSkillTable[5].levels[0].mpCost = 8;
    CTacticsSet set;
    set.SetFromList({{0, 0, 5, 1}});
    character.tactics = &set;
    // The list of created actions is shared beyond this test, so it is emptied before its size is
    // checked.
    test::ClearCreatedActions();

    ASSERT_TRUE(unit.CommitTacticsRule(*map, kEnemySlot, 0, false, true));
    EXPECT_EQ(unit.actionState, 1);
    EXPECT_EQ(unit.actionNumber, 5);
    EXPECT_EQ(unit.levelBlock, 1);
    EXPECT_EQ(unit.targetSlot, kEnemySlot);
    EXPECT_EQ(unit.ruleIndex, 0);
    EXPECT_EQ(unit.reservedMp, 8);
    EXPECT_EQ(unit.GetMP(), 12);
    EXPECT_EQ(unit.targetMarkCountdown, CBattleObj::kTargetMarkFrames);

    // Cancelled while charging: the reserve comes back.
    unit.CancelAction(*map, true);
    EXPECT_EQ(unit.GetMP(), 20);
    EXPECT_EQ(unit.actionNumber, -1);
    EXPECT_EQ(unit.targetSlot, -1);

    ASSERT_TRUE(unit.CommitTacticsRule(*map, kEnemySlot, 0, false, true));
    unit.StartAction(*map);
    EXPECT_EQ(unit.actionState, 2);
    // Two commits but one start give a count of 1, so a cancelled commit does not count as a use
    // of the rule.
    EXPECT_EQ(unit.ruleUseCounts[0], 1);
    EXPECT_EQ(unit.poseFrame, 3);
    ASSERT_EQ(test::CreatedActions().size(), 1u);
    const CreatedAction& made = test::CreatedActions()[0];
    EXPECT_EQ(made.actorSlot, kUnitSlot);
    EXPECT_EQ(made.number, 5);
    EXPECT_EQ(made.level, 1);
    EXPECT_EQ(made.targetSlot, kEnemySlot);
    EXPECT_EQ(made.flags, 7);
    EXPECT_EQ(map->runningActions.size(), 1u);
    unit.CancelAction(*map, true);  // nothing while acting
    EXPECT_EQ(unit.actionState, 2);
}

TEST_F(GatesTest, AnItemOutOfStockEndsTheStartWithItsLine) {
    CPlayerCharacter member;
    member.hp.Set(50);
    member.maxHp.Set(100);
    unit.character = &member;
    unit.actionState = 1;
    unit.actionNumber = 5;
    unit.targetSlot = kEnemySlot;
    unit.useItemIndex = 3;
    test::ClearCreatedActions();
    unit.StartAction(*map);
    EXPECT_EQ(NewestLog(), "　しかしアイテムが足りない！");
    EXPECT_EQ(unit.actionState, 0);
    EXPECT_EQ(unit.actionNumber, -1);
    EXPECT_TRUE(test::CreatedActions().empty());
    // The member dies with this test body while the fixture's unit lives on, so the pointer goes
    // back to the fixture's character.
    unit.character = &character;
}

}  // namespace
}  // namespace qm
