// Layout, clipping and batching of text on a fixed-metric fake font: every
// glyph is an opaque block filling its cell (16 pixels high, ascent 12;
// characters below U+0100 are 8 wide, others 16), so each glyph quad shows
// exactly where the layout put the character.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/Application.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/FakeFont.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

namespace Format = TextFormat;

constexpr float kAtlasSize = 1024.0f;  // glyph atlas page size in texels

struct Box {
    int left, top, right, bottom;
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& b) {
        return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
    }
};

Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A glyph quad: six vertices, two triangles (top-left, top-right, bottom-left)
// and (bottom-left, top-right, bottom-right).
struct Quad {
    std::array<Vertex, 6> v;

    // Pixel x covers x - 0.5 .. x + 0.5, so a quad on whole pixels has corners at n - 0.5.
    Box Pixels() const {
        return {static_cast<int>(std::lround(v[0].x + 0.5f)), static_cast<int>(std::lround(v[0].y + 0.5f)),
                static_cast<int>(std::lround(v[5].x + 0.5f)), static_cast<int>(std::lround(v[5].y + 0.5f))};
    }
    float U0() const { return v[0].u; }
    float U1() const { return v[5].u; }
    float V0() const { return v[0].v; }
    float V1() const { return v[5].v; }
};

std::vector<Quad> QuadsOf(const test::RecordedCall& draw) {
    std::vector<Quad> quads;
    for (auto first = draw.vertices.begin(); draw.vertices.end() - first >= 6; first += 6) {
        Quad& quad = quads.emplace_back();
        std::copy_n(first, 6, quad.v.begin());
    }
    return quads;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device_;
        g_Framework.fontEngine = &engine_;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        ASSERT_TRUE(CreateFontSlot(0, 16, 1000, false, "ＭＳ Ｐゴシック"));
        device_.ClearRecord();
    }
    // The fonts, and with them the glyph atlas, go while the device still exists.
    void TearDown() override {
        EndTextBatch();
        g_Framework.Reset();
    }

    // Draws one string in slot 0, ends the batch and returns every glyph quad drawn.
    std::vector<Quad> Draw(int x, int y, int w, int h, const char* text, std::uint32_t format,
                           Colour colour = 0xff000000) {
        device_.ClearRecord();
        EXPECT_TRUE(DrawString(0, x, y, w, h, text, format, colour));
        EndTextBatch();
        std::vector<Quad> quads;
        for (const test::RecordedCall* draw : device_.Draws())
            for (const Quad& quad : QuadsOf(*draw)) quads.push_back(quad);
        return quads;
    }

    // The pixel extent of each drawn line, top to bottom.
    std::vector<Box> Lines(int x, int y, int w, int h, const char* text, std::uint32_t format) {
        std::map<int, Box> byTop;
        for (const Quad& quad : Draw(x, y, w, h, text, format)) {
            const Box pixels = quad.Pixels();
            const auto [line, added] = byTop.try_emplace(pixels.top, pixels);
            if (!added) line->second = Union(line->second, pixels);
        }
        std::vector<Box> lines;
        for (const auto& [top, box] : byTop) lines.push_back(box);
        return lines;
    }

    test::RecordingGraphicsDevice device_;
    test::FakeFontEngine engine_;
};

TEST_F(TextTest, MeasureGivesTheExtentThatDrawingFills) {
    struct Case {
        const char* text;
        int width, height;
    } const cases[] = {
        {"abc", 24, 16},
        {"表示", 32, 16},
        {"ab\ncdef", 32, 32},
        {"x\r\nyy", 16, 32},
        {"ｱｲ\n\n表", 32, 48},
        {"ab\n", 16, 16},   // a line feed that ends the text starts no line
        {"a\tb", 16, 16},   // control characters take no room
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int width = -1, height = -1;
        ASSERT_TRUE(MeasureString(0, c.text, width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        const std::vector<Box> lines = Lines(100, 50, -1, -1, c.text, Format::Left);
        if (lines.empty()) continue;
        Box drawn = lines.front();
        for (const Box& line : lines) drawn = Union(drawn, line);
        EXPECT_EQ(drawn, (Box{100, 50, 100 + width, 50 + height}));
    }
}

TEST_F(TextTest, AlignsEachLineAndTheBlockOfLinesInTheBox) {
    // Box (100, 50)-(301, 151); lines 16 and 32 pixels wide, 32 high together.
    struct Case {
        std::uint32_t format;
        std::vector<Box> lines;
    } const cases[] = {
        {Format::Left, {{100, 50, 116, 66}, {100, 66, 132, 82}}},
        {Format::Centre, {{192, 50, 208, 66}, {184, 66, 216, 82}}},  // half of 185 and 169, truncated
        {Format::Right, {{285, 50, 301, 66}, {269, 66, 301, 82}}},
        {Format::VCentre, {{100, 84, 116, 100}, {100, 100, 132, 116}}},
        {Format::Bottom, {{100, 119, 116, 135}, {100, 135, 132, 151}}},
        {Format::Right | Format::Bottom, {{285, 119, 301, 135}, {269, 135, 301, 151}}},
        {Format::Centre | Format::VCentre, {{192, 84, 208, 100}, {184, 100, 216, 116}}},
        {Format::SingleLine | Format::Right, {{253, 50, 301, 66}}},  // the line feed takes no room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format 0x" << std::hex << c.format);
        EXPECT_EQ(Lines(100, 50, 201, 101, "ab\nabcd", c.format), c.lines);
    }
}

TEST_F(TextTest, WordBreakWrapsAtSpacesAndBetweenJapaneseCharacters) {
    // Right-aligned in a box 40 wide: a line's width shows in where it starts.
    struct Case {
        const char* text;
        std::uint32_t format;
        std::vector<int> lineWidths;
    } const cases[] = {
        {"ab cd ef", Format::WordBreak, {40, 16}},
        {"ab   cd", Format::WordBreak, {16, 16}},       // spaces at the break belong to neither line
        {"あいうえお", Format::WordBreak, {32, 32, 16}},
        {"abcdefgh", Format::WordBreak, {64}},          // one word wider than the box stays whole
        {"    あ", Format::WordBreak, {16}},            // spaces alone make no line
        {"ab cd ef", 0, {64}},
        {"ab cd ef", Format::WordBreak | Format::SingleLine, {64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> widths;
        for (const Box& line : Lines(100, 50, 40, 100, c.text, c.format | Format::Right | Format::NoClip)) {
            EXPECT_EQ(line.top, 50 + 16 * static_cast<int>(widths.size()));
            EXPECT_EQ(line.right, 140);
            widths.push_back(line.right - line.left);
        }
        EXPECT_EQ(widths, c.lineWidths);
    }
}

TEST_F(TextTest, NegativeWidthAndHeightReachTheRenderAreasEdge) {
    struct Case {
        int renderWidth, renderHeight;
        int w, h;
        std::uint32_t format;
        Box line;
    } const cases[] = {
        {1024, 768, -1, -1, Format::Right | Format::Bottom, {1008, 752, 1024, 768}},
        {256, 128, -1, -1, Format::Right | Format::Bottom, {240, 112, 256, 128}},  // a render target
        {256, 128, -1, 40, Format::Centre | Format::Bottom, {170, 74, 186, 90}},
        {256, 128, 20, -1, Format::Right | Format::VCentre, {104, 81, 120, 97}},
    };
    for (const Case& c : cases) {
        g_Framework.renderWidth = c.renderWidth;
        g_Framework.renderHeight = c.renderHeight;
        EXPECT_EQ(Lines(100, 50, c.w, c.h, "ab", c.format), std::vector<Box>{c.line});
    }
}

TEST_F(TextTest, ClipsGlyphsToTheBoxAndShiftsTheirTexels) {
    const std::vector<Quad> whole = Draw(0, 0, -1, -1, "abcd", Format::Left);
    ASSERT_EQ(whole.size(), 4u);
    const Quad b = whole[1];

    // Box (100, 50)-(120, 60): "c" loses its right half, every glyph its lower rows.
    std::vector<Quad> clipped = Draw(100, 50, 20, 10, "abcd", Format::Left);
    ASSERT_EQ(clipped.size(), 3u);
    EXPECT_EQ(clipped[0].Pixels(), (Box{100, 50, 108, 60}));
    EXPECT_EQ(clipped[2].Pixels(), (Box{116, 50, 120, 60}));
    EXPECT_FLOAT_EQ(clipped[1].U0(), b.U0());
    EXPECT_FLOAT_EQ(clipped[1].V1() - clipped[1].V0(), 10 / kAtlasSize);
    EXPECT_FLOAT_EQ(clipped[2].U1() - clipped[2].U0(), 4 / kAtlasSize);

    // Right-aligned, the text starts at 88: "a" is gone and "b" loses its left half.
    clipped = Draw(100, 50, 20, 16, "abcd", Format::Right);
    ASSERT_EQ(clipped.size(), 3u);
    EXPECT_EQ(clipped[0].Pixels(), (Box{100, 50, 104, 66}));
    EXPECT_FLOAT_EQ(clipped[0].U0(), b.U0() + 4 / kAtlasSize);
    EXPECT_FLOAT_EQ(clipped[0].U1(), b.U1());
    EXPECT_FLOAT_EQ(clipped[0].V0(), b.V0());

    const std::vector<Quad> unclipped = Draw(100, 50, 20, 10, "abcd", Format::Left | Format::NoClip);
    ASSERT_EQ(unclipped.size(), 4u);
    EXPECT_EQ(unclipped[3].Pixels(), (Box{124, 50, 132, 66}));
}

TEST_F(TextTest, QuadsLieOnWholePixelsWithTexelExactCoordinates) {
    g_Framework.VertexDepth = 0.25f;
    const std::vector<Quad> quads = Draw(100, 50, -1, -1, "表", Format::Left);
    ASSERT_EQ(quads.size(), 1u);
    const std::array<Vertex, 6>& v = quads[0].v;
    EXPECT_FLOAT_EQ(v[0].x, 99.5f);
    EXPECT_FLOAT_EQ(v[0].y, 49.5f);
    EXPECT_FLOAT_EQ(v[5].x, 115.5f);
    EXPECT_FLOAT_EQ(v[5].y, 65.5f);
    EXPECT_FLOAT_EQ((quads[0].U1() - quads[0].U0()) * kAtlasSize, 16.0f);
    EXPECT_FLOAT_EQ(quads[0].U0() * kAtlasSize, std::round(quads[0].U0() * kAtlasSize));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].z, 0.25f);
        EXPECT_EQ(v[i].rhw, 1.0f);
    }
    // Both triangles wind clockwise on screen, as Direct3D keeps by default.
    for (int t = 0; t < 6; t += 3) {
        const Vertex &a = v[t], &b = v[t + 1], &c = v[t + 2];
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f) << "triangle " << t / 3;
    }
}

TEST_F(TextTest, ColourZeroMeansTheSlotsDefaultColour) {
    g_Framework.textColours[0] = 0xff123456;
    struct Case {
        Colour given, drawn;
    } const cases[] = {
        {0, 0xff123456},
        {0xffff0000, 0xffff0000},
        {0x00ffffff, 0x00ffffff},  // windows that are still opening draw their text invisibly
    };
    for (const Case& c : cases)
        for (const Quad& quad : Draw(0, 0, -1, -1, "ab", Format::Left, c.given))
            for (int i = 0; i < 6; ++i) EXPECT_EQ(quad.v[i].colour, c.drawn);
}

TEST_F(TextTest, TextWaitsInTheSlotsBatchUntilItEnds) {
    g_Framework.renderState.srcBlend = BlendFactor::One;  // an additive blend mode is in force
    g_Framework.renderState.dstBlend = BlendFactor::One;
    g_Framework.renderState.alphaTest = false;
    g_Framework.renderState.zEnable = false;

    SelectFontSlot(0);
    EXPECT_TRUE(DrawString(0, 0, 0, -1, -1, "ab", Format::Left, 0));
    EXPECT_TRUE(DrawString(0, 16, 0, -1, -1, "cd", Format::Left, 0));
    EXPECT_TRUE(device_.Draws().empty());
    EXPECT_EQ(g_Framework.currentFontSlot, 0);

    EndTextBatch();
    EXPECT_EQ(g_Framework.currentFontSlot, -1);
    const auto draws = device_.Draws();
    ASSERT_EQ(draws.size(), 1u);
    const std::vector<Quad> quads = QuadsOf(*draws[0]);
    ASSERT_EQ(quads.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quads[i].Pixels().left, 8 * i);

    // The text keeps its own blend, whatever the game chose; only depth follows the game.
    const RenderState& state = draws[0]->state;
    EXPECT_EQ(state.srcBlend, BlendFactor::SrcAlpha);
    EXPECT_EQ(state.dstBlend, BlendFactor::InvSrcAlpha);
    EXPECT_EQ(state.blendOp, BlendOp::Add);
    EXPECT_EQ(state.colourOp, ColourOp::Modulate);
    EXPECT_FALSE(state.argsSwapped);
    EXPECT_FALSE(state.separateAlpha);
    EXPECT_TRUE(state.alphaTest);
    EXPECT_FALSE(state.zEnable);

    EndTextBatch();
    EXPECT_EQ(device_.Draws().size(), 1u);  // nothing left to draw
}

TEST_F(TextTest, ChangingSlotsDrawsEachBatchInOrder) {
    ASSERT_TRUE(CreateFontSlot(1, 32, 1000, false, nullptr));
    SelectFontSlot(0);
    DrawString(0, 0, 0, -1, -1, "a", Format::Left, 0);
    DrawString(1, 0, 0, -1, -1, "bb", Format::Left, 0);  // drawing in another slot selects it
    EXPECT_EQ(g_Framework.currentFontSlot, 1);
    SelectFontSlot(0);
    DrawString(0, 0, 0, -1, -1, "ccc", Format::Left, 0);
    SelectFontSlot(0);  // already current: the batch stays open
    EXPECT_EQ(device_.Draws().size(), 2u);
    EndTextBatch();

    const auto draws = device_.Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(QuadsOf(*draws[0]).size(), 1u);
    EXPECT_EQ(QuadsOf(*draws[1]).size(), 2u);
    EXPECT_EQ(QuadsOf(*draws[1])[0].Pixels().bottom, 32);
    EXPECT_EQ(QuadsOf(*draws[2]).size(), 3u);
    EXPECT_EQ(draws[0]->texture, draws[1]->texture);  // both fonts share the atlas
}

TEST_F(TextTest, GlyphsAreUploadedOnceAndOnlyWhenDrawn) {
    int width = 0, height = 0;
    ASSERT_TRUE(MeasureString(0, "xyz", width, height));
    EXPECT_EQ(device_.CountOf(test::RecordedCall::Kind::UpdateTexture), 0);

    Draw(0, 0, -1, -1, "abab", Format::Left);
    Draw(0, 20, -1, -1, "ba", Format::Left);
    EXPECT_EQ(device_.CountOf(test::RecordedCall::Kind::UpdateTexture), 0);  // already there
    ASSERT_TRUE(CreateFontSlot(1, 20, 0, false, nullptr));
    device_.ClearRecord();
    DrawString(1, 0, 0, -1, -1, "ab", Format::Left, 0);
    EndTextBatch();
    EXPECT_EQ(device_.CountOf(test::RecordedCall::Kind::UpdateTexture), 2);
    EXPECT_EQ(device_.CountOf(test::RecordedCall::Kind::CreateTexture), 0);  // the same atlas page
}

TEST_F(TextTest, AFullAtlasPageOpensAnotherAndEachPageIsDrawnInTurn) {
    // 500-pixel glyphs: four fit on a 1024 x 1024 page.
    ASSERT_TRUE(CreateFontSlot(1, 500, 0, false, nullptr));
    device_.ClearRecord();
    DrawString(1, 0, 0, -1, -1, "あいうえお", Format::Left | Format::NoClip, 0);
    EndTextBatch();
    EXPECT_EQ(device_.CountOf(test::RecordedCall::Kind::CreateTexture), 2);
    const auto draws = device_.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_NE(draws[0]->texture, draws[1]->texture);
    ASSERT_EQ(QuadsOf(*draws[0]).size(), 4u);
    ASSERT_EQ(QuadsOf(*draws[1]).size(), 1u);
    EXPECT_EQ(QuadsOf(*draws[1])[0].Pixels().left, 2000);
}

TEST_F(TextTest, WithoutAnAtlasTextIsNotDrawnButNothingFails) {
    test::LogCapture log;
    device_.failTextureCreation = true;
    EXPECT_TRUE(Draw(0, 0, -1, -1, "ab", Format::Left).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "glyph atlas"));
}

// Fonts can outlive the device they were made on, and the next device may be
// made where the old one was: each device below lives in the same place.
TEST_F(TextTest, AResetAfterTheFontsDeviceEndedAsksNothingOfTheDeviceInItsPlace) {
    std::optional<test::RecordingGraphicsDevice> device(std::in_place);
    g_Framework.device = &*device;
    ASSERT_TRUE(CreateFontSlot(1, 16, 0, false, nullptr));
    DrawString(1, 0, 0, -1, -1, "ab", Format::Left, 0);
    EndTextBatch();
    ASSERT_EQ(device->CountOf(test::RecordedCall::Kind::CreateTexture), 1);  // the atlas's page

    device.emplace();
    g_Framework.device = &*device;
    ResetApplication();  // disposes of the font and its atlas
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(TextTest, AFontOutlivingItsDeviceDrawsNothingAndTheNextDeviceGetsAnAtlasOfItsOwn) {
    std::optional<test::RecordingGraphicsDevice> device(std::in_place);
    g_Framework.device = &*device;
    ASSERT_TRUE(CreateFontSlot(1, 16, 0, false, nullptr));
    DrawString(1, 0, 0, -1, -1, "ab", Format::Left, 0);
    EndTextBatch();

    device.emplace();
    g_Framework.device = &*device;
    DrawString(1, 0, 0, -1, -1, "ab", Format::Left, 0);
    EndTextBatch();
    EXPECT_TRUE(device->Draws().empty());  // its glyphs' places were on the device that ended
    int width = 0, height = 0;
    ASSERT_TRUE(MeasureString(1, "ab", width, height));
    EXPECT_EQ(width, 16);

    ASSERT_TRUE(CreateFontSlot(2, 16, 0, false, nullptr));
    DrawString(2, 0, 0, -1, -1, "ab", Format::Left, 0);
    EndTextBatch();
    EXPECT_EQ(device->CountOf(test::RecordedCall::Kind::CreateTexture), 1);
    EXPECT_EQ(device->CountOf(test::RecordedCall::Kind::UpdateTexture), 2);
    ASSERT_EQ(device->Draws().size(), 1u);
    EXPECT_EQ(QuadsOf(*device->Draws()[0]).size(), 2u);
    g_Framework.Reset();  // the fonts go while this device still exists
}

TEST_F(TextTest, RefusesSlotsThatDoNotExistOrHaveNoFont) {
    test::LogCapture log;
    int width = 0, height = 0;
    for (int slot : {-1, 10, 11}) {
        EXPECT_FALSE(CreateFontSlot(slot, 15, 1000, false, nullptr)) << slot;
        EXPECT_FALSE(DrawString(slot, 0, 0, -1, -1, "a", Format::Left, 0)) << slot;
        EXPECT_FALSE(MeasureString(slot, "a", width, height)) << slot;
    }
    EXPECT_FALSE(DrawString(5, 0, 0, -1, -1, "a", Format::Left, 0));  // never created
    EXPECT_FALSE(MeasureString(5, "a", width, height));

    g_Framework.fontsUsable = false;  // while the record export runs
    EXPECT_FALSE(MeasureString(0, "a", width, height));
    EXPECT_TRUE(DrawString(0, 0, 0, -1, -1, "a", Format::Left, 0));
}

TEST_F(TextTest, CreatingASlotRecordsItsParametersAndReportsFailure) {
    const char* face = "ＭＳ 明朝";
    ASSERT_TRUE(CreateFontSlot(3, 15, 1000, false, face));
    const FontRequest& request = engine_.requests.back();
    EXPECT_EQ(request.cellHeight, 15);
    EXPECT_EQ(request.weight, 1000);
    EXPECT_FALSE(request.italic);
    EXPECT_EQ(request.face, face);
    const CFontSlot& slot = g_Framework.fontSlots[3];
    EXPECT_TRUE(slot.created);
    EXPECT_EQ(slot.height, 15);
    EXPECT_EQ(slot.weight, 1000);
    EXPECT_EQ(slot.face, face);

    test::LogCapture log;
    engine_.failOpening = true;
    EXPECT_FALSE(CreateFontSlot(4, 64, 1000, false, face));
    EXPECT_FALSE(g_Framework.fontSlots[4].created);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "font slot 4"));
    g_Framework.fontEngine = nullptr;
    EXPECT_FALSE(CreateFontSlot(4, 64, 1000, false, face));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no font engine"));
}

}  // namespace
}  // namespace qm
