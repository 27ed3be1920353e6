/*
 * Plays skill actions frame by frame and compares their hits, sounds, tints, effects and random
 * draws with a schedule. The skill record is written first, then the action is built from the
 * first level of its recipe, then it is stepped from frame 0, so an entry's index in the collected
 * frames is also its frame number. What happens while the action is being built belongs to no
 * frame: it has to be read before the first step, which would otherwise report it as its own.
 */
#include <gtest/gtest.h>

#include <utility>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/magic/MagicActionRig.h"
#include "battle/actions/magic/SkillActions.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/TrailEffects.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

class SkillActionsTest : public MagicActionRig {
protected:
    // The prototype dies when Make returns while the action lives on, so the action has to take
    // over what it needs during construction. The first test goes through MakeMagicAction instead
    // of this helper.
    std::unique_ptr<CAction> Make(std::int32_t number) {
        const auto prototype = Prototype(number);
        const ActionRecipeLevel& row = ActionRecipeFor(number).levels[0];
        return MakeMagicAction2(row.cls, row.literals, *prototype, *map);
    }
    // Colours run top pair first, then bottom pair: {0x800000ff, 0x800000ff, 0, 0} is blue of
    // alpha 0x80 above and nothing below.
    static void ExpectTint(const ActionFrame& f, std::array<std::uint32_t, 4> colours) {
        EXPECT_EQ(f.tint, colours) << "frame " << f.frame;
    }
};

// 24 particles gather on the target in 16 frames (gone in frame 16); the
// ball leaves the target for the actor at 15, is finished at 19 and gone in
// that frame's walk: 20 is the first frame with an empty list, the hit's.
TEST_F(SkillActionsTest, PowerDrawnOutResolvesOnItsFirstEmptyFrame) {
    for (const auto& [number, colour] : {std::pair{86, 0xff802020u}, {87, 0xff204080u}, {241, 0xff802080u}}) {
        DefineRecord(number);
        const auto prototype = Prototype(number);
        const ActionRecipeLevel& row = ActionRecipeFor(number).levels[0];
        auto action = MakeMagicAction(row.cls, row.literals, *prototype, *map);
        ASSERT_NE(action, nullptr) << number;
        // Takes the sound of construction out of the way; left there, it would count as frame 0's.
        EXPECT_EQ(TakeSounds(), std::vector<int>{33}) << number;
        ASSERT_EQ(action->effects.size(), 24u) << number;
        EXPECT_EQ(dynamic_cast<CConcentrateEffect&>(*action->effects[0]).colour, colour) << number;
        std::vector<ActionFrame> frames;
        // Sixteen steps, frames 0 to 15, stop just after the ball was appended: the 24 particles
        // still stand before it in the list, so back() is the ball.
        for (int f = 0; f <= 15; ++f) frames.push_back(Step(*action));
        // Refers into an effect the action owns, so it may be used only until Run below lets the
        // ball go in frame 19.
        const auto& ball = dynamic_cast<CShotEffect&>(*action->effects.back());
        EXPECT_EQ(ball.length, 4) << number;
        EXPECT_EQ(ball.target, &unit) << number << " flies into the actor";
        EXPECT_EQ(ball.colour, colour) << number;
        const auto rest = Run(*action);
        frames.insert(frames.end(), rest.begin(), rest.end());
        EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{20}) << number;
        EXPECT_EQ(frames[18].effects, 1u) << number;
        EXPECT_EQ(frames[19].effects, 0u) << number;
    }
}

TEST_F(SkillActionsTest, EachMeteorTakesItsOwnColour) {
    DefineRecord(147);
    // Three channel draws per colour: 32, 128 and 255 into blue, green, red;
    // all into red; all into blue.
    ScriptDraws({{0, 3}, {1, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {0, 3}, {0, 3}, {0, 3}});
    // The meteors take their colours while the action is made, so the nine draws have to be
    // scripted before this call.
    auto action = Make(147);
    ASSERT_EQ(action->effects.size(), 3u);
    // First meteor: 32 = 0x20 in blue, 128 = 0x80 in green and 255 = 0xff in red give 0xffff8020.
    // Three draws into one channel still end at 0xff and leave the other two at 0.
    const std::uint32_t expected[] = {0xffff8020, 0xffff0000, 0xff0000ff};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* meteor = dynamic_cast<CSpinShotEffect*>(action->effects[i].get());
        ASSERT_NE(meteor, nullptr);
        EXPECT_EQ(meteor->colour, expected[i]) << i;
        EXPECT_EQ(meteor->length, static_cast<std::int32_t>(12 + i)) << i;
    }
}

TEST_F(SkillActionsTest, MeteorWithNobodyEligibleStillSparksAndResolvesAt12) {
    // Has to come before Make, which already settles whether there are meteors.
    enemy.active = 0;  // gone before the spell: nobody is caught
    DefineRecord(147);
    auto action = Make(147);
    EXPECT_TRUE(action->effects.empty());
    const auto frames = Run(*action);
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{12});
    // An empty list does not bring the hit forward here, unlike the drawn-out power: frame 11
    // still passes with nothing alive.
    EXPECT_EQ(frames[11].effects, 0u);
    EXPECT_EQ(frames[12].effects, 12u);
    // Per spark: its speed, its colour's three, its direction, its spin.
    EXPECT_EQ(frames[12].draws, 12 * 6);
}

TEST_F(SkillActionsTest, MotesResolveAtOnceAndFlyForNineFrames) {
    DefineRecord(204);
    auto action = Make(204);
    // The hit falls during construction. Taking it here also empties the log, without which frame
    // 0 would report it.
    EXPECT_EQ(TakeHits(), 1);
    const auto frames = Run(*action);
    EXPECT_TRUE(HitFrames(frames).empty());
    EXPECT_EQ(SoundFrames(frames, 26), (std::vector<std::int32_t>{3, 7}));
    // Frame 8 is the last to draw and frame 9 draws nothing: 0 to 8 are the nine frames of the
    // test's name.
    EXPECT_EQ(frames[8].draws, 2 * 5);
    EXPECT_EQ(frames[9].draws, 0);
}

TEST_F(SkillActionsTest, FourOrbsLeaveTheActorAndTheHitComesWhenTheyArriveAt16) {
    DefineRecord(262);
    auto action = Make(262);
    ASSERT_EQ(action->effects.size(), 4u);
    // No step has run yet, so the orbs still stand where they started: 20 pixels off the actor's
    // draw position on both axes, one on each diagonal.
    double ax = 0.0, ay = 0.0;
    unit.GetDrawPosition(ax, ay);
    const struct {
        double dx, dy;
        std::uint32_t colour;
    } orbs[] = {{20, 20, 0xff802020}, {-20, 20, 0xff208020}, {20, -20, 0xff606000}, {-20, -20, 0xff202080}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* orb = dynamic_cast<CShotEffect*>(action->effects[i].get());
        ASSERT_NE(orb, nullptr);
        EXPECT_EQ(orb->x, ax + orbs[i].dx);
        EXPECT_EQ(orb->y, ay + orbs[i].dy);
        EXPECT_EQ(orb->colour, orbs[i].colour);
        EXPECT_EQ(orb->target, &enemy);
    }
    EXPECT_EQ(HitFrames(Run(*action)), std::vector<std::int32_t>{16});
}

TEST_F(SkillActionsTest, ShardsThenBladesOverABlueScreenWithTheHitAt48) {
    DefineRecord(385);
    auto action = Make(385);
    EXPECT_EQ(TakeSounds(), std::vector<int>{68});
    const auto frames = Run(*action);
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{48});
    // From 23 the sound comes every eighth frame, 23 + 6 x 8 = 71 being the last.
    EXPECT_EQ(SoundFrames(frames, 13), (std::vector<std::int32_t>{23, 31, 39, 47, 55, 63, 71}));
    // Shards: a size and a point (x first) each, four a frame; blades: an angle and a distance.
    EXPECT_EQ(frames[16].draws, 4 * 3);
    // The shards stop after frame 16: one more of them here would show as three extra draws.
    EXPECT_EQ(frames[17].draws, 2);
    EXPECT_EQ(frames[72].draws, 0);
    ExpectTint(frames[24], {0x800000ff, 0x800000ff, 0, 0});
    EXPECT_GE(frames.size(), 73u) << "no end before frame 72";
}

TEST_F(SkillActionsTest, TheStormsBoltsBranchIntoTheListAsItWalksAndItEndsAt96) {
    DefineRecord(347);
    auto action = Make(347);
    std::vector<ActionFrame> frames;
    for (int f = 0; f <= 1; ++f) frames.push_back(Step(*action));
    // The first bolt branched in frame 1: the branch joined the list during
    // the walk and was updated in the same frame.
    ASSERT_EQ(action->effects.size(), 2u);
    // Reads 1 because the walk reached the new branch too; a walk that fixed its end beforehand
    // would not have advanced it yet.
    EXPECT_EQ(action->effects[1]->frame, 1);
    const auto rest = Run(*action);
    frames.insert(frames.end(), rest.begin(), rest.end());
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{32});
    EXPECT_EQ(SoundFrames(frames, 38), (std::vector<std::int32_t>{0, 3, 6, 9, 12, 15}));
    // Frames 0 to 96 are 97 entries; the 8 that follow are countdown frames, which Step runs
    // through the base class alone.
    EXPECT_EQ(frames.size(), 97u + 8u) << "finished at 96, a countdown of 8";
    const struct {
        std::int32_t frame;
        std::uint32_t colour;
    } tints[] = {{8, 0x40000000}, {20, 0x80000000}, {32, 0xffffffff}, {36, 0x7fffffff}, {40, 0}};
    // The white of the hit at 32 is gone at 40: halfway, at 36, its alpha is 255 x 4 / 8 = 127, or
    // 0x7f.
    for (const auto& t : tints) {
        const std::uint32_t c = t.colour;
        ExpectTint(frames[static_cast<std::size_t>(t.frame)], {c, c, c, c});
    }
}

TEST_F(SkillActionsTest, SporesDrawTheSameWhetherTheSoundIsOnOrOff) {
    for (const int volume : {50, 0}) {
        // If switching the sound off skipped the rustle's draw, the draws after it would shift and
        // the same seed would play differently.
        g_GameRecord.OptionWord(kSeVolumeWord) = volume;
        DefineRecord(383);
        auto action = Make(383);
        const auto frames = Run(*action);
        // The rustle's draw, the spore's speed and point (x first); at 48
        // the bursts' speed and direction, 32 each.
        for (const std::int32_t f : {0, 47, 72}) EXPECT_EQ(frames[static_cast<std::size_t>(f)].draws, 4) << volume;
        // 4 + 64 = 68: the bursts come on top of the frame's usual spore and do not replace it.
        EXPECT_EQ(frames[48].draws, 4 + 32 * 2) << volume;
        EXPECT_EQ(frames[73].draws, 0) << volume;
        EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{48}) << volume;
        EXPECT_GE(frames.size(), 97u) << "no end before frame 96";
        ExpectTint(frames[24], {0x01000000, 0x01000000, 0x80ff00ff, 0x80ff00ff});
    }
}

TEST_F(SkillActionsTest, SporesStopTurningTheActorAfterFrame72) {
    DefineRecord(383);
    auto action = Make(383);
    for (int f = 0; f <= 72; ++f) Step(*action);
    EXPECT_EQ(unit.direction, 0) << "facing the target on its right";
    // A direction the action would not choose: were it still turning the actor, the next step,
    // frame 73, would put 0 back.
    unit.direction = 2;
    Step(*action);
    EXPECT_EQ(unit.direction, 2);
}

}  // namespace
}  // namespace qm::test
