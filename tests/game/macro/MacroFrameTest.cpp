/*
 * Drives macros and schedules through the started game, one frame at a time, with real key taps
 * and the global record instead of calls to the macro code. A test writes macros and schedules
 * into g_GameRecord, enters a map when the macro needs one, and then reads the map mode, the
 * information ticker, the menu chain and the sound log. Frame counts matter here, because alarms
 * and notices are timed in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/macro/Macro.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "menus/macros/MacroRunCheckMenu.h"
#include "platform/KeyCodes.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/SoundLibraryLog.h"
#include "ui/InformationWindow.h"

namespace qm {
namespace {

constexpr int kDigitKey2 = 0x03;  // the macro key of macro 1

// Whole frames through the real start-up and frame driver.
class MacroFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        g_GameRecord.OptionWord(kSeVolumeWord) = 100;
        g_AreaTable[20].region = 2;
        g_RegionTable[2] = CRegionData();
    }

    // The map change needs several frames, so the loop runs until the request is no longer
    // pending. It gives up after 45 frames, and the assertion then reports that the map mode was
    // not reached.
    void EnterMap() {
        g_ModeChangeRequest.fadeCounter = 255;
        ChangeMap(20, 10, 0);
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game_.Frame();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
    }

    CMacroFunction& Step(int macro, int step) {
        return g_GameRecord.macros[static_cast<std::size_t>(macro)].functions[static_cast<std::size_t>(step)];
    }

    // Counts plays from the warnings in the sound log. The number is closed in by text on both
    // sides, so asking for 5 does not count sound 58.
    int Plays(int number) const {
        const std::string mark = "GGSound_Play: Warning! サウンド番号" + std::to_string(number) + "は";
        int count = 0;
        for (const std::string& line : log_.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
        return count;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
    // Declared after game_, whose folder it needs when it is constructed.
    test::SoundLibraryLog log_{game_.folder.Path() / "sound.log"};
};

TEST_F(MacroFrameTest, MacroKeyOnTheMapRunsItsMacroAndTheTickerShowsIt) {
    Step(1, 0).function = kMacroPause;
    Step(1, 0).firstParameter = 0;  // pause

    game_.Tap(kDigitKey2);  // not on the map: nothing
    EXPECT_EQ(g_MapMode.pauseFlag, 0);
    EXPECT_TRUE(g_InfoTicker.queue.empty());

    EnterMap();
    // Entering the map may leave notices of its own; with the queue emptied, the size of 1 below
    // counts the macro's notice alone.
    g_InfoTicker.Clear();
    game_.Tap(kDigitKey2);
    EXPECT_EQ(g_MapMode.pauseFlag, 1);
    EXPECT_EQ(g_MapMode.macroStarted, 1);
    ASSERT_EQ(g_InfoTicker.queue.size(), 1u);
    EXPECT_EQ(g_InfoTicker.FrontCode(), 17);  // "マクロ 2 を実行しました。"
    game_.Frames(30);
    EXPECT_EQ(g_InfoTicker.FrontCode(), 17);
    EXPECT_EQ(g_InfoTicker.y, 728.0);  // in view
    game_.Frames(228);
    EXPECT_TRUE(g_InfoTicker.queue.empty());
}

// A macro that asks first: its key opens the question over the map, and
// only "はい" runs it, with the macro's own sound.
TEST_F(MacroFrameTest, MacroKeyOfAMacroThatAsksFirstRunsItOnYes) {
    Step(1, 0).function = kMacroPause;
    Step(1, 0).firstParameter = 0;  // pause
    g_GameRecord.macros[1].confirmBeforeRunning = true;
    EnterMap();
    log_.Clear();
    game_.Tap(kDigitKey2);
    const auto* question = dynamic_cast<const CMacroRunCheckMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->macro(), 1);
    EXPECT_EQ(g_MapMode.pauseFlag, 0);
    EXPECT_EQ(g_MapMode.macroStarted, 0);
    game_.Frames(7);
    EXPECT_EQ(Plays(15), 0);
    game_.Tap(Key::Space);  // "はい", highlighted from the start
    EXPECT_EQ(g_MapMode.pauseFlag, 1);
    EXPECT_EQ(g_MapMode.macroStarted, 1);
    EXPECT_EQ(Plays(15), 1);
    EXPECT_EQ(Plays(10), 0);
}

TEST_F(MacroFrameTest, EnteringAMapStartsTheAreaChangeScheduleOnce) {
    CSchedule& s = g_GameRecord.schedules[2];
    s.function = kScheduleAreaChanged;
    s.macroOnStart = 4;
    Step(4, 0).function = kMacroZoom;
    Step(4, 0).firstParameter = 7;
    EnterMap();
    game_.Frames(5);
    // Zoom step 7 is 1 + 7 / 10. Schedule 2 announces itself with 32 + 2 = 34 and macro 4 with 16
    // + 4 = 20; a second start in the five extra frames would add another pair.
    EXPECT_DOUBLE_EQ(g_MapMode.zoom, 1.7);
    EXPECT_EQ(std::vector<std::int32_t>(g_InfoTicker.queue.begin(), g_InfoTicker.queue.end()),
              (std::vector<std::int32_t>{34, 20}));
}

// The play-time trigger is switched by its time: none chosen (-1) holds at
// once, "４時間" not for hours.
constexpr std::int64_t kNoTimeChosen = -1;
constexpr std::int64_t kFourHours = 11;

TEST_F(MacroFrameTest, HeldAlarmSoundsEveryNinetyFramesWhileItsTriggerHolds) {
    CSchedule& s = g_GameRecord.schedules[5];
    s.function = kSchedulePlayTime;
    s.firstParameter = kNoTimeChosen;  // holds
    s.alarm = 1;                       // sound 58
    log_.Clear();
    std::vector<int> sounded;
    for (int frame = 0; frame < 200; ++frame) {
        // Comparing the count before and after a single frame gives the number of the frame in
        // which the alarm sounded.
        const int before = Plays(58);
        game_.Frame();
        if (Plays(58) > before) sounded.push_back(frame);
    }
    EXPECT_EQ(sounded, (std::vector<int>{0, 90, 180}));

    s.firstParameter = kFourHours;  // the trigger goes, and the alarm with it
    // Had the alarm kept its rhythm, it would sound next at frame 270, 70 frames into this
    // stretch, so 100 frames are enough to show that it stopped.
    game_.Frames(100);
    EXPECT_EQ(Plays(58), 3);
    EXPECT_EQ(s.alarmTimer, -1);
}

TEST_F(MacroFrameTest, DisablingAScheduleThatIsOnSkipsItsEndMacro) {
    EnterMap();
    for (bool disable : {false, true}) {
        g_MapMode.zoom = 1.0;
        CSchedule& s = g_GameRecord.schedules[0];
        // Both passes use schedule 0, so the state left by the first has to go before the second
        // begins.
        s.Reset();
        s.function = kSchedulePlayTime;
        s.firstParameter = kNoTimeChosen;
        s.alarm = 2;
        s.macroOnEnd = 6;
        Step(6, 0).function = kMacroZoom;
        Step(6, 0).firstParameter = 10;
        game_.Frames(3);
        ASSERT_TRUE(s.lastState);
        if (disable) s.SetEnabled(false);
        // Checked before another frame runs: SetEnabled itself silences the alarm.
        EXPECT_EQ(s.alarmSounding, disable ? 0 : 2);
        s.firstParameter = kFourHours;
        game_.Frames(3);
        // The falling trigger runs macro 6, zoom 1 + 10 / 10 = 2.0, unless the schedule was
        // switched off first.
        EXPECT_EQ(g_MapMode.zoom, disable ? 1.0 : 2.0) << disable;
        EXPECT_FALSE(s.lastState);
    }
}

}  // namespace
}  // namespace qm
