/*
 * Checks the light and beam actions on a small battle: when the hit lands, which sounds play, how
 * the screen is tinted and when the action ends. A test that runs an action first defines its
 * record, then builds it from its recipe row through MakeMagicAction2. Hits and sounds made during
 * construction are read with TakeHits and TakeSounds before the first step; what follows comes
 * from Step or Run as frames. The last test builds no action and reads the parameters straight
 * from the recipes.
 */
#include <gtest/gtest.h>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/magic/LightBeamActions.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/UnitColourEffects.h"
#include "battle/actions/magic/MagicActionRig.h"

namespace qm::test {
namespace {

class LightBeamActionsTest : public MagicActionRig {
protected:
    // The action the recipe of `number` makes, aimed by the party unit at the enemy.
    std::unique_ptr<CAction> Make(std::int32_t number) {
        // The prototype is destroyed when Make returns, so the finished action must not hold a
        // reference to it.
        const auto prototype = Prototype(number);
        const ActionRecipeLevel& row = ActionRecipeFor(number).levels[0];
        return MakeMagicAction2(row.cls, row.literals, *prototype, *map);
    }
};

TEST_F(LightBeamActionsTest, SpotLightsLightTheTargetOrEveryoneUnderTheirTintAndHitAt32) {
    // With two enemies the light count tells the kinds apart: 2 when everyone is lit, 1 for 270,
    // which lights its target alone.
    PlaceSecondEnemy();
    struct Case {
        std::int32_t number;
        std::size_t lights;
        std::uint32_t tintAt12;  // the envelope's full strength, 25 frames long
    };
    const Case cases[] = {{253, 2, 0}, {260, 2, 0x60000000}, {270, 1, 0x60000000}};
    for (const Case& c : cases) {
        DefineRecord(c.number, kFieldEffect, 3);
        auto action = Make(c.number);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->effects.size(), c.lights) << c.number;
        const auto frames = Run(*action);
        EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{32}) << c.number;
        // Frame 12 is the middle of the envelope's frames 0 to 24. 253 has a tint of 0 and must
        // leave the screen clear there.
        for (std::uint32_t corner : frames[12].tint) EXPECT_EQ(corner, c.tintAt12) << c.number;
        // The lights live 48 frames; the action ends once they are gone.
        EXPECT_GT(frames.size(), 48u) << c.number;
        EXPECT_FALSE(frames.back().running) << c.number;
    }
}

TEST_F(LightBeamActionsTest, ASpotLightWithNoLightStillHitsAt32) {
    // Aimed at an empty slot it makes no light; ending on its empty list at
    // frame 0 would drop the hit, so it waits for its hit frame.
    DefineRecord(270, kFieldEffect, 3);
    // Make aims at the enemy, so the prototype is built here by hand with slot -1.
    const auto prototype = Prototype(270, unit, -1);
    const ActionRecipeLevel& row = ActionRecipeFor(270).levels[0];
    auto action = MakeMagicAction2(row.cls, row.literals, *prototype, *map);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->effects.empty());
    const auto frames = Run(*action);
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{32});
}

TEST_F(LightBeamActionsTest, TheBandResolvesAtOnceAndHalvesEachFrameUntilGoneAt12) {
    DefineRecord(193);
    auto action = Make(193);
    // This hit is made inside the constructor, so it is read before any step, and each step in the
    // loop below must then report 0.
    EXPECT_EQ(TakeHits(), 1) << "the hit comes with the band";
    EXPECT_EQ(unit.poseFrame, 4);
    EXPECT_EQ(unit.animationCounter, 24);
    // The list owns the band and this pointer only borrows it. It must not be read once the list
    // is empty, which is why the loop asserts one effect before each read.
    auto* band = dynamic_cast<CBoxEffect*>(action->effects.at(0).get());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->width, 3072);
    EXPECT_EQ(band->height, 2304);
    // The first step still shows the full height. After that whole-number halving drops the
    // remainder, 9 to 4, and 1 gives 0 at frame 12, where the band goes.
    const std::int32_t heights[] = {2304, 1152, 576, 288, 144, 72, 36, 18, 9, 4, 2, 1};
    for (std::int32_t f = 0; f < 12; ++f) {
        const ActionFrame step = Step(*action);
        EXPECT_EQ(step.hits, 0);
        ASSERT_EQ(step.effects, 1u) << f;
        EXPECT_EQ(band->height, heights[f]) << f;
        // From the second step on the width stays at 2048, down from 3072, and only the height
        // keeps shrinking.
        if (f >= 1) {
            EXPECT_EQ(band->width, 2048) << f;
        }
    }
    EXPECT_EQ(Step(*action).effects, 0u) << "gone at frame 12";
    // A negative countdown means the action is still running. The step that removes the band does
    // not start the end; the next one finds the list empty and does.
    EXPECT_LT(action->endCountdown, 0);
    Step(*action);
    EXPECT_GE(action->endCountdown, 0) << "the empty list ends it the frame after";
}

TEST_F(LightBeamActionsTest, TheGlowDischargesAsAStreakAtFrame24WithTheHitAndAWhiteFlash) {
    DefineRecord(155);
    auto action = Make(155);
    EXPECT_EQ(TakeSounds(), std::vector<int>{16});
    EXPECT_EQ(unit.poseFrame, 4);
    const auto frames = Run(*action);
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{24});
    // frame: the four tint corners (the dimming envelope of 24 frames, then
    // white falling by 255/16 a frame).
    const struct {
        std::int32_t frame;
        // At frame 30 six steps have taken 6 x 255/16 = 95.6 from 255, leaving 159, or 0x9f. At 39
        // fifteen steps leave 15, or 0x0f, and at 40 the sixteenth leaves nothing. Only the top
        // byte falls on the way.
        std::uint32_t tint;
    } tints[] = {{12, 0x40000000}, {24, 0xffffffff}, {30, 0x9fffffff}, {39, 0x0fffffff}, {40, 0}};
    for (const auto& t : tints)
        for (std::uint32_t corner : frames[static_cast<std::size_t>(t.frame)].tint)
            EXPECT_EQ(corner, t.tint) << t.frame;
    // The streak is put out past frame 63; the list is empty after that frame.
    EXPECT_EQ(frames[63].effects, 1u);
    EXPECT_EQ(frames[64].effects, 0u);
    // Frames 0 to 64 make 65, frame 65 starts the end and the countdown adds 8 more: 74 in all.
    EXPECT_EQ(frames.size(), 65u + 9u) << "finished at 65 with a countdown of 8";
}

TEST_F(LightBeamActionsTest, TheBeamResolvesWhenMadeAndEndsWithItsBeam) {
    for (const std::int32_t number : {324, 391}) {
        DefineRecord(number);
        auto action = Make(number);
        EXPECT_EQ(TakeHits(), 1) << number;
        auto* beam = dynamic_cast<CBeamEffect*>(action->effects.at(0).get());
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->stretch, number == 324 ? 8.0 : 10.0);
        // The beam points at the units themselves, the actor first and the target second.
        EXPECT_EQ(beam->first, &unit);
        EXPECT_EQ(beam->second, &enemy);
        const auto frames = Run(*action);
        // The one hit was made during construction and read above, so the run must not add
        // another.
        EXPECT_TRUE(HitFrames(frames).empty());
        EXPECT_FALSE(frames.back().running);
    }
}

TEST_F(LightBeamActionsTest, SilenceHitsAtItsLengthAndEndsAtTwiceIt) {
    struct Case {
        std::int32_t number, length;
        std::uint32_t tint, unitColour;
    };
    // The two numbers mirror each other: 170 has a white tint and a black unit colour, 460 the
    // reverse with a longer length.
    const Case cases[] = {{170, 24, 0xffffffff, 0xff000000}, {460, 64, 0xff000000, 0xffffffff}};
    for (const Case& c : cases) {
        DefineRecord(c.number);
        auto action = Make(c.number);
        auto* colour = dynamic_cast<CObjColorFadeEffect*>(action->effects.at(0).get());
        ASSERT_NE(colour, nullptr);
        // The unit's colour spans the whole action, 2L, while the hit, the sound and the full tint
        // fall in its middle, at L.
        EXPECT_EQ(colour->length, 2 * c.length);
        EXPECT_EQ(colour->blend, 256);
        EXPECT_EQ(colour->colour, c.unitColour);
        const auto frames = Run(*action);
        EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{c.length}) << c.number;
        EXPECT_EQ(SoundFrames(frames, 51), std::vector<std::int32_t>{c.length}) << c.number;
        // The envelope is at full strength at L.
        for (std::uint32_t corner : frames[static_cast<std::size_t>(c.length)].tint) EXPECT_EQ(corner, c.tint);
        // For 170 this is 57 frames: 0 to 47, frame 48 which starts the end, and 8 of countdown.
        EXPECT_EQ(frames.size(), static_cast<std::size_t>(2 * c.length) + 9u) << "finished at 2L, a countdown of 8";
    }
}

TEST_F(LightBeamActionsTest, TheRecipesCarryTheGivenLiteralsInConstructorOrder) {
    const struct {
        std::int32_t number;
        SpotLightParams expected;
    } lights[] = {{34, {0x80ffff00, 0x60000000, false, 2}},
                  {131, {0xffff00ff, 0x60000000, false, 2}},
                  {253, {0xff00ffff, 0, false, 2}},
                  {270, {0xff808000, 0x60000000, true, 2}},
                  {427, {0x8000ffff, 0x60000000, false, 2}}};
    for (const auto& l : lights) {
        // Index 2 is the third level, while Make builds from the first, so this covers rows that
        // the running tests here do not use. Comparing field by field shows which literal is out
        // of place.
        const SpotLightParams p = SpotLightParams::From(ActionRecipeFor(l.number).levels[2].literals);
        EXPECT_EQ(p.lightColour, l.expected.lightColour) << l.number;
        EXPECT_EQ(p.tintColour, l.expected.tintColour) << l.number;
        EXPECT_EQ(p.oneTarget, l.expected.oneTarget) << l.number;
        EXPECT_EQ(p.blend, l.expected.blend) << l.number;
    }
    const BeamParams beam = BeamParams::From(ActionRecipeFor(391).levels[0].literals);
    EXPECT_EQ(beam.image, 103);
    EXPECT_EQ(beam.stretch, 10.0);
    const SilentWorldParams silence = SilentWorldParams::From(ActionRecipeFor(460).levels[1].literals);
    EXPECT_EQ(silence.length, 64);
    EXPECT_EQ(silence.tintColour, 0xff000000u);
    EXPECT_EQ(silence.unitColour, 0xffffffffu);
}

}  // namespace
}  // namespace qm::test
