/*
 * Runs the new-year change on a freshly started game for four states of one party member, and
 * checks whether the lifespan status appears. It goes through the real start-up, so the map's
 * answers come from the running game.
 */
#include <gtest/gtest.h>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

// The new year's lifespan test asks the running game's map whether a
// member's unit is on it and whether it is kept up at 0 HP.
TEST(MapRecordLinksTest, ALifespanEndsAtTheNewYearOnlyForAMemberWhoseUnitIsOnTheMap) {
    struct Case {
        const char* what;
        bool onMap, alive, neverDown;
        bool ends;
    };
    // The last column is true when the unit is on the map and is either alive or kept up, so the
    // fourth case ends despite 0 HP.
    const Case cases[] = {
        {"alive on the map", true, true, false, true},
        {"not on the map", false, true, false, false},
        {"down on the map", true, false, false, false},
        {"down but kept up by its unit", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 100, false), 0);
        CPlayerCharacter& member = g_GameRecord.party[0];
        ASSERT_GE(member.GetAge(), 100);
        g_MapMode.EnterMap(5, 0);
        CMoveObj& unit = g_MapMode.Unit(0);
        ASSERT_TRUE(g_MapMode.unitSeam->IsPresent(unit));
        // These changes must follow EnterMap, which puts the unit on the map, and precede
        // BeginNewYear, which reads them.
        if (!c.onMap) unit.Deactivate();
        if (!c.alive) member.hp.Set(0);
        if (c.neverDown) unit.abilityFlags |= CBattleObj::kNeverDown;
        BeginNewYear(g_GameRecord, CurrentYear(g_GameRecord) + 1);
        EXPECT_EQ(member.FindStatus(kLifespanEndedStatus) != nullptr, c.ends);
    }
}

}  // namespace
}  // namespace qm
