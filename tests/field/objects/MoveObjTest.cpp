#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "field/map/MapMode.h"
#include "field/objects/MoveObj.h"
#include "field/objects/MoveRules.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

constexpr double kPi = std::numbers::pi;

std::unique_ptr<CMapMode> EmptyMap(std::int32_t side) {
    auto map = std::make_unique<CMapMode>();
    map->width = side;
    map->height = side;
    return map;
}

// Runs frames until the walker stands or the frames run out; the frames used.
std::int32_t WalkUntilStanding(CMoveObj& walker, CMapMode& map, std::int32_t frames,
                               std::vector<std::pair<double, double>>* path = nullptr) {
    for (std::int32_t frame = 1; frame <= frames; ++frame) {
        walker.Update(0, 0, 1, map, 0);
        if (path != nullptr) path->emplace_back(walker.x, walker.y);
        if (walker.walking == 0 && walker.stepCounter == -1) return frame;
    }
    return frames + 1;
}

TEST(MoveRulesTest, HeadingsTurnToFacingsWithinTheirBandsAndKeepTheFacingInTheGaps) {
    struct Case {
        double angle;
        std::int32_t current, expected;
    };
    const Case cases[] = {
        {0.0, 3, 0},
        {0.69, 1, 0},
        {2 * kPi - 0.69, 2, 0},
        {kPi / 2, 0, 1},
        {kPi, 1, 2},
        {3 * kPi / 2, 0, 3},
        {kPi / 2 + 0.69, 3, 1},
        // 0.75 lies in the gap between right (up to 0.7) and down (from 0.871).
        {0.75, 1, 1},
        {0.75, 0, 0},
        {0.75, 2, 0},  // within 0.9 of right, the opposite of left
        {0.75, 3, 1},  // 0.821 from down, the opposite of up
        {2 * kPi - 0.75, 1, 3},
        {2 * kPi - 0.75, 2, 0},
        {kPi + 0.75, 1, 3},   // 0.821 from up, the opposite of down
        {kPi + 0.75, 3, 3},
        {kPi + 0.75, 0, 2},   // 0.75 from left
        {kPi / 2 + 0.75, 0, 2},  // 0.821 from left, the opposite of right
        {kPi / 2 + 0.75, 3, 1},  // 0.75 from down
        {kPi / 2 + 0.75, 1, 1},
        {kPi / 2 + 0.75, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleToDirection(c.angle, c.current), c.expected) << c.angle << " from " << c.current;
}

TEST(MoveRulesTest, DirectionStepsAreOneTileAndNothingForUnknownFacings) {
    const std::int32_t expected[6][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}, {0, 0}};
    const std::int32_t facings[6] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) {
        std::int32_t dx = 9, dy = 9;
        DirectionStep(facings[i], dx, dy);
        EXPECT_EQ(dx, expected[i][0]) << facings[i];
        EXPECT_EQ(dy, expected[i][1]) << facings[i];
    }
}

TEST(MoveRulesTest, TheMarkerHopsTwentySixteenTwelveAndNineFramesThenRests) {
    struct Case {
        std::int32_t counter, raise;
    };
    const Case cases[] = {
        {0, 0},   {1, 2},   {10, 15}, {19, 2},  {20, 0},   // hop of 20: h 10
        {21, 2},  {28, 9},  {35, 2},  {36, 0},             // hop of 16: h 8
        {42, 5},  {47, 1},  {48, 0},                       // hop of 12: h 6
        {52, 2},  {56, 0},  {57, 0},                       // hop of 9: h 4
        {60, 0},  {95, 0},  {96, 0},  {106, 15},           // rest, then again
        {-10, 15}, {-1, 2}, {-2147483647 - 1, 7},          // -32: a hop of 16 at 12
    };
    for (const Case& c : cases) EXPECT_EQ(MarkerHopRaise(c.counter), c.raise) << c.counter;
}

TEST(MoveRulesTest, BlocksAreFoundOnTheThreeByThreeTilesRoundAPoint) {
    auto map = EmptyMap(20);
    const std::int32_t water = map->AddBlock(4, 5, 4, 5, 0, 0, 0, 0, 0, 0, kBlockWater, -1);
    const std::int32_t wall = map->AddBlock(5, 6, 6, 7, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
    const std::int32_t corner = map->AddBlock(0, 1, 0, 1, 0, 0, 0, 0, 0, 0, kBlockFlying, -1);
    // (176, 176): tiles 4..6 by 4..6, column 4 before column 5.
    EXPECT_EQ(FindBlockAt(*map, 176, 176, 0, false), water);
    EXPECT_EQ(FindBlockAt(*map, 176, 176, 1, false), wall);
    EXPECT_EQ(FindBlockAt(*map, 176, 176, 0, true), wall);   // carried: water only remembered
    EXPECT_EQ(FindBlockAt(*map, 176, 176, 4, false), -1);
    EXPECT_EQ(FindBlockAt(*map, 150, 150, 0, true), water);  // tiles 3..5 by 3..5: water alone
    EXPECT_EQ(FindBlockAt(*map, 260, 176, 0, false), -1);    // tiles 7..9
    EXPECT_EQ(FindBlockAt(*map, -10, -10, 0, false), corner);  // negative tiles skipped
    EXPECT_EQ(FindBlockAt(*map, 8190, 8190, 0, false), -1);    // past the layer
    EXPECT_EQ(FindBlockAt(*map, NAN, 10, 0, false), -1);
}

TEST(MoveRulesTest, AOneTileBlockIsFoundOnEachOfTheNineTilesAndNotBesideThem) {
    struct Case {
        double x, y;
        std::int32_t tileX, tileY;
        bool found;
    };
    const Case cases[] = {
        // (176, 176): tiles 4..6 by 4..6.
        {176, 176, 4, 4, true},   {176, 176, 4, 5, true},   {176, 176, 4, 6, true},
        {176, 176, 5, 4, true},   {176, 176, 5, 5, true},   {176, 176, 5, 6, true},
        {176, 176, 6, 4, true},   {176, 176, 6, 5, true},   {176, 176, 6, 6, true},
        {176, 176, 3, 5, false},  {176, 176, 7, 5, false},  {176, 176, 5, 3, false},
        {176, 176, 5, 7, false},  {176, 176, 7, 7, false},
        // (40, 40): tiles 0..2, the layer's first column.
        {40, 40, 0, 0, true},     {40, 40, 2, 2, true},     {40, 40, 3, 0, false},
        // (8180, 8180): tiles 254..256, the last one past the layer.
        {8180, 8180, 255, 255, true}, {8180, 8180, 254, 254, true}, {8180, 8180, 253, 255, false},
    };
    for (const Case& c : cases) {
        auto map = EmptyMap(kMapSide);
        const std::int32_t block =
            map->AddBlock(c.tileX, c.tileX + 1, c.tileY, c.tileY + 1, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
        EXPECT_EQ(FindBlockAt(*map, c.x, c.y, 0, false), c.found ? block : -1)
            << "(" << c.x << ", " << c.y << ") tile " << c.tileX << ", " << c.tileY;
    }
}

TEST(MoveObjTest, TheFootMovesOffABlockedTileTowardTheFreeSide) {
    struct Case {
        const char* name;
        std::vector<std::array<std::int32_t, 2>> blocked;  // tiles
        double footX, footY;                               // object at (170, 170), tile (5, 5)
    };
    const Case cases[] = {
        {"free tile", {}, 170, 170},
        {"below free", {{5, 5}}, 170, 206},
        {"right free", {{5, 5}, {5, 6}, {4, 5}}, 206, 170},
        {"left free", {{5, 5}, {5, 6}, {6, 5}}, 134, 170},
        {"only above free", {{5, 5}, {5, 6}, {4, 5}, {6, 5}}, 170, 134},
        {"both sides free", {{5, 5}, {5, 6}}, 170, 134},
        {"boxed in", {{5, 5}, {5, 6}, {4, 5}, {6, 5}, {5, 4}}, 170, 170},
    };
    for (const Case& c : cases) {
        auto map = EmptyMap(20);
        for (const auto& tile : c.blocked)
            map->AddBlock(tile[0], tile[0] + 1, tile[1], tile[1] + 1, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
        CMoveObj walker;
        walker.x = 170;
        walker.y = 170;
        double fx = 0, fy = 0;
        walker.GetFootPosition(*map, fx, fy);
        EXPECT_DOUBLE_EQ(fx, c.footX) << c.name;
        EXPECT_DOUBLE_EQ(fy, c.footY) << c.name;
    }
}

TEST(MoveObjTest, InitPlacesAStandingObjectWithItsGoalUnderIt) {
    CMoveObj walker;
    walker.Init(95, CMoveObj::kShiftLeft | CMapObj::kFloating, 10, 0);
    EXPECT_EQ(walker.index, 95);
    EXPECT_EQ(walker.active, 1);
    EXPECT_DOUBLE_EQ(walker.x, -6.0);
    EXPECT_DOUBLE_EQ(walker.goalX, 1.0);  // goals are at least 1
    EXPECT_DOUBLE_EQ(walker.goalY, 1.0);
    EXPECT_DOUBLE_EQ(walker.height, 24.0);  // floating
    EXPECT_EQ(walker.stepCounter, 48);
    EXPECT_EQ(walker.detourBlock, -1);
    EXPECT_DOUBLE_EQ(walker.lastFreeX, -1.0);

    // Placing is the same operation: the map's placement offsets stay as given.
    CMoveObj placed;
    placed.Place(3, 0, 15 + 32 * 4, 10 + 32 * 4);
    EXPECT_DOUBLE_EQ(placed.x, 143.0);
    EXPECT_DOUBLE_EQ(placed.y, 138.0);
    EXPECT_DOUBLE_EQ(placed.goalX, 143.0);
    EXPECT_DOUBLE_EQ(placed.height, 0.0);
}

TEST(MoveObjTest, GoalsAreHeldInsideTheMapAndTheInnerRadiusUnderTheOuter) {
    auto map = EmptyMap(10);
    CMoveObj walker;
    walker.SetGoal(nullptr, 0, -5, 0.5, 3);
    EXPECT_DOUBLE_EQ(walker.goalX, 1.0);
    EXPECT_DOUBLE_EQ(walker.goalY, 1.0);
    EXPECT_DOUBLE_EQ(walker.outerRadius, 1.0);
    EXPECT_DOUBLE_EQ(walker.innerRadius, 0.0);
    walker.SetGoal(map.get(), 5000, 200, 3, 5);
    EXPECT_DOUBLE_EQ(walker.goalX, 319.0);
    EXPECT_DOUBLE_EQ(walker.goalY, 200.0);
    EXPECT_DOUBLE_EQ(walker.innerRadius, 2.0);
    walker.SetGoal(map.get(), NAN, 7000, NAN, NAN);
    EXPECT_TRUE(std::isfinite(walker.goalX));
    EXPECT_DOUBLE_EQ(walker.goalY, 319.0);
    EXPECT_DOUBLE_EQ(walker.outerRadius, 1.0);
    EXPECT_DOUBLE_EQ(walker.innerRadius, 0.0);
}

TEST(MoveObjTest, WalkingFramesFollowTheStepCounter) {
    struct Case {
        std::int32_t size;
        std::uint32_t spriteFlags;
        std::int32_t steps, frame;
    };
    const Case cases[] = {
        {32, 0, -1, 0}, {32, 0, 0, 1},   {32, 0, 31, 1}, {32, 0, 32, 0}, {32, 0, 64, 2},  {32, 0, 96, 0},
        {32, 0, 128, 1}, {64, 0, 48, 0}, {64, 0, 96, 2}, {256, 0, 255, 0}, {256, 0, 256, 2},
        {32, CMoveObj::kSpriteThreeFrames, 64, 2}, {32, CMoveObj::kSpriteThreeFrames, 96, 0},
    };
    for (const Case& c : cases) {
        CMoveObj walker;
        walker.cellSize = c.size;
        walker.spriteFlags = c.spriteFlags;
        walker.stepCounter = c.steps;
        EXPECT_EQ(walker.GetAnimFrame(), c.frame) << c.size << " " << c.steps;
    }
    CMoveObj floating;
    floating.options = CMapObj::kFloating;
    floating.stepCounter = -1;
    EXPECT_EQ(floating.GetAnimFrame(), 1);  // a floating object never stands still
    floating.animationCounter = 3;
    floating.poseFrame = 6;
    EXPECT_EQ(floating.GetAnimFrame(), 6);
}

TEST(MoveObjTest, SortKeysNeverCarryTheTopOption) {
    CMoveObj walker;
    walker.y = 100.9;
    walker.cellSize = 64;
    walker.options = CMapObj::kSortTop;
    EXPECT_EQ(walker.UpdateSortKey(), 116);
    walker.spriteFlags = CMapObj::kSpriteTall;
    walker.options = CMapObj::kSortFront;
    EXPECT_EQ(walker.UpdateSortKey(), 100 + 99999);
}

TEST(MoveObjTest, ANewGoalPastTheDetourBlockEndsTheDetour) {
    auto map = EmptyMap(20);
    // Pixels 192..256 by 160..256, centre (224, 208); link 2 has its own point.
    const std::int32_t block = map->AddBlock(6, 8, 5, 8, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
    const std::int32_t linked = map->AddBlock(12, 14, 5, 8, 0, 0, 0, 0, 0, 0, kBlockImpassable, 2);
    map->linkCentres[2] = {300, 300};
    struct Case {
        const char* name;
        std::int32_t detour;
        double fromX, fromY, toX, toY;
        bool kept;
    };
    const Case cases[] = {
        {"same side", block, 400, 200, 420, 190, true},
        {"across in x", block, 400, 200, 100, 200, false},
        {"across in y", block, 400, 200, 400, 220, false},
        {"the link's point, not the centre", linked, 400, 200, 400, 250, true},  // centre y 208
        {"goal onto another link", block, 230, 200, 400, 200, false},
        {"past the link's point", linked, 400, 250, 400, 310, false},
    };
    for (const Case& c : cases) {
        CMoveObj walker;
        walker.SetGoal(map.get(), c.fromX, c.fromY, 1.0, 0.0);
        walker.detourBlock = c.detour;
        walker.detourHeading = 4;
        walker.SetGoal(map.get(), c.toX, c.toY, 1.0, 0.0);
        EXPECT_EQ(walker.detourBlock, c.kept ? c.detour : -1) << c.name;
        EXPECT_EQ(walker.detourHeading, c.kept ? 4 : 0) << c.name;
    }
    // Without a map the detour stays whatever the goal.
    CMoveObj walker;
    walker.detourBlock = block;
    walker.SetGoal(nullptr, 5, 5, 1.0, 0.0);
    EXPECT_EQ(walker.detourBlock, block);
}

TEST(MoveObjTest, RangeIsARingOfTilesWidenedByTheMargin) {
    CMoveObj walker;
    walker.x = 100;
    walker.y = 100;
    struct Case {
        double atX, atY, outer, inner, margin;
        bool in;
    };
    const Case cases[] = {
        {195, 100, 3, 0, 0, true},    {196, 100, 3, 0, 0, false}, {211, 100, 3, 0, 16, true},
        {100, 140, 3, 1, 0, true},    {100, 132, 3, 1, 0, false}, {100, 120, 3, 1, 16, true},
        {100, 116, 3, 1, 16, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walker.IsInRange(c.atX, c.atY, c.outer, c.inner, c.margin), c.in)
            << c.atX << "," << c.atY << " margin " << c.margin;
}

TEST(MoveObjTest, AWalkerReachesItsGoalAtTheStopDistance) {
    auto map = EmptyMap(20);
    CMoveObj walker;
    walker.Init(0, 0, 100, 100);
    walker.SetGoal(map.get(), 300, 100, 1.0, 0.0);
    walker.Update(0, 0, 1, *map, 0);  // the walking byte takes effect next frame
    EXPECT_DOUBLE_EQ(walker.x, 100.0);
    EXPECT_EQ(walker.stepCounter, 48);
    walker.Update(0, 0, 1, *map, 0);
    EXPECT_DOUBLE_EQ(walker.x, 101.6);  // 3 tiles a second
    EXPECT_EQ(walker.stepCounter, 51);  // 1 + trunc(1.5 x 1.6)
    EXPECT_EQ(walker.direction, 0);
    // Outer radius 32 px: it stops within a step of max(16, 25.6) from the goal.
    const std::int32_t frames = WalkUntilStanding(walker, *map, 400);
    EXPECT_GE(frames, 106);
    EXPECT_LE(frames, 110);
    EXPECT_NEAR(300.0 - walker.x, 25.6, 1.6 + 1e-9);
    EXPECT_DOUBLE_EQ(walker.y, 100.0);
    EXPECT_EQ(walker.GetAnimFrame(), 0);
    // Held, it stands and answers -1.
    walker.SetGoal(map.get(), 100, 100, 1.0, 0.0);
    EXPECT_EQ(walker.Update(0, 0, 1, *map, 1), -1);
    EXPECT_EQ(walker.stepCounter, -1);
}

// Nearer its goal than the inner radius, a walker backs away from the goal
// to its stop distance, max((O + I) / 2, 0.8 O), and stands there (within a
// step of 1.6); it never walks onto the goal. With the keep-away byte the
// same holds until it is back inside its ring, where the side-steps take over.
TEST(MoveObjTest, AWalkerInsideItsInnerRadiusBacksAwayFromTheGoal) {
    struct Case {
        const char* name;
        double startX, outer, inner;
        std::uint8_t keepAway;
        double stop;  // worked by hand
    };
    const Case cases[] = {
        {"ring 3 to 5, 60 off: to 4 tiles", 380, 5.0, 3.0, 0, 128.0},
        {"ring 1 to 2, 10 off: to 0.8 x 64", 330, 2.0, 1.0, 0, 51.2},
        {"ring 99 to 100, 10 off: to 0.8 x 3200", 330, 100.0, 99.0, 0, 3184.0},
        {"ring 1 to 3 keeping away, 10 off", 330, 3.0, 1.0, 1, 0.0},
    };
    for (const Case& c : cases) {
        SeedRandomState(g_Input->random, 7);
        auto map = EmptyMap(256);
        CMoveObj walker;
        walker.Init(0, 0, static_cast<std::int32_t>(c.startX), 320);
        walker.SetGoal(map.get(), 320, 320, c.outer, c.inner);
        walker.keepAway = c.keepAway;
        walker.secondX = 120;
        walker.secondY = 320;
        const double start = c.startX - 320;
        double nearest = start;
        const std::int32_t frames = c.keepAway != 0 ? 40 : 4000;
        for (std::int32_t frame = 0; frame < frames; ++frame) {
            walker.Update(0, 0, 1, *map, 0);
            nearest = std::min(nearest, std::hypot(walker.x - 320, walker.y - 320));
        }
        const double d = std::hypot(walker.x - 320, walker.y - 320);
        EXPECT_GE(nearest, start - 1e-9) << c.name << ": never toward the goal";
        if (c.keepAway != 0) {
            // 22 pixels to the inner radius at 1.6 a frame, then inside the ring.
            EXPECT_GE(d, 32.0 - 1.6) << c.name;
            EXPECT_LE(d, 96.0 + 1.6) << c.name;
            continue;
        }
        EXPECT_NEAR(d, c.stop, 1.6 + 1e-9) << c.name;
        EXPECT_EQ(walker.walking, 0) << c.name;
        EXPECT_EQ(walker.stepCounter, -1) << c.name << ": standing";
        EXPECT_EQ(walker.direction, 2) << c.name << ": standing, it faces the goal";
    }
}

TEST(MoveObjTest, AWalkerMeetingABlockIsPutOutsideItAndSlidesAlongTheNearSide) {
    auto map = EmptyMap(20);
    // Pixels 192..256 by 160..256, centre (224, 208): below the walker's line.
    const std::int32_t block = map->AddBlock(6, 8, 5, 8, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
    CMoveObj walker;
    walker.Init(0, 0, 100, 200);
    walker.SetGoal(map.get(), 500, 200, 1.0, 0.0);
    std::int32_t frame = 0;
    while (walker.detourBlock < 0 && frame < 100) {
        walker.Update(0, 0, 1, *map, 0);
        ++frame;
    }
    // The block is met once x reaches 160 (its tiles are then within one).
    EXPECT_EQ(frame, 39);  // one frame to start, 38 steps of 1.6 from 100
    EXPECT_EQ(walker.detourBlock, block);
    // 33 left of the block, and a step of 1.6 up along its edge from where
    // it stood: up, round the smaller part of the block.
    EXPECT_DOUBLE_EQ(walker.x, 159.0);
    EXPECT_NEAR(walker.y, 198.4, 1e-9);
    EXPECT_EQ(walker.direction, 3);
    // Each frame it tries the goal again and slides on along the edge.
    walker.Update(0, 0, 1, *map, 0);
    EXPECT_DOUBLE_EQ(walker.x, 159.0);
    EXPECT_NEAR(walker.y, 196.8, 1e-9);
    EXPECT_EQ(walker.direction, 3);
}

// A block of pixels 192..256 by 192..256 (centre 224, 224); a walker within
// 32 pixels of it meets it. Off a corner, diagonally, the walker is on the
// side it came in by, the one it stood farther past: come in from the right
// just below the lower right corner (33 past the right edge, 14 below the
// bottom), it is beside the block, put 33 right of it (x 289) and climbs
// that side a step of 1.6 (the block's centre lies below its way to the
// goal); come up from under that corner, it is under the block (y 289) and
// runs west; come in from the left just above the upper left corner, it is
// beside the block (x 159) and runs south (the centre lies above its way).
TEST(MoveObjTest, OffABlocksCornerAWalkerIsOnTheSideItCameInBy) {
    struct Case {
        const char* name;
        std::int32_t startX, startY;
        double goalX, goalY;
        double metX, metY;
        std::int32_t detourHeading;  // 1 + the run: 1 east, 2 south, 3 west, 4 north
    };
    const Case cases[] = {
        {"in from the right below the corner", 289, 270, 40, 40, 289.0, 268.4, 4},
        {"up from under the corner", 270, 289, 40, 40, 268.4, 289.0, 3},
        {"in from the left above the corner", 159, 180, 500, 480, 159.0, 181.6, 2},
    };
    for (const Case& c : cases) {
        auto map = EmptyMap(20);
        const std::int32_t block = map->AddBlock(6, 8, 6, 8, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
        CMoveObj walker;
        walker.Init(0, 0, c.startX, c.startY);
        walker.SetGoal(map.get(), c.goalX, c.goalY, 1.0, 0.0);
        for (int frame = 0; frame < 10 && walker.detourBlock < 0; ++frame) walker.Update(0, 0, 1, *map, 0);
        ASSERT_EQ(walker.detourBlock, block) << c.name;
        EXPECT_NEAR(walker.x, c.metX, 1e-9) << c.name;
        EXPECT_NEAR(walker.y, c.metY, 1e-9) << c.name;
        EXPECT_EQ(walker.detourHeading, c.detourHeading) << c.name;
    }
}

TEST(MoveObjTest, AWalkerDetoursRoundABlockAndReachesTheFarSide) {
    struct Case {
        const char* name;
        double startX, startY, goalX, goalY;
    };
    const Case cases[] = {
        {"left to right", 100, 200, 500, 200},
        {"right to left", 500, 230, 100, 230},
        {"top to bottom", 224, 60, 224, 450},
        {"bottom to top", 200, 450, 200, 60},
    };
    for (const Case& c : cases) {
        auto map = EmptyMap(20);
        map->AddBlock(6, 8, 5, 8, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1);
        CMoveObj walker;
        walker.Init(0, 0, static_cast<std::int32_t>(c.startX), static_cast<std::int32_t>(c.startY));
        walker.SetGoal(map.get(), c.goalX, c.goalY, 1.0, 0.0);
        std::vector<std::pair<double, double>> path;
        const std::int32_t frames = WalkUntilStanding(walker, *map, 1000, &path);
        EXPECT_LE(frames, 1000) << c.name;
        EXPECT_LE(std::hypot(walker.x - c.goalX, walker.y - c.goalY), 32.0) << c.name;
        for (const auto& [px, py] : path)
            EXPECT_FALSE(px >= 192 && px < 256 && py >= 160 && py < 256) << c.name << " in the block at " << px << ","
                                                                            << py;
    }
}

TEST(MoveObjTest, ADetourRoundALinkedWallEndsOnceTheWayIsClear) {
    auto map = EmptyMap(30);
    // A wall of three blocks of link 1 from x 320 to 416, y 96 to 480.
    map->AddBlock(10, 13, 3, 7, 0, 0, 0, 0, 0, 0, kBlockImpassable, 1);
    map->AddBlock(10, 13, 7, 11, 0, 0, 0, 0, 0, 0, kBlockImpassable, 1);
    map->AddBlock(10, 13, 11, 15, 0, 0, 0, 0, 0, 0, kBlockImpassable, 1);
    map->linkCentres[1] = {368, 288};
    CMoveObj walker;
    walker.Init(0, 0, 200, 250);
    walker.SetGoal(map.get(), 600, 260, 1.0, 0.0);
    std::vector<std::pair<double, double>> path;
    const std::int32_t frames = WalkUntilStanding(walker, *map, 2000, &path);
    EXPECT_LE(frames, 2000);
    EXPECT_LE(std::hypot(walker.x - 600, walker.y - 260), 32.0);
    EXPECT_EQ(walker.detourBlock, -1);
    double highest = 1e9;
    for (const auto& [px, py] : path) {
        EXPECT_FALSE(px >= 320 && px < 416 && py >= 96 && py < 480) << px << "," << py;
        highest = std::min(highest, py);
    }
    // The link's centre lies below the line to the goal: round the top end.
    EXPECT_LT(highest, 96.0);
}

// An L-shaped wall of one link: an upright arm x 320..384 by y 96..480 and an
// arm x 384..640 by y 160..224 off its middle. A walker below the arm making
// for a goal above it slides along the one block it meets, a step of 1.6 at a
// time (the first meeting puts it at most a pixel back), never jumping across
// the other arm as a box round both would put it.
TEST(MoveObjTest, AWalkerSlidesAlongTheArmOfAnLShapedWallItMeets) {
    auto map = EmptyMap(30);
    map->AddBlock(10, 12, 3, 15, 0, 0, 0, 0, 0, 0, kBlockImpassable, 1);
    map->AddBlock(12, 20, 5, 7, 0, 0, 0, 0, 0, 0, kBlockImpassable, 1);
    map->linkCentres[1] = {400, 250};
    CMoveObj walker;
    walker.Init(0, 0, 500, 300);
    walker.SetGoal(map.get(), 520, 60, 1.0, 0.0);
    double largest = 0.0;
    bool met = false;
    for (int frame = 0; frame < 600; ++frame) {
        const double fromX = walker.x, fromY = walker.y;
        walker.Update(0, 0, 1, *map, 0);
        largest = std::max(largest, std::hypot(walker.x - fromX, walker.y - fromY));
        met = met || walker.detourBlock >= 0;
        EXPECT_FALSE(walker.x >= 384 && walker.x < 640 && walker.y >= 160 && walker.y < 224)
            << "in the arm at " << walker.x << "," << walker.y;
    }
    EXPECT_TRUE(met) << "it met the wall";
    EXPECT_LE(largest, 1.6 + 1.0 + 1e-9);
}

// Two rocks a tile apart, the upper one pixels 576..640 by 832..896, the
// lower one 544..608 by 928..992: no walker passes the one row between them,
// since it keeps a tile clear of every block. A walker below and right of
// them, its goal far up and to the left, slides along the upper rock's
// underside into the gap, meets the lower rock, and each slide pushes it back
// along the other. Where the rocks are two obstacles, the tries bring it back
// to where it stood, and it gives the detour up: it then runs along the
// upper rock's underside the other way, out of the gap and round the rock's
// east end, and reaches its goal. Where they share a link they are one
// obstacle: it goes round both without giving anything up.
TEST(MoveObjTest, AWalkerCaughtBetweenTwoBlocksGivesTheDetourUpAndGoesRoundThem) {
    struct Case {
        const char* name;
        std::int32_t link;
        bool givesUp;
    };
    const Case cases[] = {{"two rocks", -1, true}, {"one linked pair", 1, false}};
    for (const Case& c : cases) {
        auto map = EmptyMap(40);
        map->AddBlock(18, 20, 26, 28, 0, 0, 0, 0, 0, 0, kBlockImpassable, c.link);
        map->AddBlock(17, 19, 29, 31, 0, 0, 0, 0, 0, 0, kBlockImpassable, c.link);
        if (c.link >= 0) map->linkCentres[c.link] = {592, 912};
        CMoveObj walker;
        walker.Init(0, 0, 700, 940);
        walker.SetGoal(map.get(), 64, 640, 2.0, 0.0);
        bool gaveUp = false;
        bool reached = false;
        bool eastOfTheRocks = false;  // past the upper rock's east end after giving up
        for (int frame = 0; frame < 1200 && !reached; ++frame) {
            const bool wasOnDetour = walker.detourBlock >= 0;
            walker.Update(0, 0, 1, *map, 0);
            const bool held = walker.x >= 512 && walker.x < 672 && walker.y >= 896 && walker.y < 960;
            // A walker that stops short of its goal after a detour gave it up.
            if (wasOnDetour && walker.walking == 0 && walker.detourBlock == -1 && held) gaveUp = true;
            if (gaveUp && walker.x >= 640 + 33) eastOfTheRocks = true;
            reached = std::hypot(walker.x - 64, walker.y - 640) <= 64.0;
            EXPECT_FALSE(walker.x >= 576 && walker.x < 640 && walker.y >= 832 && walker.y < 896) << c.name;
            EXPECT_FALSE(walker.x >= 544 && walker.x < 608 && walker.y >= 928 && walker.y < 992) << c.name;
        }
        EXPECT_TRUE(reached) << c.name << ": stands at " << walker.x << ", " << walker.y;
        EXPECT_EQ(gaveUp, c.givesUp) << c.name;
        EXPECT_EQ(eastOfTheRocks, c.givesUp) << c.name;
    }
}

TEST(MoveObjTest, KeepAwayCarriesTheWalkerRoundTheGoalAwayFromTheSecondPoint) {
    SeedRandomState(g_Input->random, 7);
    auto map = EmptyMap(30);
    CMoveObj walker;
    walker.Init(0, 0, 260, 320);  // west of the goal, between it and the second point
    walker.SetGoal(map.get(), 320, 320, 3.0, 1.0);
    walker.keepAway = 1;
    walker.secondX = 120;
    walker.secondY = 320;
    for (int frame = 0; frame < 600; ++frame) walker.Update(0, 0, 1, *map, 0);
    EXPECT_GT(walker.x, 320.0);  // on the far side from the second point
    const double d = std::hypot(walker.x - 320, walker.y - 320);
    EXPECT_GE(d, 32.0 - 1.6);
    EXPECT_LE(d, 96.0 + 1.6);
}

class MoveObjDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device;
        system = device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, system, "system", 256, 256, false, 0);
        device.ClearRecord();
    }
    void TearDown() override {
        g_MapMarkersHidden = 0;
        DestroyTextureCache();
        g_SystemTexture = nullptr;
        g_Framework.Reset();
    }
    test::RecordingGraphicsDevice device;
    TextureId system{};
};

TEST_F(MoveObjDrawingTest, MarkerRowsGiveTheColourAndTheHop) {
    struct Case {
        std::uint32_t row;
        std::uint8_t highlighted;
        std::int32_t sourceY;
        Colour colour;
        std::int32_t markerY;  // y 200, counter 10: a hopping row is 15 up
    };
    const Case cases[] = {
        {0, 0, 176, 0xff20ffff, 152},
        {1, 0, 160, 0xffffff00, 137},
        {3, 1, 128, 0xffff4040, 137},
        {5, 0, 176, 0xff40ff40, 152},
        {6, 0, 112, 0xffff40ff, 137},
        {9, 0, 176, 0xff20ffff, 152},  // no row 9: the first row
    };
    for (const Case& c : cases) {
        CMapObj object;
        object.options = c.row << 16;
        object.highlighted = c.highlighted;
        object.animationCounter = 10;
        device.ClearRecord();
        object.DrawMarker(100.0, 200.0, 1.0);
        const auto quads = device.QuadsFrom(system, 256, 256);
        ASSERT_EQ(quads.size(), 2u) << c.row;
        EXPECT_EQ(quads[0], (test::DrawnQuad{0, c.sourceY, c.colour, 76, c.markerY})) << c.row;
        EXPECT_EQ(quads[1], (test::DrawnQuad{0, 192, c.colour, 84, 168})) << c.row;  // bob (10 / 16) mod 4 = 0
    }
    // A counter run below 0 bobs the arrow down: (-20 / 16) mod 4 = -1, so
    // the arrow stands a pixel lower (y 200 + 1 - 32).
    CMapObj sunk;
    sunk.animationCounter = -20;
    device.ClearRecord();
    sunk.DrawMarker(100.0, 200.0, 1.0);
    const auto sunkQuads = device.QuadsFrom(system, 256, 256);
    ASSERT_EQ(sunkQuads.size(), 2u);
    EXPECT_EQ(sunkQuads[1], (test::DrawnQuad{0, 192, 0xff20ffff, 84, 169}));
    CMapObj hidden;
    hidden.options = CMapObj::kNoMarker;
    device.ClearRecord();
    hidden.DrawMarker(100.0, 200.0, 1.0);
    g_MapMarkersHidden = 1;
    CMapObj plain;
    plain.DrawMarker(100.0, 200.0, 1.0);
    EXPECT_TRUE(device.QuadsFrom(system, 256, 256).empty());
}

TEST_F(MoveObjDrawingTest, ShadowsSitUnderTheFootOrAboveItForTallSprites) {
    struct Case {
        std::int32_t size;
        std::uint32_t spriteFlags, options;
        bool drawn;
        int x, y;  // object at (100, 100), camera (20, 10), zoom 2
    };
    const Case cases[] = {
        {32, 0, 0, true, 128, 188},                           // s/8 below
        {64, CMapObj::kSpriteTall, 0, true, 96, 148},        // s/4 above
        {64, CMapObj::kSpriteHalfSort, 0, true, 128, 188},   // half of 64
        {32, 0, CMapObj::kNoShadow, false, 0, 0},
        {32, CMapObj::kSpriteNoShadow, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        CMoveObj walker;
        walker.active = 1;
        walker.x = 100;
        walker.y = 100;
        walker.cellSize = c.size;
        walker.spriteFlags = c.spriteFlags;
        walker.options = c.options;
        device.ClearRecord();
        walker.DrawShadow(20, 10, 2.0);
        const auto quads = device.QuadsFrom(system, 256, 256);
        if (!c.drawn) {
            EXPECT_TRUE(quads.empty()) << c.size << " " << c.options;
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0], (test::DrawnQuad{192, 0, 0x40000000, c.x, c.y})) << c.size << " " << c.spriteFlags;
    }
}

}  // namespace
}  // namespace qm
