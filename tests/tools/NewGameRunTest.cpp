// A new game on the sample folder through the whole game on test doubles:
// the opening demo, the title's "はじめから", the gathering place where the
// entry script brings the party together, and the village it ends in. Each
// step names itself when it fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr std::int32_t kGatheringMap = 559;
constexpr std::int32_t kVillageMap = 0;
constexpr std::uint32_t kLockWipeOut = 0x80;

int MembersInUse() {
    int count = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) ++count;
    return count;
}

class NewGameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + game.folder.Path().string() +
                                    "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(game.Start());
    }

    // Frames until `done` holds, at most `limit`; whether it held.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) game.Frame();
        return done();
    }
    void PointAt(int x, int y) {
        game.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
    }

    test::GameHarness game;
};

TEST_F(NewGameRunTest, TheTitlesNewGameGathersFivePartyMembersAndReachesTheVillage) {
    // Opening demo -> title: a click asks for the title.
    game.Click();
    ASSERT_TRUE(FramesUntil([] { return dynamic_cast<CTitleMode*>(g_CurrentMode) != nullptr; }, 60))
        << "step: the opening demo gives way to the title";
    // Title: after the 32 frames of the slide-in, "はじめから" rests at
    // (500, 500), 480 x 64; a click on its middle starts a new game.
    game.Frames(40);
    PointAt(740, 532);
    game.Frame();
    game.Click();
    ASSERT_TRUE(FramesUntil([] { return g_ModeChangeRequest.pending || g_CurrentMode == &g_MapMode; }, 5))
        << "step: \"はじめから\" asks for a map change";
    EXPECT_EQ(g_ModeChangeRequest.target, kGatheringMap) << "step: the new game starts at the gathering place";

    // The gathering: the entry script brings the five members together and
    // sends the party on; at no frame may the empty party count as wiped out.
    // Each member's joining opens its notice and status screen, which the
    // player closes with a click.
    bool gathered = false, wipedOut = false;
    int closedMenus = 0;
    const bool arrived = FramesUntil(
        [&] {
            if (g_MenuRoot.next != nullptr && !AreMenusClosing(g_MenuRoot.next.get())) {
                game.Click();
                ++closedMenus;
            }
            if (g_MapMode.wipeOutCountdown >= 0 || (g_MapMode.inputLock & kLockWipeOut) != 0) wipedOut = true;
            if (g_CurrentMode == &g_MapMode && g_MapMode.areaNumber == kGatheringMap && MembersInUse() == 5)
                gathered = true;
            return wipedOut ||
                   (g_CurrentMode == &g_MapMode && g_MapMode.areaNumber == kVillageMap && !g_ModeChangeRequest.pending);
        },
        400);
    EXPECT_FALSE(wipedOut) << "step: the gathering counts the party being gathered as wiped out";
    EXPECT_TRUE(gathered) << "step: the gathering place's script gathers five members";
    EXPECT_GE(closedMenus, 5) << "step: each joining member is shown to the player";
    ASSERT_TRUE(arrived) << "step: the gathering sends the party to the village (map now "
                         << g_MapMode.areaNumber << ")";

    // The village: five members on the map and the party check quiet.
    game.Frames(60);
    EXPECT_EQ(g_MapMode.areaNumber, kVillageMap) << "step: the party stays in the village";
    EXPECT_EQ(MembersInUse(), 5) << "step: five members reach the village";
    EXPECT_EQ(g_MapMode.wipeOutCountdown, -1) << "step: the village's party check finds the party standing";
    EXPECT_EQ(g_MapMode.inputLock & (kLockWipeOut | kLockPartyJoined), 0u)
        << "step: the village holds no wipe-out or joining lock";
    for (int member = 0; member < 5; ++member)
        EXPECT_NE(g_MapMode.Unit(member).active, 0) << "step: member " << member << " stands on the village map";
}

}  // namespace
}  // namespace qm
