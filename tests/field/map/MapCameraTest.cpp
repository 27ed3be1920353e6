/*
 * Checks how the map camera moves: by held keys, by the pointer near a window edge, by the wheel's
 * zoom, by the automatic pull toward the selected object, and by the pull toward the nearest party
 * member, before it is held inside the map. It also checks the party's goal, which is taken from
 * the camera position and pushed out of walls. Input reaches the camera through the global button
 * array, the option words of the game record and the fake seam's answers about units. Tests put
 * the camera at a known point before each call, because it moves from where it stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/DataTables.h"
#include "field/map/MapCamera.h"
#include "field/map/MapMode.h"
#include "field/objects/ObjectRecord.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "support/FakeMapUnitSeam.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class MapCameraTest : public ::testing::Test {
protected:
    MapCameraTest() {
        map->Setup(false);
        // A map of 100 x 100 tiles is 3200 pixels a side, so the camera at 1000 or 1600 is well
        // away from the borders and the clamp cannot disturb the other checks.
        map->width = 100;
        map->height = 100;
        map->cameraX = 1000.0;
        map->cameraY = 1000.0;
        g_Input->buttons.fill(0);
        // With the automatic camera off and scroll method 3, which takes both keys and pointer, a
        // test meets only the movement it asks for.
        g_GameRecord.OptionWord(kAutoCameraOption) = 0;
        g_GameRecord.OptionWord(kScrollMethodOption) = 3;
    }
    // The buttons are global, so a key left held would scroll the camera in a later test.
    ~MapCameraTest() override { g_Input->buttons.fill(0); }

    // Party slot `slot` in play at a map point, walking at `speed`.
    void PutMember(std::int32_t slot, double x, double y, double speed) {
        CMoveObj& unit = map->Unit(slot);
        unit.active = 1;
        unit.x = x;
        unit.y = y;
        // The walking speed is not a field of the unit here: the camera gets it from the seam.
        seam.units[static_cast<std::size_t>(slot)].speed = speed;
    }
    void Hold(std::initializer_list<int> buttons) {
        g_Input->buttons.fill(0);
        for (int b : buttons) g_Input->buttons[static_cast<std::size_t>(b)] = 1;
    }
    // A block record over one tile.
    void Wall(std::int32_t tx, std::int32_t ty) {
        // The number is the record's index, so it has to be taken before the record is added.
        const auto number = static_cast<std::int32_t>(map->blocks.size());
        map->blocks.push_back(CMapBlock{tx * 32, tx * 32 + 32, ty * 32, ty * 32 + 32, kBlockImpassable});
        // The layer is stored column by column: x selects the run of kMapSide entries and y the
        // entry within it.
        map->blockLayer[static_cast<std::size_t>(tx) * kMapSide + static_cast<std::size_t>(ty)] = number;
    }

    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
};

TEST_F(MapCameraTest, KeysMoveAtTheFastestStandingMembersPaceAndDiagonalsByTheHalfRootOfTwo) {
    const double h = std::sqrt(2.0) * 0.5;
    // The base pace is the walking speed times 8 / 15, so 7.5 gives 4 pixels. With option bit 1 a
    // pace below 2.5, or 3.75 with the ship feature, is raised to that: 1.5 gives only 0.8 and is
    // lifted, while 4 stays.
    const struct {
        std::uint8_t village;
        std::uint32_t option;
        bool feature;
        double speed;  // member 1's walking speed (member 0, faster, is down)
        std::initializer_list<int> keys;
        double dx, dy;
    } cases[] = {
        {0, 0, false, 3.75, {Button::Left}, -2.0, 0.0},                 // 3.75 x 8 / 15
        {0, 0, false, 3.75, {Button::Left, Button::Up}, -2.0 * h, -2.0 * h},
        {0, 0, false, 3.75, {Button::Left, Button::Right}, 0.0, 0.0},  // held, but they cancel
        {0, 0, false, 7.5, {Button::Down, Button::Right}, 4.0 * h, 4.0 * h},
        {1, 0, false, 3.75, {Button::Right}, 8.0, 0.0},                 // a village: always 8
        {1, 0, false, 3.75, {Button::Left, Button::Up}, -8.0 * h, -8.0 * h},
        {0, 0x2, false, 1.5, {Button::Up}, 0.0, -2.5},                  // 0.8 raised by option bit 1
        {0, 0x2, true, 1.5, {Button::Up}, 0.0, -3.75},
        {0, 0x2, false, 7.5, {Button::Up}, 0.0, -4.0},                  // above the least speed
    };
    for (const auto& c : cases) {
        // Were the fallen member counted, its speed of 30 would give 16 pixels a frame. Both
        // members stand at the camera's own point so that the pull toward the party adds nothing.
        PutMember(0, 1600.0, 1600.0, 30.0);
        seam.units[0].down = true;
        PutMember(1, 1600.0, 1600.0, c.speed);
        map->villageFlag = c.village;
        map->mapOption = c.option;
        g_ObjectRecord.fastShip = c.feature ? 1 : 0;
        map->cameraX = map->cameraY = 1600.0;
        Hold(c.keys);
        // (512, 384) is the middle of the 1024 x 768 view, where the pointer scrolls nothing.
        map->UpdateCamera(512, 384, 0);
        EXPECT_NEAR(map->cameraX - 1600.0, c.dx, 1e-9) << c.speed << " village " << int(c.village);
        EXPECT_NEAR(map->cameraY - 1600.0, c.dy, 1e-9) << c.speed << " village " << int(c.village);
    }
    // The ship feature is global and must not carry over into another test.
    g_ObjectRecord.fastShip = 0;
}

TEST_F(MapCameraTest, ThePointerNearAnEdgeScrollsInProportionUnlessKeysOnlyOrOutsideTheWindow) {
    map->villageFlag = 1;
    map->cameraX = map->cameraY = 1600.0;
    // Scrolling starts 160 pixels from an edge and grows to 8 pixels at the edge itself. At x 80
    // that is 8 x 80 / 160 = 4, at x 150 it is 0.5, and at (160, 608) both axes are exactly on the
    // border and give 0.
    const struct {
        std::int32_t method, mouseState, x, y;
        std::initializer_list<int> keys;
        double dx, dy;
    } cases[] = {
        {3, 2, 80, 384, {}, -4.0, 0.0},    {3, 2, 944, 384, {}, 4.0, 0.0},
        {3, 2, 512, 0, {}, 0.0, -8.0},     {3, 2, 512, 688, {}, 0.0, 4.0},
        {3, 2, 150, 384, {}, -0.5, 0.0},   {3, 2, 160, 608, {}, 0.0, 0.0},
        {1, 2, 80, 384, {}, 0.0, 0.0},     // keyboard only
        {3, 0, 80, 384, {}, 0.0, 0.0},     // the pointer has left the window
        {3, 2, 80, 384, {Button::Down}, 0.0, 8.0},   // a key held: the keys win
        {2, 2, 80, 384, {Button::Down}, -4.0, 0.0},  // mouse only: the key is ignored
    };
    for (const auto& c : cases) {
        g_GameRecord.OptionWord(kScrollMethodOption) = c.method;
        seam.mouseState = c.mouseState;
        Hold(c.keys);
        map->cameraX = map->cameraY = 1600.0;
        map->UpdateCamera(c.x, c.y, 0);
        EXPECT_DOUBLE_EQ(map->cameraX - 1600.0, c.dx) << c.method << " " << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(map->cameraY - 1600.0, c.dy) << c.method << " " << c.x << "," << c.y;
    }
}

TEST_F(MapCameraTest, TheWheelStepsTheZoomByATenthWithin1And2) {
    map->villageFlag = 1;
    // Only the wheel's direction counts: -240 takes one tenth off, just as -120 would. The result
    // is then held within the limits, so 1.05 stops at 1.0 and does not reach 0.95.
    const struct {
        double zoom;
        std::int32_t wheel;
        double expected;
    } cases[] = {{2.0, 120, 2.0}, {1.05, -120, 1.0}, {1.5, 120, 1.6}, {1.5, -240, 1.4}, {1.0, 0, 1.0}};
    for (const auto& c : cases) {
        map->zoom = c.zoom;
        map->UpdateCamera(512, 384, c.wheel);
        EXPECT_NEAR(map->zoom, c.expected, 1e-12) << c.zoom << " " << c.wheel;
    }
}

TEST_F(MapCameraTest, TheAutomaticCameraStepsAtMost8PixelsBeyondItsDeadZone) {
    // The dead zone grows by a tile for each 10 points of strength below 100, in whole tiles:
    // strength 1 gives 9.9, cut to 9.
    EXPECT_EQ(AutoCameraDeadZoneTiles(100), 0);
    EXPECT_EQ(AutoCameraDeadZoneTiles(50), 5);
    EXPECT_EQ(AutoCameraDeadZoneTiles(1), 9);
    EXPECT_EQ(AutoCameraDeadZoneTiles(150), 0);  // not below 0

    PutMember(0, 1000.0, 1000.0, 3.0);  // near the camera: no pull
    CMapObj& target = map->Unit(21);
    target.active = 1;
    map->selectedObject = &target;
    // At strength 50 and zoom 1 the dead zone is 5 x 32 = 160 pixels, so a target 165 away moves
    // the camera 5. At full strength a target 100 away is cut to the limit of 8, and one 5 away is
    // reached exactly. An entry timer of 17 holds the camera still, while -16 lets it move.
    const struct {
        std::int32_t strength, timer;
        double zoom, targetX, expected;
    } cases[] = {
        {100, 0, 1.0, 1100.0, 1008.0}, {100, 0, 1.0, 1005.0, 1005.0}, {50, 0, 1.0, 1165.0, 1005.0},
        {50, 0, 1.0, 1150.0, 1000.0},  // inside 5 tiles
        {50, 0, 2.0, 1100.0, 1008.0},  // 5 tiles at zoom 2 are 80 pixels
        {100, 17, 1.0, 1100.0, 1000.0}, {100, -16, 1.0, 1100.0, 1008.0}, {0, 0, 1.0, 1100.0, 1000.0},
    };
    for (const auto& c : cases) {
        g_GameRecord.OptionWord(kAutoCameraOption) = c.strength;
        map->entryTimer = c.timer;
        map->zoom = c.zoom;
        target.x = c.targetX;
        target.y = 1000.0;
        map->cameraX = map->cameraY = 1000.0;
        map->UpdateCamera(512, 384, 0);
        EXPECT_DOUBLE_EQ(map->cameraX, c.expected) << c.strength << " " << c.targetX << " timer " << c.timer;
        EXPECT_DOUBLE_EQ(map->cameraY, 1000.0);
    }
    // A village has no automatic camera.
    g_GameRecord.OptionWord(kAutoCameraOption) = 100;
    map->entryTimer = 0;
    map->zoom = 1.0;
    map->villageFlag = 1;
    map->cameraX = 1000.0;
    map->UpdateCamera(512, 384, 0);
    EXPECT_DOUBLE_EQ(map->cameraX, 1000.0);
}

TEST_F(MapCameraTest, TheCameraIsPulledAnEighthTowardTheNearestMembersReachAndHeldInsideTheMap) {
    // Reach at zoom 1 is (10 + 1) x 32 = 352: from 500 away the target is 148
    // toward the member, an eighth of it 18.5.
    PutMember(0, 1500.0, 1000.0, 3.0);
    map->ClampCamera(false);
    EXPECT_DOUBLE_EQ(map->cameraX, 1018.5);
    EXPECT_DOUBLE_EQ(map->cameraY, 1000.0);
    // Within reach, or following nobody: no pull.
    map->cameraX = 1200.0;
    map->ClampCamera(false);
    EXPECT_DOUBLE_EQ(map->cameraX, 1200.0);
    seam.units[0].exempt = true;
    map->cameraX = 1000.0;
    map->ClampCamera(false);
    EXPECT_DOUBLE_EQ(map->cameraX, 1000.0);
    // With the member out of play the cases below see only the holding at the map's borders.
    map->Unit(0).active = 0;

    // A village keeps the whole view on the map: half of 1024 x 768 from each side, divided by the
    // zoom. A field allows half that margin, 256 and 192 at zoom 1. On the map 10 tiles wide the
    // two limits cross, 256 from the left and 320 - 256 = 64 from the right, and the right one
    // wins.
    const struct {
        bool village;
        double zoom, x, y;
        std::int32_t width;
        double expectedX, expectedY;
    } cases[] = {
        {true, 1.0, 100.0, 100.0, 100, 512.0, 384.0},  {true, 1.0, 3100.0, 3190.0, 100, 2688.0, 2816.0},
        {true, 2.0, 100.0, 100.0, 100, 256.0, 192.0},  {false, 1.0, 100.0, 100.0, 100, 256.0, 192.0},
        {false, 2.0, 3199.0, 50.0, 100, 3072.0, 96.0}, {false, 1.0, 100.0, 100.0, 10, 64.0, 192.0},
    };
    for (const auto& c : cases) {
        map->zoom = c.zoom;
        map->width = c.width;
        map->cameraX = c.x;
        map->cameraY = c.y;
        map->ClampCamera(c.village);
        EXPECT_DOUBLE_EQ(map->cameraX, c.expectedX) << c.village << " zoom " << c.zoom << " x " << c.x;
        EXPECT_DOUBLE_EQ(map->cameraY, c.expectedY) << c.village << " zoom " << c.zoom << " y " << c.y;
    }
}

TEST_F(MapCameraTest, TheNearestMemberSkipsAbsentDownBlockedAndOnRequestExemptMembers) {
    // Members 3 and 4 stand much nearer than the rest but are down and blocked, so choosing by
    // distance alone would return one of them.
    PutMember(0, 100.0, 0.0, 3.0);
    PutMember(1, 30.0, 40.0, 3.0);   // 50 away
    PutMember(2, 0.0, 50.0, 3.0);    // also 50: the first stays
    PutMember(3, 10.0, 0.0, 3.0);
    seam.units[3].down = true;
    PutMember(4, 0.0, 5.0, 3.0);
    seam.units[4].blocked = true;
    double distance = 0.0;
    EXPECT_EQ(map->FindNearestMember(0, 0, &distance, true), 1);
    EXPECT_DOUBLE_EQ(distance, 50.0);
    // The last argument decides whether exempt members are passed over. The distance pointer may
    // be null.
    seam.units[1].exempt = true;
    EXPECT_EQ(map->FindNearestMember(0, 0, nullptr, false), 1);
    EXPECT_EQ(map->FindNearestMember(0, 0, nullptr, true), 2);
    for (std::int32_t slot = 0; slot < 5; ++slot) map->Unit(slot).active = 0;
    EXPECT_EQ(map->FindNearestMember(0, 0, &distance, true), -1);
}

TEST_F(MapCameraTest, AGoalOnAWallIsPushedToTheFarEdgeOfTheFreeTileItLeansToward) {
    Wall(10, 10);
    Wall(20, 10);  // a row of three: 19..21
    Wall(19, 10);
    Wall(21, 10);
    Wall(30, 10);  // free itself, a wall to the right
    // The number is far beyond the five records made above, so it must be checked against their
    // count before it is used as an index.
    map->blockLayer[static_cast<std::size_t>(40) * kMapSide + 10] = 99;  // a number without a record
    // Tile 10 covers pixels 320 to 352 with its middle at 336, and the lean is measured from
    // there. x 340 leans right, so the goal goes to 384, the far edge of tile 11. At (330, 330)
    // both leans are 6, and the y axis takes the goal up to 288. Only the axis that is pushed
    // changes.
    const struct {
        double x, y, goalX, goalY;
    } cases[] = {
        {340.0, 336.0, 384.0, 336.0},  // leans right: out past tile 11
        {330.0, 330.0, 330.0, 288.0},  // leans up as much as left: the y axis first
        {332.0, 350.0, 332.0, 384.0},  // leans down
        {660.0, 336.0, 660.0, 384.0},  // both sides walled: tried right, left, then down
        {950.0, 336.0, 928.0, 336.0},  // tile 29 free, leaning into the wall at 30: out past 29
        {1296.0, 336.0, 1296.0, 336.0},  // a block number without a record is no wall
    };
    for (const auto& c : cases) {
        // The goal is worked out afresh from the camera, so the cases do not build on one another.
        map->cameraX = c.x;
        map->cameraY = c.y;
        map->UpdatePartyGoal();
        EXPECT_DOUBLE_EQ(map->goalX, c.goalX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(map->goalY, c.goalY) << c.x << "," << c.y;
    }
    // A column off the map and a tile without a wall both report that nothing was pushed.
    EXPECT_FALSE(map->PushGoalOutOfBlock(-1, 10));
    EXPECT_FALSE(map->PushGoalOutOfBlock(11, 10));
}

TEST_F(MapCameraTest, TheCameraReadsTheWordsTheSettingsScreenEdits) {
    InitOptionSettingTable();
    // Writes through the table's own pointers, as opposed to the option constants the other tests
    // use, so a row tied to the wrong word would show in the camera's movement.
    auto row = [](std::size_t n) -> std::int32_t& { return *g_OptionTable[n].setting; };
    PutMember(0, 1000.0, 1000.0, 3.0);
    CMapObj& target = map->Unit(21);
    target.active = 1;
    target.x = 1100.0;
    target.y = 1000.0;
    map->selectedObject = &target;
    // The neighbouring settings get values of their own, so a camera reading the wrong row would
    // behave differently.
    row(1) = 0;    // "SE音量" off
    row(2) = 100;  // "オートカメラ" at full strength: 8 pixels toward the selection
    row(3) = 2;    // "スクロール方式": マウス
    row(10) = 0;   // "ヘルプ文"
    map->UpdateCamera(512, 384, 0);
    EXPECT_DOUBLE_EQ(map->cameraX, 1008.0);
    row(2) = 0;
    row(3) = 1;    // キーボード: the pointer at the left edge scrolls nothing
    // Without a selection the automatic camera has no target, which leaves the pointer as the only
    // thing that could move the view.
    map->selectedObject = nullptr;
    map->cameraX = 1000.0;
    map->UpdateCamera(80, 384, 0);
    EXPECT_DOUBLE_EQ(map->cameraX, 1000.0);
    row(3) = 0;    // 併用: 4 pixels left
    // The map is a field here, and x 80 still gives 4 pixels although the member walks at only 3:
    // the pointer's pace does not follow the party's speed.
    map->UpdateCamera(80, 384, 0);
    EXPECT_DOUBLE_EQ(map->cameraX, 996.0);
}

}  // namespace
}  // namespace qm
