#include <gtest/gtest.h>

#include "data/DataTables.h"

#include "game/catalogue/ComSkillData.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

constexpr std::uint32_t kGood = 1;
constexpr std::uint32_t kRevives = 0x2000000;

using VitalsTest = test::BattleUnitFixture;

TEST_F(VitalsTest, PetrifiedUnitTakesNoDamageAndNoMpCost) {
    Put(character, 10, 0);
    const HpChange hit = unit.DamageHP(30);
    EXPECT_EQ(hit.shown, 0);
    EXPECT_EQ(hit.beyond, 0);
    EXPECT_EQ(unit.GetHP(), 50);
    EXPECT_EQ(unit.lastDamage, 0);
    unit.SpendMP(5);
    EXPECT_EQ(unit.GetMP(), 20);

    character.statuses.clear();
    character.RefreshStatusFlags();
    const HpChange fall = unit.DamageHP(70);
    EXPECT_EQ(fall.shown, 70);
    EXPECT_EQ(fall.beyond, -20);
    EXPECT_EQ(unit.GetHP(), 0);
    EXPECT_EQ(unit.lastDamage, 70);
}

TEST_F(VitalsTest, HealingGatesOnAmountStateAndTheReviveFlag) {
    const struct {
        std::int32_t hp, status;
        double amount;
        std::uint32_t flags;
        std::int32_t shown, hpAfter;
    } cases[] = {
        {50, -1, 30, 0, 30, 80},
        {90, -1, 30, 0, 30, 100},        // capped at max HP
        {50, -1, 0, 0, 0, 50},           // nothing to heal
        {50, 10, 30, 0, 0, 50},          // petrified
        {50, 70, 30, kRevives, 0, 50},   // 神風 refuses even a revival
        {0, -1, 30, 0, 0, 0},            // down
        {0, -1, 30, kRevives, 30, 30},
        {50, 71, 30, 0, 0, 50},          // standing only by 不撓不屈
        {50, 71, 30, kRevives, 30, 80},  // ... which the revival ends first
    };
    for (const auto& c : cases) {
        character.hp.Set(c.hp);
        character.statuses.clear();
        if (c.status >= 0) Put(character, c.status, 0);
        character.RefreshStatusFlags();
        const HpChange healed = unit.HealHP(*map, c.amount, c.flags);
        EXPECT_EQ(healed.shown, c.shown) << c.hp << " " << c.status << " " << c.flags;
        EXPECT_EQ(unit.GetHP(), c.hpAfter) << c.hp << " " << c.status << " " << c.flags;
        if (c.status == 71 && c.flags == kRevives) {
            EXPECT_FALSE(unit.HasStatus(71));
        }
    }
}

TEST_F(VitalsTest, LoweringStatusesEndTheirRaisedPartnerAndRageAndEnduranceExclude) {
    for (std::int32_t s : {32, 33, 42, 44}) SetStatusFlags(s, kGood);
    ASSERT_NE(unit.InflictStatus(*map, 32, 30, 10, 0, false, true, false), nullptr);  // 腕力↑
    ASSERT_NE(unit.InflictStatus(*map, 16, 30, 10, 0, false, true, false), nullptr);  // 腕力↓
    EXPECT_FALSE(unit.HasStatus(32));
    EXPECT_EQ(unit.InflictStatus(*map, 32, 30, 10, 0, false, true, false), nullptr);  // refused while lowered
    EXPECT_NE(unit.InflictStatus(*map, 33, 30, 10, 0, false, true, false), nullptr);  // another parameter is free

    ASSERT_NE(unit.InflictStatus(*map, 42, 30, 1, 0, false, true, false), nullptr);  // 我慢
    ASSERT_NE(unit.InflictStatus(*map, 44, 30, 1, 0, false, true, false), nullptr);  // 怒り
    EXPECT_FALSE(unit.HasStatus(42));
    ASSERT_NE(unit.InflictStatus(*map, 42, 30, 1, 0, false, true, false), nullptr);
    EXPECT_FALSE(unit.HasStatus(44));
    EXPECT_TRUE(unit.HasStatus(42));
}

TEST_F(VitalsTest, StatusesRefuseAnAbsentOrDownUnitUnlessTheirRecordAllows) {
    character.hp.Set(0);
    EXPECT_EQ(unit.InflictStatus(*map, 3, 30, 1, 0, false, true, false), nullptr);
    SetStatusFlags(3, 0x800);
    EXPECT_NE(unit.InflictStatus(*map, 3, 30, 1, 0, false, true, false), nullptr);
    // A status an auto skill keeps on cannot be taken off.
    character.autoStatuses.set(3);
    EXPECT_FALSE(unit.RemoveStatus(*map, 3));
    EXPECT_TRUE(unit.HasStatus(3));
}

TEST_F(VitalsTest, HpUpHealsByTheRiseOfItsPowerAndHpDownCutsExcessHp) {
    SetStatusFlags(36, kGood);
    unit.InflictStatus(*map, 36, 30, 20, 0, false, true, false);
    EXPECT_EQ(unit.GetHP(), 70);  // max HP 120 now, healed by 20
    character.hp.Set(100);
    unit.InflictStatus(*map, 20, 30, 30, 0, false, true, false);  // HP↓ 30: max HP 90
    EXPECT_EQ(unit.GetHP(), 90);
}

TEST_F(VitalsTest, ChargePercentIsOfTheActionsFullCharge) {
    EXPECT_EQ(unit.SetChargePercent(50, false), -1);  // no action
    g_ComSkillTable[3].levels[0].chargeTime = 10;      // 6000 frames
    unit.actionNumber = 3;
    unit.levelBlock = 1;
    EXPECT_EQ(unit.SetChargePercent(50, false), 50);
    EXPECT_EQ(unit.chargeCounter, 3000);
    EXPECT_EQ(unit.SetChargePercent(10, true), 5);  // a tenth of 3000
    EXPECT_EQ(unit.chargeCounter, 300);
}

TEST_F(VitalsTest, ConsumingPastMpDrawsOnTheReserveAndCancelsTheCharge) {
    unit.actionState = 1;
    unit.actionNumber = 4;
    unit.reservedMp = 15;
    EXPECT_FALSE(unit.ConsumeMP(*map, 5));
    EXPECT_EQ(unit.GetMP(), 15);
    EXPECT_TRUE(unit.ConsumeMP(*map, 25));  // 10 past MP: the reserve pays
    EXPECT_EQ(unit.GetMP(), 5);             // what is left of the reserve comes back
    EXPECT_EQ(unit.actionNumber, -1);
    EXPECT_EQ(unit.actionState, 0);
}

TEST_F(VitalsTest, PhoenixOfPowerZeroSaysNothingAndTheUnitStaysDown) {
    character.hp.Set(0);
    Put(character, 55, 0);
    const std::size_t lines = map->log.size();
    EXPECT_TRUE(unit.OnDefeated(0, 0, 1, *map));
    EXPECT_EQ(map->log.size(), lines);
    EXPECT_EQ(unit.active, 1);  // a party unit keeps its place, down
}

TEST_F(VitalsTest, PhoenixRevivesOrReportsThatItFailed) {
    character.hp.Set(0);
    Put(character, 55, 40);
    EXPECT_FALSE(unit.OnDefeated(0, 0, 1, *map));
    EXPECT_EQ(unit.GetHP(), 40);
    EXPECT_FALSE(unit.HasStatus(55));
    EXPECT_NE(NewestLog().find("不死鳥の加護により蘇った！"), std::string::npos) << NewestLog();

    // 神風 keeps the heal out: the enemy leaves the map.
    enemy.enemy.hp.Set(0);
    Put(enemy.enemy, 55, 40);
    Put(enemy.enemy, 70, 0);
    EXPECT_TRUE(enemy.OnDefeated(0, 0, 1, *map));
    EXPECT_NE(NewestLog().find("不死鳥の加護は届かなかった……"), std::string::npos) << NewestLog();
    EXPECT_EQ(enemy.active, 0);
    EXPECT_EQ(enemy.downCounter, -1);
}

TEST_F(VitalsTest, TheImmortalHeroSkillBringsTheUnitBackAtFullHealth) {
    enemy.enemy.hp.Set(0);
    enemy.enemy.AddAutoSkill(215, 1);
    Put(enemy.enemy, 20, 30);
    EXPECT_FALSE(enemy.OnDefeated(0, 0, 1, *map));
    EXPECT_EQ(enemy.GetHP(), 100);
    EXPECT_EQ(NewestLog(), "　人々の思いが不滅の英雄を望んでいる…！");
}

TEST_F(VitalsTest, GoingDownKeepsOnlyTheStatusesThatOutlastAFall) {
    SetStatusFlags(40, kGood | 0x20000);
    SetStatusFlags(41, kGood);
    Put(character, 40, 1);
    Put(character, 41, 1);
    Put(character, 3, 1);
    character.hp.Set(0);
    EXPECT_TRUE(unit.GoDown(*map));
    EXPECT_TRUE(unit.HasStatus(40));
    EXPECT_FALSE(unit.HasStatus(41));
    EXPECT_FALSE(unit.HasStatus(3));

    Put(character, 41, 1);
    Put(character, 89, 1);  // 永劫: nothing is removed
    EXPECT_TRUE(unit.GoDown(*map));
    EXPECT_TRUE(unit.HasStatus(41));
}

TEST_F(VitalsTest, StandsUpOnceThroughTheStandUpSkillWhileABattleRuns) {
    InitStatusTable();  // the game's own rows: "不撓不屈" takes on a unit that is out
    character.AddAutoSkill(112, 1);
    map->battleCounter = 0;
    character.hp.Set(0);
    EXPECT_FALSE(unit.GoDown(*map));
    EXPECT_TRUE(unit.HasStatus(71));
    EXPECT_EQ(unit.standUpReady, 0);
    character.statuses.clear();
    character.RefreshStatusFlags();
    EXPECT_TRUE(unit.GoDown(*map));  // once per battle state
    EXPECT_FALSE(unit.HasStatus(71));
}

// A unit warded against every status ("完全ST防御") cannot take the
// stand-up: it goes down in full, its statuses cleared, and stays down.
TEST_F(VitalsTest, AStandUpTheUnitRefusesIsAPlainFall) {
    InitStatusTable();
    character.AddAutoSkill(112, 1);
    character.AddAutoSkill(169, 1);
    Put(character, 41, 1);
    map->battleCounter = 0;
    character.hp.Set(0);
    EXPECT_TRUE(unit.GoDown(*map));
    EXPECT_FALSE(unit.HasStatus(71));
    EXPECT_FALSE(unit.HasStatus(41)) << "the fall cleared the unit's statuses";
    EXPECT_EQ(unit.standUpReady, 0);
    EXPECT_TRUE(unit.IsDown(false));
}

TEST_F(VitalsTest, AFallingUnitFreesThoseThatCarriedOrTauntedThroughIt) {
    Put(character, 79, kEnemySlot);  // 担ぐ the enemy
    Put(character, 26, kEnemySlot);  // taunted by it
    Put(character, 80, 7);           // carried by someone else
    enemy.enemy.hp.Set(0);
    EXPECT_TRUE(enemy.GoDown(*map));
    EXPECT_FALSE(unit.HasStatus(79));
    EXPECT_FALSE(unit.HasStatus(26));
    EXPECT_TRUE(unit.HasStatus(80));
    EXPECT_EQ(enemy.linkFlag, 0);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

class StatusSideEffectTest : public test::BattleUnitFixture {
protected:
    // A charging action of skill 5, of skill kind `kind`, aimed at the enemy.
    void Charge(std::uint32_t kind) {
        g_ComSkillTable[5].skillClass = kind;
        unit.actionState = 1;
        unit.actionNumber = 5;
        unit.levelBlock = 1;
        unit.targetSlot = kEnemySlot;
        unit.ruleIndex = 2;
    }
};

TEST_F(StatusSideEffectTest, StatusesThatStopTheUnitCancelItsCharge) {
    const struct {
        std::int32_t status;
        std::uint32_t skillKind;
        bool cancelled, linked;
    } cases[] = {
        {0, 1, true, true},    // 睡眠
        {7, 2, true, true},    // 気絶
        {2, 1, true, false},   // 混乱
        {4, 1, true, false},   // 麻痺 stops a physical action
        {4, 2, false, false},  // ... not a spell
        {5, 2, true, false},   // 沈黙 stops a spell
        {5, 1, false, false},
        {3, 1, false, false},
    };
    for (const auto& c : cases) {
        character.statuses.clear();
        character.RefreshStatusFlags();
        unit.linkFlag = 0;
        Charge(c.skillKind);
        ASSERT_NE(unit.InflictStatus(*map, c.status, 10, 1, 0, false, true, false), nullptr) << c.status;
        EXPECT_EQ(unit.actionNumber == -1, c.cancelled) << c.status << " kind " << c.skillKind;
        EXPECT_EQ(unit.linkFlag == 1, c.linked) << c.status;
    }
}

TEST_F(StatusSideEffectTest, StatusesChangeTheUnitAsTheyArePutOn) {
    SetStatusFlags(61, 1);
    SetStatusFlags(40, 1);
    Put(character, 61, 1);
    Put(character, 40, 1);
    unit.InflictStatus(*map, 6, 10, 1, 0, false, true, false);   // 暗闇 ends 暗視
    EXPECT_FALSE(unit.HasStatus(61));
    unit.InflictStatus(*map, 28, 10, 1, 0, false, true, false);  // 解呪 ends the raised states
    EXPECT_FALSE(unit.HasStatus(40));
    unit.InflictStatus(*map, 75, 10, 1, 0, false, true, false);  // 不死者化
    EXPECT_EQ(unit.GetMP(), 0);
    unit.InflictStatus(*map, 92, 10, 7, 0, false, true, false);  // 天使の力 of element 7
    EXPECT_EQ(unit.pendingElement, 7);
    EXPECT_EQ(unit.sufferedMask, (1u << 6) | (1u << 28));        // the bad ones a party unit suffered
    enemy.InflictStatus(*map, 3, 10, 1, 0, false, true, false);
    EXPECT_EQ(enemy.sufferedMask, 0u);
    EXPECT_EQ(enemy.InflictStatus(*map, 81, 10, 1, 0, false, true, false), nullptr);  // 帰還 never on a foe
}

TEST_F(StatusSideEffectTest, ATauntTurnsTheUnitOntoTheTaunterOfItsTargetsSide) {
    CEnemyObj taunter;
    taunter.enemy.hp.Set(10);
    taunter.character = &taunter.enemy;
    taunter.InitBattleState(22, 0, 0);
    CMoveObj* saved = map->unitTable[22];
    map->unitTable[22] = &taunter;
    Charge(1);
    unit.InflictStatus(*map, 26, 10, 22, 0, false, true, false);
    EXPECT_EQ(unit.targetSlot, 22);
    EXPECT_EQ(unit.targetMarkCountdown, CBattleObj::kTargetMarkFrames);
    // A negative taunter takes the taunt off again.
    EXPECT_EQ(unit.InflictStatus(*map, 26, 10, -1, 0, false, true, false), nullptr);
    EXPECT_FALSE(unit.HasStatus(26));
    map->unitTable[22] = saved;
}

}  // namespace
}  // namespace qm
