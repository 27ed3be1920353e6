// Walkers on the running game's first field (its rocky edge and its river
// are blocks), with walls of blocks put up beside them: backing away from a
// goal round the corner of a wall, a drift along a wall's underside, a way
// down through the gap between two walls, and a way out of the narrow gap
// between the field's edge and a wall; and a member on the hill going round
// two rocks too close to pass between.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "field/map/MapBlock.h"
#include "field/map/MapMode.h"
#include "field/objects/MoveObj.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace walking_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr double kStep = 3.0 * 32.0 / 60.0;  // a walker's step at the default speed

// A walker blown along at a set angle and rate, as a unit under "吹き飛ばし"
// is.
class Drifter : public CMoveObj {
public:
    bool GetForcedDrift(double& outAngle, double& outRate) const override {
        outAngle = angle;
        outRate = rate;
        return true;
    }
    double angle = 0.0;
    double rate = 0.0;
};

// A wall of blocks over tiles [left, right) x [top, bottom).
struct Wall {
    std::int32_t left, right, top, bottom;
    bool Holds(double x, double y) const { return x >= left * 32 && x < right * 32 && y >= top * 32 && y < bottom * 32; }
};

class WalkingInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior}));
    }
    void TearDown() override { test::ResetGlobals(); }

    void Build(const std::vector<Wall>& walls) {
        walls_ = walls;
        for (const Wall& w : walls)
            ASSERT_GE(g_MapMode.AddBlock(w.left, w.right, w.top, w.bottom, 0, 0, 0, 0, 0, 0, kBlockImpassable, -1), 0);
    }
    // One frame of the walker on the running map; false once it stood in a wall.
    bool Step(CMoveObj& walker) {
        walker.Update(0, 0, 1, g_MapMode, 0);
        for (const Wall& w : walls_)
            if (w.Holds(walker.x, walker.y)) return false;
        return true;
    }
    // Walks until the walker stands; the frames used (frames + 1 when it
    // never stood), and false in `clear` once it stood in a wall.
    int WalkUntilStanding(CMoveObj& walker, int frames, bool& clear) {
        clear = true;
        for (int frame = 1; frame <= frames; ++frame) {
            clear = Step(walker) && clear;
            if (walker.walking == 0 && walker.stepCounter == -1) return frame;
        }
        return frames + 1;
    }

    test::GameHarness game_;
    std::vector<Wall> walls_;
};

// A walker 48 pixels from its goal keeps between 5 and 8 tiles of it, so it
// backs away, down and to the right, into the top left corner of a wall
// (pixels 448..608 by 416..480). It gets round the corner, its detour ends
// once its way back to where it means to stand is clear, and it stands at its
// stop distance, max((256 + 160) / 2, 0.8 x 256) = 208 pixels from the goal.
TEST_F(WalkingInPlay, BackingAwayRoundTheCornerOfAWallItStandsAtItsDistance) {
    Build({{14, 19, 13, 15}});
    CMoveObj walker;
    walker.Init(0, 0, 383, 332);
    walker.SetGoal(&g_MapMode, 348, 296, 8.0, 5.0);
    bool clear = true;
    EXPECT_LE(WalkUntilStanding(walker, 400, clear), 400);
    EXPECT_TRUE(clear) << "never in the wall";
    EXPECT_NEAR(std::hypot(walker.x - 348, walker.y - 296), 208.0, kStep);
    EXPECT_EQ(walker.detourBlock, -1);
}

// Blown up and to the right (-1.31 radians, 14.6 tiles a second) from below a
// wall of two blocks (pixels 256..416 by 352..480 and 288..416 by 384..512),
// with its goal above the wall, a drifter meets the wall's underside and
// keeps to it, 33 pixels under it (y 545), as a walker going round would:
// it leaves the underside only once it is past the wall's right end (416 and
// the 33 pixels kept off it) and is never in the wall.
TEST_F(WalkingInPlay, ADrifterKeepsToTheWallItMetUntilItIsPastIt) {
    Build({{8, 13, 11, 15}, {9, 13, 12, 16}});
    Drifter drifter;
    drifter.Init(0, 0, 381, 664);
    drifter.SetGoal(&g_MapMode, 398, 253, 1.0, 0.0);
    drifter.angle = -1.31;
    drifter.rate = 14.6;
    bool met = false;
    double leftAt = -1.0;
    for (int frame = 0; frame < 120 && leftAt < 0.0; ++frame) {
        const double fromX = drifter.x, fromY = drifter.y;
        ASSERT_TRUE(Step(drifter)) << "in the wall at " << drifter.x << "," << drifter.y;
        if (drifter.y == 545.0) met = true;
        if (met && fromY == 545.0 && drifter.y < 545.0) leftAt = fromX;
    }
    ASSERT_TRUE(met) << "it met the wall's underside";
    EXPECT_GE(leftAt, 416.0 + 33.0);
}

// Two walls (pixels 320..416 and 512..544, both 384..480) leave a gap of
// three tiles between them. A walker above the right-hand wall, its goal
// straight below it, goes round the wall through the gap and reaches its goal
// (a stop distance of 25.6 pixels).
TEST_F(WalkingInPlay, AWalkerGoesDownThroughTheGapBetweenTwoWalls) {
    Build({{10, 13, 12, 15}, {16, 17, 12, 15}});
    CMoveObj walker;
    walker.Init(0, 0, 517, 218);
    walker.SetGoal(&g_MapMode, 523, 530, 1.0, 0.0);
    bool clear = true;
    EXPECT_LE(WalkUntilStanding(walker, 400, clear), 400);
    EXPECT_TRUE(clear) << "never in a wall";
    EXPECT_NEAR(std::hypot(walker.x - 523, walker.y - 530), 25.6, kStep);
}

// A walker in the narrow gap between the field's rocky top edge and a wall
// (pixels 320..384 by 96..128), its goal below and to the left, meets a
// block at every try of its first frame; it slides on and gets out, and
// reaches its goal.
TEST_F(WalkingInPlay, AWalkerInTheNarrowGapByTheFieldsEdgeGetsOut) {
    Build({{10, 12, 3, 4}});
    CMoveObj walker;
    walker.Init(0, 0, 303, 44);
    walker.SetGoal(&g_MapMode, 244, 300, 1.0, 0.0);
    bool clear = true;
    EXPECT_LE(WalkUntilStanding(walker, 400, clear), 400);
    EXPECT_TRUE(clear) << "never in the wall";
    EXPECT_NEAR(std::hypot(walker.x - 244, walker.y - 300), 25.6, kStep);
}

// The field's river is two water blocks with the ford between them. A member
// standing east of the river, anywhere along it, and sent to a road across
// it goes round by the ford and takes the road: beside the north block to
// the south road (south-west), beside the south block to the west road
// (north-west), within 30 s (the walk takes under 15).
TEST_F(WalkingInPlay, AMemberEastOfTheRiverCrossesByTheFordToTheRoadBeyond) {
    constexpr std::int32_t kWestRoad = 0, kSouthRoad = 2;
    constexpr std::int32_t kVillage = 0, kCoast = 7;
    struct Case {
        std::int32_t row;
        std::int32_t road, leadsTo;
    };
    constexpr Case kCases[] = {{2, kSouthRoad, kCoast},  {8, kSouthRoad, kCoast},  {14, kSouthRoad, kCoast},
                               {20, kWestRoad, kVillage}, {27, kWestRoad, kVillage}, {33, kWestRoad, kVillage}};
    ASSERT_TRUE(test::WriteSampleMapFiles());  // the roads' maps too
    for (const Case& c : kCases) {
        SCOPED_TRACE("from row " + std::to_string(c.row));
        ASSERT_TRUE(game_.EnterMap(kField));
        CMoveObj& member = g_MapMode.Unit(0);
        member.x = member.goalX = 25 * 32 + 16;
        member.y = member.goalY = c.row * 32 + 16;
        g_MapMode.selectedObject = &g_MapMode.MovePoint(c.road);
        for (int frame = 0; frame < 1800 && g_MapMode.areaNumber == kField; ++frame) game_.Frame();
        EXPECT_EQ(g_MapMode.areaNumber, c.leadsTo) << "the member stands at " << member.x << ", " << member.y;
    }
}

// The hill's two rocks by its west road stand a row apart (pixels 576..640
// by 832..896 and 544..608 by 928..992), too close for a walker to pass
// between. A member south and east of them, sent to the west exit, goes
// round the pair and takes the road back to the first field, within 15 s (the
// walk takes under 5), rather than standing in the gap between them, at
// (641, 929), for good: from where a party stood that was held there, from where
// the way to the exit runs into the gap, and from south-east of the upper
// rock, where the way meets its lower right corner or runs into the gap's
// mouth.
TEST_F(WalkingInPlay, AMemberOnTheHillGoesRoundItsCloseRocksToTheWestRoad) {
    constexpr std::int32_t kHill = 6;
    constexpr std::int32_t kWestRoad = 0;
    struct Start {
        std::int32_t x, y;
    };
    constexpr Start kStarts[] = {{700, 900}, {680, 900}, {620, 940}, {640, 960}, {700, 980}, {660, 1000},
                                 {700, 920}, {720, 960}, {740, 980}};
    ASSERT_TRUE(test::WriteSampleMapFiles());  // the field the road leads to too
    for (const Start& start : kStarts) {
        SCOPED_TRACE("from " + std::to_string(start.x) + ", " + std::to_string(start.y));
        ASSERT_TRUE(game_.EnterMap(kHill));
        CMoveObj& member = g_MapMode.Unit(0);
        member.x = member.goalX = start.x;
        member.y = member.goalY = start.y;
        g_MapMode.selectedObject = &g_MapMode.MovePoint(kWestRoad);
        for (int frame = 0; frame < 900 && g_MapMode.areaNumber == kHill; ++frame) game_.Frame();
        EXPECT_EQ(g_MapMode.areaNumber, kField) << "the member stands at " << member.x << ", " << member.y;
    }
}

// A party of five in the hill's north-east corner, where a member sent to
// the east road stood for good between a rock and the map's edge, walks out
// together: sent to either road, every member comes within four tiles of it
// (each keeps its own band of two tiles and a little round the exit's foot)
// within 20 s; the walk takes under 10.
TEST(PartyWalksOut, APartyOfFiveInTheHillsCornerReachesEitherRoad) {
    constexpr std::int32_t kHill = 6;
    constexpr std::int32_t kRoads[] = {0, 1};
    constexpr std::pair<std::int32_t, std::int32_t> kTiles[] = {{36, 2}, {36, 4}, {34, 2}, {34, 4}, {32, 3}};
    test::GameHarness game;
    ASSERT_TRUE(game.StartOnMap(kHill, {kWarrior, kWarrior, kWarrior, kWarrior, kWarrior}));
    for (const std::int32_t road : kRoads) {
        SCOPED_TRACE("to road " + std::to_string(road));
        ASSERT_TRUE(game.EnterMap(kHill));
        for (std::int32_t slot = kFirstEnemySlot; slot < kFirstMovePointSlot; ++slot)
            if (CMapObj* enemy = g_MapMode.unitTable[static_cast<std::size_t>(slot)]) enemy->active = 0;
        for (std::int32_t m = 0; m < 5; ++m) {
            CMoveObj& member = g_MapMode.Unit(m);
            member.x = member.goalX = kTiles[m].first * 32 + 16;
            member.y = member.goalY = kTiles[m].second * 32 + 16;
        }
        CMapObj& exit = g_MapMode.MovePoint(road);
        const double exitX = exit.x, exitY = exit.y;
        g_MapMode.selectedObject = &exit;
        const auto allThere = [&] {
            for (std::int32_t m = 0; m < 5; ++m)
                if (std::hypot(g_MapMode.Unit(m).x - exitX, g_MapMode.Unit(m).y - exitY) > 4 * 32.0) return false;
            return true;
        };
        bool arrived = false;
        for (int frame = 0; frame < 1200 && !arrived; ++frame) {
            game.Frame();
            // The road leads where the sample has no map: the party stays.
            if (g_MapMode.selectedObject == nullptr) g_MapMode.selectedObject = &exit;
            arrived = allThere();
        }
        std::string where;
        for (std::int32_t m = 0; m < 5; ++m)
            where += " (" + std::to_string(g_MapMode.Unit(m).x) + ", " + std::to_string(g_MapMode.Unit(m).y) + ")";
        EXPECT_TRUE(arrived) << "the members stand at" << where;
    }
    test::ResetGlobals();
}

}  // namespace walking_in_play
}  // namespace qm
