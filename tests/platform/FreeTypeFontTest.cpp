// The FreeType engine on the installed IPA fonts (fonts-ipafont-gothic and
// fonts-ipafont-mincho): Windows face names, Windows cell heights, bold.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>

#include "platform/FontEngine.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

constexpr int kSlotHeights[] = {12, 13, 15, 20, 32, 48, 64, 96};

// IPA font units: 2048 to the em; the Windows cell (usWinAscent + usWinDescent)
// is 1802 + 401 for the Gothic faces and 1802 + 455 for the Mincho faces.
constexpr double kGothicCell = 2203.0;
constexpr double kMinchoCell = 2257.0;

class FreeTypeFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine_ = CreateFreeTypeFontEngine(); }
    static void TearDownTestSuite() { engine_.reset(); }

    void SetUp() override { ASSERT_NE(engine_, nullptr); }

    static std::unique_ptr<IFont> Open(int height, const char* face, int weight = 400) {
        std::unique_ptr<IFont> font = engine_->OpenFont({height, weight, false, face});
        EXPECT_NE(font, nullptr) << "height " << height;
        return font;
    }

    static inline std::unique_ptr<IFontEngine> engine_;
};

int Ink(const GlyphImage& glyph) { return std::accumulate(glyph.coverage.begin(), glyph.coverage.end(), 0); }

// A Windows font height is the cell, not the em: the em of the IPA fonts is
// 2048 / 2203 of it, and the baseline sits 1802 / 2203 of it below the top.
TEST_F(FreeTypeFontTest, TheCellHeightIsTheRequestedHeight) {
    for (int height : kSlotHeights) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        const auto font = Open(height, nullptr);
        EXPECT_EQ(font->CellHeight(), height);
        EXPECT_EQ(font->Ascent(), std::lround(height * 1802 / kGothicCell));
        const int em = font->RenderGlyph(U'漢').advance;  // a full-width glyph advances one em
        EXPECT_NEAR(em, height * 2048 / kGothicCell, 0.6);
    }
}

TEST_F(FreeTypeFontTest, BoldGlyphsStayInTheirCell) {
    for (int height : kSlotHeights) {
        const auto font = Open(height, "ＭＳ Ｐゴシック", 1000);
        for (char32_t c : U"冒険の記録を獲得！Lv.123") {
            if (c == 0) break;
            const GlyphImage glyph = font->RenderGlyph(c);
            const int top = font->Ascent() - glyph.top;
            EXPECT_GE(top, 0) << "U+" << std::hex << static_cast<unsigned>(c) << std::dec << " at " << height;
            EXPECT_LE(top + glyph.height, height) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

// The Windows faces become the IPA fonts of the same design: Gothic or Mincho
// (Mincho has a deeper Windows descent, so a smaller em in the same cell),
// proportional or fixed-pitch.
TEST_F(FreeTypeFontTest, WindowsFacesBecomeTheirIpaFonts) {
    struct Case {
        const char* face;
        double cell;
        bool proportional;
    } const cases[] = {
        {nullptr, kGothicCell, false},
        {"ＭＳ Ｐゴシック", kGothicCell, true},
        {"ＭＳ 明朝", kMinchoCell, false},
        {"ＭＳ Ｐ明朝", kMinchoCell, true},
        {"ＭＳ ゴシック", kGothicCell, false},  // any other face: the default
    };
    test::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face != nullptr ? "a face" : "no face");
        const auto font = Open(96, c.face);
        EXPECT_EQ(font->RenderGlyph(U'漢').advance, std::lround(96 * 2048 / c.cell));
        const int narrow = font->RenderGlyph(U'i').advance;
        const int wide = font->RenderGlyph(U'W').advance;
        EXPECT_EQ(narrow < wide, c.proportional) << narrow << " and " << wide;
    }
    EXPECT_TRUE(log.lines.empty()) << "fontconfig matched another family: " << log.lines.front().text;
}

TEST_F(FreeTypeFontTest, BoldWidensEveryGlyphByTheSameWholePixels) {
    for (int height : {15, 96}) {
        const auto regular = Open(height, "ＭＳ Ｐゴシック", 400);
        const auto bold = Open(height, "ＭＳ Ｐゴシック", 1000);
        const int widening = bold->RenderGlyph(U'漢').advance - regular->RenderGlyph(U'漢').advance;
        EXPECT_EQ(widening, std::lround(height * 2048 / kGothicCell / 24)) << height;
        for (char32_t c : U"iW1あ！") {
            if (c == 0) break;
            const GlyphImage thin = regular->RenderGlyph(c);
            const GlyphImage thick = bold->RenderGlyph(c);
            EXPECT_EQ(thick.advance - thin.advance, widening) << static_cast<unsigned>(c);
            EXPECT_GT(Ink(thick), Ink(thin)) << static_cast<unsigned>(c);
            EXPECT_EQ(thick.height, thin.height) << static_cast<unsigned>(c);
        }
    }
}

TEST_F(FreeTypeFontTest, GlyphsAreAntiAliased) {
    const GlyphImage glyph = Open(15, "ＭＳ 明朝")->RenderGlyph(U'あ');
    int partial = 0;
    for (std::uint8_t coverage : glyph.coverage) partial += coverage > 0 && coverage < 255;
    EXPECT_GT(partial, 0);
}

// The ten slots the game makes at start-up, measured through the text calls.
TEST_F(FreeTypeFontTest, TheGamesTenSlotsMeasureJapaneseText) {
    struct Slot {
        int height;
        const char* face;
    } const slots[] = {
        {15, "ＭＳ Ｐゴシック"}, {20, "ＭＳ Ｐゴシック"}, {13, "ＭＳ Ｐゴシック"}, {15, "ＭＳ 明朝"},
        {64, "ＭＳ 明朝"},       {32, "ＭＳ Ｐ明朝"},     {48, "ＭＳ Ｐゴシック"}, {32, "ＭＳ Ｐゴシック"},
        {12, "ＭＳ Ｐゴシック"}, {96, "ＭＳ Ｐ明朝"},
    };
    test::RecordingGraphicsDevice device;
    g_Framework.Reset();
    g_Framework.device = &device;
    g_Framework.fontEngine = engine_.get();
    for (int n = 0; n < kFontSlotCount; ++n) {
        SCOPED_TRACE(testing::Message() << "slot " << n);
        ASSERT_TRUE(CreateFontSlot(n, slots[n].height, 1000, false, slots[n].face));
        int width = 0, height = 0;
        ASSERT_TRUE(MeasureString(n, "冒険の記録を獲得！", width, height));
        EXPECT_EQ(height, slots[n].height);
        // Nine full-width characters: under an em each (the proportional kana and
        // "！" are narrower), and more than half of one.
        EXPECT_GT(width, 9 * slots[n].height / 2);
        EXPECT_LE(width, 9 * slots[n].height);
    }
    g_Framework.Reset();
}

}  // namespace
}  // namespace qm
