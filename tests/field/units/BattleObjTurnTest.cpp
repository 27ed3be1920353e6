#include <gtest/gtest.h>

#include <vector>

#include "battle/core/Action.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/ElementRate.h"
#include "data/DataTables.h"
#include "field/map/MapBlock.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

constexpr std::int32_t kAction = 40;  // a row the tests shape for themselves
constexpr std::uint64_t kLeaping = 0x8000000;

class TurnTest : public test::BattleUnitFixture {
protected:
    TurnTest() {
        map->width = 64;
        map->height = 64;
        CComSkillData& skill = g_ComSkillTable[kAction];
        skill.skillClass = 0;
        skill.targetRule = 0;
        skill.effectMask = 0;
        skill.levelCount = 1;
        skill.levels[0].minRange = 0;
        skill.levels[0].maxRange = 2;
        skill.levels[0].chargeTime = 10;
        skill.levels[0].mpCost = 0;
        // Both already stand on the map's ground: no change of ground recomputes them.
        character.terrainKind = enemy.enemy.terrainKind = map->GetTerrainKind(64, 96);
    }
    ~TurnTest() override { g_GameRecord.orderStatus.states.fill(0); }

    void Frame(CBattleObj& who) { who.Update(map->cameraX, map->cameraY, map->zoom, *map, 0); }
    void Charge(CBattleObj& who, std::int32_t target) {
        who.actionNumber = kAction;
        who.levelBlock = 1;
        who.actionState = 1;
        who.targetSlot = target;
        who.chargeCounter = 0;
        who.waiting = 0;
    }
};

// HP above the maximum decays by 1.072 on every sixth frame for the party's
// side while the orders let HP exceed the maximum; an enemy is clipped at once.
TEST_F(TurnTest, ExcessHpDecaysForThePartysSideAndIsClippedForEnemies) {
    const struct {
        bool enemySide;
        bool keep;
        std::int32_t frame;
        std::int32_t hpAfter;
        const char* what;
    } cases[] = {
        {false, true, 6, 193, "100 / 1.072 + 100 = 193.28"},
        {false, true, 7, 200, "not a sixth frame"},
        {false, false, 7, 100, "switch off: clipped"},
        {true, true, 7, 100, "an enemy: clipped whatever the switch"},
    };
    for (const auto& c : cases) {
        CBattleObj& who = c.enemySide ? static_cast<CBattleObj&>(enemy) : unit;
        CBattleCharacter& whose = c.enemySide ? static_cast<CBattleCharacter&>(enemy.enemy) : character;
        whose.hp.Set(200);
        g_GameRecord.orderStatus.states[OrderState::kHpAboveMaximum] = c.keep ? 1 : 0;
        map->mapFrameCounter = c.frame;
        Frame(who);
        EXPECT_EQ(who.GetHP(), c.hpAfter) << c.what;
    }
    // The decay goes on from what is left: 93.28 / 1.072 + 100 = 187.02.
    character.hp.Set(200);
    g_GameRecord.orderStatus.states[OrderState::kHpAboveMaximum] = 1;
    map->mapFrameCounter = 6;
    Frame(unit);
    map->mapFrameCounter = 12;
    Frame(unit);
    EXPECT_EQ(unit.GetHP(), 187);
}

// A leap lifts the unit 24 pixels a frame; once it ends the lift comes down
// from at most 34 steps (816 pixels).
TEST_F(TurnTest, TheLiftRisesWhileLeapingAndFallsFromAtMostThirtyFour) {
    g_ComSkillTable[kAction].effectMask = kLeaping;
    const struct {
        std::int32_t before;
        bool leaping;
        std::int32_t after;
        double height;
    } cases[] = {
        {-1, true, 0, 0.0}, {5, true, 6, 144.0}, {40, false, 34, 816.0}, {34, false, 33, 792.0}, {0, false, -1, 0.0},
    };
    for (const auto& c : cases) {
        unit.liftCounter = c.before;
        unit.extraHeight = 0.0;
        unit.actionNumber = c.leaping ? kAction : -1;
        unit.actionState = c.leaping ? 1 : 0;
        unit.chargeCounter = c.leaping ? 5 : 0;
        unit.targetSlot = -1;
        Frame(unit);
        EXPECT_EQ(unit.liftCounter, c.after) << c.before;
        EXPECT_DOUBLE_EQ(unit.extraHeight, c.height) << c.before;
    }
}

// Out of range the unit waits 480 frames before it gives the action up; one
// whose body walks above the ground counts five a frame: 96 frames.
TEST_F(TurnTest, OutOfRangeTheActionIsGivenUpAfter480Or96Frames) {
    enemy.x = 64 + 3000;
    for (const auto& [body, frames] : {std::pair{0u, 480}, std::pair{0x800u, 96}}) {
        unit.bodyFlags = body;
        Charge(unit, kEnemySlot);
        int n = 0;
        while (unit.actionState == 1 && n < 1000) {
            unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
            ++n;
        }
        EXPECT_EQ(n, frames) << body;
        EXPECT_EQ(unit.actionNumber, -1) << body;
    }
}

// In range the charge grows by the speed each frame (twice with 瞬迅) and the
// action starts once it passes the charge the action needs (10 tenths = 6000).
TEST_F(TurnTest, InRangeChargeGrowsBySpeedUntilTheActionStarts) {
    character.speed.Set(100);
    enemy.x = unit.x + 32;
    Charge(unit, kEnemySlot);
    unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
    EXPECT_EQ(unit.chargeCounter, 100);
    Put(character, 60, 0);
    unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
    EXPECT_EQ(unit.chargeCounter, 300);
    unit.chargeCounter = 6000;
    unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
    EXPECT_EQ(unit.actionState, 2);
    EXPECT_EQ(unit.actingTarget, kEnemySlot);
}

// What the target must be is read from the action's target word: there a
// revival-kind bit (0x10000) or a petrified-only bit (0x20000) keeps a
// standing enemy from being charged at; the same bits in the flag word are a
// glow colour and leave the charge alone (speed 100: 100 a frame).
TEST_F(TurnTest, TheTargetWordNotTheGlowColourSaysWhatTheTargetMustBe) {
    struct Case {
        std::uint32_t flagWord, targetWord;
        std::int32_t charge;
    };
    const Case cases[] = {
        {0x10000, 0, 100},
        {0x20000, 0, 100},
        {0, 0x10000, 0},
        {0, 0x20000, 0},
    };
    character.speed.Set(100);
    enemy.x = unit.x + 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag word 0x" << std::hex << c.flagWord << ", target word 0x"
                                        << c.targetWord);
        g_ComSkillTable[kAction].skillClass = c.flagWord;
        g_ComSkillTable[kAction].targetRule = c.targetWord;
        Charge(unit, kEnemySlot);
        unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
        EXPECT_EQ(unit.chargeCounter, c.charge);
    }
}

// The speed-ups of charging read the class word, whose low bits are the
// medium: 早口 (status 51, power 50) quickens a spell (0x2), quick throw (15,
// 10 % at level 1) an item (0x4), and "先取り回復" (127, 0x2800: 50 % for the
// mask 0x200 at level 1) an action whose class word shares its mask. The same
// bits in the target word quicken nothing, while that word alone still says
// what the target must be. Speed 100: 100 a frame; 100 x 100 / 50 = 200 under
// 早口 or the mask, 100 x 100 / 90 = 111 with quick throw.
TEST_F(TurnTest, ChargeSpeedUpsReadTheClassWordAndTargetChecksTheTargetWord) {
    constexpr std::int32_t kChargeCut = 15;
    constexpr std::int32_t kBoostSkill = 127;
    InitAutoSkillTable();
    enum Source { kQuickCastStatus = 1, kChargeCutSkill = 2, kBoostAutoSkill = 4 };
    const struct {
        std::uint32_t classWord, targetWord;
        int sources;
        std::int32_t charge;
        const char* what;
    } cases[] = {
        {0x2, 0, kQuickCastStatus, 200, "a spell under 早口"},
        {0, 0x2, kQuickCastStatus, 100, "the magic bit in the target word: not quickened"},
        {0x4, 0, 0, 100, "an item without the skill"},
        {0x4, 0, kChargeCutSkill, 111, "an item with quick throw"},
        {0, 0x4, kChargeCutSkill, 100, "the item bit in the target word: not quickened"},
        {0x200, 0, kBoostAutoSkill, 200, "the auto skill's mask met in the class word"},
        {0, 0x200, kBoostAutoSkill, 100, "the auto skill's mask met only in the target word"},
        {0x6, 0x80000, kQuickCastStatus | kChargeCutSkill, 222, "both media, a present target: 200 x 100 / 90"},
        {0x2, 0x10000, kQuickCastStatus, 0, "a revival-only target word: the standing enemy is no target"},
    };
    character.speed.Set(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_ComSkillTable[kAction].skillClass = c.classWord;
        g_ComSkillTable[kAction].targetRule = c.targetWord;
        character.statuses.clear();
        if ((c.sources & kQuickCastStatus) != 0) Put(character, 51, 50);
        character.RefreshStatusFlags();
        character.RemoveAutoSkill(kChargeCut);
        character.RemoveAutoSkill(kBoostSkill);
        if ((c.sources & kChargeCutSkill) != 0) {
            ASSERT_TRUE(character.AddAutoSkill(kChargeCut, 1));
        }
        if ((c.sources & kBoostAutoSkill) != 0) {
            ASSERT_TRUE(character.AddAutoSkill(kBoostSkill, 1));
        }
        enemy.x = unit.x + 32;
        enemy.y = unit.y;
        Charge(unit, kEnemySlot);
        Frame(unit);
        EXPECT_EQ(unit.chargeCounter, c.charge);
    }
}

// The reach of an action toward the other side gains the body's width in
// tiles (64 pixels: 2), toward the own side it does not; the abyss mist
// (auto skill 210, 30 %) first cuts the action's own range, fraction kept.
// Range 0..2 tiles with the 16-pixel margin: 80 pixels; with the body 4
// tiles (144); with the mist as well 1.4 + 2 tiles (124.8), where whole
// tiles would give 1 + 2 (112).
TEST_F(TurnTest, TheReachTowardTheOtherSideGainsTheBodyAndLosesTheMist) {
    CAutoSkillData& mist = g_AutoSkillTable[210];
    mist.effectKey = 0x6400;
    mist.levels = {AutoSkillLevel{30, 0}, AutoSkillLevel{30, 0}, AutoSkillLevel{30, 0}};
    CEnemyJobData wide;
    wide.imageCode = 8 << 5;  // 8 x 8 = 64 pixels wide
    const struct {
        bool body;
        bool friendly;  // the enemy fights on the party's side
        bool mist;
        double away;    // pixels between the two units
        bool charges;
        const char* what;
    } cases[] = {
        {false, false, false, 120, false, "2 tiles: short"},
        {true, false, false, 120, true, "2 + 2 tiles toward the other side"},
        {true, true, false, 120, false, "the same side: no body"},
        {true, false, true, 120, true, "2 less 30 % is 1.4, + 2: within 124.8"},
        {true, false, true, 128, false, "2 less 30 % is 1.4, + 2: short of 128"},
    };
    enemy.enemy.speed.Set(100);
    for (const auto& c : cases) {
        enemy.enemy.jobRecord = c.body ? &wide : nullptr;
        enemy.notHostile = c.friendly ? 1 : 0;
        enemy.enemy.RemoveAutoSkill(210);
        if (c.mist) enemy.enemy.AddAutoSkill(210, 1);
        enemy.x = unit.x + c.away;
        enemy.y = unit.y;
        Charge(enemy, kUnitSlot);
        enemy.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
        EXPECT_EQ(enemy.chargeCounter > 0, c.charges) << c.what;
    }
    enemy.enemy.jobRecord = nullptr;
}

// An action that blocks stop (kind-mask bit 0x8000) is out of range while a
// block of at least the unit's kind lies on the 3 x 3 tiles round the target
// (tiles 2..4 across and down for a target at (96, 96)): in range the
// charge grows by the speed, out of range it gathers none.
TEST_F(TurnTest, ABlockRoundTheTargetKeepsAWallStoppedActionOutOfRange) {
    g_ComSkillTable[kAction].effectMask = 0x8000;
    character.speed.Set(100);
    const struct {
        const char* what;
        std::int32_t tileX, tileY, type;
        std::uint32_t bodyFlags;  // low byte 2: the unit flies (kind 3)
        std::int32_t charge;
    } cases[] = {
        {"no block", -1, -1, kBlockWater, 0, 100},
        {"water under the target", 3, 3, kBlockWater, 0, 0},
        {"water beside it", 4, 4, kBlockWater, 0, 0},
        {"water two tiles off", 5, 3, kBlockWater, 0, 100},
        {"water under a flier's target", 3, 3, kBlockWater, 2, 100},
        {"a wall under a flier's target", 3, 3, kBlockImpassable, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map->blocks.clear();
        map->blockLayer.assign(map->blockLayer.size(), -1);
        if (c.tileX >= 0) map->AddBlock(c.tileX, c.tileX + 1, c.tileY, c.tileY + 1, 0, 0, 0, 0, 0, 0, c.type, -1);
        unit.bodyFlags = c.bodyFlags;
        enemy.x = 96;
        enemy.y = 96;
        Charge(unit, kEnemySlot);
        unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
        EXPECT_EQ(unit.chargeCounter, c.charge);
    }
}

// A target that is gone ends the action, and the unit chooses again.
TEST_F(TurnTest, ALostTargetEndsTheAction) {
    Charge(unit, kEnemySlot);
    enemy.active = 0;
    unit.UpdateCharging(*map, map->cameraX, map->cameraY, map->zoom);
    EXPECT_EQ(unit.actionState, 0);
    EXPECT_EQ(unit.targetSlot, -1);
    EXPECT_EQ(unit.ruleIndex, -2);
}

// Acting: the charge runs on by the speed until it passes the wait, then the
// action state clears; the last action and its frame are remembered.
TEST_F(TurnTest, ActingRemembersTheActionAndEndsAfterTheWait) {
    character.speed.Set(50);
    Charge(unit, kEnemySlot);
    unit.actionState = 2;
    map->mapFrameCounter = 77;
    const std::int32_t wait = character.GetSkillWaitTime(kAction, 1);
    unit.chargeCounter = wait - 50;
    unit.UpdateActing(*map, map->cameraX, map->cameraY, map->zoom);
    EXPECT_EQ(unit.actionState, 2) << "exactly the wait is not past it";
    EXPECT_EQ(unit.lastAction, kAction);
    EXPECT_EQ(unit.lastActionFrame, 77);
    unit.UpdateActing(*map, map->cameraX, map->cameraY, map->zoom);
    EXPECT_EQ(unit.actionState, 0);
    EXPECT_EQ(unit.actionNumber, -1);
}

TEST_F(TurnTest, StatusTicksPoisonAndTheBlowingAway) {
    // Blown away: power x (remaining - 1) / remaining after the tick.
    for (const auto& [frames, powerAfter] : {std::pair{4, 600}, std::pair{2, 0}}) {
        character.statuses.clear();
        character.statuses[25] = StatusEntry{frames, 900, 0};
        character.RefreshStatusFlags();
        unit.TickStatuses(*map);
        ASSERT_TRUE(unit.HasStatus(25)) << frames;
        EXPECT_EQ(character.FindStatus(25)->framesLeft, frames - 1);
        EXPECT_EQ(character.FindStatus(25)->power, powerAfter) << frames;
    }
    // Poison takes 2 % of maximum HP (100) on every sixth frame, half again
    // from the party's side under the stronger-poison switch.
    const struct {
        bool enemySide;
        bool stronger;
        std::int32_t frame;
        double flow;
    } cases[] = {
        {false, false, 6, -2.0}, {false, false, 7, 0.0}, {false, true, 6, -3.0}, {true, true, 6, -2.0},
    };
    for (const auto& c : cases) {
        CBattleObj& who = c.enemySide ? static_cast<CBattleObj&>(enemy) : unit;
        CBattleCharacter& whose = c.enemySide ? static_cast<CBattleCharacter&>(enemy.enemy) : character;
        whose.statuses.clear();
        Put(whose, 3, 0);
        g_GameRecord.orderStatus.states[OrderState::kCurseBrew] = c.stronger ? 1 : 0;
        map->mapFrameCounter = c.frame;
        who.hpFlow = 0.0;
        who.TickStatuses(*map);
        EXPECT_DOUBLE_EQ(who.hpFlow, c.flow) << c.enemySide << c.stronger << c.frame;
    }
    // An expiring status goes.
    character.statuses.clear();
    character.statuses[3] = StatusEntry{1, 0, 0};
    character.RefreshStatusFlags();
    unit.TickStatuses(*map);
    EXPECT_FALSE(unit.HasStatus(3));
}

TEST_F(TurnTest, StatusesTickUnlessTimeStandsStillOrTheyKeepNoTime) {
    const struct {
        std::uint32_t flags;
        std::uint8_t timeStop;
        bool ticks;
    } cases[] = {
        {0, 0, true},        // a bad status
        {0, 1, false},       // time stands still
        {1, 1, false},       // ... for a good one too
        {3, 1, false},
        {0xf, 1, false},
        {2, 1, true},        // ... but not for a special one
        {0x102, 1, true},    // only the low four bits are the kind
        {0x82, 1, false},    // a special one that keeps no time
        {0x80, 0, false},    // keeps no time
    };
    for (const auto& c : cases) {
        SetStatusFlags(5, c.flags);
        EXPECT_EQ(unit.StatusTicksNow(5, c.timeStop), c.ticks) << c.flags << " " << int(c.timeStop);
    }
}

// With the double-speed switch, a good status (kind 1) of the party's side
// ticks only on odd clocks outside battle; nothing else halves.
TEST_F(TurnTest, TheDoubleSpeedSwitchTicksGoodStatusesOnlyOnOddClocksAtPeace) {
    const std::int32_t savedCounter = g_MapMode.battleCounter;
    const struct {
        std::uint32_t kind;
        bool enemySide;
        bool doubleSpeed;
        std::int32_t battleCounter;
        std::int32_t clock;
        bool ticks;
    } cases[] = {
        {1, false, true, -32, 101, true},   {1, false, true, -32, 100, false},
        {1, false, true, -40, 7, true},     {1, false, true, -40, 8, false},
        {1, false, true, -31, 100, true},   // in battle
        {1, false, false, -32, 100, true},  // switch off
        {1, true, true, -32, 100, true},    // an enemy
        {0, false, true, -32, 100, true},   // a bad status
        {2, false, true, -32, 100, true},
    };
    for (const auto& c : cases) {
        SetStatusFlags(5, c.kind);
        g_GameRecord.orderStatus.states[OrderState::kDoubleSpeedAtPeace] = c.doubleSpeed ? 1 : 0;
        g_MapMode.battleCounter = c.battleCounter;
        g_GameRecord.clock = c.clock;
        const CBattleObj& who = c.enemySide ? static_cast<CBattleObj&>(enemy) : unit;
        EXPECT_EQ(who.StatusTicksNow(5, 0), c.ticks)
            << "kind " << c.kind << " enemy " << c.enemySide << " switch " << c.doubleSpeed << " battle "
            << c.battleCounter << " clock " << c.clock;
    }
    g_MapMode.battleCounter = savedCounter;
    g_GameRecord.clock = 0;
}

TEST_F(TurnTest, HazardDamageByAmountElementRateAndDaylight) {
    // An element the month neither favours nor opposes at these clocks.
    std::int32_t kFireIndex = elements::IndexOf(elements::kFire);
    for (std::int32_t e : {elements::IndexOf(elements::kIce), elements::IndexOf(elements::kWind)}) {
        const int month = GetMonth(0);  // the month of every clock below
        if (kFireIndex != FavouredElementOfMonth(month) && kFireIndex != OpposedElementOfMonth(month)) break;
        kFireIndex = e;
    }
    const auto option = [](std::uint32_t amount, std::int32_t element, bool dayOnly) {
        return (amount << 8) | (static_cast<std::uint32_t>(element + 1) << 16) | (dayOnly ? 0x100000u : 0u);
    };
    const struct {
        std::uint32_t options;
        double rate;
        std::int32_t clock;
        std::int32_t damage;
        bool flag;
    } cases[] = {
        {option(20, -1, false), 150, 0, 20, true},          // no element: the amount
        {option(20, kFireIndex, false), 150, 0, 30, true},  // 150 % of 20
        {option(20, kFireIndex, false), 200, 0, 40, false}, // 200 % clears the flag
        {option(20, -1, true), 100, 1800, 20, true},        // hour 12: by day
        {option(20, -1, true), 100, 4200, 0, true},         // hour 20: night, none
    };
    for (const auto& c : cases) {
        character.elementRates[static_cast<std::size_t>(kFireIndex)].Set(c.rate);
        g_GameRecord.clock = c.clock;
        bool flag = true;
        EXPECT_EQ(unit.GetHazardDamage(c.options, flag), c.damage) << c.options << " " << c.clock;
        EXPECT_EQ(flag, c.flag) << c.options;
    }
}

// A new map option cancels the party side's charging of an action of the kind
// it forbids: physical (kind 1) under 0x10, magic (kind 2) under 0x20000000.
TEST_F(TurnTest, AMapOptionCancelsTheChargingOfTheKindItForbids) {
    const struct {
        bool enemySide;
        std::uint32_t kind;
        std::uint32_t option;
        bool cancelled;
    } cases[] = {
        {false, 1, 0x10, true},        {false, 1, 0x20000000, false}, {false, 2, 0x20000000, true},
        {false, 2, 0x10, false},       {true, 1, 0x10, false},
    };
    for (const auto& c : cases) {
        CBattleObj& who = c.enemySide ? static_cast<CBattleObj&>(enemy) : unit;
        g_ComSkillTable[kAction].skillClass = c.kind;
        Charge(who, c.enemySide ? kUnitSlot : kEnemySlot);
        who.ApplyMapOption(*map, c.option);
        EXPECT_EQ(who.actionState, c.cancelled ? 0 : 1) << c.enemySide << " " << c.kind << " " << c.option;
    }
}

// A unit down for 3600 frames past its defeat is healed by 1, unless petrified.
TEST_F(TurnTest, LateRevivalAfterAnHourOfFramesDown) {
    const struct {
        std::int32_t downCounter;
        std::int32_t status;
        std::int32_t hpAfter;
    } cases[] = {{32 + 3599, -1, 0}, {32 + 3600, -1, 1}, {32 + 3600, 10, 0}};
    for (const auto& c : cases) {
        character.statuses.clear();
        if (c.status >= 0) Put(character, c.status, 0);
        character.RefreshStatusFlags();
        character.hp.Set(0);
        unit.downCounter = c.downCounter;
        unit.TryLateRevival(*map);
        EXPECT_EQ(unit.GetHP(), c.hpAfter) << c.downCounter << " " << c.status;
    }
}

// While the map is paused the two frame timers still run down.
TEST_F(TurnTest, PausedFramesCountTheTimersDown) {
    auto* own = dynamic_cast<CBattleObj*>(&map->Unit(kFirstFriendSlot));
    ASSERT_NE(own, nullptr);
    own->countdown = 10;
    own->targetMarkCountdown = 20;
    map->pauseFlag = 1;
    map->Update();
    EXPECT_EQ(own->countdown, 9);
    EXPECT_EQ(own->targetMarkCountdown, 19);
}

// "地形・環境ダメージ半減" is one switch: it halves a terrain blow on a party
// member (40 of power 40 on 100 becomes 20) and the ground's hazard in a party
// unit's own turn (20 a tenth, so 2 HP every sixth frame, becomes 1).
TEST_F(TurnTest, OneSwitchHalvesTerrainDamageInABlowAndInTheTurn) {
    CBattleCharacter whose;
    whose.maxHp.Set(100);
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    map->unitTable[4] = &member;
    CComSkillData& skill = g_ComSkillTable[kAction];
    skill.effectMask = 0x1;
    skill.levels[0].effectParams[0x1] = SkillEffect{0, {40, 0x40000 | 0x2000000, 0, 0, -1}};
    for (const bool halved : {false, true}) {
        SCOPED_TRACE(halved);
        g_GameRecord.orderStatus.states[OrderState::kHalfTerrainDamage] = halved ? 1 : 0;
        whose.hp.Set(100);
        CAction blow;
        blow.actor = &enemy;
        blow.actionNumber = kAction;
        blow.level = 1;
        blow.targetSlot = 4;
        blow.targets[0] = &member;
        blow.targetCount = 1;
        ResolveActionHit(blow, *map, nullptr);
        EXPECT_EQ(member.GetHP(), halved ? 80 : 60);

        character.hp.Set(50);
        map->mapOption = 20 << 8;  // the ground's hazard: 20, no element
        map->mapFrameCounter = 6;
        Frame(unit);
        EXPECT_EQ(unit.GetHP(), halved ? 49 : 48);
    }
    map->unitTable[4] = nullptr;
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The ground's action: the first action entry of the terrain kind under the
// unit starts action 6 with the entry's value, on the unit itself, its name
// shown and holding the clock; a fallen unit and ground without the entry
// start nothing.
TEST_F(TurnTest, TheGroundStartsItsActionOnAStandingUnit) {
    const std::int32_t kind = map->GetTerrainKind(64, 96);
    ASSERT_GE(kind, 0);
    const struct {
        std::vector<FieldAttribute> attributes;
        std::int32_t hp;
        std::int32_t level;  // -1: no action
        const char* what;
    } cases[] = {
        {{{129, 5, 0}, {128, 3, 0}, {128, 1, 0}}, 40, 3, "the first entry of its kind: a hole"},
        {{{128, 1, 0}}, 0, -1, "a fallen unit"},
        {{{129, 5, 0}}, 40, -1, "no action entry"},
    };
    for (const auto& c : cases) {
        g_FieldTable[static_cast<std::size_t>(kind)].attributes = c.attributes;
        character.hp.Set(c.hp);
        unit.x = 64;
        unit.y = 96;
        map->runningActions.clear();
        unit.ApplyFieldEffect(*map);
        if (c.level < 0) {
            EXPECT_TRUE(map->runningActions.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(map->runningActions.size(), 1u) << c.what;
        const CAction& action = *map->runningActions[0];
        EXPECT_EQ(action.actor, &unit) << c.what;
        EXPECT_EQ(action.actionNumber, 6) << c.what;
        EXPECT_EQ(action.level, c.level) << c.what;
        EXPECT_EQ(action.targetSlot, kUnitSlot) << c.what;
        EXPECT_TRUE(action.blocking) << c.what;
    }
    map->runningActions.clear();
}

}  // namespace
}  // namespace qm
