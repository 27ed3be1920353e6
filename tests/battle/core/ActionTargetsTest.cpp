/*
 * Checks whom an action reaches and which way its actor turns. The fixture places units in a map's
 * slot table and edits one skill record; the tests then ask for the targets of an area, for the
 * eligibility of a single unit, for the unit an action aims at and for the facing. The record is
 * read when the functions are called, so its area, effect mask and target rule have to be set
 * beforehand. The last test checks the direction rule alone, without a map.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "battle/core/ActionTargets.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kAction = 500;  // a row the table leaves unused

// Units of plain characters in a map's unit table, the actor in slot 0 at
// (100, 100). Party units are enemy-record units marked not hostile.
class ActionTargetsTest : public ::testing::Test {
protected:
    // The slot table is emptied first so that only units placed by a test can be found. The record
    // is reset because the tests share this row of a global table; target rule 0 and effect mask 0
    // are the starting point wherever a test sets neither.
    ActionTargetsTest() {
        map->unitTable.fill(nullptr);
        actor = &Put(0, 100, 100, false);
        Record() = CComSkillData{};
    }

    CEnemyObj& Put(std::int32_t slot, double x, double y, bool hostile) {
        // The vector owns each unit and the slot table only points to it. As units are allocated
        // separately, references returned earlier stay valid when the vector grows.
        auto& unit = *units.emplace_back(std::make_unique<CEnemyObj>());
        unit.notHostile = hostile ? 0 : 1;
        unit.enemy.hp.Set(100);
        unit.InitBattleState(slot, 0, 0);
        unit.x = x;
        unit.y = y;
        map->unitTable[static_cast<std::size_t>(slot)] = &unit;
        return unit;
    }
    static CComSkillData& Record() { return g_ComSkillTable[kAction]; }
    // Writes level 1, the level that the tests ask for. Circles take their reach from the size, 2
    // tiles being 64 pixels, whereas a sector takes its angle from the size and its reach from
    // maxRange.
    static void Area(std::int32_t shape, std::int32_t size, std::int32_t maxRange = 1) {
        Record().levels[0].areaShape = shape;
        Record().levels[0].areaSize = size;
        Record().levels[0].maxRange = maxRange;
    }
    // The slots of the units caught around `aimed`.
    std::vector<std::int32_t> Caught(CBattleObj& aimed) {
        // Only the first count entries of the list are meaningful, so the loop stops there. The
        // order is kept, because the tests check it too.
        ActionTargetList out{};
        const std::int32_t count = ComputeActionTargets(*map, actor, kAction, 1, &aimed, out);
        std::vector<std::int32_t> slots;
        for (std::int32_t i = 0; i < count; ++i) slots.push_back(out[static_cast<std::size_t>(i)]->index);
        return slots;
    }

    test::TempGameFolder folder;
    test::CatalogueSnapshot tables;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    std::vector<std::unique_ptr<CEnemyObj>> units;
    // Points to the unit in units[0], so that element has to outlive every use of the actor.
    CEnemyObj* actor = nullptr;
};

using Slots = std::vector<std::int32_t>;

// After the aimed unit the others follow in slot order, whatever their distance, and the actor is
// moved to the end even though it holds slot 0.
TEST_F(ActionTargetsTest, AreasCatchBySideRadiusAndShapeTheAimedUnitFirstTheActorLast) {
    // The aimed enemy at (300, 100); a circle of 2 tiles round it reaches 64
    // pixels (the units have no body size).
    CEnemyObj& aimed = Put(21, 300, 100, true);
    Put(1, 300, 160, false);  // a party unit 60 pixels below it
    Put(22, 363, 100, true);  // 63 pixels right
    Put(23, 364, 100, true);  // exactly on the rim
    // In the shape 1 row the circle lies round the actor at (100, 100): slot 1 is about 209 pixels
    // away and slot 22 is 263, so neither is inside. The aimed unit is listed all the same, 200
    // pixels off.
    const struct {
        const char* what;
        std::int32_t shape, size;
        std::uint64_t kinds;
        std::uint32_t rule;
        Slots expected;
    } cases[] = {
        {"radius 0: the aimed unit alone", 0, 0, 0, 0, {21}},
        {"circle: its side inside the rim", 0, 2, 0, 0, {21, 22}},
        {"both sides", 0, 2, 0x80000, 0, {21, 1, 22}},
        {"the side opposite the aimed unit", 0, 2, 0x10000000, 0, {21, 1}},
        {"shape 1 round the actor, both sides: only the actor, last", 1, 2, 0x80000, 0, {21, 0}},
        {"everything, both sides: the actor last", 3, 1, 0x80000, 0, {21, 1, 22, 23, 0}},
        {"everything, target rule bit 3 keeps the actor out", 3, 1, 0x80000, 8, {21, 1, 22, 23}},
        {"everything, \"敵限定\" (13 has bit 3)", 3, 1, 0x80000, 13, {21, 1, 22, 23}},
        {"an unknown shape catches nothing more", 4, 5, 0x80000, 0, {21}},
    };
    for (const auto& c : cases) {
        // Area leaves the effect mask and the target rule alone, so both are set for each case or
        // the previous row's values would carry over.
        Area(c.shape, c.size);
        Record().effectMask = c.kinds;
        Record().targetRule = c.rule;
        EXPECT_EQ(Caught(aimed), c.expected) << c.what;
    }
}

TEST_F(ActionTargetsTest, AnExcludedAimedUnitIsLeftOutButItsAreaStillCounts) {
    CEnemyObj& aimed = Put(21, 300, 100, true);
    Put(22, 330, 100, true);
    aimed.enemy.hp.Set(0);  // down
    Area(0, 2);
    // The unit that is down still marks the centre: slot 22 stands 30 pixels from it and is
    // caught. With size 0 there is no area left, and the list is empty.
    EXPECT_EQ(Caught(aimed), Slots({22}));
    Area(0, 0);
    EXPECT_EQ(Caught(aimed), Slots({}));
}

TEST_F(ActionTargetsTest, ASectorCatchesStrictlyInsideHalfItsAngleAcrossTheTurnsEdge) {
    // A 90-degree sector: half is 45 degrees; the reach is 10 tiles (320
    // pixels) measured from the aimed unit.
    Area(2, 90, 10);
    // Slot 23 is about 141 pixels from this unit, well within reach, so only its angle keeps it
    // out. Slot 24 is 400 pixels from the actor but 200 from here, which shows where the reach is
    // measured from.
    CEnemyObj& east = Put(21, 300, 100, true);
    Put(22, 200, 190, true);  // bearing atan2(90, 100), under 45 degrees
    Put(23, 200, 200, true);  // exactly 45 degrees
    Put(24, 500, 101, true);  // in the angle, but 200 from the aimed unit...
    Put(25, 700, 100, true);  // ...and 400: out of reach
    EXPECT_EQ(Caught(east), Slots({21, 22, 24}));

    // Aimed just above the west axis (bearing near -pi), a unit just below it
    // (bearing near +pi): the difference passes only with the turn added.
    units.resize(1);
    // The resize destroyed every unit but the actor, so the old pointers must leave the table
    // before it is scanned again, and the actor has to be put back.
    map->unitTable.fill(nullptr);
    map->unitTable[0] = actor;
    // The bearings are about -179.4 degrees here and 174.3 for slot 22. Their plain difference is
    // 353.7, but across the turn it is only 6.3, far below 45.
    CEnemyObj& west = Put(21, 0, 99, true);
    Put(22, 0, 110, true);
    Put(23, 100, 200, true);  // straight down: 90 degrees off
    EXPECT_EQ(Caught(west), Slots({21, 22}));
}

TEST_F(ActionTargetsTest, AGivenCandidateListIsScannedInsteadOfTheSlotsInItsOrder) {
    CEnemyObj& aimed = Put(21, 300, 100, true);
    CEnemyObj& near = Put(22, 310, 100, true);
    CEnemyObj& nearer = Put(23, 305, 100, true);
    Put(24, 300, 110, true);  // in the area but not a candidate
    Area(0, 2);
    // The aimed unit is in the list as well, yet the count of 3 shows that it is not added a
    // second time.
    const std::array<CBattleObj*, 3> candidates{&nearer, &aimed, &near};
    ActionTargetList out{};
    ASSERT_EQ(ComputeActionTargets(*map, actor, kAction, 1, &aimed, out, candidates), 3);
    EXPECT_EQ(out[1], &nearer);
    EXPECT_EQ(out[2], &near);
    // Passing an empty span differs from leaving the argument out: it does not fall back to
    // scanning the slots, so only the aimed unit remains.
    EXPECT_EQ(ComputeActionTargets(*map, actor, kAction, 1, &aimed, out, std::span<CBattleObj* const>{}), 1)
        << "an empty candidate list catches nobody more";
}

// The pairs of rows show what each rule bit changes. 0x10000 wants units that are down, but
// refuses one flagged as never down and accepts a standing one with status 71. 0x80000 lets a unit
// that is down through, though not an inactive one, and it outweighs 0x40000, which by itself
// keeps the actor out.
TEST_F(ActionTargetsTest, TheTargetRuleDecidesEligibilityInItsOrder) {
    CJobData twoJobsOnly;
    twoJobsOnly.id = 260;
    CEnemyObj& unit = Put(30, 300, 100, true);
    enum State { kStanding, kDown, kDownNeverDown, kStandingUnyielding, kPetrified, kInactive, kTheActor, kJob260 };
    const struct {
        std::uint32_t rule;
        State state;
        bool excluded;
    } cases[] = {
        {0, kStanding, false},           {0, kDown, true},
        {0, kInactive, true},            {0x80000, kInactive, true},
        {0x10000, kDown, false},         {0x10000, kStanding, true},
        {0x10000, kDownNeverDown, true}, {0x10000, kStandingUnyielding, false},
        {0x20000, kPetrified, false},    {0x20000, kStanding, true},
        {0x80000, kDown, false},         {0x80000 | 0x40000, kTheActor, false},
        {0x40000, kTheActor, true},      {0x40000, kStanding, false},
        {0x1000000, kStanding, true},    {0x1000000, kJob260, false},
    };
    for (const auto& c : cases) {
        Record().targetRule = c.rule;
        // The actor is tested as it was placed, active and with 100 hit points; the state set
        // below goes to the other unit.
        CEnemyObj& tested = c.state == kTheActor ? *actor : unit;
        unit.active = c.state == kInactive ? 0 : 1;
        unit.enemy.hp.Set(c.state == kDown || c.state == kDownNeverDown ? 0 : 100);
        unit.abilityFlags = c.state == kDownNeverDown ? CBattleObj::kNeverDown : 0;
        // Cleared for each case so that a status from an earlier row cannot decide a later one.
        unit.enemy.statuses.clear();
        if (c.state == kStandingUnyielding) unit.enemy.statuses[71] = StatusEntry{600, 1, 0};
        if (c.state == kPetrified) unit.enemy.statuses[10] = StatusEntry{600, 1, 0};
        unit.enemy.jobRecord = c.state == kJob260 ? &twoJobsOnly : nullptr;
        EXPECT_EQ(IsTargetExcluded(tested, kAction, actor), c.excluded)
            << "rule " << std::hex << c.rule << " state " << c.state;
    }
}

// The target list is filled by hand and one unit goes down afterwards, so eligibility has to be
// judged at the time of collecting. The gap closes and the order of the rest is kept.
TEST_F(ActionTargetsTest, OnlyTheTargetsStillEligibleAreCollected) {
    CAction action;
    action.actionNumber = kAction;
    action.actor = actor;
    CEnemyObj& first = Put(21, 0, 0, true);
    CEnemyObj& fallen = Put(22, 0, 0, true);
    CEnemyObj& last = Put(23, 0, 0, true);
    action.targets[0] = &first;
    action.targets[1] = &fallen;
    action.targets[2] = &last;
    action.targetCount = 3;
    fallen.enemy.hp.Set(0);
    ActionTargetList out{};
    ASSERT_EQ(CollectEligibleTargets(action, out), 2);
    EXPECT_EQ(out[0], &first);
    EXPECT_EQ(out[1], &last);
}

TEST_F(ActionTargetsTest, AnEmptyOrOutOfRangeSlotAimsAtNobody) {
    // Shape 3 on both sides would catch everyone, so a count of 0 shows that without an aimed unit
    // the area is not scanned at all.
    Area(3, 1);
    Record().effectMask = 0x80000;
    Put(21, 300, 100, true);
    for (std::int32_t slot : {-1, 5, 85, 1000}) {
        CAction prototype(*map, actor, kAction, 1, slot, false, false);
        EXPECT_EQ(prototype.targetCount, 0) << "slot " << slot;
        EXPECT_EQ(GetActionTarget(prototype, *map), nullptr) << "slot " << slot;
        // Set to a value other than the default of 0 that equal positions would give, so keeping
        // the facing can be told from computing a new one.
        actor->direction = 3;
        EXPECT_EQ(FacingToward(prototype, *map), 3) << "the actor keeps its facing";
    }
    CAction aimed(*map, actor, kAction, 1, 21, true, true);
    EXPECT_EQ(aimed.targetCount, 2) << "the aimed unit, then the actor";
    EXPECT_TRUE(aimed.blocking);
    EXPECT_TRUE(aimed.countsForRecord);
    EXPECT_EQ(aimed.endCountdown, -1);
}

// The bit 0x100000 is not enough by itself: with 7 in the low bits the action turns to its actor,
// with 0 or 14 it stays on the slot's unit. Holding the action to its slot overrides this.
TEST_F(ActionTargetsTest, TheTargetIsTheActorOnlyForActorOnlyActionsNotHeldToTheirSlot) {
    CEnemyObj& other = Put(30, 300, 100, true);
    CAction action;
    action.actionNumber = kAction;
    action.actor = actor;
    action.targetSlot = 30;
    const struct {
        std::uint32_t rule;
        bool slotOnly;
        const CBattleObj* expected;
    } cases[] = {{0x100007, false, actor}, {0x100007, true, &other}, {0x10000e, false, &other}, {0x100000, false, &other}};
    for (const auto& c : cases) {
        Record().targetRule = c.rule;
        action.slotTargetOnly = c.slotOnly;
        EXPECT_EQ(GetActionTarget(action, *map), c.expected) << std::hex << c.rule << " " << c.slotOnly;
    }
}

TEST_F(ActionTargetsTest, FacingTurnsTowardTheSlotsUnitUnlessHeldOrAimingAtItself) {
    CAction action;
    action.actor = actor;
    // Starts facing down, so that a turn to 3 and a kept facing of 1 give different results.
    actor->direction = 1;
    Put(30, 100, 20, true);  // straight up
    action.targetSlot = 30;
    EXPECT_EQ(FacingToward(action, *map), 3);
    action.slotTargetOnly = true;
    EXPECT_EQ(FacingToward(action, *map), 1);
    action.slotTargetOnly = false;
    action.targetSlot = 0;
    EXPECT_EQ(FacingToward(action, *map), 1);
}

// Directions run 0 right, 1 down, 2 left, 3 up, with y growing downward. For (3, -10) the y
// distance is longer, giving 3; for (-5, 5) they are equal, so x decides and gives 2. Identical
// points give 0.
TEST(DirectionFromToTest, TheLongerAxisWinsAndTiesGoToX) {
    const struct {
        double x2, y2;
        std::int32_t direction;
    } cases[] = {{10, 3, 0}, {-10, 3, 2}, {3, 10, 1}, {3, -10, 3}, {5, 5, 0}, {-5, 5, 2}, {-5, -5, 2}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DirectionFromTo(0, 0, c.x2, c.y2), c.direction) << c.x2 << ", " << c.y2;
}

}  // namespace
}  // namespace qm
