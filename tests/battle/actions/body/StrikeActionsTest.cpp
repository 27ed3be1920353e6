/*
 * Steps strike actions frame by frame and checks on which frames they log hits, add pictures,
 * particles or streaks, play sounds, and turn or pose the acting unit. A prototype CAction is made
 * first, the concrete action is built from it, and Step then drives it, normally until it returns
 * false. Hits are read as growth of HitLines and new effects through Fresh, so the counter has to
 * be read before the step it is compared with. Frame numbers are also taken before the step, and
 * so name the frame being updated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BodyActionFixture.h"
#include "battle/actions/ActionMakers.h"
#include "battle/actions/body/StrikeActions.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

using StrikeActionsTest = BodyActionFixture;

// The third argument is a count, not an end: Every(0, 4, 8) gives 0, 4 and so on up to 28. A count
// of zero gives an empty list.
std::vector<std::int32_t> Every(std::int32_t from, std::int32_t step, std::int32_t count) {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < count; ++i) out.push_back(from + i * step);
    return out;
}

TEST_F(StrikeActionsTest, EachSeriesHitsOnItsBeatsAndShowsItsPictures) {
    using Make = std::function<std::unique_ptr<CAction>(const CAction&)>;
    // Hits and pictures are listed apart because they need not coincide: 124 shows pictures at 0,
    // 8 and 16 but strikes only at 16. Keeping the maker as a function lets classes with different
    // constructor arguments share one loop.
    const struct {
        const char* name;
        std::int32_t number, level;
        Make make;
        std::vector<std::int32_t> hits, pictures;
    } cases[] = {
        {"133", 133, 1, [&](const CAction& p) { return std::make_unique<CAction_133>(p, *map, Strike133Params{34, 8}); },
         Every(0, 4, 8), Every(0, 4, 8)},
        {"484", 484, 1, [&](const CAction& p) { return std::make_unique<CAction_133>(p, *map, Strike133Params{34, 88}); },
         Every(0, 4, 88), Every(0, 4, 88)},
        {"191 at level 3", 191, 3,
         [&](const CAction& p) { return std::make_unique<CAction_191>(p, *map, Strike191Params{4, 6, 0}); },
         {0, 6, 12, 18}, {0, 6, 12, 18}},
        {"362", 362, 1, [&](const CAction& p) { return std::make_unique<CAction_191>(p, *map, Strike191Params{16, 3, 1}); },
         Every(0, 3, 16), Every(0, 3, 16)},
        {"124", 124, 1, [&](const CAction& p) { return std::make_unique<CAction_124>(p, *map); }, {16}, {0, 8, 16}},
        {"135", 135, 1, [&](const CAction& p) { return std::make_unique<CAction_135>(p, *map); }, {12}, {0, 4, 8, 12}},
        {"314", 314, 1, [&](const CAction& p) { return std::make_unique<CAction_314>(p, *map); }, {7}, {}},
        {"386", 386, 1, [&](const CAction& p) { return std::make_unique<CAction_386>(p, *map); }, {7}, {}},
    };
    for (const auto& c : cases) {
        auto prototype = Prototype(c.number, c.level);
        auto action = c.make(*prototype);
        std::vector<std::int32_t> hits, pictures;
        // The bound only stops an action that never ends; the loop otherwise leaves when Step
        // returns false.
        for (int i = 0; i < 600; ++i) {
            const std::int32_t f = action->frame;
            const int before = HitLines();
            const bool alive = Step(*action);
            // Pushes the frame once for each new line, so a double hit on one frame shows up as a
            // repeated number and fails the comparison. Pictures below are noted once a frame
            // however many were added.
            for (int n = HitLines() - before; n > 0; --n) hits.push_back(f);
            if (!Fresh<CAnimationEffect>(*action).empty()) pictures.push_back(f);
            // Tested after recording, so that whatever the last step did still counts.
            if (!alive) break;
        }
        EXPECT_EQ(hits, c.hits) << c.name;
        EXPECT_EQ(pictures, c.pictures) << c.name;
    }
}

TEST_F(StrikeActionsTest, WithNoEligibleTargetTheSeriesResolvesOnceAndEndsTheCountdownQuietly) {
    // Finished at frame 0 (countdown 24): the map runs only the base update
    // from then on, so the beats inside the countdown do not strike.
    enemy.active = 0;
    // Made after the enemy is switched off, because the prototype gathers the targets the action
    // will work on.
    auto prototype = Prototype(133);
    CAction_133 action(*prototype, *map, {34, 8});
    EXPECT_EQ(HitFrames(action), (std::vector<std::int32_t>{0}));
    // The frame went on counting through the countdown, twenty-five updates in all, while the
    // single entry above shows that only the first one resolved.
    EXPECT_EQ(action.frame, 25);
}

TEST_F(StrikeActionsTest, TheBallSoundsOnceWhenItsSwingIsOver) {
    SoundLibraryLog log{folder.Path() / "sound.log"};
    // Log and volume have to be in place before the action is built, since one play is already
    // expected straight after construction.
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    auto prototype = Prototype(314);
    CAction_314 action(*prototype, *map);
    EXPECT_EQ(action.effects.size(), 8u) << "seven links and the ball";
    EXPECT_EQ(Plays(log, 50), 1);
    while (Step(action)) {
    }
    // Counted over the whole run, so a repeat on a later frame would fail here.
    EXPECT_EQ(Plays(log, 55), 1);
    EXPECT_EQ(unit.poseFrame, 4);
}

TEST_F(StrikeActionsTest, TheStreamsAlternatePlusAndCrossThenBurstWithTheHit) {
    auto prototype = Prototype(258);
    CAction_258 action(*prototype, *map);
    std::vector<std::int32_t> streams;
    std::vector<double> firstAngles;
    // Forty-nine steps cover frames 0 to 48, so the hit at 48 falls in the last of them.
    for (int i = 0; i < 49; ++i) {
        const std::int32_t f = action.frame;
        // The first particle of the frame straight along its arm at speed 4.
        ScriptDraws({{64, 129}, {0, 64}});
        // The draws are scripted again before every step, so each stream starts from the same two
        // values and its angle can be compared with the others.
        Step(action);
        const auto made = Fresh<CParticleEffect>(action);
        if (made.empty()) continue;
        streams.push_back(f);
        EXPECT_EQ(made.size(), 96u) << f;
        // Recovers the direction of flight from the velocity; the check below does the same for
        // the speed.
        firstAngles.push_back(std::atan2(made[0]->velocityY, made[0]->velocityX));
        EXPECT_NEAR(std::hypot(made[0]->velocityX, made[0]->velocityY), 4.0, 1e-9);
    }
    EXPECT_EQ(streams, (std::vector<std::int32_t>{1, 17, 33}));
    // Stops the test here if a stream is missing, as the lines below index all three entries.
    ASSERT_EQ(firstAngles.size(), 3u);
    EXPECT_NEAR(firstAngles[0], 0.0, 1e-9);
    // The second stream is turned by an eighth of a circle, which makes the cross; the first and
    // third share angle 0, the plus.
    EXPECT_NEAR(firstAngles[1], 3.14159265358979323846 / 4, 1e-9);
    EXPECT_NEAR(firstAngles[2], 0.0, 1e-9);
    EXPECT_EQ(HitLines(), 1) << "the hit at 48";
}

TEST_F(StrikeActionsTest, TheSpinningSlashStrikesWhenBuiltAndTurnsAQuarterEveryFourFrames) {
    auto prototype = Prototype(59);
    // Starts on a direction other than the expected 0, so the first row of the table shows that
    // the action really turned the unit.
    unit.direction = 3;
    CAction_59 action(*prototype, *map);
    EXPECT_EQ(HitLines(), 1) << "the blow comes when built";
    EXPECT_EQ(unit.poseFrame, 5);
    EXPECT_EQ(unit.animationCounter, 24);
    ASSERT_EQ(action.effects.size(), 2u) << "the blow on the enemy and the whirl";
    const auto* whirl = dynamic_cast<const CAnimationEffect*>(action.effects[1].get());
    ASSERT_NE(whirl, nullptr);
    EXPECT_EQ(whirl->cellWidth, 128);
    EXPECT_EQ(whirl->cellHeight, 64);
    EXPECT_EQ(whirl->cellCount, 8);
    // The enemy stands right of the actor (0); the frame counted after the update.
    const struct {
        // The direction is (frame + 1) / 4 in whole numbers, modulo 4: frame 2 gives 0, frame 3
        // gives 1, and frame 15 gives 4, which wraps to 0.
        std::int32_t frame, direction;
    } turns[] = {{0, 0}, {2, 0}, {3, 1}, {7, 2}, {11, 3}, {15, 0}};
    for (const auto& t : turns) {
        while (action.frame < t.frame) Step(action);
        // The loop above stops with the row's frame still to be updated, and this step runs it.
        // Rows must therefore be in ascending order.
        Step(action);
        EXPECT_EQ(unit.direction, t.direction) << "after frame " << t.frame;
    }
    EXPECT_EQ(HitLines(), 1);
}

TEST_F(StrikeActionsTest, TheStreakedBurstHitsAtFrameZeroWithTwoStreaksAFrameToTwelve) {
    const struct {
        std::int32_t number;
        std::uint32_t colour;
        std::int32_t streak;
    } rows[] = {{50, 0xff204080, 31}, {392, 0xff20b000, 104}};
    for (const auto& r : rows) {
        auto prototype = Prototype(r.number);
        const ActionRecipe& recipe = ActionRecipeFor(r.number);
        // Goes through the maker with the recipe's own class and literals, so the colour and
        // streak image checked below come from the recipe table.
        auto built = MakeBodyAction(recipe.levels[0].cls, recipe.levels[0].literals, *prototype, *map);
        auto* action = dynamic_cast<CAction_50*>(built.get());
        ASSERT_NE(action, nullptr) << r.number;
        EXPECT_EQ(action->streakImage, r.streak);
        ASSERT_EQ(action->effects.size(), 32u);
        const auto* particle = dynamic_cast<const CParticleEffect*>(action->effects[0].get());
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->colour, r.colour);
        EXPECT_EQ(particle->blend, 2);
        EXPECT_EQ(HitLines(), 0) << "not when built";

        std::vector<std::int32_t> hits, streakFrames;
        std::map<std::int32_t, std::int32_t> poses;
        for (int i = 0; i < 200; ++i) {
            const std::int32_t f = action->frame;
            const int before = HitLines();
            const bool alive = Step(*action);
            if (HitLines() > before) hits.push_back(f);
            const auto streaks = Fresh<CAccelarateEffect>(*action);
            if (!streaks.empty()) {
                EXPECT_EQ(streaks.size(), 2u) << "frame " << f;
                streakFrames.push_back(f);
            }
            // Samples the pose only at the two frames where a change is expected.
            if (f == 0 || f == 6) poses[f] = unit.poseFrame;
            if (!alive) break;
        }
        EXPECT_EQ(hits, (std::vector<std::int32_t>{0})) << r.number;
        EXPECT_EQ(streakFrames, Every(0, 1, 13)) << r.number;
        EXPECT_EQ(poses, (std::map<std::int32_t, std::int32_t>{{0, 4}, {6, 5}})) << r.number;
        // Empties the log so that the next row again finds no hit lines after building its action.
        map->log.Clear();
    }
}

}  // namespace
}  // namespace qm::test
