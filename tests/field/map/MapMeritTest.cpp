// Merit a member earns while the party is on a map: the running game shows it
// at the member's unit, as a pop-up and a line of the map log.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "field/map/MapMode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

// Kind 3, value 1: the first new year, worth 100 merit points to each member.
constexpr std::int32_t kNewYearKind = 3;
constexpr std::int32_t kNewYearPoints = 100;

TEST(MapMeritTest, AMemberPlacedOnTheMapShowsTheMeritAtItsUnitAndInTheLog) {
    struct Case {
        const char* what;
        bool placed;
    };
    const test::CatalogueSnapshot tables;  // the start fills the catalogue
    for (const Case c : {Case{"placed", true}, Case{"taken off the map", false}}) {
        SCOPED_TRACE(c.what);
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        const CPlayerCharacter& member = g_GameRecord.party[0];
        g_MapMode.EnterMap(5, 0);
        CMoveObj& unit = g_MapMode.Unit(0);
        ASSERT_TRUE(g_MapMode.unitSeam->IsPresent(unit));
        if (!c.placed) unit.Deactivate();
        const std::int32_t scoreBefore = g_GameRecord.roster[0].meritScore;
        const std::uint64_t popupsBefore = g_MapMode.popups.Added();
        const std::uint64_t linesBefore = g_MapMode.log.Added();

        NotifyAchievementEvent(g_GameRecord, kNewYearKind, 1);

        // The merit counts either way; only a placed unit shows it.
        EXPECT_EQ(g_GameRecord.roster[0].meritScore, scoreBefore + kNewYearPoints);
        if (!c.placed) {
            EXPECT_EQ(g_MapMode.popups.Added(), popupsBefore);
            EXPECT_EQ(g_MapMode.log.Added(), linesBefore);
            continue;
        }
        ASSERT_EQ(g_MapMode.popups.Added(), popupsBefore + 1);
        const CBattleMessage& popup = *g_MapMode.popups[g_MapMode.popups.size() - 1];
        EXPECT_EQ(popup.text, "_100");
        EXPECT_EQ(popup.colour, 0xff00ffffu);
        double x = 0.0, y = 0.0;
        unit.GetDrawPosition(x, y);
        EXPECT_NEAR(popup.x, x, 16.0);
        EXPECT_NEAR(popup.y, y, 16.0);
        ASSERT_EQ(g_MapMode.log.Added(), linesBefore + 1);
        EXPECT_EQ(g_MapMode.log[0].message, "　" + std::string(member.GetName()) + " -> 100pt の功績を積んだ！");
        EXPECT_EQ(g_MapMode.log[0].colour, 0xff0080ffu);
    }
}

}  // namespace
}  // namespace qm
