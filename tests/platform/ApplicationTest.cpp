#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Framework.h"
#include "platform/KeyCodes.h"
#include "support/FakeClock.h"
#include "support/FakeFont.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/ScriptedWindow.h"

namespace qm {
namespace {

// The loop under test runs fake game hooks that record what happened when.
struct LoopRecord {
    std::vector<std::string> calls;
    std::vector<std::uint64_t> frameStarts;
    int quitAfterFrames = 5;
    std::uint64_t lateFrame = 0;       // the frame whose update takes too long (1-based)
    std::uint64_t lateMicroseconds = 0;
    test::FakeClock* clock = nullptr;
    test::ScriptedWindow* window = nullptr;
};
LoopRecord* g_record = nullptr;

const GameHooks kHooks{
    [] { g_record->calls.push_back("init"); },
    [] { g_record->calls.push_back("load"); },
    [] {
        LoopRecord& r = *g_record;
        r.calls.push_back("update");
        r.frameStarts.push_back(r.clock->Counter());
        if (r.frameStarts.size() == r.lateFrame) r.clock->AdvanceMicroseconds(r.lateMicroseconds);
        if (static_cast<int>(r.frameStarts.size()) == r.quitAfterFrames)
            r.window->events.push_back({.type = WindowEventType::Quit});
    },
    [] { g_record->calls.push_back("draw"); },
    [] { g_record->calls.push_back("shutdown"); },
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        record_.clock = &clock_;
        record_.window = &window_;
        g_record = &record_;
    }
    void TearDown() override {
        g_record = nullptr;
        g_Framework.Reset();
    }
    int Run() { return RunApplication({&window_, &clock_, &fonts_}, kHooks); }

    test::RecordingGraphicsDevice device_;
    test::ScriptedWindow window_{&device_};
    test::FakeClock clock_;
    test::FakeFontEngine fonts_;
    LoopRecord record_;
};

constexpr double kPeriodUs = 1e6 / 60.0;

TEST_F(ApplicationTest, StartsUpdatesThenDrawsEachFrameAndShutsDownOnClose) {
    record_.quitAfterFrames = 2;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(record_.calls, (std::vector<std::string>{"init", "load", "update", "draw", "update", "draw", "shutdown"}));
    EXPECT_EQ(device_.CountOf(test::RecordedCall::Kind::Present), 2);
}

TEST_F(ApplicationTest, KeepsTheCadenceAndNeverMakesUpALateFrame) {
    record_.quitAfterFrames = 6;
    record_.lateFrame = 3;
    record_.lateMicroseconds = 50'000;  // three periods
    ASSERT_EQ(Run(), 0);
    const auto& t = record_.frameStarts;
    ASSERT_EQ(t.size(), 6u);
    for (std::size_t i = 1; i < t.size(); ++i) {
        const double gap = static_cast<double>(t[i] - t[i - 1]);
        if (i == 3) {
            // The frame after the late one comes at once...
            EXPECT_NEAR(gap, 50'000, 100) << "frame " << i;
        } else {
            // ...and the ones after it a whole period later each: no catch-up.
            EXPECT_GE(gap, kPeriodUs) << "frame " << i;
            EXPECT_LT(gap, kPeriodUs + 100) << "frame " << i;
        }
    }
}

TEST_F(ApplicationTest, WaitsBySleepingNotSpinning) {
    record_.quitAfterFrames = 4;
    clock_.sleepZeroAdvance = 20;
    ASSERT_EQ(Run(), 0);
    // One long sleep a frame, then a few yields for the last 0.2 ms: on a
    // still frame those yields are the loop's whole cost.
    EXPECT_LE(clock_.sleeps, 4 * (1 + 200 / 20 + 1));
}

TEST_F(ApplicationTest, StopsWithAnErrorWhenTheWindowOrDeviceCannotBeMade) {
    window_.failCreation = true;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(record_.calls, (std::vector<std::string>{"init"}));

    test::ScriptedWindow deviceless(nullptr);
    record_.calls.clear();
    EXPECT_EQ(RunApplication({&deviceless, &clock_, &fonts_}, kHooks), 1);
    EXPECT_EQ(record_.calls, (std::vector<std::string>{"init"}));
}

TEST_F(ApplicationTest, RequestQuitEndsTheLoopLikeClosingTheWindow) {
    record_.quitAfterFrames = 1000;
    ASSERT_TRUE(StartApplication({&window_, &clock_, &fonts_}, kHooks));
    EXPECT_TRUE(PumpWindowEvents());
    RequestQuit();
    EXPECT_FALSE(PumpWindowEvents());
    StopApplication(kHooks);
    EXPECT_EQ(record_.calls.back(), "shutdown");
}

// A closing signal that comes while the game starts ends it before its first
// frame, instead of being forgotten by the start.
TEST_F(ApplicationTest, AQuitAskedForDuringTheStartEndsTheLoopBeforeAnyFrame) {
    RequestQuit();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(record_.calls, (std::vector<std::string>{"init", "load", "shutdown"}));
}

// Skipping still frames and drawing changed ones in part is the running
// loop's request: a benchmark drawing on the device after a run draws whole frames.
TEST_F(ApplicationTest, TheLoopAsksForStillFramesToBeSkippedOnlyWhileItRuns) {
    ASSERT_TRUE(StartApplication({&window_, &clock_, &fonts_}, kHooks));
    EXPECT_TRUE(device_.skipsStillFrames);
    StopApplication(kHooks);
    EXPECT_FALSE(device_.skipsStillFrames);
}

TEST_F(ApplicationTest, FocusChangesClearInputAndLeaveFullScreen) {
    ASSERT_TRUE(StartApplication({&window_, &clock_, &fonts_}, kHooks));
    CFramework& fw = g_Framework;

    HandleWindowEvent({.type = WindowEventType::KeyDown, .key = Key::Escape});
    RunFrame(kHooks);
    EXPECT_EQ(fw.keyCounters[Key::Escape], 1);

    HandleWindowEvent({.type = WindowEventType::Deactivated});
    RunFrame(kHooks);
    EXPECT_EQ(fw.keyCounters[Key::Escape], 0);
    EXPECT_TRUE(window_.cursorShown);

    // A full-screen window that the player comes back to is windowed again.
    fw.fullScreen = true;
    HandleWindowEvent({.type = WindowEventType::Activated});
    EXPECT_FALSE(fw.fullScreen);
    EXPECT_FALSE(window_.Layout().fullScreen);
    EXPECT_FALSE(window_.cursorShown);
    RunFrame(kHooks);
    EXPECT_EQ(fw.inputFocusState, InputFocus::Active);

    // Focus arriving without a departure (the switch itself) keeps full screen.
    fw.fullScreen = true;
    HandleWindowEvent({.type = WindowEventType::Activated});
    EXPECT_TRUE(fw.fullScreen);
    StopApplication(kHooks);
}

// A run that ends without its shutdown (a failed test) leaves its window, its
// settings and a quit request behind; the reset forgets all of them.
TEST_F(ApplicationTest, ResetApplicationForgetsWhatARunLeftBehind) {
    ASSERT_TRUE(StartApplication({&window_, &clock_, &fonts_}, kHooks));
    HandleWindowEvent({.type = WindowEventType::KeyDown, .key = Key::Escape});
    g_Framework.fullScreen = true;
    g_WindowScale = 1.5;
    g_TopmostWindow = true;
    g_ScreenWidth = 1024;
    g_ScreenHeight = 768;
    SetWindowTitle("title");
    RequestQuit();

    ResetApplication();
    const CFramework& fw = g_Framework;
    EXPECT_EQ(fw.window, nullptr);
    EXPECT_EQ(fw.device, nullptr);
    EXPECT_EQ(fw.fontEngine, nullptr);
    EXPECT_FALSE(fw.deviceReady);
    EXPECT_FALSE(fw.fullScreen);
    EXPECT_FALSE(fw.keyDown[Key::Escape]);
    EXPECT_EQ(g_WindowScale, 1.0);
    EXPECT_FALSE(g_TopmostWindow);
    EXPECT_EQ(g_ScreenWidth, 640);
    EXPECT_EQ(g_ScreenHeight, 480);
    EXPECT_EQ(g_WindowTitle, "");

    test::ScriptedWindow next(&device_);
    g_Framework.window = &next;
    EXPECT_TRUE(PumpWindowEvents()) << "the old quit request is not read as a new one";
}

}  // namespace
}  // namespace qm
