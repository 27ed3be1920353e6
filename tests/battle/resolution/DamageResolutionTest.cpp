#include <gtest/gtest.h>

#include "battle/core/Action.h"
#include "battle/resolution/DamageResolution.h"
#include "data/DataTables.h"
#include "game/catalogue/AutoSkillData.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemIds.h"
#include "game/character/PlayerCharacter.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Input.h"
#include "support/BattleUnitFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

constexpr std::uint32_t kEvadable = 0x4000, kCritical = 0x8000, kNoSpread = 0x40000, kEvadeNoEffect = 0x80000;

class DamageResolutionTest : public BattleUnitFixture {
protected:
    DamageResolutionTest() {
        enemy.enemy.maxHp.Set(1000);
        enemy.enemy.hp.Set(500);
    }
    std::int32_t Hit(CBattleObj* user, std::uint32_t flags, std::uint32_t options, bool mp = false) {
        return ResolveDamage(*map, nullptr, user, &enemy, 100, flags, 0, options, -1, mp, 1);
    }
};

// An evadable hit that may be critical, on an enemy: the hit roll, the
// critical roll, the spread's two draws and the pop-up's two, in that order.
TEST_F(DamageResolutionTest, PlainHitDrawsSixTimesAndTakesTheSpreadAmount) {
    ScriptDraws({{0, 100}, {99, 100}, {0, 501}, {0, 2}, {16, 33}, {16, 33}});
    EXPECT_EQ(Hit(&unit, kEvadable | kCritical, 0), 97);  // 100 x 0.975 + 0
    EXPECT_EQ(g_GlobalInput.random.idx, 6);
    EXPECT_EQ(enemy.GetHP(), 403);
    EXPECT_NE(NewestLog().find(" 97 ダメージ"), std::string::npos);
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "97");
}

TEST_F(DamageResolutionTest, SpreadRunsFrom975To1025PlusZeroOrOne) {
    struct Case { int spread, extra, expected; };
    for (const Case c : {Case{0, 0, 97}, Case{500, 0, 102}, Case{250, 1, 101}, Case{500, 1, 103}}) {
        enemy.enemy.hp.Set(500);
        ScriptDraws({{c.spread, 501}, {c.extra, 2}, {0, 33}, {0, 33}});
        EXPECT_EQ(Hit(&unit, 0, 0), c.expected) << c.spread << "/" << c.extra;
    }
}

TEST_F(DamageResolutionTest, RefusedAndEvadedHitsChangeNothing) {
    struct Case { const char* name; CBattleObj* user; std::uint32_t flags, options; int expected, draws; };
    const Case cases[] = {
        {"self-inflicted without a user", nullptr, 0, 0x200000, -2, 0},
        {"other side only, no user", nullptr, 0, 0x100, -2, 0},
        {"evaded", &unit, kEvadable, 0, -1, 1},
        {"evaded counting as no effect", &unit, kEvadable | kEvadeNoEffect, 0, -2, 1},
    };
    for (const Case& c : cases) {
        ScriptDraws({{99, 100}});
        EXPECT_EQ(Hit(c.user, c.flags, c.options), c.expected) << c.name;
        EXPECT_EQ(g_GlobalInput.random.idx, c.draws) << c.name;
        EXPECT_EQ(enemy.GetHP(), 500) << c.name;
    }
}

// The evasion roll: 命中 less 回避, raised to 30, halved by option 0x10, held
// at 100, then the user's blindness and the swift status; a target with MP
// and auto skill 158 turns away every hit below 100 without a draw. Each case
// gives the hit value H: a roll of H - 1 hits and a roll of H misses.
TEST_F(DamageResolutionTest, TheHitRollFloorsHalvesCapsAndTheMpWallTurnsAwayTheRest) {
    constexpr std::int32_t kDarkness = 6, kSwift = 60, kSleep = 0, kMpWall = 158;
    struct Case {
        const char* name;
        int accuracy, evasion;
        std::uint32_t options;
        int userStatus, targetStatus;
        bool wall, noUser;
        int hit;  // 100: every roll hits; 0: no roll, a miss
    };
    const Case cases[] = {
        {"80 against 20", 80, 20, 0, -1, -1, false, false, 60},
        {"40 against 30: raised to the floor of 30", 40, 30, 0, -1, -1, false, false, 30},
        {"the floor, then halved", 40, 30, 0x10, -1, -1, false, false, 15},
        {"130 halved before the cap of 100", 150, 20, 0x10, -1, -1, false, false, 65},
        {"held at 100", 150, 20, 0, -1, -1, false, false, 100},
        {"a blinded user halves it", 80, 20, 0, kDarkness, -1, false, false, 30},
        {"a swift user: + 15", 80, 20, 0, kSwift, -1, false, false, 75},
        {"a swift target: x 0.85", 80, 20, 0, -1, kSwift, false, false, 51},
        {"no user: 100 less the evasion", 80, 20, 0, -1, -1, false, true, 80},
        {"an asleep target is always hit", 10, 90, 0, -1, kSleep, false, false, 100},
        {"the MP wall turns away 60", 80, 20, 0, -1, -1, true, false, 0},
        {"the MP wall lets 100 through", 150, 20, 0, -1, -1, true, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character.accuracy.Set(c.accuracy);
        enemy.enemy.evasion.Set(c.evasion);
        character.ClearStatuses();
        enemy.enemy.ClearStatuses();
        if (c.userStatus >= 0) Put(character, c.userStatus, 1);
        else character.RefreshStatusFlags();
        if (c.targetStatus >= 0) Put(enemy.enemy, c.targetStatus, 1);
        else enemy.enemy.RefreshStatusFlags();
        if (c.wall && !enemy.enemy.HoldsAutoSkill(kMpWall)) {
            ASSERT_TRUE(enemy.enemy.AddAutoSkill(kMpWall, 1));
        }
        CBattleObj* user = c.noUser ? nullptr : &unit;
        if (c.hit == 0) {
            ScriptDraws({{0, 100}});
            EXPECT_FALSE(RollDamageHit(user, enemy, c.options, 1, false));
            EXPECT_EQ(g_GlobalInput.random.idx, 0);
        } else {
            ScriptDraws({{c.hit - 1, 100}});
            EXPECT_TRUE(RollDamageHit(user, enemy, c.options, 1, false));
            if (c.hit < 100) {
                ScriptDraws({{c.hit, 100}});
                EXPECT_FALSE(RollDamageHit(user, enemy, c.options, 1, false));
            }
        }
        if (c.wall) {
            enemy.enemy.mp.Set(0);  // with no MP left the wall lets the roll decide
            ScriptDraws({{c.hit == 0 ? 59 : 99, 100}});
            EXPECT_TRUE(RollDamageHit(user, enemy, c.options, 1, false));
            enemy.enemy.mp.Set(20);
        }
    }
}

// Defence comes off the base first; only what is left meets the attack-rate
// floor: below the rate m it moves half way up to m, and when that is still
// below m / 2 it becomes half of itself plus m / 4. The weapon flag then
// multiplies by m. 腕力 30 and 攻撃倍率 20, no spread, power 100. Magic
// defence takes the target's 魔力 (10) instead, with plain defence or alone.
TEST_F(DamageResolutionTest, DefenceComesOffBeforeTheAttackRateFloor) {
    constexpr std::uint32_t kStrengthBase = 0x100, kWeapon = 0x1000, kDefence = 0x2000, kMagicDefence = 0x200000;
    character.strength.Set(30);
    character.attackRate.Set(20);
    enemy.enemy.magic.Set(10);
    struct Case { int defence; std::uint32_t flags; int damage; };
    const Case cases[] = {
        {0, kDefence, 30},            // 30 is not below 20: kept
        {25, kDefence, 12},           // 5 -> (5 + 20) / 2 = 12.5
        {40, kDefence, 7},            // -10 -> 5, below 10 -> 2.5 + 5 = 7.5
        {25, 0, 30},                  // no defence flag: the target's defence is not read
        {25, kDefence | kWeapon, 250},  // 12.5 x 20
        {25, kMagicDefence, 20},      // 30 - 10, not below 20
        {25, kDefence | kMagicDefence, 20},  // the 魔力 replaces the defence
    };
    for (const Case& c : cases) {
        enemy.enemy.defence.Set(c.defence);
        enemy.enemy.hp.Set(1000);
        ScriptDraws({{0, 33}, {0, 33}});
        EXPECT_EQ(ResolveDamage(*map, nullptr, &unit, &enemy, 100, kStrengthBase | kNoSpread | c.flags, 0, 0, -1,
                                false, 1),
                  c.damage)
            << c.defence << " " << c.flags;
    }
}

// What a hit puts on, and for how long: auto skill 180 turns the hit into
// HP↓ for 99999 seconds; a status attack of the user lasts the status's own
// default time (45 seconds here, 2700 frames).
TEST_F(DamageResolutionTest, StatusesAHitPutsOnLastTheirOwnTimes) {
    constexpr std::int32_t kHpDown = 20, kPoison = 3, kWeaponHit = 0x1000;
    CAction action;
    g_StatusTable[kPoison].duration = 45;
    g_StatusTable[kPoison].statusFlags = 0;
    character.statusAdds[kPoison].Set(100);
    // pop-up, the status roll, the status's pop-up
    ScriptDraws({{0, 33}, {0, 33}, {0, 1000}, {0, 33}, {0, 33}});
    ResolveDamage(*map, &action, &unit, &enemy, 10, kNoSpread | kWeaponHit, 0, 0, -1, false, 1);
    ASSERT_TRUE(enemy.HasStatus(kPoison));
    EXPECT_EQ(action.statusResult[0], 45);
    EXPECT_EQ(enemy.enemy.FindStatus(kPoison)->framesLeft, 2700);

    // Skill 88 at 40: HP↓ of 40 % of the hit (100) for 99999 seconds.
    InitAutoSkillTable();
    character.statusAdds[kPoison].Set(0);
    g_AutoSkillTable[88].levels[0] = {40, 0};
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(88, 1));
    ScriptDraws({{0, 33}, {0, 33}});
    EXPECT_EQ(ResolveDamage(*map, &action, &unit, &enemy, 100, kNoSpread, 0, 0, -1, false, 1), 100);
    ASSERT_TRUE(enemy.HasStatus(kHpDown));
    EXPECT_EQ(enemy.enemy.FindStatus(kHpDown)->power, 40);
    EXPECT_EQ(enemy.enemy.FindStatus(kHpDown)->framesLeft, 99999 * 60);
    enemy.enemy.ClearStatuses();
    enemy.enemy.RefreshStatusFlags();
    enemy.enemy.hp.Set(490);

    ASSERT_TRUE(enemy.enemy.AddAutoSkill(180, 1));
    ScriptDraws({{0, 1000}, {0, 33}, {0, 33}});
    EXPECT_EQ(ResolveDamage(*map, &action, &unit, &enemy, 100, kNoSpread, 0, 0, -1, false, 1), 100);
    EXPECT_EQ(enemy.GetHP(), 490) << "the HP stay as the first hit left them";
    ASSERT_TRUE(enemy.HasStatus(kHpDown));
    EXPECT_EQ(enemy.enemy.FindStatus(kHpDown)->power, 20);  // a fifth of the hit
    EXPECT_EQ(action.statusResult[0], 99999);
}

// Statuses put on "by default" take the status table's time: the wounds of a
// heavy hit on a party unit, 防御↓ from auto skill 291 and the revival wait
// of a defeated unit with skill 28.
TEST_F(DamageResolutionTest, StatusesPutOnByDefaultTakeTheTablesTime) {
    constexpr std::int32_t kDefenceDown = 19;
    InitAutoSkillTable();
    g_StatusTable[kDefenceDown].duration = 30;
    g_StatusTable[kDefenceDown].statusFlags = 0;
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(291, 1));
    // pop-up, the status roll (chance 2000), its pop-up
    ScriptDraws({{0, 33}, {0, 33}, {0, 1000}, {0, 33}, {0, 33}});
    ResolveDamage(*map, nullptr, &unit, &enemy, 10, kNoSpread, 0, 0, -1, false, 1);
    ASSERT_TRUE(enemy.HasStatus(kDefenceDown));
    EXPECT_EQ(enemy.enemy.FindStatus(kDefenceDown)->framesLeft, 1800);
    EXPECT_EQ(enemy.enemy.FindStatus(kDefenceDown)->power, 3);

    // A party unit at 50 of 100 HP loses 25: n = 125, a sure wound first.
    constexpr std::int32_t kArmWound = 8;
    g_StatusTable[kArmWound].duration = 20;
    g_StatusTable[kArmWound].statusFlags = 0;
    CBattleCharacter whose;
    whose.maxHp.Set(100);
    whose.hp.Set(50);
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    ScriptDraws({{0, 33}, {0, 33}, {1, 3}, {0, 1000}, {0, 33}, {0, 33}, {1, 3}, {999, 1000}});
    ResolveDamage(*map, nullptr, nullptr, &member, 25, kNoSpread, 0, 0, -1, false, 1);
    ASSERT_TRUE(whose.HasStatus(kArmWound));
    EXPECT_EQ(whose.FindStatus(kArmWound)->framesLeft, 1200);

    // A defeat with skill 28 at 5: the revival wait, first value 5, for the
    // table's 12 seconds.
    constexpr std::int32_t kAwaitRevival = 74;
    g_StatusTable[kAwaitRevival].duration = 12;
    g_StatusTable[kAwaitRevival].statusFlags = 0x800;  // may be put on a unit that is out
    g_AutoSkillTable[28].levels[0] = {5, 0};
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(28, 1));
    ScriptDraws({{0, 1000}, {0, 33}, {0, 33}, {0, 33}, {0, 33}});
    ResolveDamage(*map, nullptr, &unit, &enemy, 600, kNoSpread, 0, 0, -1, false, 1);
    ASSERT_TRUE(enemy.HasStatus(kAwaitRevival));
    EXPECT_EQ(enemy.enemy.FindStatus(kAwaitRevival)->power, 5);
    EXPECT_EQ(enemy.enemy.FindStatus(kAwaitRevival)->framesLeft, 720);
}

TEST_F(DamageResolutionTest, MpDamageTakesMpAndAnswersZero) {
    ScriptDraws({{0, 33}, {0, 33}});
    EXPECT_EQ(ResolveDamage(*map, nullptr, &unit, &enemy, 10, kNoSpread, 0, 0, -1, true, 1), 0);
    EXPECT_EQ(enemy.GetMP(), 10);
    EXPECT_EQ(enemy.GetHP(), 500);
    EXPECT_NE(NewestLog().find("10 ダメージ (MP)"), std::string::npos);
}

// A short list reads 0 for a missing power, flags, elements or notes, but -1
// (no hit sound) for a missing fifth value, and the log line says so.
TEST_F(DamageResolutionTest, ShortParameterListReadsZeroForWhatIsMissingAndNoSound) {
    LogCapture log;
    const std::int32_t list[] = {150, 0x4000};
    const DamageParams p = ReadDamageParams(list);
    EXPECT_EQ(p.power, 150);
    EXPECT_EQ(p.flags, 0x4000u);
    EXPECT_EQ(p.elements, 0);
    EXPECT_EQ(p.options, 0u);
    EXPECT_EQ(p.hitKind, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds 2 of 5 values")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a missing hit sound reads -1 (none plays)")) << log.Text();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "the rest read 0")) << log.Text();
}

TEST(ExperienceScaledPercentTest, CutsByKillsAndNeverBelowAQuarter) {
    struct Case { int a, b, low, high, kills, expected; };
    const Case cases[] = {
        {0, 20, 0, 10, 5, 100},     // no start value: no cut, no division by 0
        {100, 20, 0, 10, 5, 40},    // v = 100 + 5 x -80 / 10 = 60
        {100, 20, 0, 10, 0, 25},    // v = A moves to 99: 1 %, raised to 25
        {100, 20, 0, 10, 10, 79},   // v = B moves to 21
        {100, 20, 0, 10, 50, 79},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExperienceScaledPercent(c.a, c.b, c.low, c.high, c.kills), c.expected) << c.kills;
}


TEST(RepdigitDeathChanceTest, WalksFromEightDigitsDownAndStopsBelowTheAmount) {
    struct Case { int amount, chance; };
    const Case cases[] = {
        {7777, 1000},     // seven times 1111
        {2222, 200},      // the walk's 200 for four digits
        {77777777, 1000}, {22222222, 600}, {5555555, 500}, {444444, 400}, {33333, 300}, {999, 100},
        {99, 0},          // two digits: the walk ends at 111
        {8888, 200},      // eight times 1111: not seven, the step's own chance
        {2220, 0},        // 1111 is below it and does not divide it: the walk ends
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RepdigitDeathChance(c.amount), c.chance) << c.amount;
}

TEST_F(DamageResolutionTest, RepdigitHitOnAHolderGivesInstantDeath) {
    InitAutoSkillTable();
    ASSERT_TRUE(character.AddAutoSkill(140, 1));
    enemy.enemy.maxHp.Set(99999);
    struct Case { int power; bool death; };
    for (const Case c : {Case{7777, true}, Case{2222, true}, Case{2223, false}}) {
        enemy.enemy.hp.Set(50000);
        enemy.enemy.RemoveStatus(11);
        enemy.enemy.RefreshStatusFlags();
        ScriptDraws({{0, 33}, {0, 33}});
        EXPECT_EQ(ResolveDamage(*map, nullptr, &unit, &enemy, c.power, kNoSpread, 0, 0, -1, false, 1), c.power);
        EXPECT_EQ(enemy.HasStatus(11), c.death) << c.power;
    }
}

// Heavy damage on a party unit (100 HP at most) rolls wounds: n = amount x 100
// / HP left + 25, n / 100 wounds at chance 100 and one at n mod 100; each
// wound is 7 + RandInt(3), then the status roll of RandInt(1000) against ten
// times the chance, and a wound that takes shows its pop-up (x and y). Every
// draw here reads 1 of 3: wound 8 (an arm wound) and a roll of 500.
TEST_F(DamageResolutionTest, HeavyDamageOnThePartyRollsWounds) {
    CBattleCharacter whose;
    whose.maxHp.Set(100);
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    // A unit the hit fells shows the hit's number all the same (its two
    // position draws come after the wounds) and takes no status.
    struct Case { const char* name; int hp, power; std::uint32_t flags; int draws; bool armWound; };
    const Case cases[] = {
        {"the HP left: 125, wounds at 100 (taken) and 25 (missed)", 50, 25, 0, 2 + 4 + 2, true},
        {"40 left: 50, one at 50 that the roll of 500 misses", 50, 10, 0, 2 + 2, false},
        {"none left: 1000, ten at 100 and one at 0, none taken by the fallen", 50, 60, 0, 11 * 2 + 2, false},
        {"at half or more: none", 100, 10, 0, 2, false},
        {"no wounds flag", 50, 25, 0x8000000, 2, false},
    };
    for (const Case& c : cases) {
        whose.hp.Set(c.hp);
        whose.RemoveStatus(8);
        whose.RefreshStatusFlags();
        // pop-up x and y, then the wounds and their rolls
        std::vector<std::pair<int, int>> draws = {{0, 33}, {0, 33}};
        for (int i = 0; i < 24; ++i) draws.push_back({1, 3});
        ScriptDraws(draws);
        ResolveDamage(*map, nullptr, nullptr, &member, c.power, kNoSpread | c.flags, 0, 0, -1, false, 1);
        EXPECT_EQ(g_GlobalInput.random.idx, c.draws) << c.name;
        EXPECT_EQ(whose.HasStatus(8), c.armWound) << c.name;
    }
}


TEST_F(DamageResolutionTest, TotalsKeepTheDamageDealtTakenAndTheLargestHit) {
    CBattleCharacter whose;
    whose.maxHp.Set(1000);
    whose.hp.Set(1000);
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    enemy.enemy.enemyRecord = &g_EnemyJobTable[5];
    enemy.enemy.maxHp.Set(99999);
    enemy.enemy.hp.Set(99999);
    struct Hit { CBattleObj* user; CBattleObj* target; int power; };
    const Hit hits[] = {{&enemy, &member, 30}, {&enemy, &member, 20}, {&enemy, &member, 40},
                        {&member, &enemy, 100}, {&member, &enemy, 25}};
    for (const Hit& h : hits) {
        ScriptDraws({{0, 33}, {0, 33}});
        ResolveDamage(*map, nullptr, h.user, h.target, h.power, kNoSpread | 0x1000000, 0, 0, -1, false, 1);
    }
    EXPECT_EQ(member.damageTaken, 90);
    EXPECT_EQ(member.largestHit, 40);
    EXPECT_EQ(member.largestHitKind, 5);
    EXPECT_EQ(member.largestHitAction, -1);
    EXPECT_EQ(enemy.damageDealt, 90);
    EXPECT_EQ(enemy.damageTaken, 0);  // only party units keep it
    EXPECT_EQ(g_GameRecord.statistics.totalDamage, 125);  // a party user's hits only
    EXPECT_EQ(member.damageDealt, 125);
}


TEST_F(DamageResolutionTest, BrokenWeaponComesBackFromTheStockWithTheEquipmentLock) {
    InitAutoSkillTable();
    InitPlayerJobTable();
    InitWeaponTable();
    InitArmorTable();
    InitAccessoryTable();
    InitStatusTable();
    constexpr std::int32_t kSword = 0;
    CPlayerCharacter& whose = g_GameRecord.party[0];
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    struct Case { const char* name; int stock, battleCounter; std::int32_t slotAfter; int stockAfter; bool locked; };
    const Case cases[] = {
        {"no spare", 0, -33, kNoItem, 0, false},
        {"a spare before the battle", 2, -33, kSword, 1, false},
        {"a spare in the battle", 2, 0, kSword, 1, true},
    };
    for (const Case& c : cases) {
        whose.equipment.items[0] = kSword;
        whose.ComputeBaseParams();
        whose.hp.Set(100);  // a member without a job has no HP of its own
        whose.RemoveStatus(64);
        g_GameRecord.stock[kSword].Set(c.stock);
        g_GameRecord.newItemMarks[kSword] = 1;
        map->battleCounter = c.battleCounter;
        map->log.Clear();
        ResolveWeaponBreak(*map, member, kSword);
        EXPECT_EQ(whose.equipment.items[0], c.slotAfter) << c.name;
        EXPECT_EQ(static_cast<int>(g_GameRecord.stock[kSword].Get()), c.stockAfter) << c.name;
        EXPECT_EQ(member.HasStatus(64), c.locked) << c.name;
        EXPECT_NE(NewestLog().find("武器破壊"), std::string::npos) << c.name;
        EXPECT_EQ(g_GameRecord.newItemMarks[kSword], c.stock > 0 ? 0 : 1) << c.name;
    }
}

// A weapon hit carries the statuses the user's equipment adds, at their
// chance. The fire rod's third attribute (麻痺, 30) counts only from its
// upgrade stage 1, whose stage counts three attributes (stage 0 counts two).
// Chance 30 is 300 in tenths: a roll of 299 takes, 300 misses. Draws: the
// pop-up's x and y, then the status roll when there is a chance at all.
TEST_F(DamageResolutionTest, WeaponHitsAddTheStatusesTheEquipmentGives) {
    InitAutoSkillTable();
    InitPlayerJobTable();
    InitWeaponTable();
    InitArmorTable();
    InitAccessoryTable();
    InitStatusTable();
    constexpr std::int32_t kFireRod = 169, kParalysis = 4, kWeaponHit = 0x1000;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    CPlayerCharacter& whose = g_GameRecord.party[0];
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    whose.equipment.items[0] = kFireRod;
    struct Case { const char* name; int stage, value, roll; bool taken; int draws; };
    const Case cases[] = {
        {"stage 0: not in force, no roll", 0, 0, 0, false, 2},
        {"stage 1: roll 300 misses", 1, 30, 300, false, 3},
        {"stage 1: roll 299 takes", 1, 30, 299, true, -1},
    };
    for (const Case& c : cases) {
        g_GameRecord.upgradeLevels[kFireRod].Set(c.stage);
        whose.ComputeBaseParams();
        whose.hp.Set(100);
        enemy.enemy.hp.Set(500);
        enemy.enemy.RemoveStatus(kParalysis);
        enemy.enemy.RefreshStatusFlags();
        EXPECT_EQ(StatusAttackValue(member, kParalysis), c.value) << c.name;
        EXPECT_EQ(StatusAttackValue(member, 3), 0) << c.name;
        ScriptDraws({{0, 33}, {0, 33}, {c.roll, 1000}, {0, 33}, {0, 33}, {0, 33}, {0, 33}});
        ResolveDamage(*map, nullptr, &member, &enemy, 10, kNoSpread | kWeaponHit, 0, 0, -1, false, 1);
        EXPECT_EQ(enemy.HasStatus(kParalysis), c.taken) << c.name;
        if (c.draws >= 0) {
            EXPECT_EQ(g_GlobalInput.random.idx, c.draws) << c.name;
        }
    }
    EXPECT_EQ(StatusAttackValue(unit, 40), 0);  // outside the ailments
}

}  // namespace
}  // namespace qm::test
