// A frame that differs from the one shown in a sprite's place, on the real GL
// device: only the sprite's old and new boxes are drawn again, and the back
// buffer then holds exactly the picture a full redraw of the frame gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "support/HeadlessGl.h"

namespace qm::test {
namespace {

class PartialRedrawTest : public HeadlessGlTest, public ::testing::WithParamInterface<BackBufferPlace> {
protected:
    PartialRedrawTest() : HeadlessGlTest(GetParam()) {}

    void SetUp() override {
        HeadlessGlTest::SetUp();
        if (HasFatalFailure()) return;
        Gl().SkipStillFrames(true);
        Gl().ShownPictureLost();  // whatever an earlier test showed
        sprite_ = MakeTexture(8, 8, std::vector<Colour>(64, 0x80ff0000));
        // A backdrop with colours and depths of its own, copied in whole as
        // the map copies its tile layers.
        backdrop_ = MakeRenderTarget(1024, 768);
        SetRenderTexture(&backdrop_);
        ClearScreen(0xff203040);
        g_Framework.VertexDepth = 0.9f;
        FillRectangle(0, 0, 1024, 768, CornerColours{0xff102030, 0xff80a0c0, 0xff405060, 0xffc0e000});
        SetRenderTexture(nullptr);
    }
    void TearDown() override {
        Gl().SkipStillFrames(false);
        HeadlessGlTest::TearDown();
    }

    // The backdrop, a still sprite in front and a half-transparent one
    // behind it at x, overlapping it from x = 100 to 116; `inside` runs
    // before the frame ends.
    void Frame(double x, const std::function<void()>& inside = {}) {
        BeginFrame();
        ASSERT_TRUE(Gl().CopyTargetFrom(backdrop_->texture));
        SetBlendMode(0);
        g_Framework.VertexDepth = 0.4f;
        DrawTextureRect(sprite_, 0, 0, 0, 8, 8, 110, 205, 16, 16);
        g_Framework.VertexDepth = 0.5f;
        DrawTextureRect(sprite_, 0, 0, 0, 8, 8, x, 200, 16, 16);
        if (inside) inside();
        EndFrame();
    }

    // The boxes the last present drew, left to right, as "[left, right) x [top, bottom)".
    std::string RedrawnBoxes() const {
        const auto boxes = impl().LastRedraw().Boxes();
        std::vector<PixelBox> sorted(boxes.begin(), boxes.end());
        std::sort(sorted.begin(), sorted.end(), [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
        std::string text;
        for (const PixelBox& box : sorted)
            text += (text.empty() ? "[" : " [") + std::to_string(box.left) + ", " + std::to_string(box.right) +
                    ") x [" + std::to_string(box.top) + ", " + std::to_string(box.bottom) + ")";
        return text;
    }
    const GlGraphicsDevice& impl() const { return const_cast<PartialRedrawTest*>(this)->Gl(); }

    TextureSlot sprite_ = nullptr;
    TextureSlot backdrop_ = nullptr;
};

QM_INSTANTIATE_IN_BOTH_PLACES(PartialRedrawTest);

TEST_P(PartialRedrawTest, AMovedSpriteRedrawsItsOldAndNewBoxesToThePictureOfAFullRedraw) {
    Frame(100);
    EXPECT_TRUE(impl().LastRedraw().Whole()) << "nothing shown yet";
    Frame(100);
    EXPECT_TRUE(impl().LastRedraw().Whole()) << "the frame before cleared the back buffer once more";
    Frame(100);
    EXPECT_TRUE(impl().LastRedraw().Empty()) << "a still frame";
    const GlDeviceStats before = Gl().Stats();
    Frame(130);
    EXPECT_EQ(Gl().Stats().partialFrames, before.partialFrames + 1);
    // x 100..116 reaches columns 99..117, x 130..146 columns 129..147; y 200..216 rows 199..217.
    EXPECT_EQ(RedrawnBoxes(), "[99, 118) x [199, 218) [129, 148) x [199, 218)");
    EXPECT_EQ(Gl().Stats().pixelsRedrawn - before.pixelsRedrawn, 2u * 19u * 19u);
    const std::vector<Colour> partial = Read();

    Gl().ShownPictureLost();
    Frame(130);
    ASSERT_TRUE(impl().LastRedraw().Whole());
    const std::vector<Colour> full = Read();
    ASSERT_EQ(partial.size(), full.size());
    const auto differing = std::mismatch(partial.begin(), partial.end(), full.begin());
    if (differing.first != partial.end()) {
        const auto at = differing.first - partial.begin();
        ADD_FAILURE() << "pixel (" << at % 1024 << ", " << at / 1024 << ") is " << Hex(*differing.first)
                      << " after the partial redraw, " << Hex(*differing.second) << " after a full one";
    }
    // The sprite left its old place: the backdrop shows there again.
    EXPECT_EQ(Hex(partial[205 * 1024 + 104]), Hex(Read(backdrop_->texture)[205 * 1024 + 104]));
    EXPECT_NE(Hex(partial[205 * 1024 + 134]), Hex(Read(backdrop_->texture)[205 * 1024 + 134]));
}

TEST_P(PartialRedrawTest, WhatLeavesTheShownPictureUnknownRedrawsWhole) {
    const Colour red = 0x80ff0000;
    const struct {
        const char* name;
        std::function<void()> between;  // after the frame shown
        std::function<void()> inside;   // within the next frame
    } cases[] = {
        {"the window exposed", [&] { Gl().ShownPictureLost(); }, {}},
        {"an upload within the frame to a texture drawn", {},
         [&] { Gl().UpdateTexture(sprite_->texture, 0, 0, 1, 1, std::span<const Colour>(&red, 1)); }},
        {"frames drawn as a benchmark draws them", [&] { Gl().SkipStillFrames(false); }, {}},
    };
    for (const auto& c : cases) {
        Gl().SkipStillFrames(true);
        Frame(100);
        if (c.between) c.between();
        Frame(130, c.inside);
        EXPECT_TRUE(impl().LastRedraw().Whole()) << c.name;
    }
}

}  // namespace
}  // namespace qm::test
