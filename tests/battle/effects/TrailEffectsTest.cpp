#include <memory>
#include <vector>

#include "battle/core/Action.h"
#include "battle/effects/TrailEffects.h"
#include "field/map/MapMode.h"
#include "support/BattleEffectFixture.h"

namespace qm {
namespace {

using test::BattleEffectTest;

// The alphas of the lines drawn, newest segment first.
std::vector<Colour> LineAlphas(const test::RecordingGraphicsDevice& device) {
    std::vector<Colour> alphas;
    for (const test::RecordedCall* draw : device.Draws()) alphas.push_back(draw->vertices[0].colour >> 24);
    return alphas;
}

TEST_F(BattleEffectTest, ATrailKeepsAtMostEightyPointsAndAtLeastOne) {
    struct Case {
        std::int32_t count, kept;
        std::size_t linesAfterHundredUpdates;
    } const cases[] = {{100, 80, 79}, {80, 80, 79}, {5, 5, 4}, {0, 1, 0}, {-3, 1, 0}};
    for (const Case& c : cases) {
        CTailLineEffect trail(10, 10, c.count, 2, 1, 0xffffffff, 2.0);
        EXPECT_EQ(trail.pointCount, c.kept) << "count " << c.count;
        for (int update = 0; update < 100; ++update) trail.Update();
        device.ClearRecord();
        trail.Draw(0, 0, 1);
        EXPECT_EQ(Draws().size(), c.linesAfterHundredUpdates) << "count " << c.count;
    }
}

TEST_F(BattleEffectTest, ATrailDrawsOnlyBetweenSetPointsFadingTowardItsOldEnd) {
    CTailLineEffect trail(10, 10, 4, 5, 0, 0xff00ff00, 2.0);
    trail.Update();
    trail.Draw(0, 0, 1);
    EXPECT_EQ(LineAlphas(device), (std::vector<Colour>{255})) << "two points set: one segment, 4 x 255 / 4 + 1 held";
    trail.Update();
    trail.Update();
    device.ClearRecord();
    trail.Draw(0, 0, 1);
    // (4 - i) x 255 / 4 + 1 for i = 0, 1, 2.
    EXPECT_EQ(LineAlphas(device), (std::vector<Colour>{255, 192, 128}));
    EXPECT_EQ(trail.pointX[3], 25);
    EXPECT_EQ(trail.newest, 3);
}

TEST_F(BattleEffectTest, AFadingTrailLosesAThirtySecondAnUpdateAndEndsWhenItsCounterPassesThirtyOne) {
    CTailLineEffect trail(10, 10, 2, 5, 0, 0xff00ff00, 2.0);
    trail.Update();
    trail.StartFade();  // the first thirty-second gone
    struct Step {
        int update;      // since the fade started
        Colour alpha;    // of the one segment: (32 - counter) x 255 / 32
    } const steps[] = {{1, 239}, {2, 231}, {16, 119}, {30, 7}};
    int update = 0;
    for (const Step& s : steps) {
        while (update < s.update) {
            ASSERT_TRUE(trail.Update()) << "update " << update + 1;
            ++update;
        }
        device.ClearRecord();
        trail.Draw(0, 0, 1);
        EXPECT_EQ(LineAlphas(device), (std::vector<Colour>{s.alpha})) << "update " << s.update;
    }
    EXPECT_FALSE(trail.Update()) << "the counter reaches 32: the fade's thirty-second step ends it";
}

TEST_F(BattleEffectTest, AWhirlwindStartsItsFadeAfterFrameTwentyFourAndEndsThirtyOneUpdatesLater) {
    CTornadeEffect whirl(300, 300, 0.0, 64);
    device.ClearRecord();
    whirl.Draw(0, 0, 1);
    EXPECT_TRUE(Draws().empty()) << "no point yet";
    ASSERT_TRUE(whirl.Update());
    EXPECT_EQ(whirl.pointX[0], 364) << "r = 64 x 56 x 56 / 3136";
    EXPECT_EQ(whirl.pointY[0], 300);
    for (int update = 2; update <= 25; ++update) ASSERT_TRUE(whirl.Update());
    EXPECT_EQ(whirl.fadeCounter, -1);
    ASSERT_TRUE(whirl.Update());
    EXPECT_EQ(whirl.fadeCounter, 2) << "started at frame 25 and raised by the same step";
    // Frame 25 before counting: r = (int)(64 x 31 x 31 / 3136) = 19, angle 25 x 29 x 0.004 = 2.9,
    // y = (int)(300 + sin(2.9) x 19 x 0.5 - 625 / 4) = (int)(300 + 2.2905 - 156) = 146.
    EXPECT_EQ(whirl.pointY[25], 146);
    int more = 0;
    while (whirl.Update()) ++more;
    EXPECT_EQ(more, 29) << "the 56th update takes the counter past 31";
}

TEST_F(BattleEffectTest, LightningOfEightBranchesIntoFiftyFiveBoltsAndAllEndByFrameTwentySix) {
    CMapMode map;
    CAction action;
    // Bolts of length D: 1 + the bolts of D - f - 1 for f = 1..D, a Fibonacci count:
    // D = -1, 0, 1, 2, 3, 4, 5, 6, 7, 8 give 1, 1, 2, 3, 5, 8, 13, 21, 34, 55.
    // Draws: two a frame for frames 0..D of each bolt: 2, 4, 8, 14, 24, 40, 66, 108, 176 for D = 0..8.
    const DsfmtState after = PoolAfter(176);
    action.effects.push_back(std::make_unique<CThunderEffect>(action, 400, 100, 8.0));
    std::size_t most = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        action.Update(map);
        most = std::max(most, action.effects.size());
        if (frame == 20) {
            EXPECT_EQ(action.effects.size(), 55u) << "every bolt born by frame 9, none ended before 22";
        }
    }
    EXPECT_EQ(most, 55u);
    EXPECT_EQ(g_Input->random, after);
    action.Update(map);
    EXPECT_EQ(action.effects.size(), 1u) << "every branch ends by frame 25";
    action.Update(map);
    EXPECT_TRUE(action.effects.empty()) << "the first bolt ends at frame 26";
}

TEST_F(BattleEffectTest, ABoltIsThinnestAtItsHeadAndSkipsSegmentsOfNoWidth) {
    CMapMode map;
    CAction action;
    action.effects.push_back(std::make_unique<CThunderEffect>(action, 400, 100, 3.0));
    auto* bolt = static_cast<CThunderEffect*>(action.effects[0].get());
    for (int frame = 1; frame <= 4; ++frame) action.Update(map);
    // Frame 4, five points: segment i is (int)(i + 3 - 4) thick: -1, 0, 1, 2.
    device.ClearRecord();
    bolt->Draw(0, 0, 1);
    EXPECT_EQ(Draws().size(), 2u);
    for (int frame = 5; frame <= 7; ++frame) action.Update(map);
    // The head has stopped since frame 4: its new segments have no length and
    // i - 4 width, so the same two old segments show.
    device.ClearRecord();
    bolt->Draw(0, 0, 1);
    EXPECT_EQ(Draws().size(), 2u);
    EXPECT_EQ(bolt->pointX[7], bolt->pointX[4]);
}

}  // namespace
}  // namespace qm
