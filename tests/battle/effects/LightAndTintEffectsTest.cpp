/*
 * Pins the frame-by-frame look of a descending light sprite and of effects that tint or enlarge a
 * unit. The sprite is advanced through Update and its recorded quads are compared with hand-worked
 * ones, so its steps must run in rising frame order. The tints are tested as functions of the
 * frame: the test writes the counter itself and reads the colour and scale getters. Lifetimes are
 * measured by counting the updates that return true.
 */
#include <vector>

#include "battle/effects/LightEffects.h"
#include "battle/effects/UnitColourEffects.h"
#include "support/BattleEffectFixture.h"

namespace qm {
namespace {

using test::BattleEffectTest;

TEST_F(BattleEffectTest, ABirdOfLightDescendsOntoItsUnitCrossFadingTwoCellsAtATime) {
    WriteEffectImage("032", 128, 128);
    CMoveObj unit;
    Stand(unit, 300, 200);
    CPhoenixEffect bird(&unit, 2, 4);
    const TextureId id = bird.texture->texture;
    struct Step {
        std::int32_t frame;
        std::vector<test::DrawnQuad> quads;
    } const steps[] = {
        // Placed before counting: y = 200 - (20 - frame before) x 4, drawn 32 up and left.
        // Frame 1: cell 3 at brightness 1/8 (255 / 8 = 31); its partner would be cell 4.
        {1, {{64, 64, 0xff1f1f1f, 268, 88}}},
        {8, {{64, 64, 0xffffffff, 268, 116}}},
        // Frame 9: cell 3 at 7/8 (223), cell 2 at 1/8.
        {9, {{64, 64, 0xffdfdfdf, 268, 120}, {0, 64, 0xff1f1f1f, 268, 120}}},
    };
    // Comparing whole quad lists pins the number and order of quads as well as their values, so at
    // frame 9 cell 3 must come before cell 2.
    for (const Step& s : steps) {
        while (bird.frame < s.frame) ASSERT_TRUE(bird.Update());
        device.ClearRecord();
        bird.Draw(0, 0, 1);
        EXPECT_EQ(device.QuadsFrom(id, 128, 128), s.quads) << "frame " << s.frame;
    }
    // Starts at 9 because the steps above left the bird at frame 9, one update per frame.
    int updates = 9;
    while (bird.Update()) ++updates;
    EXPECT_EQ(updates, 40) << "finished on the update after frame 39, in that update";
}

TEST_F(BattleEffectTest, UnitTintsFadeInHoldAndFadeOutOrSwellWhileFading) {
    CMoveObj unit;
    CObjColorFadeEffect fade(&unit, 40, 2, 0xc040ff40);
    CGiantGrowEffect grow(&unit, 40, 0, 0xffffffff, 3.0);
    struct Case {
        std::int32_t frame;
        Colour fadeAlpha;  // envelope of L / 2 = 20: up over 10 frames, full to 30, 0 at 40
        Colour growAlpha;  // (40 - frame) x 255 / 40
        double scale;      // 1 + frame x 2 / 40
    } const cases[] = {
        {0, 0, 255, 1.0}, {5, 96, 223, 1.25}, {10, 192, 191, 1.5}, {30, 192, 63, 2.5}, {35, 96, 31, 2.75},
    };
    for (const Case& c : cases) {
        fade.frame = c.frame;
        grow.frame = c.frame;
        // The base alpha is 0xc0 = 192, so frame 5 gives 192 x 5 / 10 = 96, and frame 35, five
        // frames from the end, gives 96 again.
        EXPECT_EQ(fade.GetColour(), (c.fadeAlpha << 24) | 0x40ff40u) << "frame " << c.frame;
        EXPECT_EQ(grow.GetColour() >> 24, c.growAlpha) << "frame " << c.frame;
        double sx = 0, sy = 0;
        grow.GetScale(sx, sy);
        // Exact comparison works because the chosen frames give whole quarters, which a double
        // holds without rounding.
        EXPECT_EQ(sx, c.scale) << "frame " << c.frame;
        EXPECT_EQ(sy, c.scale) << "frame " << c.frame;
    }
    CObjColorEffect flash(&unit, 40, 2, 0xffff0000);
    int updates = 0;
    while (flash.Update()) ++updates;
    EXPECT_EQ(updates, 40) << "drawn at frames 1 to 40, gone on the 41st update";
}

}  // namespace
}  // namespace qm
