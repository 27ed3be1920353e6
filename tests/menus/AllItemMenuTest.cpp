// The list of all items: which records it lists, the row words, the kind
// tabs and what choosing one shows, each sort criterion's order, the filter
// boxes, and the sort menu reached from the sort window's "並び順".
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "menus/items/AllItemMenu.h"
#include "menus/items/ItemSortMenu.h"
#include "platform/KeyCodes.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// The record knows exactly these items.
void KnowOnlyItems(std::initializer_list<std::int32_t> ids) {
    g_GameRecord.obtainedFlags.fill(0);
    for (const std::int32_t id : ids) g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] = 1;
}

std::vector<std::int32_t> ItemRowIds(const CAllItemMenu& menu) {
    std::vector<std::int32_t> ids;
    for (const CElement* row : menu.itemList().rows) ids.push_back(row->id);
    return ids;
}

std::vector<std::string> KindTabTexts(const CAllItemMenu& menu) {
    std::vector<std::string> texts;
    for (const CElement* row : menu.kindList().rows) texts.emplace_back(row->GetText());
    return texts;
}

CAllItemMenu& OpenAllItems(ListMenuRig& rig) { return *static_cast<CAllItemMenu*>(rig.Open(kAllItemsMenuId)); }

// Five members, every weapon slot emptied; then `worn` of them hold `item` in their first weapon slot.
void WearOnMembers(std::int32_t item, int worn) {
    for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
    for (int slot = 0; slot < kPartySize; ++slot) {
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), slot);
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        member.equipment.items[0] = slot < worn ? item : kNoItem;
        member.equipment.items[1] = kNoItem;
    }
}

// The kind list's row `row` under the pointer (rows of 32 from y 5 + 16).
void PointAtKindTab(ListMenuRig& rig, int row) { rig.game.MoveMouse(665 + 60, 5 + 16 + 14 + 32 * row); }

// The sort window's "並び順" (interior y 240 of the window at (825, 5)).
void ClickSortOrder(ListMenuRig& rig) { rig.ClickAt(825 + 16 + 30, 5 + 16 + 240 + 20); }

TEST(AllItemMenuTest, RowWordsCountWhatTheStockCouldStillTakeOfTheCopiesWorn) {
    ListMenuRig rig;
    WearOnMembers(2, 5);
    KnowOnlyItems({2, 3, 604});
    g_GameRecord.stock[2].Set(990);  // nine more would fit, five are worn: 5
    g_GameRecord.stock[3].Set(999);  // none would fit
    g_GameRecord.stock[604].Set(4);  // a valuable: just its count
    const CAllItemMenu& menu = OpenAllItems(rig);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{2, 3, 604}));
    EXPECT_EQ(menu.itemList().rowData, (std::vector<std::uint32_t>{0x508, 8, 1}));
    EXPECT_EQ(menu.itemList().x, 365);
    EXPECT_EQ(menu.itemList().y, 50);
    EXPECT_EQ(menu.itemList().width, 300);
    EXPECT_EQ(menu.itemList().height, 672);  // 20 rows of 32 shown, however few there are
    EXPECT_EQ(menu.itemHelp().x + menu.itemHelp().width, 365);  // the help's right edge
    EXPECT_EQ(menu.itemHelp().y, 140);
    EXPECT_EQ(menu.itemHelp().code, 4096 + 2);  // the first row's item
}

TEST(AllItemMenuTest, OnlyKnownItemsAreListedItem572NeverAndAKindWithoutRowsHasNoTab) {
    ListMenuRig rig;
    // 572 is the only usable item known: the usable items get no tab.
    KnowOnlyItems({352, 0, 572, 1});
    const CAllItemMenu& menu = OpenAllItems(rig);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{0, 1, 352}));
    EXPECT_EQ(KindTabTexts(menu), (std::vector<std::string>{"すべて", "武器-剣", "装飾品-手袋"}));
    EXPECT_EQ(menu.presentKinds().size(), 2u);
    EXPECT_EQ(menu.kindList().x, 665);
    EXPECT_EQ(menu.kindList().y, 5);
    EXPECT_EQ(menu.kindList().width, 160);
    EXPECT_EQ(menu.kindList().height, 3 * 32 + 32);
}

TEST(AllItemMenuTest, AKindTabShowsOnlyItsKindAndAllShowsEveryKindAgain) {
    ListMenuRig rig;
    KnowOnlyItems({0, 1, 352, 604, 700});
    const CAllItemMenu& menu = OpenAllItems(rig);
    // Materials (kind 21) before valuables (22), whatever their ids.
    ASSERT_EQ(KindTabTexts(menu), (std::vector<std::string>{"すべて", "武器-剣", "装飾品-手袋", "素材", "貴重品"}));
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{0, 1, 352, 700, 604}));
    PointAtKindTab(rig, 2);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{352}));
    EXPECT_EQ(menu.itemHelp().code, 4096 + 352);  // the help follows
    PointAtKindTab(rig, 4);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{604}));
    PointAtKindTab(rig, 0);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{0, 1, 352, 700, 604}));
}

// Within a kind, each criterion's order; equal keys keep the catalogue order.
TEST(AllItemMenuTest, EachSortCriterionOrdersTheRowsOfAKind) {
    const struct {
        std::int32_t code;
        std::initializer_list<std::int32_t> known;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {0, {4, 2, 0, 3, 1}, {0, 1, 2, 3, 4}},
        // readings ﾌﾞﾛﾝｽﾞ.., ｲﾜ.., ﾎﾜｲﾄ.., ﾌﾚｲﾑ.., ｺｳｶｸ..: い, こ, ふ(ス), ふ, ほ
        {256, {320, 321, 325, 331, 333}, {321, 333, 320, 331, 325}},
        // held 1 + 4 worn, 3, 3, 9, 2
        {512, {0, 1, 2, 3, 4}, {3, 0, 1, 2, 4}},
        // new marks on 2 and 4
        {768, {0, 1, 2, 3, 4}, {2, 4, 0, 1, 3}},
        // attack 40, 70, 100, 140, 210
        {1026, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}},
        // defence 2, 5, 3, 9, 3
        {1027, {320, 321, 325, 331, 333}, {331, 321, 325, 333, 320}},
        // gloves by strength: 4, 4, 10, 20
        {1279, {352, 353, 358, 364}, {364, 358, 352, 353}},
        // element 9 granted by 365 only
        {1280 + 9, {352, 365, 368}, {365, 352, 368}},
        // element 4 defence: 331 takes 50 %, 339 60 %, 320 has none
        {1536 + 4, {320, 331, 339}, {331, 339, 320}},
        // element 5 boost by 369 only
        {1792 + 5, {360, 369, 370}, {369, 360, 370}},
        // status 6 added by 374 only
        {2048 + 6, {371, 374, 375}, {374, 371, 375}},
        // status 3 resisted by 346 only
        {2304 + 3, {321, 340, 346}, {346, 321, 340}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        ListMenuRig rig;
        WearOnMembers(0, 4);
        KnowOnlyItems(c.known);
        const std::int32_t held[] = {1, 3, 3, 9, 2};
        for (std::int32_t id = 0; id < 5; ++id) g_GameRecord.stock[static_cast<std::size_t>(id)].Set(held[id]);
        g_GameRecord.newItemMarks[2] = g_GameRecord.newItemMarks[4] = 1;
        g_GameRecord.itemSortSettings[ItemFilterList::kAllItems].order = c.code;
        EXPECT_EQ(ItemRowIds(OpenAllItems(rig)), c.rows);
    }
}

TEST(AllItemMenuTest, AGradeBoxHidesThatGradesEquipmentAtOnceAndIsKeptOnClosing) {
    ListMenuRig rig;
    KnowOnlyItems({0, 1, 2, 320, 604});  // swords of grades 0, 1, 2; a grade-0 shield; a valuable
    CAllItemMenu& menu = OpenAllItems(rig);
    // "銅の装備", the first box, at interior y 24.
    rig.ClickAt(825 + 16 + 40, 5 + 16 + 24 + 12);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{1, 2, 604}));
    rig.game.Tap(test::kCancelKey);
    EXPECT_EQ(g_GameRecord.itemSortSettings[ItemFilterList::kAllItems].filters[2], 1);
}

// A list built on this one that passes the two-handed flag keeps it when a
// filter box rebuilds the list.
class TwoHandedItemList final : public CAllItemMenu {
public:
    TwoHandedItemList() : CAllItemMenu(DeferSetup{}) { Install({.kindMask = 0xfe000, .buildFlags = kTwoHandedGrip}); }
};

TEST(AllItemMenuTest, TheTwoHandedFlagLeavesOutOneHandOnlyItemsAlsoAfterAFilterChange) {
    ListMenuRig rig;
    KnowOnlyItems({0, 320, 321, 352});
    g_AccessoryTable[321 - kFirstAccessoryId].attributes.push_back({256, 87, 1});  // grants one-hand-only
    rig.opener->next = std::make_unique<TwoHandedItemList>();
    rig.menu = rig.opener->next.get();
    rig.game.Frames(7);
    const auto& menu = static_cast<const CAllItemMenu&>(*rig.menu);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{320, 352}));
    rig.ClickAt(825 + 16 + 40, 5 + 16 + 24 + 26 + 12);  // "鉄の装備": nothing of grade 1 here
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{320, 352}));
}

// A list like the smith's: swords 0..4 whatever is known, with row words
// that say what cannot be made now (4: not possible, 0x1000000: a known
// material short) and what can (0x800000).
class CraftingLikeList final : public CAllItemMenu {
public:
    CraftingLikeList() : CAllItemMenu(DeferSetup{}) { Install({.kindMask = 1, .sortList = ItemFilterList::kCrafting}); }
    std::uint32_t GetRowWord(std::int32_t itemId) const override {
        return itemId == 1 ? 4u : itemId == 2 ? 0x1000000u : 0x800000u;
    }
    bool Accepts(const CItemData& record) const override { return record.id <= 4; }
};

TEST(AllItemMenuTest, TheHideBoxesLeaveOutWhatCannotBeMadeNowAndWhatWasObtainedBefore) {
    const struct {
        std::uint8_t notPossible, obtained;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {0, 0, {0, 1, 2, 3, 4}},
        {1, 0, {0, 3, 4}},
        {0, 1, {1, 2, 4}},
        {1, 1, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.notPossible} << int{c.obtained});
        ListMenuRig rig;
        KnowOnlyItems({0, 3});
        auto& filters = g_GameRecord.itemSortSettings[ItemFilterList::kCrafting].filters;
        filters[0] = c.notPossible;
        filters[1] = c.obtained;
        rig.opener->next = std::make_unique<CraftingLikeList>();
        EXPECT_EQ(ItemRowIds(static_cast<const CAllItemMenu&>(*rig.opener->next)), c.rows);
    }
}

TEST(AllItemMenuTest, TheSortMenuChosenFromTheSortWindowResortsTheListWhenItCloses) {
    ListMenuRig rig;
    KnowOnlyItems({0, 1, 2, 3, 4});
    CAllItemMenu& menu = OpenAllItems(rig);
    for (int step = 0; step < 3; ++step) rig.game.Tap(Key::Down);
    ASSERT_EQ(menu.itemList().selection, 3);
    // The help of the highlighted item and back: nothing to rebuild.
    rig.game.Tap(Key::Space);
    ASSERT_NE(dynamic_cast<CHelpMenu*>(menu.next.get()), nullptr);
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(8);
    EXPECT_EQ(menu.next, nullptr);
    EXPECT_EQ(menu.itemList().selection, 3);

    ClickSortOrder(rig);
    const auto* sortMenu = dynamic_cast<const CItemSortMenu*>(menu.next.get());
    ASSERT_NE(sortMenu, nullptr);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    rig.game.Frames(7);
    // "攻撃倍率" at (310, 82) of the sort window's interior at (108, 40).
    rig.ClickAt(108 + 310 + 40, 40 + 82 + 12);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(g_GameRecord.itemSortSettings[ItemFilterList::kAllItems].order, 1026);
    rig.game.Frames(8);
    EXPECT_EQ(menu.next, nullptr);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(menu.itemList().selection, 0);
    EXPECT_EQ(menu.sortWindow().sortLabel, "攻撃倍率");
}

TEST(AllItemMenuTest, CancellingTheSortMenuChangesNothing) {
    ListMenuRig rig;
    KnowOnlyItems({0, 1, 2, 3, 4});
    g_GameRecord.itemSortSettings[ItemFilterList::kAllItems].order = 768;
    g_GameRecord.newItemMarks[3] = 1;
    CAllItemMenu& menu = OpenAllItems(rig);
    rig.game.Tap(Key::Down);
    ClickSortOrder(rig);
    ASSERT_NE(dynamic_cast<const CItemSortMenu*>(menu.next.get()), nullptr);
    rig.game.Frames(7);
    rig.game.MoveMouse(10, 700);  // away from every row
    rig.MenuSounds();
    rig.game.Tap(test::kCancelKey);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
    rig.game.Frames(8);
    EXPECT_EQ(menu.next, nullptr);
    EXPECT_EQ(menu.state, 0);
    EXPECT_EQ(g_GameRecord.itemSortSettings[ItemFilterList::kAllItems].order, 768);
    EXPECT_EQ(ItemRowIds(menu), (std::vector<std::int32_t>{3, 0, 1, 2, 4}));
    EXPECT_EQ(menu.itemList().selection, 1);
}

}  // namespace
}  // namespace qm
