// The sample village's script run through the whole game on test doubles:
// the greeting set piece on the first entry, the elder's choice and gift,
// the shopkeeper's shop, the priest's church, skills and save list. The
// choices are the real choice menu; menus not built yet are the factory's
// placeholders.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/church/ChurchMenu.h"
#include "menus/church/LearnSkillMenu.h"
#include "menus/events/SelectEventMenu.h"
#include "menus/save/SaveMenu.h"
#include "menus/smith/ShopMenu.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "support/GameHarness.h"
#include "support/HeadlessGl.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr std::int32_t kTriggerObject = 2;
constexpr std::int32_t kPathChip = 256 + 0x22;
constexpr std::int32_t kRockChip = 0xfa;

class VillageScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + game.folder.Path().string() +
                                    "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(game.Start());
        for (int member = 0; member < 5; ++member) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), member);
        g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
        ChangeMap(0, 1, 0);
        for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_EQ(g_MapMode.areaNumber, 0);
    }

    // Frames until the lock bits are all set, at most `limit`.
    bool FramesUntilLocked(std::uint32_t bits, int limit = 120) {
        for (int i = 0; i < limit && (g_MapMode.inputLock & bits) != bits; ++i) game.Frame();
        return (g_MapMode.inputLock & bits) == bits;
    }
    // The decide button held for two frames, as a player closes a message.
    void HoldDecideTwoFrames() {
        game.MouseDown(0);
        game.Frames(2);
        game.MouseUp(0);
        game.Frame();
    }
    static const CMenuData* TopOfChain() {
        const CMenuData* menu = &g_MenuRoot;
        while (menu->next != nullptr) menu = menu->next.get();
        return menu;
    }
    // The choice menu's row taken as a player does: the highlight moved down
    // from the first row, then Space.
    void ChooseRow(int row) {
        game.Frames(8);
        for (int i = 0; i < row; ++i) game.Tap(Key::Down);
        game.Tap(Key::Space);
    }

    test::GameHarness game;
};

TEST_F(VillageScriptRunTest, TheFirstEntryGreetsThePartyInASetPieceAndPutsItBack) {
    const CMoveObj& leader = g_MapMode.Unit(0);
    const double startX = leader.x, startY = leader.y;
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    // StartEvent 20, 16, 3: member 0 on (20 x 32 + 16, 16 x 32 + 16), facing
    // up; member 1 a half tile left and below; the camera 64 pixels up.
    EXPECT_EQ(leader.x, 656.0);
    EXPECT_EQ(leader.y, 528.0);
    EXPECT_EQ(leader.direction, 3);
    EXPECT_EQ(g_MapMode.Unit(1).x, 672.0);
    EXPECT_EQ(g_MapMode.Unit(1).y, 544.0);
    EXPECT_EQ(g_MapMode.cameraX, 656.0);
    EXPECT_EQ(g_MapMode.cameraY, 464.0);
    EXPECT_EQ(g_MapMode.picture.frameCounter > 0, true) << "the picture shows";
    EXPECT_EQ(g_GameRecord.eventVariables[0], 1);
    // The people and the fence of every entry.
    EXPECT_NE(dynamic_cast<CPersonObj*>(g_MapMode.objects[93]), nullptr);
    EXPECT_NE(dynamic_cast<CPersonObj*>(g_MapMode.objects[94]), nullptr);
    EXPECT_EQ(g_MapMode.BlockAt(31, 15), g_MapMode.mapFlags[1]);
    EXPECT_EQ(g_MapMode.Tile(0, 30, 14), kRockChip);

    HoldDecideTwoFrames();
    EXPECT_EQ(g_MapMode.inputLock & kLockMessage, 0u);
    for (int i = 0; i < 60 && g_MapMode.entryTimer != 0; ++i) game.Frame();
    EXPECT_EQ(leader.x, static_cast<double>(static_cast<std::int32_t>(startX))) << "EndEvent puts the party back";
    EXPECT_EQ(leader.y, static_cast<double>(static_cast<std::int32_t>(startY)));
    EXPECT_LT(g_MapMode.picture.frameCounter, 1) << "the picture fades out";
}

// Presses and releases of the decide button (the left mouse button, or C) as
// SDL reports them to the game's own SDL window, which translates them as the
// frame loop's window does; they reach the game before its next frame.
enum class Via { Mouse, Key };
struct Step {
    bool down;
    Via via;
};
constexpr Step Press{true, Via::Mouse}, Release{false, Via::Mouse}, KeyPress{true, Via::Key},
    KeyRelease{false, Via::Key};

class VillageTapTest : public VillageScriptRunTest {
protected:
    void SendThroughSdl(std::initializer_list<Step> steps) {
        std::string error;
        IWindow* sdl = test::HeadlessGlWindow(&error);
        ASSERT_NE(sdl, nullptr) << error;
        WindowEvent event;
        while (sdl->PollEvent(event)) {
        }
        for (const Step& step : steps) {
            SDL_Event raw{};
            if (step.via == Via::Mouse) {
                raw.type = step.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                raw.button.button = SDL_BUTTON_LEFT;
                raw.button.state = step.down ? SDL_PRESSED : SDL_RELEASED;
            } else {
                raw.type = step.down ? SDL_KEYDOWN : SDL_KEYUP;
                raw.key.keysym.scancode = SDL_SCANCODE_C;
                raw.key.state = step.down ? SDL_PRESSED : SDL_RELEASED;
            }
            ASSERT_EQ(SDL_PushEvent(&raw), 1) << SDL_GetError();
        }
        while (sdl->PollEvent(event))
            if (event.type >= WindowEventType::KeyDown && event.type <= WindowEventType::MouseUp)
                game.window.events.push_back(event);
    }
    static bool MessageOpen() { return (g_MapMode.inputLock & kLockMessage) != 0; }
    // The greeting up, then `first` before a frame and `second` before the
    // next: open after the first, closed after the second.
    void ExpectTheGreetingClosesOnTheSecondFrame(std::initializer_list<Step> first,
                                                 std::initializer_list<Step> second) {
        ASSERT_TRUE(FramesUntilLocked(kLockMessage));
        SendThroughSdl(first);
        game.Frame();
        EXPECT_TRUE(MessageOpen()) << "closed on the press's first frame";
        SendThroughSdl(second);
        game.Frame();
        EXPECT_FALSE(MessageOpen());
    }
};

// A touchpad's tap, or a click on a slow frame, sends the press and the
// release before the frame that reads them: the greeting closes on the
// second frame, as under a press held that long.
TEST_F(VillageTapTest, APressAndReleaseSentTogetherCloseTheGreeting) {
    ExpectTheGreetingClosesOnTheSecondFrame({Press, Release}, {});
}

TEST_F(VillageTapTest, APressHeldOverFramesClosesTheGreetingOnItsSecondFrameNotItsFirst) {
    ExpectTheGreetingClosesOnTheSecondFrame({Press}, {});
    SendThroughSdl({Release});
    game.Frame();
}

// A brisk tap of C, or a click as short: one frame finds it held and it is let
// go before the next.
TEST_F(VillageTapTest, AKeyPressOneFrameFindsHeldClosesTheGreeting) {
    ExpectTheGreetingClosesOnTheSecondFrame({KeyPress}, {KeyRelease});
}

TEST_F(VillageTapTest, AClickOneFrameFindsHeldClosesTheGreeting) {
    ExpectTheGreetingClosesOnTheSecondFrame({Press}, {Release});
}

// C held while the shopkeeper's greeting comes up and let go as it shows,
// then tapped on the frame after its release: the counter steps up from the
// release's -1 and still reaches the held count that closes a message.
TEST_F(VillageTapTest, ATapOnTheFrameAfterAReleaseOfTheSameKeyClosesAMessage) {
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    HoldDecideTwoFrames();
    for (int i = 0; i < 60 && g_MapMode.entryTimer != 0; ++i) game.Frame();

    SendThroughSdl({KeyPress});
    game.Frames(2);
    ASSERT_GE(g_MapMode.StartEventByTrigger(kTriggerObject, 1, g_MapMode.objects[94]), 0);
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    ASSERT_GE(g_Input->buttons[Button::Decide], 2) << "held over frames before the message";
    SendThroughSdl({KeyRelease});
    game.Frame();
    ASSERT_TRUE(MessageOpen()) << "the release closed the message";
    SendThroughSdl({KeyPress, KeyRelease});
    game.Frames(2);
    EXPECT_TRUE(MessageOpen()) << "closed before the tap's second held frame";
    game.Frame();
    EXPECT_FALSE(MessageOpen());
}

TEST_F(VillageScriptRunTest, TheEldersChoiceOpensTheChoiceMenuAndTheGiftOpensTheRoad) {
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    HoldDecideTwoFrames();
    for (int i = 0; i < 60 && g_MapMode.entryTimer != 0; ++i) game.Frame();

    ASSERT_GE(g_MapMode.StartEventByTrigger(kTriggerObject, 0, g_MapMode.objects[93]), 0);
    ASSERT_TRUE(FramesUntilLocked(kLockSelect | kLockStopObj, 3));
    auto* elder = dynamic_cast<CPersonObj*>(g_MapMode.objects[93]);
    ASSERT_NE(elder, nullptr);
    EXPECT_EQ(elder->talking, 1) << "StopObj holds the elder while he talks";
    EXPECT_EQ(elder->busy, 1);
    const auto* menu = dynamic_cast<const CSelectEventMenu*>(TopOfChain());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->cancelRow(), 2);
    EXPECT_EQ(menu->list().RowCount(), 3);
    EXPECT_TRUE(g_MapMode.eventChoices.empty()) << "the choice menu read and emptied the list";

    // The player takes row 1.
    const std::int32_t swordsBefore = g_GameRecord.stock[1].Get();
    ChooseRow(1);
    for (int i = 0; i < 30 && g_MenuRoot.next != nullptr; ++i) game.Frame();
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    EXPECT_EQ(g_MapMode.inputLock & kLockSelect, 0u) << "the Select thread went on";
    EXPECT_EQ(g_GameRecord.eventVariables[1], 1);
    EXPECT_EQ(g_GameRecord.stock[1].Get(), swordsBefore + 3);
    EXPECT_EQ(g_MapMode.BlockAt(31, 15), -1) << "the fence is gone";
    EXPECT_EQ(g_MapMode.Tile(0, 30, 14), kPathChip);
    HoldDecideTwoFrames();
    EXPECT_EQ(g_MapMode.inputLock & (kLockMessage | kLockStopObj), 0u) << "the talk lets the elder go";
    EXPECT_EQ(elder->talking, 0);
    EXPECT_EQ(elder->busy, 0);
    EXPECT_EQ(elder->options & 0x40000u, 0u) << "he can be pointed at again";
}

TEST_F(VillageScriptRunTest, TheShopkeeperOpensTheShopAndTheScriptWaitsUntilItCloses) {
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    HoldDecideTwoFrames();
    for (int i = 0; i < 60 && g_MapMode.entryTimer != 0; ++i) game.Frame();

    ASSERT_GE(g_MapMode.StartEventByTrigger(kTriggerObject, 1, g_MapMode.objects[94]), 0);
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    HoldDecideTwoFrames();
    ASSERT_TRUE(FramesUntilLocked(kLockMenu, 3));
    ASSERT_NE(g_MenuRoot.next, nullptr);
    EXPECT_NE(dynamic_cast<const CShopMenu*>(g_MenuRoot.next.get()), nullptr) << "the smith's door";
    g_MenuRoot.next->Close();  // the player leaves the shop
    for (int i = 0; i < 20 && g_MenuRoot.next != nullptr; ++i) game.Frame();
    game.Frames(2);
    EXPECT_EQ(g_MapMode.inputLock & kLockMenu, 0u);
}

// The priest's three errands open the real church, the skill trees and the
// save list, each once his words are closed; the last row only says goodbye.
TEST_F(VillageScriptRunTest, ThePriestOpensTheChurchTheSkillTreesAndTheSaveList) {
    ASSERT_TRUE(FramesUntilLocked(kLockMessage));
    HoldDecideTwoFrames();
    for (int i = 0; i < 60 && g_MapMode.entryTimer != 0; ++i) game.Frame();
    const struct {
        int row;
        bool (*opened)(const CMenuData*);
    } cases[] = {
        {0, [](const CMenuData* m) { return dynamic_cast<const CChurchMenu*>(m) != nullptr; }},
        {1, [](const CMenuData* m) { return dynamic_cast<const CSkillLearnMenu*>(m) != nullptr; }},
        {2, [](const CMenuData* m) { return dynamic_cast<const CSaveMenu*>(m) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_NE(dynamic_cast<CPersonObj*>(g_MapMode.objects[95]), nullptr);
        ASSERT_GE(g_MapMode.StartEventByTrigger(kTriggerObject, 2, g_MapMode.objects[95]), 0);
        ASSERT_TRUE(FramesUntilLocked(kLockSelect | kLockStopObj, 3));
        const auto* choices = dynamic_cast<const CSelectEventMenu*>(TopOfChain());
        ASSERT_NE(choices, nullptr);
        ASSERT_EQ(choices->list().RowCount(), 4) << "four errands";
        ChooseRow(c.row);
        // The errand's menu opens once the choice has closed.
        for (int i = 0; i < 40 && !c.opened(g_MenuRoot.next.get()); ++i) game.Frame();
        ASSERT_TRUE(FramesUntilLocked(kLockMenu, 5));
        EXPECT_TRUE(c.opened(g_MenuRoot.next.get()));
        g_MenuRoot.next->Close();  // the player leaves the menu
        for (int i = 0; i < 30 && g_MenuRoot.next != nullptr; ++i) game.Frame();
        game.Frames(2);
        EXPECT_EQ(g_MapMode.inputLock & (kLockMenu | kLockStopObj), 0u);
    }
}

}  // namespace
}  // namespace qm
