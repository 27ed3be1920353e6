// Schedules watching a member on the running game's map: the HP and MP
// ratios divide by what its unit has at most now, its statuses counted (a
// lowered maximum HP, no MP at all while undead), and the choice "in action
// only" leaves out a member turned to stone or carrying another unit.
#include <gtest/gtest.h>

#include <cstdint>

#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/macro/MacroConditions.h"
#include "game/record/GameRecord.h"
#include "support/FieldStart.h"

namespace qm {
namespace {

constexpr std::int32_t kWatchField = 5;
constexpr std::int32_t kWatchWarrior = 0;
constexpr int kWatchHpType = 9, kWatchMpType = 10;
// Ratio choices of the full list.
constexpr std::int64_t kWatchAtLeast10 = 1, kWatchBelow50 = 15;
constexpr std::int64_t kWatchSlot1 = 1;
constexpr std::int64_t kWatchInActionOnly = 1ll << 30;
constexpr std::int32_t kWatchHpDown = 20, kWatchUndead = 75;
constexpr std::int32_t kWatchPetrified = 10, kWatchCarrying = 79, kWatchInstantDeath = 11;

class SchedulesOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kWatchField, 20, kWatchWarrior));
    }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerCharacter& Member() { return g_GameRecord.party[0]; }
    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    // Schedule 0 of the record watching `type` over slot 1; whether it is on
    // after one frame of the game.
    bool OnAfterAFrame(int type, std::int64_t members, std::int64_t second) {
        CSchedule& schedule = g_GameRecord.schedules[0];
        schedule.Reset();
        schedule.function = type;
        schedule.firstParameter = members;
        schedule.secondParameter = second;
        game_.Frame();
        return schedule.lastState;
    }

    test::GameHarness game_;
};

// Member maximum M: at 0.4 M HP it is below half of M; with HP lowered by
// M / 2 its unit's maximum is M / 2, of which 0.4 M is 80 percent.
TEST_F(SchedulesOnTheMap, TheHpRatioDividesByTheUnitsMaximumWithItsStatuses) {
    const double most = Member().maxHp.Get();
    ASSERT_GE(most, 20);
    const auto fortyPercent = static_cast<double>(static_cast<std::int64_t>(most * 0.4));
    Member().hp.Set(fortyPercent);
    EXPECT_TRUE(OnAfterAFrame(kWatchHpType, kWatchSlot1, kWatchBelow50)) << "no status: 40 percent";
    ASSERT_NE(UnitOf().InflictStatus(g_MapMode, kWatchHpDown, 600, static_cast<std::int32_t>(most / 2), 0, false, true,
                                     false),
              nullptr);
    Member().hp.Set(fortyPercent);
    EXPECT_FALSE(OnAfterAFrame(kWatchHpType, kWatchSlot1, kWatchBelow50)) << "80 percent of the lowered maximum";
}

// Undead, the unit has no MP at most: it is passed over, though the member's
// own MP stands at a tenth.
TEST_F(SchedulesOnTheMap, AnUndeadUnitHasNoMpRatio) {
    const double most = Member().maxMp.Get();
    ASSERT_GE(most, 10);
    Member().mp.Set(static_cast<double>(static_cast<std::int64_t>(most / 10)));
    EXPECT_TRUE(OnAfterAFrame(kWatchMpType, kWatchSlot1, kWatchBelow50)) << "a tenth of its MP";
    ASSERT_NE(UnitOf().InflictStatus(g_MapMode, kWatchUndead, 600, 0, 0, false, true, false), nullptr);
    EXPECT_FALSE(OnAfterAFrame(kWatchMpType, kWatchSlot1, kWatchBelow50));
}

// "In action only": petrified or carrying leaves the member out; instant
// death marked on it does not. The member is at full HP: at least 10 percent.
TEST_F(SchedulesOnTheMap, InActionOnlyLeavesOutTheStoneAndTheCarrier) {
    const struct {
        std::int32_t status;  // -1: none
        bool counted;
    } cases[] = {{-1, true}, {kWatchPetrified, false}, {kWatchCarrying, false}, {kWatchInstantDeath, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Member().statuses.clear();
        if (c.status >= 0) Member().statuses[c.status] = StatusEntry{.framesLeft = 600};
        Member().RefreshStatusFlags();
        EXPECT_EQ(SelectMembers(g_GameRecord, kWatchSlot1 | kWatchInActionOnly), c.counted ? 1u : 0u);
        CSchedule schedule;
        schedule.function = kWatchHpType;
        schedule.firstParameter = kWatchSlot1 | kWatchInActionOnly;
        schedule.secondParameter = kWatchAtLeast10;
        EXPECT_EQ(ScheduleTrigger(g_GameRecord, schedule), c.counted);
    }
}

}  // namespace
}  // namespace qm
