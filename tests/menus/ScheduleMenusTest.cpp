// The schedule list, its alarm and macro choosers, through the real frame
// driver with the pointer and the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/macro/Macro.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/macros/MacroPCCheckBoxMenu.h"
#include "menus/macros/MacroPCListMenu.h"
#include "menus/macros/MacroTypeChangeMenu.h"
#include "menus/macros/ScheduleAlarmChangeMenu.h"
#include "menus/macros/ScheduleMacroChangeMenu.h"
#include "menus/macros/ScheduleMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Hands out a reference into the global record, so what a test writes here is what the menus read.
// The index is not checked, and a negative one would turn into a huge std::size_t. The tests build
// their rig before they write through it.
CSchedule& ScheduleUnderTest(int index) { return g_GameRecord.schedules[static_cast<std::size_t>(index)]; }

TEST(ScheduleMenusTest, TheWindowFollowsTheHighlightedSchedule) {
    ListMenuRig rig;
    auto* menu = static_cast<CScheduleMenu*>(rig.Open(kScheduleMenuId));
    EXPECT_EQ(menu->window().schedule, &ScheduleUnderTest(0));
    // With the pointer parked away from the rows, the keys alone move the highlight: two Downs
    // take it from schedule 0 to 2.
    rig.game.MoveMouse(10, 740);
    rig.game.Tap(Key::Down);
    rig.game.Tap(Key::Down);
    EXPECT_EQ(menu->shownSchedule(), 2);
    EXPECT_EQ(menu->window().schedule, &ScheduleUnderTest(2));
    // The window points at the schedule twice, as its schedule and as its macro, and both pointers
    // have to follow the highlight.
    EXPECT_EQ(menu->window().macro, &ScheduleUnderTest(2));
}

// Schedule 2 on the list; the window at (300, 100): its type row from
// (366, 108), the parameter rows from (416, 140) and (416, 172), the alarm
// and macro rows from (516, 276), (516, 326) and (516, 376).
TEST(ScheduleMenusTest, WindowRowsOpenTheirChoosersForTheHighlightedSchedule) {
    // What param means depends on id. For the alarm chooser it is the schedule's index; for the
    // macro chooser 256 is added for the end macro, so schedule 2 gives 258. The member menus take
    // a packed word: 0x0C in bits 16 to 23 is owner 12, and bit 0x10000000 marks the first
    // parameter.
    const struct {
        const char* row;
        std::int32_t type;
        int x, y;
        std::int32_t id, param;  // id -1: nothing opens
        std::vector<int> sounds;
    } cases[] = {
        {"type", kScheduleHp, 400, 120, kScheduleTypeChangeMenuId, 2, {9}},
        {"members (parameter 1)", kScheduleHp, 420, 150, kMacroMemberMenuId, 0x100C0000, {9}},
        {"ratio (parameter 2)", kScheduleHp, 420, 185, kMacroMemberListMenuId, 0x000C0000, {9}},
        {"alarm", kScheduleHp, 540, 290, kScheduleAlarmChangeMenuId, 2, {9}},
        {"macro at the start", kScheduleHp, 540, 340, kScheduleMacroChangeMenuId, 2, {9}},
        {"macro at the end", kScheduleHp, 540, 390, kScheduleMacroChangeMenuId, 258, {9}},
        {"macro at the end of an area change", kScheduleAreaChanged, 540, 390, -1, 0, {11}},
        {"macro at the start of an area change", kScheduleAreaChanged, 540, 340, kScheduleMacroChangeMenuId, 2, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ListMenuRig rig;
        // Set before the menu opens, because the type decides which rows answer: the same click at
        // (540, 390) opens the macro chooser for kScheduleHp but only sounds 11 for
        // kScheduleAreaChanged.
        ScheduleUnderTest(2).function = c.type;
        ScheduleUnderTest(2).enabled = false;  // no frame's check touches it
        CMenuData* menu = rig.Open(kScheduleMenuId);
        rig.game.MoveMouse(10, 740);
        rig.game.Tap(Key::Down);
        rig.game.Tap(Key::Down);
        rig.ClickAt(c.x, c.y);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        if (c.id < 0) {
            EXPECT_EQ(menu->next, nullptr);
            continue;
        }
        // The lines below dereference this menu, so a null ends the whole test here and the
        // remaining rows do not run.
        ASSERT_NE(menu->next, nullptr);
        const CMenuData* above = menu->next.get();
        // The class of the menu that really opened picks the branch, and each branch then demands
        // the id the row asked for. A wrong chooser therefore fails inside its own branch, and a
        // class none of them knows ends in the last one, where the cast gives null.
        if (const auto* boxes = dynamic_cast<const CMacroPCCheckBoxMenu*>(above)) {
            EXPECT_EQ(c.id, kMacroMemberMenuId);
            EXPECT_EQ(boxes->target().owner, 12);
            EXPECT_TRUE(boxes->target().firstParameter);
        } else if (const auto* list = dynamic_cast<const CMacroPCListMenu*>(above)) {
            // The list editor decoded the word: schedule 2 is owner 12.
            EXPECT_EQ(c.id, kMacroMemberListMenuId);
            EXPECT_EQ(list->target().owner, 12);
            // For the ratio row the word is 0x000C0000, whose flag bit is clear, so the target has
            // to be the second parameter.
            EXPECT_EQ(list->target().firstParameter, (c.param & 0x10000000) != 0);
        } else if (const auto* alarms = dynamic_cast<const CScheduleAlarmChangeMenu*>(above)) {
            EXPECT_EQ(c.id, kScheduleAlarmChangeMenuId);
            EXPECT_EQ(alarms->schedule(), c.param);
        } else if (const auto* macros = dynamic_cast<const CScheduleMacroChangeMenu*>(above)) {
            EXPECT_EQ(c.id, kScheduleMacroChangeMenuId);
            // Rebuilds the parameter from the decoded parts: schedule 2 with the end macro gives 2
            // + 256 = 258, with the start macro plain 2.
            EXPECT_EQ(macros->schedule() + (macros->setsEndMacro() ? 256 : 0), c.param);
        } else {
            EXPECT_EQ(c.id, kScheduleTypeChangeMenuId);
            EXPECT_NE(dynamic_cast<const CScheduleTypeChangeMenu*>(above), nullptr);
        }
    }
}

// Switching a schedule off forgets its situation and silences its alarm;
// the window opens again.
TEST(ScheduleMenusTest, TheOnOffBoxSwitchesTheScheduleAndSilencesItsAlarm) {
    ListMenuRig rig;
    CSchedule& schedule = ScheduleUnderTest(0);
    schedule.function = kScheduleBattle;
    schedule.alarm = 4;
    // Puts the schedule in the middle of sounding its alarm, with its situation already met, so
    // that each value has something to lose when the box is clicked.
    schedule.alarmSounding = 4;
    schedule.alarmTimer = 30;
    schedule.lastState = true;
    auto* menu = static_cast<CScheduleMenu*>(rig.Open(kScheduleMenuId));
    rig.ClickAt(320, 120);  // the window's box, 50 square at (300, 100)
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_FALSE(schedule.enabled);
    EXPECT_EQ(schedule.alarmSounding, 0);
    EXPECT_EQ(schedule.alarmTimer, -1);
    EXPECT_FALSE(schedule.lastState);
    // Only the running state is cleared; the chosen alarm and the type survive the switch.
    EXPECT_EQ(schedule.alarm, 4);
    EXPECT_EQ(schedule.function, kScheduleBattle);
    // A frame below kOpenFrame means the window is still opening, which shows that the click
    // started it over.
    EXPECT_LT(menu->window().frame, CPlaneWindow::kOpenFrame);
    EXPECT_EQ(menu->next, nullptr);
}

// The preview sounds as the row is reached (the key's first frame) and every
// 90 frames after; another row restarts it at once; " - - - " never sounds.
TEST(ScheduleMenusTest, TheAlarmPreviewRepeatsEveryNinetyFramesAndRestartsOnAnotherRow) {
    ListMenuRig rig;
    ScheduleUnderTest(1).enabled = false;
    rig.Open(kScheduleAlarmChangeMenuId, 1);
    rig.game.MoveMouse(10, 740);
    // Called for its effect: reading the sounds also empties the list, so the next check sees only
    // newer ones.
    rig.MenuSounds();
    rig.game.Tap(Key::Down);
    rig.game.Tap(Key::Down);
    rig.MenuSounds();
    // "アラーム３": the key's frame sounds at timer 0; the tap's four frames
    // take the timer to 4, and frame 91 from the key's finds it at 90.
    rig.game.Tap(Key::Down);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{8, 60}));
    // The tap's frames saw timers 0 to 3; these 86 see 4 to 89, one short of the repeat.
    rig.game.Frames(86);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    rig.game.Frames(1);  // timer 90
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{60});
    rig.game.Frames(89);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    rig.game.Frames(1);  // timer 180
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{60});
    // Stops well inside a period, so the sound after the next key can only come from the restart.
    rig.game.Frames(40);
    rig.game.Tap(Key::Up);  // "アラーム２" at once
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{8, 59}));
    rig.game.Tap(Key::Up);
    rig.game.Tap(Key::Up);  // " - - - "
    // The first Up reaches alarm 1 and gives the key's 8 and the preview 58; the second reaches
    // the empty row and gives only its 8.
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{8, 58, 8}));
    // More than two full periods, enough for a forgotten repeat to show.
    rig.game.Frames(200);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    EXPECT_EQ(ScheduleUnderTest(1).alarm, 0);  // nothing chosen
}

// Moving over a key shows its macro; " - - - " shows six empty windows. The
// end macro's menu writes only the end macro.
TEST(ScheduleMacroChoiceTest, TheHighlightShowsTheMacroAndTheDecisionWritesTheMacroAsked) {
    ListMenuRig rig;
    CSchedule& schedule = ScheduleUnderTest(5);
    schedule.macroOnStart = 4;
    schedule.macroOnEnd = 6;
    auto* menu = static_cast<CScheduleMacroChangeMenu*>(rig.Open(kScheduleMacroChangeMenuId, 5 + 256));
    // The highlight starts on " - - - " even though the end macro is already 6, so the windows
    // begin empty.
    EXPECT_EQ(menu->window(0).macro, nullptr);
    EXPECT_EQ(menu->window(0).x, 240);
    EXPECT_EQ(menu->window(5).y, 80 + 5 * 115);
    rig.game.MoveMouse(10, 740);
    // Row 0 is " - - - ", so row n stands for macros[n - 1]: three Downs reach key 3, which is
    // index 2 both in the windows and in the stored value.
    for (int step = 0; step < 3; ++step) rig.game.Tap(Key::Down);  // "３キー"
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(menu->window(k).macro, &g_GameRecord.macros[2].functions[k]);
    rig.game.Tap(Key::Space);
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(schedule.macroOnEnd, 2);
    EXPECT_EQ(schedule.macroOnStart, 4);
}

TEST(ScheduleMacroChoiceTest, MovingBackToNoMacroEmptiesTheWindows) {
    ListMenuRig rig;
    auto* menu = static_cast<CScheduleMacroChangeMenu*>(rig.Open(kScheduleMacroChangeMenuId, 0));
    rig.game.MoveMouse(10, 740);
    rig.game.Tap(Key::Down);
    // One window stands for the six here; it has to be filled first, or the null checks after the
    // Up would prove nothing.
    EXPECT_EQ(menu->window(3).macro, &g_GameRecord.macros[0].functions[3]);
    rig.game.Tap(Key::Up);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(menu->window(k).macro, nullptr);
}

// The list opens whatever its parameter, even -5. The alarm chooser takes 0 to 7; the macro
// chooser takes 0 to 7 for the start and 256 to 263 for the end, so 264 and 512 are refused along
// with negative and huge values.
TEST(ScheduleMenusTest, ChoosersTakeOnlyTheSchedulesThereAre) {
    const struct {
        std::int32_t id, param;
        bool opens;
    } cases[] = {
        {kScheduleMenuId, 0, true},                 {kScheduleMenuId, -5, true},
        {kScheduleAlarmChangeMenuId, 0, true},      {kScheduleAlarmChangeMenuId, 7, true},
        {kScheduleAlarmChangeMenuId, 8, false},     {kScheduleAlarmChangeMenuId, -1, false},
        {kScheduleMacroChangeMenuId, 7, true},      {kScheduleMacroChangeMenuId, 256 + 7, true},
        {kScheduleMacroChangeMenuId, 8, false},     {kScheduleMacroChangeMenuId, 256 + 8, false},
        {kScheduleMacroChangeMenuId, 512, false},   {kScheduleMacroChangeMenuId, -1, false},
        {kScheduleMacroChangeMenuId, 0x7fffffff, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.id << " param " << c.param);
        ListMenuRig rig;
        test::ExpectParameterAnswer(rig, c.id, c.param, c.opens);
    }
}

// A change of the schedules behind the menus' backs closes every chooser
// open on them and shows the list's window anew.
TEST(ScheduleMenusTest, ChangedSchedulesCloseTheChoosersAndRefreshTheList) {
    const std::int32_t choosers[] = {kScheduleTypeChangeMenuId, kScheduleAlarmChangeMenuId,
                                     kScheduleMacroChangeMenuId};
    for (const std::int32_t id : choosers) {
        SCOPED_TRACE(id);
        ListMenuRig rig;
        auto* list = static_cast<CScheduleMenu*>(rig.Open(kScheduleMenuId));
        CMenuData* chooser = OpenMenu(list, id, 0);
        rig.game.Frames(7);
        // Written straight into the record, so the menus learn of it only through the notification
        // sent next.
        ScheduleUnderTest(0).alarm = 6;
        // Walks from the root through every open menu. The link is read after OnNotify returns, so
        // a menu told to close must stay in the chain for now; the chooser is still read below,
        // with its state at 1 or more.
        for (CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) m->OnNotify(kNotifySchedulesChanged);
        EXPECT_GE(chooser->state, 1);
        // The list itself stays open, and its window text must already name the new alarm.
        EXPECT_EQ(list->state, 0);
        EXPECT_STREQ(list->window().extraTexts[0].data(), "アラーム６");
    }
}

}  // namespace
}  // namespace qm
