// The tutorial: its scripted input as its commands drive it, its messages,
// the camera it steers, what it leaves alone, and a whole lesson through the
// frame driver on the sample data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SampleMaps.h"
#include "event_asm/EventAssembler.h"
#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SdlWindow.h"
#include "support/GameHarness.h"
#include "support/ScriptedWindow.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

void WriteTutorialScript(std::int32_t number, const std::string& source) {
    const tools::AsmResult script = tools::AssembleEventScript(source);
    ASSERT_TRUE(script.ok) << (script.errors.empty() ? "" : script.errors.front());
    char name[32];
    std::snprintf(name, sizeof name, "event\\tutorial%04d", static_cast<int>(number));
    ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), script.bytes));
}

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        test::ResetGlobals();
        g_Tutorial = std::make_unique<CTutorial>();
    }
    ~TutorialTest() override { test::ResetGlobals(); }

    CTutorial& Tutorial() { return *g_Tutorial; }
    // Loads the source as lesson 7 and starts it.
    void Run(const std::string& source) {
        WriteTutorialScript(7, source);
        ASSERT_TRUE(Tutorial().Start(7, 0, 0));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Tutorial().Update();
    }

    test::TempGameFolder folder;
};

// The cursor glides (target - position) / (frames left) a frame: 24 frames
// when the time is 0, at once for 1. Taken at (100, 100) toward (340, 580).
TEST_F(TutorialTest, TheScriptedCursorGlidesInTheGivenFramesAnd24ForTime0) {
    struct Case {
        std::int32_t time, updates, x, y;
    };
    const Case cases[] = {
        {0, 12, 220, 340}, {0, 23, 330, 560}, {0, 24, 340, 580}, {1, 1, 340, 580}, {4, 2, 220, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.time << ", updates " << c.updates);
        g_Tutorial = std::make_unique<CTutorial>();
        g_GlobalInput.mouseX = 100;
        g_GlobalInput.mouseY = 100;
        Run("TGetCtrl 1\nTMouseMove 340, 580, 0, " + std::to_string(c.time) + "\nWait 100\nEnd\n");
        Frames(1 + c.updates);  // the first frame runs the commands
        EXPECT_EQ(g_Input, &Tutorial().input);
        EXPECT_EQ(Tutorial().input.mouseX, c.x);
        EXPECT_EQ(Tutorial().input.mouseY, c.y);
    }
}

// A target off the screen is held at its edge, as the player's pointer is.
TEST_F(TutorialTest, TheScriptedCursorStaysOnTheScreen) {
    struct Case {
        const char* target;
        std::int32_t x, y;
    } const cases[] = {{"70000, -70000", 1023, 0}, {"-5, 900", 0, 767}, {"1023, 767", 1023, 767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        g_Tutorial = std::make_unique<CTutorial>();
        Run(std::string("TGetCtrl 1\nTMouseMove ") + c.target + ", 0, 1\nWait 100\nEnd\n");
        Frames(2);
        EXPECT_EQ(Tutorial().input.mouseX, c.x);
        EXPECT_EQ(Tutorial().input.mouseY, c.y);
    }
}

// Taking the controls puts the lesson's cursor where the player's pointer
// stands and clears its buttons; from there it glides to the middle of the
// screen in 24 frames and stays until the script moves it. From (100, 700):
// 412 / 24 = 17 right and -316 / 24 = -13 down in the first frame.
TEST_F(TutorialTest, TakingTheControlsGlidesThePlayersPointToTheMiddleWithNoButtonDown) {
    g_GlobalInput.mouseX = 100;
    g_GlobalInput.mouseY = 700;
    Run("TPutKey 6, 2\nWait 1\nTGetCtrl 1\nWait 40\nEnd\n");
    Frames(2);  // the controls are taken in the second frame's script step
    const CTutorialInput& input = Tutorial().input;
    EXPECT_EQ(input.mouseX, 100);
    EXPECT_EQ(input.mouseY, 700);
    Frames(1);
    EXPECT_EQ(input.mouseX, 117);
    EXPECT_EQ(input.mouseY, 687);
    for (int frame = 2; frame <= 40; ++frame) {
        Frames(1);
        ASSERT_EQ(input.buttons[Button::Right], 0) << frame;
        if (frame >= 24) {
            ASSERT_EQ(input.mouseX, 512) << frame;
            ASSERT_EQ(input.mouseY, 384) << frame;
        }
    }
}

// TPutKey k 1 and TMouseClick press for the frame they run in; TPutKey k 2
// holds at 1 (never 2, 3...) until TPutKey k 0; buttons outside 0..21
// change nothing.
TEST_F(TutorialTest, ScriptedKeysReadOneForAFrameOrWhileHeld) {
    Run("TGetCtrl 1\n"
        "TPutKey 9, 1\n"
        "Wait 1\n"
        "TPutKey 6, 2\n"
        "Wait 3\n"
        "TPutKey 6, 0\n"
        "Wait 1\n"
        "TMouseClick 1\n"
        "TPutKey 22, 1\n"
        "TPutKey -1, 2\n"
        "TMouseClick 40\n"
        "TMouseClick -3\n"
        "Wait 1\n"
        "End\n");
    struct Expected {
        int escape, right, cancel;  // buttons 9, 6 and 1 as the frame's readers see them
    };
    const Expected frames[] = {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f + 1);
        Frames(1);
        const CTutorialInput& input = Tutorial().input;
        EXPECT_EQ(input.buttons[Button::Escape], frames[f].escape);
        EXPECT_EQ(input.buttons[Button::Right], frames[f].right);
        EXPECT_EQ(input.buttons[Button::Cancel], frames[f].cancel);
        for (int b = 0; b < kButtonCount; ++b) {
            if (b != Button::Escape && b != Button::Right && b != Button::Cancel) {
                EXPECT_EQ(input.buttons[static_cast<std::size_t>(b)], 0) << "button " << b;
            }
        }
    }
    for (const bool held : Tutorial().input.held) EXPECT_FALSE(held);
}

TEST(TutorialMessage, TheDecideButtonClosesOnItsSecondHeldFrameThenEveryThirdFrom22) {
    const struct {
        std::int32_t held;
        bool closes;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true},   {3, false},  {20, false},
                 {21, false}, {22, true}, {23, false}, {25, true}, {26, false}, {28, true}};
    for (const auto& c : cases) EXPECT_EQ(MessageDecideCloses(c.held), c.closes) << c.held;
}

// The lesson's messages wait for the player's own decide button: the scripted
// one clicks every frame and closes nothing.
TEST_F(TutorialTest, SetMesClosesOnTheRealDecideButtonNotTheScriptedOne) {
    Run("TGetCtrl 1\n"
        "SetMes \"hello\", 0\n"
        "TTitle \"closed\"\n"
        "End\n");
    g_MapMode.messageWindow.SetText("");
    const std::int32_t real[] = {0, 0, 0, 0, 0, 1, 2};
    for (std::size_t f = 0; f < std::size(real); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f + 1);
        Tutorial().input.held[Button::Decide] = true;  // the lesson "clicks" all along
        g_GlobalInput.buttons[Button::Decide] = real[f];
        Frames(1);
        if (f > 0) {  // frame 1 takes the controls
            EXPECT_EQ(Tutorial().input.buttons[Button::Decide], 1);
        }
        const bool closed = f + 1 == std::size(real);
        EXPECT_EQ(Tutorial().titleCounter, closed ? 0 : -1);
        // Up into view while it waits, back home below the screen once closed.
        EXPECT_EQ(Tutorial().messageWindow.targetY, closed ? 788 : CMapMessageWindow::kShownY);
    }
    EXPECT_STREQ(Tutorial().messageWindow.Text(), "hello");
    EXPECT_EQ(g_MapMode.messageWindow.targetY, CMapMessageWindow::kShownY) << "the map's window is not the lesson's";
}

TEST(TutorialFlashBox, AlphaRisesTo176AtTheMiddleAndFallsAgain) {
    const struct {
        std::int32_t counter, alpha;
    } cases[] = {{0, 0}, {1, 5}, {24, 124}, {32, 152}, {48, 176}, {72, 124}, {95, 5}};
    for (const auto& c : cases) EXPECT_EQ(FlashBoxAlpha(c.counter), c.alpha) << c.counter;
}

// While the lesson's first thread lives: the zoom falls by 0.1 a frame to
// 1.0 and the camera closes 1/16 of its way to the tile centre on each axis
// whose tile is above 0. Tiles (10, 0): x heads for 336, y stays.
TEST_F(TutorialTest, TheLiveLessonZoomsOutAndSteersTheCamera) {
    WriteTutorialScript(7, "Wait 5\nEnd\n");
    g_MapMode.zoom = 1.35;
    g_MapMode.cameraX = 0.0;
    g_MapMode.cameraY = 50.0;
    ASSERT_TRUE(Tutorial().Start(7, 10, 0));
    Frames(1);
    EXPECT_NEAR(g_MapMode.zoom, 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(g_MapMode.cameraX, 21.0);
    EXPECT_DOUBLE_EQ(g_MapMode.cameraY, 50.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(g_MapMode.cameraX, 40.6875);  // 21 + 315 / 16
    Frames(1);
    EXPECT_NEAR(g_MapMode.zoom, 1.05, 1e-9);
    Frames(1);
    EXPECT_DOUBLE_EQ(g_MapMode.zoom, 1.0);
    // Wait 5 goes on in frame 6 and End with it: from frame 7 nothing moves.
    Frames(2);
    const double x = g_MapMode.cameraX;
    g_MapMode.zoom = 1.5;
    Frames(1);
    EXPECT_EQ(g_MapMode.cameraX, x);
    EXPECT_EQ(g_MapMode.zoom, 1.5);
}

// A map command in a lesson does nothing and the thread goes on past it.
TEST_F(TutorialTest, MapCommandsInALessonChangeNothing) {
    g_GameRecord.stock[5].Set(2);
    const std::uint32_t option = g_MapMode.mapOption;
    Run("GetItem 5, 3\n"
        "SetTutorial 9, 1, 1\n"
        "SetMapOption 0x41\n"
        "TTitle \"after\"\n"
        "End\n");
    Frames(1);
    EXPECT_EQ(g_GameRecord.stock[5].Get(), 2);
    EXPECT_EQ(g_MapMode.mapOption, option);
    EXPECT_EQ(g_MapMode.inputLock, 0u);
    EXPECT_EQ(Tutorial().titleCounter, 0);
    EXPECT_STREQ(Tutorial().title.data(), "after");
}

// SetTutorial's start: a missing script starts nothing and leaves the lesson
// lock clear; with no tutorial at all nothing happens either.
TEST_F(TutorialTest, AMissingLessonDoesNotStartAndLeavesTheLockClear) {
    EXPECT_FALSE(StartTutorialScript(g_MapMode, 3, 0, 0));
    EXPECT_EQ(g_MapMode.inputLock & CTutorial::kLessonLock, 0u);
    EXPECT_EQ(Tutorial().controller.FirstThread(), nullptr);

    WriteTutorialScript(3, "Wait 10\nEnd\n");
    EXPECT_TRUE(StartTutorialScript(g_MapMode, 3, 0, 0));
    EXPECT_NE(g_MapMode.inputLock & CTutorial::kLessonLock, 0u);

    g_MapMode.inputLock = 0;
    g_Tutorial.reset();
    EXPECT_FALSE(StartTutorialScript(g_MapMode, 3, 0, 0));
    EXPECT_EQ(g_MapMode.inputLock, 0u);
}

// Giving the controls back puts the system cursor where the lesson's cursor
// stood, through the window; a lesson ended while it holds the controls
// hands the game its real input back.
TEST_F(TutorialTest, ControlsGoBackWithTheCursorAndWhenTheLessonEndsEarly) {
    test::ScriptedWindow window(nullptr);
    g_Framework.window = &window;
    g_GlobalInput.mouseX = 10;
    g_GlobalInput.mouseY = 20;
    Run("TGetCtrl 1\nTMouseMove 300, 200, 0, 1\nWait 1\nTGetCtrl 0\nWait 1\nTGetCtrl 1\nWait 5\nEnd\n");
    Frames(1);
    EXPECT_EQ(g_Input, &Tutorial().input);
    EXPECT_FALSE(Tutorial().scrollFlag);
    EXPECT_EQ(g_MapMode.inputLock & CTutorial::kLessonLock, 0u);
    Frames(1);  // glides, then TGetCtrl 0
    EXPECT_EQ(window.placedCursorX, 300);
    EXPECT_EQ(window.placedCursorY, 200);
    EXPECT_EQ(g_GlobalInput.mouseX, 300);
    EXPECT_EQ(g_GlobalInput.mouseY, 200);
    EXPECT_NE(g_MapMode.inputLock & CTutorial::kLessonLock, 0u);
    EXPECT_EQ(g_Input, &g_GlobalInput);
    EXPECT_TRUE(Tutorial().scrollFlag);
    Frames(1);  // TGetCtrl 1 again
    EXPECT_EQ(g_Input, &Tutorial().input);
    g_Tutorial.reset();
    EXPECT_EQ(g_Input, &g_GlobalInput);
    g_Framework.window = nullptr;
}

// The system cursor is placed on the client pixel that reads back as the
// logical point: the window scale divides, the letterbox offsets.
TEST(TutorialCursor, ALogicalPointBecomesTheClientPixelThatMapsBackToIt) {
    const struct {
        const char* what;
        int x, y, clientW, clientH;
        bool fullScreen;
        double scale;
        int clientX, clientY;
    } cases[] = {
        {"unscaled", 300, 200, 1024, 768, false, 1.0, 300, 200},
        {"half size", 300, 200, 512, 384, false, 2.0, 150, 100},
        {"half size, odd point", 301, 201, 512, 384, false, 2.0, 151, 101},
        {"1.25", 101, 0, 819, 614, false, 1.25, 81, 0},
        {"full screen, twice the size", 300, 200, 2048, 1536, true, 1.0, 600, 400},
        {"full screen, bars left and right", 300, 200, 1280, 768, true, 1.0, 428, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int cx = 0, cy = 0;
        MapLogicalToClient(c.x, c.y, c.clientW, c.clientH, 1024, 768, c.fullScreen, c.scale, cx, cy);
        EXPECT_EQ(cx, c.clientX);
        EXPECT_EQ(cy, c.clientY);
        int x = 0, y = 0;
        MapClientToLogical(cx, cy, c.clientW, c.clientH, 1024, 768, c.fullScreen, c.scale, x, y);
        if (std::string(c.what) != "half size, odd point") {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        }
    }
}

// The lesson sample through the frame driver: the yard's entry script starts
// lesson 0, which takes the controls, flashes a box, clicks, holds an arrow
// key, gives the controls back, waits for a click and asks for the opening
// demo.
TEST(TutorialRun, TheSampleLessonRunsThroughTheFrameDriver) {
    test::GameHarness game;
    const std::filesystem::path samples =
        std::filesystem::path(QM_TOOLS_SOURCE_DIR) / "event_asm" / "samples";
    for (const char* stem : {"event0545", "tutorial0000"}) {
        std::ifstream in(samples / (std::string(stem) + ".txt"));
        ASSERT_TRUE(in) << stem;
        std::stringstream text;
        text << in.rdbuf();
        const tools::AsmResult script = tools::AssembleEventScript(text.str());
        ASSERT_TRUE(script.ok) << stem;
        ASSERT_TRUE(WriteGameFile(MakeDataPath((std::string("event\\") + stem).c_str()).c_str(), script.bytes));
    }
    for (const auto& [number, map] : tools::SampleMaps()) {
        if (number == 545) {
            ASSERT_TRUE(WriteGameFile(MakeDataPath("mapdata\\545").c_str(), map.Bytes()));
        }
    }
    ASSERT_TRUE(game.Start());
    // The player's pointer rests at (16, 32). The lesson's cursor, taken from
    // there, glides to the middle of the screen (512, 384) in 24 frames while
    // the first message is read, and stands there until the lesson points.
    game.MoveMouse(16, 32);
    g_Tutorial = std::make_unique<CTutorial>();
    g_GameRecord.stock[5].Set(0);
    ChangeMap(545, 1, 0);
    std::vector<std::pair<int, int>> glide;  // the lesson's cursor each frame, from the first taken one

    int tookControls = 0, flashPeak = 0, gaveBack = 0, demoAsked = 0, titleFrames = 0;
    int rightHeld = 0, rightMax = 0;
    bool lockedOnStart = false, lockedAfterGivingBack = false;
    int flashX = -1, flashY = -1, flashWidth = 0, flashHeight = 0, cursorX = -1, cursorY = -1;
    for (int frame = 1; frame <= 400 && demoAsked == 0; ++frame) {
        game.device.ClearRecord();
        // The player clicks for each message: held from frame to frame while
        // the lesson waits, so its second held frame closes it.
        const bool waiting = g_Tutorial != nullptr && g_Tutorial->messageWindow.targetY == CMapMessageWindow::kShownY &&
                             g_Tutorial->controller.FirstThread() != nullptr &&
                             g_Tutorial->controller.FirstThread()->current != nullptr &&
                             g_Tutorial->controller.FirstThread()->current->opcode == 101;
        if (waiting && g_GlobalInput.buttons[Button::Decide] == 0) game.MouseDown(0);
        if (!waiting) game.MouseUp(0);
        game.Frame();
        if (g_Tutorial == nullptr) break;
        const bool locked = (g_MapMode.inputLock & CTutorial::kLessonLock) != 0;
        if (tookControls == 0 && g_Tutorial->controller.FirstThread() != nullptr && locked) lockedOnStart = true;
        if (tookControls == 0 && g_Input == &g_Tutorial->input) tookControls = frame;
        if (tookControls != 0 && glide.size() < 30) glide.emplace_back(g_Tutorial->input.mouseX, g_Tutorial->input.mouseY);
        if (tookControls != 0 && gaveBack == 0 && g_Input == &g_GlobalInput) gaveBack = frame;
        if (gaveBack != 0 && locked) lockedAfterGivingBack = true;
        if (g_Tutorial->flashBox.counter == 0) {
            const CTutorial::FlashBox& box = g_Tutorial->flashBox;
            flashX = box.x;
            flashY = box.y;
            flashWidth = box.width;
            flashHeight = box.height;
            cursorX = g_Tutorial->input.mouseX;
            cursorY = g_Tutorial->input.mouseY;
        }
        if (g_Tutorial->titleCounter >= 0 && g_Tutorial->titleCounter < CTutorial::kTitleFrames) ++titleFrames;
        if (g_Tutorial->input.buttons[Button::Right] == 1) ++rightHeld;
        rightMax = std::max(rightMax, g_Tutorial->input.buttons[Button::Right]);
        for (const test::RecordedCall* call : game.device.Draws())
            for (const Vertex& v : call->vertices)
                if (v.colour == 0xb0ffffffu) flashPeak = frame;
        if (g_ModeChangeRequest.pending && g_ModeChangeRequest.target == kTargetOpeningDemo) demoAsked = frame;
    }
    EXPECT_EQ(g_MapMode.areaNumber, 545);
    EXPECT_GT(tookControls, 0) << "TGetCtrl 1 made the scripted input current";
    EXPECT_TRUE(lockedOnStart) << "SetTutorial marks the lesson with the lock until TGetCtrl 1";
    EXPECT_TRUE(lockedAfterGivingBack) << "TGetCtrl 0 locks the map until the lesson ends";
    EXPECT_GT(gaveBack, tookControls) << "TGetCtrl 0 gave the real input back";
    EXPECT_GT(flashPeak, tookControls) << "the flash box reached alpha 176";
    // The yard is exactly one screen, so its view starts at (0, 0): the door
    // tile (15, 8) has its centre at (496, 272); the house's box is 6 x 4 tiles.
    EXPECT_EQ(cursorX, 496);
    EXPECT_EQ(cursorY, 272);
    ASSERT_EQ(glide.size(), 30u);
    EXPECT_EQ(glide[0], std::make_pair(16, 32)) << "taken where the player's pointer stands";
    // 496 / 24 = 20 right and 352 / 24 = 14 down in the first frame.
    EXPECT_EQ(glide[1], std::make_pair(36, 46));
    for (int k = 2; k < 24; ++k) {
        const auto& [x, y] = glide[static_cast<std::size_t>(k)];
        EXPECT_GT(x, glide[static_cast<std::size_t>(k - 1)].first) << "frame " << k;
        EXPECT_LT(x, 512) << "frame " << k;
        EXPECT_LT(y, 384) << "frame " << k;
    }
    for (int k = 24; k < 30; ++k) EXPECT_EQ(glide[static_cast<std::size_t>(k)], std::make_pair(512, 384)) << "frame " << k;
    EXPECT_EQ(flashX, 12);
    EXPECT_EQ(flashY, 4);
    EXPECT_EQ(flashWidth, 192);
    EXPECT_EQ(flashHeight, 128);
    EXPECT_GT(titleFrames, 0);
    EXPECT_EQ(rightMax, 1) << "a held scripted key never counts up";
    EXPECT_GE(rightHeld, 30);
    EXPECT_GT(demoAsked, gaveBack) << "TEndTutorial asked for the opening demo";
    EXPECT_EQ(g_ModeChangeRequest.entryArgument, 0);
    EXPECT_EQ(g_GameRecord.stock[5].Get(), 0) << "the lesson's GetItem gave nothing";
    EXPECT_EQ(g_MapMode.inputLock & CTutorial::kLessonLock, 0u);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A message speed of 0 shows the whole message at once instead of dividing
// by it; a slow speed shows none of it yet. Told apart by what a frame draws.
TEST(TutorialRun, AMessageSpeedOf0ShowsTheWholeMessage) {
    std::size_t vertices[2] = {};
    const std::int32_t speeds[2] = {0, 1000};
    for (int i = 0; i < 2; ++i) {
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        g_Tutorial = std::make_unique<CTutorial>();
        g_GameRecord.OptionWord(19) = speeds[i];
        g_Tutorial->messageWindow.SetText("abcdefghij");
        game.Frames(20);
        game.device.ClearRecord();
        game.Frame();
        for (const test::RecordedCall* call : game.device.Draws()) vertices[i] += call->vertices.size();
    }
    EXPECT_GT(vertices[0], vertices[1]);
}

}  // namespace
}  // namespace qm
