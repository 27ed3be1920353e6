/*
 * Runs blade spells for set stretches of frames and checks when they strike, whom they hit, which
 * sounds they play and how many random numbers they draw. Define comes before Prototype for a
 * number; Counted then collects the hits, while Run steps the action and returns a trace of that
 * stretch. Draws are counted against a copy of the generator state taken just before the action is
 * built.
 */
#include <gtest/gtest.h>

#include "battle/actions/magic/BladeActions.h"
#include "battle/effects/MoveEffects.h"
#include "battle/actions/magic/MagicActionFixture.h"

namespace qm::test {
namespace {

class BladeActionsTest : public MagicActionTest {};

TEST_F(BladeActionsTest, IceBladesHitOnceWhenTheFirstStrikesAndSoundAtLaunchAndEvenStrikes) {
    Define(99);
    auto prototype = Prototype(99);
    Counted<CAction_BM_Ice2> action(*prototype);
    const RunTrace trace = Run(action, 200);
    EXPECT_EQ(action.hitFrames, std::vector<int>{54});
    EXPECT_EQ(trace.Sounds(13), Every(0, 21, 3)) << "each launch plays 5 + 8";
    EXPECT_EQ(trace.Sounds(56), (std::vector<int>{54, 60, 66, 72})) << "strikes of blades 0, 2, 4, 6";
    EXPECT_GT(trace.finishFrame, 75) << "ends once the last shot has faded";
    EXPECT_NE(trace.lastFrame, -1);
}

TEST_F(BladeActionsTest, SwordsOnOneEligibleUnitStrikeItEightTimesSilentlyLaunched) {
    Define(429);
    auto prototype = Prototype(429);
    const DsfmtState before = g_GlobalInput.random;
    Counted<CAction_BM_BabyronSword> action(*prototype, *map);
    EXPECT_EQ(DrawsSince(before), 8) << "one pick a blade";
    const RunTrace trace = Run(action, 200);
    // Every here takes first, last and step: 54, 57 and so on to 75, which makes the eight strikes
    // listed below.
    EXPECT_EQ(action.hitFrames, Every(54, 75, 3));
    EXPECT_EQ(action.hitUnits, std::vector<CBattleObj*>(8, &enemy));
    EXPECT_EQ(trace.Sounds(26), (std::vector<int>{0, 10, 20}));
    // Sounds are numbered 8 above the launch value, so 128 would appear as 136.
    EXPECT_EQ(trace.soundFrames.count(136), 0u) << "launch value 128 is silence";
}

// With nobody eligible the swords pick without drawing; each blade flies at
// the unit in the target slot, or hangs where it is without one, and every
// strike hits nobody.
TEST_F(BladeActionsTest, SwordsWithNobodyEligibleDrawNothingAndFlyToTheSlotOrStay) {
    struct Case {
        const char* name;
        std::int32_t slot;
        bool reachesEnemy;
    };
    for (const Case c : {Case{"enemy in the slot, fallen", kEnemySlot, true}, Case{"no unit in the slot", -1, false}}) {
        Define(429);
        // The previous case left the enemy inactive, and the prototype must find it active to
        // gather it.
        enemy.active = 1;
        auto prototype = Prototype(429, c.slot);
        enemy.active = 0;  // fell after the prototype gathered it
        const DsfmtState before = g_GlobalInput.random;
        Counted<CAction_BM_BabyronSword> action(*prototype, *map);
        EXPECT_EQ(DrawsSince(before), 0) << c.name;
        Run(action, 45);  // frames 0..44: blade 0 shoots at 44
        auto* shot = dynamic_cast<CShotEffect*>(action.effects.back().get());
        ASSERT_NE(shot, nullptr) << c.name;
        // Notes where the blade hangs before the rest of its flight, for the case in which it must
        // not move.
        const double hangX = shot->x, hangY = shot->y;
        // Continues from frame 45 to 53, one frame short of the first strike at 54.
        Run(action, 9);  // the rest of its 10 frames of flight
        double ex = 0, ey = 0;
        enemy.GetDrawPosition(ex, ey);
        if (c.reachesEnemy) {
            EXPECT_NEAR(shot->x, ex, 1e-6) << c.name;
            EXPECT_NEAR(shot->y, ey, 1e-6) << c.name;
        } else {
            // Compared exactly, since a blade without a target must not move at all.
            EXPECT_EQ(shot->x, hangX) << c.name;
            EXPECT_EQ(shot->y, hangY) << c.name;
        }
        Run(action, 200);
        EXPECT_TRUE(action.hitFrames.empty()) << c.name;
    }
}

}  // namespace
}  // namespace qm::test
