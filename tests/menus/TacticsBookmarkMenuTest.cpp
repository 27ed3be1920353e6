// The tactics favourites through the frame driver: a class's set saved into a
// file with Shift and put back after edits, the preview of the highlighted
// file in the editor's row layout, the notice that shows it again, the help
// of a previewed piece, and the party slots it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "menus/tactics/TacticsBookmarkMenu.h"
#include "platform/KeyCodes.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr int kWarriorJob = 0, kArcherJob = 1;

CTacticsSet& WarriorTactics() { return g_GameRecord.jobTactics[kWarriorJob]; }
CTacticsSet& WarriorFile(int file) { return g_GameRecord.bookmarkTactics[kWarriorJob * kBookmarksPerJob + file]; }

// Sixteen rules that differ in every field: rule i is on for even i, has
// condition 10 + i, target i mod 4, skill 100 + i at level i mod 3 + 1.
std::array<TacticsSlot, kTacticsSlotCount> SixteenRules() {
    std::array<TacticsSlot, kTacticsSlotCount> rules{};
    for (int i = 0; i < kTacticsSlotCount; ++i)
        rules[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 0), 10 + i, i % 4, 100 + i,
                                              i % 3 + 1};
    return rules;
}

bool SameRules(const CTacticsSet& set, const std::array<TacticsSlot, kTacticsSlotCount>& rules) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const TacticsSlot& a = set.slots[i];
        const TacticsSlot& b = rules[i];
        if (a.enabled != b.enabled || a.condition != b.condition || a.target != b.target || a.action != b.action ||
            a.value != b.value)
            return false;
    }
    return true;
}

// Two warriors (slots 0 and 1) and an archer (slot 2), none marked.
void JoinTwoWarriorsAndAnArcher() {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorJob, 20, false), 0);
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorJob, 20, false), 1);
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kArcherJob, 20, false), 2);
    for (CPlayerCharacter& member : g_GameRecord.party) member.reevaluate = 0;
}

CTacticsBookmarkMenu& OpenTacticsBookmarks(ListMenuRig& rig, std::int32_t slot = 0) {
    return *static_cast<CTacticsBookmarkMenu*>(rig.Open(kTacticsBookmarkMenuId, slot));
}

// From the last change up to `file` with the up key.
void HighlightFile(ListMenuRig& rig, int file) {
    for (int step = file; step < CBookmarkMenu::kLastChangeFile; ++step) rig.game.Tap(Key::Up);
    rig.MenuSounds();
}

TEST(TacticsBookmarkMenuTest, FileTwoSavedThenLoadedAfterEditsRestoresAllSixteenRulesAndMarksTheClass) {
    ListMenuRig rig;
    JoinTwoWarriorsAndAnArcher();
    const auto rules = SixteenRules();
    std::copy(rules.begin(), rules.end(), WarriorTactics().slots.begin());
    CTacticsBookmarkMenu& menu = OpenTacticsBookmarks(rig);
    HighlightFile(rig, 1);  // "ファイル２"
    ASSERT_EQ(menu.SelectedFile(), 1);

    rig.game.KeyDown(Key::LeftShift);
    rig.game.Frame();
    rig.game.Tap(Key::Space);
    rig.game.KeyUp(Key::LeftShift);
    rig.game.Frame();
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_EQ(menu.state, 0);
    EXPECT_TRUE(SameRules(WarriorFile(1), rules));
    EXPECT_EQ(menu.rows().rows[5].rule.condition, 15);  // the saved file is previewed
    EXPECT_EQ(g_GameRecord.party[0].reevaluate, 0);     // saving changes no member's rules

    WarriorTactics().Reset();  // edits
    WarriorTactics().slots[0] = {1, 3, 2, 7, 1};
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(menu.state, 1);
    EXPECT_TRUE(SameRules(WarriorTactics(), rules));
    EXPECT_EQ(g_GameRecord.party[0].reevaluate, 1);
    EXPECT_EQ(g_GameRecord.party[1].reevaluate, 1);
    EXPECT_EQ(g_GameRecord.party[2].reevaluate, 0);
}

// "前回の変更" is the field menu's to write: saving into it is refused with
// sound 11 and the file and the class's rules stay as they were.
TEST(TacticsBookmarkMenuTest, SavingIntoTheLastChangeIsRefusedAndKeepsIt) {
    ListMenuRig rig;
    JoinTwoWarriorsAndAnArcher();
    const auto rules = SixteenRules();
    std::copy(rules.begin(), rules.end(), WarriorTactics().slots.begin());
    WarriorFile(3).Reset();
    WarriorFile(3).slots[4] = {1, 33, 1, 5, 2};
    const CTacticsSet lastChange = WarriorFile(3);
    CTacticsBookmarkMenu& menu = OpenTacticsBookmarks(rig);
    ASSERT_EQ(menu.SelectedFile(), 3);

    rig.game.KeyDown(Key::LeftShift);
    rig.game.Frame();
    rig.game.Tap(Key::Space);
    rig.game.KeyUp(Key::LeftShift);
    rig.game.Frame();
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(menu.state, 0);
    EXPECT_EQ(WarriorFile(3).slots[4].condition, 33);
    EXPECT_EQ(WarriorFile(3).slots[0].condition, lastChange.slots[0].condition);
    EXPECT_TRUE(SameRules(WarriorTactics(), rules));
    EXPECT_EQ(g_GameRecord.party[0].reevaluate, 0);
}

// The file list slides up to stand at (784, 608): a click on a file's row
// puts that file on, whichever was highlighted.
TEST(TacticsBookmarkMenuTest, AClickOnAFileRowPutsThatFileOn) {
    for (const int file : {0, 2, 3}) {
        SCOPED_TRACE(file);
        ListMenuRig rig;
        JoinTwoWarriorsAndAnArcher();
        for (int f = 0; f < CBookmarkMenu::kFileCount; ++f) WarriorFile(f).slots[0].condition = 20 + f;
        OpenTacticsBookmarks(rig);
        rig.game.Frames(20);
        rig.ClickAt(784 + 40, 608 + 16 + 32 * file + 10);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_EQ(WarriorTactics().slots[0].condition, 20 + file);
    }
}

// The preview stands where the editor's rows would, 25 to the right and 10
// up: rows of 640 x 45 at (30, 10 + 45 i), showing the highlighted file.
TEST(TacticsBookmarkMenuTest, PreviewsTheHighlightedFileInTheEditorsRowLayout) {
    ListMenuRig rig;
    JoinTwoWarriorsAndAnArcher();
    WarriorFile(3).slots[15] = {1, 40, 1, 11, 3};
    WarriorFile(0).slots[15] = {1, 41, 2, 12, 2};
    WarriorTactics().slots[15] = {1, 42, 3, 13, 1};
    CTacticsBookmarkMenu& menu = OpenTacticsBookmarks(rig);
    for (int i : {0, 15}) {
        const CTacticsWindow& row = menu.rows().rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.homeX, 30);
        EXPECT_EQ(row.homeY, 10 + 45 * i);
        EXPECT_EQ(row.width, 640);
        EXPECT_EQ(row.height, 45);
    }
    EXPECT_FALSE(menu.rows().owner.fourRulesOnly);
    EXPECT_EQ(menu.rows().rows[15].rule.condition, 40);  // the last change, highlighted first
    HighlightFile(rig, 0);
    EXPECT_EQ(menu.rows().rows[15].rule.condition, 41);
    EXPECT_EQ(WarriorTactics().slots[15].condition, 42);  // looking changes nothing
}

// A macro that stored favourites sends code 3: the preview is read again;
// the other codes leave it.
TEST(TacticsBookmarkMenuTest, NoticeThreePreviewsTheHighlightedFileAgain) {
    ListMenuRig rig;
    JoinTwoWarriorsAndAnArcher();
    CTacticsBookmarkMenu& menu = OpenTacticsBookmarks(rig);
    WarriorFile(3).slots[2].condition = 77;
    for (const std::int32_t code : {0, 1, 2}) {
        menu.OnNotify(code);
        EXPECT_NE(menu.rows().rows[2].rule.condition, 77) << code;
    }
    menu.OnNotify(3);
    EXPECT_EQ(menu.rows().rows[2].rule.condition, 77);
}

// A click on a previewed condition opens the tactics help of that condition;
// on a skill the skill's help at the rule's level (the entry in the low 12
// bits, the level above: 11 + 2 x 4096); the target piece has none.
TEST(TacticsBookmarkMenuTest, ADecideClickOnAPieceOpensItsHelp) {
    const struct {
        const char* name;
        int pieceX;  // from the row's left edge, inside the piece
        std::int32_t menuId;
        std::int32_t param;
    } cases[] = {
        {"condition", 66 + 10, kTacticsHelpMenuId, 5},
        {"action", 416 + 10, kComSkillHelpMenuId, 11 + 2 * 4096},
        {"target", 331 + 10, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        JoinTwoWarriorsAndAnArcher();
        WarriorFile(3).slots[1] = {1, 5, 1, 11, 2};
        CTacticsBookmarkMenu& menu = OpenTacticsBookmarks(rig);
        rig.ClickAt(30 + c.pieceX, 10 + 45 + 20);
        const auto* help = dynamic_cast<const CHelpMenu*>(menu.next.get());
        if (c.menuId < 0) {
            EXPECT_EQ(menu.next, nullptr);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
            continue;
        }
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->menuId, c.menuId);
        EXPECT_EQ(help->param, c.param);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_EQ(menu.state, 0);
    }
}

// Only a party slot 0..4 holding a member opens it: anything else is refused
// with sound 11 and closes at once.
TEST(TacticsBookmarkMenuTest, OpensOnlyForAPartySlotHoldingAMember) {
    const struct {
        std::int32_t param;
        bool opens;
    } cases[] = {{0, true}, {2, true}, {3, false}, {4, false}, {5, false}, {-1, false}, {0x10000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        ListMenuRig rig;
        JoinTwoWarriorsAndAnArcher();
        CMenuData* menu = OpenMenu(rig.opener, kTacticsBookmarkMenuId, c.param);
        ASSERT_NE(menu, nullptr);
        const std::vector<int> sounds = rig.MenuSounds();
        EXPECT_EQ(menu->state, c.opens ? 0 : 1);
        EXPECT_EQ(sounds, c.opens ? std::vector<int>({9}) : std::vector<int>({11, 9}));
        rig.game.Frames(10);
        EXPECT_EQ(rig.OnChain(menu), c.opens);
    }
}

}  // namespace
}  // namespace qm
