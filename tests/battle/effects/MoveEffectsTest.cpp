/*
 * Follows moving effects along their paths: a shot homing on a walking unit, a picture drawn in to
 * a unit, a sprite that turns with its heading, and a ball that swings out and back. Each test
 * places its units, builds the effect, then steps Update and compares position, colour or scale at
 * chosen frames. Positions come from trigonometry or repeated addition and so get a small
 * tolerance. Update's return value marks the end of life, which can come one update after the last
 * visible frame.
 */
#include <cmath>
#include <numbers>

#include "battle/effects/MoveEffects.h"
#include "support/BattleEffectFixture.h"

namespace qm {
namespace {

using test::BattleEffectTest;

TEST_F(BattleEffectTest, AShotReachesAMovingTargetAtItsLengthAndFliesOn) {
    CMoveObj target;
    Stand(target, 300, 200);
    CShotEffect shot(9, 100, 100, &target, true, 2, 0xffffffff);
    for (int update = 1; update <= 16; ++update) {
        // Fourteen steps of 3 take the target from 300 to 342, the x expected on update 16. It
        // then stands still, so the last two updates have a fixed goal.
        if (update <= 14) target.x += 3;  // walks while the shot can still turn
        ASSERT_TRUE(shot.Update()) << "update " << update;
        // Guards against arriving early: the shot must still be short of the target one update
        // before the end.
        if (update == 15) {
            EXPECT_NE(shot.x, 342.0) << "half way over the last two frames";
        }
    }
    EXPECT_NEAR(shot.x, 342, 1e-9);
    EXPECT_NEAR(shot.y, 200, 1e-9);
    EXPECT_EQ(shot.GetColour(), 0xffffffffu) << "full until frame 16";
    const double vx = shot.velocityX;
    shot.Update();
    EXPECT_NEAR(shot.x, 342 + vx, 1e-9) << "keeps its last velocity";
    // Seventeen updates have already run, so fifteen more successes make 32 and the 33rd returns
    // false.
    int more = 0;
    while (shot.Update()) ++more;
    EXPECT_EQ(more, 15) << "finished at frame 32, gone on the next update";
}

TEST_F(BattleEffectTest, AGatheringPictureStartsInvisibleAtTwiceItsSizeAndIsGoneOnArrival) {
    CMoveObj unit;
    Stand(unit, 500, 400);
    // Worked out before the effect is built, because the constructor itself takes the draw.
    const DsfmtState after = PoolAfter(1);
    CConcentrateEffect gather(&unit, 90, 12, 20, 0xc0ffffff);
    EXPECT_EQ(g_Input->random, after) << "one draw for the ring point";
    // The ring's height is two thirds of its width, so multiplying the y offset by 1.5 restores a
    // circle of radius 90.
    EXPECT_NEAR(std::hypot(gather.x - 500, (gather.y - 400) * 1.5), 90, 1e-9) << "on the flattened ring";
    EXPECT_EQ(gather.GetColour(), 0x00ffffffu);
    EXPECT_EQ(gather.GetScale(), 2.0);
    // Nine updates here and one below make ten, half of the length of 20; the scale has already
    // come down from 2 to 1 by then.
    for (int update = 1; update < 10; ++update) gather.Update();
    gather.Update();
    EXPECT_EQ(gather.GetColour(), 0x60ffffffu) << "192 x 10 / 20";
    EXPECT_EQ(gather.GetScale(), 1.0);
    // The twentieth update still returns true although nothing is drawn after it; the next one
    // returns false.
    for (int update = 11; update <= 20; ++update) ASSERT_TRUE(gather.Update());
    EXPECT_NEAR(gather.x, 500, 1e-9);
    EXPECT_NEAR(gather.y, 400, 1e-9);
    device.ClearRecord();
    gather.Draw(0, 0, 1);
    EXPECT_TRUE(Draws().empty()) << "finished on arrival";
    EXPECT_FALSE(gather.Update());
}

// The direction picture is chosen as the heading changes, never while drawing,
// so a run that draws and one that does not stay the same.
TEST_F(BattleEffectTest, ADirectionPictureFollowsTheHeadingWhetherOrNotTheEffectIsDrawn) {
    WriteEffectImage("040", 64, 64);
    // Both effects get identical arguments and velocities; any difference in direction could then
    // come only from drawing.
    CMoveEffect drawn(40, 100, 100, 32, 32, 0, 0xffffffff, 4, 0, 0, 1.0, 30, false, false);
    CMoveEffect undrawn(40, 100, 100, 32, 32, 0, 0xffffffff, 4, 0, 0, 1.0, 30, false, false);
    const TextureId id = drawn.texture->texture;
    // The order matters: the third heading, 0.75 radians, lies just short of the diagonal at about
    // 0.785, and its expected answer is the direction left by the second.
    struct Step {
        double vx, vy;
        std::int32_t direction;
        int sourceX, sourceY;
    } const steps[] = {
        {4, 0, 0, 0, 0},                                            // right
        {0, 4, 1, 32, 0},                                           // down
        {std::cos(0.75), std::sin(0.75), 1, 32, 0},                 // in the gap: down stays
        {-4, 0, 2, 0, 32},                                          // left
        {std::cos(-kPi / 2 - 0.1), std::sin(-kPi / 2 - 0.1), 3, 32, 32},  // up, below 0 before the turn
    };
    for (const Step& s : steps) {
        drawn.SetVelocity(s.vx, s.vy);
        undrawn.SetVelocity(s.vx, s.vy);
        drawn.Update();
        undrawn.Update();
        device.ClearRecord();
        drawn.Draw(0, 0, 1);
        EXPECT_EQ(drawn.direction, s.direction) << s.vx << ", " << s.vy;
        EXPECT_EQ(undrawn.direction, s.direction) << s.vx << ", " << s.vy;
        const auto quads = device.QuadsFrom(id, 64, 64);
        ASSERT_EQ(quads.size(), 1u);
        // The cells form a two by two sheet of 32-pixel pictures, so direction 3 is column 1, row
        // 1, at (32, 32).
        EXPECT_EQ(quads[0].srcX, s.sourceX);
        EXPECT_EQ(quads[0].srcY, s.sourceY);
    }
}

TEST_F(BattleEffectTest, AnIronBallSwingsOutToTheTargetByItsLengthAndBackByTwiceIt) {
    CMoveObj source, target;
    Stand(source, 100, 100);
    Stand(target, 220, 40);
    // The target lies (120, -60) from the source, and the furthest point expected below is half of
    // that offset: (160, 70).
    CIronBallEffect ball(&source, 60, 32, &target, 0.5);
    for (int update = 1; update <= 25; ++update) ball.Update();
    // Placed with the frame before counting: sin(24 x pi / 48) = 1 on the 25th update.
    EXPECT_NEAR(ball.x, 160, 1e-9);
    EXPECT_NEAR(ball.y, 70, 1e-9);
    // Update 48 still uses frame 47, so the ball ends near x = 103.9 and not exactly on the
    // source.
    for (int update = 26; update <= 48; ++update) ASSERT_TRUE(ball.Update());
    EXPECT_NEAR(ball.x, 100 + 60 * std::sin(47 * kPi / 48), 1e-9);
    EXPECT_FALSE(ball.Update());
}

}  // namespace
}  // namespace qm
