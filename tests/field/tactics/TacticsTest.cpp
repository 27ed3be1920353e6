#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "field/tactics/TacticsCondition.h"
#include "field/tactics/TacticsSets.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/PlayerCharacter.h"
#include "data/DataTables.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kRow = 500;     // condition rows the tables leave unused
constexpr std::int32_t kAimRow = 501;
constexpr std::int32_t kAttack = 500;  // a skill row the table leaves unused
constexpr std::int32_t kStrike = 501;

using Slots = std::vector<std::int32_t>;

// Units of plain characters in a map's unit table; the deciding unit is a
// party unit in slot 0 at (0, 0). Party units are enemy-record units marked
// not hostile.
class TacticsTest : public ::testing::Test {
protected:
    TacticsTest() {
        map->unitTable.fill(nullptr);
        map->cameraX = 0.0;
        map->cameraY = 0.0;
        me = &Put(0, 0, 0, false, 100);
        me->enemy.tactics = &tactics;
        for (std::int32_t skill : {kAttack, kStrike}) {
            CComSkillData& record = g_ComSkillTable[static_cast<std::size_t>(skill)];
            record = CComSkillData{};
            record.targetRule = CComSkillData::kSideEnemies;
            record.effectMask = 0x1;
        }
    }

    CEnemyObj& Put(std::int32_t slot, double x, double y, bool hostile, std::int32_t hp) {
        auto& unit = *units.emplace_back(std::make_unique<CEnemyObj>());
        unit.notHostile = hostile ? 0 : 1;
        unit.enemy.hp.Set(hp);
        unit.InitBattleState(slot, 0, 0);
        unit.x = x;
        unit.y = y;
        map->unitTable[static_cast<std::size_t>(slot)] = &unit;
        return unit;
    }
    static void Row(std::int32_t id, std::int32_t type, std::int32_t a = 0, std::int32_t b = 0) {
        CTacticsData& row = g_TacticsDataTable[static_cast<std::size_t>(id)];
        row.conditionType = type;
        row.parameters = {a, b};
    }
    // The list of `slots` in that order, each at its squared distance from slot 0.
    std::int32_t List(const Slots& slots) {
        std::int32_t n = 0;
        for (std::int32_t slot : slots) {
            auto* unit = dynamic_cast<CBattleObj*>(map->unitTable[static_cast<std::size_t>(slot)]);
            const double d = unit->x * unit->x + unit->y * unit->y;
            list[static_cast<std::size_t>(n++)] = {.unit = unit, .word = 0, .key = d, .distance = d};
        }
        return n;
    }
    Slots Run(std::int32_t condition, std::int32_t count, std::int32_t ruleIndex = 0) {
        const TacticsSlot rule{.enabled = 1, .condition = condition, .target = 1, .action = kAttack, .value = 1};
        const std::int32_t kept = EvaluateTacticsCondition(rule, list, count, *me, *map, ruleIndex);
        Slots slots;
        for (std::int32_t i = 0; i < kept; ++i) slots.push_back(list[static_cast<std::size_t>(i)].unit->index);
        return slots;
    }
    std::int32_t Decide() { return me->EvaluateTactics(*map, false, 0.0, 0.0, 1.0); }

    test::TempGameFolder folder;
    test::CatalogueSnapshot tables;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    std::vector<std::unique_ptr<CEnemyObj>> units;
    CEnemyObj* me = nullptr;
    CTacticsSet tactics;
    TacticsCandidateList list{};
};


// Candidates by slot: a party unit 1 tile away, enemies at 3, 5, 7 and 9
// tiles with HP 0, 10, 19 and 20; listed out of order.
class ConditionTest : public TacticsTest {
protected:
    ConditionTest() {
        Put(1, 32, 0, false, 100);
        Put(21, 96, 0, true, 0);
        Put(22, 160, 0, true, 10);
        Put(23, 224, 0, true, 19);
        Put(24, 288, 0, true, 20);
    }
    Slots Listed() { return {24, 1, 23, 21, 22}; }
    CEnemyObj& At(std::int32_t slot) { return *dynamic_cast<CEnemyObj*>(map->unitTable[static_cast<std::size_t>(slot)]); }
};

TEST_F(ConditionTest, EachTypeFiltersOrdersOrGatesTheList) {
    const struct {
        const char* what;
        std::int32_t type, a, b;
        Slots expected;
    } cases[] = {
        {"no condition keeps all", 0, 0, 0, {24, 1, 23, 21, 22}},
        {"an unknown type keeps all", 42, 0, 0, {24, 1, 23, 21, 22}},
        {"nearest first", 2, 0, 0, {1, 21, 22, 23, 24}},
        {"farthest first", 3, 0, 0, {24, 23, 22, 21, 1}},
        {"lowest HP first", 9, 3, 0, {21, 22, 23, 24, 1}},
        {"highest HP first, HP 0 last", 9, 3, 1, {1, 24, 23, 22, 21}},
        {"HP >= 10", 10, 3, 10, {24, 1, 23, 22}},
        {"HP < 10", 11, 3, 10, {21}},
        {"10 <= HP < 20", 39, 3, 1310730, {23, 22}},
        {"within 4 tiles", 37, 4, 0, {1, 21}},
        {"4 tiles or more away", 37, 4, 1, {24, 23, 22}},
        {"aiming at me", 6, 0, 0, {22}},
        {"aiming at the far side", 5, 1, 0, {1}},
        {"aiming at our side", 5, 0, 0, {22}},
        {"the party's targets", 7, 0, 1, {23}},
        {"not the party's targets", 7, 0, 0, {24, 1, 21, 22}},
        {"the enemies' targets: me alone, not listed", 7, 1, 1, {}},
        {"sleeping", 13, 1, 0, {21}},
        {"not sleeping", 13, 1, 1, {24, 1, 23, 22}},
        {"job 40", 21, 40, 0, {23}},
        {"no battle: gate closed", 34, 0, 0, {}},
        {"no battle: gate open", 34, 1, 0, {24, 1, 23, 21, 22}},
        {"my HP >= 60", 17, 3, 60, {}},
        {"my HP < 60", 18, 3, 60, {24, 1, 23, 21, 22}},
        {"rule used less than once", 44, 1, 0, {}},
        {"rule used less than twice", 44, 2, 0, {24, 1, 23, 21, 22}},
        {"a quest underway", 49, 5, 0, {24, 1, 23, 21, 22}},
        {"a quest outside the table", 49, 96, 0, {}},
    };
    CJobData job;
    job.id = 40;
    At(23).enemy.jobRecord = &job;
    At(21).enemy.statuses[0] = StatusEntry{};
    At(22).targetSlot = 0;   // an enemy aims at me
    At(1).targetSlot = 23;   // my ally aims at an enemy
    me->enemy.hp.Set(50);
    me->ruleUseCounts[0] = 1;
    auto& quest = g_GameRecord.stock[static_cast<std::size_t>(kFirstHuntEntryId + 5)];
    const auto questBefore = quest.Get();
    quest.Set(1);
    for (const auto& c : cases) {
        Row(kRow, c.type, c.a, c.b);
        EXPECT_EQ(Run(kRow, List(Listed())), c.expected) << c.what;
    }
    quest.Set(questBefore);
}

TEST_F(ConditionTest, EveryTypeGivesNothingForAnEmptyList) {
    for (std::int32_t type = 0; type < 64; ++type) {
        Row(kRow, type, 0, 1);
        EXPECT_EQ(Run(kRow, 0), Slots{}) << "type " << type;
    }
    EXPECT_EQ(Run(1000, 0), Slots{});
}

TEST_F(ConditionTest, IdsFromOneThousandKeepOneEnemyKind) {
    CJobData first;
    first.id = 32;  // kind 0
    CJobData last;
    last.id = 383;  // kind 351
    At(22).enemy.jobRecord = &first;
    At(24).enemy.jobRecord = &last;
    At(23).enemy.jobRecord = &last;
    EXPECT_EQ(Run(1000, List(Listed())), Slots{22});
    EXPECT_EQ(Run(1351, List(Listed())), (Slots{24, 23}));
}

TEST_F(ConditionTest, TheClickedUnitIsPickedOrLeftOut) {
    Row(kRow, 1);
    Row(kAimRow, 24);
    EXPECT_EQ(Run(kRow, List(Listed())), Slots{}) << "nothing clicked";
    EXPECT_EQ(Run(kAimRow, List(Listed())), (Slots{24, 1, 23, 21, 22})) << "nothing clicked";
    map->selectedObject = &At(23);
    EXPECT_EQ(Run(kRow, List(Listed())), Slots{23});
    EXPECT_EQ(Run(kAimRow, List(Listed())), (Slots{24, 1, 21, 22}));
}

TEST_F(ConditionTest, InRangeKeepsDistancesJustPastBothEnds) {
    // Range 1 to 3 tiles: kept when 0.8 < d <= 3.2 tiles.
    CComSkillData& record = g_ComSkillTable[kAttack];
    record.levels[0].minRange = 1;
    record.levels[0].maxRange = 3;
    record.levelCount = 1;
    Put(30, 32 * 0.8, 0, true, 1);
    Put(31, 32 * 0.81, 0, true, 1);
    Put(32, 32 * 3.2, 0, true, 1);
    Put(33, 32 * 3.21, 0, true, 1);
    Row(kRow, 4);
    EXPECT_EQ(Run(kRow, List({30, 31, 32, 33})), (Slots{31, 32}));
}

TEST_F(ConditionTest, OrderingTiesFallToTheNearerThenTheLowerSlot) {
    // Equal HP: distances less than one squared pixel apart count as equal
    // and go by slot.
    Put(40, 100.0, 0, true, 20);
    Put(41, 100.001, 0, true, 20);  // 0.2 squared pixels farther
    Put(42, 99.0, 0, true, 20);     // nearer by 199 squared pixels
    Row(kRow, 9, 3, 0);
    EXPECT_EQ(Run(kRow, List({41, 40, 24, 42})), (Slots{42, 40, 41, 24}));
}

// --- the rule walk --------------------------------------------------------------

class EvaluationTest : public TacticsTest {
protected:
    static TacticsSlot Use(std::int32_t action, std::int32_t condition = 0, std::int32_t target = 1) {
        return {.enabled = 1, .condition = condition, .target = target, .action = action, .value = 1};
    }
    static TacticsSlot Control(std::int32_t control, std::int32_t condition = 0) {
        return Use(kFirstControlAction + control, condition);
    }
};

TEST_F(EvaluationTest, ARuleIndexOfMinusOneEvaluatesNothing) {
    Put(21, 64, 0, true, 10);
    tactics.slots[0] = Use(kAttack);
    me->ruleIndex = -1;
    me->actionNumber = 9;
    EXPECT_EQ(Decide(), -1);
    EXPECT_EQ(me->actionNumber, 9);
    EXPECT_EQ(me->targetSlot, -1);
    me->ruleIndex = -2;
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(me->actionNumber, kAttack);
    EXPECT_EQ(me->targetSlot, 21);
}

TEST_F(EvaluationTest, FourRuleUnitsReadOnlyTheFirstFour) {
    Put(21, 64, 0, true, 10);
    tactics.slots[4] = Use(kAttack);
    me->abilityFlags = 0x400;
    EXPECT_EQ(Decide(), -1);
    me->abilityFlags = 0;
    EXPECT_EQ(Decide(), 4);
}

TEST_F(EvaluationTest, AGotoBackwardsCountsAsUnmatched) {
    Put(21, 64, 0, true, 10);
    tactics.slots[0] = Control(17);  // to the third rule: skips the second
    tactics.slots[1] = Use(kAttack);
    tactics.slots[2] = Control(16);  // back to the second: not followed
    tactics.slots[3] = Use(kStrike);
    EXPECT_EQ(Decide(), 3);
    EXPECT_EQ(me->actionNumber, kStrike);
}

TEST_F(EvaluationTest, EqualScoresKeepTheEarlierCandidateAndNearerScoresWin) {
    Put(21, 0, 64, true, 10);
    Put(22, 64, 0, true, 10);  // as near as 21
    tactics.slots[0] = Use(kAttack);
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(me->targetSlot, 21);
    Put(23, 63, 0, true, 10);
    me->ruleIndex = -2;
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(me->targetSlot, 23);
}

TEST_F(EvaluationTest, ControlsCombineWithTheRulesAfterThem) {
    // Enemy 22 is the nearest; the control's condition picks the enemies
    // aiming at the unit: 22, or nobody.
    Put(21, 64, 0, true, 10);
    Put(22, 32, 0, true, 10);
    Put(23, 96, 0, true, 10);
    Row(kAimRow, 6);
    const struct {
        const char* what;
        std::int32_t control;
        bool aimedAt;
        std::int32_t rule, target;
    } cases[] = {
        {"ignore drops 22 for good", 0, true, 1, 21},
        {"only keeps 22", 1, true, 1, 22},
        {"only, nobody: nothing left", 1, false, -1, -1},
        {"except leaves the others to the next rule", 2, true, 1, 21},
        {"and hands 22 to the next rule", 3, true, 1, 22},
        {"and, nobody: the next rule has none, the one after all", 3, false, 2, 22},
        {"if any: the next rule", 4, true, 1, 22},
        {"if any, nobody: skips the next rule", 4, false, 2, 22},
        {"if none, someone: skips the next rule", 5, true, 2, 22},
        {"if none: the next rule", 5, false, 1, 22},
    };
    for (const auto& c : cases) {
        tactics.slots[0] = Control(c.control, kAimRow);
        tactics.slots[1] = Use(kAttack);
        tactics.slots[2] = Use(kStrike);
        dynamic_cast<CEnemyObj*>(map->unitTable[22])->targetSlot = c.aimedAt ? 0 : -1;
        me->ruleIndex = -2;
        me->targetSlot = -1;
        me->actionState = 0;
        EXPECT_EQ(Decide(), c.rule) << c.what;
        EXPECT_EQ(me->targetSlot, c.target) << c.what;
    }
}

TEST_F(EvaluationTest, ConfusedUnitsFollowTheirOwnSideAndLeaveThemselvesOut) {
    Put(1, 64, 0, false, 10);
    Put(21, 32, 0, true, 10);
    me->enemy.statuses[2] = StatusEntry{};
    g_ComSkillTable[7] = g_ComSkillTable[kAttack];
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(me->targetSlot, 1);
}

TEST_F(EvaluationTest, AnOrderedActionTakesTheClickedUnitFirst) {
    Put(21, 32, 0, true, 10);
    Put(22, 64, 0, true, 10);
    Row(1, 1);  // "クリックした"
    EXPECT_TRUE(me->ComputeEquipmentAction(*map, kAttack));
    EXPECT_EQ(me->targetSlot, 21) << "the nearest enemy";
    EXPECT_EQ(me->ruleIndex, -1) << "held: nothing is evaluated again";
    map->selectedObject = map->unitTable[22];
    EXPECT_TRUE(me->ComputeEquipmentAction(*map, kAttack));
    EXPECT_EQ(me->targetSlot, 22);
}

TEST_F(EvaluationTest, ScoresPreferTargetsAStatusWouldStillChangeThenNearness) {
    // One status (3): a target that has it scores k = 0, one it is on its
    // way to k = 1, others k = 2; each score is 1e8 - d + k x 1e8.
    CComSkillData& record = g_ComSkillTable[kAttack];
    record.effectMask = 0x4;
    record.levels[0].effectParams[0x4] = SkillEffect{0, {3}};
    CEnemyObj& has = Put(21, 10, 0, true, 10);
    CEnemyObj& coming = Put(22, 20, 0, true, 10);
    CEnemyObj& free = Put(23, 30, 0, true, 10);
    has.enemy.statuses[3] = StatusEntry{};
    coming.received.entries.set(3);
    const auto score = [&](CEnemyObj& unit) {
        return me->ScoreCandidate(kAttack, 1, -1, {.unit = &unit, .word = 0, .key = 0.0, .distance = unit.x * unit.x});
    };
    EXPECT_DOUBLE_EQ(score(has), 100000000.0 - 100.0);
    EXPECT_DOUBLE_EQ(score(coming), 200000000.0 - 400.0);
    EXPECT_DOUBLE_EQ(score(free), 300000000.0 - 900.0);
    // Healing: the lowest HP with support on its way counted.
    record.effectMask = 0x8;
    coming.received.value = 5;
    EXPECT_DOUBLE_EQ(score(coming), 2147483647.0 - 5.0 - 10.0);
}

// The catalogue's HP-percentage conditions read each candidate's own HP
// (operand 67 of the candidate). Enemies at 5, 15 and 25 of 100 HP, the
// last the nearest and the first the farthest: without the condition the
// nearest would be taken.
TEST_F(EvaluationTest, HpPercentageConditionsKeepTheCandidatesInTheirBand) {
    InitTacticsConditionTable();
    const struct {
        std::int32_t condition;
        const char* name;
        std::int32_t target;
    } cases[] = {
        {56, "ＨＰ≧10％ の", 23},
        {432, "10％≦ＨＰ＜20％ の", 22},
        {66, "ＨＰ＜10％ の", 21},
    };
    for (const auto& [slot, hp] : {std::pair{21, 5}, {22, 15}, {23, 25}}) {
        CEnemyObj& enemy = Put(slot, 32.0 * (24 - slot), 0, true, hp);
        enemy.enemy.maxHp.Set(100);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        ASSERT_EQ(g_TacticsDataTable[static_cast<std::size_t>(c.condition)].name, c.name);
        tactics.slots[0] = Use(kAttack, c.condition);
        me->ruleIndex = -2;
        me->actionState = 0;
        me->targetSlot = -1;
        EXPECT_EQ(Decide(), 0);
        EXPECT_EQ(me->targetSlot, c.target);
    }
}

TEST_F(EvaluationTest, ATauntedUnitSeesItsTaunterAndTheTaunterSideNoMore) {
    CEnemyObj& taunter = Put(21, 200, 0, true, 10);
    Put(22, 32, 0, true, 10);      // the taunter's side: left out
    Put(1, 64, 0, false, 10);      // the other side: kept
    me->enemy.statuses[26] = StatusEntry{60, 21, 0};
    TacticsCandidateList found{};
    Slots slots;
    const std::int32_t n = me->CollectCandidates(*map, 0.0, 0.0, 1.0, found);
    for (std::int32_t i = 0; i < n; ++i) slots.push_back(found[static_cast<std::size_t>(i)].unit->index);
    EXPECT_EQ(slots, (Slots{0, 1, 21}));
    taunter.x = 1000;  // out of sight: the taunt does nothing
    slots.clear();
    const std::int32_t all = me->CollectCandidates(*map, 0.0, 0.0, 1.0, found);
    for (std::int32_t i = 0; i < all; ++i) slots.push_back(found[static_cast<std::size_t>(i)].unit->index);
    EXPECT_EQ(slots, (Slots{0, 1, 22}));
}

// A party unit's tactics pass over a friendly unit that belongs to someone:
// an option out with its launcher or a summon bound to its summoner (the
// unit it is linked to). A friendly guest bound to nobody and a hostile unit
// bound to its summoner stay candidates. The party unit stands in slot 2
// beside the fixture's friendly unit in slot 0, every other unit east of it.
TEST_F(EvaluationTest, APartyUnitPassesOverFriendlyUnitsThatBelongToSomeone) {
    auto member = std::make_unique<CPlayerCharacter>();
    member->hp.Set(100);
    member->tactics = &tactics;
    CPlayerObj party;
    party.memberIndex = 2;
    party.member = member.get();
    party.character = member.get();
    party.InitBattleState(2, 0, 0);
    map->unitTable[2] = &party;
    Put(5, 32, 0, false, 10).owner = &party;   // its own option
    Put(21, 48, 0, false, 10).owner = me;      // the other member's bound summon
    Put(6, 64, 0, false, 10);                  // a guest of the party's side
    CEnemyObj& summoner = Put(23, 96, 0, true, 10);
    Put(22, 80, 0, true, 10).owner = &summoner;  // an enemy's bound summon

    TacticsCandidateList found{};
    Slots slots;
    const std::int32_t n = party.CollectCandidates(*map, 0.0, 0.0, 1.0, found);
    for (std::int32_t i = 0; i < n; ++i) slots.push_back(found[static_cast<std::size_t>(i)].unit->index);
    EXPECT_EQ(slots, (Slots{0, 2, 6, 22, 23}));

    // Help for the nearest of its side but itself: the guest, not the nearer
    // option or summon.
    constexpr std::uint32_t kNotOnTheUser = 0x8;
    g_ComSkillTable[kStrike].targetRule = CComSkillData::kSideAllies | kNotOnTheUser;
    tactics.slots[0] = Use(kStrike, 0, 0);
    map->unitTable[0] = nullptr;
    EXPECT_EQ(party.EvaluateTactics(*map, false, 0.0, 0.0, 1.0), 0);
    EXPECT_EQ(party.targetSlot, 6);
}

}  // namespace
}  // namespace qm
