/*
 * Drives the objects of a map (exits, gathering points, chests, lost property, people, the ship
 * and ice blocks) through activation, per-frame updates and drawing. The base fixture builds a 40
 * x 40 map in memory and turns the sound and event hooks into lists, so a test acts on an object
 * and then reads those lists, the map log, the global records and the object's fields. Derived
 * fixtures run the base SetUp first and, where they clean up, the base TearDown last. The records
 * are globals shared between tests, so they are reset on both sides of each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "MapDataWriter.h"
#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/objects/MapPoints.h"
#include "field/objects/ObjectRecord.h"
#include "field/objects/Pickups.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ItemData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "game/catalogue/AreaData.h"
#include "support/ScriptedDraws.h"
#include "support/CatalogueFixture.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/FakeMapUnitSeam.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

// The same item under two numbers: kHerb is its row in g_UseItemTable, kHerbId its id in stock,
// slots and bags. Mixing them up reads another item.
constexpr std::int32_t kHerb = 1;
constexpr std::int32_t kHerbId = kFirstUseItemId + kHerb;

// A flat map, a fresh record and an ear for the objects' sounds and events.
class MapObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_GameRecord.ResetOwnState();
        g_ObjectRecord.Reset();
        // The hook captures this fixture, so it must not be called once the test is over; TearDown
        // resets the record that holds it.
        g_ObjectRecord.playSound = [this](std::int32_t effect) { sounds.push_back(effect); };
        g_ModeChangeRequest = CModeChangeRequest{};
        map = std::make_unique<CMapMode>();
        map->width = 40;
        map->height = 40;
        map->areaNumber = -1;
        // Records the call first and reads eventAnswer only when called, so a test can change the
        // answer between two activations. -1 means that no event started.
        map->startEventByTrigger = [this](std::int32_t kind, std::int32_t number, CMapObj*) {
            events.emplace_back(kind, number);
            return eventAnswer;
        };
        seam = &test::InstallFakeSeam(*map);
    }
    void TearDown() override {
        // The map goes before the records are reset, so its objects are gone by the time the hooks
        // are.
        map.reset();
        g_ObjectRecord.Reset();
        g_GameRecord.ResetOwnState();
        g_ModeChangeRequest = CModeChangeRequest{};
    }
    // Compares whole messages, not parts of them, so the expected text must match down to spaces
    // and percent signs.
    bool LogHas(const char* text) const {
        for (const CBattleLog& line : map->log)
            if (line.message == text) return true;
        return false;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans all the
    // writes the tests make to the catalogue tables.
    test::CatalogueSnapshot tables;
    std::unique_ptr<CMapMode> map;
    test::FakeMapUnitSeam* seam = nullptr;
    std::vector<std::int32_t> sounds;
    std::vector<std::tuple<std::int32_t, std::int32_t>> events;
    std::int32_t eventAnswer = -1;
};

// --- exits ---------------------------------------------------------------------------------

TEST_F(MapObjectsTest, AnExitWithEveryPartyUnitDownPlaysSoundElevenAndNothingElse) {
    map->PlaceMovePoint(3, 5, 6, -1);
    auto* exit = dynamic_cast<CChangeMapObj*>(&map->MovePoint(3));
    ASSERT_NE(exit, nullptr) << "the map's factory makes exits";
    // Tile 5 of 32 pixels: 5 x 32 = 160, the tile's left edge.
    EXPECT_EQ(exit->x, 160);
    EXPECT_EQ(exit->active, 1);
    EXPECT_EQ(exit->destination, -1);
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        map->Unit(slot).active = 1;
        seam->units[static_cast<std::size_t>(slot)].down = true;
    }
    map->battleCounter = 5;

    // The refusal comes before the exit's event, the mode change and the end of the battle, so the
    // sound is the only trace it leaves.
    EXPECT_TRUE(exit->Activate(*map, 0));
    EXPECT_EQ(sounds, std::vector<std::int32_t>{11});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(map->battleCounter, 5) << "the battle goes on";
    EXPECT_TRUE(map->log.empty());
}

TEST_F(MapObjectsTest, AnExitWithoutALinkShowsQuestionMarksAndStartsItsTriggerSevenEvent) {
    map->PlaceMovePoint(2, 5, 6, -1);
    auto& exit = dynamic_cast<CChangeMapObj&>(map->MovePoint(2));
    map->Unit(0).active = 1;
    // Unit 1 is marked down while unit 0 stands, so the refusal for a party that is wholly down
    // does not apply.
    seam->units[1].down = true;
    EXPECT_EQ(exit.DestinationLine(), "？？？");

    EXPECT_TRUE(exit.Activate(*map, 0)) << "no event started";
    eventAnswer = 4;
    EXPECT_FALSE(exit.Activate(*map, 0));
    // Kind 7 with the exit's own number, 2. Both activations ask for the event, and only the
    // answer differs: -1 returns true, 4 returns false.
    const std::vector<std::tuple<std::int32_t, std::int32_t>> expected{{7, 2}, {7, 2}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(g_ModeChangeRequest.pending);

    g_ObjectRecord.hideExits = 1;
    // Placing applies the flag, so the exit is placed a second time. The reference taken above
    // still names the object for point 2.
    map->PlaceMovePoint(2, 5, 6, -1);
    EXPECT_EQ(exit.active, 0) << "hidden exits stay out of play";
}

// Exit 2 of area 3, linked to point 5 of area 8, a hill of the same region.
class MapObjectsLinkedExitTest : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        g_AreaTable[3].id = 3;
        g_AreaTable[3].region = 1;
        // The table holds a pointer to the fixture's own link_, which has to stay alive as long as
        // the area is in use.
        g_AreaTable[3].links = {&link_};
        g_AreaTable[8].id = 8;
        g_AreaTable[8].name = "丘";
        g_AreaTable[8].region = 1;
        // Area 8 starts in region 1, so this name shows only once a test moves the area to region
        // 2.
        g_RegionTable[2].name = "港";
        map->areaNumber = 3;
        // Comes after the area number and the links, because placing is what fills in the exit's
        // destination and its region flag.
        map->PlaceMovePoint(2, 5, 6, -1);
        map->Unit(0).active = 1;
    }
    CChangeMapObj& Exit() { return dynamic_cast<CChangeMapObj&>(map->MovePoint(2)); }
    // A fight under way: member 0 charges an action, member 1 is in the middle of one.
    void StartAFight() {
        map->battleCounter = 5;
        // Both members get the same action and target, so only the state, 1 or 2, can explain why
        // leaving treats them differently.
        for (auto [member, state] : {std::pair{&Charging(), 1}, std::pair{&Acting(), 2}}) {
            member->actionState = state;
            member->actionNumber = 12;
            member->targetSlot = kFirstEnemySlot;
        }
    }
    // A cast to a reference throws if the unit is not a player, so a wrong unit ends the test here
    // instead of passing a null on.
    CPlayerObj& Charging() { return dynamic_cast<CPlayerObj&>(map->Unit(0)); }
    CPlayerObj& Acting() { return dynamic_cast<CPlayerObj&>(map->Unit(1)); }
    static void WriteTheHillsMap() {
        // A fatal assertion in a helper only leaves the helper. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_TRUE(WriteGameFile(MakeDataPath("mapdata\\008").c_str(), tools::MapDataWriter(32, 24, 1).Bytes()));
    }

    // Holds no map for area 8 until WriteTheHillsMap runs. The refused exit depends on that file
    // being absent.
    test::TempGameFolder folder;

private:
    AreaLink link_{40, 3, 8, 2, 5, 0};
};

TEST_F(MapObjectsLinkedExitTest, AnExitWithALinkEndsTheBattleAndAsksForTheDestinationsEntry) {
    ASSERT_NO_FATAL_FAILURE(WriteTheHillsMap());
    CChangeMapObj& exit = Exit();
    EXPECT_EQ(exit.destination, 8);
    EXPECT_EQ(exit.otherRegion, 0);
    EXPECT_EQ(exit.DestinationLine(), "丘");
    g_AreaTable[8].region = 2;
    // The regions of areas 3 and 8 are compared when the exit is placed, so the change to the
    // table shows only after this. The line then names the region instead of the area.
    map->PlaceMovePoint(2, 5, 6, -1);
    EXPECT_EQ(exit.otherRegion, 1);
    EXPECT_EQ(exit.DestinationLine(), "港");

    StartAFight();
    const std::int32_t totalsBefore = g_GameRecord.battleTotalsIndex;
    // False is the answer of an exit that works: a mode change is now pending. The refusals return
    // true.
    EXPECT_FALSE(exit.Activate(*map, 0));
    EXPECT_EQ(Charging().actionState, 0) << "the party leaves its charging behind";
    EXPECT_EQ(Charging().actionNumber, -1);
    EXPECT_EQ(Acting().actionState, 2) << "an action under way runs out";
    EXPECT_EQ(Acting().actionNumber, 12);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, 8);
    EXPECT_EQ(g_ModeChangeRequest.sourceMap, 3);
    EXPECT_EQ(g_ModeChangeRequest.entryArgument, 5);
    // The index runs in a ring of kBattleTotalsCount entries, so after the last one it is expected
    // back at 0.
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (totalsBefore + 1) % kBattleTotalsCount) << "the battle was stored";
    // The fight began with a counter of 5, so forty steps give one left running ample time to end
    // and store its totals again.
    for (int frame = 0; frame < 40; ++frame) map->StepBattleCounter(false);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (totalsBefore + 1) % kBattleTotalsCount) << "and only once";
}

// An exit into a map without data leads nowhere: nothing is asked for, the
// fight and every member's action go on, the selection is let go and one
// warning names the missing file.
TEST_F(MapObjectsLinkedExitTest, AnExitIntoAMapWithoutDataIsRefusedAndLeavesThePartyAndItsFightAsTheyWere) {
    StartAFight();
    const std::int32_t totalsBefore = g_GameRecord.battleTotalsIndex;
    const test::LogCapture log;
    EXPECT_TRUE(Exit().Activate(*map, 0)) << "the selection is let go";
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(map->battleCounter, 5);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, totalsBefore);
    EXPECT_EQ(Charging().actionState, 1);
    EXPECT_EQ(Charging().actionNumber, 12);
    EXPECT_TRUE(events.empty());
    // Counting from Warning upwards also rules out an error beside the expected warning. The next
    // check wants the path with forward slashes, although the hills map is written under a name
    // with a backslash.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "data_r/mapdata/008")) << log.Text();
}

// Adds a device that records what is drawn and registers one texture on it as the system sheet, so
// a test can pick out the quads taken from that sheet.
class MapObjectsDrawingTest : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        g_Framework.Reset();
        g_Framework.device = &device;
        system = device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, system, "system", 256, 256, false, 0);
        device.ClearRecord();
    }
    void TearDown() override {
        // The textures are released while the framework still points to the device; only then is
        // the framework reset.
        DestroyTextureCache();
        g_SystemTexture = nullptr;
        g_Framework.Reset();
        MapObjectsTest::TearDown();
    }
    test::RecordingGraphicsDevice device;
    TextureId system{};
};

TEST_F(MapObjectsDrawingTest, AnExitDrawsItsBaseAndRingTwiceTheSecondTimeWithAPulsingAlpha) {
    struct Case {
        std::int32_t counter;
        std::uint8_t highlighted, otherRegion;
        // Unhighlighted exits use cyan over blue within the region and green twice for another
        // region. The highlighted case also leads to another region and still gets its own pair,
        // so the highlight wins.
        Colour first, second;
        // For counter 20, sin 2 = 0.909, and 2.109 x 96 = 202.5 is cut to 202.
        Colour alpha;  // trunc((sin(counter x 0.1) + 1.2) x 96)
        // For counter 20 the integer division gives 1, so the offset is 3 and y is 297. At counter
        // 0 the mod turns 4 into 0 and y stays 300.
        int y;         // 300 less (4 - counter / 16) mod 4
    } const cases[] = {
        {0, 0, 0, 0xff20ffff, 0xff2080ff, 115, 300},
        {20, 0, 0, 0xff20ffff, 0xff2080ff, 202, 297},
        {40, 1, 1, 0xffff4040, 0xffffb020, 42, 298},  // sin 4 = -0.757
        {50, 0, 1, 0xff40ff40, 0xff40ff40, 23, 299},  // sin 5 = -0.959
    };
    CChangeMapObj exit;
    exit.Setup(*map, 1, 200, 300);
    for (const Case& c : cases) {
        exit.animationCounter = c.counter;
        exit.highlighted = c.highlighted;
        exit.otherRegion = c.otherRegion;
        // The device keeps adding to its record, so without this each case would also see the
        // quads of those before it.
        device.ClearRecord();
        EXPECT_EQ(exit.Draw(0, 0, 1), 0);
        // Alpha is the top byte of a colour. The mask below strips the opaque ff and this value
        // takes its place, so 115 becomes 0x73.
        const Colour a = c.alpha << 24;
        const std::vector<test::DrawnQuad> expected{
            {48, 104, c.first, 176, c.y},
            {48, 128, c.second, 176, c.y},
            {48, 104, (c.first & 0xffffff) | a, 176, c.y},
            {48, 128, (c.second & 0xffffff) | a, 176, c.y},
        };
        EXPECT_EQ(device.QuadsFrom(system, 256, 256), expected) << "counter " << c.counter;
    }
    map->entryTimer = 17;
    device.ClearRecord();
    exit.Draw(0, 0, 1);
    EXPECT_TRUE(device.QuadsFrom(system, 256, 256).empty()) << "hidden while the map changes";
}

// --- gathering -------------------------------------------------------------------------------

TEST_F(MapObjectsTest, GatheringLevelIsTheEffectLessOneHeldToTheTable) {
    // Effect -3 less one is -4 and is raised to 0; effect 7 less one is 6 and is cut to 2, the
    // highest level.
    const std::int32_t cases[][2] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {7, 2}};
    for (const auto& c : cases) EXPECT_EQ(GatheringLevel(c[0]), c[1]) << "effect " << c[0];
}

TEST_F(MapObjectsTest, APartyWithoutTheGatheringEffectRechargesByLevelZeroAndThePointGoes) {
    // Without the effect the level would be -1, a row before the table.
    g_UseItemTable[kHerb].grade = 0;
    // The grades make the two gains differ: at level zero, grade 0 gains 20 (50 to 70) and grade 3
    // gains 2 (50 to 52).
    g_UseItemTable[kHerb + 1].grade = 3;
    // Four slots count as in use but only three are filled here. The fourth, as the reset left it,
    // must add no line to the log.
    g_GameRecord.consumableSlotsInUse = 4;
    g_GameRecord.consumableSlots[0] = CConsumableSlot(kHerbId);
    g_GameRecord.consumableSlots[0].charge.Set(50);
    g_GameRecord.consumableSlots[1] = CConsumableSlot(kHerbId + 1);
    g_GameRecord.consumableSlots[1].charge.Set(50);
    g_GameRecord.consumableSlots[2] = CConsumableSlot(kHerbId);  // full: no change

    map->gatheringFlag = 1;
    const std::int32_t slot = map->PlaceGrassObj(kLastHeapSlot, 4, 4);
    // Looks the object up by the returned slot, not the requested one. The cast gives null if the
    // slot holds another kind of object.
    auto* point = dynamic_cast<CGrassObj*>(map->objects[static_cast<std::size_t>(slot)]);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetInteractFlags(), 7u);

    EXPECT_TRUE(point->Activate(*map, 0));
    EXPECT_EQ(g_GameRecord.consumableSlots[0].charge.Get(), 70);
    EXPECT_EQ(g_GameRecord.consumableSlots[1].charge.Get(), 52);
    EXPECT_EQ(g_GameRecord.consumableSlots[2].charge.Get(), 100);
    EXPECT_EQ(sounds, std::vector<std::int32_t>{41});
    EXPECT_EQ(point->active, 0);
    EXPECT_TRUE(LogHas("野草を採集した!"));
    std::string herbLine = std::string("　") + g_UseItemTable[kHerb].GetText() + " : 50％ -> 70％";
    EXPECT_TRUE(LogHas(herbLine.c_str()));
    EXPECT_EQ(map->log.size(), 3u) << "the head line and one line per changed slot";
}

TEST_F(MapObjectsTest, AGatheringThatChangesNothingStaysOnTheMap) {
    g_GameRecord.consumableSlotsInUse = 4;
    g_GameRecord.consumableSlots[0] = CConsumableSlot(kHerbId);  // full
    CGrassObj point;
    point.Setup(kLastHeapSlot, 64, 64);

    // True does not mean that anything was gained: with every charge full the point stays active
    // and sound 10 replaces 41.
    EXPECT_TRUE(point.Activate(*map, 0));
    EXPECT_EQ(point.active, 1);
    EXPECT_EQ(sounds, std::vector<std::int32_t>{10});
    EXPECT_TRUE(LogHas("しかし、持てるものは無かった･･･"));
}

// --- chests ----------------------------------------------------------------------------------

TEST_F(MapObjectsTest, AChestPaysOnceAndThenShowsItsOpenFrameWithoutAMarker) {
    // Only chest 7 has contents, two herbs. Any other number gets an empty row, so a chest that
    // asked with the wrong number would pay nothing.
    g_ObjectRecord.chestRow = [](std::int32_t number) {
        return number == 7 ? ChestRow{kHerbId, 2, false} : ChestRow{};
    };
    const std::int32_t slot = map->PlaceTreasure(kLastHeapSlot, 7, 3, 3);
    auto* chest = dynamic_cast<CTresureObj*>(map->objects[static_cast<std::size_t>(slot)]);
    ASSERT_NE(chest, nullptr) << "the map's factory makes chests";
    EXPECT_EQ(chest->GetInteractFlags(), 3u);
    EXPECT_TRUE(chest->IsUnclaimed());
    const double before = g_GameRecord.stock[kHerbId].Get();

    EXPECT_TRUE(chest->Activate(*map, 0));
    EXPECT_EQ(g_GameRecord.stock[kHerbId].Get(), before + 2);
    EXPECT_EQ(sounds, std::vector<std::int32_t>{17});
    // Kind 6 carries the chest's number, 7, not its slot.
    EXPECT_EQ(events, (std::vector<std::tuple<std::int32_t, std::int32_t>>{{6, 7}}));
    EXPECT_TRUE(LogHas("宝箱を見つけた！"));
    EXPECT_EQ(g_GameRecord.statistics.chestsFound, 1);

    const std::size_t lines = map->log.size();
    // From here every effect is measured against the first opening: stock, sounds, log lines and
    // the count of chests found must all stand still.
    EXPECT_FALSE(chest->Activate(*map, 0));
    EXPECT_EQ(g_GameRecord.stock[kHerbId].Get(), before + 2);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(map->log.size(), lines);
    EXPECT_EQ(g_GameRecord.statistics.chestsFound, 1);
    EXPECT_EQ(chest->GetInteractFlags(), 0u);
    EXPECT_FALSE(chest->IsUnclaimed());

    // A chest number beyond the opened bytes never pays.
    g_ObjectRecord.chestRow = [](std::int32_t) { return ChestRow{kHerbId, 2, false}; };
    CTresureObj stray;
    // kChestCount is one past the last valid number. There is no byte to mark such a chest as
    // opened, so one that paid could pay again and again; hence two tries.
    stray.Setup(kLastHeapSlot - 2, kChestCount, 96, 96);
    EXPECT_FALSE(stray.Activate(*map, 0));
    EXPECT_FALSE(stray.Activate(*map, 0));
    EXPECT_EQ(g_GameRecord.stock[kHerbId].Get(), before + 2);

    // The same chest placed again on a later visit is still open.
    CTresureObj again;
    // A new object in another slot with the same number: the opened state is kept by chest number
    // outside the object, or this one would pay.
    again.Setup(kLastHeapSlot - 1, 7, 96, 96);
    EXPECT_FALSE(again.Activate(*map, 0));
    EXPECT_EQ(g_GameRecord.stock[kHerbId].Get(), before + 2);
}

TEST_F(MapObjectsTest, AChestsSheetRowFollowsItsItem) {
    struct Case {
        ChestRow row;
        // Items 603 and 604 sit on either side of a change of row, 160 against 0. With the row's
        // third field set, the result is 192 for item 100 and item 900 alike.
        std::int32_t sheetRow;
    } const cases[] = {
        {{603, 1, false}, 160},
        {{604, 1, false}, 0},
        {{100, 1, true}, 192},
        {{900, 1, true}, 192},
    };
    for (const Case& c : cases) {
        // Captures the current case by reference, so the hook may be called only within this round
        // of the loop.
        g_ObjectRecord.chestRow = [&c](std::int32_t) { return c.row; };
        CTresureObj chest;
        chest.Setup(kLastHeapSlot, 0, 0, 0);
        EXPECT_EQ(chest.sheetRow, c.sheetRow) << "item " << c.row.itemId;
    }
}

TEST_F(MapObjectsTest, TheChestBonusRaisesOnlyLaterItems) {
    // The bonus pays half as much again in whole items: 3 x 3 = 9, halved to 4. The herb is paid
    // its plain 3.
    g_ObjectRecord.chestBonus = 1;
    const std::int32_t early = kHerbId;  // below 684
    ASSERT_LT(early, 684);
    g_ObjectRecord.chestRow = [early](std::int32_t n) { return ChestRow{n == 0 ? early : 700, 3, false}; };
    CTresureObj first, second;
    first.Setup(kLastHeapSlot, 0, 0, 0);
    second.Setup(kLastHeapSlot - 1, 1, 0, 0);
    const double earlyBefore = g_GameRecord.stock[static_cast<std::size_t>(early)].Get();
    const std::int32_t laterBefore = GetStockCount(g_GameRecord, 700);  // a material: stock or spoils bag
    first.Activate(*map, 0);
    second.Activate(*map, 0);
    EXPECT_EQ(g_GameRecord.stock[static_cast<std::size_t>(early)].Get(), earlyBefore + 3);
    EXPECT_EQ(GetStockCount(g_GameRecord, 700), laterBefore + 4);  // 3 x 3 / 2
}

// --- lost property ---------------------------------------------------------------------------

TEST_F(MapObjectsTest, LostPropertyGoesBackIntoTheSpoilsOnceAndThePointGoes) {
    map->areaNumber = 12;
    CLegacy lost;
    lost.Add(kHerbId, 4);
    lost.total.Set(30);
    // Keyed by area number, so the key has to match the map's 12 for the point to find it.
    g_GameRecord.lostProperty[12] = lost;
    // The bag is not empty at the start, which tells adding from replacing: 1 + 4 = 5 herbs and 5
    // + 30 = 35 in total.
    g_GameRecord.spoilsBag.Add(kHerbId, 1);
    g_GameRecord.spoilsBag.total.Set(5);

    map->Unit(0).active = 1;
    map->PlaceLostProperty(-1, -1);
    auto* point = dynamic_cast<CLegacyObj*>(map->lostProperty);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->Activate(*map, 0));
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kHerbId), 5);
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 35);
    // The area's entry is removed, not just emptied, so nothing is left to collect a second time.
    EXPECT_TRUE(g_GameRecord.lostProperty.empty());
    EXPECT_EQ(point->active, 0);
    EXPECT_TRUE(LogHas("遺失物を回収しました。"));
}

// --- people and the ship -----------------------------------------------------------------

TEST_F(MapObjectsTest, APersonFacesByItsOptionsAndAnswersTheWalkerByThem) {
    struct Case {
        std::uint32_t options;
        // Directions run 0 right, 1 down, 2 left, 3 up. Down is the default, and up wins when both
        // options are set.
        std::int32_t direction;
        // kTalkable adds 8 to the usual 3, making 11. kNoEvent overrides everything and leaves 0.
        std::uint32_t interact;
    } const cases[] = {
        {0, 1, 3},
        {CPersonObj::kFaceUp, 3, 3},
        {CPersonObj::kFaceRight, 0, 3},
        {CPersonObj::kFaceUp | CPersonObj::kFaceRight, 3, 3},
        {CPersonObj::kTalkable, 1, 11},
        {CMapObj::kNoEvent | CPersonObj::kTalkable, 1, 0},
    };
    for (const Case& c : cases) {
        CPersonObj person;
        person.Setup(100, c.options, 320, 320, false, 3005);
        EXPECT_EQ(person.direction, c.direction) << std::hex << c.options;
        EXPECT_EQ(person.GetInteractFlags(), c.interact) << std::hex << c.options;
        EXPECT_FALSE(person.IsAvailable()) << "a standing person never walks";
        EXPECT_EQ(person.imageFile, 5);
        EXPECT_EQ(person.sheetX, 128);
        EXPECT_EQ(person.sheetY, 128);
        EXPECT_EQ(person.speed, 2.0);
    }
}

TEST_F(MapObjectsTest, ATalkingPersonTurnsToTheNearestPartyUnit) {
    CPersonObj person;
    person.Setup(100, 0, 320, 320, true, 0);
    EXPECT_TRUE(person.IsAvailable());
    // This person may wander, so only the talk makes it unavailable.
    person.talking = 1;
    EXPECT_FALSE(person.IsAvailable());
    struct Case {
        double x, y;
        // The larger distance decides: from (320, 320) a unit at (400, 330) is 80 across and 10
        // down, so the person faces right, 0.
        std::int32_t direction;
    } const cases[] = {{400, 330, 0}, {250, 300, 2}, {330, 400, 1}, {310, 200, 3}};
    CMoveObj& unit = map->Unit(0);
    unit.active = 1;
    for (const Case& c : cases) {
        unit.x = c.x;
        unit.y = c.y;
        person.Update(0, 0, 1, *map, 0);
        EXPECT_EQ(person.direction, c.direction) << c.x << ", " << c.y;
    }
}

// A wandering person that meets a block on its way gives the walk up where
// it stands: its goal becomes its own place.
TEST_F(MapObjectsTest, APersonWalkingRoundABlockGivesItsWalkUp) {
    // End tiles are exclusive, so rows 5 to 14 cover y 160..480 and the straight way from (300,
    // 320) to (520, 320) runs into the block.
    map->AddBlock(12, 14, 5, 15, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);  // x 384..448
    CPersonObj person;
    person.Setup(100, 0, 300, 320, true, 0);
    person.SetGoal(map.get(), 520, 320, 1.0, 0.0);
    // A wanderer at rest draws one in fifty for a new stroll; none of these
    // draws starts one, whatever the clock seeded.
    const std::vector<std::pair<int, int>> noStroll(300, {0, 50});
    test::ScriptDraws(noStroll);
    bool detoured = false;
    for (int frame = 0; frame < 200 && !detoured; ++frame) {
        person.Update(0, 0, 1, *map, 0);
        detoured = person.detourHeading != 0;
    }
    ASSERT_TRUE(detoured) << "it met the block";
    // The loop stopped on the frame in which the detour heading appeared. By the end of this
    // further update the goal must have come back from 520 to the person.
    person.Update(0, 0, 1, *map, 0);
    EXPECT_LT(std::hypot(person.goalX - person.x, person.goalY - person.y), 2.0) << "the goal is where it stood";
    // The goal lies left of the block's edge, neither inside it nor beyond.
    EXPECT_LT(person.goalX, 384.0);
}

// The ship makes for a selected object that asks to be walked to (interact
// bit 1, as a person's 3); one that answers only bit 0 leaves it following.
TEST_F(MapObjectsTest, TheShipMakesForASelectedObjectThatAsksToBeWalkedTo) {
    struct Case {
        std::uint32_t flags;
        // 600 is the target's own x, 200 the point handed to Update. Flags 2 and 3 contain bit 1;
        // 1 and 0 do not.
        double goalX;
    } const cases[] = {{2, 600.0}, {3, 600.0}, {1, 200.0}, {0, 200.0}};
    for (const Case& c : cases) {
        struct Target : CMapObj {
            std::uint32_t flags = 0;
            std::uint32_t GetInteractFlags() const override { return flags; }
        } target;
        target.flags = c.flags;
        target.x = 600;
        target.y = 300;
        target.active = 1;
        map->selectedObject = &target;
        CShipObj ship;
        ship.Init(93, 0, 100, 300);
        ship.Update(200, 300, 1, *map, 0);
        EXPECT_DOUBLE_EQ(ship.goalX, c.goalX) << c.flags;
        // The target dies at the end of each round, so the map must not go on pointing at it.
        map->selectedObject = nullptr;
    }
}

TEST_F(MapObjectsTest, TheShipKeepsItsWayUpToItsTopSpeed) {
    struct Case {
        std::uint8_t fast;
        // One frame at top speed from x 100: 2.5 pixels as a rule, 3.75 with fastShip set.
        double x;
    } const cases[] = {{0, 102.5}, {1, 103.75}};
    for (const Case& c : cases) {
        g_ObjectRecord.fastShip = c.fast;
        CShipObj ship;
        ship.Init(93, 0, 100, 100);
        ship.velocityX = 10.0;  // 9.75 after the drag, over the top speed
        ship.Update(100, 100, 1, *map, 0);
        EXPECT_DOUBLE_EQ(ship.x, c.x);
        EXPECT_DOUBLE_EQ(ship.y, 100);
    }

    // Carried onto a wall (x 96..128) it is pushed out by the nearer side,
    // 33 pixels left of it, and stops dead.
    g_ObjectRecord.fastShip = 0;
    // One tile wide and 40 rows high, the full height of the map.
    map->AddBlock(3, 4, 0, 40, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
    CShipObj ship;
    ship.Init(93, 0, 95, 100);
    ship.velocityX = 2.5;
    ship.Update(95, 100, 1, *map, 0);
    // The step ends just past 96, much nearer to that edge than to 128, so the ship goes back to
    // 96 - 33 = 63.
    EXPECT_DOUBLE_EQ(ship.x, 63.0);
    EXPECT_DOUBLE_EQ(ship.y, 100.0);
    EXPECT_EQ(ship.velocityX, 0.0);
    EXPECT_EQ(ship.velocityY, 0.0);
}

TEST_F(MapObjectsTest, ShipCellsAreSixtyFourPixelsByFacing) {
    CShipObj ship;
    // Each row is facing, sheet x, sheet y, mirrored. Right and left share the cell at (0, 0), and
    // only right is mirrored.
    const std::int32_t cases[][4] = {{0, 0, 0, 1}, {1, 0, 64, 0}, {2, 0, 0, 0}, {3, 64, 0, 0}};
    for (const auto& c : cases) {
        // No case expects -1 for a cell or a size, so an output left unwritten fails the check.
        std::int32_t flip = -1, sx = -1, sy = -1, size = -1;
        ship.GetSpriteRect(0, static_cast<std::uint32_t>(c[0]), flip, sx, sy, size);
        EXPECT_EQ(sx, c[1]) << "facing " << c[0];
        EXPECT_EQ(sy, c[2]) << "facing " << c[0];
        EXPECT_EQ(flip != 0, c[3] != 0) << "facing " << c[0];
        EXPECT_EQ(size, 64);
    }
}

// --- still objects ---------------------------------------------------------------------------

// The frame rides in the direction argument; the frame argument is unused.
TEST_F(MapObjectsTest, StillObjectFramesRunDownColumnsOfFour) {
    CMapEventObj object;
    object.cellSize = 48;
    // Frame 9: 9 / 4 = 2 columns across gives x 96, and the remainder 1 gives y 48.
    const std::int32_t cases[][3] = {{0, 0, 0}, {3, 0, 144}, {4, 48, 0}, {9, 96, 48}};
    for (const auto& c : cases) {
        std::int32_t flip = -1, sx = -1, sy = -1, size = -1;
        // If the 7 were used as the frame it would give (48, 144), which no case expects.
        object.GetSpriteRect(7, static_cast<std::uint32_t>(c[0]), flip, sx, sy, size);
        EXPECT_EQ(sx, c[1]) << "frame " << c[0];
        EXPECT_EQ(sy, c[2]) << "frame " << c[0];
        EXPECT_EQ(flip, 0);
        EXPECT_EQ(size, 48);
    }
}

// --- ice blocks ------------------------------------------------------------------------------

class IceBlockTest : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        block = std::make_unique<CIceBlockObj>(*map, 0, 0);
        block->Place(150, 10, 10);  // tiles 10..15, centre (416, 416)
    }
    void TearDown() override {
        // The block was built on a reference to the map, so it is destroyed before the base
        // fixture drops the map.
        block.reset();
        MapObjectsTest::TearDown();
    }
    void Frames(std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) block->Update(0, 0, 1, *map, 0);
    }
    std::unique_ptr<CIceBlockObj> block;
};

TEST_F(IceBlockTest, ABlockMovesATilePerThreeFramesAwayFromThePlateInEitherSign) {
    // The plates take the slots after the block's own: plate i is in slot 150 + 1 + i.
    EXPECT_EQ(map->objects[151], &block->Plate(0));
    EXPECT_EQ(map->objects[154], &block->Plate(3));
    ASSERT_GE(block->ownBlock, 0);
    EXPECT_EQ(map->BlockAt(12, 12), block->ownBlock);

    EXPECT_TRUE(block->Plate(0).Activate(*map, 0));  // the right-hand plate pushes it left
    EXPECT_EQ(sounds, std::vector<std::int32_t>{57});
    EXPECT_EQ(block->Plate(1).active, 0) << "plates wait while the block slides";
    // The block's own entry is taken off the map for the slide and put back where it stops.
    EXPECT_EQ(map->BlockAt(12, 12), -1);
    // Steps of 10, 10 and 12 make exactly one tile of 32, so every third frame ends on the grid:
    // 416, 384, 352.
    const double path[] = {406, 396, 384, 374, 364, 352};
    for (double expected : path) {
        Frames(1);
        EXPECT_EQ(block->x, expected);
        EXPECT_EQ(block->y, 416);
    }

    // The new block is constructed before the old one is destroyed, and Place runs after both, so
    // the new block is the last to take the slots.
    block = std::make_unique<CIceBlockObj>(*map, 0, 0);
    block->Place(150, 10, 10);
    // The argument is the side the plate is on, numbered like the facings, and the block moves the
    // opposite way: 3 is above, so y grows.
    EXPECT_TRUE(block->Push(3));  // the upper plate pushes it down
    Frames(3);
    EXPECT_EQ(block->y, 448);
    // The block is still sliding after three frames. The slide is ended by hand and the centre put
    // back so that the next push starts from rest.
    block->pushDirection = -1;
    block->x = 416;
    block->y = 416;
    EXPECT_TRUE(block->Push(2));  // the left-hand plate pushes it right
    Frames(3);
    EXPECT_EQ(block->x, 448);
    Frames(3);
    EXPECT_EQ(block->x, 480);
}

TEST_F(IceBlockTest, ABlockStopsBeforeTheFirstColumnHoldingABlockAboveTypeOne) {
    // Only row 12 of column 5 is filled. The block spans rows 10 to 15, so a check of its corner
    // tiles alone would miss it.
    map->AddBlock(5, 6, 12, 13, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);  // one tile of the column
    map->AddBlock(8, 9, 0, 40, 0, 0, 0, 0, 0, 0, kBlockHole, -1);         // holes do not stop it
    block->Push(0);
    // From tile 10 to tile 6 is four tiles, or 12 frames. The remaining frames must change
    // nothing, not even start a second event.
    Frames(30);
    EXPECT_EQ(block->pushDirection, -1);
    // 6 x 32 = 192 for the corner, plus half the block's width, 96, gives a centre of 288.
    EXPECT_EQ(block->x, 288) << "corner on tile 6, next to the wall on 5";
    // The event is of kind 2, and its number is the block's slot less 93, here 57.
    EXPECT_EQ(events, (std::vector<std::tuple<std::int32_t, std::int32_t>>{{2, 150 - 93}}));
    ASSERT_GE(block->ownBlock, 0);
    EXPECT_EQ(map->BlockAt(6, 10), block->ownBlock);
    EXPECT_EQ(map->blocks[static_cast<std::size_t>(block->ownBlock)].type, kBlockFlying);
    EXPECT_EQ(block->Plate(2).active, 1);
    // The plates follow the block to its new place: plate 0 lies half a tile, 16, beyond the right
    // edge at 288 + 96.
    EXPECT_EQ(block->Plate(0).x, 288 + 96 + 16);

    // Pushed on toward the wall: nothing moves, its event runs again.
    sounds.clear();
    EXPECT_FALSE(block->Push(0));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(block->x, 288);
}

TEST_F(IceBlockTest, ABlockAtTheMapEdgeDoesNotMove) {
    block->Place(150, 0, 0);
    EXPECT_FALSE(block->Push(0));
    EXPECT_FALSE(block->Push(1));
    // With its corner on tile 0 the block's centre is three tiles in, 3 x 32 = 96.
    EXPECT_EQ(block->x, 96);
    // The way right is open, so the two refusals above come from the map's edge and not from
    // placing the block again.
    EXPECT_TRUE(block->Push(2));
}

TEST_F(IceBlockTest, ASlidingBlockRunsOverSmallEnemiesInItsSquare) {
    // All three enemies stand on the same spot, so only being afloat or down can spare the other
    // two.
    CMoveObj& inside = map->Unit(kFirstEnemySlot);
    inside.active = 1;
    inside.x = 330;
    inside.y = 400;
    CMoveObj& floating = map->Unit(kFirstEnemySlot + 1);
    floating.active = 1;
    floating.x = 330;
    floating.y = 400;
    floating.options = CMapObj::kFloating;  // kind 3
    floating.bodyFlags = 1;                 // a battle unit's kind comes from its body: 3
    CMoveObj& down = map->Unit(kFirstEnemySlot + 2);
    down.active = 1;
    down.x = 330;
    down.y = 400;
    seam->units[kFirstEnemySlot + 2].down = true;
    block->Push(0);
    Frames(1);  // centre 406: 330 is 76 away, inside
    // The single entry pairs the slot of the enemy hit with action 216. The comparison covers the
    // whole list, so an action on either of the others would fail it.
    const std::vector<std::tuple<std::int32_t, std::int32_t>> expected{{kFirstEnemySlot, 216}};
    EXPECT_EQ(seam->actions, expected);
}

}  // namespace
}  // namespace qm
