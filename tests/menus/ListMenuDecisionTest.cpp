// One table over the list menus: where a click decides a row and where it
// decides nothing, the Space key deciding the highlighted row wherever the
// pointer is, opening with sound 9, and cancel closing with sound 10, the
// menu deleted seven frames later and the opener getting the focus back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/JobData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/PlaceholderMenu.h"
#include "menus/field/ForceDeathMenu.h"
#include "menus/options/OptionMenu.h"
#include "platform/KeyCodes.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ClosedWithCancelSound;
using test::ListMenuRig;
using test::Outcome;

struct ListMenuCase {
    const char* name;
    std::int32_t id;
    int x, y, width, rows;  // the list window; rows of 32 and 32 more for the frame
    // Whether the first or the last row's choice was taken (after the frame
    // it was decided in); each may take the sounds played.
    std::function<bool(ListMenuRig&)> firstRowTaken;
    std::function<bool(ListMenuRig&)> lastRowTaken;
    // What the record holds before the menu opens (nothing to do when empty).
    std::function<void()> setup = {};
    // The keys that step the highlight up and down the list.
    int previousKey = Key::Up, nextKey = Key::Down;
    // Frames after the opening for a list that glides into place.
    int settleFrames = 0;
    // Where the row area ends above the list's bottom edge.
    int bottomInset = CListWindow::kRowAreaBottomInset;
};

// A sub-menu of `id` opened above the menu, with sound 9.
std::function<bool(ListMenuRig&)> Opened(std::int32_t id) {
    return [id](ListMenuRig& rig) {
        const auto* above = rig.menu->next.get();
        const auto* placeholder = dynamic_cast<const CPlaceholderMenu*>(above);
        return placeholder != nullptr && placeholder->Id() == id && rig.MenuSounds() == std::vector<int>{9};
    };
}

// The item help menu of `item` opened above the menu, with sound 9.
std::function<bool(ListMenuRig&)> ItemHelpOpened(std::int32_t item) {
    return [item](ListMenuRig& rig) {
        const auto* help = dynamic_cast<const CHelpMenu*>(rig.menu->next.get());
        return help != nullptr && help->menuId == kItemHelpMenuId && help->param == item &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Twenty shields known, one list page: 320 first, 341 last.
void KnowTwentyShields() {
    g_GameRecord.obtainedFlags.fill(0);
    for (const std::int32_t id : {320, 321, 323, 324, 325, 326, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337,
                                  338, 339, 340, 341})
        g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] = 1;
}

// A warrior in the first slot whose first and last-change sets both hold
// sword 1 in the first weapon slot and nothing else switched on.
void WarriorWithTwoSets() {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    for (const int file : {0, 3}) {
        CBookmarkEquipSet& set = g_GameRecord.equipBookmarks[static_cast<std::size_t>(file)];
        set.switches.fill(0);
        set.switches[0] = 1;
        set.items[0] = 1;
    }
    SetStockCount(g_GameRecord, 1, 2);
}

// A set was put on (the warrior wears sword 1) and the menu closed with sound 9.
bool SetPutOn(ListMenuRig& rig) {
    return rig.menu->state >= 1 && g_GameRecord.party[0].equipment.items[0] == 1 &&
           rig.MenuSounds() == std::vector<int>{9};
}

// A warrior in the first slot whose first file and last change both start
// with a rule of condition 1. The list opens on the last change, so the Space
// cases' "first row" is the last change too: both files carry the same rule
// (TacticsBookmarkMenuTest tells the files apart).
void WarriorWithTwoTacticsFiles() {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    for (const int file : {0, 3}) g_GameRecord.bookmarkTactics[static_cast<std::size_t>(file)].slots[0] = {1, 1, 0, 11, 1};
}

// A file put on the warriors (condition 1 in their first rule), closed with sound 9.
bool TacticsFileLoaded(ListMenuRig& rig) {
    return rig.menu->state >= 1 && g_GameRecord.jobTactics[0].slots[0].condition == 1 &&
           rig.MenuSounds() == std::vector<int>{9};
}

// The warriors' skill list holds just skills 100..121, all learned to level 3.
void WarriorMastersTwentyTwoSkills() {
    auto& skills = g_PlayerJobTable[0].skills;
    skills.clear();
    for (std::int32_t id = 100; id < 122; ++id) skills.push_back({.skillId = id});
    auto& levels = g_GameRecord.skillLevels[0];
    levels.resize(skills.size());
    for (CNumber& level : levels) level.Set(3);
}

// The warriors' first rule took the skill at level 0, closed with sound 9.
std::function<bool(ListMenuRig&)> FreeSpaceRuleTook(std::int32_t skill) {
    return [skill](ListMenuRig& rig) {
        const TacticsSlot& rule = g_GameRecord.jobTactics[0].slots[0];
        return rig.menu->state >= 1 && rule.action == skill && rule.value == 0 &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

const std::vector<ListMenuCase>& ListMenus() {
    static const std::vector<ListMenuCase> cases = {
        {"start", kStartMenuId, 90, 150, 180, 8, Opened(kTacticsMenuId), Opened(kSpecialFunctionMenuId)},
        {"force death", kForceDeathMenuId, 352, 320, 320, 2,
         [](ListMenuRig& rig) { return static_cast<CForceDeathMenu*>(rig.menu)->stage() == 1; },
         ClosedWithCancelSound},
        {"game exit", kGameExitMenuId, 392, 320, 240, 3, [](ListMenuRig& rig) { return !rig.game.Frame(); },
         ClosedWithCancelSound},
        {"opening exit", kOpeningExitMenuId, 392, 320, 240, 2,
         [](ListMenuRig&) { return g_ModeChangeRequest.pending && g_ModeChangeRequest.target == 1; },
         ClosedWithCancelSound},
        {"all items", kAllItemsMenuId, 365, 50, 300, 20, ItemHelpOpened(320), ItemHelpOpened(341), KnowTwentyShields},
        // The settings' categories step with left and right; a category
        // taken (again) builds its value windows anew, opening from frame 0.
        {"options", kOptionMenuId, 600, 160, 200, 3,
         [](ListMenuRig& rig) {
             const auto& menu = *static_cast<COptionMenu*>(rig.menu);
             return menu.firstSetting() == 0 && menu.window(0)->frame < CPlaneWindow::kOpenFrame;
         },
         [](ListMenuRig& rig) { return static_cast<COptionMenu*>(rig.menu)->firstSetting() == 9; }, {},
         Key::Left, Key::Right},
        // The file list slides up to stand 160 above y 768.
        {"equipment bookmarks", kEquipBookmarkMenuId, 784, 608, 240, 4, SetPutOn, SetPutOn, WarriorWithTwoSets, Key::Up,
         Key::Down, 20},
        // The tactics favourites' file list slides up as the equipment's.
        {"tactics favourites", kTacticsBookmarkMenuId, 784, 608, 240, 4, TacticsFileLoaded, TacticsFileLoaded,
         WarriorWithTwoTacticsFiles, Key::Up, Key::Down, 20},
        // The free-space skills of class 0 for its rule row 0 at level 0; the
        // class list decides nothing (FreeSpaceMenuTest steps it).
        {"free-space skills", kFreeSpaceMenuId, 260, 20, 400, 22, FreeSpaceRuleTook(100), FreeSpaceRuleTook(121),
         WarriorMastersTwentyTwoSkills, Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset},
    };
    return cases;
}

// Opens the case's menu and waits until its list stands still.
CMenuData* OpenCase(ListMenuRig& rig, const ListMenuCase& c) {
    CMenuData* menu = rig.Open(c.id);
    rig.game.Frames(c.settleFrames);
    rig.MenuSounds();
    return menu;
}

// Nothing decided also means the first row's choice was not taken.
void ExpectListOutcome(ListMenuRig& rig, const ListMenuCase& c, Outcome outcome) {
    test::ExpectOutcome(rig, c, outcome);
    if (outcome == Outcome::kNothing) {
        EXPECT_FALSE(c.firstRowTaken(rig));
    }
}

TEST(ListMenuDecisionTest, ClicksDecideOnlyInsideTheRowArea) {
    for (const ListMenuCase& c : ListMenus()) {
        for (const auto& click : test::RowAreaProbes(c.width, c.rows * 32 + 32, c.bottomInset)) {
            SCOPED_TRACE(testing::Message() << c.name << " click at +(" << click.dx << ", " << click.dy << ")");
            ListMenuRig rig;
            if (c.setup) c.setup();
            ASSERT_NE(OpenCase(rig, c), nullptr);
            rig.ClickAt(c.x + click.dx, c.y + click.dy);
            ExpectListOutcome(rig, c, click.outcome);
        }
    }
}

TEST(ListMenuDecisionTest, SpaceDecidesTheHighlightedRowWhereverThePointerIs) {
    for (const ListMenuCase& c : ListMenus()) {
        SCOPED_TRACE(c.name);
        {
            ListMenuRig rig;  // far from the list: the first row, highlighted from the start
            if (c.setup) c.setup();
            OpenCase(rig, c);
            rig.game.MoveMouse(10, 10);
            rig.game.Tap(Key::Space);
            ExpectListOutcome(rig, c, Outcome::kFirstRow);
        }
        {
            ListMenuRig rig;  // over the first row, the highlight wrapped up to the last
            if (c.setup) c.setup();
            OpenCase(rig, c);
            rig.game.MoveMouse(c.x + 40, c.y + 20);
            rig.game.Tap(c.previousKey);
            rig.MenuSounds();
            rig.game.Tap(Key::Space);
            ExpectListOutcome(rig, c, Outcome::kLastRow);
        }
        {
            ListMenuRig rig;  // down past the last row wraps back to the first
            if (c.setup) c.setup();
            OpenCase(rig, c);
            for (int step = 0; step < c.rows; ++step) rig.game.Tap(c.nextKey);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>(static_cast<std::size_t>(c.rows), 8));
            rig.game.Tap(Key::Space);
            ExpectListOutcome(rig, c, Outcome::kFirstRow);
        }
    }
}

TEST(ListMenuDecisionTest, OpensWithSoundNineAndCancelDeletesItSevenFramesLater) {
    for (const ListMenuCase& c : ListMenus()) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        if (c.setup) c.setup();
        CMenuData* menu = OpenMenu(rig.opener, c.id, 0);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rig.opener->next.get(), menu);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        rig.game.Frames(7);

        rig.game.KeyDown(test::kCancelKey);
        rig.game.Frame();  // closed in this frame
        rig.game.KeyUp(test::kCancelKey);
        EXPECT_EQ(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        rig.game.Frames(6);
        EXPECT_TRUE(rig.OnChain(menu));
        EXPECT_EQ(rig.opener->focusReturns, 1);
        rig.game.Frame();
        EXPECT_FALSE(rig.OnChain(menu));
        EXPECT_EQ(rig.opener->next, nullptr);
        EXPECT_EQ(rig.opener->focusReturns, 1);
    }
}

}  // namespace
}  // namespace qm
