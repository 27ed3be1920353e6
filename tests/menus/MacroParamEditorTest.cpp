// The list editors of macro and schedule parameters: which words they take,
// where the list stands, which rows it offers and what a decision stores,
// through the real frame driver with the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "MapScriptRun.h"
#include "menus/macros/MacroPCListMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

CMacroFunction& EditedCommand(int macro, int function) {
    return g_GameRecord.macros[static_cast<std::size_t>(macro)].functions[static_cast<std::size_t>(function)];
}

// Macro 0: command 0 acts as class `job`, command 1 changes equipment;
// schedule 2 watches the HP.
void EditorTargets(std::int64_t job) {
    EditedCommand(0, 0).function = kMacroAction;
    EditedCommand(0, 0).firstParameter = job;
    EditedCommand(0, 1).function = kMacroLoadEquipment;
    g_GameRecord.schedules[2].function = kScheduleHp;
}

TEST(MacroParamEditorTest, EditorsTakeOnlyAWordNamingAParameterOfTheirKind) {
    const struct {
        const char* what;
        std::int32_t id, word;
        std::int64_t job;
        bool opens;
    } cases[] = {
        {"bookmark of macro 0's command 1", kMacroMemberListMenuId, 0x01000000, 0, true},
        {"its members are not a list", kMacroMemberListMenuId, 0x11000000, 0, false},
        {"nor a class", kMacroMembersMenuId, 0x01000000, 0, false},
        {"ratio of schedule 2", kMacroMemberListMenuId, 0x000C0000, 0, true},
        {"a schedule has command 0 only", kMacroMemberListMenuId, 0x010C0000, 0, false},
        {"owner 18", kMacroMemberListMenuId, 0x00120000, 0, false},
        {"command 6", kMacroMemberListMenuId, 0x06000000, 0, false},
        {"bits no menu sets", kMacroMemberListMenuId, 0x01000001, 0, false},
        {"all bits", kMacroMemberListMenuId, -1, 0, false},
        {"class of macro 0's command 0", kMacroMembersMenuId, 0x10000000, 0, true},
        {"a type without parameters", kMacroMembersMenuId, 0x10010000, 0, false},
        {"action of class 31", kMacroMemberActionMenuId, 0, 31, true},
        {"action of class 40", kMacroMemberActionMenuId, 0, 40, false},
        {"action of class -1", kMacroMemberActionMenuId, 0, -1, false},
        {"the class is not an action", kMacroMemberActionMenuId, 0x10000000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        EditorTargets(c.job);
        test::ExpectParameterAnswer(rig, c.id, c.word, c.opens);
    }
}

// Schedule 0 watching the HP, ratio entries 56 .. 56 + count - 1 known.
void HpScheduleKnowing(int count) {
    g_GameRecord.schedules[0].function = kScheduleHp;
    g_GameRecord.helpFlags.fill(0);
    for (int entry = 56; entry < 56 + count; ++entry) g_GameRecord.helpFlags[static_cast<std::size_t>(entry)] = 1;
}

TEST(MacroParamEditorTest, TheListStandsBesideItsCommandPulledUpAboveTheBottom) {
    const struct {
        const char* what;
        std::int32_t word;
        std::function<void()> setup;
        int rows, y;
    } cases[] = {
        // 4 rows, 160 high: y 100 + 115 x 3 = 445 stays.
        {"command 3", 0x03000000, [] { EditedCommand(0, 3).function = kMacroLoadEquipment; }, 4, 445},
        // y 675 + 160 passes 736: 768 - 32 - 160 = 576.
        {"command 5", 0x05000000, [] { EditedCommand(0, 5).function = kMacroLoadEquipment; }, 4, 576},
        // Row 0 and 19 known ratios, 672 high: 768 - 32 - 672 = 64.
        {"twenty ratios", 0x000A0000, [] { HpScheduleKnowing(19); }, 20, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        c.setup();
        const auto* menu = dynamic_cast<const CMacroPCListMenu*>(rig.Open(kMacroMemberListMenuId, c.word));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->list().RowCount(), c.rows);
        EXPECT_EQ(menu->list().x, 500.0);
        EXPECT_EQ(menu->list().y, c.y);
        EXPECT_EQ(menu->list().width, 240);
    }
}

std::vector<std::string> ListedTexts(const CListWindow& list) {
    std::vector<std::string> texts;
    for (const CElement* row : list.rows) texts.emplace_back(row->GetText());
    return texts;
}

TEST(MacroParamEditorTest, RatioListsOfferTheKnownRatiosAndStoreTheRowsId) {
    ListMenuRig rig;
    g_GameRecord.schedules[0].function = kScheduleHp;
    g_GameRecord.schedules[1].function = kScheduleMp;
    g_GameRecord.schedules[0].secondParameter = 7;
    g_GameRecord.helpFlags.fill(0);
    // The HP's first and last ratio; 76 is the MP's first, not the HP's.
    for (const std::size_t entry : {56, 75, 76 + 19}) g_GameRecord.helpFlags[entry] = 1;
    auto* hp = dynamic_cast<CMacroPCListMenu*>(rig.Open(kMacroMemberListMenuId, 0x000A0000));
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(ListedTexts(hp->list()), (std::vector<std::string>{"選択されていません", "≧10％", "＜100％"}));
    rig.game.MoveMouse(10, 10);
    rig.game.Tap(Key::Up);  // wraps to the last row
    rig.game.Tap(Key::Space);
    EXPECT_EQ(g_GameRecord.schedules[0].secondParameter, 20);
    EXPECT_GE(hp->state, 1);
}

TEST(MacroParamEditorTest, RatioListWithNothingKnownOffersOnlyNotChosenAndCancelKeepsTheValue) {
    ListMenuRig rig;
    g_GameRecord.schedules[1].function = kScheduleMp;
    g_GameRecord.schedules[1].secondParameter = 4;
    g_GameRecord.helpFlags.fill(0);
    g_GameRecord.helpFlags[56] = 1;  // the HP's, not the MP's
    auto* mp = dynamic_cast<CMacroPCListMenu*>(rig.Open(kMacroMemberListMenuId, 0x000B0000));
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(ListedTexts(mp->list()), std::vector<std::string>{"選択されていません"});
    rig.MenuSounds();
    rig.game.Tap(test::kCancelKey);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
    EXPECT_EQ(g_GameRecord.schedules[1].secondParameter, 4);
}

// A map script's GetTactics teaches a ratio's condition: the ratio lists,
// which offered only "not chosen" before the script, offer its row from
// then on, in the list's order; the other kind's ratios stay locked. Entries
// 56..75 are the HP's ratio rows 1..20, 76..95 the MP's.
TEST(MacroParamEditorTest, ATacticTaughtByAScriptUnlocksItsRatioRow) {
    using Rows = std::vector<std::string>;
    const struct {
        const char* script;
        Rows hp, mp;
    } cases[] = {
        {"GetTactics 60\n", {"選択されていません", "≧50％"}, {"選択されていません"}},
        {"GetTactics 76\nGetTactics 75\n", {"選択されていません", "＜100％"}, {"選択されていません", "≧10％"}},
        {"GetTactics 95\nGetTactics 56\n", {"選択されていません", "≧10％"}, {"選択されていません", "＜100％"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ListMenuRig rig;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);  // the map runs with a party
        g_GameRecord.schedules[0].function = kScheduleHp;
        g_GameRecord.schedules[1].function = kScheduleMp;
        g_GameRecord.helpFlags.fill(0);
        const auto listed = [&rig](std::int32_t word) {
            auto* editor = dynamic_cast<CMacroPCListMenu*>(rig.Open(kMacroMemberListMenuId, word));
            if (editor == nullptr) return Rows{"no editor"};
            const Rows texts = ListedTexts(editor->list());
            editor->Close();
            rig.game.Frames(8);
            return texts;
        };
        EXPECT_EQ(listed(0x000A0000), Rows{"選択されていません"});
        EXPECT_EQ(listed(0x000B0000), Rows{"選択されていません"});
        test::RunScriptOnMap(rig, c.script);
        // The script ran on a menu chain of its own: the editors open on a new opener.
        g_MenuRoot.next = std::make_unique<test::OpenerMenu>();
        rig.opener = static_cast<test::OpenerMenu*>(g_MenuRoot.next.get());
        EXPECT_EQ(listed(0x000A0000), c.hp);
        EXPECT_EQ(listed(0x000B0000), c.mp);
    }
}

// Closing the schedules (notify 4) takes a schedule's editor with them; a
// macro's editor stays.
TEST(MacroParamEditorTest, ClosingTheSchedulesClosesOnlyTheirEditors) {
    const struct {
        const char* what;
        std::int32_t word;
        bool closes;
    } cases[] = {{"schedule 0", 0x000A0000, true}, {"macro 0", 0x01000000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        g_GameRecord.schedules[0].function = kScheduleHp;
        EditedCommand(0, 1).function = kMacroLoadEquipment;
        CMenuData* menu = rig.Open(kMacroMemberListMenuId, c.word);
        ASSERT_NE(menu, nullptr);
        menu->OnNotify(4);
        EXPECT_EQ(menu->state >= 1, c.closes);
    }
}

}  // namespace
}  // namespace qm
