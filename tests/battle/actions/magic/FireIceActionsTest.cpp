/*
 * Runs fire and ice spells and checks their hit frames, sounds, random draws, effect shapes and
 * screen tints. Each test defines the skill, makes a prototype and builds the action from it, then
 * calls Run one or more times on the same action. A later Run carries on where the last one
 * stopped, but its trace counts from 0 again, whereas the hit frames kept by Counted are the
 * action's own. Expected trace frames are therefore shifted by the frames already run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/magic/FireIceActions.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/actions/magic/MagicActionFixture.h"

namespace qm::test {
namespace {

class FireIceActionsTest : public MagicActionTest {};

TEST_F(FireIceActionsTest, BurstsOfFlameHitWhenMadeThenThrowThreeBurstsAFrame) {
    Define(94);
    auto prototype = Prototype(94);
    // Made while the class is being built, the hit reaches the base special
    // result, which logs a miss.
    CAction_BM_Fire1 action(*prototype, *map, Fire1Params::From(ActionRecipeFor(94).levels[0].literals));
    EXPECT_EQ(Misses(), 1) << "decided before the first frame";
    // Copied after construction, so that only the draws of the first frame are counted: 3 x (2 +
    // 32) = 102.
    const DsfmtState before = g_GlobalInput.random;
    Run(action, 1);
    // 3 bursts of an angle and a radius, each with 16 particles of two draws.
    EXPECT_EQ(DrawsSince(before), 3 * (2 + 16 * 2));
    EXPECT_EQ(action.effects.size(), 48u);
    const RunTrace trace = Run(action, 100);
    EXPECT_EQ(trace.Sounds(32), (std::vector<int>{3, 7})) << "frames 4 and 8 of the action";
    EXPECT_TRUE(trace.missFrames.empty()) << "no second hit";
}

TEST_F(FireIceActionsTest, FireStarShrinksFrom1024To16ThenHitsAt64AndEndsNoEarlierThan88) {
    Define(102);
    auto prototype = Prototype(102);
    Counted<CAction_BM_Fire3> action(*prototype);
    double cx = 0, cy = 0;
    enemy.GetDrawPosition(cx, cy);
    // Line 0 ends on the first point: at angle frame^2 x 0.0015, radius
    // (64 - frame) x 16, its height squeezed to three quarters.
    auto* line = dynamic_cast<CLineEffect*>(action.effects[0].get());
    ASSERT_NE(line, nullptr);
    Run(action, 1);
    // At frame 0 the angle is 0 and the radius 64 x 16 = 1024, so the point lies straight to the
    // right of the enemy.
    EXPECT_NEAR(line->endX - cx, 1024.0, 1e-9);
    EXPECT_NEAR(line->endY - cy, 0.0, 1e-9);
    Run(action, 63);  // through frame 63
    // Dividing by 0.75 undoes the squeeze, so that radius and angle can be measured on a true
    // circle.
    const double dx = line->endX - cx, dy = (line->endY - cy) / 0.75;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 16.0, 1e-9);
    // 63 x 63 x 0.0015 is about 5.95, beyond the range of atan2, which ends at pi; taking off a
    // full turn gives the same angle as about -0.33.
    EXPECT_NEAR(std::atan2(dy, dx), 63 * 63 * 0.0015 - 2 * 3.141592653589793, 1e-9);
    const RunTrace trace = Run(action, 300);
    EXPECT_EQ(action.hitFrames, std::vector<int>{64});
    // Sixty-four frames ran before this trace began, so they are added back to get the action's
    // own frame.
    EXPECT_GE(trace.finishFrame + 64, 88);
    // The white flash after the hit: full at 64, half (127) at 72, gone at 80.
    EXPECT_EQ(trace.tint[0][0], 0xffffffffu);
    // Entry 8 is action frame 72: half of 255 is 127.5, cut to 127, or 0x7f.
    EXPECT_EQ(trace.tint[8][3], 0x7fffffffu);
    EXPECT_EQ(trace.tint[16][0], 0x00000000u);
}

TEST_F(FireIceActionsTest, IciclesOf95AreOpaqueAnd369AdditiveWithAnotherImageAndHitAt16) {
    struct Case {
        std::int32_t number, image, blend;
    };
    for (const Case c : {Case{95, 27, 0}, Case{369, 96, 2}}) {
        Define(c.number);
        // Read from the recipe table, so the checks below cover the table's values as well as the
        // class.
        const Ice1Params params = Ice1Params::From(ActionRecipeFor(c.number).levels[0].literals);
        EXPECT_EQ(params.image, c.image) << c.number;
        EXPECT_EQ(params.blend, c.blend) << c.number;
        auto prototype = Prototype(c.number);
        Counted<CAction_BM_Ice1> action(*prototype, params);
        Run(action, 8);
        ASSERT_EQ(action.effects.size(), 16u) << "two a frame, frames 0 to 7";
        for (const auto& effect : action.effects) {
            auto* shot = dynamic_cast<CShotEffect*>(effect.get());
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->blend, c.blend) << c.number;
        }
        const RunTrace trace = Run(action, 200);
        EXPECT_EQ(action.hitFrames, std::vector<int>{16}) << c.number;
        EXPECT_EQ(trace.Sounds(13), (std::vector<int>{12, 16})) << "frames 20 and 24";
    }
}

TEST_F(FireIceActionsTest, SnowSkyIsBlueOnTopStrongestFrom22To66AndTheBlockHitsAt64) {
    Define(103);
    auto prototype = Prototype(103);
    Counted<CAction_BM_Ice3> action(*prototype);
    const RunTrace trace = Run(action, 300);
    EXPECT_EQ(action.hitFrames, std::vector<int>{64});
    const struct {
        int frame;
        std::uint32_t alpha;
    } tints[] = {{0, 0}, {11, 64}, {22, 128}, {44, 128}, {66, 128}, {77, 64}, {87, 5}};
    // The alpha climbs to 128 over 22 frames, holds until 66 and falls over the next 22: frame 11
    // gives 128 x 11 / 22 = 64, and frame 87 gives 128 x 1 / 22, cut to 5.
    for (const auto& t : tints) {
        const auto& corners = trace.tint[static_cast<std::size_t>(t.frame)];
        // A clear colour on a clear tint leaves it clear.
        const std::uint32_t blue = t.alpha == 0 ? 0u : t.alpha << 24 | 0xffu;
        // Corners 0 and 1 are the top pair and carry the blue; the other two stay clear, which
        // makes the sky fade downwards.
        EXPECT_EQ(corners[0], blue) << "frame " << t.frame;
        EXPECT_EQ(corners[1], blue) << "frame " << t.frame;
        EXPECT_EQ(corners[2], 0u) << "frame " << t.frame;
        EXPECT_EQ(corners[3], 0u) << "frame " << t.frame;
    }
    EXPECT_EQ(trace.Sounds(25), Every(0, 20, 4));
}

TEST_F(FireIceActionsTest, GatheringFlamesHitAt32ThenEightRings) {
    Define(98);
    auto prototype = Prototype(98);
    Counted<CAction_BM_Fire2> action(*prototype, *map);
    EXPECT_EQ(action.effects.size(), 128u);
    // Thirty-three frames run 0 to 32, so the run stops right after the hit and the rings can be
    // counted.
    Run(action, 33);
    EXPECT_EQ(action.hitFrames, std::vector<int>{32});
    int rings = 0;
    // The list also holds other kinds of effect, so the cast picks out the rings.
    for (const auto& effect : action.effects) rings += dynamic_cast<CSpreadEffect*>(effect.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(rings, 8);
}

}  // namespace
}  // namespace qm::test
