// The field's main menu: its status panel, the commands a tutorial leaves
// open, the map the option puts on top, the consumables' rows and help, and
// what opening and closing do to the members and their jobs' bookmarks.
#include <gtest/gtest.h>

#include <vector>

#include "field/Tutorial.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "MapMenuIdentity.h"
#include "menus/equipment/EquipMenu.h"
#include "menus/field/StartMenu.h"
#include "menus/maps/AreaMapMenu.h"
#include "menus/options/OptionMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"
#include "windows/CharaDataWindowMenu.h"

namespace qm {
namespace {

using test::ListMenuRig;

// The ids and parameters of the menus open above `menu`, bottom first; any
// other menu as {-1, -1}, so that a menu opened by mistake still shows.
std::vector<std::pair<std::int32_t, std::int32_t>> MenusAbove(const CMenuData* menu) {
    std::vector<std::pair<std::int32_t, std::int32_t>> open;
    for (const CMenuData* m = menu->next.get(); m != nullptr; m = m->next.get()) {
        if (const auto* h = dynamic_cast<const CHelpMenu*>(m))
            open.emplace_back(h->menuId, h->param);
        else if (dynamic_cast<const COptionMenu*>(m) != nullptr)
            open.emplace_back(kOptionMenuId, 0);  // takes no parameter
        else if (const auto* a = dynamic_cast<const CAreaMapMenu*>(m))  // its parameter as it read it
            open.emplace_back(kAreaMapMenuId, a->Place() | (a->HasButton() ? kAreaMapFromMainMenu : 0));
        else
            open.push_back(test::MapMenuIdAndParam(m).value_or(std::pair{-1, -1}));
    }
    return open;
}

// Clicks the command row `row` of the open menu (rows of 32 from y 166).
void ClickCommand(ListMenuRig& rig, int row) { rig.ClickAt(90 + 40, 150 + 16 + 12 + 32 * row); }

TEST(StartMenuTest, PendingExperienceIsShownCappedAndTheGreenBarStopsAtTheRequirement) {
    ListMenuRig rig;
    g_GameRecord.village.level.Set(1);  // 10,000 to the next level
    g_GameRecord.village.experience.Set(2500);
    g_GameRecord.spoilsBag.total.Set(12345678);
    rig.Open(kStartMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto& device = rig.game.device;
    // Right-aligned texts end at the panel's corner x 90 plus their edge.
    const struct {
        const char* text;
        int right;
    } rightAligned[] = {{"1", 90 + 102}, {"2500", 90 + 242}, {"9999999)", 90 + 332}, {"10000", 90 + 417}};
    for (const auto& t : rightAligned) {
        const auto* drawn = device.FindText(t.text);
        ASSERT_NE(drawn, nullptr) << t.text << "\n" << device.TextList();
        EXPECT_EQ(drawn->Right(), t.right) << t.text;
    }
    // Left-aligned texts start at their place from the panel's corner (90, 102).
    const struct {
        const char* text;
        int x, y, slot;
    } leftAligned[] = {{"村レベル", 16, 16, 0}, {"Exp", 126, 16, 0}, {"Date:", 456, 8, 2}, {"消耗品", 646, 12, 2}};
    for (const auto& t : leftAligned) {
        const auto* drawn = device.FindText(t.text);
        ASSERT_NE(drawn, nullptr) << t.text << "\n" << device.TextList();
        EXPECT_EQ(drawn->x, 90 + t.x) << t.text;
        EXPECT_EQ(drawn->y, 102 + t.y) << t.text;
        EXPECT_EQ(drawn->slot, t.slot) << t.text;
    }

    // The gauge: 260 of green (capped), 65 of orange (2,500 of 10,000) over it.
    int green = 0, orange = 0;
    for (const auto& quad : device.FilledQuads()) {
        if (quad.colours.topLeft == 0xff00ff00u) green = static_cast<int>(quad.Width());
        if (quad.colours.topLeft == 0xffff8000u) orange = static_cast<int>(quad.Width());
    }
    EXPECT_EQ(green, 260);
    EXPECT_EQ(orange, 65);
}

TEST(StartMenuTest, ATutorialLeavesOnlyTacticsAndEquipment) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "in a tutorial" : "no tutorial");
        ListMenuRig rig;
        if (tutorial) g_Tutorial = std::make_unique<CTutorial>();
        auto* menu = static_cast<CStartMenu*>(rig.Open(kStartMenuId));
        const std::vector<std::uint32_t> words = menu->commands().rowData;
        for (std::size_t row = 0; row < words.size(); ++row)
            EXPECT_EQ(words[row], tutorial && row >= 2 ? 0xffb0b0b0u : 0u) << "row " << row;
        rig.game.device.ClearRecord();
        rig.game.Frame();
        ASSERT_NE(rig.game.device.FindText("設定"), nullptr);
        EXPECT_EQ(rig.game.device.FindText("設定")->colour, tutorial ? 0xffb0b0b0u : 0xff000000u);

        ClickCommand(rig, 6);  // "設定"
        if (tutorial) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_TRUE(MenusAbove(menu).empty());
            ClickCommand(rig, 1);  // "装備" stays open
            EXPECT_NE(dynamic_cast<const CEquipMenu*>(menu->next.get()), nullptr);
        } else {
            EXPECT_EQ(MenusAbove(menu), (std::vector<std::pair<std::int32_t, std::int32_t>>{{kOptionMenuId, 0}}));
        }
        g_Tutorial.reset();
    }
}

// The first place of a region that is (or is not) a village, from the tables
// as the game fills them; -1 when none.
std::int32_t FirstPlaceWhereVillageIs(bool village) {
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
        if (region < 0 || region >= kRegionCount) continue;
        if ((g_RegionTable[static_cast<std::size_t>(region)].village != 0) == village) return place;
    }
    return -1;
}

TEST(StartMenuTest, TheMapOptionChoosesTheMapsOnTop) {
    using Menus = std::vector<std::pair<std::int32_t, std::int32_t>>;
    enum class Shown { kWorld, kWorldAndRegion, kArea };
    const struct {
        std::int32_t option;
        bool inVillage;
        Shown shown;
    } cases[] = {
        {0, false, Shown::kWorld},
        {1, false, Shown::kWorldAndRegion},
        {2, false, Shown::kArea},
        {2, true, Shown::kWorldAndRegion},  // in a village the area map gives way to the region map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << (c.inVillage ? " in a village" : ""));
        ListMenuRig rig;
        const std::int32_t place = FirstPlaceWhereVillageIs(c.inVillage);
        ASSERT_GE(place, 0);
        const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
        g_MapMode.areaNumber = place;
        g_GameRecord.OptionWord(17) = c.option;
        CMenuData* menu = rig.Open(kStartMenuId);
        ClickCommand(rig, 4);  // "地形・敵情報"
        const Menus expected = c.shown == Shown::kWorld            ? Menus{{kWorldMapMenuId, 0}}
                               : c.shown == Shown::kWorldAndRegion ? Menus{{kWorldMapMenuId, 0}, {kRegionMapMenuId, region}}
                                                                   : Menus{{kAreaMapMenuId, place + 0x10000}};
        EXPECT_EQ(MenusAbove(menu), expected);
    }
}

TEST(StartMenuTest, ConsumableRowsCarryTheirChargeAndAClickOpensTheItemHelp) {
    ListMenuRig rig;
    constexpr std::int32_t kHerb = 572;  // the first usable item
    g_GameRecord.consumableSlotsInUse = 3;
    g_GameRecord.consumableSlots[0] = CConsumableSlot(kHerb);
    g_GameRecord.consumableSlots[0].charge.Set(50);
    g_GameRecord.consumableSlots[1] = CConsumableSlot(kNoItem);
    g_GameRecord.consumableSlots[2] = CConsumableSlot(kHerb);
    g_GameRecord.consumableSlots[2].charge.Set(250);  // from a damaged save
    auto* menu = static_cast<CStartMenu*>(rig.Open(kStartMenuId));
    // 50 x 256 + 2; the empty slot 2; 250 held at 100: 100 x 256 + 2.
    EXPECT_EQ(menu->consumables().rowData, (std::vector<std::uint32_t>{12802, 2, 25602}));
    EXPECT_EQ(menu->consumables().rows[1], &g_NoItemRecord);

    // Two-line rows (bit 1 of the word) of 52: the list is 3 x 52 + 32 high.
    EXPECT_EQ(menu->consumables().height, 188);
    rig.ClickAt(750 + 40, 138 + 16 + 12 + 52);  // the empty slot: no help
    EXPECT_TRUE(MenusAbove(menu).empty());
    rig.ClickAt(750 + 40, 138 + 16 + 12);
    EXPECT_EQ(MenusAbove(menu), (std::vector<std::pair<std::int32_t, std::int32_t>>{{kItemHelpMenuId, kHerb}}));
}

TEST(StartMenuTest, OpeningDropsTheTerrainAndClosingKeepsTheLastChangesOfEachJob) {
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 2, 20, false), 0);
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 5, 20, false), 1);
    CPlayerCharacter& changed = g_GameRecord.party[0];
    changed.terrainKind = 3;
    changed.equipmentChanged = 1;
    changed.reevaluate = 1;
    g_GameRecord.jobTactics[2].slots[0] = {1, 7, 1, 3, 1};
    auto* menu = static_cast<CStartMenu*>(rig.Open(kStartMenuId));
    EXPECT_EQ(changed.terrainKind, -1);

    const auto untouched = g_GameRecord.equipBookmarks;
    const auto untouchedTactics = g_GameRecord.bookmarkTactics;
    menu->Close();
    EXPECT_EQ(g_GameRecord.macroRunState.menuEvent, 1);
    // Job 2's "前回の変更" (bookmark 2 x 4 + 3 = 11) only.
    for (std::size_t b = 0; b < untouched.size(); ++b) {
        SCOPED_TRACE(b);
        if (b == 11) {
            EXPECT_EQ(g_GameRecord.equipBookmarks[b].items, changed.equipment.items);
            EXPECT_EQ(g_GameRecord.bookmarkTactics[b].slots[0].condition, 7);
            EXPECT_EQ(g_GameRecord.bookmarkTactics[b].slots[0].action, 3);
        } else {
            EXPECT_EQ(g_GameRecord.equipBookmarks[b].items, untouched[b].items);
            EXPECT_EQ(g_GameRecord.bookmarkTactics[b].slots[0].condition, untouchedTactics[b].slots[0].condition);
        }
    }
}

TEST(StartMenuTest, MemberPanelsMovedByASubMenuGoHomeWhenItCloses) {
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);  // the tactics editor wants a member
    CMenuData* menu = rig.Open(kStartMenuId);
    const CMenuData* editor = OpenMenu(menu, kTacticsMenuId, 0);
    ASSERT_EQ(menu->next.get(), editor);
    ASSERT_EQ(editor->state, 0) << "the editor stays open until the cancel";
    g_PartyTabPanels[2].MoveTo(600, 400);
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(8);
    EXPECT_EQ(menu->next, nullptr);
    EXPECT_EQ(g_PartyTabPanels[2].targetX, 270);
    EXPECT_EQ(g_PartyTabPanels[2].targetY, 150 + 2 * 100);
}

}  // namespace
}  // namespace qm
