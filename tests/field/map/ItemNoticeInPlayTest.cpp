// The notice of an item found on the map, in the running game: each notice
// is a window 260 wide and 50 high, the first at y 120, the next 46 lower.
#include <gtest/gtest.h>

#include "battle/resolution/DefeatRewards.h"
#include "field/map/MapMode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"
#include "windows/ItemGetWindow.h"

namespace qm {
namespace item_notice_in_play {

TEST(ItemNoticeInPlayTest, EachNoticeIs260By50StackedFrom120) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(test::WriteSampleMapFiles(5));
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 18, false), 0);
    ASSERT_TRUE(game.EnterMap(5));
    ObtainItem(g_MapMode, nullptr, 700, 1, 0, false);
    ObtainItem(g_MapMode, nullptr, 701, 2, 0, false);
    game.Frames(20);
    ASSERT_EQ(g_MapMode.itemGetWindows.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CItemGetWindow& notice = *g_MapMode.itemGetWindows[i];
        EXPECT_EQ(notice.width, 260);
        EXPECT_EQ(notice.height, 50);
        EXPECT_EQ(notice.y, 120 + 46 * static_cast<int>(i));
        EXPECT_EQ(notice.x, -20) << "slid in and resting";
    }
    test::ResetGlobals();
}

}  // namespace item_notice_in_play
}  // namespace qm
