// A still frame on the real GL device: asked for the picture the window shows
// already, Present leaves the window alone, and the back buffer still holds
// that picture; anything that changes what the frame would show has it drawn.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Window.h"
#include "support/HeadlessGl.h"

namespace qm::test {
namespace {

CornerColours Solid(Colour c) { return {c, c, c, c}; }

class StillFrameTest : public HeadlessGlTest, public ::testing::WithParamInterface<BackBufferPlace> {
protected:
    StillFrameTest() : HeadlessGlTest(GetParam()) {}

    void SetUp() override {
        HeadlessGlTest::SetUp();
        if (HasFatalFailure()) return;
        Gl().SkipStillFrames(true);
        Gl().ShownPictureLost();  // whatever an earlier test showed
        picture_ = MakeTexture(2, 1, std::vector<Colour>{0xffff0000, 0xff0000ff});
        unshown_ = MakeTexture(1, 1, std::vector<Colour>{0xff00ff00});
        snapshot_ = MakeRenderTarget(4, 4);
    }
    void TearDown() override {
        Gl().SkipStillFrames(false);
        HeadlessGlTest::TearDown();
    }

    // A title-like frame: a picture, the snapshot, a panel of the given colour;
    // `first` runs as the frame begins, `inside` before it ends. True when it
    // was drawn and shown, false when Present found it still.
    bool Frame(Colour panel, const std::function<void()>& inside = {}, const std::function<void()>& first = {}) {
        const GlDeviceStats before = Gl().Stats();
        BeginFrame();
        if (first) first();
        SetBlendMode(1);
        DrawTextureRect(picture_, 0, 0, 0, 2, 1, 10, 10, 2, 1);
        DrawTextureRect(snapshot_, 0, 0, 0, 4, 4, 20, 10, 4, 4);
        FillRectangle(100, 100, 110, 110, Solid(panel));
        if (inside) inside();
        EndFrame();
        EXPECT_EQ(Gl().Stats().presents, before.presents + 1);
        const bool drawn = Gl().Stats().stillFrames == before.stillFrames;
        // A frame that is not still may yet leave the back buffer as it was
        // (only a target it samples was drawn again, to the same content).
        if (!drawn) {
            EXPECT_EQ(Gl().Stats().drawCalls, before.drawCalls);
        }
        return drawn;
    }

    void DrawSnapshot(Colour colour) {
        SetRenderTexture(&snapshot_);
        ClearScreen(colour);
        SetRenderTexture(nullptr);
    }

    TextureSlot picture_ = nullptr;
    TextureSlot unshown_ = nullptr;
    TextureSlot snapshot_ = nullptr;
};

QM_INSTANTIATE_IN_BOTH_PLACES(StillFrameTest);

TEST_P(StillFrameTest, TheSameFrameIsShownOnceAndTheBackBufferKeepsIt) {
    DrawSnapshot(0xff808080);
    EXPECT_TRUE(Frame(0xff336699)) << "the first frame after the snapshot is drawn";
    EXPECT_TRUE(Frame(0xff336699)) << "the snapshot was drawn in the frame before: this one differs";
    EXPECT_FALSE(Frame(0xff336699));
    EXPECT_FALSE(Frame(0xff336699));
    // What a screenshot reads after the skipped frames: the picture itself.
    const std::vector<Colour> pixels = Read();
    EXPECT_EQ(Hex(pixels[10 * 1024 + 10]), Hex(0xffff0000));
    EXPECT_EQ(Hex(pixels[10 * 1024 + 11]), Hex(0xff0000ff));
    EXPECT_EQ(Hex(pixels[12 * 1024 + 22]), Hex(0xff808080));
    EXPECT_EQ(Hex(pixels[105 * 1024 + 105]), Hex(0xff336699));
    EXPECT_EQ(Hex(pixels[105 * 1024 + 110]), Hex(0x00000000));
    // One vertex colour changed is another picture.
    EXPECT_TRUE(Frame(0xff336698));
    EXPECT_EQ(Hex(Pixel(105, 105)), Hex(0xff336698));
    // Without the frame loop's request every frame is drawn, as benchmarks expect.
    Gl().SkipStillFrames(false);
    EXPECT_TRUE(Frame(0xff336698));
}

TEST_P(StillFrameTest, WhatChangesTheShownPictureHasTheSameFrameDrawnAgain) {
    const Colour yellow = 0xffffff00;
    const std::span<const Colour> one(&yellow, 1);
    DrawSnapshot(0xff808080);
    Frame(0xff336699);
    const struct {
        const char* name;
        std::function<void()> between;  // after the frame shown, before the same one again
        std::function<void()> inside;   // within that frame
        bool drawn;
    } cases[] = {
        {"nothing", {}, {}, false},
        {"a texture made", [&] { MakeTexture(1, 1, one); }, {}, false},
        {"an upload to a texture the frame shows",
         [&] { Gl().UpdateTexture(picture_->texture, 0, 0, 1, 1, one); }, {}, true},
        {"an upload to a texture it does not show",
         [&] { Gl().UpdateTexture(unshown_->texture, 0, 0, 1, 1, one); }, {}, false},
        {"an upload within the frame to a texture it showed", {},
         [&] { Gl().UpdateTexture(picture_->texture, 0, 0, 1, 1, one); }, true},
        {"a read-back within the frame", {}, [&] { Read(); }, true},
        {"the snapshot drawn again", [&] { DrawSnapshot(0xff808080); }, {}, true},
        {"the window exposed", [&] { Gl().ShownPictureLost(); }, {}, true},
        {"the window resized",
         [&] {
             g_WindowScale = 2.0;
             ApplyWindowSize();
             g_WindowScale = 1.0;
             ApplyWindowSize();
         },
         {}, true},
    };
    for (const auto& c : cases) {
        Frame(0xff336699);
        ASSERT_FALSE(Frame(0xff336699)) << c.name << ": the frame was not still to begin with";
        if (c.between) c.between();
        EXPECT_EQ(Frame(0xff336699, c.inside), c.drawn) << c.name;
    }
    // The upload shows: red became yellow at the picture's first texel.
    EXPECT_EQ(Hex(Pixel(10, 10)), Hex(yellow));
}

// A target the frame draws into is the frame's own making when the frame
// clears it first; drawn over without a clear it builds on the frames before,
// so every frame shows something new.
TEST_P(StillFrameTest, ATargetDrawnOverWithoutAClearIsDrawnEveryFrame) {
    auto frameWithTarget = [&](bool clearFirst) {
        return Frame(0xff336699, {}, [&] {
            SetRenderTexture(&snapshot_);
            if (clearFirst) ClearScreen(0xff000000);
            SetBlendMode(2);  // additive: 0x40 more red each time
            FillRectangle(0, 0, 4, 4, Solid(0xff400000));
            SetRenderTexture(nullptr);
        });
    };
    DrawSnapshot(0xff000000);
    EXPECT_TRUE(frameWithTarget(false));
    EXPECT_TRUE(frameWithTarget(false));
    EXPECT_TRUE(frameWithTarget(false));
    EXPECT_EQ(Hex(Read(snapshot_->texture)[0]), Hex(0xffc00000)) << "three frames of 0x40 each";
    EXPECT_TRUE(frameWithTarget(true));
    EXPECT_FALSE(frameWithTarget(true));
    EXPECT_EQ(Hex(Read(snapshot_->texture)[0]), Hex(0xff400000));
}

}  // namespace
}  // namespace qm::test
