/*
 * Exercises picture and particle effects over their whole lives: a four-cell animation, a fading
 * picture, a burst particle, and particles that gather on a unit and then burst. Update moves an
 * effect on and Draw sends quads to a recording device, which the tests clear before each look so
 * that one frame is seen alone. An effect may stay alive for one update after it stops drawing, so
 * visibility and Update's result are checked separately. Random starts are checked by comparing
 * the shared generator's state with one advanced by the expected number of draws.
 */
#include <cmath>

#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "support/BattleEffectFixture.h"

namespace qm {
namespace {

using test::BattleEffectTest;

TEST_F(BattleEffectTest, AnAnimationShowsFourCellsThreeFramesEachAndIsGoneAfterThirteenUpdates) {
    WriteEffectImage("003", 128, 128);
    CAnimationEffect effect(3, 0, 200, 100, 0xffffffff, 0);
    ASSERT_NE(effect.texture, nullptr);
    const TextureId id = effect.texture->texture;
    // The source cell's corner drawn after each update; (-1, -1) for nothing drawn.
    const int expected[12][2] = {{0, 0},   {0, 0},   {0, 0},   {64, 0},  {64, 0},  {64, 0},
                                 {0, 64},  {0, 64},  {0, 64},  {64, 64}, {64, 64}, {-1, -1}};
    // The cell is (update - 1) / 3 in whole numbers, so update 4 moves to the second. The fourth
    // cell shows for only two updates, because update 12 is already finished and draws nothing.
    for (int update = 1; update <= 12; ++update) {
        ASSERT_TRUE(effect.Update()) << "update " << update;
        device.ClearRecord();
        effect.Draw(0, 0, 1);
        const auto quads = device.QuadsFrom(id, 128, 128);
        if (expected[update - 1][0] < 0) {
            EXPECT_TRUE(quads.empty()) << "finished at frame 12";
            continue;
        }
        ASSERT_EQ(quads.size(), 1u) << "update " << update;
        // The 64-pixel cell is centred on (200, 100), which puts its corner at (168, 68).
        EXPECT_EQ(quads[0], (test::DrawnQuad{expected[update - 1][0], expected[update - 1][1], 0xffffffff, 168, 68}))
            << "update " << update;
    }
    EXPECT_FALSE(effect.Update()) << "the thirteenth update ends it";
}

TEST_F(BattleEffectTest, AFadeOutStartsHalfWayAtFullAlphaHoldsToThirtySixAndIsGoneAtFortyEight) {
    WriteEffectImage("050", 64, 64);
    CFadeOutEffect effect(0, 100, 100);
    const TextureId id = effect.texture->texture;
    struct Step {
        std::int32_t frame;
        Colour alpha;  // -1 drawn nothing
        bool alive;
    } const steps[] = {
        {25, 255, true}, {36, 255, true}, {37, 233, true},  // 255 x 11 / 12
        {42, 127, true}, {47, 21, true},  {48, 0x100, true}, {49, 0x100, false},
    };
    for (const Step& s : steps) {
        // Holds the result of the last update taken for this step. The loop can end at 49 only
        // because the update that returns false still raises the frame.
        bool alive = true;
        while (effect.frame < s.frame) alive = effect.Update();
        EXPECT_EQ(alive, s.alive) << "frame " << s.frame;
        device.ClearRecord();
        effect.Draw(0, 0, 1);
        const auto quads = device.QuadsFrom(id, 64, 64);
        // 0x100 lies just above the largest alpha and marks a step where no quad may be drawn.
        if (s.alpha > 255) {
            EXPECT_TRUE(quads.empty()) << "frame " << s.frame;
        } else {
            ASSERT_EQ(quads.size(), 1u) << "frame " << s.frame;
            // From 36 on the alpha is (48 - frame) x 255 / 12 rounded down: frame 42 gives 127 and
            // frame 47 gives 21.
            EXPECT_EQ(quads[0].colour >> 24, s.alpha) << "frame " << s.frame;
        }
    }
}

TEST_F(BattleEffectTest, ABurstParticleWithoutGravityFliesStraightAndFadesToNothingAtItsLength) {
    // One draw: the direction, 512 steps round a ring flattened to two thirds.
    DsfmtState pool = g_Input->random;
    // Reads from a copy, so the shared pool stays untouched for the constructor. The generator
    // yields 1 up to but not including 2, which makes the step 0 to 511.
    const std::int32_t step = static_cast<std::int32_t>((DsfmtNextDouble(pool) - 1.0) * 512);
    const DsfmtState after = PoolAfter(1);
    CParticleEffect particle(5, 100, 100, 10, 2, 0xffffffff, 6.0, 0.0);
    EXPECT_EQ(g_Input->random, after);
    const double a = step * 2 * 3.141592653589793 / 512;
    EXPECT_NEAR(particle.velocityX, std::cos(a) * 6, 1e-9);
    EXPECT_NEAR(particle.velocityY, std::sin(a) * 4, 1e-9);
    const double startX = particle.x, startY = particle.y;
    // The start is cut to a whole pixel, so later positions are measured from the stored start and
    // not from the exact ring point.
    EXPECT_EQ(startX, std::trunc(100 + 24 * std::cos(a)));
    for (int update = 1; update <= 5; ++update) particle.Update();
    EXPECT_NEAR(particle.x, startX + 5 * particle.velocityX, 1e-9);
    EXPECT_NEAR(particle.y, startY + 5 * particle.velocityY, 1e-9);
    EXPECT_EQ(particle.GetColour() >> 24, 127u) << "(10 - 5) x 255 / 10";
    for (int update = 6; update <= 10; ++update) particle.Update();
    EXPECT_EQ(particle.GetColour() >> 24, 0u);
    EXPECT_FALSE(particle.Update());
}

TEST_F(BattleEffectTest, SnowmanParticlesGatherFollowingTheUnitStopAtSixteenAndBurstAtSixtyFourLessTheDelay) {
    CMoveObj unit;
    Stand(unit, 400, 300);
    const DsfmtState after = PoolAfter(2);
    CSnowmanEffect gathering(&unit, 0);
    EXPECT_EQ(g_Input->random, after) << "angle, then radius";
    // Starts twenty steps out and would meet the unit at frame 20.
    EXPECT_NEAR(gathering.x + 20 * gathering.velocityX, 400, 1e-9);
    EXPECT_NEAR(gathering.y + 20 * gathering.velocityY, 300, 1e-9);

    // The particle stops after 16 of the 20 steps that would reach the unit, so it is held a fifth
    // of the way out.
    for (int update = 1; update <= 16; ++update) ASSERT_TRUE(gathering.Update());
    EXPECT_EQ(gathering.velocityX, 0.0);
    EXPECT_EQ(gathering.velocityY, 0.0);
    const double heldX = gathering.x;
    unit.x += 10;  // the unit walks: the particle goes along
    // This is update 17, which is why the loop below resumes at 18.
    gathering.Update();
    EXPECT_EQ(gathering.x, heldX + 10);
    EXPECT_EQ(gathering.GetColour(), 0xffffffffu) << "no fade while gathering";

    for (int update = 18; update <= 63; ++update) ASSERT_TRUE(gathering.Update());
    EXPECT_FALSE(gathering.bursting);
    gathering.Update();
    EXPECT_TRUE(gathering.bursting) << "frame 64";
    // The burst reuses the same object with its frame counter restarted, so the 24 updates counted
    // below begin from zero.
    EXPECT_EQ(gathering.frame, 0);
    EXPECT_EQ(gathering.length, 24);
    EXPECT_EQ(gathering.gravity, 2.0);
    int burstUpdates = 0;
    while (gathering.Update()) ++burstUpdates;
    EXPECT_EQ(burstUpdates, 24) << "finished at frame 24, gone on the next";

    // Delay 48 puts the burst on frame 16, where the stop comes first: no burst.
    CSnowmanEffect late(&unit, 48);
    // Counts the whole life from construction; with no burst to reset the frame or the length, it
    // runs to 88.
    int updates = 0;
    while (late.Update()) {
        ++updates;
        EXPECT_FALSE(late.bursting) << "update " << updates;
    }
    EXPECT_EQ(updates, 88) << "ends at its gathering length";
}

}  // namespace
}  // namespace qm
