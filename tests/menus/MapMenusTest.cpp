// The world, region and warp maps through the real frame driver: the world
// picture's life, the clicks from the world to a region to a place, the
// enemy pick that ends in a tactics rule, the warp point's menus and the
// parameters each map refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/map/MapMode.h"
#include "field/objects/MapPoints.h"
#include "game/modes/Mode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "menus/maps/AreaMapMenu.h"
#include "menus/maps/RegionMapMenu.h"
#include "menus/maps/WarpMenus.h"
#include "menus/maps/WorldMapMenu.h"
#include "menus/tactics/TacticsMenuTactics.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TextInk.h"

namespace qm {
namespace map_menus_test {

using test::ListMenuRig;
using test::RecordedCall;

// A field region (index 10 or more) with enemies and a place of its own, from
// the tables as the game fills them: the region and its first place.
struct FieldRegion {
    std::int32_t region = -1;
    std::int32_t place = -1;
};
FieldRegion FindFieldRegion() {
    for (std::int32_t r = kFirstMarkedRegion; r < kRegionCount; ++r) {
        const CRegionData& region = g_RegionTable[static_cast<std::size_t>(r)];
        if (region.village == 0 && !region.name.empty() && !region.enemies.empty() && !region.areas.empty())
            return {r, region.areas.begin()->first};
    }
    return {};
}

const CMenuData* Top() {
    const CMenuData* m = g_MenuRoot.next.get();
    while (m != nullptr && m->next != nullptr) m = m->next.get();
    return m;
}

// The colours of a region's 32 x 32 marker drawn from the system sheet: the
// marker stands 16 left and up of the region's point, at (16, 8) + view.
std::vector<Colour> MarkerColoursOf(const test::RecordingGraphicsDevice& device, TextureId sheet,
                                    const CRegionData& region) {
    std::vector<Colour> colours;
    for (const test::RecordedQuad& quad : device.QuadsWith(sheet))
        if (quad.srcW == 32 && quad.srcH == 32 && static_cast<int>(quad.left) == 16 + region.view.x &&
            static_cast<int>(quad.top) == 8 + region.view.y)
            colours.push_back(quad.colours.topLeft);
    return colours;
}

// The world map shows picture pixel (x, y) at screen (32 + x, 24 + y): the
// window's corner (16, 8), its interior 16 further in, and the view's origin
// (480, 360) at the interior's centre (480, 360) at scale 1.
void ClickWorldMarker(ListMenuRig& rig, const CRegionData& region) {
    rig.ClickAt(32 + region.view.x, 24 + region.view.y);
}

TEST(MapMenusTest, TheFirstMapDrawMakesOnePictureAsideAndGivesBackTheTargetItFound) {
    ListMenuRig rig;
    const FieldRegion field = FindFieldRegion();
    ASSERT_GE(field.region, 0);
    g_MapMode.areaNumber = field.place;
    rig.game.device.ClearRecord();
    // The world map with the region map over it, as the enemy pick opens
    // them: the world map is first drawn into the frame driver's snapshot.
    OpenMenu(rig.opener, kWorldMapMenuId, 0);
    OpenMenu(rig.opener, kRegionMapMenuId, field.region);
    rig.game.Frames(3);
    const auto& calls = rig.game.device.calls;
    std::vector<std::size_t> made;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == RecordedCall::Kind::CreateRenderTarget && calls[i].width == 960) made.push_back(i);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(calls[made[0]].height, 720);
    const TextureId found = calls[made[0]].target;
    const TextureId picture = calls[made[0]].texture;
    std::vector<TextureId> targets;
    for (std::size_t i = made[0]; i < calls.size() && targets.size() < 2; ++i)
        if (calls[i].kind == RecordedCall::Kind::SetRenderTarget) targets.push_back(calls[i].texture);
    EXPECT_NE(found, 0u) << "drawn while the snapshot was the target";
    EXPECT_EQ(targets, (std::vector<TextureId>{picture, found}));
    EXPECT_TRUE(g_MenuPictureReleasePending);
}

// The sheets the world picture is built from hold the map in their
// rectangle (0, 0) of 960 x 720; the opening's sheet keeps the title's logo,
// choices, arrows and markers beside and below it. Each map is drawn over the
// whole picture from that rectangle alone; a picture smaller than it is drawn
// whole.
TEST(MapMenusTest, TheWorldPictureHoldsTheSheetsMapRectangleAlone) {
    test::GameHarness game;
    std::vector<Colour> sheet(1024 * 1024, 0xffff0000);  // the title's cells
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 960; ++x) sheet[static_cast<std::size_t>(y * 1024 + x)] = 0xff2080a0;
    test::WriteGameImage("data_r\\otherimg\\op_demo", test::RgbaPicture(1024, 1024, sheet));
    test::WriteGameImage("data_r\\otherimg\\worldmap",
                         test::RgbaPicture(480, 360, std::vector<Colour>(480 * 360, 0x80208020)));
    ASSERT_TRUE(game.Start());
    game.device.ClearRecord();
    ASSERT_NE(OpenMenu(&g_MenuRoot, kWorldMapMenuId, 0), nullptr);
    game.Frames(2);

    TextureId world = 0;
    for (const RecordedCall& call : game.device.calls)
        if (call.kind == RecordedCall::Kind::CreateRenderTarget && call.width == 960) world = call.texture;
    ASSERT_NE(world, 0u);
    // By the picture's width: 1024 the sheet, 480 the world map.
    std::map<int, std::vector<test::RecordedQuad>> quadsOf;
    for (const test::RecordedQuad& quad : game.device.Quads())
        if (quad.target == world && quad.texture != 0)
            quadsOf[game.device.TextureSize(quad.texture).width].push_back(quad);
    const struct {
        int width;
        int srcW, srcH;
    } drawn[] = {{1024, 960, 720}, {480, 480, 360}};
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.width);
        const std::vector<test::RecordedQuad>& quads = quadsOf[d.width];
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].srcX, 0);
        EXPECT_EQ(quads[0].srcY, 0);
        EXPECT_EQ(quads[0].srcW, d.srcW);
        EXPECT_EQ(quads[0].srcH, d.srcH);
        // Over the whole picture (the corners half a pixel out).
        EXPECT_FLOAT_EQ(quads[0].left, -0.5f);
        EXPECT_FLOAT_EQ(quads[0].top, -0.5f);
        EXPECT_FLOAT_EQ(quads[0].right, 959.5f);
        EXPECT_FLOAT_EQ(quads[0].bottom, 719.5f);
    }
}

TEST(MapMenusTest, ThePictureGoesOnTheFirstFrameTheModeRunsAgain) {
    ListMenuRig rig;
    g_MenuRoot.next.reset();  // no opener: the maps are the only menus
    CMenuData* world = OpenMenu(&g_MenuRoot, kWorldMapMenuId, 0);
    rig.game.Frames(7);
    ASSERT_NE(g_MenuPictureTexture, nullptr);
    rig.game.Tap(test::kCancelKey);
    EXPECT_GE(world->state, 1);
    // Closing frames run with the mode already allowed to run: the picture goes at once.
    EXPECT_EQ(g_MenuPictureTexture, nullptr);
    EXPECT_FALSE(g_MenuPictureReleasePending);
}

TEST(MapMenusTest, AClickOnARegionOpensItsMapAndAClickOnAPlaceItsAreaMap) {
    ListMenuRig rig;
    const FieldRegion field = FindFieldRegion();
    ASSERT_GE(field.region, 0);
    const CRegionData& region = g_RegionTable[static_cast<std::size_t>(field.region)];
    g_GameRecord.regionFlags[static_cast<std::size_t>(field.region)] = 1;
    g_GameRecord.placeSeenFlags[static_cast<std::size_t>(field.place)] = 1;
    rig.Open(kWorldMapMenuId, 0);
    rig.game.MoveMouse(32 + region.view.x, 24 + region.view.y);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{8});
    rig.game.Click();
    const auto* regionMap = dynamic_cast<const CRegionMapMenu*>(rig.menu->next.get());
    ASSERT_NE(regionMap, nullptr);
    EXPECT_EQ(regionMap->region(), field.region);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    rig.game.Frames(7);
    // The place is the first after the neighbours.
    const MapMarker& place = regionMap->markers()[static_cast<std::size_t>(regionMap->neighbourCount())];
    ASSERT_TRUE(place.known);
    rig.ClickAt(10 + place.x + 16, 75 + place.y + 16);
    const auto* area = dynamic_cast<const CAreaMapMenu*>(regionMap->next.get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Place(), field.place);
    EXPECT_FALSE(area->HasButton());  // opened from the region map: no way back to it
}

// The region map's enemy rows at the panel's 290 pixels, with long names:
// an ordinary enemy with its experience and gauge, a unique one with its
// recommended level, one the party has not found. Every text of the list
// stands whole, and none runs into another or into a gauge ("Exp." and
// "推奨Lv." once lay over the names).
TEST(MapMenusTest, TheAreaPanelsEnemyRowsKeepTheirNamesAndFiguresApart) {
    ListMenuRig rig;
    const auto numberOf = [](const char* name) {
        for (std::size_t k = 0; k < g_EnemyJobTable.size(); ++k)
            if (std::string_view(g_EnemyJobTable[k].GetText()) == name) return static_cast<std::int32_t>(k);
        return std::int32_t{-1};
    };
    const std::int32_t kLongOrdinary = numberOf("ハイテンション・モス"), kLongUnique = numberOf("伝説の騎士ランスロット");
    const std::int32_t kSlime = numberOf("ブルースライム");
    ASSERT_TRUE(kLongOrdinary >= 0 && kLongUnique >= 0 && kSlime >= 0);
    const FieldRegion field = FindFieldRegion();
    ASSERT_GE(field.region, 0);
    g_RegionTable[static_cast<std::size_t>(field.region)].enemies = {kLongOrdinary, kLongUnique, kSlime};
    g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(field.region - kFirstMarkedRegion)] = {1, 1, 0};
    const auto* menu = dynamic_cast<const CRegionMapMenu*>(rig.Open(kRegionMapMenuId, field.region));
    ASSERT_NE(menu, nullptr);
    rig.game.Frames(10);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const test::RecordingGraphicsDevice& device = rig.game.device;
    const CListWindow& list = menu->panel().list;
    ASSERT_EQ(list.width, 290);
    const test::InkBox listBox{static_cast<int>(list.x), static_cast<int>(list.y), static_cast<int>(list.x) + list.width,
                               static_cast<int>(list.y) + list.height};
    struct Part {
        std::string what;
        test::InkBox ink;
    };
    std::vector<Part> parts;
    for (const test::RecordedText& text : device.Texts()) {
        const test::InkBox ink = test::InkOf(text);
        if (text.utf8.empty() || !ink.Overlaps(listBox)) continue;
        EXPECT_FALSE(test::Clipped(text)) << text.utf8;
        parts.push_back({text.utf8, ink});
    }
    for (const test::RecordedQuad& quad : device.FilledQuads())
        if (quad.colours.topLeft == 0xff404040 && test::InkOf(quad).Overlaps(listBox))
            parts.push_back({"gauge", test::InkOf(quad)});
    std::vector<std::string> words;
    for (const Part& part : parts) words.push_back(part.what);
    for (const char8_t* wanted : {u8"ハイテンション・モス", u8"伝説の騎士ランスロット", u8"? ? ?", u8"Exp.", u8"推奨Lv.", u8"gauge"})
        EXPECT_NE(std::count(words.begin(), words.end(), std::string(reinterpret_cast<const char*>(wanted))), 0)
            << reinterpret_cast<const char*>(wanted) << "\n" << device.TextList();
    for (std::size_t a = 0; a < parts.size(); ++a)
        for (std::size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_FALSE(parts[a].ink.Overlaps(parts[b].ink))
                << parts[a].what << " " << parts[a].ink << " and " << parts[b].what << " " << parts[b].ink;
}

TEST(MapMenusTest, AnUndiscoveredRegionIsNoMarkerAndAClickThereOpensNothing) {
    ListMenuRig rig;
    const FieldRegion field = FindFieldRegion();
    ASSERT_GE(field.region, 0);
    rig.Open(kWorldMapMenuId, 0);
    ClickWorldMarker(rig, g_RegionTable[static_cast<std::size_t>(field.region)]);
    EXPECT_EQ(rig.menu->next, nullptr);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
}

// A known marker is the system sheet's 32 x 32 cell centred on its place
// (picture pixel (x, y) at screen (32 + x, 24 + y), so its corner at
// (16 + x, 8 + y)): a field region's in red, light green while the pointer
// rests on it.
TEST(MapMenusTest, TheMarkerUnderThePointerIsDrawnLightGreen) {
    const struct {
        const char* what;
        bool pointed;
        Colour colour;
    } cases[] = {{"pointer away", false, 0xffff4040}, {"pointer on it", true, 0xff80ff80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
        const FieldRegion field = FindFieldRegion();
        ASSERT_GE(field.region, 0);
        const CRegionData& region = g_RegionTable[static_cast<std::size_t>(field.region)];
        g_GameRecord.regionFlags[static_cast<std::size_t>(field.region)] = 1;
        rig.Open(kWorldMapMenuId, 0);
        if (c.pointed) {
            rig.game.MoveMouse(32 + region.view.x, 24 + region.view.y);
        } else {
            rig.game.MoveMouse(1020, 764);
        }
        rig.game.device.ClearRecord();
        rig.game.Frames(1);
        EXPECT_EQ(MarkerColoursOf(rig.game.device, sheet, region), std::vector<Colour>{c.colour});
    }
}

// The pick from the condition menu: the rule of class 0, row 2 gets the
// enemy's own condition, 1000 + its number, and the menus from the
// condition menu up close; the opener (the tactics editor) gets the focus
// back. An enemy not yet found in the region plays 11 and writes nothing.
TEST(MapMenusTest, TheEnemyPickWritesTheRuleAndClosesTheConditionMenuAndTheMaps) {
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found ? "found" : "not found");
        ListMenuRig rig;
        const FieldRegion field = FindFieldRegion();
        ASSERT_GE(field.region, 0);
        const CRegionData& region = g_RegionTable[static_cast<std::size_t>(field.region)];
        g_MapMode.areaNumber = field.place;
        const int member = AddPartyMember(g_GameRecord, 10, 0, 20, false);
        ASSERT_GE(member, 0);
        g_GameRecord.party[static_cast<std::size_t>(member)].reevaluate = 0;
        g_GameRecord.helpFlags.fill(0);
        g_GameRecord.helpFlags[0] = 1;    // "（無条件の）"
        g_GameRecord.helpFlags[406] = 1;  // the generic enemy condition
        TacticsSlot& rule = g_GameRecord.jobTactics[0].slots[2];
        rule.condition = -1;
        auto& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(field.region - kFirstMarkedRegion)];
        marks.assign(region.enemies.size(), 0);
        marks[0] = found ? 1 : 0;
        CMenuData* conditions = rig.Open(kTacticsListMenuId, 0x0200);
        rig.ClickAt(400, 20 + 34 + 32 * 1);  // condition 406, under "（無条件の）"
        const auto* regionMap = dynamic_cast<const CRegionMapMenu*>(Top());
        ASSERT_NE(regionMap, nullptr);
        EXPECT_EQ(regionMap->region(), field.region);
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.ClickAt(725 + 40, 60 + 34);  // the first enemy row
        if (!found) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_EQ(rule.condition, -1);
            EXPECT_EQ(regionMap->state, 0);
            continue;
        }
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_EQ(rule.condition, 1000 + region.enemies[0]);
        EXPECT_EQ(g_GameRecord.party[static_cast<std::size_t>(member)].reevaluate, 1);
        EXPECT_GE(conditions->state, 1);
        EXPECT_GE(regionMap->state, 1);
        rig.game.Frames(8);
        EXPECT_EQ(rig.opener->next, nullptr);
        EXPECT_EQ(rig.opener->focusReturns, 1);
    }
}

TEST(MapMenusTest, AWarpPointOpensTheWarpMapForItsRegionWithTheNoticeOnTheFirstTouch) {
    ListMenuRig rig;
    const FieldRegion field = FindFieldRegion();
    ASSERT_GE(field.region, 0);
    g_MenuRoot.next.reset();
    g_MapMode.areaNumber = field.place;
    g_GameRecord.warpFlags.fill(0);
    CWarpObj warp;
    warp.Activate(g_MapMode, 0);
    const auto* warpMap = dynamic_cast<const CWarpMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(warpMap, nullptr);
    EXPECT_EQ(g_GameRecord.warpFlags[static_cast<std::size_t>(field.region)], 1);
    EXPECT_NE(dynamic_cast<const CNewWarpPointMenu*>(warpMap->next.get()), nullptr);
    rig.game.Frames(10);
    rig.game.Tap(test::kCancelKey);  // the notice goes
    rig.game.Frames(8);
    EXPECT_EQ(warpMap->next, nullptr);
    // A second touch: registered already, no notice.
    g_MenuRoot.next.reset();
    warp.Activate(g_MapMode, 0);
    ASSERT_NE(g_MenuRoot.next, nullptr);
    EXPECT_EQ(g_MenuRoot.next->next, nullptr);
}

// Named regions of the tables, villages or field regions, in table order.
std::vector<std::int32_t> NamedRegions(bool villages) {
    std::vector<std::int32_t> found;
    for (std::int32_t r = 0; r < kRegionCount; ++r) {
        const CRegionData& region = g_RegionTable[static_cast<std::size_t>(r)];
        if (!region.name.empty() && (region.village != 0) == villages) found.push_back(r);
    }
    return found;
}

// Four discovered regions, one of each warp state: a village and a field
// region whose warp points are registered, a field region whose point is not
// yet registered and one without a warp point (the table's place 1).
struct WarpRegions {
    std::int32_t village = -1, field = -1, unregistered = -1, none = -1;
};
WarpRegions SetUpWarpRegions() {
    const std::vector<std::int32_t> villages = NamedRegions(true), fields = NamedRegions(false);
    if (villages.empty() || fields.size() < 3) return {};
    const WarpRegions regions{villages[0], fields[0], fields[1], fields[2]};
    g_GameRecord.warpFlags.fill(0);
    g_GameRecord.regionFlags.fill(0);
    for (const std::int32_t r : {regions.village, regions.field, regions.unregistered, regions.none})
        g_GameRecord.regionFlags[static_cast<std::size_t>(r)] = 1;
    g_RegionWarpPoints[static_cast<std::size_t>(regions.village)] = {41, 12, 12};
    g_RegionWarpPoints[static_cast<std::size_t>(regions.field)] = {43, 7, 9};
    g_RegionWarpPoints[static_cast<std::size_t>(regions.unregistered)] = {45, 3, 3};
    g_RegionWarpPoints[static_cast<std::size_t>(regions.none)] = {1, 10, 10};
    g_GameRecord.warpFlags[static_cast<std::size_t>(regions.village)] = 1;
    g_GameRecord.warpFlags[static_cast<std::size_t>(regions.field)] = 1;
    g_GameRecord.warpFlags[static_cast<std::size_t>(regions.none)] = 1;  // registered, yet no point to go to
    return regions;
}

// The warp map colours each discovered marker by its warp state (the system
// sheet's 32 x 32 cell centred on the region, as on the world map).
TEST(MapMenusTest, TheWarpMapColoursEachMarkerByItsWarpState) {
    ListMenuRig rig;
    const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
    AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
    const WarpRegions regions = SetUpWarpRegions();
    ASSERT_GE(regions.none, 0);
    g_MapMode.areaNumber = 1;  // a place of no region: no party marker in the way
    rig.Open(kWarpMenuId, regions.field);
    ASSERT_EQ(rig.menu->next, nullptr) << "registered already: no notice";
    rig.game.MoveMouse(1020, 764);
    rig.game.device.ClearRecord();
    rig.game.Frames(1);
    const struct {
        const char* what;
        std::int32_t region;
        Colour colour;
    } cases[] = {
        {"registered village", regions.village, 0xff00ff00},
        {"registered field region", regions.field, 0xffffb000},
        {"not registered", regions.unregistered, 0xffb0b0b0},
        {"no warp point", regions.none, 0xff404040},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CRegionData& region = g_RegionTable[static_cast<std::size_t>(c.region)];
        EXPECT_EQ(MarkerColoursOf(rig.game.device, sheet, region), std::vector<Colour>{c.colour});
    }
}

// A registered region's marker asks for its warp point's place from the
// current place with the warp entrance (8), plays 33 and closes the map; an
// unregistered region, or one without a warp point, plays 11 and asks for
// nothing.
TEST(MapMenusTest, AClickOnARegisteredRegionWarpsThereAndAnyOtherIsRefused) {
    const struct {
        const char* what;
        std::int32_t WarpRegions::*region;
        bool warps;
        std::int32_t place;  // the destination, when it warps
    } cases[] = {
        {"registered village", &WarpRegions::village, true, 41},
        {"registered field region", &WarpRegions::field, true, 43},
        {"not registered", &WarpRegions::unregistered, false, 0},
        {"no warp point", &WarpRegions::none, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        const WarpRegions regions = SetUpWarpRegions();
        ASSERT_GE(regions.none, 0);
        g_MapMode.areaNumber = 5;  // where the party stands
        rig.Open(kWarpMenuId, regions.village);
        ASSERT_EQ(rig.menu->next, nullptr);
        const CModeChangeRequest before = g_ModeChangeRequest;
        ClickWorldMarker(rig, g_RegionTable[static_cast<std::size_t>(regions.*c.region)]);
        if (!c.warps) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_EQ(rig.menu->state, 0);
            EXPECT_EQ(g_ModeChangeRequest.pending, before.pending);
            EXPECT_EQ(g_ModeChangeRequest.target, before.target);
            continue;
        }
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{33});
        EXPECT_GE(rig.menu->state, 1);
        EXPECT_TRUE(g_ModeChangeRequest.pending);
        EXPECT_EQ(g_ModeChangeRequest.target, c.place);
        EXPECT_EQ(g_ModeChangeRequest.sourceMap, 5);
        EXPECT_EQ(g_ModeChangeRequest.entryArgument, 8);
    }
}

TEST(MapMenusTest, EachMapRefusesAParameterThatNamesNoRuleOrRegion) {
    const struct {
        std::int32_t id, param;
        bool opens;
    } cases[] = {
        {kWorldMapMenuId, 0, true},
        {kWorldMapMenuId, 0x100 | 31 << 12 | 15 << 20, true},  // class 31, row 15
        {kWorldMapMenuId, 0x100 | 32 << 12, false},            // no class 32
        {kWorldMapMenuId, 0x100 | 16 << 20, false},            // no row 16
        {kWorldMapMenuId, 5, false},                           // the world map takes no region
        {kRegionMapMenuId, 47, true},
        {kRegionMapMenuId, 48, false},
        {kRegionMapMenuId, 12 | 0x100 | 3 << 12 | 2 << 20, true},
        {kRegionMapMenuId, 12 | 0x100 | 40 << 12, false},
        {kRegionMapMenuId, -1, false},
        {kWarpMenuId, 0, true},
        {kWarpMenuId, 47, true},
        {kWarpMenuId, -1, false},  // a place without a region
        {kWarpMenuId, 48, false},
        {kNewWarpPointMenuId, 47, true},
        {kNewWarpPointMenuId, 48, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.id << " with " << c.param);
        ListMenuRig rig;
        g_GameRecord.warpFlags.fill(1);  // no notice over the warp map
        if (c.id == kNewWarpPointMenuId && c.opens) {
            CMenuData* notice = OpenMenu(rig.opener, c.id, c.param);
            EXPECT_EQ(notice->state, 0);
            EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{15, 9}));
            continue;
        }
        test::ExpectParameterAnswer(rig, c.id, c.param, c.opens);
    }
}

}  // namespace map_menus_test
}  // namespace qm
