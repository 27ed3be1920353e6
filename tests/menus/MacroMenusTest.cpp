// The special functions, the macro list, the type lists of macro commands and
// schedules, and the question before a macro runs, through the real frame
// driver with the pointer and the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/macros/MacroMenu.h"
#include "menus/macros/MacroPCCheckBoxMenu.h"
#include "menus/macros/MacroPCListMenu.h"
#include "menus/macros/MacroTypeChangeMenu.h"
#include "platform/KeyCodes.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

CMacroFunction& Command(int macro, int function) {
    return g_GameRecord.macros[static_cast<std::size_t>(macro)].functions[static_cast<std::size_t>(function)];
}

TEST(MacroMenusTest, SpecialFunctionsLeadToATypeThatReplacesTheCommandsAndClearsItsParameters) {
    ListMenuRig rig;
    // Already "装備の変更": choosing it again still clears the parameters.
    Command(0, 0).function = kMacroLoadEquipment;
    Command(0, 0).firstParameter = 0x1f;
    Command(0, 0).secondParameter = 3;
    rig.Open(kSpecialFunctionMenuId);
    rig.ClickAt(220, 395);  // "マクロ", the first row at y 390..422
    auto* macros = dynamic_cast<CMacroMenu*>(rig.menu->next.get());
    ASSERT_NE(macros, nullptr);
    rig.game.Frames(7);
    // Window 0 at (300, 60): its type row from (366, 68), 360 wide.
    rig.ClickAt(400, 80);
    const auto* types = dynamic_cast<const CMacroTypeChangeMenu*>(macros->next.get());
    ASSERT_NE(types, nullptr);
    // Opened under the resting pointer, which its help window greets.
    EXPECT_EQ(rig.MenuSounds().front(), 9);
    rig.game.Frames(7);
    rig.ClickAt(640, 124);  // "装備の変更", the second row at y 108..140
    // The macro list, back in focus, greets the pointer over window 0's row.
    EXPECT_EQ(rig.MenuSounds().front(), 9);
    EXPECT_EQ(Command(0, 0).function, kMacroLoadEquipment);
    EXPECT_EQ(Command(0, 0).firstParameter, 0);
    EXPECT_EQ(Command(0, 0).secondParameter, 0);
    EXPECT_TRUE(Command(0, 0).enabled);
    rig.game.Frames(8);
    EXPECT_EQ(macros->next, nullptr);
    // The window shows the parameters anew: no member chosen, the first file.
    EXPECT_STREQ(macros->window(0).ActionText(), "お気に入り・ファイル１");
}

TEST(MacroMenusTest, TheMacroListShowsTheHighlightedKeysMacroAndItsConfirmBox) {
    ListMenuRig rig;
    g_GameRecord.macros[1].confirmBeforeRunning = true;
    Command(1, 4).function = kMacroZoom;
    auto* menu = static_cast<CMacroMenu*>(rig.Open(kMacroMenuId));
    EXPECT_EQ(menu->window(4).macro, &Command(0, 4));
    EXPECT_FALSE(menu->confirmBox().IsBoxSet(0));
    rig.game.MoveMouse(10, 740);
    rig.game.Tap(Key::Down);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{8});
    EXPECT_EQ(menu->shownMacro(), 1);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(menu->window(k).macro, &Command(1, static_cast<int>(k)));
    EXPECT_TRUE(menu->confirmBox().IsBoxSet(0));
    EXPECT_FALSE(menu->window(4).IsGreyed());
    // The box at (284, 2), its row from (300, 18): it edits macro 1 only.
    rig.ClickAt(320, 28);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_FALSE(g_GameRecord.macros[1].confirmBeforeRunning);
    EXPECT_FALSE(g_GameRecord.macros[0].confirmBeforeRunning);
    rig.game.Tap(Key::Up);
    EXPECT_EQ(menu->shownMacro(), 0);
    EXPECT_FALSE(menu->confirmBox().IsBoxSet(0));
    menu->ShowMacro(-1);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(menu->window(k).macro, nullptr);
}

// Macro 3 on the key list, its command 2 changes equipment: the rows of
// window 2 at (300, 290) open the type list and the parameters' choosers.
TEST(MacroMenusTest, CommandRowsOpenTheirChoosersWithTheOwnerAndCommandInTheWord) {
    const struct {
        const char* row;
        int x, y;
        std::int32_t id, param;
        std::vector<int> sounds;
    } cases[] = {
        {"type", 400, 310, kMacroTypeChangeMenuId, 3 * 256 + 2, {9}},
        // The member panel opens under the pointer: its box of class 1 at
        // (310, 138) of the panel's interior, (368, 327) on the screen, greets it.
        {"members (parameter 1)", 420, 340, kMacroMemberMenuId, 0x12030000, {9, 8}},
        {"bookmark (parameter 2)", 420, 372, kMacroMemberListMenuId, 0x02030000, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ListMenuRig rig;
        Command(3, 2).function = kMacroLoadEquipment;
        CMenuData* menu = rig.Open(kMacroMenuId);
        for (int step = 0; step < 3; ++step) rig.game.Tap(Key::Down);
        rig.ClickAt(c.x, c.y);
        ASSERT_NE(menu->next, nullptr);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        if (const auto* boxes = dynamic_cast<const CMacroPCCheckBoxMenu*>(menu->next.get())) {
            EXPECT_EQ(c.id, kMacroMemberMenuId);
            EXPECT_EQ(boxes->target().owner, 3);
            EXPECT_EQ(boxes->target().function, 2);
            EXPECT_TRUE(boxes->target().firstParameter);
        } else if (const auto* list = dynamic_cast<const CMacroPCListMenu*>(menu->next.get())) {
            // The word decoded: macro 3, its command 2, the second parameter.
            EXPECT_EQ(c.id, kMacroMemberListMenuId);
            EXPECT_EQ(list->target().owner, 3);
            EXPECT_EQ(list->target().function, 2);
            EXPECT_FALSE(list->target().firstParameter);
        } else {
            EXPECT_EQ(c.id, kMacroTypeChangeMenuId);
            EXPECT_NE(dynamic_cast<const CMacroTypeChangeMenu*>(menu->next.get()), nullptr);
        }
    }
}

TEST(MacroMenusTest, TheOnOffBoxSwitchesTheCommandAndReplaysItsWindowWithoutOpeningAnything) {
    ListMenuRig rig;
    Command(0, 1).function = kMacroPause;
    Command(0, 1).firstParameter = 2;
    auto* menu = static_cast<CMacroMenu*>(rig.Open(kMacroMenuId));
    rig.ClickAt(320, 190);  // window 1 at (300, 175): its box 50 square
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_FALSE(Command(0, 1).enabled);
    EXPECT_EQ(Command(0, 1).function, kMacroPause);
    EXPECT_EQ(Command(0, 1).firstParameter, 2);
    EXPECT_LT(menu->window(1).frame, CPlaneWindow::kOpenFrame);
    EXPECT_EQ(menu->next, nullptr);
}

// A command number a save may hold beyond the table shows the empty type row
// and no parameter rows; a click there opens nothing.
TEST(MacroMenusTest, ACommandOutsideTheTableShowsAnEmptyRowAndOpensNothing) {
    ListMenuRig rig;
    Command(0, 0).function = 42;
    Command(0, 0).firstParameter = 7;
    auto* menu = static_cast<CMacroMenu*>(rig.Open(kMacroMenuId));
    ASSERT_NE(menu->window(0).selects[0].element, nullptr);
    EXPECT_STREQ(menu->window(0).selects[0].element->text, "");
    EXPECT_EQ(menu->window(0).selects[1].element, nullptr);
    EXPECT_EQ(menu->window(0).selects[2].element, nullptr);
    rig.ClickAt(420, 110);  // where parameter 1's row would be
    rig.ClickAt(420, 142);
    EXPECT_EQ(menu->next, nullptr);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
}

// The type list stands beside its command but ends 32 above the screen's
// bottom (nine rows, 320 high); the help (350 x 450) at its left, its bottom
// at 748 at most.
TEST(MacroMenusTest, TypeListsArePulledUpAndTheirHelpKeepsInsideTheScreen) {
    const struct {
        std::int32_t id, param;
        int listY, helpY;
    } cases[] = {
        {kMacroTypeChangeMenuId, 0, 60, 60},          {kMacroTypeChangeMenuId, 3 * 256 + 2, 290, 290},
        {kMacroTypeChangeMenuId, 3 * 256 + 3, 405, 298}, {kMacroTypeChangeMenuId, 4, 416, 298},
        {kMacroTypeChangeMenuId, 9 * 256 + 5, 416, 298}, {kScheduleTypeChangeMenuId, 7, 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.id << " param " << c.param);
        ListMenuRig rig;
        const auto* menu = static_cast<CMacroTypeChangeMenu*>(rig.Open(c.id, c.param));
        EXPECT_EQ(menu->list().x, 600);
        EXPECT_EQ(menu->list().y, c.listY);
        EXPECT_EQ(menu->help().x, 250);
        EXPECT_EQ(menu->help().y, c.helpY);
    }
}

// Each highlighted type shows its help: the macro's from 24576, the
// schedule's from 26624; rows without a name are not offered.
TEST(MacroMenusTest, TypeListsOfferTheNamedRowsWithTheHelpOfTheHighlightedOne) {
    const struct {
        std::int32_t id;
        std::vector<std::int32_t> rowIds;
        std::int32_t firstHelp, secondHelp, lastHelp;
    } cases[] = {
        {kMacroTypeChangeMenuId, {0, 2, 3, 4, 5, 6, 7, 8, 9}, 24576, 24578, 24585},
        {kScheduleTypeChangeMenuId, {0, 1, 2, 3, 5, 7, 8, 9, 10, 11}, 26624, 26625, 26635},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ListMenuRig rig;
        const auto* menu = static_cast<CMacroTypeChangeMenu*>(rig.Open(c.id));
        std::vector<std::int32_t> ids;
        for (const CElement* row : menu->list().rows) ids.push_back(row->id);
        EXPECT_EQ(ids, c.rowIds);
        rig.game.MoveMouse(10, 740);
        EXPECT_EQ(menu->help().code, c.firstHelp);
        rig.game.Tap(Key::Down);
        EXPECT_EQ(menu->help().code, c.secondHelp);
        rig.game.Tap(Key::Up);
        rig.game.Tap(Key::Up);
        EXPECT_EQ(menu->help().code, c.lastHelp);
    }
}

TEST(MacroMenusTest, TypeAndRunMenusTakeOnlyTheMacrosCommandsAndSchedulesThereAre) {
    const struct {
        std::int32_t id, param;
        bool opens;
    } cases[] = {
        {kMacroTypeChangeMenuId, 0, true},           {kMacroTypeChangeMenuId, 9 * 256 + 5, true},
        {kMacroTypeChangeMenuId, 6, false},          {kMacroTypeChangeMenuId, 10 * 256, false},
        {kMacroTypeChangeMenuId, -1, false},         {kMacroTypeChangeMenuId, 0x7fffffff, false},
        {kMacroRunCheckMenuId, 9, true},             {kMacroRunCheckMenuId, 10, false},
        {kMacroRunCheckMenuId, -1, false},           {kScheduleTypeChangeMenuId, 7, true},
        {kScheduleTypeChangeMenuId, 8, false},       {kScheduleTypeChangeMenuId, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.id << " param " << c.param);
        ListMenuRig rig;
        test::ExpectParameterAnswer(rig, c.id, c.param, c.opens);
    }
}

// The question's windows by their plain rims (no system sheet: a window is a
// fill over its whole box, from half a pixel before its corner): the question
// at (200, 12), 660 x 48, and the macro's six commands in a column at x 360
// from y 60, one command window (500 x 115) under the other.
TEST(MacroMenusTest, TheRunQuestionShowsTheSixCommandsOneUnderTheOther) {
    ListMenuRig rig;
    rig.Open(kMacroRunCheckMenuId, 3);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto windowAt = [&rig](int x, int y, int w, int h) {
        return !rig.game.device.FillColoursAt(x, y, w, h).empty();
    };
    EXPECT_TRUE(windowAt(200, 12, 660, 48)) << "the question";
    for (const int k : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(windowAt(360, 60 + 115 * k, 500, 115));
    }
}

// "はい" on a macro with nothing to run closes without a sound.
TEST(MacroMenusTest, YesOnAMacroWithoutAnEnabledTypedCommandClosesSilently) {
    const struct {
        const char* name;
        std::int32_t function;
        bool enabled;
    } cases[] = {
        {"no type", kMacroNone, true},
        {"switched off", kMacroPause, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        Command(4, 2).function = c.function;
        Command(4, 2).enabled = c.enabled;
        CMenuData* menu = rig.Open(kMacroRunCheckMenuId, 4);
        rig.game.Tap(Key::Space);
        EXPECT_GE(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
        EXPECT_EQ(g_MapMode.macroStarted, 0);
    }
}

}  // namespace
}  // namespace qm
