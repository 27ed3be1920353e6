// The lost-property list through the frame driver: the bags newest first, the
// chosen bag's experience and items, a bag opening the region map of its
// place, and bags lying where no place is.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/MenuFactory.h"
#include "menus/records/LegacyMenu.h"
#include "platform/KeyCodes.h"
#include "platform/Text.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Every menu made from now on, by id and parameter, whichever class builds it.
std::vector<std::pair<std::int32_t, std::int32_t>> g_legacyOpened;

void LogMenusMadeForBags() {
    g_legacyOpened.clear();
    MenuChainLinks links;
    links.createMenu = [](std::int32_t id, std::int32_t param) {
        g_legacyOpened.emplace_back(id, param);
        return CreateMenu(id, param);
    };
    links.modeFadeRunning = [] { return g_ModeChangeRequest.fadeCounter < kFadeLength; };
    SetMenuChainLinks(links);
}

// A bag left on `place` at `clock` with `experience` and the items given.
void LeaveBag(std::int32_t place, std::int32_t clock, std::int32_t experience,
              std::vector<std::pair<std::int32_t, std::int32_t>> items = {}) {
    CLegacy& bag = g_GameRecord.lostProperty[place];
    bag.mapNumber = place;
    bag.clock = clock;
    bag.total.Set(experience);
    for (const auto& [item, count] : items) bag.Add(item, count);
}

// Place 9 "北の森" of region 3 "森林地帯", place 2 "港町" of region 1 "海岸".
void NamePlaces() {
    g_AreaTable[9].name = "北の森";
    g_AreaTable[9].region = 3;
    g_RegionTable[3].name = "森林地帯";
    g_AreaTable[2].name = "港町";
    g_AreaTable[2].region = 1;
    g_RegionTable[1].name = "海岸";
}

CLegacyMenu& OpenBags(ListMenuRig& rig) { return *static_cast<CLegacyMenu*>(rig.Open(kLegacyMenuId)); }

std::vector<std::int32_t> RowIds(const CListWindow& list) {
    std::vector<std::int32_t> ids;
    for (const CElement* row : list.rows) ids.push_back(row->id);
    return ids;
}

TEST(LegacyMenuTest, TheBagsAreListedNewestFirstWithTheChosenBagsItems) {
    ListMenuRig rig;
    NamePlaces();
    g_GameRecord.lostProperty.clear();
    LeaveBag(5, 300, 10);
    LeaveBag(9, 900, 1234, {{604, 1}, {320, 3}});
    LeaveBag(2, 600, 20, {{321, 2}});
    const CLegacyMenu& menu = OpenBags(rig);
    EXPECT_EQ(RowIds(menu.bagList()), (std::vector<std::int32_t>{9, 2, 5}));
    EXPECT_EQ(menu.bagList().visibleRows, 10);
    EXPECT_EQ(RowIds(menu.itemList()), (std::vector<std::int32_t>{320, 604})) << "by item id";
    EXPECT_EQ(menu.itemList().rowData, (std::vector<std::uint32_t>{896, 384}));
    rig.game.device.ClearRecord();
    rig.game.Frame();
    for (const char* text : {"経験値", "1234", "北の森", "森林地帯", "港町", "海岸"}) {
        EXPECT_NE(rig.game.device.FindText(text), nullptr) << text;
    }
    // The figure ends at the window's x 602 + 240 - 16, right-aligned.
    const auto* figure = rig.game.device.FindText("1234");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Right(), 826);
    EXPECT_NE(figure->format & TextFormat::Right, 0u);

    rig.game.Tap(Key::Down);
    EXPECT_EQ(RowIds(menu.itemList()), (std::vector<std::int32_t>{321})) << "the next bag's items";
    EXPECT_EQ(menu.itemList().rowData, (std::vector<std::uint32_t>{640}));
}

TEST(LegacyMenuTest, NoBagShowsTheEmptyRowAndNoExperience) {
    ListMenuRig rig;
    g_GameRecord.lostProperty.clear();
    const CLegacyMenu& menu = OpenBags(rig);
    EXPECT_EQ(menu.bagList().visibleRows, 20);
    EXPECT_EQ(menu.itemList().rowData, (std::vector<std::uint32_t>{0}));
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const CPlaneWindow& exp = menu.expWindow();
    for (const auto& text : rig.game.device.Texts()) {
        const bool inExp = text.x >= exp.x && text.x < exp.x + exp.width && text.y >= exp.y &&
                           text.y < exp.y + exp.height;
        if (inExp) {
            EXPECT_EQ(text.bytes, "経験値");
        }
    }
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.menu->next, nullptr);
}

// A bag opens the region map of its place's region; a bag lying where no
// place is draws no names and opens nothing, silently.
TEST(LegacyMenuTest, ABagOpensTheRegionMapOfItsPlace) {
    const struct {
        std::int32_t place;
        std::int32_t region;  // -1: nothing opens
    } cases[] = {{9, 3}, {2, 1}, {-3, -1}, {600, -1}, {700, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        ListMenuRig rig;
        NamePlaces();
        g_GameRecord.lostProperty.clear();
        LeaveBag(c.place, 500, 7, {{320, 1}});
        OpenBags(rig);
        LogMenusMadeForBags();
        rig.game.device.ClearRecord();
        rig.game.Frame();
        EXPECT_NE(rig.game.device.FindText("7"), nullptr);
        if (c.region < 0) {
            for (const char* name : {"北の森", "森林地帯", "港町", "海岸"}) {
                EXPECT_EQ(rig.game.device.FindText(name), nullptr) << name;
            }
        }
        rig.ClickAt(102 + 40, 30 + 30);
        if (c.region < 0) {
            EXPECT_EQ(rig.menu->next, nullptr);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
            EXPECT_TRUE(g_legacyOpened.empty());
        } else {
            ASSERT_NE(rig.menu->next, nullptr);
            EXPECT_EQ(g_legacyOpened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kRegionMapMenuId, c.region}}));
        }
    }
}

// The item list follows the pointer on the right; a click on an item opens
// its help.
TEST(LegacyMenuTest, AnItemOpensItsHelp) {
    ListMenuRig rig;
    g_GameRecord.lostProperty.clear();
    LeaveBag(9, 500, 7, {{320, 1}, {321, 5}});
    const CLegacyMenu& menu = OpenBags(rig);
    rig.game.MoveMouse(602 + 40, 94 + 16 + 32 + 10);
    EXPECT_EQ(menu.itemList().selection, 1);
    EXPECT_EQ(menu.bagList().selection, 0);
    rig.game.Click();
    const auto* help = dynamic_cast<const CHelpMenu*>(rig.menu->next.get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menuId, kItemHelpMenuId);
    EXPECT_EQ(help->param, 321);
}

}  // namespace
}  // namespace qm
