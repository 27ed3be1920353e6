#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/save/GlobalSave.h"
#include "menus/GameExitMenu.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// A menu not built yet: it stands as a placeholder, opens with any member or
// none and stays open.
constexpr int kStandInMenuId = kSpecialFunctionMenuId;

std::vector<std::string>* g_steps = nullptr;

class FrameDriverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Start()); }

    // The steps of the next frame's update and draw, in order.
    std::vector<std::string> RecordFrame() {
        std::vector<std::string> steps;
        g_steps = &steps;
        g_FrameStepHook = [](const char* step) { g_steps->push_back(step); };
        game_.Frame();
        g_FrameStepHook = nullptr;
        g_steps = nullptr;
        return steps;
    }

    static int OpenMenuCount() {
        int count = 0;
        for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) ++count;
        return count;
    }

    test::GameHarness game_;
};

TEST_F(FrameDriverTest, StartUpMakesTheScreenFontsSnapshotAndOpeningDemo) {
    EXPECT_EQ(g_ScreenWidth, 1024);
    EXPECT_EQ(g_ScreenHeight, 768);
    EXPECT_EQ(game_.window.Layout().titleUtf8, "Quillmarch");
    EXPECT_EQ(game_.window.Layout().clientWidth, 1024);
    EXPECT_TRUE(game_.window.cursorShown);  // no pointer picture: the system's pointer stays
    for (const CFontSlot& slot : g_Framework.fontSlots) EXPECT_TRUE(slot.created);
    EXPECT_EQ(g_Framework.fontSlots[9].height, 96);
    ASSERT_NE(g_SceneSnapshotTexture, nullptr);
    EXPECT_TRUE(g_SceneSnapshotTexture->renderTarget);
    EXPECT_EQ(g_SceneSnapshotTexture->width, 1024);
    EXPECT_EQ(g_SystemTexture, nullptr);  // no data folder: the picture stays out
    EXPECT_FALSE(g_Framework.renderState.zEnable);
    EXPECT_EQ(g_Framework.VertexDepth, 1.0f);
    EXPECT_NE(dynamic_cast<COPDemoMode*>(g_CurrentMode), nullptr);
    EXPECT_EQ(g_CurrentMode, HeapMode());
    EXPECT_EQ(g_MusicVolumeOption, 100);
}

// The game draws its pointer from the system picture; the system's own pointer
// is hidden only then, and shows again while another window is active.
TEST(FrameDriverPointer, TheSystemPointerHidesOnlyWhenThePointerPictureLoads) {
    test::GameHarness game;
    const std::vector<Colour> grey(64 * 32, 0xff808080);
    test::WriteGameImage("data_r\\otherimg\\system", test::RgbaPicture(64, 32, grey));
    ASSERT_TRUE(game.Start());
    ASSERT_NE(g_SystemTexture, nullptr);
    EXPECT_FALSE(game.window.cursorShown);

    game.window.events.push_back({.type = WindowEventType::Deactivated});
    game.Frame();
    EXPECT_TRUE(game.window.cursorShown);
    game.window.events.push_back({.type = WindowEventType::Activated});
    game.Frame();
    EXPECT_FALSE(game.window.cursorShown);
}

TEST_F(FrameDriverTest, WithoutThePointerPictureTheSystemPointerStaysThroughFocusChanges) {
    game_.window.events.push_back({.type = WindowEventType::Deactivated});
    game_.Frame();
    game_.window.events.push_back({.type = WindowEventType::Activated});
    game_.Frame();
    EXPECT_TRUE(game_.window.cursorShown);
}

TEST_F(FrameDriverTest, AFrameRunsItsStepsInOrder) {
    const std::vector<std::string> quiet{"sound buffers", "music countdown", "achievement notice", "info ticker",
                                         "input", "window keys", "exit button", "macro keys", "party panels",
                                         "menus", "mode", "schedules",
                                         // draw
                                         "mode", "menus", "notices", "cursor"};
    EXPECT_EQ(RecordFrame(), quiet);

    // With a menu open the mode stands still and is drawn once into the snapshot.
    OpenMenu(&g_MenuRoot, kStandInMenuId, 0);
    const std::vector<std::string> withMenu{"sound buffers", "music countdown", "achievement notice", "info ticker",
                                            "input", "window keys", "exit button", "macro keys", "party panels",
                                            "menus", "schedules",
                                            "snapshot", "snapshot picture", "menus", "notices", "cursor"};
    EXPECT_EQ(RecordFrame(), withMenu);
}

TEST_F(FrameDriverTest, EscapeOpensExactlyOneExitConfirmation) {
    game_.Tap(Key::Escape);
    game_.Frame();
    ASSERT_EQ(OpenMenuCount(), 1);
    EXPECT_NE(FindGameExitMenu(), nullptr);
    game_.Tap(Key::Escape);
    game_.Frames(3);
    EXPECT_EQ(OpenMenuCount(), 1);
}

TEST_F(FrameDriverTest, SnapshotIsDrawnOnceWhileTheMenuChainStaysTheSame) {
    OpenMenu(&g_MenuRoot, kStandInMenuId, 0);
    int snapshots = 0;
    for (int i = 0; i < 5; ++i) {
        const auto steps = RecordFrame();
        snapshots += static_cast<int>(std::count(steps.begin(), steps.end(), "snapshot"));
    }
    EXPECT_EQ(snapshots, 1);
    // A menu opened during a frame (here by the exit button, before the menus'
    // own step) takes the open one into a new snapshot in that frame.
    game_.KeyDown(Key::Escape);
    const auto steps = RecordFrame();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "snapshot"), 1);
}

TEST_F(FrameDriverTest, WindowScaleKeysCycleTheScaleAndTitle) {
    const std::string reduced = "Quillmarch" + Cp932ToUtf8("　[縮小表示 (解除-F5)]");
    game_.KeyDown(Key::F11);
    game_.Tap(Key::F5);
    EXPECT_EQ(g_WindowScale, 1.5);
    EXPECT_EQ(game_.window.Layout().clientWidth, 682);
    EXPECT_EQ(game_.window.Layout().titleUtf8, reduced);
    game_.KeyUp(Key::F11);
    game_.Frames(2);
    game_.Tap(Key::F5);
    EXPECT_EQ(g_WindowScale, 1.0);
    EXPECT_EQ(game_.window.Layout().titleUtf8, "Quillmarch");
    game_.Tap(Key::F5);
    EXPECT_EQ(g_WindowScale, 2.0);
    EXPECT_EQ(game_.window.Layout().clientWidth, 512);

    game_.Tap(Key::F6);
    EXPECT_TRUE(g_TopmostWindow);
    EXPECT_TRUE(game_.window.Layout().topmost);
    EXPECT_EQ(game_.window.Layout().titleUtf8, reduced + Cp932ToUtf8("　[最前面表示 (解除-F6)]"));
}

TEST_F(FrameDriverTest, AltEnterTogglesFullScreenOncePerPress) {
    game_.KeyDown(Key::LeftAlt);
    game_.KeyDown(Key::Return);
    game_.Frames(10);
    EXPECT_TRUE(g_Framework.fullScreen);
    EXPECT_TRUE(game_.window.Layout().fullScreen);
    game_.KeyUp(Key::Return);
    game_.Frames(2);
    game_.KeyDown(Key::Return);
    game_.Frame();
    EXPECT_FALSE(g_Framework.fullScreen);
    EXPECT_FALSE(game_.window.Layout().fullScreen);
}

// A quick chord: Alt seen held on one frame, then Enter pressed and let go and
// Alt let go before the next. Enter went down while Alt was still held.
TEST_F(FrameDriverTest, AltEnterCountsWhenAltIsLetGoBeforeTheFrameThatSeesEnter) {
    for (const int alt : {Key::LeftAlt, Key::RightAlt}) {
        const bool wasFullScreen = g_Framework.fullScreen;
        game_.KeyDown(alt);
        game_.Frame();
        game_.KeyDown(Key::Return);
        game_.KeyUp(Key::Return);
        game_.KeyUp(alt);
        game_.Frames(3);
        EXPECT_NE(g_Framework.fullScreen, wasFullScreen) << "alt key " << alt;
        EXPECT_NE(game_.window.Layout().fullScreen, wasFullScreen) << "alt key " << alt;
    }
    // Enter alone, or held on from before Alt was let go, toggles nothing.
    game_.Tap(Key::Return);
    game_.KeyDown(Key::LeftAlt);
    game_.KeyDown(Key::Return);
    game_.Frame();
    ASSERT_TRUE(g_Framework.fullScreen);
    game_.Frame();
    game_.KeyUp(Key::LeftAlt);
    game_.Frames(2);
    EXPECT_TRUE(g_Framework.fullScreen);
}

// F5 gives the window the size its title announces, from full screen too:
// the reduced window is a window, so the key leaves full screen for it.
TEST_F(FrameDriverTest, WindowScaleKeyFromFullScreenGivesTheReducedWindow) {
    const std::string reduced = "Quillmarch" + Cp932ToUtf8("　[縮小表示 (解除-F5)]");
    const struct {
        int heldKey;  // 0: none
        double scale;
        int width, height;
    } cases[] = {
        {0, 2.0, 512, 384},
        {Key::F10, 1.25, 819, 614},
        {Key::F11, 1.5, 682, 512},
        {Key::F12, 1.75, 585, 438},
    };
    for (const auto& c : cases) {
        game_.KeyDown(Key::LeftAlt);
        game_.Tap(Key::Return);
        game_.KeyUp(Key::LeftAlt);
        game_.Frames(2);
        ASSERT_TRUE(g_Framework.fullScreen) << "held key " << c.heldKey;
        if (c.heldKey != 0) game_.KeyDown(c.heldKey);
        game_.Tap(Key::F5);
        if (c.heldKey != 0) game_.KeyUp(c.heldKey);
        game_.Frames(2);
        const WindowLayout& layout = game_.window.Layout();
        EXPECT_FALSE(g_Framework.fullScreen) << "held key " << c.heldKey;
        EXPECT_FALSE(layout.fullScreen) << "held key " << c.heldKey;
        EXPECT_EQ(g_WindowScale, c.scale) << "held key " << c.heldKey;
        EXPECT_EQ(layout.clientWidth, c.width) << "held key " << c.heldKey;
        EXPECT_EQ(layout.clientHeight, c.height) << "held key " << c.heldKey;
        EXPECT_EQ(layout.titleUtf8, reduced) << "held key " << c.heldKey;
        game_.Tap(Key::F5);
        EXPECT_EQ(g_WindowScale, 1.0) << "held key " << c.heldKey;
        EXPECT_EQ(game_.window.Layout().clientWidth, 1024) << "held key " << c.heldKey;
        EXPECT_EQ(game_.window.Layout().clientHeight, 768) << "held key " << c.heldKey;
        EXPECT_EQ(game_.window.Layout().titleUtf8, "Quillmarch") << "held key " << c.heldKey;
    }
}

TEST_F(FrameDriverTest, ModeChangeFadesAndSwitchesInTheDarkestFrame) {
    game_.MouseDown(0);
    game_.Frame();  // a click on the opening demo asks for the title
    game_.MouseUp(0);
    ASSERT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 0);
    for (int counter = 1; counter < 20; ++counter) {
        game_.Frame();
        EXPECT_EQ(g_ModeChangeRequest.fadeCounter, counter);
        EXPECT_NE(dynamic_cast<COPDemoMode*>(g_CurrentMode), nullptr);
    }
    game_.Frame();  // counter 20: the title replaces the demo at once, without a fade-in
    EXPECT_NE(dynamic_cast<CTitleMode*>(g_CurrentMode), nullptr);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 255);
}

TEST_F(FrameDriverTest, FadeDarkensToBlackAtTheMidpoint) {
    g_ModeChangeRequest.fadeCounter = 255;  // as after the title: the last fade has finished
    // A party on the map: an empty one counts as wiped out, and its menu would stop the fade.
    ASSERT_GE(AddPartyMember(g_GameRecord, 1, 0, 20, false), 0);
    ChangeMap(3, 0, 0);                     // a map: fade out, change, fade in
    std::vector<Colour> fadeColours;
    for (int i = 0; i < 41; ++i) {
        game_.device.ClearRecord();
        game_.Frame();
        Colour fade = 0;
        for (const auto* draw : game_.device.Draws())
            if (draw->texture == 0 && draw->vertices.size() == 6 && draw->vertices[0].x == -0.5f &&
                draw->vertices[0].colour >> 24 != 0 && (draw->vertices[0].colour & 0xffffff) == 0)
                fade = draw->vertices[0].colour;
        fadeColours.push_back(fade >> 24);
    }
    EXPECT_EQ(fadeColours[0], 1u * 255 / 20);
    EXPECT_EQ(fadeColours[19], 255u);   // counter 20
    EXPECT_EQ(fadeColours[20], 19u * 255 / 20);
    EXPECT_EQ(fadeColours[38], 1u * 255 / 20);
    EXPECT_EQ(fadeColours[39], 0u);     // counter 40
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 41);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
}

TEST(FrameDriverShutdownTest, ClosingTheWindowWritesTheGlobalSaveAndExitsCleanly) {
    test::GameHarness game;
    ASSERT_TRUE(WriteGlobalSave({100, 0}));
    game.window.events.push_back({.type = WindowEventType::Quit});
    EXPECT_EQ(RunApplication({&game.window, &game.clock, &game.fonts}, test::GameHarness::Hooks()), 0);
    // The options read at start-up are what the shutdown wrote back.
    const GlobalSettings saved = ReadGlobalSave();
    EXPECT_EQ(saved.musicVolume, 100);
    EXPECT_EQ(saved.seVolume, 0);
    EXPECT_EQ(g_SeVolumeOption, 0);
}

}  // namespace
}  // namespace qm
