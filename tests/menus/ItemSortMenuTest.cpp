// The sort menu: where its criteria stand, which starts ticked, what a click
// stores for which list, and the list numbers it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/catalogue/ElementData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/items/ItemSortMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Rows and codes run in parallel, so index i means the same criterion in both. A row without a
// label is skipped whatever its code says, and null means that no placed row carries the code. The
// pointer leads into the menu's own rows and lasts no longer than they do.
const CCheckBox* SortRowOfCode(const CItemSortMenu& menu, std::int32_t code) {
    for (std::size_t i = 0; i < menu.rows().size(); ++i)
        if (menu.rows()[i].label != nullptr && menu.codes()[i] == code) return &menu.rows()[i];
    return nullptr;
}

// The placed codes are compared as a multiset, so a criterion standing twice fails just as a
// missing one does. A sample of rows is then checked for name and place, and one drawn frame for
// the headings.
TEST(ItemSortMenuTest, SeventySevenCriteriaStandWhereTheyBelong) {
    ListMenuRig rig;
    const auto& menu = *static_cast<const CItemSortMenu*>(rig.Open(kItemSortMenuId, 0));
    EXPECT_EQ(menu.window().x, 92);
    EXPECT_EQ(menu.window().y, 24);
    EXPECT_EQ(menu.window().width, 640);
    EXPECT_EQ(menu.window().height, 720);

    // Every code once: the orders, the stats, and per group "なんでも" with its elements or statuses.
    std::multiset<std::int32_t> expected = {0, 256, 512, 768, 1279};
    for (std::int32_t stat = 0; stat <= 10; ++stat) expected.insert(1024 + stat);
    // A code is a group base, a multiple of 256, plus a low byte that picks the element; 255 is
    // the "なんでも" row. The first two groups give ten codes each, and 1792 gives seven because it
    // starts at element 4.
    for (const std::int32_t base : {1280, 1536, 1792}) {
        expected.insert(base + 255);
        for (const std::int32_t element : {0, 1, 2, 4, 5, 6, 7, 8, 9})
            if (base != 1792 || element >= 4) expected.insert(base + element);
    }
    for (const std::int32_t base : {2048, 2304}) {
        expected.insert(base + 255);
        for (std::int32_t status = 0; status <= 11; ++status) expected.insert(base + status);
    }
    // These eight statuses stand in the second status group alone; 0 to 11 are common to both.
    for (const std::int32_t status : {16, 17, 18, 19, 20, 24, 25, 28}) expected.insert(2304 + status);
    std::multiset<std::int32_t> placed;
    for (std::size_t i = 0; i < menu.rows().size(); ++i)
        if (menu.rows()[i].label != nullptr) placed.insert(menu.codes()[i]);
    // Checks the expected list itself before it is used: 5 single codes, 11 stats, 27 for the
    // elements and 34 for the statuses make 77.
    EXPECT_EQ(expected.size(), 77u);
    EXPECT_EQ(placed, expected);

    const struct {
        std::int32_t code;
        const char* text;  // null: the catalogue's name
        int x, y, width;
    } rows[] = {
        {0, " - - - ", 10, 0, 140},       {768, "新規入手", 460, 0, 140},    {1279, "種別ごとの値", 10, 56, 140},
        {1024, "HP", 10, 82, 140},        {1030, "素早さ", 310, 108, 140},   {1034, "移動力", 460, 134, 140},
        {1535, "なんでも", 10, 190, 140}, {1280, nullptr, 210, 190, 90},     {1289, nullptr, 510, 216, 90},
        {1538, nullptr, 410, 272, 90},    {1540, nullptr, 10, 298, 90},      {2047, "なんでも", 10, 354, 140},
        {1796, nullptr, 10, 380, 90},     {2048, nullptr, 10, 462, 90},      {2059, nullptr, 510, 488, 90},
        {2559, "なんでも", 10, 544, 140}, {2310, nullptr, 10, 596, 90},      {2324, nullptr, 410, 622, 90},
        {2328, nullptr, 10, 648, 90},     {2332, nullptr, 210, 648, 90},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code);
        const CCheckBox* row = SortRowOfCode(menu, r.code);
        ASSERT_NE(row, nullptr);
        // The low byte indexes the name table: 1289 gives element 9, 2324 gives status 20. Rows
        // ending in 255 need a text of their own in the table above, since 255 is no entry to look
        // up.
        const std::int32_t s = r.code & 0xff;
        const char* name = r.text != nullptr ? r.text
                           : r.code < 2048   ? g_ElementTable[static_cast<std::size_t>(s)].GetText()
                                             : g_StatusTable[static_cast<std::size_t>(s)].GetText();
        EXPECT_STREQ(row->label, name);
        EXPECT_EQ(row->x, r.x);
        EXPECT_EQ(row->y, r.y);
        EXPECT_EQ(row->width, r.width);
    }
    EXPECT_EQ(SortRowOfCode(menu, 1792), nullptr);  // no element 0-2 rows in the boost group
    EXPECT_EQ(SortRowOfCode(menu, 1283), nullptr);  // nor element 3 anywhere

    // The headings, with their rules.
    rig.game.device.ClearRecord();
    // The record was just cleared, so the texts and quads found below come from this one frame.
    rig.game.Frame();
    for (const char* heading : {"能力値", "武器属性・属性付与", "属性防御", "属性ブースト", "追加効果", "異常耐性"}) {
        const auto* drawn = rig.game.device.FindText(heading);
        ASSERT_NE(drawn, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(drawn->colour, 0xff804020u);
        EXPECT_EQ(drawn->x, 92 + 16);
    }
    EXPECT_EQ(rig.game.device.FindText("能力値")->y, 24 + 16 + 35);
    const auto quads = rig.game.device.FilledQuads();
    // The rules are told from other quads by colour and width together, one for each of the six
    // headings.
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(),
                            [](const auto& q) { return q.colours.topLeft == 0xffb08040u && static_cast<int>(q.Width()) == 400; }),
              6);
}

// Each case plays on a rig of its own, with a different criterion stored for the list under test
// than for the others, so a tick or a click that uses the wrong list shows up.
TEST(ItemSortMenuTest, TheStoredCriterionStartsTickedAndAClickStoresItForItsList) {
    const struct {
        std::int32_t list;
        std::int32_t stored;
        std::int32_t clicked;
        int x, y;  // the clicked row in the interior
    } cases[] = {
        {0, 256, 2304 + 28, 210, 648},
        {1, 0, 1792 + 255, 10, 354},
        {2, 2048 + 11, 512, 310, 0},
        {4, 1279, 1536 + 9, 510, 298},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list);
        ListMenuRig rig;
        // 0x300 is 768, a criterion the menu does offer, but no case stores or clicks it, so it
        // marks the lists that must stay untouched.
        for (auto& setting : g_GameRecord.itemSortSettings) setting.order = 0x300;
        g_GameRecord.itemSortSettings[static_cast<std::size_t>(c.list)].order = c.stored;
        const auto& menu = *static_cast<const CItemSortMenu*>(rig.Open(kItemSortMenuId, c.list));
        std::vector<std::int32_t> ticked;
        for (std::size_t i = 0; i < menu.rows().size(); ++i)
            if (menu.rows()[i].IsSet()) ticked.push_back(menu.codes()[i]);
        // Comparing the whole vector also catches a second tick left on.
        EXPECT_EQ(ticked, std::vector<std::int32_t>{c.stored});

        // Window corner, 16 of frame, the row's place, then a point inside the row: the first case
        // clicks at (358, 700).
        rig.ClickAt(92 + 16 + c.x + 40, 24 + 16 + c.y + 12);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_GE(menu.state, 1);
        for (std::size_t list = 0; list < g_GameRecord.itemSortSettings.size(); ++list)
            EXPECT_EQ(g_GameRecord.itemSortSettings[list].order,
                      static_cast<std::int32_t>(list) == c.list ? c.clicked : 0x300);
    }
}

// The pointer rests on the row of code 0 while 1027 is stored, so a cancel that took the row under
// the pointer would change the setting.
TEST(ItemSortMenuTest, CancelClosesWithoutAChange) {
    ListMenuRig rig;
    g_GameRecord.itemSortSettings[0].order = 1027;
    const CMenuData* menu = rig.Open(kItemSortMenuId, 0);
    rig.game.MoveMouse(92 + 16 + 50, 24 + 16 + 12);  // resting over " - - - "
    // Empties the sounds played so far, leaving only the cancel's to be compared below.
    rig.MenuSounds();
    rig.game.Tap(test::kCancelKey);
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
    EXPECT_EQ(g_GameRecord.itemSortSettings[0].order, 1027);
}

TEST(ItemSortMenuTest, AListWithoutASortSettingIsRefusedAndClosesAtOnce) {
    // 3 lies between accepted numbers, so a plain range check would not do, and 0x100 has the low
    // byte of list 0, so the whole number has to count.
    for (const std::int32_t param : {-1, 3, 5, 7, 8, 0x100}) {
        SCOPED_TRACE(param);
        ListMenuRig rig;
        // A refused menu is still created and linked, but it is already closing when the call
        // returns.
        CMenuData* menu = OpenMenu(rig.opener, kItemSortMenuId, param);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->state, 1);
        const std::vector<int> sounds = rig.MenuSounds();
        // Sound 11 is looked for among the sounds, as opening may play others beside it.
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), 11), sounds.end());
        rig.game.Frames(7);
        // The menu has left the chain by now, so its pointer serves only for this question and
        // must not be followed.
        EXPECT_FALSE(rig.OnChain(menu));
        for (const auto& setting : g_GameRecord.itemSortSettings) EXPECT_EQ(setting.order, 0);
    }
    // The counterpart: the four lists with a sort setting open normally and stay open.
    for (const std::int32_t param : {0, 1, 2, 4}) {
        ListMenuRig rig;
        EXPECT_EQ(rig.Open(kItemSortMenuId, param)->state, 0) << param;
    }
}

}  // namespace
}  // namespace qm
