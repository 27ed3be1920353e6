// The check-box editors of macro and schedule parameters (members and
// classes, statuses): which words they take, where the boxes stand, what the
// buttons, a cancel and "決定" leave in the parameter, and the whole way there
// from the special functions, through the real frame driver with the pointer
// and the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ios>
#include <string>
#include <vector>

#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/macros/MacroMenu.h"
#include "menus/macros/MacroPCCheckBoxMenu.h"
#include "menus/macros/MacroTypeChangeMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

CMacroFunction& BoxEditorCommand(int macro, int function) {
    return g_GameRecord.macros[static_cast<std::size_t>(macro)].functions[static_cast<std::size_t>(function)];
}

// Macro 0's command 0 changes equipment (members, bookmark); schedule 2
// watches statuses (members, statuses), schedule 3 the HP (members, ratio).
void BoxEditorTargets() {
    BoxEditorCommand(0, 0).function = kMacroLoadEquipment;
    g_GameRecord.schedules[2].function = kScheduleStatus;
    g_GameRecord.schedules[3].function = kScheduleHp;
}

constexpr std::int32_t kMembersOfCommand0 = 0x10000000;    // macro 0, command 0, parameter 1
constexpr std::int32_t kStatusesOfSchedule2 = 0x000C0000;  // owner 12, parameter 2

// The tactics entries that open the status sections.
constexpr std::size_t kBadSection = 110, kGoodSection = 138, kSpecialSection = 150;

void KnowSections(std::initializer_list<std::size_t> entries) {
    g_GameRecord.helpFlags.fill(0);
    for (const std::size_t entry : entries) g_GameRecord.helpFlags[entry] = 1;
}

TEST(MacroCheckBoxEditorTest, EditorsTakeOnlyAWordNamingAParameterOfTheirKind) {
    const struct {
        const char* what;
        std::int32_t id, word;
        bool opens;
    } cases[] = {
        {"members of macro 0's command 0", kMacroMemberMenuId, kMembersOfCommand0, true},
        {"members of schedule 2", kMacroMemberMenuId, 0x100C0000, true},
        {"statuses of schedule 2", kMacroMemberStatusMenuId, kStatusesOfSchedule2, true},
        {"the command's bookmark is no member set", kMacroMemberMenuId, 0x00000000, false},
        {"schedule 2's statuses are no member set", kMacroMemberMenuId, kStatusesOfSchedule2, false},
        {"schedule 2's members are no statuses", kMacroMemberStatusMenuId, 0x100C0000, false},
        {"schedule 3's ratio is no statuses", kMacroMemberStatusMenuId, 0x000D0000, false},
        {"a command without a type", kMacroMemberMenuId, 0x11000000, false},
        {"a schedule has command 0 only", kMacroMemberStatusMenuId, 0x010C0000, false},
        {"owner 18", kMacroMemberMenuId, 0x10120000, false},
        {"bits no menu sets", kMacroMemberMenuId, kMembersOfCommand0 | 0x40, false},
        {"all bits", kMacroMemberStatusMenuId, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        BoxEditorTargets();
        test::ExpectParameterAnswer(rig, c.id, c.word, c.opens);
    }
}

// Panels at (42, 173) and (42, 93): their interiors from (58, 189) and
// (58, 109). A box's label stands 24 right of the box, its 15-high font
// centred in the 24-high row: 4 down; a heading stands at x 0 of the interior.
TEST(MacroCheckBoxEditorTest, BoxesStandInTheirGridPlacesAndEveryHeadingIsDrawn) {
    const struct {
        const char* what;
        std::int32_t id, word;
        std::function<void()> setup;
        const char* text;
        int x, y;
    } cases[] = {
        // Class 0 at u = 1: (160, 138) of the interior.
        {"class 0", kMacroMemberMenuId, kMembersOfCommand0, [] {}, "戦士", 58 + 160 + 24, 189 + 138 + 4},
        // Class 3 at u = 4, the second line's first place: (10, 164).
        {"class 3", kMacroMemberMenuId, kMembersOfCommand0, [] {}, "農家", 58 + 10 + 24, 189 + 164 + 4},
        {"skipping those down", kMacroMemberMenuId, kMembersOfCommand0, [] {}, "戦闘不能者を除く", 58 + 10 + 24,
         189 + 350 + 4},
        // The first raised state, "腕力↑", at u = 1 of its section: (160, 268).
        {"first raised state", kMacroMemberStatusMenuId, kStatusesOfSchedule2, [] { KnowSections({kGoodSection}); },
         "腕力↑", 58 + 160 + 24, 109 + 268 + 4},
        // With no section known the headings still show.
        {"special heading", kMacroMemberStatusMenuId, kStatusesOfSchedule2, [] { KnowSections({}); }, "特殊異常", 58,
         109 + 459},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        BoxEditorTargets();
        c.setup();
        rig.Open(c.id, c.word);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const test::RecordedText* drawn = rig.game.device.FindText(c.text);
        ASSERT_NE(drawn, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(drawn->x, c.x);
        EXPECT_EQ(drawn->y, c.y);
    }
}

// Screen points inside the boxes and buttons (each from its place in the
// panel's interior). Members and classes, interior from (58, 189):
struct BoxPoint {
    int x, y;
};
constexpr BoxPoint kFirstMember{228, 231};        // "１番" (160, 30)
constexpr BoxPoint kFifthMember{378, 257};        // "５番" (310, 56)
constexpr BoxPoint kClass3{78, 365};              // (10, 164)
constexpr BoxPoint kMembersSelectAll{68, 248};    // (0, 43)
constexpr BoxPoint kClassesSelectAll{68, 327};    // (0, 122)
constexpr BoxPoint kMembersDecide{518, 561};      // (450, 356)
constexpr BoxPoint kMembersRestore{368, 561};     // (300, 356)
// Statuses, interior from (58, 109):
constexpr BoxPoint kFirstAilment{228, 177};       // "睡眠" (160, 56)
constexpr BoxPoint kFirstRaised{228, 389};        // "腕力↑" (160, 268)
constexpr BoxPoint kAnySpecial{78, 601};          // (10, 480)
constexpr BoxPoint kAilmentsSelectAll{68, 165};   // (0, 40)
constexpr BoxPoint kRaisedSelectAll{68, 377};     // (0, 252)
constexpr BoxPoint kStatusesDecide{518, 641};     // (450, 516)
constexpr BoxPoint kStatusesRestore{368, 641};    // (300, 516)

constexpr std::int64_t kSkipDownBit = std::int64_t{1} << 30;
// Classes 0..3, open in a new game, on bits 5..8.
constexpr std::int64_t kOpenClassBits = 0x1E0;
// The named ailments 0..11, 16..20, 24..26 and 28.
constexpr std::int64_t kNamedAilmentBits = 0x171F0FFF;
// The named raised states, each on its id - 3: 32..36, 38, 39, 42..47, 49,
// 51..60 on bits 29..33, 35, 36, 39..44, 46, 48..57 (48 has no name).
constexpr std::int64_t kNamedRaisedBits = 0x03FF5F9BE0000000;
constexpr std::int64_t kAnySpecialBit = std::int64_t{1} << 61;

TEST(MacroCheckBoxEditorTest, ButtonsCancelAndDecideLeaveTheTickedBoxesInTheParameter) {
    const struct {
        const char* what;
        std::int32_t id, word;
        std::initializer_list<std::size_t> known;
        std::int64_t stored;
        std::vector<BoxPoint> clicks;
        bool cancelAtEnd;
        std::int64_t expected;
        bool closes;
        int sounds;  // each a 9
    } cases[] = {
        {"members' select-all with one unticked ticks all five", kMacroMemberMenuId, kMembersOfCommand0, {}, 0x5,
         {kMembersSelectAll, kMembersDecide}, false, 0x1f, true, 2},
        {"members' select-all with all ticked clears them", kMacroMemberMenuId, kMembersOfCommand0, {},
         0x1f | kSkipDownBit, {kMembersSelectAll, kMembersDecide}, false, kSkipDownBit, true, 2},
        {"classes' select-all ticks the open classes and leaves skip-down", kMacroMemberMenuId, kMembersOfCommand0,
         {}, kSkipDownBit | 0x20, {kClassesSelectAll, kMembersDecide}, false, kSkipDownBit | kOpenClassBits, true, 2},
        {"classes' select-all with all open classes ticked clears them", kMacroMemberMenuId, kMembersOfCommand0, {},
         kSkipDownBit | kOpenClassBits | 0x1, {kClassesSelectAll, kMembersDecide}, false, kSkipDownBit | 0x1, true, 2},
        {"cancel keeps the edits", kMacroMemberMenuId, kMembersOfCommand0, {}, 0, {kFirstMember, kClass3}, true,
         0x101, true, 3},
        {"restore brings back the stored boxes", kMacroMemberMenuId, kMembersOfCommand0, {}, 0x3,
         {kFirstMember, kFifthMember, kMembersRestore, kMembersDecide}, false, 0x3, true, 4},
        {"restore does not close", kMacroMemberMenuId, kMembersOfCommand0, {}, 0x3,
         {kFifthMember, kMembersRestore}, false, 0x3, false, 2},
        // Class 10 is not open; bit 40 is no box.
        {"bits without a box are dropped", kMacroMemberMenuId, kMembersOfCommand0, {},
         0x1 | (std::int64_t{1} << 15) | (std::int64_t{1} << 40), {kMembersDecide}, false, 0x1, true, 1},
        {"ailments' select-all ticks the named ailments", kMacroMemberStatusMenuId, kStatusesOfSchedule2,
         {kBadSection}, 0, {kAilmentsSelectAll, kStatusesDecide}, false, kNamedAilmentBits, true, 2},
        {"ailments' select-all with all ticked clears them", kMacroMemberStatusMenuId, kStatusesOfSchedule2,
         {kBadSection, kSpecialSection}, kNamedAilmentBits | kAnySpecialBit, {kAilmentsSelectAll, kStatusesDecide},
         false, kAnySpecialBit, true, 2},
        {"raised states' select-all ticks the named raised states", kMacroMemberStatusMenuId, kStatusesOfSchedule2,
         {kGoodSection}, 0, {kRaisedSelectAll, kStatusesDecide}, false, kNamedRaisedBits, true, 2},
        // Its button is not there either: the click plays nothing.
        {"a section not known drops its bits", kMacroMemberStatusMenuId, kStatusesOfSchedule2, {kBadSection},
         0x1 | (std::int64_t{1} << 29) | kAnySpecialBit, {kRaisedSelectAll, kStatusesDecide}, false, 0x1, true, 1},
        {"cancel keeps the statuses ticked", kMacroMemberStatusMenuId, kStatusesOfSchedule2,
         {kBadSection, kGoodSection, kSpecialSection}, 0, {kFirstAilment, kFirstRaised, kAnySpecial}, true,
         0x1 | (std::int64_t{1} << 29) | kAnySpecialBit, true, 4},
        {"restore brings back the stored statuses", kMacroMemberStatusMenuId, kStatusesOfSchedule2,
         {kBadSection, kGoodSection, kSpecialSection}, kAnySpecialBit,
         {kAnySpecial, kFirstAilment, kStatusesRestore, kStatusesDecide}, false, kAnySpecialBit, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        BoxEditorTargets();
        KnowSections(c.known);
        std::int64_t& slot = c.id == kMacroMemberMenuId ? BoxEditorCommand(0, 0).firstParameter
                                                         : g_GameRecord.schedules[2].secondParameter;
        slot = c.stored;
        CMenuData* menu = rig.Open(c.id, c.word);
        std::vector<int> heard;
        for (const BoxPoint& point : c.clicks) {
            rig.ClickAt(point.x, point.y);
            for (const int sound : rig.MenuSounds()) heard.push_back(sound);
        }
        if (c.cancelAtEnd) {
            rig.game.Tap(test::kCancelKey);
            for (const int sound : rig.MenuSounds()) heard.push_back(sound);
        }
        EXPECT_EQ(slot, c.expected) << std::hex << slot;
        EXPECT_EQ(menu->state >= 1, c.closes);
        EXPECT_EQ(heard, std::vector<int>(static_cast<std::size_t>(c.sounds), 9));
    }
}

// Closing the schedules (notify 4) takes a schedule's editor with them; a
// macro's editor stays.
TEST(MacroCheckBoxEditorTest, ClosingTheSchedulesClosesOnlyTheirBoxEditors) {
    const struct {
        const char* what;
        std::int32_t id, word;
        bool closes;
    } cases[] = {
        {"statuses of schedule 2", kMacroMemberStatusMenuId, kStatusesOfSchedule2, true},
        {"members of schedule 2", kMacroMemberMenuId, 0x100C0000, true},
        {"members of macro 0", kMacroMemberMenuId, kMembersOfCommand0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        BoxEditorTargets();
        CMenuData* menu = rig.Open(c.id, c.word);
        ASSERT_NE(menu, nullptr);
        menu->OnNotify(4);
        EXPECT_EQ(menu->state >= 1, c.closes);
    }
}

// The whole way: the special functions' first row by the keys, the macro
// list's first command, its type by the keys, then its members' row, boxes
// and "決定" with the pointer.
TEST(MacroCheckBoxEditorTest, FromTheSpecialFunctionsTheMembersOfANewTypeAreTickedAndStored) {
    ListMenuRig rig;
    rig.Open(kSpecialFunctionMenuId);
    rig.game.MoveMouse(10, 740);
    rig.game.Tap(Key::Space);  // "マクロ"
    auto* macros = dynamic_cast<CMacroMenu*>(rig.menu->next.get());
    ASSERT_NE(macros, nullptr);
    rig.game.Frames(7);
    rig.ClickAt(400, 80);  // command 0's type row, window 0 at (300, 60)
    ASSERT_NE(dynamic_cast<CMacroTypeChangeMenu*>(macros->next.get()), nullptr);
    rig.game.Frames(7);
    rig.game.MoveMouse(10, 740);
    rig.game.Tap(Key::Down);
    rig.game.Tap(Key::Space);  // "装備の変更"
    rig.game.Frames(8);
    ASSERT_EQ(macros->next, nullptr);
    EXPECT_EQ(BoxEditorCommand(0, 0).function, kMacroLoadEquipment);
    rig.ClickAt(420, 110);  // its first parameter's row: the members
    auto* members = dynamic_cast<CMacroPCCharacterMenu*>(macros->next.get());
    ASSERT_NE(members, nullptr);
    rig.game.Frames(7);
    rig.ClickAt(kFirstMember.x, kFirstMember.y);
    rig.ClickAt(228, 339);  // class 0, "戦士" (160, 138)
    rig.ClickAt(78, 551);   // "戦闘不能者を除く" (10, 350)
    EXPECT_EQ(BoxEditorCommand(0, 0).firstParameter, 0);  // nothing stored before "決定"
    rig.ClickAt(kMembersDecide.x, kMembersDecide.y);
    EXPECT_EQ(BoxEditorCommand(0, 0).firstParameter, 0x1 | 0x20 | kSkipDownBit);
    rig.game.Frames(8);
    EXPECT_EQ(macros->next, nullptr);
    // The command's window shows its members again as it gets the focus back.
    EXPECT_STREQ(macros->window(0).ConditionText(), "1番,戦士");
}

}  // namespace
}  // namespace qm
