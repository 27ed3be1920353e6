#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "MapDataWriter.h"
#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/map/MapRecordBytes.h"
#include "field/map/MapScriptWorld.h"
#include "field/objects/MapPoints.h"
#include "field/objects/MapObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/DrawBounds.h"
#include "support/FakeMapUnitSeam.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// Places of the test's own: 40 a village building; 41 and 42 two fields of
// one region; 43 a field of another; 589 the boss arena.
class MapChangeTest : public ::testing::Test {
protected:
    MapChangeTest() {
        const auto place = [](std::int32_t area, std::int32_t region, const char* name) {
            g_AreaTable[static_cast<std::size_t>(area)].region = region;
            g_AreaTable[static_cast<std::size_t>(area)].name = name;
        };
        for (std::size_t region = 1; region <= 3; ++region) g_RegionTable[region] = CRegionData();
        g_RegionTable[1].village = 1;
        g_RegionTable[1].name = "村";
        g_RegionTable[2].name = "草原";
        g_RegionTable[3].name = "湿原";
        place(40, 1, "広場");
        place(41, 2, "野原");
        place(42, 2, "丘");
        place(43, 3, "沼");
        place(589, 3, "闘技場");
        for (std::int32_t area : {40, 41, 42, 43, 589}) WriteMap(area, tools::MapDataWriter(40, 30, 1));
        map->Setup(false);
        g_MapRecordBytes = {};
        g_PendingBossEnemy = -1;
    }
    ~MapChangeTest() override {
        g_MapRecordBytes = {};
        g_PendingBossEnemy = -1;
        g_ScriptWorld = &g_StandInScriptWorld;
    }

    static void WriteMap(std::int32_t number, const tools::MapDataWriter& writer) {
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
        ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), writer.Bytes()));
    }
    static void WriteScript(std::int32_t number, const char* source) {
        const tools::AsmResult script = tools::AssembleEventScript(source);
        ASSERT_TRUE(script.ok);
        char name[32];
        std::snprintf(name, sizeof name, "event\\event%04d", static_cast<int>(number));
        ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), script.bytes));
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < map->log.size(); ++i) lines.push_back(map->log[i].message);
        return lines;
    }

    test::TempGameFolder folder;
    test::CatalogueSnapshot catalogue;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

// The map's effects stand in the field window's column from (200, -5), in
// the window's font slot 0.
TEST_F(MapChangeTest, EnteringAMapListsItsEffectsInTheFieldWindowsColumn) {
    g_AreaTable[41].mapOptions = 0x10 | 0x20;  // technique seal, MP seal
    map->EnterMap(41, 0);
    const CHelpText& effects = map->fieldWindow.effectText;
    EXPECT_EQ(effects.fontSlot, 0);
    ASSERT_FALSE(effects.segments.empty());
    EXPECT_EQ(effects.segments[0].text, "技封印");
    EXPECT_EQ(effects.segments[0].x, 200);
    EXPECT_EQ(effects.segments[0].y, -5);
    EXPECT_EQ(effects.segments[0].linkCode, -1);
    EXPECT_EQ(effects.segments.back().text, "封印");  // "<hb1>MP</>封印" laid out without a link
    EXPECT_EQ(effects.segments.back().x, 200 + effects.segments[effects.segments.size() - 2].width);
}

// A file's block may give rows whose pixels reach both ends of the 32-bit
// range (only its left must be 0 or more): its centre and its link's centre
// are worked in 64 bits, so they lie in the middle (y -1, from
// -2^31 + (2^32 - 1) / 2; x (2^31 - 1) / 2), not at -2^31 after a wrap.
TEST_F(MapChangeTest, AHugeBlockHasItsCentreInTheMiddle) {
    tools::MapDataWriter writer(40, 30, 1);
    writer.AddBlock({0, 100000000, -100000000, 100000000, 0, 0, 0, 0, 0, 0, 5, 3});
    WriteMap(41, writer);
    map->EnterMap(41, 0);
    const auto link = map->blockLinks.find(5);
    ASSERT_NE(link, map->blockLinks.end());
    const CMapBlock& block = map->blocks[static_cast<std::size_t>(link->second)];
    ASSERT_EQ(block.top, INT32_MIN);
    ASSERT_EQ(block.bottom, INT32_MAX);
    double x = 0.0, y = 0.0;
    GetRectCentre(block, x, y);
    EXPECT_EQ(x, 1073741823.0);
    EXPECT_EQ(y, -1.0);
    ASSERT_EQ(map->linkCentres.count(5), 1u);
    EXPECT_EQ(map->linkCentres[5][0], 1073741823);
    EXPECT_EQ(map->linkCentres[5][1], -1);
}

// A start tile far beyond the pixel range places the party at the far end,
// not wrapped round to the other (the map-load fuzzer found the conversion
// out of range).
TEST_F(MapChangeTest, AStartTileBeyondThePixelRangePlacesThePartyAtTheFarEnd) {
    tools::MapDataWriter writer(40, 30, 1);
    writer.AddMovePoint(0, 100000000, 5);
    WriteMap(41, writer);
    map->EnterMap(41, 0);
    EXPECT_GE(map->Unit(0).x, 999999999.0);
}

TEST_F(MapChangeTest, TheLogTellsOfLeavingAndReturningAndOfEachMoveBetweenFields) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::int32_t from, to;
        Lines log;  // newest first; "old" was there before the change
    };
    const Case cases[] = {
        {"the same field again", 41, 41, {"old"}},
        {"setting out from the village", 40, 41, {}},
        {"back in the village", 41, 40, {"村に帰還しました。", "old"}},
        {"within a region: the places", 41, 42, {"===== エリア移動 =====", "　　野原", "　　　→丘", "", "old"}},
        {"across regions: the regions", 42, 43, {"===== エリア移動 =====", "　　草原", "　　　→湿原", "", "old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->EnterMap(c.from, 0);
        map->log.Clear();
        map->AddMapLog("old", 0xffffffff);
        map->EnterMap(c.to, 0);
        EXPECT_EQ(Log(), c.log);
    }
    map->EnterMap(42, 0);
    ASSERT_FALSE(map->log.empty());
    EXPECT_EQ(map->log[0].colour, 0xff606060u);
}

TEST_F(MapChangeTest, TheWarpEntryStartsOnTheWarpTileWhateverPointTheMapNames) {
    g_RegionWarpPoints[2] = {41, 19, 14};
    tools::MapDataWriter field(40, 30, 1);
    field.AddMovePoint(3, 18, 12);
    field.AddMovePoint(8, 30, 25);  // no such point: the file's 8 is left out
    WriteMap(41, field);
    map->EnterMap(41, 3);
    EXPECT_EQ(map->cameraX, 18 * 32);
    map->EnterMap(41, 8);
    EXPECT_EQ(map->cameraX, 19 * 32);
    EXPECT_EQ(map->cameraY, 14 * 32);
    // The region's warp point stands on its map.
    std::int32_t warps = 0;
    for (std::int32_t slot = kFirstHeapSlot; slot <= kLastHeapSlot; ++slot) {
        const CMapObj* object = map->objects[static_cast<std::size_t>(slot)];
        if (object != nullptr && object->x == 19 * 32 && object->y == 14 * 32) ++warps;
    }
    EXPECT_EQ(warps, 1);
}

TEST_F(MapChangeTest, APendingBossComesOnlyToTheArenaAndIsForgottenEverywhere) {
    g_PendingBossEnemy = 5;
    map->EnterMap(43, 0);
    EXPECT_EQ(g_PendingBossEnemy, -1);
    EXPECT_EQ(map->Unit(kFirstEnemySlot).active, 0);

    g_PendingBossEnemy = 5;
    map->EnterMap(589, 0);
    EXPECT_EQ(g_PendingBossEnemy, -1);
    ASSERT_EQ(map->Unit(kFirstEnemySlot).active, 1);
    EXPECT_EQ(map->Unit(kFirstEnemySlot).x, 25 * 32);
    EXPECT_EQ(map->Unit(kFirstEnemySlot).y, 20 * 32);
}

TEST_F(MapChangeTest, TheEntryScriptRunsOnceBeforeTheChangeEndsAndSeesTheMapInPlace) {
    CMapScriptWorld world(*map);
    g_ScriptWorld = &world;
    WriteMap(42, tools::MapDataWriter(10, 8, 1));  // smaller than the view
    WriteScript(42,
                "label 3, 0, 0, entry\n"
                "label 3, 1, 0, other\n"
                "entry: Store MFlag[0], CamX\n"
                "Store MFlag[1], MFlag[1] + 1\n"
                "Store MFlag[2], MoveIn\n"
                "Wait 1000\n"
                "End\n"
                "other: Store MFlag[3], 1\n"
                "End\n");
    map->EnterMap(42, 5);
    // The camera the script read was already held: (10 * 32 - 512) / 32 tiles.
    EXPECT_EQ(map->mapFlags[0], -6);
    EXPECT_EQ(map->mapFlags[1], 1) << "one frame ran inside the change";
    EXPECT_EQ(map->mapFlags[2], 5);
    EXPECT_EQ(map->mapFlags[3], 0) << "a label with a number of its own is no entry label";
    EXPECT_EQ(map->cameraY, 8 * 32 - 384);
}

// A script thread must not see its controller reloaded under it: a change
// asked for while the threads run is made when their run is over.
TEST_F(MapChangeTest, AChangeAskedForWhileTheScriptsRunWaitsForTheRunToEnd) {
    map->EnterMap(41, 0);
    map->runningScripts = true;  // as from inside a command
    map->EnterMap(42, 3);
    EXPECT_EQ(map->areaNumber, 41);
    map->runningScripts = false;
    map->Update();
    EXPECT_EQ(map->areaNumber, 42);
    EXPECT_EQ(map->entryArgument, 3);
}

// An enemy without a record has no kind to bring along: it is passed over
// without the two draws of a place beside it.
TEST_F(MapChangeTest, ExtraEnemiesPassOverAnEnemyWithoutARecord) {
    struct Case {
        const char* what;
        std::int32_t recordId;
        int draws;
    };
    const Case cases[] = {{"no record", -1, 2}, {"a record", 33, 6}};
    // The kind brought along is a hunted one whose request is not running, so
    // it stays away and draws nothing of its own: only the spawner draws.
    g_EnemyJobTable[1].appearance.type = kAppearAlways;
    g_EnemyJobTable[1].rareEntry = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
        for (std::int32_t slot : {kFirstEnemySlot, kFirstEnemySlot + 1}) {
            seam.units[static_cast<std::size_t>(slot)].counted = true;
            seam.units[static_cast<std::size_t>(slot)].multiplies = true;
            seam.units[static_cast<std::size_t>(slot)].recordId = c.recordId;
        }
        g_GameRecord.orderStatus.states[OrderState::kMoreEnemies] = 1;
        const DsfmtState before = g_Input->random;
        map->EnterMap(43, 0);
        const double next = RandDouble();
        g_Input->random = before;
        for (int i = 0; i < c.draws; ++i) RandDouble();
        EXPECT_EQ(next, RandDouble()) << "the generator ran " << c.draws << " draws";
    }
    g_GameRecord.orderStatus.states[OrderState::kMoreEnemies] = 0;
}

// On a ship's map the ship comes with its picture code 0x2080: 64-pixel
// cells drawn twice their size, 128 x 128 at zoom 1.
TEST_F(MapChangeTest, TheShipIsDrawnAtTwiceItsCellOnAShipsMap) {
    g_AreaTable[41].mapOptions = 0x2;
    map->EnterMap(41, 0);
    auto* ship = dynamic_cast<CShipObj*>(map->objects[CMapObj::kFirstEventSlot]);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->cellSize, 128);
    EXPECT_EQ(ship->magnification, 2);
    test::RecordingGraphicsDevice device;
    g_Framework.device = &device;
    const TextureId sheet = device.CreateTexture(256, 256, {});
    AddTexture(ship->spriteSheet, sheet, "ship", 256, 256, false, 0);
    ship->x = 400;
    ship->y = 300;
    ship->direction = 1;
    device.ClearRecord();
    ASSERT_EQ(ship->Draw(0.0, 0.0, 1.0), 0);
    const auto draws = device.Draws();
    ASSERT_EQ(draws.size(), 1u);
    const test::DrawBounds drawn = test::BoundsOf(*draws[0]);
    EXPECT_FLOAT_EQ(drawn.right - drawn.left, 128.0f);
    EXPECT_FLOAT_EQ(drawn.bottom - drawn.top, 128.0f);
    ReleaseTexture(ship->spriteSheet, nullptr);
    g_Framework.device = nullptr;
}

}  // namespace
}  // namespace qm
