/*
 * Checks the functions that move a unit one step at a time: the height of a leap, the dash towards
 * another unit and the leap home. Each takes a step s out of n, and at s = n the unit is down or
 * exactly on its goal. The two that move across the map work from the unit's present place, so
 * steps have to be called in rising order.
 */
#include <gtest/gtest.h>

#include "BodyActionFixture.h"
#include "battle/actions/body/MovementSteps.h"
#include "field/units/PlayerObj.h"
#include "field/map/MapMode.h"

namespace qm::test {
namespace {

using MovementStepsTest = BodyActionFixture;

TEST_F(MovementStepsTest, TheLeapRisesToItsTopAtHalfwayAndIsBackAtZero) {
    const struct {
        std::int32_t n;
        std::vector<double> heights;  // s = 0, 1, ... n + 1
    } cases[] = {
        {8, {0, 14, 24, 30, 32, 30, 24, 14, 0, 0}},
        {9, {0, 14, 24, 30, 32, 30, 24, 14, 0, 0, 0}},  // h = 4: down at s = 8, held at 0 on s = n
    };
    // With h = n / 2 in whole numbers, the heights fit 2 x (h² - (h - s)²), cut off at 0. For n 8,
    // s 1 gives 2 x (16 - 9) = 14. For n 9, h is still 4, and s 9 would give 2 x (16 - 25) = -18,
    // so 0 is expected.
    for (const auto& c : cases)
        for (std::size_t s = 0; s < c.heights.size(); ++s) {
            // A height that no row expects, so a call that left the field alone would fail, even
            // where 0 is due.
            unit.extraHeight = -5.0;
            SetLeapHeight(unit, static_cast<std::int32_t>(s), c.n, 2.0);
            EXPECT_EQ(unit.extraHeight, c.heights[s]) << "n " << c.n << " s " << s;
        }
}

TEST_F(MovementStepsTest, ADashCoversAnEqualShareOfWhatIsLeftAndLandsExactlyWithoutHolding) {
    CPlayerObj runner;
    runner.x = 0.0;
    runner.y = 0.0;
    enemy.x = 80.0;
    enemy.y = 40.0;
    // Step s covers the way left divided by n - s: 80 / 4, then 60 / 3, 40 / 2 and 20 / 1, which
    // is 20 each time.
    const double xs[] = {20, 40, 60, 80};
    for (std::int32_t s = 0; s < 4; ++s) {
        StepActorToward(runner, enemy, s, 4);
        EXPECT_DOUBLE_EQ(runner.x, xs[s]) << s;
        EXPECT_DOUBLE_EQ(runner.y, xs[s] / 2) << s;
        EXPECT_EQ(runner.secondFlag, 1) << "held in flight";
    }
    runner.secondFlag = 0;
    // Moved off its path to show that the landing step sets the goal itself and adds no share.
    runner.x = 3.25;
    StepActorToward(runner, enemy, 4, 4);
    EXPECT_EQ(runner.x, 80.0);
    EXPECT_EQ(runner.y, 40.0);
    EXPECT_EQ(runner.secondFlag, 0) << "the landing step holds nothing";
}

TEST_F(MovementStepsTest, TheLeapHomeLandsOnTheHomePointUnlessAnAnchoredMemberHasAFormationPlace) {
    CPlayerObj leader;
    leader.x = 200.0;
    leader.y = 200.0;
    CPlayerObj member;
    member.leader = &leader;
    member.memberIndex = 1;  // formation place: 10 right of and 10 above its leader
    const struct {
        const char* name;
        CBattleObj* who;
        std::uint32_t option;
        double landX, landY;
    } cases[] = {
        {"anchored member", &member, CPlayerObj::kAnchoredFormation, 210, 190},
        {"member on a map without the option", &member, 0, 10, 20},
        {"hostile unit", &enemy, CPlayerObj::kAnchoredFormation, 10, 20},
    };
    for (const auto& c : cases) {
        map->mapOption = c.option;
        // The member appears in two rows, so its place is put back before each landing.
        c.who->x = 100.0;
        c.who->y = 100.0;
        StepActorHome(*c.who, 10.0, 20.0, *map, 8, 8);
        EXPECT_EQ(c.who->x, c.landX) << c.name;
        EXPECT_EQ(c.who->y, c.landY) << c.name;
    }
}

TEST_F(MovementStepsTest, TheLeapHomeSoundsAtStepOneOnlyWithTheOptionAndStandsOnLanding) {
    SoundLibraryLog log{folder.Path() / "sound.log"};
    CPlayerObj runner;
    for (const int volume : {0, 50}) {
        log.Clear();
        g_GameRecord.OptionWord(kSeVolumeWord) = volume;
        runner.x = 0.0;
        for (std::int32_t s = 1; s < 8; ++s) {
            StepActorHome(runner, 64.0, 0.0, *map, s, 8);
            EXPECT_EQ(runner.poseFrame, 3) << s;
            EXPECT_EQ(runner.animationCounter, 2) << s;
            EXPECT_EQ(runner.secondFlag, 1) << s;
        }
        EXPECT_EQ(runner.extraHeight, 14.0) << "s 7 of 8";
        StepActorHome(runner, 64.0, 0.0, *map, 8, 8);
        EXPECT_EQ(runner.x, 64.0);
        EXPECT_EQ(runner.extraHeight, 0.0);
        EXPECT_EQ(runner.poseFrame, 1);
        EXPECT_EQ(runner.animationCounter, 8);
        // Step 7 left the flag at 1, so the landing step itself has to clear it.
        EXPECT_EQ(runner.secondFlag, 0) << "let go on landing";
        EXPECT_EQ(Plays(log, 55), volume == 0 ? 0 : 1) << "volume " << volume;
    }
}

}  // namespace
}  // namespace qm::test
