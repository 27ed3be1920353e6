// The equipment favourites through the frame driver: saving with Shift,
// the last change that cannot be saved into, "全て選択", a set with every
// slot switched off, and a set the stock cannot take back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/record/Bookmarks.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/equipment/EquipBookmarkMenu.h"
#include "menus/equipment/EquipParams.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr std::int32_t kOtherSword = 1;

CPlayerCharacter& FirstMember() { return g_GameRecord.party[0]; }
CBookmarkEquipSet& FirstMemberSet(int file) {
    return g_GameRecord.equipBookmarks[static_cast<std::size_t>(FirstMember().JobNumber() * kBookmarksPerJob + file)];
}

// A warrior in the first party slot, with the job's starting equipment.
void JoinWarrior() { ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0); }

CEquipBookmarkMenu& OpenBookmarks(ListMenuRig& rig) {
    return *static_cast<CEquipBookmarkMenu*>(rig.Open(kEquipBookmarkMenuId, 0));
}

// From the last change up to `file` with the up key.
void SelectFile(ListMenuRig& rig, int file) {
    for (int step = file; step < CBookmarkMenu::kLastChangeFile; ++step) rig.game.Tap(Key::Up);
    rig.MenuSounds();
}

void TapWithShift(ListMenuRig& rig, int key) {
    rig.game.KeyDown(Key::LeftShift);
    rig.game.Frame();
    rig.game.Tap(key);
    rig.game.KeyUp(Key::LeftShift);
    rig.game.Frame();
}

// Without a member with a class in the slot there is no job's set to show:
// refused with sound 11, closed at once.
TEST(BookmarkMenuTest, ASlotWithoutAMemberWithAClassIsRefused) {
    for (const std::int32_t param : {0, 7}) {
        SCOPED_TRACE(param);
        ListMenuRig rig;
        if (param != 0) JoinWarrior();  // slot 7 lies past the party
        rig.menu = OpenMenu(rig.opener, kEquipBookmarkMenuId, param);
        ASSERT_NE(rig.menu, nullptr);
        EXPECT_GE(rig.menu->state, 1);
        rig.game.Frame();
        const std::vector<int> sounds = rig.MenuSounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), 11), sounds.end());
    }
}

// The panel takes over where the equipment screen left it: its page, and
// its y (above the screen too) from which it glides down to rest.
TEST(BookmarkMenuTest, ThePanelStartsOnThePageAndAtTheYOfTheWord) {
    ListMenuRig rig;
    JoinWarrior();
    CMenuData* opened = OpenMenu(rig.opener, kEquipBookmarkMenuId, PackEquipBookmarkParam(-40, 2, 0));
    const auto* menu = dynamic_cast<const CEquipBookmarkMenu*>(opened);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(menu->comparePanel().page, 2);
    EXPECT_EQ(static_cast<int>(menu->comparePanel().y), -40);
    EXPECT_EQ(menu->comparePanel().character, &FirstMember());
    rig.game.Frames(30);
    EXPECT_EQ(static_cast<int>(menu->comparePanel().y), 160);
}

// The change window stands 40 left of the slot list at (350, 140): its
// twelve rows of 32, three headings of 16 and frame of 32 (464) and 88 more.
TEST(BookmarkMenuTest, TheChangeWindowOpensBesideTheSlotListForASavedFileOnly) {
    ListMenuRig rig;
    JoinWarrior();
    CEquipBookmarkMenu& menu = OpenBookmarks(rig);
    EXPECT_EQ(menu.changeWindow().active, 0);  // the last change shows no check rows
    SelectFile(rig, 1);
    const CPlaneWindow& window = menu.changeWindow();
    EXPECT_NE(window.active, 0);
    EXPECT_EQ(static_cast<int>(window.x), 310);
    EXPECT_EQ(static_cast<int>(window.y), 120);
    EXPECT_EQ(window.width, 160);
    EXPECT_EQ(window.height, 464 + 88);
}

// The hint "Shift同時押しで保存" rises from below the screen to stand beside
// the button at (584, 724), and stays there (its home 768 less its height
// 44) when the selection moves.
TEST(BookmarkMenuTest, TheHintRisesBesideTheButtonAndStaysWhenTheSelectionMoves) {
    ListMenuRig rig;
    JoinWarrior();
    OpenBookmarks(rig);
    std::vector<int> tops;  // the hint's y in each frame while it rises
    for (int frame = 0; frame < 30; ++frame) {
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto* hint = rig.game.device.FindText(u8"Shift同時押しで保存");
        ASSERT_NE(hint, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(hint->x, 584 + 16);
        EXPECT_EQ(hint->slot, 0);
        tops.push_back(hint->y);
    }
    EXPECT_TRUE(std::ranges::is_sorted(tops, std::greater<>()));
    EXPECT_EQ(tops.back(), 724 + 16);

    SelectFile(rig, 1);
    rig.game.Frames(30);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* hint = rig.game.device.FindText(u8"Shift同時押しで保存");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 584 + 16);
    EXPECT_EQ(hint->y, 724 + 16);
}

// The check rows stand beside their slot rows: 24 wide, 32 apart, each
// section 16 lower for the heading above it (weapons from 56, armour from
// 32 x 2 + 72, souls from 32 x 4 + 88, accessories from 32 x (4 + souls) +
// 104), in the change window at (310, 120). The first row of each section
// switches that section's first slot.
TEST(BookmarkMenuTest, EachSectionsCheckRowsStandBesideItsSlotRows) {
    const struct {
        bool soulSlot;
        std::vector<int> tops;
        std::vector<std::pair<int, int>> firstRows;  // top and the slot it switches
    } cases[] = {
        {false,
         {56, 88, 136, 168, 232, 264, 296, 328, 360, 392, 424, 456},
         {{56, 0}, {136, 2}, {232, 6}}},
        {true,
         {56, 88, 136, 168, 216, 248, 296, 328, 360, 392, 424, 456, 488, 520},
         {{56, 0}, {136, 2}, {216, 4}, {296, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soulSlot ? "with soul slots" : "without");
        ListMenuRig rig;
        const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
        g_GameRecord.soulSlotOpen = c.soulSlot ? 1 : 0;
        JoinWarrior();
        FirstMemberSet(0).switches.fill(0);
        OpenBookmarks(rig);
        SelectFile(rig, 0);
        rig.game.Frames(7);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        // The box marks (16 x 16 at (208, 32) of the sheet), 4 in from each row's corner.
        std::vector<int> tops;
        for (const test::RecordedQuad& quad : rig.game.device.QuadsWith(sheet))
            if (quad.srcX == 208 && quad.srcY == 32 && quad.srcW == 16) {
                EXPECT_EQ(quad.left, 310 + 16 + 4);
                tops.push_back(static_cast<int>(quad.top) - (120 + 16 + 4));
            }
        EXPECT_EQ(tops, c.tops);

        for (const auto& [top, slot] : c.firstRows) {
            SCOPED_TRACE(top);
            rig.ClickAt(310 + 16 + 12, 120 + 16 + top + 12);
            for (int s = 0; s < 14; ++s) EXPECT_EQ(FirstMemberSet(0).switches[static_cast<std::size_t>(s)], s == slot ? 1 : 0) << s;
            FirstMemberSet(0).switches.fill(0);
        }
    }
}

TEST(BookmarkMenuTest, ShiftSavesIntoAFileAndStaysButNotIntoTheLastChange) {
    ListMenuRig rig;
    JoinWarrior();
    CEquipBookmarkMenu& menu = OpenBookmarks(rig);
    ASSERT_EQ(menu.SelectedFile(), CBookmarkMenu::kLastChangeFile);
    const std::int32_t worn = FirstMember().equipment.items[0];
    ASSERT_NE(worn, kNoItem);
    FirstMemberSet(1).items[0] = kNoItem;
    FirstMemberSet(3).items[0] = kNoItem;

    TapWithShift(rig, Key::Space);  // on the last change
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(FirstMemberSet(3).items[0], kNoItem);
    EXPECT_EQ(menu.state, 0);

    SelectFile(rig, 1);
    TapWithShift(rig, Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_EQ(FirstMemberSet(1).items[0], worn);
    EXPECT_EQ(menu.state, 0);
    EXPECT_EQ(FirstMember().equipment.items[0], worn);
}

// The "全て選択" row of the change window, under the pointer, then a click.
void ClickSelectAll(ListMenuRig& rig, const CEquipBookmarkMenu& menu) {
    const CPlaneWindow& window = menu.changeWindow();
    rig.ClickAt(static_cast<int>(window.x) + 16 + menu.selectAll().x + 10,
                static_cast<int>(window.y) + 16 + menu.selectAll().y + 10);
}

TEST(BookmarkMenuTest, SelectAllClearsAFullSetAndFillsAPartOne) {
    ListMenuRig rig;
    JoinWarrior();
    FirstMemberSet(0).switches.fill(1);
    CEquipBookmarkMenu& menu = OpenBookmarks(rig);
    EXPECT_EQ(menu.changeWindow().active, 0);  // the last change shows no check rows
    SelectFile(rig, 0);
    rig.game.Frames(7);
    ASSERT_EQ(menu.changeWindow().frame, CPlaneWindow::kOpenFrame);

    ClickSelectAll(rig, menu);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    for (const std::uint8_t on : FirstMemberSet(0).switches) EXPECT_EQ(on, 0);

    FirstMemberSet(0).switches[0] = 1;  // one row set, the others clear: all are set
    ClickSelectAll(rig, menu);
    for (const std::uint8_t on : FirstMemberSet(0).switches) EXPECT_EQ(on, 1);
    EXPECT_EQ(menu.state, 0);
}

TEST(BookmarkMenuTest, ASetWithEverySlotSwitchedOffChangesNothing) {
    ListMenuRig rig;
    JoinWarrior();
    const CEquipSet before = FirstMember().equipment;
    FirstMemberSet(0).items.fill(kNoItem);
    FirstMemberSet(0).switches.fill(0);
    OpenBookmarks(rig);
    SelectFile(rig, 0);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(rig.menu->state, 1);
    EXPECT_EQ(FirstMember().equipment.items, before.items);
}

// The worn weapon would go back to a stock of 999: the preview marks its row
// refused and putting the set on changes nothing.
TEST(BookmarkMenuTest, ASetTheStockCannotTakeBackIsMarkedAndRefused) {
    ListMenuRig rig;
    JoinWarrior();
    const std::int32_t worn = FirstMember().equipment.items[0];
    ASSERT_NE(worn, kOtherSword);
    CBookmarkEquipSet& set = FirstMemberSet(0);
    set.items = FirstMember().equipment.items;
    set.switches.fill(1);
    set.items[0] = kOtherSword;
    SetStockCount(g_GameRecord, worn, 999);
    SetStockCount(g_GameRecord, kOtherSword, 1);
    CEquipBookmarkMenu& menu = OpenBookmarks(rig);
    SelectFile(rig, 0);
    EXPECT_EQ(menu.slotList().rowData[0], static_cast<std::uint32_t>(kBookmarkSlotRefused));

    rig.game.Tap(Key::Space);
    EXPECT_EQ(FirstMember().equipment.items[0], worn);
    EXPECT_EQ(GetStockCount(g_GameRecord, worn), 999);
    EXPECT_EQ(GetStockCount(g_GameRecord, kOtherSword), 1);
}

// Sets saved by a macro while the menu is open: notice 1 shows them again.
TEST(BookmarkMenuTest, NoticeOnePreviewsTheSelectedFileAgain) {
    ListMenuRig rig;
    JoinWarrior();
    CBookmarkEquipSet& set = FirstMemberSet(0);
    set.items = FirstMember().equipment.items;
    set.switches.fill(1);
    CEquipBookmarkMenu& menu = OpenBookmarks(rig);
    SelectFile(rig, 0);
    EXPECT_EQ(menu.slotList().rowData[0], 0u);

    set.items[0] = kOtherSword;
    SetStockCount(g_GameRecord, kOtherSword, 1);
    menu.OnNotify(0);
    EXPECT_EQ(menu.slotList().rowData[0], 0u);
    menu.OnNotify(1);
    EXPECT_EQ(menu.slotList().rowData[0], static_cast<std::uint32_t>(kBookmarkSlotChanged));
    EXPECT_EQ(menu.preview().equipment.items[0], kOtherSword);
}

}  // namespace
}  // namespace qm
