// Text on real OpenGL (Mesa llvmpipe) with the IPA fonts: where the pixels land.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/FontEngine.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/HeadlessGl.h"

namespace qm::test {
namespace {

constexpr Colour kBlack = 0xff000000;
constexpr int kScreenWidth = 1024;
const char* const kFace = "ＭＳ Ｐゴシック";

class TextPixelTest : public HeadlessGlTest {
protected:
    void SetUp() override {
        HeadlessGlTest::SetUp();
        if (HasFatalFailure()) return;
        engine_ = CreateFreeTypeFontEngine();
        ASSERT_NE(engine_, nullptr);
        g_Framework.fontEngine = engine_.get();
        ASSERT_TRUE(CreateFontSlot(0, 15, 1000, false, kFace));
    }
    void TearDown() override {
        EndTextBatch();
        HeadlessGlTest::TearDown();
    }

    // The back buffer after drawing one white string in slot 0 on black.
    std::vector<Colour> DrawWhite(int x, int y, int w, int h, const char* text) {
        EXPECT_TRUE(DrawString(0, x, y, w, h, text, TextFormat::Left, 0xffffffff));
        EndTextBatch();
        return Read();
    }

    std::unique_ptr<IFontEngine> engine_;
};

struct InkCount {
    int inside = 0;
    int outside = 0;
};

InkCount CountInk(const std::vector<Colour>& pixels, int left, int top, int right, int bottom) {
    InkCount count;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (pixels[static_cast<std::size_t>(y) * kScreenWidth + x] == kBlack) continue;
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            ++(inside ? count.inside : count.outside);
        }
    return count;
}

TEST_F(TextPixelTest, TextInksOnlyItsMeasuredRectangle) {
    const char* text = "冒険の記録を獲得！ Lv.99";
    int width = 0, height = 0;
    ASSERT_TRUE(MeasureString(0, text, width, height));
    const InkCount ink = CountInk(DrawWhite(100, 100, -1, -1, text), 100, 100, 100 + width, 100 + height);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(ink.inside, width * height / 8);
}

TEST_F(TextPixelTest, ClippedTextInksOnlyItsBox) {
    const InkCount ink = CountInk(DrawWhite(100, 100, 40, 9, "冒険の記録"), 100, 100, 140, 109);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(ink.inside, 40);
}

// Each screen pixel shows exactly one glyph texel: white at the glyph's
// coverage blended over black gives the coverage itself.
TEST_F(TextPixelTest, GlyphTexelsLandOnWholePixels) {
    const std::unique_ptr<IFont> font = engine_->OpenFont({15, 1000, false, kFace});
    const GlyphImage glyph = font->RenderGlyph(U'表');
    const std::vector<Colour> pixels = DrawWhite(100, 100, -1, -1, "表");
    const int left = 100 + glyph.left;
    const int top = 100 + font->Ascent() - glyph.top;
    for (int row = 0; row < glyph.height; ++row)
        for (int column = 0; column < glyph.width; ++column) {
            const int coverage = glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column];
            const Colour pixel = pixels[static_cast<std::size_t>(top + row) * kScreenWidth + left + column];
            const int red = static_cast<int>((pixel >> 16) & 0xff);
            EXPECT_NEAR(red, coverage, 1) << "glyph texel (" << column << ", " << row << ")";
        }
}

}  // namespace
}  // namespace qm::test
