#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/ActionHit.h"
#include "data/DataTables.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Input.h"
#include "support/BattleUnitFixture.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

constexpr std::int32_t kNumber = 300;

class ActionHitTest : public BattleUnitFixture {
protected:
    ActionHitTest() {
        enemy.enemy.maxHp.Set(1000);
        enemy.enemy.hp.Set(500);
    }
    // Action kNumber with `mask` and `values`, aimed by the party unit at the enemy.
    void Define(std::uint64_t mask, std::vector<std::int32_t> values, std::uint32_t flagWord = 0x101) {
        g_ComSkillTable[kNumber].Set(kNumber, flagWord, 0, "test", mask, {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, values}});
        action.actor = &unit;
        action.actionNumber = kNumber;
        action.level = 1;
        action.targetSlot = kEnemySlot;
        action.targets[0] = &enemy;
        action.targetCount = 1;
    }
    bool Missed() const { return Count("ミス！") > 0; }
    int Count(const std::string& line) const {
        int n = 0;
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message.find(line) != std::string::npos) ++n;
        return n;
    }
    CAction action;
};

TEST_F(ActionHitTest, CureOnlyNeverMisses) {
    Define(0x20, std::vector<std::int32_t>(static_cast<std::size_t>(EffectValueCount(0x20)), 0));
    ScriptDraws({});
    EXPECT_EQ(ResolveActionHit(action, *map, nullptr), &enemy);
    EXPECT_FALSE(Missed());
    EXPECT_TRUE(map->popups.empty());
    EXPECT_FALSE(action.firstResolution);
}

TEST_F(ActionHitTest, CovererTakesTheHit) {
    Define(0x1, {100, 0x40000, 0, 0, -1});
    // The enemy's cover names the unit in the party slot: it takes the blow.
    Put(enemy.enemy, 59, kUnitSlot);
    ScriptDraws({{16, 33}, {16, 33}, {16, 33}, {16, 33}});
    ResolveActionHit(action, *map, nullptr);
    EXPECT_EQ(enemy.GetHP(), 500);
    EXPECT_EQ(unit.GetHP(), 0);  // 100 off the coverer's 50, no spread
}


// A skill of one level asked for at a later level (a caller that passes its
// own level, whatever the record holds) still strikes with the level it has.
TEST_F(ActionHitTest, ALevelTheRecordLacksReadsItsLastLevel) {
    Define(0x1, {100, 0x40000, 0, 0, 128});
    for (const std::int32_t level : {2, 3}) {
        enemy.enemy.hp.Set(500);
        action.level = level;
        ScriptDraws({{16, 33}, {16, 33}, {16, 33}, {16, 33}});
        ResolveActionHit(action, *map, nullptr);
        EXPECT_EQ(enemy.GetHP(), 400) << "level " << level;  // 100 off 500, no spread
    }
}

// Damage 100 (evadable, no spread), then status 19 for 600 s at chance 100.
// (A negative value would end the level's list: the hit kind is 0.)
const std::vector<std::int32_t> kHitThenStatus = {100, 0x44000, 0, 0, 0, 19, 100, 0, 600, 3, 0};

TEST_F(ActionHitTest, StatusKindsRunAfterAnEvasionButNotAfterNoEffect) {
    struct Case { const char* name; std::uint32_t extraFlags; bool statusTaken; };
    const Case cases[] = {
        {"evaded (-1)", 0, true},
        {"evaded counting as no effect (-2)", 0x80000, false},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values = kHitThenStatus;
        values[1] |= static_cast<std::int32_t>(c.extraFlags);
        Define(0x1 | 0x4, values);
        enemy.enemy.RemoveStatus(19);
        map->log.Clear();
        ScriptDraws({{99, 100}, {16, 33}, {16, 33}});
        EXPECT_EQ(ResolveActionHit(action, *map, nullptr), &enemy) << c.name;
        EXPECT_EQ(enemy.GetHP(), 500) << c.name;
        EXPECT_EQ(enemy.HasStatus(19), c.statusTaken) << c.name;
        EXPECT_EQ(Missed(), !c.statusTaken) << c.name;
    }
}

// A defeated unit takes no status, so the stop shows against the same hit
// without it.
TEST_F(ActionHitTest, StopKindStopsLaterKindsAfterAHitThatDoesNotDefeat) {
    struct Case { const char* name; std::uint64_t stop; bool statusTaken; };
    for (const Case c : {Case{"with the stop", 0x1000000, false}, Case{"without", 0, true}}) {
        Define(0x1 | 0x4 | c.stop, {100, 0x40000, 0, 0, 0, 19, 100, 0, 600, 3, 0});
        enemy.enemy.hp.Set(500);
        enemy.enemy.RemoveStatus(19);
        ScriptDraws({{16, 33}, {16, 33}});
        ResolveActionHit(action, *map, nullptr);
        EXPECT_EQ(enemy.GetHP(), 400) << c.name;
        EXPECT_EQ(enemy.HasStatus(19), c.statusTaken) << c.name;
        EXPECT_FALSE(Missed()) << c.name;
    }
}

// The skills that do their work only when the blow kills, with their own
// records and classes: a blow that kills gives the on-defeat effect, one
// that leaves the enemy standing gives nothing.
TEST_F(ActionHitTest, TheStopKindLetsADefeatThroughToTheLaterKinds) {
    InitComSkillTable();
    InitStatusTable();
    map->gatheringFlag = 1;
    character.strength.Set(50);
    character.attackRate.Set(2.0);
    for (CNumber& rate : enemy.enemy.elementRates) rate.Set(100);
    struct Case {
        const char* name;
        std::int32_t number;
        std::function<bool()> gaveEffect;
    };
    const Case cases[] = {
        // Eats the target: strength, magic and speed up on the eater.
        {"117 (eat)", 117, [&] { return unit.HasStatus(32) && unit.HasStatus(33) && unit.HasStatus(34); }},
        // Heals half the user's maximum HP and 15 % of its maximum MP.
        {"266 (slaughter)", 266, [&] { return unit.GetHP() == 100 && unit.GetMP() == 26; }},
        // Grass on the target's tile, in the highest free heap slot.
        {"267 (clear the land)", 267, [&] { return map->objects[220] != nullptr; }},
        // The rare drop made sure.
        {"268 (fell)", 268, [&] { return enemy.sureRare != 0; }},
    };
    for (const Case& c : cases) {
        for (const bool kills : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (kills ? ", killing" : ", not killing"));
            character.hp.Set(50);
            character.mp.Set(20);
            character.ClearStatuses();
            character.RefreshStatusFlags();
            enemy.sureRare = 0;
            enemy.enemy.maxHp.Set(100000);
            enemy.enemy.hp.Set(kills ? 1 : 100000);
            map->runningActions.clear();
            CAction* made = CreateAction(*map, &unit, c.number, 1, kEnemySlot, 0, 0, 0);
            ASSERT_NE(made, nullptr);
            // Every roll the lowest: the blow lands without spread, every status takes.
            ScriptDraws(std::vector<std::pair<int, int>>(64, {0, 100000}));
            ResolveActionHit(*made, *map, nullptr);
            ASSERT_EQ(enemy.GetHP() <= 0, kills);
            EXPECT_EQ(c.gaveEffect(), kills);
        }
    }
}

TEST_F(ActionHitTest, ReflectionResolvesOnTheActorAndCountsDown) {
    Define(0x1, {10, 0x40000, 0, 0, -1}, 0x2);
    Put(enemy.enemy, 47, 2);
    struct Step { int actorHp; bool reflectLeft; int countLeft; };
    for (const Step s : {Step{40, true, 1}, Step{30, false, 0}}) {
        ScriptDraws({{16, 33}, {16, 33}, {16, 33}, {16, 33}});
        EXPECT_EQ(ResolveActionHit(action, *map, nullptr), &enemy);
        EXPECT_EQ(unit.GetHP(), s.actorHp);
        EXPECT_EQ(enemy.GetHP(), 500);
        ASSERT_EQ(enemy.HasStatus(47), s.reflectLeft);
        if (s.reflectLeft) {
            EXPECT_EQ(enemy.enemy.FindStatus(47)->power, s.countLeft);
        }
    }
    EXPECT_EQ(Count("魔法を反射！"), 2);
}

TEST_F(ActionHitTest, DoubleResolutionShowsAMissForEachAndAllMissedGivesGuidance) {
    InitAutoSkillTable();
    ASSERT_TRUE(character.AddAutoSkill(125, 1));
    ASSERT_TRUE(character.AddAutoSkill(201, 1));
    Define(0x1, {100, 0x44000, 0, 0, -1});
    ScriptDraws({{99, 100}, {99, 100}, {16, 33}, {16, 33}, {16, 33}, {16, 33}});
    ResolveActionHit(action, *map, nullptr);
    // One hit roll and one MISS! position (x, y) per resolution, then the
    // guidance status's roll and its pop-up position.
    EXPECT_EQ(g_GlobalInput.random.idx, 2 * 3 + 3);
    EXPECT_EQ(Count("ミス！"), 2);
    EXPECT_EQ(enemy.GetHP(), 500);
    EXPECT_TRUE(unit.HasStatus(54));
}

// The statuses a hit puts on with the status record's own duration: each
// record is given a time of its own here, so the frames left tell which
// duration the status took (seconds x 60; no skill, resistance or medal
// changes any of them).
class DefaultDurationTest : public ActionHitTest {
protected:
    DefaultDurationTest() {
        InitStatusTable();
        InitAutoSkillTable();
        for (const auto& [status, seconds] : {std::pair{7, 11}, {8, 12}, {9, 13}, {19, 40}, {54, 20}, {74, 50}})
            g_StatusTable[static_cast<std::size_t>(status)].duration = seconds;
    }
    static std::int32_t FramesLeft(const CBattleCharacter& who, std::int32_t status) {
        const StatusEntry* entry = who.FindStatus(status);
        return entry != nullptr ? entry->framesLeft : -1;
    }
};

// Heavy damage on a party member (25 off 50 of 100 HP): n = 25 x 100 / 25 +
// 25 = 125, a wound at chance 100 and one at 25. Every draw reads 1 of 3:
// the wounds are 8 (an arm wound), the rolls 500 (the first takes, the second
// misses).
TEST_F(DefaultDurationTest, AWoundLastsItsRecordsTime) {
    CBattleCharacter whose;
    whose.maxHp.Set(100);
    whose.hp.Set(50);
    CPlayerObj member;
    member.character = &whose;
    member.InitBattleState(4, 64, 96);
    member.active = 1;
    map->unitTable[4] = &member;
    Define(0x1, {25, 0x40000, 0, 0, -1});
    action.actor = &enemy;
    action.targets[0] = &member;
    ScriptDraws(std::vector<std::pair<int, int>>(32, {1, 3}));
    ResolveActionHit(action, *map, nullptr);
    map->unitTable[4] = nullptr;
    EXPECT_EQ(member.GetHP(), 25);
    EXPECT_EQ(FramesLeft(whose, 8), 12 * 60);
}

// Auto skill 291 answers a hit that took HP with 防御↓ (first value 3).
TEST_F(DefaultDurationTest, TheDefenceDropOfAutoSkill291LastsItsRecordsTime) {
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(291, 1));
    Define(0x1, {10, 0x40000, 0, 0, -1});
    ScriptDraws(std::vector<std::pair<int, int>>(16, {0, 100000}));
    ResolveActionHit(action, *map, nullptr);
    EXPECT_EQ(enemy.GetHP(), 490);
    EXPECT_EQ(FramesLeft(enemy.enemy, 19), 40 * 60);
    EXPECT_EQ(enemy.StatusPower(19), 3);
}

// A sweep that hit nobody gives the user of auto skill 201 導き.
TEST_F(DefaultDurationTest, GuidanceAfterASweepThatMissedEveryoneLastsItsRecordsTime) {
    ASSERT_TRUE(character.AddAutoSkill(201, 1));
    Define(0x1, {100, 0x44000, 0, 0, -1});
    ScriptDraws({{99, 100}, {16, 33}, {16, 33}, {0, 1000}, {16, 33}, {16, 33}});
    ResolveActionHit(action, *map, nullptr);
    EXPECT_EQ(enemy.GetHP(), 500);
    EXPECT_EQ(FramesLeft(character, 54), 20 * 60);
    EXPECT_EQ(unit.StatusPower(54), 100);
}

// A unit whose auto skill 28 has a first value waits for revival when a blow
// fells it; the first value is that value.
TEST_F(DefaultDurationTest, TheRevivalWaitOfAFelledUnitLastsItsRecordsTime) {
    g_AutoSkillTable[28].levels[0] = AutoSkillLevel{3, 0};
    ASSERT_TRUE(enemy.enemy.AddAutoSkill(28, 1));
    enemy.enemy.hp.Set(5);
    Define(0x1, {100, 0x40000, 0, 0, -1});
    ScriptDraws(std::vector<std::pair<int, int>>(16, {0, 100000}));
    ResolveActionHit(action, *map, nullptr);
    EXPECT_LE(enemy.GetHP(), 0);
    EXPECT_EQ(FramesLeft(enemy.enemy, 74), 50 * 60);
    EXPECT_EQ(enemy.StatusPower(74), 3);
}

// A party member's unit (party slot 2, job 1, roster card 0) beside the
// enemy; another member holds card 1 in party slot 1. From the achievement
// table: kind 72 (defeats) reaches 25 "戦神の如し" at 100, kind 75 (hits
// taken) reaches 34 "傷創の守護者" at 200, kind 10 (one blow's damage) reaches
// 72 "4桁ダメージ" at 1000, worth 100 points.
class PartyRecordTest : public ActionHitTest {
protected:
    static constexpr int kDefeats = 0, kHitsTaken = 3;

    PartyRecordTest() {
        InitAchievementTable();
        InitPlayerJobTable();
        for (int card = 0; card < 2; ++card) g_GameRecord.roster.emplace_back("member", card, "", 0, 0, 1000, 10);
        Join(1, 1);
        Join(2, 0);
        Member().playerJob = &g_PlayerJobTable[1];
        Member().maxHp.Set(100);
        Member().hp.Set(100);
        player.member = &Member();
        player.character = &Member();
        player.InitBattleState(2, 64, 96);
        player.active = 1;
        map->unitTable[2] = &player;
    }
    ~PartyRecordTest() override { map->unitTable[2] = nullptr; }

    static CPlayerCharacter& Member(int slot = 2) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static void Join(int slot, std::int32_t card) {
        Member(slot).inUse = 1;
        Member(slot).partySlot = slot;
        Member(slot).historyIndex = card;
    }
    static const CPersonalHistory& Card(int card) { return g_GameRecord.roster[static_cast<std::size_t>(card)]; }
    // A blow of `power` percent of 100, no spread, from `user` at `target`.
    void Strike(CBattleObj& user, CBattleObj& target, std::int32_t power) {
        Define(0x1, {power, 0x40000, 0, 0, -1});
        action.actor = &user;
        action.targets[0] = &target;
        action.countsForRecord = 1;
        ScriptDraws(std::vector<std::pair<int, int>>(16, {0, 100000}));
        ResolveActionHit(action, *map, nullptr);
    }

    CPlayerObj player;
};

TEST_F(PartyRecordTest, AMembersKillCountsItsDefeatsAndItsBlowCreditsTheMember) {
    Member().values[kDefeats].Set(99);
    enemy.enemy.maxHp.Set(5000);
    enemy.enemy.hp.Set(1000);
    Strike(player, enemy, 1000);
    ASSERT_LE(enemy.GetHP(), 0);
    EXPECT_EQ(Member().values[kDefeats].Get(), 100);
    EXPECT_EQ(Card(0).results.count(25), 1u) << "the hundredth defeat, the member's own";
    // The blow of 1000: the achievement credits the member who struck it
    // (party slot 2, card 0), not the one in the slot numbered like its
    // job (slot 1, card 1).
    EXPECT_EQ(g_GameRecord.achievements.count(72), 1u);
    EXPECT_EQ(Card(0).results.count(72), 1u);
    EXPECT_EQ(Card(1).results.count(72), 0u);
}

TEST_F(PartyRecordTest, AMemberStruckCountsTheHitTaken) {
    Member().values[kHitsTaken].Set(199);
    Strike(enemy, player, 10);
    EXPECT_EQ(player.GetHP(), 90);
    EXPECT_EQ(Member().values[kHitsTaken].Get(), 200);
    EXPECT_EQ(Card(0).results.count(34), 1u);
    EXPECT_EQ(Member().values[kDefeats].Get(), 0) << "no other counter moves";
}

// The state-word bit that marks a member's fall: a member felled by a blow
// while it is set keeps the fallen-by-damage flag.
TEST_F(PartyRecordTest, AFallByABlowIsMarkedOnlyUnderTheFallBit) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        Member().hp.Set(100);
        player.abilityFlags = marked ? 0x40000 : 0;
        player.fallenByDamage = 0;
        Strike(enemy, player, 200);
        EXPECT_LE(player.GetHP(), 0);
        EXPECT_EQ(player.fallenByDamage, marked ? 1 : 0);
    }
}

TEST_F(ActionHitTest, OneTargetKindKeepsOneUnit) {
    CEnemyObj away;
    away.character = &away.enemy;
    away.active = 0;  // out of the battle: excluded
    struct Case { const char* name; CBattleObj* given; int pick; CBattleObj* answer; int enemyHp, unitHp, draws; };
    const Case cases[] = {
        {"drawn: the second", nullptr, 1, &unit, 500, 40, 3},
        {"drawn: the first", nullptr, 0, &enemy, 490, 50, 3},
        {"given", &enemy, 0, &enemy, 490, 50, 2},
        {"given but excluded", &away, 0, nullptr, 500, 50, 0},
    };
    for (const Case& c : cases) {
        Define(0x1 | 0x2000000, {10, 0x40000, 0, 0, -1});
        action.targets[1] = &unit;
        action.targetCount = 2;
        enemy.enemy.hp.Set(500);
        character.hp.Set(50);
        action.firstResolution = true;
        ScriptDraws({{c.pick, 2}, {16, 33}, {16, 33}});
        if (c.given != nullptr) ScriptDraws({{16, 33}, {16, 33}});
        EXPECT_EQ(ResolveActionHit(action, *map, c.given), c.answer) << c.name;
        EXPECT_EQ(enemy.GetHP(), c.enemyHp) << c.name;
        EXPECT_EQ(unit.GetHP(), c.unitHp) << c.name;
        EXPECT_EQ(g_GlobalInput.random.idx, c.draws) << c.name;
        EXPECT_EQ(action.firstResolution, c.answer == nullptr) << c.name;
    }
}

}  // namespace
}  // namespace qm::test
