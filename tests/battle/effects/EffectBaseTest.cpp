/*
 * Checks the colour curves that battle effects fade with, how their pictures and lines land on the
 * screen, how they share textures, and how they behave at the shortest lengths. The curve tests
 * call plain functions; the others use a fixture whose device records draws so that they can be
 * read back. Effects of one image share a counted texture record, found again through a kept
 * handle that must be checked before it is trusted.
 */
#include <memory>

#include "battle/effects/BoxEffects.h"
#include "battle/effects/EffectDrawing.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "support/DrawBounds.h"
#include "support/BattleEffectFixture.h"

namespace qm {
namespace {

using test::BattleEffectTest;

// The alpha rises until L/2, holds until 3L/2 and falls to 0 at 2L, all in integers. With length
// 25 the half is 12 and the end is 50, so frame 38 still gives 12/12 and the fall first shows at
// frame 39 with 11/12.
TEST(EffectCurveTest, TheEnvelopeRisesOverAQuarterHoldsHalfAndFallsToZeroAtTwiceItsLength) {
    struct Case {
        std::int32_t length, frame;
        Colour expected;
    } const cases[] = {
        {24, 0, 0x00336699},
        {24, 6, 0x7f336699},   // 255 x 6 / 12
        {24, 12, 0xff336699},  // L/2
        {24, 36, 0xff336699},  // 3L/2
        {24, 37, 0xe9336699},  // 255 x 11 / 12 = 233
        {24, 47, 0x15336699},  // 255 / 12 = 21
        {24, 48, 0x00336699},
        {25, 13, 0xff336699},  // 3 x 25 / 2 = 37 in integers
        {25, 37, 0xff336699},
        {25, 38, 0xff336699},  // 255 x (50 - 38) / 12
        {25, 39, 0xe9336699},
        // Lengths below 2 count as 2 (a half of 0 would divide by zero).
        {1, 0, 0x00336699},
        {0, 1, 0xff336699},
        {1, 3, 0xff336699},
        {0, 4, 0x00336699},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectAlphaEnvelope(0xff336699, c.length, c.frame), c.expected)
            << "L " << c.length << " frame " << c.frame;
}

// Red, green and blue are multiplied by (total - elapsed) / total and cut to integers, so they
// reach 0 when elapsed equals total.
TEST(EffectCurveTest, FadeColourScalesRedGreenAndBlueAndKeepsTheAlpha) {
    struct Case {
        std::int32_t total, elapsed;
        Colour expected;
    } const cases[] = {
        {4, 0, 0x80ff8040},
        {4, 1, 0x80bf6030},  // 255 x 3/4 = 191, 128 x 3/4 = 96, 64 x 3/4 = 48
        {4, 4, 0x80000000},
        {0, 0, 0x80ff8040},  // a total of 0 counts as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(FadeColourRGB(0x80ff8040, c.total, c.elapsed), c.expected) << c.total << " " << c.elapsed;
}

TEST_F(BattleEffectTest, PicturesAreCentredOnTheirPointThroughTheViewOriginAndZoom) {
    // (100 - 10 - 33/2) x 2 = 148, (50 - 5 - 20/2) x 2 = 70; the fill's corners are cut to whole pixels.
    FillEffectRect(100, 50, 33, 20, SameCorners(0xffffffff), 10.25, 5, 2.0);
    // Less the origin and times the zoom, the ends come to (10.7 - 0.5) x 2 = 20.4 and (30.9 -
    // 0.5) x 2 = 60.8, cut to 20 and 60; the thickness is 1.5 x 2 = 3.
    DrawEffectLine(10.7, 20.2, 30.9, 20.2, 0.5, 0, 2.0, 1.5, 0xffffffff);
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(test::BoundsOf(*draws[0]), (test::DrawBounds{146.5f, 69.5f, 213, 110}));
    // Ends at (20, 40) and (60, 40) after truncation, 3 pixels thick.
    const test::DrawBounds line = test::BoundsOf(*draws[1]);
    // The recorded bounds lie half a pixel to the left of the computed ends.
    EXPECT_NEAR(line.left, 19.5, 1e-4);
    EXPECT_NEAR(line.right, 59.5, 1e-4);
    EXPECT_NEAR(line.bottom - line.top, 3.0, 1e-4);
}

TEST_F(BattleEffectTest, TwoEffectsOfOneImageHoldTwoUsesOfOneTextureAndOneLookupByName) {
    WriteEffectImage("050", 64, 64);
    // The counter keeps running across effects, so only the difference from this value is
    // meaningful.
    const std::int64_t lookups = BattleEffectImageNameLookups();
    auto first = std::make_unique<CFadeOutEffect>(0, 100, 100);
    auto second = std::make_unique<CFadeOutEffect>(0, 200, 100);
    ASSERT_NE(first->texture, nullptr);
    EXPECT_EQ(first->texture, second->texture);
    EXPECT_EQ(first->texture->refCount, 2);
    EXPECT_EQ(BattleEffectImageNameLookups() - lookups, 1) << "the second spawn uses the kept handle";
    const TextureId id = second->texture->texture;

    // Gives back one use only; the texture has to stay loaded for the effect that is left.
    first.reset();
    EXPECT_EQ(second->texture->refCount, 1);
    second->Update();
    // Drops earlier draws so that the one quad counted below comes from this Draw.
    device.ClearRecord();
    second->Draw(0, 0, 1);
    EXPECT_EQ(device.QuadsFrom(id, 64, 64).size(), 1u) << "the other's picture stays";
}

TEST_F(BattleEffectTest, AKeptHandleWhoseRecordWentToAnotherPictureIsLookedUpAgain) {
    WriteEffectImage("050", 64, 64);
    test::WriteGameImage("data_r\\other", test::RgbaPicture(2, 2, std::vector<Colour>(4, 0xff000000)));
    auto effect = std::make_unique<CFadeOutEffect>(0, 100, 100);
    CTextureRecord* record = effect->texture;
    effect.reset();  // the record is free now
    TextureSlot other = nullptr;
    ASSERT_TRUE(LoadTexture("data_r\\other", other, 0));
    // The test depends on this reuse: the kept handle now leads to a live record that holds a
    // different picture, so a check for null would not notice.
    ASSERT_EQ(other, record) << "the cache reuses the first free record";

    effect = std::make_unique<CFadeOutEffect>(0, 100, 100);
    ASSERT_NE(effect->texture, nullptr);
    EXPECT_EQ(effect->texture->fileName, "data_r\\battleeffect\\050");
    EXPECT_EQ(other->fileName, "data_r\\other");
    // Still the single use taken by the load above, so the effect neither took nor released a use
    // of the wrong record.
    EXPECT_EQ(other->refCount, 1);

    // A rebuilt cache: the old handle is never followed.
    effect.reset();
    other = nullptr;
    DestroyTextureCache();
    effect = std::make_unique<CFadeOutEffect>(0, 100, 100);
    ASSERT_NE(effect->texture, nullptr);
    EXPECT_EQ(effect->texture->fileName, "data_r\\battleeffect\\050");
}

TEST_F(BattleEffectTest, AMissingImageLeavesTheSlotEmptyAndTheEffectRunsInvisible) {
    CFadeInOutEffect effect(7, 0, 100, 100, 4, 0, 0xffffffff);
    EXPECT_EQ(effect.texture, nullptr);
    const std::int64_t lookups = BattleEffectImageNameLookups();
    CFadeInOutEffect again(7, 0, 100, 100, 4, 0, 0xffffffff);
    // The failure is remembered as well, so effects without a picture don't search again at each
    // spawn.
    EXPECT_EQ(BattleEffectImageNameLookups(), lookups) << "not looked for again";
    int updates = 0;
    while (effect.Update()) {
        effect.Draw(0, 0, 1);
        ++updates;
    }
    // Twice the 4 passed above, so a missing picture doesn't shorten the effect's run.
    EXPECT_EQ(updates, 8);
}

// Each of these used to divide by a length's half or quarter that can be 0.
TEST_F(BattleEffectTest, ShortLengthsHoldTheirDivisorsAtOne) {
    CSpreadEffect spread(0, 100, 100, 0xc0ffffff, 2.0, 1);  // L/2 = 0
    EXPECT_EQ(spread.GetColour(), 0xc0ffffffu) << "full at frame 0: min(A, 1 x A / 1)";

    CSpotLightEffect column(100, 100, 4.0, 1.0, 2);  // h = 1, h/2 = 0
    const std::int32_t widths[] = {0, 64, 0};       // 64 x 0/1, full to 3h/2 = 1, 64 x (2 - 2)/1
    for (std::int32_t frame = 0; frame < 3; ++frame) {
        // Set by hand so that each width is read for an exact frame without running Update.
        column.frame = frame;
        EXPECT_EQ(column.CurrentWidth(), widths[frame]) << "frame " << frame;
    }

    CMoveObj unit;
    Stand(unit, 300, 200);
    CHolyConcentrateEffect box(&unit, 0, 0.0, 0.0, 40, 8, 8, 2, SameCorners(0xffffffff));
    EXPECT_EQ(box.x, 300 + 40) << "L 0 held at 1: r = (1 - 0) x 40 / 1";
    box.Draw(0, 0, 1);  // L/2 = 0: drawn as it is
    EXPECT_EQ(Draws().size(), 1u);

    CParticleEffect burst(5, 100, 100, 0, 0, 0xffffffff, 4.0, 0.0);
    // The length passed as 0 is stored as 1, so later divisions by it are defined and the colour
    // at the first frame is the full one.
    EXPECT_EQ(burst.length, 1);
    EXPECT_EQ(burst.GetColour(), 0xffffffffu);
}

}  // namespace
}  // namespace qm
