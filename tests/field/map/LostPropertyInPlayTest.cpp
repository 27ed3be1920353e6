// The spoils bag and lost property in the running game, as its start-up links
// the stock to the map: a material found out on a field goes into the bag, a
// fallen party leaves the bag where its first placed member fell, the point
// stands and is drawn there when the party comes back, and a party that can
// still walk picks it up; one that has all fallen takes nothing. Bags a save
// brings: one picked up in the village goes home at once, one lying off its
// map lies where the party comes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <limits>
#include <vector>

#include "battle/actions/ActionMakers.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/ActionUtilities.h"
#include "data/ActionRecipeTable.h"
#include "field/map/MapMode.h"
#include "field/objects/Pickups.h"
#include "field/units/BattleObj.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "menus/results/ReturnTownMenu.h"
#include "platform/Files.h"
#include "platform/TextureCache.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/SampleMapFiles.h"
#include "support/ImageFixtures.h"

namespace qm {
namespace {

constexpr std::int32_t kVillage = 0;  // the first village's exterior
constexpr std::int32_t kChurch = 1;   // where a loaded game starts
constexpr std::int32_t kField = 5;    // the first field
constexpr std::int32_t kHill = 6;
constexpr std::int32_t kMaterial = 700;
constexpr std::int32_t kOtherMaterial = 650;
constexpr std::int32_t kTopBagTotal = std::numeric_limits<std::int32_t>::max();
constexpr int kLostPropertySlot = 4;

class LostPropertyInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
        // The sheet the lost-property point draws from.
        const std::vector<Colour> sheet(256 * 256, 0xff808080);
        test::WriteGameImage("data_r\\character\\099", test::RgbaPicture(256, 256, sheet));
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 1, 20, false), 1);
    }

    static CLegacyObj* Point() { return dynamic_cast<CLegacyObj*>(g_MapMode.lostProperty); }
    static void FallAll() {
        for (CPlayerCharacter& member : g_GameRecord.party)
            if (member.inUse != 0) member.hp.Set(0);
    }
    // Runs the map's frames until the wipe-out has been counted (at most 200).
    static void RunUntilWipedOut() {
        const std::int32_t before = g_GameRecord.statistics.partiesWipedOut;
        for (int frame = 0; frame < 200 && g_GameRecord.statistics.partiesWipedOut == before; ++frame)
            g_MapMode.Update();
        ASSERT_EQ(g_GameRecord.statistics.partiesWipedOut, before + 1);
    }

    // The game as it stands written into a slot and read back by the game's
    // own load, which takes the party to the church.
    void SaveAndLoad() {
        ASSERT_TRUE(SaveGame(g_GameRecord, kLostPropertySlot));
        ASSERT_TRUE(LoadGame(kLostPropertySlot));
        WaitForMap(kChurch);
    }
    // Walks a road to `target`, with what leaving or entering the village does.
    void TakeTheRoadTo(std::int32_t target) {
        ChangeMap(target, g_MapMode.areaNumber, 0);
        WaitForMap(target);
    }
    void WaitForMap(std::int32_t target) {
        for (int frame = 0; frame < 100 && g_ModeChangeRequest.pending; ++frame) game.Frame();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
        ASSERT_EQ(g_MapMode.areaNumber, target);
    }

    test::GameHarness game;
};

TEST_F(LostPropertyInPlay, AMaterialFoundOnAFieldGoesIntoTheBagAndAWipeOutLeavesItWhereTheFirstPlacedMemberFell) {
    g_MapMode.EnterMap(kVillage, 0);
    AddItem(g_GameRecord, kMaterial, 2);
    EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), 2) << "in the village a material goes to the stock";
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kMaterial), 0);

    g_MapMode.EnterMap(kField, 0);
    AddItem(g_GameRecord, kMaterial, 3);
    EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), 2) << "the stock is not touched out in the field";
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kMaterial), 3);
    g_GameRecord.spoilsBag.total.Set(120);

    // Member 0's unit has left the map: member 1 is the first placed one.
    CMoveObj& first = g_MapMode.Unit(0);
    CMoveObj& second = g_MapMode.Unit(1);
    first.Deactivate();
    second.x = 345.75;
    second.y = 211.5;
    FallAll();
    RunUntilWipedOut();

    ASSERT_EQ(g_GameRecord.lostProperty.count(kField), 1u);
    EXPECT_EQ(g_GameRecord.lostProperty.size(), 1u);
    const CLegacy& left = g_GameRecord.lostProperty.at(kField);
    EXPECT_EQ(left.mapNumber, kField);
    EXPECT_EQ(left.x, 345);
    EXPECT_EQ(left.y, 211);
    EXPECT_EQ(left.GetCount(kMaterial), 3);
    EXPECT_EQ(left.total.Get(), 120);
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kMaterial), 0);
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 0);
    EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), 2);

    // With no member's unit on the map, the next haul joins the bag where
    // the view stands.
    AddItem(g_GameRecord, kOtherMaterial, 1);
    second.Deactivate();
    RunUntilWipedOut();
    EXPECT_EQ(g_GameRecord.lostProperty.size(), 1u);
    EXPECT_EQ(left.x, TruncatedToInt(g_MapMode.cameraX));
    EXPECT_EQ(left.y, TruncatedToInt(g_MapMode.cameraY));
    EXPECT_EQ(left.GetCount(kMaterial), 3);
    EXPECT_EQ(left.GetCount(kOtherMaterial), 1);
}

// While a map change's fade is past its middle, the field is not the map
// shown: a material goes to the stock.
TEST_F(LostPropertyInPlay, AMaterialFoundWhileTheMapIsChangingGoesToTheStock) {
    g_MapMode.EnterMap(kField, 0);
    const struct {
        std::int32_t timer;
        bool inBag;
    } cases[] = {{-17, false}, {-16, true}, {16, true}, {17, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        g_MapMode.entryTimer = c.timer;
        const std::int32_t stored = GetStoredCount(g_GameRecord, kMaterial);
        const std::int32_t carried = g_GameRecord.spoilsBag.GetCount(kMaterial);
        AddItem(g_GameRecord, kMaterial, 1);
        EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kMaterial), carried + (c.inBag ? 1 : 0));
        EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), stored + (c.inBag ? 0 : 1));
    }
    g_MapMode.entryTimer = 0;
}

TEST_F(LostPropertyInPlay, ComingBackThePointStandsAndIsDrawnWhereTheBagLiesAndTheWalkingPartyPicksItUp) {
    CLegacy& lying = AddLegacy(g_GameRecord, kField, 300, 260);
    lying.Add(kMaterial, 3);
    lying.total.Set(50);
    g_MapMode.EnterMap(kHill, 0);
    EXPECT_EQ(Point(), nullptr) << "the hill has no lost property";
    g_MapMode.EnterMap(kField, 0);
    CLegacyObj* point = Point();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 300);
    EXPECT_EQ(point->y, 260);

    // The 64-pixel cell is drawn with its centre a cell's half above the
    // foot of the point, wherever the view stands.
    ASSERT_NE(point->spriteSheet, nullptr);
    g_MapMode.cameraX = 420;
    g_MapMode.cameraY = 380;
    game.device.ClearRecord();
    g_MapMode.Draw();
    double originX = 0, originY = 0;
    g_MapMode.GetViewOrigin(originX, originY);
    const auto quads = game.device.QuadsWith(point->spriteSheet->texture);
    ASSERT_EQ(quads.size(), 1u);
    const double zoom = g_MapMode.zoom;
    EXPECT_NEAR(quads[0].left, zoom * (300 - originX - 32), 1.0);
    EXPECT_NEAR(quads[0].top, zoom * (260 - originY - 32), 1.0);
    EXPECT_NEAR(quads[0].Width(), zoom * 64, 1.0);

    // The party walks up to it; selected, it is picked up on the next frame.
    g_GameRecord.spoilsBag.Add(kMaterial, 1);
    g_GameRecord.spoilsBag.Add(kOtherMaterial, 2);
    g_GameRecord.spoilsBag.total.Set(7);
    g_MapMode.Unit(0).x = 310;
    g_MapMode.Unit(0).y = 270;
    g_MapMode.selectedObject = point;
    g_MapMode.Update();
    EXPECT_TRUE(g_GameRecord.lostProperty.empty());
    ASSERT_FALSE(g_MapMode.log.empty());
    EXPECT_EQ(g_MapMode.log[0].message, "遺失物を回収しました。");
    EXPECT_EQ(g_MapMode.log[0].colour, 0xff606060u) << "the map log's grey, as the map change's lines";
    EXPECT_EQ(point->active, 0);
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kMaterial), 4);
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kOtherMaterial), 2);
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 57);
    EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), 0);
}

// The village keeps no spoils: the next departure empties the bag. A bag
// lying there (a save may bring one) is home already when it is picked up:
// its items go into the stock and its experience to the village, as a
// return takes the spoils, and setting out leaves them there.
TEST_F(LostPropertyInPlay, ABagPickedUpInTheVillageIsHomeAndTheNextDepartureLeavesIt) {
    CLegacy& lying = AddLegacy(g_GameRecord, kChurch, 300, 260);
    lying.Add(kMaterial, 999);
    lying.Add(kOtherMaterial, 999);
    lying.total.Set(kTopBagTotal);
    SaveAndLoad();
    CLegacyObj* point = Point();
    ASSERT_NE(point, nullptr);
    g_MapMode.selectedObject = point;
    g_MapMode.Update();
    EXPECT_TRUE(g_GameRecord.lostProperty.empty());
    const auto expectHome = [] {
        EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), 999);
        EXPECT_EQ(GetStoredCount(g_GameRecord, kOtherMaterial), 999);
        EXPECT_TRUE(g_GameRecord.spoilsBag.entries.empty());
        // The largest int is far more than the 55,239,999 the 98 levels
        // need together: the village stands at its top.
        EXPECT_EQ(GetVillageLevel(g_GameRecord), 99);
    };
    expectHome();
    // The return-to-village menu counts the experience over; the player
    // closes it and sets out.
    EXPECT_NE(dynamic_cast<CReturnTownMenu*>(g_MenuRoot.next.get()), nullptr);
    CloseAllMenus(&g_MenuRoot);
    game.Frames(10);
    TakeTheRoadTo(kField);
    expectHome();
}

// The stock, and a bag, hold at most 999 of an item: what a bag brings past
// that is lost, and one line names it, item by item. In the village a bag
// picked up goes into the stock; on a field it joins the spoils bag.
TEST_F(LostPropertyInPlay, WhatABagBringsPastTheTopOf999IsNamedInTheLog) {
    const struct {
        std::int32_t map;
        const char* line;
    } cases[] = {
        {kChurch, "a bag emptied into the stock: past the count of 999, lost: item 700 x 11"},
        {kField, "a bag joined to another: past the count of 999, lost: item 700 x 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        g_GameRecord.lostProperty.clear();
        SetStockCount(g_GameRecord, kMaterial, 990);
        SetStockCount(g_GameRecord, kOtherMaterial, 0);
        CLegacy& lying = AddLegacy(g_GameRecord, c.map, 300, 260);
        lying.Add(kMaterial, 20);  // 990 + 20: 11 past the top
        lying.Add(kOtherMaterial, 5);
        SaveAndLoad();
        if (c.map != kChurch) {
            TakeTheRoadTo(c.map);
            SetStockCount(g_GameRecord, kMaterial, 0);  // the 990 are in the spoils bag this time
            g_GameRecord.spoilsBag.Add(kMaterial, 990);
        }
        CLegacyObj* point = Point();
        ASSERT_NE(point, nullptr);
        g_MapMode.Unit(0).x = 310;
        g_MapMode.Unit(0).y = 270;
        test::LogCapture log;
        g_MapMode.selectedObject = point;
        g_MapMode.Update();
        ASSERT_TRUE(g_GameRecord.lostProperty.empty());
        EXPECT_EQ(GetStockCount(g_GameRecord, kMaterial), 999);
        EXPECT_EQ(GetStockCount(g_GameRecord, kOtherMaterial), 5);
        EXPECT_EQ(std::ranges::count_if(log.lines, [&](const test::LoggedLine& line) { return line.text == c.line; }),
                  1)
            << log.Text();
    }
}

// A save may put a bag off its map, whose size the file does not know: the
// party would walk to the edge towards it. Coming there, the party finds it
// where it comes in, with a line, and the bag lies there from then on. The
// first field is 48 x 36 tiles, pixels 0..1535 across and 0..1151 down; the
// road from the village comes in at tile (2, 18), pixel (64, 576).
TEST_F(LostPropertyInPlay, ABagOffItsMapLiesWhereThePartyComesIn) {
    const struct {
        std::int32_t x, y;
        std::int32_t expectedX, expectedY;
    } cases[] = {
        {8192, 8192, 64, 576},
        {1536, 10, 64, 576},
        {10, 1152, 64, 576},
        {std::numeric_limits<std::int32_t>::min(), 300, 64, 576},
        {-1, -1, 64, 576},
        {1535, 1151, 1535, 1151},  // the last pixel: on the map
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        g_GameRecord.lostProperty.clear();
        AddLegacy(g_GameRecord, kField, c.x, c.y).Add(kMaterial, 3);
        SaveAndLoad();
        test::LogCapture log;
        TakeTheRoadTo(kField);
        CLegacyObj* point = Point();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->x, c.expectedX);
        EXPECT_EQ(point->y, c.expectedY);
        const CLegacy& bag = g_GameRecord.lostProperty.at(kField);
        EXPECT_EQ(bag.x, c.expectedX);
        EXPECT_EQ(bag.y, c.expectedY);
        const bool moved = c.x != c.expectedX || c.y != c.expectedY;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "lost property on map 5"), moved) << log.Text();
        if (moved) {
            EXPECT_GE(g_MapMode.FindMemberInReach(*point, nullptr, false), 0) << "the party reaches it";
        }
    }
}

TEST_F(LostPropertyInPlay, APartyThatHasAllFallenTakesNothingHome) {
    CLegacy& lying = AddLegacy(g_GameRecord, kField, 300, 260);
    lying.Add(kMaterial, 3);
    g_MapMode.EnterMap(kField, 0);
    CLegacyObj* point = Point();
    ASSERT_NE(point, nullptr);
    for (std::int32_t slot = 0; slot < 2; ++slot) {
        g_MapMode.Unit(slot).x = 300;
        g_MapMode.Unit(slot).y = 270;
    }
    AddItem(g_GameRecord, kOtherMaterial, 2);
    FallAll();

    // Nobody reaches it, and asked all the same it stays where it lies.
    EXPECT_EQ(g_MapMode.FindMemberInReach(*point, nullptr, false), -1);
    EXPECT_TRUE(point->Activate(g_MapMode, 0));
    EXPECT_EQ(point->active, 1);
    ASSERT_EQ(g_GameRecord.lostProperty.count(kField), 1u);

    // Selected while the party falls: the wipe-out's frame leaves both hauls
    // lying there, and none in the bag.
    g_MapMode.selectedObject = point;
    RunUntilWipedOut();
    ASSERT_EQ(g_GameRecord.lostProperty.count(kField), 1u);
    const CLegacy& left = g_GameRecord.lostProperty.at(kField);
    EXPECT_EQ(left.GetCount(kMaterial), 3);
    EXPECT_EQ(left.GetCount(kOtherMaterial), 2);
    EXPECT_EQ(left.x, 300);
    EXPECT_EQ(left.y, 270);
    EXPECT_TRUE(g_GameRecord.spoilsBag.entries.empty());
}

// A piece stolen from a member lies where the thief stood; the pieces the
// junk action replaces lie on the middle of the thief's tile. Either is found
// there when the party comes back.
TEST_F(LostPropertyInPlay, WhatAThiefTakesLiesWhereTheThiefStood) {
    constexpr std::int32_t kSword = 100, kArmour = 300;
    struct Case {
        const char* what;
        std::int32_t place;
        bool junk;
        std::int32_t expectedX, expectedY;
        std::int32_t item;
    } const cases[] = {
        {"stolen", kField, false, 517, 303, kSword},
        {"junked", kHill, true, 528, 304, kArmour},  // tile (16, 9)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_MapMode.EnterMap(c.place, 0);
        const std::int32_t slot = g_MapMode.SpawnEnemy(0, 20, 20, 0, false, false, true);
        ASSERT_LT(slot, kEnemyUnitCount);
        auto* thief = dynamic_cast<CBattleObj*>(&g_MapMode.Unit(kFirstEnemySlot + slot));
        auto* member = dynamic_cast<CBattleObj*>(&g_MapMode.Unit(0));
        ASSERT_NE(thief, nullptr);
        ASSERT_NE(member, nullptr);
        thief->x = 517.9;
        thief->y = 303.2;
        CPlayerCharacter& worn = g_GameRecord.party[0];
        if (c.junk) {
            worn.equipment.items[2] = kArmour;
            worn.slotCounts[static_cast<int>(EquipGroup::Armour)] = 1;
            CAction prototype(g_MapMode, thief, 365, 1, 0, false, false);
            const auto action = MakeSpecialAction(ActionClass::Action_365, ActionRecipeFor(365).levels[0].literals,
                                                  prototype, g_MapMode);
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->ApplySpecialResult(g_MapMode, *thief, *member, 1));
        } else {
            worn.equipment.items[0] = kSword;
            ASSERT_TRUE(StealEquipment(g_MapMode, *member, *thief, 0, true));
        }
        ASSERT_EQ(g_GameRecord.lostProperty.count(c.place), 1u);
        EXPECT_EQ(g_GameRecord.lostProperty.at(c.place).GetCount(c.item), 1);

        g_MapMode.EnterMap(kVillage, 0);
        g_MapMode.EnterMap(c.place, 0);
        const CLegacyObj* point = Point();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->x, c.expectedX);
        EXPECT_EQ(point->y, c.expectedY);
    }
}

}  // namespace
}  // namespace qm
