// A scripted run through the sample folder, with the whole game on test
// doubles: out of the village by a house door's road and on across two
// fields, as a player would click through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/objects/MapPoints.h"
#include "field/script/MapEventController.h"
#include "field/script/EventExpr.h"
#include "game/catalogue/AreaData.h"
#include "game/modes/Mode.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "menus/export/SaveHtmlMenu.h"
#include "menus/farm/FarmMenu.h"
#include "menus/records/AchievementMenu.h"
#include "menus/records/RecordMenu.h"
#include "platform/KeyCodes.h"
#include "platform/Window.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr int kMapRunCancelKey = 0x2C;  // Z

bool WriteSampleFolder(const std::filesystem::path& folder) {
    const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

// The alpha of the full-screen black the frame drew last (0 none).
unsigned FadeAlphaDrawn(const test::RecordingGraphicsDevice& device) {
    unsigned alpha = 0;
    for (const auto* draw : device.Draws())
        if (draw->texture == 0 && draw->vertices.size() == 6 && draw->vertices[0].x == -0.5f &&
            (draw->vertices[0].colour & 0xffffff) == 0)
            alpha = draw->vertices[0].colour >> 24;
    return alpha;
}

class MapRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
        ASSERT_TRUE(game.Start());
    }

    // Puts the pointer over a map point and clicks it.
    void ClickMapPoint(double x, double y) {
        double originX = 0.0, originY = 0.0;
        g_MapMode.GetViewOrigin(originX, originY);
        game.window.events.push_back({.type = WindowEventType::MouseMove,
                                      .x = static_cast<int>((x - originX) * g_MapMode.zoom),
                                      .y = static_cast<int>((y - originY) * g_MapMode.zoom)});
        game.Click();
    }
    // A click on an object where it shows. The view is put over the object
    // first, unless `moveView` is false (a crossing's ship sails after the
    // view). The points of its cell are tried until the pointer rests on the
    // object itself rather than on what stands in front of it (a member, or
    // the harbour's exit, which the ship's berth lies beside); the pointer
    // is then put there again and pressed in one frame (the view may be
    // moving). A point over something else is never clicked.
    void ClickOn(const CMapObj& object, bool moveView = true) {
        double x = 0.0, y = 0.0;
        if (moveView) {
            object.GetDrawPosition(x, y);
            g_MapMode.cameraX = x;
            g_MapMode.cameraY = y;
        }
        game.Frame();
        const auto pointAt = [&](int dx, int dy) {
            double originX = 0.0, originY = 0.0;
            g_MapMode.GetViewOrigin(originX, originY);
            object.GetDrawPosition(x, y);
            game.window.events.push_back({.type = WindowEventType::MouseMove,
                                          .x = static_cast<int>((x - originX) * g_MapMode.zoom) + dx,
                                          .y = static_cast<int>((y - originY) * g_MapMode.zoom) - dy});
        };
        const int half = object.cellSize / 2;
        for (int dy = 0; dy < half; dy += 4)
            for (int dx = -half + 4; dx < half; dx += 4) {
                pointAt(dx, dy);
                game.Frame();
                if (g_MapMode.hoveredObject != &object) continue;
                pointAt(dx, dy);
                game.MouseDown(0);
                game.Frame();
                const bool landed = g_MapMode.hoveredObject == &object;
                game.MouseUp(0);
                game.Frames(2);
                if (landed) return;
            }
        FAIL() << "no click lands on the object";
    }
    // Frames until the party stands still again: every message closed with
    // the decide button, every menu (a choice, a shop, the results) left with
    // the cancel key, no lock held, no talk running and no move under way.
    // Whether it did within `limit`.
    bool CloseEverything(int limit = 600) {
        const auto quiet = [] {
            return !g_ModeChangeRequest.pending && g_MapMode.inputLock == 0 && g_MenuRoot.next == nullptr &&
                   g_MapMode.selectionLock == 0 && g_MapMode.entryTimer == 0;
        };
        for (int i = 0; i < limit && !quiet(); ++i) {
            if (g_MenuRoot.next != nullptr && !AreMenusClosing(g_MenuRoot.next.get())) {
                game.Tap(kMapRunCancelKey);
            } else if ((g_MapMode.inputLock & kLockMessage) != 0) {
                game.MouseDown(0);
                game.Frames(2);
                game.MouseUp(0);
                game.Frame();
            } else {
                game.Frame();
            }
        }
        return quiet();
    }
    // Whether a click's talk answered: a message, a choice or a menu shows.
    bool Answered(int limit) {
        const auto answering = [] {
            return (g_MapMode.inputLock & (kLockMessage | kLockSelect | kLockMenu)) != 0 || g_MenuRoot.next != nullptr;
        };
        for (int i = 0; i < limit && !answering(); ++i) game.Frame();
        return answering();
    }
    // Frames until the change of map has faded in; the fade's alpha on the
    // frame the map changed.
    unsigned FinishMapChange() {
        unsigned blackAtChange = 0;
        const std::int32_t before = g_MapMode.areaNumber;
        for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) {
            game.device.ClearRecord();
            game.Frame();
            if (g_MapMode.areaNumber != before && blackAtChange == 0) blackAtChange = FadeAlphaDrawn(game.device);
        }
        EXPECT_FALSE(g_ModeChangeRequest.pending);
        return blackAtChange;
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < g_MapMode.log.size(); ++i) lines.push_back(g_MapMode.log[i].message);
        return lines;
    }

    // The village after the party's first arrival. It greets a party that
    // comes for the first time: the message holds the map until the decide
    // button closes it, then the set piece ends.
    void ArriveInTheVillage() {
        for (int member = 0; member < 5; ++member) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), member);
        g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
        ChangeMap(0, 1, 0);
        FinishMapChange();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
        ASSERT_EQ(g_MapMode.areaNumber, 0);
        for (int i = 0; i < 120 && (g_MapMode.inputLock & 0x2) == 0; ++i) game.Frame();
        game.MouseDown(0);
        game.Frames(2);
        game.MouseUp(0);
        for (int i = 0; i < 60 && (g_MapMode.entryTimer != 0 || g_MapMode.inputLock != 0); ++i) game.Frame();
        ASSERT_EQ(g_MapMode.inputLock, 0u);
    }
    // A script's view of an expression: its value as a command argument.
    static std::int32_t ScriptValue(const std::string& text) {
        const tools::AsmResult assembled = tools::AssembleEventScript("Goto " + text + "\n");
        EXPECT_TRUE(assembled.ok) << text;
        const std::vector<std::uint8_t> bytes(assembled.bytes.begin() + 8, assembled.bytes.end() - 4);
        ScriptByteReader reader(bytes);
        CEventExpr expr;
        EXPECT_TRUE(expr.Read(reader)) << text;
        return expr.Evaluate();
    }

    test::GameHarness game;
};

TEST_F(MapRunTest, ThePartyLeavesTheVillageByItsRoadAndMovesOnBetweenTwoFields) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());

    // The camera is steered down from the church until the south road's exit
    // (point 4) is found and in view.
    const CMapObj& road = g_MapMode.MovePoint(4);
    const auto link = g_AreaTable[0].FindLink(4);
    ASSERT_TRUE(link.has_value());
    ASSERT_EQ(link->area, 5);
    const auto inView = [&road] {
        double left = 0.0, top = 0.0;
        g_MapMode.GetViewOrigin(left, top);
        return road.y - top < 768.0 - 32.0;
    };
    game.KeyDown(Key::Down);
    for (int i = 0; i < 120 && (g_GameRecord.mapFlags[static_cast<std::size_t>(link->linkId)] == 0 || !inView()); ++i)
        game.Frame();
    game.KeyUp(Key::Down);
    game.Frames(2);
    EXPECT_EQ(g_GameRecord.mapFlags[static_cast<std::size_t>(link->linkId)], 1);
    double originX = 0.0, originY = 0.0;
    g_MapMode.GetViewOrigin(originX, originY);
    EXPECT_GE(road.x - originX, 0.0);
    EXPECT_LT(road.x - originX, 1024.0);
    EXPECT_GE(road.y - originY, 0.0);
    EXPECT_LT(road.y - originY, 768.0);

    ClickMapPoint(road.x, road.y);
    ASSERT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(FinishMapChange(), 255u) << "the map changed behind full black";
    ASSERT_EQ(g_MapMode.areaNumber, 5);
    const CMapObj& arrival = g_MapMode.MovePoint(0);
    EXPECT_EQ(g_MapMode.Unit(0).x, arrival.x);
    EXPECT_EQ(g_MapMode.Unit(0).y, arrival.y);
    EXPECT_TRUE(Log().empty()) << "a village was left";
    EXPECT_EQ(g_MapMode.mapFlags[0], 1) << "the entry script ran";
    EXPECT_GT(g_MapMode.arrivalCountdown, 0) << "the region's banner counts";

    // On through point 1: the camera is put over it, it is clicked, and the
    // party walks to it until a member is in reach.
    const CMapObj& onward = g_MapMode.MovePoint(1);
    g_MapMode.cameraX = onward.x;
    g_MapMode.cameraY = onward.y;
    game.Frame();
    ClickMapPoint(onward.x, onward.y);
    for (int i = 0; i < 1200 && !g_ModeChangeRequest.pending; ++i) game.Frame();
    ASSERT_TRUE(g_ModeChangeRequest.pending);
    FinishMapChange();
    ASSERT_EQ(g_MapMode.areaNumber, 6);
    EXPECT_EQ(Log(), (std::vector<std::string>{"===== エリア移動 =====", "　　千里の一歩", "　　　→小高い丘", ""}));
    EXPECT_EQ(g_MapMode.mapFlags[0], 1);
}

// A chest opened on the map stays open through a save and a load: it pays
// nothing again, the scripts see it open and the chests found are counted.
TEST_F(MapRunTest, AnOpenedChestStaysOpenThroughASaveAndALoadAndTheScriptsSeeIt) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    constexpr std::int32_t kChest = 7;
    // Two tiles right of the first member, in view and in reach.
    const auto PlaceChest = [] {
        const std::int32_t tileX = static_cast<std::int32_t>(g_MapMode.Unit(0).x) / 32 + 2;
        const std::int32_t tileY = static_cast<std::int32_t>(g_MapMode.Unit(0).y) / 32;
        const std::int32_t slot = g_MapMode.PlaceTreasure(kLastHeapSlot, kChest, tileX, tileY);
        return g_MapMode.objects[static_cast<std::size_t>(slot)];
    };
    const CMapObj* chest = PlaceChest();
    ASSERT_NE(chest, nullptr);
    game.Frame();
    double drawX = 0.0, drawY = 0.0;
    chest->GetDrawPosition(drawX, drawY);
    ClickMapPoint(drawX, drawY);
    game.Frames(2);
    ASSERT_FALSE(chest->IsUnclaimed()) << "the click opened it";
    EXPECT_EQ(ScriptValue("Tresure[7]"), 1);
    ASSERT_TRUE(SaveGame(g_GameRecord, 0));

    g_GameRecord.Reset();  // another game in between
    EXPECT_EQ(ScriptValue("Tresure[7]"), 0);

    ASSERT_TRUE(LoadGame(0));
    FinishMapChange();
    EXPECT_EQ(ScriptValue("Tresure[7]"), 1);
    EXPECT_EQ(ScriptValue("Tresure[8]"), 0);
    EXPECT_EQ(g_GameRecord.statistics.chestsFound, 1);
    const CMapObj* again = PlaceChest();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsUnclaimed());
    EXPECT_EQ(again->GetInteractFlags(), 0u);
}


// Region 10 counts its chests by the chest flags 0 to 4 and 359, numbers the
// village's buildings 1 to 4 also bear as places. Going into each building by
// its door marks the building seen and opens none of those chests; opening
// the chest numbered like the workshop raises the share to 1 of 6.
TEST_F(MapRunTest, VisitingTheVillageBuildingsLeavesTheFirstRegionsChestsShutUntilOneIsOpened) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    constexpr std::int32_t kFirstRegion = 10;
    EXPECT_EQ(GetRegionExploredPercent(g_GameRecord, kFirstRegion), 0);

    for (std::int32_t door = 0; door < 4; ++door) {
        const std::int32_t building = door + 1;
        SCOPED_TRACE(testing::Message() << "building " << building);
        if (g_MapMode.areaNumber != 0) {
            ChangeMap(0, g_MapMode.areaNumber, 0);
            FinishMapChange();
            for (int i = 0; i < 60 && (g_MapMode.entryTimer != 0 || g_MapMode.inputLock != 0); ++i) game.Frame();
        }
        ASSERT_EQ(g_MapMode.areaNumber, 0);
        const CMapObj& entrance = g_MapMode.MovePoint(door);
        g_MapMode.cameraX = entrance.x;
        g_MapMode.cameraY = entrance.y;
        game.Frame();
        ClickMapPoint(entrance.x, entrance.y);
        for (int i = 0; i < 1200 && !g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_TRUE(g_ModeChangeRequest.pending) << "the party reached the door";
        FinishMapChange();
        EXPECT_EQ(g_MapMode.areaNumber, building);
        EXPECT_EQ(g_GameRecord.placeSeenFlags[static_cast<std::size_t>(building)], 1);
        EXPECT_EQ(GetRegionExploredPercent(g_GameRecord, kFirstRegion), 0);
    }

    ChangeMap(0, g_MapMode.areaNumber, 0);
    FinishMapChange();
    for (int i = 0; i < 60 && (g_MapMode.entryTimer != 0 || g_MapMode.inputLock != 0); ++i) game.Frame();
    constexpr std::int32_t kWorkshopsNumber = 3;
    const std::int32_t tileX = static_cast<std::int32_t>(g_MapMode.Unit(0).x) / 32 + 2;
    const std::int32_t tileY = static_cast<std::int32_t>(g_MapMode.Unit(0).y) / 32;
    const std::int32_t slot = g_MapMode.PlaceTreasure(kLastHeapSlot, kWorkshopsNumber, tileX, tileY);
    const CMapObj* chest = g_MapMode.objects[static_cast<std::size_t>(slot)];
    ASSERT_NE(chest, nullptr);
    game.Frame();
    double drawX = 0.0, drawY = 0.0;
    chest->GetDrawPosition(drawX, drawY);
    ClickMapPoint(drawX, drawY);
    game.Frames(2);
    ASSERT_FALSE(chest->IsUnclaimed()) << "the click opened it";
    EXPECT_EQ(GetRegionExploredPercent(g_GameRecord, kFirstRegion), 16);  // 100 x 1 / 6
}

// The README's second step in its own order: a word with the priest, who is
// left with "やめる", then the elder's "贈り物", whose three iron swords are
// in the stock. The priest's talk lets go of the priest, not of the elder.
TEST_F(MapRunTest, AfterAWordWithThePriestTheEldersGiftGivesThreeIronSwords) {
    constexpr std::int32_t kIronSword = 1;
    constexpr std::size_t kElderSlot = 93, kPriestSlot = 95;
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    const auto* priest = dynamic_cast<const CPersonObj*>(g_MapMode.objects[kPriestSlot]);
    const auto* elder = dynamic_cast<const CPersonObj*>(g_MapMode.objects[kElderSlot]);
    ASSERT_NE(priest, nullptr);
    ASSERT_NE(elder, nullptr);
    const std::int32_t swordsBefore = g_GameRecord.stock[kIronSword].Get();

    ASSERT_NO_FATAL_FAILURE(ClickOn(*priest));
    ASSERT_TRUE(Answered(60)) << "the priest answers";
    game.Frames(8);
    for (int row = 0; row < 3; ++row) game.Tap(Key::Down);
    game.Tap(Key::Space);  // "やめる", the fourth row
    ASSERT_TRUE(CloseEverything(120));
    EXPECT_EQ(priest->talking, 0) << "the priest is let go";
    EXPECT_EQ(priest->busy, 0);
    EXPECT_EQ(elder->options & 0x40000u, 0u) << "the elder can still be pointed at";

    ASSERT_NO_FATAL_FAILURE(ClickOn(*elder));
    ASSERT_TRUE(Answered(60)) << "the elder answers";
    game.Frames(8);
    game.Tap(Key::Down);
    game.Tap(Key::Space);  // "贈り物"
    ASSERT_TRUE(CloseEverything(120));
    EXPECT_EQ(g_GameRecord.stock[kIronSword].Get(), swordsBefore + 3);
    EXPECT_EQ(elder->talking, 0);
}

// Every person the sample's scripts place, and the ship a crossing's map
// puts at the harbour, answers a click twice in a row: each talk, left by its
// cancels and closed messages, lets go of the one it stopped and of the
// party's input, and that one can be pointed at again.
TEST_F(MapRunTest, EveryPersonOfEverySampleMapAnswersTwiceInARow) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    // People are placed by the maps' scripts only: the maps with a script,
    // the village's region first, so that the party never comes home.
    std::vector<std::int32_t> places;
    for (const auto& entry : std::filesystem::directory_iterator(game.folder.Path() / "data_r" / "event")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("event")) places.push_back(std::stoi(name.substr(5)));
    }
    std::sort(places.begin(), places.end());
    const std::int32_t villageRegion = g_AreaTable[0].region;
    std::stable_partition(places.begin(), places.end(), [villageRegion](std::int32_t place) {
        return g_AreaTable[static_cast<std::size_t>(place)].region == villageRegion;
    });
    int people = 0, ships = 0;
    for (const std::int32_t place : places) {
        SCOPED_TRACE("map " + std::to_string(place));
        if (g_MapMode.areaNumber != place) {
            ChangeMap(place, g_MapMode.areaNumber, 0);
            FinishMapChange();
        }
        ASSERT_TRUE(CloseEverything()) << "the map takes commands (lock " << g_MapMode.inputLock << ")";
        if (g_MapMode.areaNumber != place) continue;  // its entry script sends the party on
        // The pointer rests in the middle of the screen, where it scrolls
        // nothing: the harbour's ship lies at its berth beside the party.
        game.window.events.push_back({.type = WindowEventType::MouseMove, .x = 512, .y = 384});
        game.Frame();
        for (std::int32_t slot = kFirstHeapSlot; slot <= kLastHeapSlot; ++slot) {
            const CMapObj* object = g_MapMode.objects[static_cast<std::size_t>(slot)];
            const auto* person = dynamic_cast<const CPersonObj*>(object);
            const auto* ship = dynamic_cast<const CShipObj*>(object);
            if (person == nullptr && ship == nullptr) continue;
            const CMoveObj& talker = person != nullptr ? static_cast<const CMoveObj&>(*person) : *ship;
            SCOPED_TRACE((person != nullptr ? "the person in slot " : "the ship in slot ") + std::to_string(slot));
            ++(person != nullptr ? people : ships);
            // The ship comes in where the party does, over the road's end,
            // and sails after the middle of the view as far as its berth
            // beside the landing lets it.
            if (ship != nullptr) game.Frames(300);
            for (int talk = 1; talk <= 2; ++talk) {
                SCOPED_TRACE("talk " + std::to_string(talk));
                ASSERT_NO_FATAL_FAILURE(ClickOn(talker, person != nullptr));
                ASSERT_TRUE(Answered(600)) << "it answers";
                ASSERT_TRUE(CloseEverything()) << "the talk ends (lock " << g_MapMode.inputLock << ")";
                ASSERT_EQ(g_MapMode.areaNumber, place) << "the click took no exit";
                if (person != nullptr) {
                    EXPECT_EQ(person->talking, 0) << "the person is let go";
                }
                EXPECT_EQ(talker.busy, 0);
                EXPECT_EQ(talker.options & 0x40000u, 0u) << "it can be pointed at";
            }
        }
    }
    EXPECT_EQ(people, 9) << "the elder, the shopkeeper, the two priests, the farmer, the smith, the keeper, the "
                            "fisherman, the harbour hand";
    EXPECT_EQ(ships, 1) << "the harbour's ship";
}

// The farm's farmer and the record room's keeper serve as the village's
// other people do: a click, his words or his choice, then his menu (the
// farm; the records, whose first row is the achievements; the export).
TEST_F(MapRunTest, TheFarmerAndTheKeeperOpenTheFarmTheRecordsAndTheExport) {
    constexpr std::int32_t kFarm = 2, kRecordRoom = 4;
    constexpr std::size_t kServingSlot = 93;
    const struct {
        std::int32_t place;
        int row;  // the choice's row, -1 for a talk without one
        bool (*opened)(const CMenuData*);
        bool firstRowIsTheAchievements;
    } cases[] = {
        {kFarm, -1, [](const CMenuData* m) { return dynamic_cast<const CFarmMenu*>(m) != nullptr; }, false},
        {kRecordRoom, 0, [](const CMenuData* m) { return dynamic_cast<const CRecordMenu*>(m) != nullptr; }, true},
        {kRecordRoom, 1, [](const CMenuData* m) { return dynamic_cast<const CSaveHTMLMenu*>(m) != nullptr; }, false},
    };
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.place) + " row " + std::to_string(c.row));
        if (g_MapMode.areaNumber != c.place) {
            ChangeMap(c.place, g_MapMode.areaNumber, 0);
            FinishMapChange();
            ASSERT_TRUE(CloseEverything());
        }
        const CMapObj* person = g_MapMode.objects[kServingSlot];
        ASSERT_NE(dynamic_cast<const CPersonObj*>(person), nullptr);
        ASSERT_NO_FATAL_FAILURE(ClickOn(*person));
        ASSERT_TRUE(Answered(60));
        if (c.row < 0) {
            game.MouseDown(0);
            game.Frames(2);
            game.MouseUp(0);
        } else {
            game.Frames(8);
            for (int i = 0; i < c.row; ++i) game.Tap(Key::Down);
            game.Tap(Key::Space);
        }
        for (int i = 0; i < 40 && !c.opened(g_MenuRoot.next.get()); ++i) game.Frame();
        EXPECT_TRUE(c.opened(g_MenuRoot.next.get()));
        if (c.firstRowIsTheAchievements) {
            game.Frames(8);
            game.Tap(Key::Space);
            for (int i = 0; i < 20 && dynamic_cast<const CAchievementMenu*>(g_MenuRoot.next->next.get()) == nullptr;
                 ++i)
                game.Frame();
            EXPECT_NE(dynamic_cast<const CAchievementMenu*>(g_MenuRoot.next->next.get()), nullptr)
                << "the records' first row opens the achievements";
        }
        ASSERT_TRUE(CloseEverything());
    }
}

// The village's seven points, each clicked from the village: each leads to
// the map its link names, and that map has data (its file was read).
TEST_F(MapRunTest, EachOfTheVillagesSevenPointsLeadsToAMapWithData) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    for (std::int32_t point = 0; point < 7; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        if (g_MapMode.areaNumber != 0) {
            ChangeMap(0, g_MapMode.areaNumber, 0);
            FinishMapChange();
            ASSERT_TRUE(CloseEverything());
        }
        const auto link = g_AreaTable[0].FindLink(point);
        ASSERT_TRUE(link.has_value());
        ASSERT_NO_FATAL_FAILURE(ClickOn(g_MapMode.MovePoint(point)));
        for (int i = 0; i < 120 && !g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_TRUE(g_ModeChangeRequest.pending) << "the point is taken";
        FinishMapChange();
        EXPECT_EQ(g_MapMode.areaNumber, link->area);
        EXPECT_TRUE(g_MapMode.MapFileRead()) << "map " << link->area << " has data";
        EXPECT_GT(g_MapMode.MovePoint(link->point).active, 0) << "the party arrives at a point of the map";
    }
}

// A move into a place whose map file was removed is refused: no fade, the
// party stays on the village (at the door it walked to), one warning names
// the file, and the party goes on taking commands (another door leads in).
TEST_F(MapRunTest, AMoveIntoAPlaceWhoseMapFileIsRemovedLeavesThePartyWhereItWas) {
    constexpr std::int32_t kFarmDoor = 1, kWorkshopDoor = 2;
    ASSERT_TRUE(std::filesystem::remove(game.folder.Path() / "data_r" / "mapdata" / "002"));
    ASSERT_NO_FATAL_FAILURE(ArriveInTheVillage());
    {
        const test::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(ClickOn(g_MapMode.MovePoint(kFarmDoor)));
        game.Frames(60);
        EXPECT_FALSE(g_ModeChangeRequest.pending) << "no move starts";
        EXPECT_EQ(g_MapMode.areaNumber, 0);
        EXPECT_EQ(g_MapMode.selectedObject, nullptr) << "the door is let go";
        EXPECT_EQ(g_MapMode.inputLock, 0u);
        for (std::int32_t member = 0; member < 5; ++member)
            EXPECT_NE(g_MapMode.Unit(member).active, 0) << "member " << member << " stands on the village";
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "data_r/mapdata/002")) << log.Text();
    }
    ASSERT_NO_FATAL_FAILURE(ClickOn(g_MapMode.MovePoint(kWorkshopDoor)));
    for (int i = 0; i < 120 && !g_ModeChangeRequest.pending; ++i) game.Frame();
    FinishMapChange();
    EXPECT_EQ(g_MapMode.areaNumber, 3) << "the workshop's door still leads in";
}

}  // namespace
}  // namespace qm
