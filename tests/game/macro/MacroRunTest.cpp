/*
 * Runs macros and schedules directly through RunMacro and CheckScheduleAlarm, without game frames,
 * and looks at what they changed. A test writes steps into its own game record, often through Run,
 * which rebuilds macro 0 and starts it at once. The effects show in the fake map, the record
 * itself, the information ticker and the sound library's log. A menu hung on the menu root
 * collects the codes sent to open menus, so a test can also tell when a step sent none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeMacroMap.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/StatusData.h"
#include "game/macro/Macro.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/SoundLibraryLog.h"
#include "support/TempGameFolder.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

enum { kOn = 0, kOff = 1, kToggle = 2 };

// An open menu that keeps the notices it receives.
class NoticeMenu final : public CMenuData {
public:
    void OnNotify(std::int32_t code) override { codes.push_back(code); }
    std::vector<std::int32_t> codes;
};

class MacroRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        // Has to follow the reset, which links the game's own map mode; otherwise the macros would
        // act on that one and the fake would stay untouched.
        map_.Link();
        record_->OptionWord(kSeVolumeWord) = 100;
        map_.PlaceAll();
        auto menu = std::make_unique<NoticeMenu>();
        // The menu chain takes ownership below, so this pointer is good until TearDown resets the
        // chain.
        menu_ = menu.get();
        g_MenuRoot.next = std::move(menu);
    }
    void TearDown() override { ResetMenuChain(); }

    // The job comes from the global job table, with its id set to its index. Tactics and equipment
    // bookmarks are laid out by job: bookmark b of job j is entry j * 4 + b.
    CPlayerCharacter& Join(int slot, int job) {
        CPlayerCharacter& m = record_->party[static_cast<std::size_t>(slot)];
        m.inUse = 1;
        m.playerJob = &g_PlayerJobTable[static_cast<std::size_t>(job)];
        m.jobRecord = m.playerJob;
        g_PlayerJobTable[static_cast<std::size_t>(job)].id = job;
        return m;
    }

    // Macro `index` with one step.
    void SetStep(int index, int step, int function, std::int64_t first, std::int64_t second = 0) {
        CMacroFunction& f = record_->macros[static_cast<std::size_t>(index)].functions[static_cast<std::size_t>(step)];
        f.function = function;
        f.firstParameter = first;
        f.secondParameter = second;
    }

    bool Run(int function, std::int64_t first, std::int64_t second = 0) {
        // Without the reset, a step left by an earlier call could run along with the new one.
        record_->macros[0].Reset();
        SetStep(0, 0, function, first, second);
        return RunMacro(*record_, 0);
    }

    // How often the sound library was asked to play `number`, from its log
    // (no sound is loaded, so every play is logged as a warning).
    int Plays(int number) const {
        const std::string mark = "GGSound_Play: Warning! サウンド番号" + std::to_string(number) + "は";
        int count = 0;
        for (const std::string& line : log_.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
        return count;
    }

    std::unique_ptr<CGameRecord> record_ = std::make_unique<CGameRecord>();
    test::CatalogueSnapshot catalogue_;
    test::FakeMacroMap map_;
    // A folder of the test's own: ctest runs these tests side by side, and a
    // log file they shared would carry one test's plays into another's count.
    test::TempGameFolder folder_;
    test::SoundLibraryLog log_{folder_.Path() / "sound.log"};
    NoticeMenu* menu_ = nullptr;
};

TEST_F(MacroRunTest, MacroWithNothingToDoDoesNotRun) {
    log_.Clear();
    SetStep(2, 0, kMacroNone, 0);
    SetStep(2, 1, kMacroPause, kOn);
    record_->macros[2].functions[1].enabled = false;
    EXPECT_FALSE(RunMacro(*record_, 2));
    EXPECT_FALSE(map_.paused);
    EXPECT_TRUE(g_InfoTicker.queue.empty());
    EXPECT_EQ(Plays(kSoundDone), 0);
    for (int index : {-1, 10, 1000}) EXPECT_FALSE(RunMacro(*record_, index));
}

TEST_F(MacroRunTest, MacroShowsItsNoticePlaysDoneAndRunsItsStepsInOrder) {
    log_.Clear();
    SetStep(3, 0, kMacroZoom, 5);
    SetStep(3, 1, kMacroZoom, 11);   // no such zoom: left alone
    SetStep(3, 2, kMacroZoom, 0);
    record_->macros[3].functions[2].enabled = false;
    SetStep(3, 3, 42, 0);            // no such function
    // Two toggles take paused from true to false and back to true; if one of them were dropped, it
    // would end as false.
    SetStep(3, 4, kMacroPause, kToggle);
    SetStep(3, 5, kMacroPause, kToggle);
    map_.paused = true;
    EXPECT_TRUE(RunMacro(*record_, 3));
    EXPECT_DOUBLE_EQ(map_.zoom, 1.5);
    EXPECT_TRUE(map_.paused);
    ASSERT_EQ(g_InfoTicker.queue.size(), 1u);
    // A macro's notice code is 16 plus its index, so macro 3 gives 19.
    EXPECT_EQ(g_InfoTicker.queue.front(), 19);
    EXPECT_EQ(Plays(kSoundDone), 1);

    // At volume 0 the library is not even asked to play, so the count stays at 1, while the macro
    // still runs and queues its notice.
    record_->OptionWord(kSeVolumeWord) = 0;
    EXPECT_TRUE(RunMacro(*record_, 3));
    EXPECT_EQ(Plays(kSoundDone), 1);
    EXPECT_EQ(g_InfoTicker.queue.size(), 2u);
}

TEST_F(MacroRunTest, ZoomEscapeAndPauseSwitches) {
    for (auto [step, zoom] : {std::pair{0, 1.0}, {10, 2.0}, {3, 1.3}}) {
        Run(kMacroZoom, step);
        EXPECT_DOUBLE_EQ(map_.zoom, zoom) << step;
    }
    map_.zoom = 9;
    Run(kMacroZoom, -1);
    EXPECT_EQ(map_.zoom, 9);

    struct Escape {
        bool blocked;
        std::int32_t before, mode, after;
    };
    // A value above zero counts as escaping: on keeps 5 but turns 0 into 1, off writes -31, and
    // toggle takes -3 to 1 and 2 to -31. A blocked change or an unknown mode leaves the value as
    // it was.
    const Escape escapes[] = {{false, 0, kOn, 1},       {false, 5, kOn, 5},        {false, 5, kOff, -31},
                              {false, -31, kOff, -31},  {false, -3, kToggle, 1},   {false, 2, kToggle, -31},
                              {true, 0, kOn, 0},        {true, 4, kToggle, 4},     {false, 0, 3, 0}};
    for (const Escape& e : escapes) {
        map_.escapeBlocked = e.blocked;
        map_.escape = e.before;
        Run(kMacroEscape, e.mode);
        EXPECT_EQ(map_.escape, e.after) << e.before << " mode " << e.mode;
    }

    struct Pause {
        bool before;
        std::int32_t mode;
        bool after;
    };
    const Pause pauses[] = {{false, kOn, true},     {true, kOff, false}, {false, kToggle, true},
                            {true, kToggle, false}, {true, 7, true},     {false, -1, false}};
    for (const Pause& p : pauses) {
        map_.paused = p.before;
        Run(kMacroPause, p.mode);
        EXPECT_EQ(map_.paused, p.after) << p.before << " mode " << p.mode;
    }
}

TEST_F(MacroRunTest, ClickStepsTheSelectionThroughPickedUnitsOnTheMap) {
    for (int slot = 0; slot < 5; ++slot) Join(slot, 0);
    const std::int64_t slots024 = 0b10101;
    struct Case {
        std::int64_t members;
        int offMap;  // a slot whose unit is not on the map, -1 none
        int selected, mode, after;
    };
    // With slots 0, 2 and 4 picked, on goes 0, 2, 4 and wraps to 0, while toggle clears the
    // selection after 4. A selection outside the picked slots, such as 1 or 3, starts again at the
    // first. Off clears a picked selection and leaves slot 1 alone, as it was not picked. With
    // slot 2 off the map, the step from 0 goes straight to 4, and an empty mask changes nothing.
    const Case cases[] = {
        {slots024, -1, -1, kOn, 0},     {slots024, -1, 0, kOn, 2},      {slots024, -1, 2, kToggle, 4},
        {slots024, -1, 4, kOn, 0},      {slots024, -1, 4, kToggle, -1}, {slots024, -1, 4, 9, -1},
        {slots024, -1, 2, kOff, -1},    {slots024, -1, 1, kOff, 1},     {slots024, -1, 1, kOn, 0},
        {slots024, 2, 0, kOn, 4},       {0, -1, 3, kOn, 3},             {slots024, -1, 3, kToggle, 0},
    };
    for (const Case& c : cases) {
        map_.PlaceAll();
        if (c.offMap >= 0) map_.units[static_cast<std::size_t>(c.offMap)].placed = false;
        map_.selected = c.selected;
        Run(kMacroSelect, c.members, c.mode);
        EXPECT_EQ(map_.selected, c.after) << "selected " << c.selected << " mode " << c.mode;
    }
}

TEST_F(MacroRunTest, ActionOfAJobWaitsOutTheTacticsLock) {
    g_StatusTable[65].duration = 7;
    Join(0, 2);
    Join(1, 2).statuses[65] = {.framesLeft = 3};
    Join(2, 2).statuses[65] = {.framesLeft = 0};
    Join(3, 1);
    // The first parameter is a job here, not a mask, and the second is the action plus one: 10
    // asks for action 9. Slot 1 sits out with 3 frames of status 65 left, slot 2 acts because 0
    // frames no longer lock, and slot 3 has another job.
    Run(kMacroAction, 2, 10);
    ASSERT_EQ(map_.actions.size(), 2u);
    EXPECT_EQ(map_.actions[0], (std::pair<int, std::int32_t>{0, 9}));
    EXPECT_EQ(map_.actions[1], (std::pair<int, std::int32_t>{2, 9}));
    ASSERT_EQ(map_.inflicted.size(), 2u);
    EXPECT_EQ(map_.inflicted[1].slot, 2);
    EXPECT_EQ(map_.inflicted[1].status, 65);
    // The lock is inflicted for twice the duration in the status table: 2 * 7 = 14.
    EXPECT_EQ(map_.inflicted[1].duration, 14);

    map_.actions.clear();
    map_.inflicted.clear();
    Run(kMacroAction, 2, 0);  // no action chosen
    EXPECT_TRUE(map_.actions.empty());
    // A failed action must not lock the member: the attempt is recorded, but no status follows.
    map_.actionSucceeds = false;
    Run(kMacroAction, 1, 1);
    EXPECT_EQ(map_.actions.size(), 1u);
    EXPECT_TRUE(map_.inflicted.empty());
    EXPECT_TRUE(menu_->codes.empty());
}

TEST_F(MacroRunTest, TacticsAreLoadedAndSavedPerJobAndTheMenusAreTold) {
    Join(0, 2);
    Join(1, 2);
    Join(2, 1).statuses[65] = {.framesLeft = 30};
    record_->bookmarkTactics[2 * 4 + 1].slots[0].action = 77;
    record_->bookmarkTactics[1 * 4 + 1].slots[0].action = 66;
    // Tactics belong to jobs, not members. Job 2 is loaded from entry 2 * 4 + 1 = 9 and both its
    // members are told to re-evaluate, while job 1 keeps -1 because its member is locked. The
    // menus get a single code 2 for the whole step.
    Run(kMacroLoadTactics, 0b111, 1);
    EXPECT_EQ(record_->jobTactics[2].slots[0].action, 77);
    EXPECT_EQ(record_->jobTactics[1].slots[0].action, -1);  // locked
    EXPECT_EQ(record_->party[0].reevaluate, 1);
    EXPECT_EQ(record_->party[1].reevaluate, 1);
    EXPECT_EQ(record_->party[2].reevaluate, 0);
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{2}));

    record_->jobTactics[2].slots[3].action = 55;
    Run(kMacroSaveTactics, 0b001, 3);  // the game's own bookmark: not saved into
    EXPECT_EQ(record_->bookmarkTactics[2 * 4 + 3].slots[3].action, -1);
    Run(kMacroSaveTactics, 0b001, 4);
    Run(kMacroLoadTactics, 0b001, 4);  // past the bookmarks
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{2}));
    Run(kMacroSaveTactics, 0b001, 0);
    EXPECT_EQ(record_->bookmarkTactics[2 * 4 + 0].slots[3].action, 55);
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(MacroRunTest, EquipmentLoadPassesOverMembersThatMayNotChangeNow) {
    Join(0, 2).equipment.items[0] = 5;
    record_->party[0].statuses[64] = {.framesLeft = 60};  // waiting to change again
    Join(1, 2).equipment.items[0] = 6;
    Join(2, 2).equipment.items[0] = 7;
    record_->party[2].statuses[76] = {};                  // dominated
    Run(kMacroLoadEquipment, 0b111, 1);  // an empty bookmark: whoever may change takes everything off
    EXPECT_EQ(record_->party[0].equipment.items[0], 5);
    EXPECT_EQ(record_->party[1].equipment.items[0], kNoItem);
    EXPECT_EQ(record_->party[2].equipment.items[0], 7);
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{0}));

    Run(kMacroLoadEquipment, 0b111, 4);  // past the bookmarks
    Run(kMacroSaveEquipment, 0b111, 4);
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{0}));
    // Bookmark 3 may be named: the menus are told, but the game's own
    // bookmark is never saved into.
    Run(kMacroSaveEquipment, 0b001, 3);
    EXPECT_EQ(record_->equipBookmarks[2 * 4 + 3].items[0], kNoItem);
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{0, 1}));
    Run(kMacroSaveEquipment, 0b001, 2);
    EXPECT_EQ(menu_->codes, (std::vector<std::int32_t>{0, 1, 1}));
}

// Whether a member may change now is the member's own answer (what its
// equipment screen shows), read through its own view of the battle: a member
// that holds its equipment in battle is left alone while its battle is on.
TEST_F(MacroRunTest, EquipmentLoadAsksEachMemberWhetherItMayChange) {
    struct Case {
        const char* what;
        bool memberInBattle;
        std::int32_t framesOfWait;  // -1: no wait status at all
        bool confused;
        bool changes;
    } const cases[] = {
        {"battle on for the member", true, -1, false, false},
        {"only the map's counter on", false, -1, false, true},
        {"a spent wait over a confused member", false, 0, true, false},
        {"a spent wait alone", false, 0, false, true},
        {"one frame of wait left", false, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerCharacter& m = Join(0, 2);
        // Join returns the same member in each pass, so leftover statuses are cleared here and the
        // skill is taken off again at the end.
        m.statuses.clear();
        m.AddAutoSkill(190, 1);  // holds its equipment while a battle is on
        m.equipment.items[0] = 5;
        // A wait with 0 frames left must neither block the change by itself nor hide the confusion
        // beside it; the two cases with a spent wait differ in that status alone.
        if (c.framesOfWait >= 0) m.statuses[64] = {.framesLeft = c.framesOfWait};
        if (c.confused) m.statuses[2] = {.framesLeft = 100};
        map_.battleCounter = c.memberInBattle ? kNoBattleCounter : 0;  // the map's counter says the opposite
        // The plus turns the lambda into a plain function pointer, which gives the conditional a
        // common type with nullptr.
        SetBattleCounterReader(c.memberInBattle ? +[] { return 0; } : nullptr);
        Run(kMacroLoadEquipment, 0b001, 1);  // an empty bookmark: a member that may change takes everything off
        EXPECT_EQ(m.equipment.items[0], c.changes ? kNoItem : 5);
        m.RemoveAutoSkill(190);
    }
    // The reader is not part of the fixture, so it is put back for the tests that follow.
    SetBattleCounterReader(nullptr);
}

TEST_F(MacroRunTest, MomentaryScheduleActsOnEachFrameOfItsFlagAndNeverEnds) {
    log_.Clear();
    CSchedule& s = record_->schedules[1];
    s.function = kScheduleMenuClosed;
    s.alarm = 4;
    s.macroOnStart = 5;
    s.macroOnEnd = 6;
    SetStep(5, 0, kMacroZoom, 2);
    SetStep(6, 0, kMacroZoom, 8);
    for (std::uint8_t flag : {1, 0, 1, 0}) {
        record_->macroRunState.menuEvent = flag;
        CheckScheduleAlarm(*record_, s, 1);
        // A momentary trigger must not be remembered. If lastState were set, the next call, with
        // the flag at 0, would look like an end and run macro 6, leaving zoom at 1.8.
        EXPECT_FALSE(s.lastState);
    }
    EXPECT_DOUBLE_EQ(map_.zoom, 1.2);
    // Each time: the schedule's notice, then the start macro's.
    EXPECT_EQ(std::vector<std::int32_t>(g_InfoTicker.queue.begin(), g_InfoTicker.queue.end()),
              (std::vector<std::int32_t>{33, 21, 33, 21}));
    // Alarm 4 is sound 57 + 4 = 61, asked for once on each of the two calls with the flag set.
    EXPECT_EQ(Plays(61), 2);
    EXPECT_EQ(s.alarmTimer, -1);
}

TEST_F(MacroRunTest, HeldScheduleRunsItsEndMacroUnlessSwitchedOff) {
    CSchedule& s = record_->schedules[0];
    s.function = kScheduleBattle;
    s.alarm = 1;
    s.pauseOnStart = true;
    s.macroOnStart = 1;
    s.macroOnEnd = 2;
    SetStep(1, 0, kMacroZoom, 4);
    SetStep(2, 0, kMacroZoom, 6);

    map_.battleCounter = 0;
    CheckScheduleAlarm(*record_, s, 0);
    EXPECT_TRUE(s.lastState);
    EXPECT_TRUE(map_.paused);
    EXPECT_DOUBLE_EQ(map_.zoom, 1.4);
    EXPECT_EQ(s.alarmSounding, 1);
    // The starting call is already counted. When the trigger goes, the timer returns to -1, its
    // value while no alarm runs.
    EXPECT_EQ(s.alarmTimer, 1);
    map_.battleCounter = -32;
    CheckScheduleAlarm(*record_, s, 0);
    EXPECT_FALSE(s.lastState);
    EXPECT_DOUBLE_EQ(map_.zoom, 1.6);
    EXPECT_EQ(s.alarmTimer, -1);

    map_.battleCounter = 0;
    CheckScheduleAlarm(*record_, s, 0);
    EXPECT_DOUBLE_EQ(map_.zoom, 1.4);
    // Same fall of the trigger as before, but with the schedule switched off in between: zoom
    // stays at the start macro's 1.4 instead of going to 1.6, and no sixth notice is queued.
    s.SetEnabled(false);
    map_.battleCounter = -32;
    CheckScheduleAlarm(*record_, s, 0);
    EXPECT_DOUBLE_EQ(map_.zoom, 1.4);
    EXPECT_EQ(s.alarmSounding, 0);
    EXPECT_EQ(g_InfoTicker.queue.size(), 5u);  // start, macro 1, macro 2, start, macro 1
}

}  // namespace
}  // namespace qm
