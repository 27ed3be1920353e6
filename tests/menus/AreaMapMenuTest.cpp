// The area map over places of our own: how a place's plan is laid out, the
// exits it shows and where they lead, the party on the current place only,
// the button that trades the plan for the region maps, and another place
// loaded without touching the game's map or its random state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "MapDataWriter.h"
#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "MapMenuIdentity.h"
#include "menus/maps/AreaMapMenu.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/HelpText.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Region 40 holds a cave of 10 x 20 cells (500), a field 256 x 40 (501), a
// place never entered (502), one whose route was never found (503), one whose
// route only leads here (504) and one entered whose map file is missing
// (505); place 510 lies in region 41. Links 1000 to 1005 are free slots.
constexpr std::int32_t kRegion = 40, kNextRegion = 41;
constexpr std::int32_t kCave = 500, kField = 501, kUnseen = 502, kRouteUnknown = 503, kOneWayFrom = 504,
                       kNoMapFile = 505, kBeyond = 510;

void WriteMap(std::int32_t place, const tools::MapDataWriter& file) {
    char name[32];
    std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(place));
    ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), file.Bytes()));
}

void SetPlace(std::int32_t place, const char* name, std::int32_t region) {
    CAreaData& area = g_AreaTable[static_cast<std::size_t>(place)];
    area.name = name;
    area.region = region;
    area.links.clear();
}

void Link(std::int32_t id, std::int32_t areaA, std::int32_t pointA, std::int32_t areaB, std::int32_t pointB,
          bool found, bool oneWay = false) {
    AreaLink& link = g_AreaLinkTable[static_cast<std::size_t>(id)];
    link = {id, areaA, areaB, pointA, pointB, static_cast<std::uint8_t>(oneWay ? 1 : 0)};
    g_AreaTable[static_cast<std::size_t>(areaA)].links.push_back(&link);
    g_AreaTable[static_cast<std::size_t>(areaB)].links.push_back(&link);
    g_GameRecord.mapFlags[static_cast<std::size_t>(id)] = found ? 1 : 0;
}

class AreaMapMenuTest : public ::testing::Test {
protected:
    AreaMapMenuTest() {
        SetPlace(kCave, "小さな洞窟", kRegion);
        SetPlace(kField, "広い野原", kRegion);
        SetPlace(kUnseen, "奥の泉", kRegion);
        SetPlace(kRouteUnknown, "崖下", kRegion);
        SetPlace(kOneWayFrom, "滝の上", kRegion);
        SetPlace(kNoMapFile, "古い坑道", kRegion);
        SetPlace(kBeyond, "国境の町", kNextRegion);
        g_RegionTable[kRegion].name = "試しの地方";
        g_RegionTable[kNextRegion].name = "隣の地方";
        Link(1000, kCave, 0, kField, 0, true);
        Link(1001, kCave, 1, kBeyond, 0, true);
        Link(1002, kCave, 2, kUnseen, 0, true);
        Link(1003, kCave, 3, kRouteUnknown, 0, false);
        Link(1004, kOneWayFrom, 0, kCave, 4, true, true);
        Link(1005, kCave, 5, kNoMapFile, 0, true);
        for (const std::int32_t seen : {kCave, kField, kNoMapFile}) g_GameRecord.placeSeenFlags[seen] = 1;
        g_GameRecord.regionFlags[kRegion] = 1;
        g_GameRecord.regionFlags[kNextRegion] = 1;

        tools::MapDataWriter cave(10, 20);
        const std::int32_t points[][2] = {{2, 3}, {5, 18}, {8, 1}, {1, 1}, {3, 3}, {7, 10}};
        for (std::int32_t k = 0; k < 6; ++k) cave.AddMovePoint(k, points[k][0], points[k][1]);
        // Grass points: loading them draws from the random state.
        cave.AddGatheringPoint(4, 4);
        cave.AddGatheringPoint(5, 5);
        WriteMap(kCave, cave);
        tools::MapDataWriter field(256, 40);
        field.AddMovePoint(0, 128, 20);
        WriteMap(kField, field);
    }

    CAreaMapMenu* Open(std::int32_t param) { return dynamic_cast<CAreaMapMenu*>(rig.Open(kAreaMapMenuId, param)); }
    // The screen point a few pixels inside an exit's box.
    void ClickExit(const CAreaMapMenu& menu, std::int32_t k) {
        const AreaMapExit& exit = menu.Exits()[static_cast<std::size_t>(k)];
        rig.ClickAt(static_cast<int>(menu.MapWindow().x) + 16 + exit.x + 4,
                    static_cast<int>(menu.MapWindow().y) + 16 + exit.y + 4);
    }

    ListMenuRig rig;
};

struct PlanCase {
    const char* name;
    std::int32_t place;
    AreaPlan plan;  // worked by hand: 512 / the longer side, centred in 688 x 658
};

TEST_F(AreaMapMenuTest, APlaceIsLaidOutByItsLongerSideAndCentred) {
    const PlanCase cases[] = {
        {"10 x 20", kCave, {10, 20, 25, 219, 79}},
        {"256 x 40", kField, {256, 40, 2, 88, 289}},
        {"no map file", kNoMapFile, {0, 0, 0, 0, 0}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAreaMapMenu* menu = Open(c.place);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Plan().width, c.plan.width);
        EXPECT_EQ(menu->Plan().height, c.plan.height);
        EXPECT_EQ(menu->Plan().cell, c.plan.cell);
        EXPECT_EQ(menu->Plan().offsetX, c.plan.offsetX);
        EXPECT_EQ(menu->Plan().offsetY, c.plan.offsetY);
        menu->Close();
        rig.game.Frames(8);
    }
}

TEST_F(AreaMapMenuTest, TheExitsOfFoundRoutesNameWhereTheyLead) {
    CAreaMapMenu* menu = Open(kCave);
    ASSERT_NE(menu, nullptr);
    const auto& exits = menu->Exits();
    struct {
        std::int32_t k;
        bool known;
        std::int32_t x, y;  // tile x 25 + 219 - 16, tile y x 25 + 79 - 16
        const char8_t* name;
        Colour colour;
    } const expected[] = {
        {0, true, 253, 138, u8"広い野原", CAreaMapMenu::kPlaceOfRegion},
        {1, true, 328, 513, u8"隣の地方", CAreaMapMenu::kOtherRegion},
        {2, true, 403, 88, u8" ? ? ? ", CAreaMapMenu::kUnknown},
        {3, false, 0, 0, u8"", 0},  // the route was never found
        {4, false, 0, 0, u8"", 0},  // one way, from the other end only
        {5, true, 378, 313, u8"古い坑道", CAreaMapMenu::kPlaceOfRegion},
        {6, false, 0, 0, u8"", 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << "exit " << e.k);
        const AreaMapExit& exit = exits[static_cast<std::size_t>(e.k)];
        EXPECT_EQ(exit.known, e.known);
        if (!e.known) continue;
        EXPECT_EQ(exit.x, e.x);
        EXPECT_EQ(exit.y, e.y);
        EXPECT_EQ(Cp932ToUtf8(exit.name), std::string(reinterpret_cast<const char*>(e.name)));
        EXPECT_EQ(exit.colour, e.colour);
    }
}

TEST_F(AreaMapMenuTest, AnExitToAPlaceOfTheRegionMovesThePlanAndAnyOtherIsRefused) {
    CAreaMapMenu* menu = Open(kCave);
    ASSERT_NE(menu, nullptr);
    ClickExit(*menu, 1);  // another region
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(menu->Place(), kCave);
    ClickExit(*menu, 2);  // a place never entered
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});

    ClickExit(*menu, 5);  // entered, but its map file is gone: the cave's size is not kept
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(menu->Place(), kNoMapFile);
    EXPECT_EQ(menu->Plan().cell, 0);
    EXPECT_EQ(menu->Plan().width, 0);
    for (const AreaMapExit& exit : menu->Exits()) EXPECT_FALSE(exit.known);
    rig.game.Frames(2);  // drawn without a plan
    EXPECT_EQ(menu->state, 0);
}

TEST_F(AreaMapMenuTest, AnotherPlaceLoadsBesideTheGameMapAndLeavesTheRandomStateAlone) {
    g_MapMode.areaNumber = kField;
    g_MapMode.width = 77;
    const DsfmtState before = g_Input->random;
    CMenuData* menu = OpenMenu(rig.opener, kAreaMapMenuId, kCave);
    EXPECT_EQ(g_Input->random.status, before.status);
    EXPECT_EQ(g_Input->random.idx, before.idx);
    auto* areaMap = dynamic_cast<CAreaMapMenu*>(menu);
    ASSERT_NE(areaMap, nullptr);
    ASSERT_NE(areaMap->MapCopy(), nullptr);
    EXPECT_EQ(areaMap->MapCopy()->areaNumber, kCave);
    EXPECT_EQ(g_MapMode.areaNumber, kField);
    EXPECT_EQ(g_MapMode.width, 77);
    EXPECT_FALSE(areaMap->ShowsParty());
    // Its enemies are not spawned.
    for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot)
        EXPECT_EQ(areaMap->MapCopy()->unitTable[static_cast<std::size_t>(slot)]->active, 0);
}

TEST_F(AreaMapMenuTest, TheHoveredExitsNameSitsAtTheFootForAnExitHighUpElseAtTheHead) {
    CAreaMapMenu* menu = Open(kCave);
    ASSERT_NE(menu, nullptr);
    const int fh = HelpFontHeight(5);
    const struct {
        std::int32_t k;
        const char8_t* name;
        int top;  // in the plan window's interior
    } cases[] = {
        {0, u8"広い野原", 590 - fh},  // exit y 138
        {1, u8"隣の地方", 100},       // exit y 513
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exit " << c.k);
        const AreaMapExit& exit = menu->Exits()[static_cast<std::size_t>(c.k)];
        rig.game.MoveMouse(static_cast<int>(menu->MapWindow().x) + 16 + exit.x + 4,
                           static_cast<int>(menu->MapWindow().y) + 16 + exit.y + 4);
        rig.game.Frames(10);  // the label fully in: slid 32 to the right
        EXPECT_EQ(menu->Hovered(), c.k);
        const std::vector<const test::RecordedText*> texts = rig.game.device.FindTexts(std::u8string_view(c.name));
        ASSERT_FALSE(texts.empty());
        const test::RecordedText& white = *texts.back();
        EXPECT_EQ(white.x, 10 + 16 + 32);
        EXPECT_EQ(white.y, 75 + 16 + c.top);
        EXPECT_EQ(white.slot, 5);
        EXPECT_EQ(white.colour, 0xffffffffu);
    }
}

// The game's map is the cave, its view centred on tile (4, 6).
void PartyInTheCave() {
    g_MapMode.ClearMap();
    g_MapMode.areaNumber = kCave;
    g_MapMode.LoadMapData(kCave, 0, false);
    g_MapMode.cameraX = 4 * 32;
    g_MapMode.cameraY = 6 * 32;
}

TEST_F(AreaMapMenuTest, FromTheMainMenuTheCurrentPlaceShowsThePartyAndTheButtonOpensTheRegionMaps) {
    PartyInTheCave();
    for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
    CAreaMapMenu* menu = Open(kCave | kAreaMapFromMainMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->MapCopy(), nullptr);  // the game's own map lends the plan
    EXPECT_EQ(menu->Plan().cell, 25);
    EXPECT_FALSE(menu->ShowsParty());  // nobody in the party: no sprite
    EXPECT_TRUE(menu->HasButton());
    EXPECT_EQ(menu->TitleWindow().width, 1004);

    // The button row sits 4 above the interior's top, 200 wide.
    rig.ClickAt(static_cast<int>(menu->ButtonWindow().x) + 16 + 100, static_cast<int>(menu->ButtonWindow().y) + 16);
    EXPECT_GE(menu->state, 1);
    const CMenuData* world = menu->next.get();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(test::MapMenuIdAndParam(world), (std::pair<std::int32_t, std::int32_t>{kWorldMapMenuId, 0}));
    const CMenuData* region = world->next.get();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(test::MapMenuIdAndParam(region), (std::pair<std::int32_t, std::int32_t>{kRegionMapMenuId, kRegion}));
    rig.game.Frames(8);
    EXPECT_FALSE(rig.OnChain(menu));
    EXPECT_TRUE(rig.OnChain(region));
}


// The button's window at (490, 712), 240 x 56 (a plain rim without the
// system sheet), its interior from (506, 728); the row 4 above the
// interior's top, 200 wide and one row (32) high: screen (506, 724) to
// (706, 756). Its text once, at the row's indent (6) and centred line
// (32 / 2 - 16 / 2 = 8 down), and its hover box while the pointer is on it.
TEST_F(AreaMapMenuTest, TheRegionMapButtonIsDrawnOnceAtItsPlace) {
    PartyInTheCave();
    Open(kCave | kAreaMapFromMainMenu);
    rig.game.MoveMouse(600, 740);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto& device = rig.game.device;
    EXPECT_FALSE(device.FillColoursAt(490, 712, 240, 56).empty()) << "the button's window";
    const std::vector<const test::RecordedText*> texts = device.FindTexts("地域図を開く");
    ASSERT_EQ(texts.size(), 1u) << device.TextList();
    EXPECT_EQ(texts[0]->x, 512);
    EXPECT_EQ(texts[0]->y, 732);
    EXPECT_EQ(texts[0]->slot, 0);
    EXPECT_EQ(device.FillColoursAt(506, 724, 200, 32), std::vector<Colour>{0x8080ffb0}) << "the hover box";
    EXPECT_EQ(device.FillColoursAt(506, 754, 200, 2), std::vector<Colour>{0xffddbb44}) << "the row's rule";
}

// A click inside the button's row trades the plan for the world map with the
// region map of the current place over it; a click a pixel outside any of its
// four edges (right and lower edges excluded) does nothing.
TEST_F(AreaMapMenuTest, TheRegionMapButtonTakesClicksInsideItsRowOnly) {
    PartyInTheCave();
    const struct {
        int x, y;
        bool opens;
    } cases[] = {
        {506, 724, true}, {705, 755, true}, {505, 740, false}, {706, 740, false}, {600, 723, false}, {600, 756, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        CAreaMapMenu* menu = Open(kCave | kAreaMapFromMainMenu);
        ASSERT_NE(menu, nullptr);
        rig.ClickAt(c.x, c.y);
        if (c.opens) {
            EXPECT_GE(menu->state, 1);
            EXPECT_EQ(test::MapMenuIdAndParam(menu->next.get()),
                      (std::optional<std::pair<std::int32_t, std::int32_t>>{{kWorldMapMenuId, 0}}));
        } else {
            EXPECT_EQ(menu->state, 0);
            EXPECT_EQ(menu->next, nullptr);
        }
        rig.game.Frames(8);
        rig.MenuSounds();
        rig.opener->next.reset();
    }
}

TEST_F(AreaMapMenuTest, FromTheRegionMapAShortTitleAndThePartyOnlyOnTheCurrentPlace) {
    PartyInTheCave();
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    CAreaMapMenu* menu = Open(kCave);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->HasButton());
    EXPECT_EQ(menu->TitleWindow().width, 480);
    EXPECT_TRUE(menu->ShowsParty());
    ClickExit(*menu, 0);
    EXPECT_EQ(menu->Place(), kField);
    EXPECT_FALSE(menu->ShowsParty());
}

// Region 40's chests 300..303 with 301 opened (25 %), and its two enemies,
// of which only the second was met there.
void ChestsAndEnemiesOfTheRegion() {
    CRegionData& region = g_RegionTable[kRegion];
    region.places = {300, 301, 302, 303};
    g_GameRecord.placeFlags[301] = 1;
    region.enemies = {0, 1};
    g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(kRegion - kFirstMarkedRegion)] = {0, 1};
}

TEST_F(AreaMapMenuTest, OnlyFromTheMainMenuTheTitleCarriesTheRegionsPanel) {
    ChestsAndEnemiesOfTheRegion();
    const struct {
        const char* name;
        std::int32_t param;
        std::int32_t region;  // the panel's; -1 off
        std::vector<int> rowClickSounds;
    } cases[] = {
        {"from the main menu", kCave | kAreaMapFromMainMenu, kRegion, {11}},  // an enemy not met is refused
        {"from the region map", kCave, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.game.device.ClearRecord();
        CAreaMapMenu* menu = Open(c.param);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Panel().region, c.region);
        const std::vector<const test::RecordedText*> heading = rig.game.device.FindTexts(std::u8string_view(u8"出現する敵"));
        const std::vector<const test::RecordedText*> rate = rig.game.device.FindTexts(std::u8string_view(u8"25 ％"));
        if (c.region < 0) {
            EXPECT_TRUE(heading.empty());
            EXPECT_TRUE(rate.empty());
        } else {
            EXPECT_EQ(menu->Panel().chestRate, 25);
            EXPECT_EQ(menu->Panel().list.x, 725.0);
            EXPECT_EQ(menu->Panel().list.y, 60.0);
            // In the title bar's interior: (10 + 16 + 700, 5 + 16 + 10).
            ASSERT_FALSE(heading.empty());
            EXPECT_EQ(heading.back()->x, 726);
            EXPECT_EQ(heading.back()->y, 31);
            EXPECT_FALSE(rate.empty());
        }
        rig.ClickAt(725 + 40, 60 + 34);  // the first enemy row
        EXPECT_EQ(rig.MenuSounds(), c.rowClickSounds);
        EXPECT_EQ(menu->state, 0);
        menu->Close();
        if (c.region >= 0) {
            EXPECT_GE(menu->Panel().list.frame, 7);  // shrinking shut with the menu
        }
        rig.game.Frames(8);
        rig.opener->next.reset();
    }
}

TEST_F(AreaMapMenuTest, OpensForAPlaceOfTheWorldAndRefusesAnyOther) {
    const struct {
        std::int32_t param;
        bool opens;
    } cases[] = {
        {0, true}, {599, true}, {599 | kAreaMapFromMainMenu, true}, {600, false}, {0xffff, false},
        {600 | kAreaMapFromMainMenu, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "param " << c.param);
        test::ExpectParameterAnswer(rig, kAreaMapMenuId, c.param, c.opens);
        rig.game.Frames(8);
        rig.MenuSounds();
        rig.opener->next.reset();
    }
}

}  // namespace
}  // namespace qm
