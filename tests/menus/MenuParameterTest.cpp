// The parameter rule through the real frame driver: a menu that reads an index
// out of its parameter opens for one in range; for one out of range it plays
// the refused sound and closes at once, and the menu below deletes it after the
// closing frames and gets the focus back (its OnFocus runs) as after a cancel.
// A script waiting on the save list goes on with nothing saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/save/SaveGame.h"
#include "ListMenuRig.h"
#include "MapScriptRun.h"
#include "menus/save/SaveMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

TEST(MenuParameterTest, SaveAndLoadQuestionsOpenForASlotAndRefuseAnyOtherAtOnce) {
    const struct {
        std::int32_t param;  // the list's scroll x 256 + the slot
        bool opens;
    } cases[] = {
        {0, true},
        {9, true},
        {(64 << 8) | 9, true},   // any scroll: only the slot is checked
        {-(64 << 8) | 3, true},  // a scroll above the list's top
        {10, false},
        {255, false},
        {(1 << 8) | 10, false},
        {-1, false},
        {0x7fffffff, false},
    };
    for (const std::int32_t id : {kSaveYesNoMenuId, kLoadYesNoMenuId}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "menu " << id << " param " << c.param);
            ListMenuRig rig;
            CMenuData* menu = OpenMenu(rig.opener, id, c.param);
            ASSERT_NE(menu, nullptr);
            if (c.opens) {
                rig.game.Frames(8);
                EXPECT_EQ(menu->state, 0);
                EXPECT_EQ(rig.opener->next.get(), menu);
                EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
                EXPECT_EQ(rig.opener->focusReturns, 0);
                continue;
            }
            // Refused as it was made; OpenMenu's own sound follows.
            EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
            EXPECT_EQ(menu->state, 1);
            // The usual closing frames, then the opener deletes it.
            rig.game.Frames(kMenuClosingFrames);
            EXPECT_EQ(rig.opener->next.get(), menu);
            rig.game.Frame();
            EXPECT_EQ(rig.opener->next, nullptr);
            EXPECT_EQ(rig.opener->focusReturns, 1);
            EXPECT_EQ(rig.opener->state, 0);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
        }
    }
}

// The names of the files in the game folder's "save".
std::vector<std::string> SavedSlotNames(const test::GameHarness& game) {
    const std::filesystem::path folder = game.folder.Path() / "save";
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The rig's game on an expedition's map with one member and no menu open, the
// map's own scripts running a thread of `source` from its first command.
void RunScriptWithAMember(ListMenuRig& rig, const std::string& source) {
    ASSERT_GE(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    RunScriptOnMap(rig, source);
}

TEST(MenuParameterTest, AScriptWaitingOnTheSaveListGoesOnWithNothingSavedAfterARefusedQuestion) {
    ListMenuRig rig;
    RunScriptWithAMember(rig, "SaveMenu\nStore Flag[0], 1\nEnd\n");
    auto* list = dynamic_cast<CSaveMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g_MapMode.inputLock & kLockMenu, kLockMenu);
    rig.game.Frames(8);
    rig.MenuSounds();

    // A slot written meanwhile shows once the list has the focus back.
    ASSERT_TRUE(SaveGame(g_GameRecord, 4));
    ASSERT_EQ(list->row(4).hasData, 0);
    ASSERT_NE(OpenMenu(list, kSaveYesNoMenuId, 10), nullptr);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    rig.game.Frames(kMenuClosingFrames + 1);
    EXPECT_EQ(list->next, nullptr);
    EXPECT_EQ(list->row(4).hasData, 1);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 0) << "the script still waits";

    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(kMenuClosingFrames + 2);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 1);
    EXPECT_EQ(g_MapMode.inputLock & kLockMenu, 0u);
    EXPECT_EQ(SavedSlotNames(rig.game), std::vector<std::string>{"04"});
}

}  // namespace
}  // namespace qm
