#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/magic/HolyActions.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/actions/magic/MagicActionFixture.h"

namespace qm::test {
namespace {

class HolyActionsTest : public MagicActionTest {};

TEST_F(HolyActionsTest, JudgementFromTheFactoryAimsAtItsTargetAndHitsAt24) {
    Define(167);
    auto prototype = Prototype(167);
    Counted<CAction_Punish> action(*prototype, *map);
    EXPECT_EQ(action.effects.size(), 32u);
    const RunTrace trace = Run(action, 200);
    EXPECT_EQ(action.hitFrames, std::vector<int>{24});
    EXPECT_EQ(action.hitUnits, std::vector<CBattleObj*>{&enemy});
    EXPECT_EQ(trace.Sounds(8), Every(0, 20, 4));
    EXPECT_EQ(trace.Sounds(32), (std::vector<int>{24, 26, 28, 30}));
}

// The ten strikes are the action's own; each frees itself from it once it
// starts its end, and the action ends when none is left running.
TEST_F(HolyActionsTest, TenJudgementsOnOneEligibleUnitStrikeItEveryEightFramesFrom24) {
    Define(481);
    auto prototype = Prototype(481);
    const DsfmtState before = g_GlobalInput.random;
    CAction_MultiPunish action(*prototype, *map);
    EXPECT_EQ(DrawsSince(before), 10) << "one pick a strike";
    const RunTrace trace = Run(action, 400);
    EXPECT_EQ(trace.missFrames, Every(24, 96, 8)) << "the strikes' hits, each on the enemy";
    EXPECT_GT(trace.finishFrame, 96);
    EXPECT_NE(trace.lastFrame, -1);
    // Dropped mid-way with four strikes running, it frees them (the sanitizer
    // build sees a leak or a second free).
    CAction_MultiPunish dropped(*prototype, *map);
    Run(dropped, 30);
}

// With nobody eligible each of the ten picks is still drawn (RandInt of 0
// gives 0) and stays empty: no strike hits anyone.
TEST_F(HolyActionsTest, TenJudgementsWithNobodyEligibleStillDrawTenAndStrikeNobody) {
    Define(481);
    auto prototype = Prototype(481);
    enemy.active = 0;
    const DsfmtState before = g_GlobalInput.random;
    CAction_MultiPunish action(*prototype, *map);
    EXPECT_EQ(DrawsSince(before), 10);
    const RunTrace trace = Run(action, 400);
    EXPECT_TRUE(trace.missFrames.empty());
    EXPECT_NE(trace.lastFrame, -1);
}

// 76's size is its level (3: a disc of 512 pixels), 409's is 4 (1,024); the
// motes lie within it, flattened to two thirds, four draws each. The hit comes
// with the flash in the first update; the motes (80 frames, gone in frame 80)
// end the action, not the 24-frame flash.
TEST_F(HolyActionsTest, MotesFillTheirDiscAndTheHitComesWithTheFlash) {
    struct Case {
        std::int32_t number, level;
        std::size_t motes;
        double reach;
    };
    for (const Case c : {Case{76, 3, 256, 512}, Case{409, 1, 1024, 1024}}) {
        Define(c.number);
        auto prototype = Prototype(c.number, kEnemySlot, c.level);
        const DsfmtState before = g_GlobalInput.random;
        Counted<CAction_Miracle> action(*prototype, *map,
                                        MiracleParams::From(ActionRecipeFor(c.number).levels[c.level - 1].literals));
        EXPECT_EQ(DrawsSince(before, 5000), static_cast<int>(4 * c.motes)) << c.number;
        ASSERT_EQ(action.effects.size(), c.motes) << c.number;
        double tx = 0, ty = 0;
        enemy.GetDrawPosition(tx, ty);
        double farthest = 0;
        for (const auto& effect : action.effects) {
            const double dx = effect->x - tx, dy = (effect->y - ty) * 1.5;
            farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
        }
        EXPECT_LE(farthest, c.reach + 2) << c.number;
        EXPECT_GT(farthest, c.reach * 0.75) << c.number;
        const RunTrace trace = Run(action, 200);
        EXPECT_EQ(action.hitFrames, std::vector<int>{0}) << c.number;
        EXPECT_EQ(trace.finishFrame, 81) << c.number;
    }
}

TEST_F(HolyActionsTest, RisingSparksHitWhenMadeWithFourDrawsASpark) {
    Define(29);
    auto prototype = Prototype(29);
    const DsfmtState before = g_GlobalInput.random;
    CAction_AllCure action(*prototype, *map);
    // Made while the class is being built, the hit reaches the base special
    // result: a miss, whose pop-up takes two draws (x, y) before the sparks'.
    EXPECT_EQ(Misses(), 1);
    EXPECT_EQ(DrawsSince(before), 2 + 24 * 4) << "speed, angle, radius and colour";
    EXPECT_EQ(action.effects.size(), 24u);
}

TEST_F(HolyActionsTest, HealingWaveMakesEightRingsWideningAndSlowingTheFirstInvisible) {
    Define(342);
    auto prototype = Prototype(342);
    Counted<CAction_CureWave> action(*prototype, CureWaveParams::From(ActionRecipeFor(342).levels[0].literals));
    int rings = 0;
    for (int f = 0; f < 32; ++f) {
        Run(action, 1);
        if (f % 4 != 0) continue;
        // The newest ring is the last in the list.
        const auto k = static_cast<std::int32_t>(f / 4);
        const auto* ring = dynamic_cast<const CSpreadEffect*>(action.effects.back().get());
        ASSERT_NE(ring, nullptr) << f;
        ++rings;
        EXPECT_EQ(ring->finalScale, 4.0 * k) << k;
        EXPECT_EQ(ring->length, 4 * k + 16) << k;
        EXPECT_EQ(ring->colour, 0x40808080u) << k;
        EXPECT_EQ(ring->flip, 2) << "the enemy stands right of the actor";
    }
    EXPECT_EQ(rings, 8);
    EXPECT_EQ(action.hitFrames, std::vector<int>{16});
}

TEST_F(HolyActionsTest, PhoenixSendsABirdToEachEligibleUnitAndHitsOnItsFirstEmptyFrame) {
    Define(130, true);
    auto prototype = Prototype(130);
    ASSERT_EQ(prototype->targetCount, 1);
    Counted<CAction_Phoenix> action(*prototype);
    ASSERT_EQ(action.effects.size(), 1u);
    double ex = 0, ey = 0;
    enemy.GetDrawPosition(ex, ey);
    EXPECT_EQ(action.effects[0]->y, ey - 80) << "starts 80 pixels above its unit";
    const RunTrace trace = Run(action, 200);
    ASSERT_EQ(action.hitFrames.size(), 1u);
    const auto hit = static_cast<std::size_t>(action.hitFrames[0]);
    EXPECT_EQ(trace.effectsBefore[hit], 0u);
    EXPECT_GT(trace.effectsBefore[hit - 1], 0u);
    EXPECT_EQ(trace.finishFrame, action.hitFrames[0]);
}

TEST_F(HolyActionsTest, TheMagicMakerBuildsEachOfItsNumbersAndLeavesOthersToTheirFamilies) {
    for (const std::int32_t number : {94, 256, 98, 161, 102, 95, 369, 103, 96, 335, 100, 104, 97, 101, 105, 99, 429,
                                      167, 481, 76, 409, 29, 83, 215, 342, 403, 130, 166, 171, 254, 412, 86, 87, 241}) {
        Define(number);
        auto prototype = Prototype(number);
        const ActionRecipeLevel& row = ActionRecipeFor(number).levels[0];
        EXPECT_NE(MakeMagicAction(row.cls, row.literals, *prototype, *map), nullptr) << number;
    }
    const ActionRecipeLevel& bamboo = ActionRecipeFor(157).levels[0];
    EXPECT_EQ(MakeMagicAction(bamboo.cls, bamboo.literals, *Prototype(157), *map), nullptr);
}

}  // namespace
}  // namespace qm::test
