// Pixel tests of the OpenGL device and the drawing calls on Mesa llvmpipe:
// what Direct3D 9 would have put in the back buffer, with the back buffer in
// the window and in the off-screen target.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "support/HeadlessGl.h"

namespace qm::test {
namespace {

constexpr int kWidth = 1024;

CornerColours Solid(Colour c) { return {c, c, c, c}; }

int Channel(Colour c, int shift) { return static_cast<int>((c >> shift) & 0xff); }

Colour Pack(int a, int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<Colour>(std::clamp(v, 0, 255)); };
    return clamp(a) << 24 | clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

// Direct3D blend of one channel: source x sf + destination x df (both 0..1).
int BlendChannel(double s, double sf, double d, double df, BlendOp op) {
    double v = 0;
    switch (op) {
    case BlendOp::Add: v = s * sf + d * df; break;
    case BlendOp::Max: v = std::max(s, d); break;
    case BlendOp::RevSubtract: v = d * df - s * sf; break;
    }
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

double Factor(BlendFactor f, double sourceChannel, double sourceAlpha, double destAlpha) {
    switch (f) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 1;
    case BlendFactor::SrcAlpha: return sourceAlpha;
    case BlendFactor::InvSrcAlpha: return 1 - sourceAlpha;
    case BlendFactor::InvSrcColour: return 1 - sourceChannel;
    case BlendFactor::DestAlpha: return destAlpha;
    case BlendFactor::InvDestAlpha: return 1 - destAlpha;
    }
    return 0;
}

// What the state makes of `source` drawn over `dest`.
Colour ExpectedBlend(const RenderState& state, Colour source, Colour dest) {
    const double as = Channel(source, 24) / 255.0;
    const double ad = Channel(dest, 24) / 255.0;
    int out[4];
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i;  // a, r, g, b
        const double s = Channel(source, shift) / 255.0;
        const double d = Channel(dest, shift) / 255.0;
        if (i == 0 && state.separateAlpha) {
            out[i] = Channel(dest, 24);
            continue;
        }
        out[i] = BlendChannel(s, Factor(state.srcBlend, s, as, ad), d,
                              Factor(state.dstBlend, s, as, ad), state.blendOp);
    }
    return Pack(out[0], out[1], out[2], out[3]);
}

// Helpers shared by the fixtures below.
class PixelTestBase : public HeadlessGlTest {
protected:
    using HeadlessGlTest::HeadlessGlTest;

    // An untextured square at depth z.
    void Square(int x, int y, int size, Colour colour, float z = 0.5f) {
        g_Framework.VertexDepth = z;
        FillRectangle(x, y, x + size, y + size, Solid(colour));
    }

    // Every pixel of the rectangle (x, y, w, h) of `pixels` (stride `stride`) from `expected(px, py)`.
    template <typename F>
    void ExpectArea(const std::vector<Colour>& pixels, int stride, int x, int y, int w, int h,
                    F expected, int tolerance = 0) {
        int failures = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const Colour got = pixels.at(static_cast<std::size_t>(py) * stride + px);
                const Colour want = expected(px, py);
                if (!Near(got, want, tolerance) && ++failures <= 5)
                    ADD_FAILURE() << "pixel (" << px << ", " << py << ") is " << Hex(got)
                                  << ", expected " << Hex(want);
            }
        EXPECT_EQ(failures, 0);
    }
};

// Every case runs with the back buffer in both places.
class GlPixelTest : public PixelTestBase, public ::testing::WithParamInterface<BackBufferPlace> {
protected:
    GlPixelTest() : PixelTestBase(GetParam()) {}
};

QM_INSTANTIATE_IN_BOTH_PLACES(GlPixelTest);

TEST_P(GlPixelTest, TheBackBufferStartsOpaqueBlackAndClearsExactly) {
    EXPECT_EQ(Pixel(0, 0), 0xff000000u);
    EXPECT_EQ(Pixel(1023, 767), 0xff000000u);
    ClearScreen(0x80112233);
    const std::vector<Colour> pixels = Read();
    ASSERT_EQ(pixels.size(), 1024u * 768u);
    EXPECT_EQ(pixels.front(), 0x80112233u);
    EXPECT_EQ(pixels.back(), 0x80112233u);
}

TEST_P(GlPixelTest, FillRectangleCoversExactlyFromX1ToX2MinusOne) {
    FillRectangle(10, 10, 20, 20, Solid(0xffffffff));
    const std::vector<Colour> pixels = Read();
    ExpectArea(pixels, kWidth, 5, 5, 20, 20, [](int x, int y) {
        const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
        return inside ? 0xffffffffu : 0xff000000u;
    });
}

TEST_P(GlPixelTest, FillRectangleInterpolatesCornerColours) {
    SetBlendMode(1);  // copy
    FillRectangle(0, 0, 100, 1, {0xff000000, 0xffff0000, 0xff000000, 0xffff0000});
    const std::vector<Colour> pixels = Read();
    EXPECT_LE(Channel(pixels[0], 16), 3);
    EXPECT_GE(Channel(pixels[99], 16), 252);
    for (int x = 1; x < 100; ++x) EXPECT_GE(Channel(pixels[x], 16), Channel(pixels[x - 1], 16));
}

struct BlendCase {
    std::uint32_t word;
    const char* name;
};

TEST_P(GlPixelTest, EveryBlendWordOfTheTableMatchesDirect3D) {
    const BlendCase cases[] = {
        {0, "alpha blend"},         {1, "copy"},
        {2, "additive"},            {3, "inverted alpha"},
        {4, "darken by source"},    {5, "DESTALPHA/INVDESTALPHA"},
        {6, "DESTALPHA/ONE"},       {0x10000, "max"},
        {0x20000, "reverse subtract"}, {0x20002, "reverse subtract, additive factors"},
        {0x100000, "separate alpha keeps the target's alpha"},
        {0x100002, "additive with separate alpha"},
        {0x110000, "max with separate alpha"},
    };
    const Colour dest = 0x80408cc0;
    const Colour sources[] = {0x40c06020, 0xc0208040, 0xff30f010};
    // One row of three squares per case, all over the same destination colour.
    ClearScreen(dest);
    RenderState states[std::size(cases)];
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        g_Framework.drawingStateWord = 0xffffffff;  // force the word to apply
        g_Framework.renderState = RenderState{};
        ASSERT_TRUE(SetBlendMode(cases[row].word));
        states[row] = g_Framework.renderState;
        for (int i = 0; i < 3; ++i) Square(10 + 20 * i, 10 + 20 * static_cast<int>(row), 10, sources[i]);
    }
    const std::vector<Colour> pixels = Read();
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(cases[row].name);
        const int y = 15 + 20 * static_cast<int>(row);
        for (int i = 0; i < 3; ++i) {
            const Colour want = ExpectedBlend(states[row], sources[i], dest);
            const Colour got = pixels[static_cast<std::size_t>(y) * kWidth + 15 + 20 * i];
            EXPECT_TRUE(Near(got, want)) << "source " << Hex(sources[i]) << ": got " << Hex(got)
                                         << ", expected " << Hex(want);
        }
        // Between the squares the target is untouched.
        EXPECT_EQ(pixels[static_cast<std::size_t>(y) * kWidth + 25], dest);
    }
}

TEST_P(GlPixelTest, DestinationAlphaLivesInTheTarget) {
    // DESTALPHA/INVDESTALPHA: where the target's alpha is 0 the old colour stays,
    // where it is 255 the new colour replaces it.
    ClearScreen(0x00ff0000);
    FillRectangle(0, 0, 10, 10, Solid(0xff0000ff));  // copy not needed: alpha 255
    SetBlendMode(1);
    FillRectangle(20, 0, 30, 10, Solid(0xff00ff00));
    SetBlendMode(5);
    FillRectangle(0, 0, 30, 10, Solid(0xffffffff));
    const std::vector<Colour> pixels = Read();
    // (0..9): alpha blend of opaque blue over alpha 0 gave alpha 255*1 + 0 = 255.
    EXPECT_EQ(pixels[5 * kWidth + 5], 0xffffffffu);
    EXPECT_EQ(pixels[5 * kWidth + 15], 0x00ff0000u);  // alpha 0: kept
    EXPECT_EQ(pixels[5 * kWidth + 25], 0xffffffffu);  // alpha 255 (copied): replaced
}

struct ColourOpCase {
    std::uint32_t word;
    const char* name;
    Colour expected;
};

TEST_P(GlPixelTest, StageZeroColourOperations) {
    const Colour texel = 0xff8040c0;
    const Colour diffuse = 0xff408040;
    const ColourOpCase cases[] = {
        {0x0001, "modulate", 0xff202030},
        {0x1001, "modulate swapped", 0xff202030},
        {0x0101, "select arg 2 = diffuse", diffuse},
        {0x1101, "select arg 2 swapped = texture", texel},
        {0x0201, "subtract texture - diffuse, clamped", 0xff400080},
        {0x1201, "subtract diffuse - texture, clamped", 0xff004000},
    };
    TextureSlot texture = MakeTexture(1, 1, std::vector<Colour>{texel});
    for (const ColourOpCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetBlendMode(c.word) || g_Framework.drawingStateWord == c.word);
        ClearScreen(0xff000000);
        ASSERT_TRUE(DrawTextureRect(texture, 0, 0, 0, 1, 1, 10, 10, 4, 4, Solid(diffuse)));
        const Colour got = Pixel(11, 11);
        EXPECT_TRUE(Near(got, c.expected)) << "got " << Hex(got) << ", expected " << Hex(c.expected);
    }
}

TEST_P(GlPixelTest, AlphaIsTextureAlphaTimesDiffuseAlpha) {
    TextureSlot texture = MakeTexture(1, 1, std::vector<Colour>{0x80ffffff});
    SetBlendMode(0x201);  // copy, subtract: alpha still modulates
    ClearScreen(0xff000000);
    DrawTextureRect(texture, 0, 0, 0, 1, 1, 0, 0, 2, 2, Solid(0x80000000));
    EXPECT_TRUE(Near(Pixel(0, 0), 0x40ffffff)) << Hex(Pixel(0, 0));
}

TEST_P(GlPixelTest, UntexturedDrawsUseOpaqueWhite) {
    SetBlendMode(1);
    FillRectangle(0, 0, 4, 4, Solid(0x7f123456));
    EXPECT_EQ(Pixel(1, 1), 0x7f123456u);
    SetBlendMode(0x101);  // select arg 2 (diffuse)
    FillRectangle(0, 0, 4, 4, Solid(0x7f654321));
    EXPECT_EQ(Pixel(1, 1), 0x7f654321u);
}

TEST_P(GlPixelTest, AlphaTestDiscardsAlphaZeroWithoutWritingDepth) {
    SetBlendMode(1);  // copy: without the test, alpha 0 would overwrite
    Square(10, 10, 10, 0x00ff0000, 0.2f);
    Square(30, 10, 10, 0x00ff0000, 0.2f);
    // Nothing was written to depth either: a farther draw still passes LESSEQUAL.
    Square(30, 10, 10, 0xff00ff00, 0.6f);
    // Alpha 1 of 255 passes.
    Square(50, 10, 10, 0x01ff0000, 0.2f);
    // With the test off, alpha 0 is drawn.
    SetAlphaTest(false);
    Square(70, 10, 10, 0x00ff0000, 0.2f);
    const std::vector<Colour> pixels = Read();
    EXPECT_EQ(pixels[15 * kWidth + 15], 0xff000000u);
    EXPECT_EQ(pixels[15 * kWidth + 35], 0xff00ff00u);
    EXPECT_EQ(pixels[15 * kWidth + 55], 0x01ff0000u);
    EXPECT_EQ(pixels[15 * kWidth + 75], 0x00ff0000u);
}

TEST_P(GlPixelTest, AlphaTestQuantisesTheModulatedAlpha) {
    // 0x01 x 0x7f / 255 = 0.498 of a step: quantises to 0 and is discarded;
    // 0x01 x 0x80 / 255 = 0.502 of a step: quantises to 1 and passes.
    SetBlendMode(1);
    TextureSlot texture = MakeTexture(1, 1, std::vector<Colour>{0x01ffffff});
    DrawTextureRect(texture, 0, 0, 0, 1, 1, 0, 0, 2, 2, Solid(0x7fffffff));
    DrawTextureRect(texture, 0, 0, 0, 1, 1, 4, 0, 2, 2, Solid(0x80ffffff));
    EXPECT_EQ(Pixel(0, 0), 0xff000000u);
    EXPECT_EQ(Channel(Pixel(4, 0), 24), 1);
}

TEST_P(GlPixelTest, DepthTestFollowsTheRenderState) {
    SetBlendMode(1);
    Square(0, 0, 10, 0xffff0000, 0.3f);
    Square(0, 0, 10, 0xff00ff00, 0.6f);  // behind: LESSEQUAL fails
    EXPECT_EQ(Pixel(5, 5), 0xffff0000u);
    Square(0, 0, 10, 0xff0000ff, 0.3f);  // equal depth passes LESSEQUAL
    EXPECT_EQ(Pixel(5, 5), 0xff0000ffu);

    struct Case {
        DepthFunc func;
        float z;
        bool passes;  // against a stored 0.3
    } cases[] = {
        {DepthFunc::Less, 0.3f, false},        {DepthFunc::Less, 0.2f, true},
        {DepthFunc::Equal, 0.3f, true},        {DepthFunc::Equal, 0.2f, false},
        {DepthFunc::Greater, 0.5f, true},      {DepthFunc::Greater, 0.3f, false},
        {DepthFunc::GreaterEqual, 0.3f, true}, {DepthFunc::NotEqual, 0.3f, false},
        {DepthFunc::NotEqual, 0.4f, true},     {DepthFunc::Always, 0.9f, true},
        {DepthFunc::Never, 0.1f, false},
    };
    int x = 20;
    for (const Case& c : cases) {
        g_Framework.renderState.depthFunc = DepthFunc::LessEqual;
        Square(x, 0, 4, 0xffff0000, 0.3f);
        g_Framework.renderState.depthFunc = c.func;
        Square(x, 0, 4, 0xff00ff00, c.z);
        x += 10;
    }
    const std::vector<Colour> pixels = Read();
    x = 20;
    for (const Case& c : cases) {
        EXPECT_EQ(pixels[kWidth + x + 1], c.passes ? 0xff00ff00u : 0xffff0000u)
            << "depth function " << static_cast<int>(c.func) << " at z " << c.z;
        x += 10;
    }
}

TEST_P(GlPixelTest, WithZDisabledThereIsNoTestAndNoWrite) {
    SetBlendMode(1);
    Square(0, 0, 10, 0xffff0000, 0.3f);
    SetZEnable(false);
    EXPECT_EQ(g_Framework.VertexDepth, 1.0f);
    Square(0, 0, 10, 0xff00ff00, 0.9f);  // drawn despite being behind
    EXPECT_EQ(Pixel(5, 5), 0xff00ff00u);
    Square(20, 0, 10, 0xff00ff00, 0.1f);  // writes no depth
    SetZEnable(true);
    Square(20, 0, 10, 0xff0000ff, 0.8f);  // the depth is still 1.0: passes
    EXPECT_EQ(Pixel(25, 5), 0xff0000ffu);
}

// A texture whose every texel has its own colour: 0xff, x, y, 0x80.
std::vector<Colour> Numbered(int w, int h) {
    std::vector<Colour> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(Pack(255, x, y, 0x80));
    return pixels;
}

TEST_P(GlPixelTest, SourceRectanglesSampleTheirTexelsExactly) {
    TextureSlot texture = MakeTexture(64, 32, Numbered(64, 32));
    SetBlendMode(1);
    struct Case {
        int sx, sy, sw, sh;
        double x, y, w, h;
    } cases[] = {
        {0, 0, 64, 32, 0, 0, 64, 32},     {1, 1, 5, 3, 100, 10, 5, 3},
        {17, 3, 13, 29, 200, 10, 13, 29}, {63, 31, 1, 1, 300, 10, 1, 1},
        {7, 5, 10, 10, 400, 10, 20, 20},  // scaled 2x: each texel covers 2 x 2 pixels
        {33, 9, 31, 7, 500, 10, 93, 21},  // scaled 3x
    };
    for (const Case& c : cases)
        ASSERT_TRUE(DrawTextureRect(texture, 0, c.sx, c.sy, c.sw, c.sh, c.x, c.y, c.w, c.h));
    const std::vector<Colour> pixels = Read();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source (" << c.sx << ", " << c.sy << ")");
        const int scale = static_cast<int>(c.w) / c.sw;
        const int x0 = static_cast<int>(c.x), y0 = static_cast<int>(c.y);
        ExpectArea(pixels, kWidth, x0, y0, static_cast<int>(c.w), static_cast<int>(c.h),
                   [&](int px, int py) {
                       return Pack(255, c.sx + (px - x0) / scale, c.sy + (py - y0) / scale, 0x80);
                   });
        // Nothing beyond the right and bottom edges.
        EXPECT_EQ(pixels[static_cast<std::size_t>(y0) * kWidth + x0 + static_cast<int>(c.w)], 0xff000000u);
        EXPECT_EQ(pixels[static_cast<std::size_t>(y0 + static_cast<int>(c.h)) * kWidth + x0], 0xff000000u);
    }
}

// Direct3D 9 samples a pre-transformed quad at its pixel centres, which lie on
// the quad's integer corners: pixel k of a quad from x to x + w samples at
// u = uLeft + k / w x (uRight - uLeft), on the left edge of a texel. The
// 0.001 nudge of uLeft and vTop puts those samples inside the intended texel.
int SampledTexel(int first, int count, int k, int size, bool flipped, int textureSize) {
    // Not flipped: first + k x count / size (the nudge rounds it up to the texel).
    // Flipped: sampling runs from the far edge, so pixel 0 takes the texel just
    // beyond the rectangle (clamped at the texture's edge), as Direct3D 9 did.
    if (!flipped) return first + k * count / size;
    const int t = first + count - (k * count + size - 1) / size;
    return std::min(t, textureSize - 1);
}

TEST_P(GlPixelTest, SamplesLieOnTexelEdgesAndTheNudgeKeepsThemOnTheirTexel) {
    // Shrunk 2:1, every other sample also falls on a texel edge.
    TextureSlot texture = MakeTexture(64, 32, Numbered(64, 32));
    SetBlendMode(1);
    DrawTextureRect(texture, 0, 5, 3, 16, 8, 1000, 740, 8, 4);
    const std::vector<Colour> pixels = Read();
    ExpectArea(pixels, kWidth, 1000, 740, 8, 4, [](int px, int py) {
        return Pack(255, 5 + 2 * (px - 1000), 3 + 2 * (py - 740), 0x80);
    });
}

TEST_P(GlPixelTest, FlipBitsMirrorThePicture) {
    TextureSlot texture = MakeTexture(4, 4, Numbered(4, 4));
    SetBlendMode(1);
    for (int flip = 0; flip < 4; ++flip)
        DrawTextureRect(texture, flip, 0, 0, 4, 4, 10 + 10 * flip, 10, 4, 4);
    const std::vector<Colour> pixels = Read();
    for (int flip = 0; flip < 4; ++flip) {
        SCOPED_TRACE(testing::Message() << "flip " << flip);
        const int x0 = 10 + 10 * flip;
        ExpectArea(pixels, kWidth, x0, 10, 4, 4, [&](int px, int py) {
            return Pack(255, SampledTexel(0, 4, px - x0, 4, flip & kFlipHorizontal, 4),
                        SampledTexel(0, 4, py - 10, 4, flip & kFlipVertical, 4), 0x80);
        });
    }
}

TEST_P(GlPixelTest, NegativeWidthIsCulledButBothNegativeDrawsMirrored) {
    TextureSlot texture = MakeTexture(4, 4, Numbered(4, 4));
    SetBlendMode(1);
    EXPECT_TRUE(DrawTextureRect(texture, 0, 0, 0, 4, 4, 20, 10, -4, 4));
    EXPECT_TRUE(DrawTextureRect(texture, 0, 0, 0, 4, 4, 40, 10, 4, -4));
    EXPECT_TRUE(DrawTextureRect(texture, 0, 0, 0, 4, 4, 60, 20, -4, -4));
    const std::vector<Colour> pixels = Read();
    ExpectArea(pixels, kWidth, 10, 0, 40, 20, [](int, int) { return 0xff000000u; });
    // (56..59, 16..19) holds the picture turned by half a turn, sampled from
    // its far edges as a flipped one is.
    ExpectArea(pixels, kWidth, 56, 16, 4, 4, [](int px, int py) {
        return Pack(255, SampledTexel(0, 4, px - 56, 4, true, 4), SampledTexel(0, 4, py - 16, 4, true, 4),
                    0x80);
    });
}

TEST_P(GlPixelTest, CullingOffCallsDrawEitherWayRound) {
    SetBlendMode(1);
    FillTriangle(10, 10, 0xffffffff, 10, 30, 0xffffffff, 30, 10, 0xffffffff);  // counter-clockwise
    FillTriangle(50, 10, 0xffffffff, 70, 10, 0xffffffff, 50, 30, 0xffffffff);  // clockwise
    FillQuad(100, 10, 100, 30, 120, 10, 120, 30);                              // mirrored strip
    const PolygonPoint ccw[4] = {{150, 10, 0xffffffff}, {150, 30, 0xffffffff},
                                 {170, 30, 0xffffffff}, {170, 10, 0xffffffff}};
    FillPolygon(ccw);
    const std::vector<Colour> pixels = Read();
    EXPECT_EQ(pixels[12 * kWidth + 12], 0xffffffffu);
    EXPECT_EQ(pixels[12 * kWidth + 52], 0xffffffffu);
    EXPECT_EQ(pixels[20 * kWidth + 110], 0x60404000u);
    EXPECT_EQ(pixels[20 * kWidth + 160], 0xffffffffu);
}

TEST_P(GlPixelTest, DrawLineIsAThickRectangleBetweenItsEnds) {
    SetBlendMode(1);
    DrawLine(10, 20, 30, 20, 2.0, 0xffff0000, 0xffff0000);
    DrawLine(50, 10, 50, 30, 4.0, 0xff00ff00, 0xff00ff00);
    const std::vector<Colour> pixels = Read();
    // Horizontal: centre (19.5, 19.5), 20 long, 2 thick: x 9.5..29.5, y 18.5..20.5.
    ExpectArea(pixels, kWidth, 5, 15, 30, 10, [](int x, int y) {
        return x >= 10 && x < 30 && y >= 19 && y < 21 ? 0xffff0000u : 0xff000000u;
    });
    // Vertical: centre (49.5, 19.5), 4 thick: x 47.5..51.5, y 9.5..29.5.
    ExpectArea(pixels, kWidth, 45, 5, 10, 30, [](int x, int y) {
        return x >= 48 && x < 52 && y >= 10 && y < 30 ? 0xff00ff00u : 0xff000000u;
    });
}

TEST_P(GlPixelTest, RotatedTexturesTurnAboutTheirCentre) {
    TextureSlot texture = MakeTexture(4, 4, Numbered(4, 4));
    SetBlendMode(1);
    // A half turn is the same as flip 3.
    DrawTextureRotated(texture, 0, 0, 0, 4, 4, Solid(0xffffffff), 11.5, 11.5, 4, 4,
                       3.14159265358979);
    const std::vector<Colour> pixels = Read();
    ExpectArea(pixels, kWidth, 10, 10, 4, 4,
               [](int px, int py) { return Pack(255, 13 - px, 13 - py, 0x80); });
}

TEST_P(GlPixelTest, RenderTargetsAreDrawnIntoAndDrawnFromTheRightWayUp) {
    TextureSlot target = MakeRenderTarget(64, 32);
    ASSERT_TRUE(SetRenderTexture(&target));
    EXPECT_EQ(g_Framework.renderWidth, 64);
    EXPECT_EQ(g_Framework.renderHeight, 32);
    ClearScreen(0x00000000);
    SetBlendMode(1);
    FillRectangle(0, 0, 10, 5, Solid(0xffff0000));    // top-left
    FillRectangle(54, 27, 64, 32, Solid(0xff00ff00)); // bottom-right
    const std::vector<Colour> inside = Read(target->texture);
    ASSERT_EQ(inside.size(), 64u * 32u);
    EXPECT_EQ(inside[0], 0xffff0000u);
    EXPECT_EQ(inside[4 * 64 + 9], 0xffff0000u);
    EXPECT_EQ(inside[5 * 64 + 9], 0x00000000u);
    EXPECT_EQ(inside[31 * 64 + 63], 0xff00ff00u);
    EXPECT_EQ(inside[26 * 64 + 63], 0x00000000u);

    ASSERT_TRUE(SetRenderTexture(nullptr));
    EXPECT_EQ(g_Framework.renderWidth, 1024);
    ClearScreen(0xff000000);
    ASSERT_TRUE(DrawTextureRect(target, 0, 0, 0, 64, 32, 100, 200, 64, 32));
    const std::vector<Colour> pixels = Read();
    // Copied texel for texel; the alpha test drops the transparent ones.
    ExpectArea(pixels, kWidth, 100, 200, 64, 32, [&](int px, int py) {
        const Colour texel = inside[static_cast<std::size_t>(py - 200) * 64 + px - 100];
        return texel == 0 ? 0xff000000u : texel;
    });
}

TEST_P(GlPixelTest, RenderTargetsHaveTheirOwnDepthBuffer) {
    TextureSlot target = MakeRenderTarget(16, 16);
    SetBlendMode(1);
    Square(0, 0, 16, 0xffff0000, 0.1f);  // back buffer depth 0.1
    SetRenderTexture(&target);
    ClearScreen(0xff000000);
    Square(0, 0, 16, 0xff00ff00, 0.5f);  // passes against the target's own depth
    EXPECT_EQ(Read(target->texture)[0], 0xff00ff00u);
    SetRenderTexture(nullptr);
    Square(0, 0, 16, 0xff0000ff, 0.5f);  // fails against the back buffer's 0.1
    EXPECT_EQ(Pixel(1, 1), 0xffff0000u);
}

TEST_P(GlPixelTest, FramesClearToTransparentBlackAndPresentLeavesTheBackBuffer) {
    BeginFrame();
    EXPECT_EQ(Pixel(0, 0), 0x00000000u);
    FillRectangle(0, 0, 100, 100, Solid(0xff336699));
    const std::vector<Colour> before = Read();
    const std::uint64_t presents = Gl().Stats().presents;
    EndFrame();
    EXPECT_EQ(Gl().Stats().presents, presents + 1);
    // In the window this holds for the single-buffered surface of the offscreen
    // driver (which the screenshot tool relies on); a double-buffered window
    // may hand back anything after a swap, as Direct3D's discarding swap may.
    EXPECT_EQ(Read(), before);
}

TEST_P(GlPixelTest, ASelectedRenderTargetLastsAcrossFrames) {
    TextureSlot target = MakeRenderTarget(8, 8);
    SetRenderTexture(&target);
    ClearScreen(0xff000000);
    EndFrame();  // draws the frame from the back buffer
    EXPECT_EQ(Gl().CurrentTarget(), 0u);
    BeginFrame();  // the back buffer is cleared, then the target is selected again
    EXPECT_EQ(Gl().CurrentTarget(), target->texture);
    EXPECT_EQ(Pixel(0, 0), 0x00000000u);
    SetBlendMode(1);
    FillRectangle(0, 0, 8, 8, Solid(0xffabcdef));
    EXPECT_EQ(Read(target->texture)[0], 0xffabcdefu);
    EXPECT_EQ(Pixel(0, 0), 0x00000000u);
}

TEST_P(GlPixelTest, AClearRightAfterPresentIsReadBack) {
    // The pattern of a frame: present, clear, select a target, read the back buffer.
    TextureSlot target = MakeRenderTarget(8, 8);
    ClearScreen(0xff000000);
    g_Framework.device->Present();
    ClearScreen(0);
    SetRenderTexture(&target);
    EXPECT_EQ(Pixel(0, 0), 0x00000000u);
}

TEST_P(GlPixelTest, ATargetClearedAfterBeingDrawnFromShowsTheClearWhenDrawnAgain) {
    TextureSlot target = MakeRenderTarget(8, 8);
    SetBlendMode(1);
    SetRenderTexture(&target);
    ClearScreen(0xff00ff00);
    SetRenderTexture(nullptr);
    DrawTextureRect(target, 0, 0, 0, 8, 8, 0, 0, 8, 8);
    SetRenderTexture(&target);
    ClearScreen(0xffff0000);
    SetRenderTexture(nullptr);
    DrawTextureRect(target, 0, 0, 0, 8, 8, 10, 0, 8, 8);
    const std::vector<Colour> pixels = Read();
    EXPECT_EQ(pixels[kWidth + 1], 0xff00ff00u);
    EXPECT_EQ(pixels[kWidth + 11], 0xffff0000u);
    EXPECT_EQ(Read(target->texture)[0], 0xffff0000u);
}

TEST_P(GlPixelTest, ConsecutiveDrawsBatchAndKeepTheirOrder) {
    TextureSlot a = MakeTexture(1, 1, std::vector<Colour>{0xffff0000});
    TextureSlot b = MakeTexture(1, 1, std::vector<Colour>{0xff0000ff});
    Read();  // flush
    const std::uint64_t calls = Gl().Stats().drawCalls;
    for (int i = 0; i < 100; ++i) DrawTextureRect(a, 0, 0, 0, 1, 1, i, 0, 1, 1);
    Read();
    EXPECT_EQ(Gl().Stats().drawCalls, calls + 1);
    // Alternating textures over one pixel: the last draw wins.
    for (int i = 0; i < 9; ++i) DrawTextureRect(i % 2 == 0 ? a : b, 0, 0, 0, 1, 1, 500, 0, 1, 1);
    EXPECT_EQ(Pixel(500, 0), 0xffff0000u);
    EXPECT_EQ(Gl().Stats().drawCalls, calls + 10);
}

TEST_P(GlPixelTest, UpdatingATextureDoesNotChangeDrawsAlreadyMade) {
    TextureSlot texture = MakeTexture(1, 1, std::vector<Colour>{0xffff0000});
    DrawTextureRect(texture, 0, 0, 0, 1, 1, 0, 0, 1, 1);
    const Colour green = 0xff00ff00;
    Gl().UpdateTexture(texture->texture, 0, 0, 1, 1, std::span<const Colour>(&green, 1));
    DrawTextureRect(texture, 0, 0, 0, 1, 1, 1, 0, 1, 1);
    EXPECT_EQ(Pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(Pixel(1, 0), 0xff00ff00u);
    EXPECT_EQ(Read(texture->texture), std::vector<Colour>{green});
}

TEST_P(GlPixelTest, TexturesAreCreatedTransparentWhenNoPixelsAreGiven) {
    const TextureId id = Gl().CreateTexture(3, 2, {});
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Read(id), std::vector<Colour>(6, 0u));
    Gl().DestroyTexture(id);
    EXPECT_TRUE(Read(id).empty());
    EXPECT_EQ(Gl().CreateTexture(0, 4, {}), 0u);
    EXPECT_EQ(Gl().CreateRenderTarget(-1, 4), 0u);
}

TEST_P(GlPixelTest, TheWindowKeepsItsTexturesThroughAFullScreenSwitch) {
    TextureSlot texture = MakeTexture(2, 1, std::vector<Colour>{0xff010203, 0x80040506});
    WindowLayout layout;
    layout.fullScreen = true;
    g_Framework.window->Apply(layout);
    layout.fullScreen = false;
    layout.clientWidth = 512;
    layout.clientHeight = 384;
    g_WindowScale = 2.0;  // the scale that gives this window size; the cursor maps by it
    g_Framework.window->Apply(layout);
    EXPECT_EQ(g_Framework.window->Device(), &Gl());
    EXPECT_EQ(Read(texture->texture), (std::vector<Colour>{0xff010203, 0x80040506}));
    int x = 0, y = 0;
    g_Framework.window->ClientToLogical(256, 383, x, y);
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 766);
    // Presenting into the smaller window scales and leaves the picture alone.
    FillRectangle(0, 0, 10, 10, Solid(0xffffffff));
    const std::vector<Colour> before = Read();
    g_Framework.device->Present();
    EXPECT_EQ(Read(), before);
    layout.clientWidth = 1024;
    layout.clientHeight = 768;
    g_WindowScale = 1.0;
    g_Framework.window->Apply(layout);
}

TEST(WindowBufferChoice, OnlyAnUnscaledRgba8WindowWithDepthAndClipControlHoldsThePicture) {
    const WindowBufferFormat good{.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8,
                                  .depthBits = 24, .clipControl = true};
    auto with = [good](auto change) {
        WindowBufferFormat f = good;
        change(f);
        return f;
    };
    const struct {
        const char* name;
        WindowBufferFormat format;
        int width, height;
        bool straight;
    } cases[] = {
        {"windowed at scale 1", good, 1024, 768, true},
        {"32-bit depth", with([](auto& f) { f.depthBits = 32; }), 1024, 768, true},
        {"scale 2", good, 512, 384, false},
        {"scale 1.25", good, 819, 614, false},
        {"a full-screen desktop", good, 1920, 1080, false},
        {"a doubled high-density drawable", good, 2048, 1536, false},
        {"one pixel short", good, 1024, 767, false},
        {"no alpha", with([](auto& f) { f.alphaBits = 0; }), 1024, 768, false},
        {"no depth", with([](auto& f) { f.depthBits = 0; }), 1024, 768, false},
        {"16-bit depth", with([](auto& f) { f.depthBits = 16; }), 1024, 768, false},
        {"10-bit colour", with([](auto& f) { f.redBits = f.greenBits = f.blueBits = 10; }), 1024, 768, false},
        {"RGB565", with([](auto& f) { f.redBits = f.blueBits = 5, f.greenBits = 6; }), 1024, 768, false},
        {"no clip control", with([](auto& f) { f.clipControl = false; }), 1024, 768, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanDrawStraightToWindow(c.format, c.width, c.height, 1024, 768), c.straight) << c.name;
}

// The game's window at scale 1: the back buffer starts in the window.
class BackBufferPlaceTest : public PixelTestBase {
protected:
    static void ApplyClientSize(int width, int height) {
        g_Framework.window->Apply(WindowLayout{.titleUtf8 = "Quillmarch tests", .clientWidth = width,
                                               .clientHeight = height});
    }

    // Triangles with corners on pixel centres (where the rule for pixels on an
    // edge decides), sloped and turned textures, gradients, lines, depth and
    // the blend modes that read destination alpha.
    void DrawMixedScene(TextureSlot texture) {
        ClearScreen(0x80204060);
        SetBlendMode(0);
        for (int i = 0; i < 120; ++i) {
            const int x = 10 + (i % 30) * 33, y = 10 + (i / 30) * 40;
            FillTriangle(x, y, 0xc0ff0000 + static_cast<Colour>(i), x + 3 + i % 11, y + i % 7, 0x8000ff00,
                         x + i % 5, y + 4 + i % 13, 0xff0000ff);
        }
        SetBlendMode(2);  // additive
        for (int i = 0; i < 24; ++i)
            DrawTextureRotated(texture, i % 4, 0, 0, 16, 16, Solid(0xffc0c0c0), 40.0 + i * 41.3, 220.25 + i % 3,
                               13 + i % 9, 11 + i % 5, 0.1 + i * 0.37);
        SetBlendMode(1);  // copy
        for (int i = 0; i < 20; ++i)
            DrawLine(20 + i * 50, 260, 50 + i * 47, 300 + i * 3, 0.5 + (i % 4) * 0.75, 0xffffff00, 0x20ff00ff);
        FillRectangle(0, 320, 1024, 380, {0xff000000, 0x00ffffff, 0x80ff0000, 0xff00ff80});
        const PolygonPoint quad[4] = {{100.5f, 400.25f, 0xff102030}, {300.75f, 390.5f, 0x40ffffff},
                                      {280.0f, 500.0f, 0xff00ff00}, {90.0f, 480.5f, 0x80ff00ff}};
        FillPolygon(quad);
        for (int i = 0; i < 10; ++i) Square(400 + 40 * i, 400, 30, 0xff808080 + static_cast<Colour>(i), 0.1f * i);
        for (int i = 0; i < 10; ++i) Square(410 + 40 * i, 410, 30, 0xff4080c0, 0.45f);
        SetBlendMode(5);  // destination alpha
        FillRectangle(0, 300, 1024, 520, Solid(0xffffffff));
        SetBlendMode(6);
        DrawTextureRect(texture, 0, 0, 0, 16, 16, 600.5, 600.5, 77, 51);
        SetBlendMode(0);
    }
};

TEST_F(BackBufferPlaceTest, AnUnscaledWindowHoldsThePictureAndShowsItWithoutACopy) {
    BeginFrame();
    EXPECT_TRUE(Gl().DrawsToWindow());
    FillRectangle(0, 0, 4, 2, Solid(0xff00ff00));
    EXPECT_EQ(Pixel(3, 1), 0xff00ff00u);
    EXPECT_EQ(Pixel(4, 1), 0x00000000u);
    EXPECT_EQ(Pixel(3, 2), 0x00000000u);
    const GlDeviceStats before = Gl().Stats();
    EndFrame();
    EXPECT_EQ(Gl().Stats().presents, before.presents + 1);
    EXPECT_EQ(Gl().Stats().presentCopies, before.presentCopies);
}

TEST_F(BackBufferPlaceTest, AScaledWindowMovesThePictureOffScreenAndBack) {
    TextureSlot snapshot = MakeRenderTarget(64, 32);
    ApplyClientSize(512, 384);  // F5: scale 2, between frames
    EXPECT_FALSE(Gl().DrawsToWindow()) << "nothing may be drawn into the smaller window";
    BeginFrame();
    EXPECT_FALSE(Gl().DrawsToWindow());
    SetBlendMode(1);
    FillRectangle(10, 10, 20, 20, Solid(0xffff0000));
    EXPECT_EQ(Pixel(10, 10), 0xffff0000u);
    EXPECT_EQ(Pixel(9, 10), 0x00000000u);
    // The scene snapshot is drawn in this frame and shown in later ones.
    SetRenderTexture(&snapshot);
    ClearScreen(0xff0000ff);
    FillRectangle(0, 0, 1, 1, Solid(0xffffff00));
    SetRenderTexture(nullptr);
    std::uint64_t copies = Gl().Stats().presentCopies;
    EndFrame();
    EXPECT_EQ(Gl().Stats().presentCopies, copies + 1);

    ApplyClientSize(1024, 768);
    EXPECT_TRUE(Gl().DrawsToWindow());
    BeginFrame();
    EXPECT_EQ(Pixel(10, 10), 0x00000000u) << "the frame starts cleared";
    SetBlendMode(1);
    ASSERT_TRUE(DrawTextureRect(snapshot, 0, 0, 0, 64, 32, 100, 50, 64, 32));
    EXPECT_EQ(Pixel(100, 50), 0xffffff00u);
    EXPECT_EQ(Pixel(101, 50), 0xff0000ffu);
    EXPECT_EQ(Pixel(163, 81), 0xff0000ffu);
    EXPECT_EQ(Pixel(164, 81), 0x00000000u);
    copies = Gl().Stats().presentCopies;
    EndFrame();
    EXPECT_EQ(Gl().Stats().presentCopies, copies);
}

TEST_F(BackBufferPlaceTest, AWindowResizedBehindTheGamesBackIsFollowedAtTheNextFrame) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 800, 600);
    EXPECT_TRUE(Gl().DrawsToWindow()) << "a frame keeps its place to its end";
    BeginFrame();
    EXPECT_FALSE(Gl().DrawsToWindow());
    EndFrame();
    SDL_SetWindowSize(window, 1024, 768);
    BeginFrame();
    EXPECT_TRUE(Gl().DrawsToWindow());
    EndFrame();
}

TEST_F(BackBufferPlaceTest, BothPlacesGiveIdenticalPixels) {
    TextureSlot texture = MakeTexture(16, 16, Numbered(16, 16));
    std::vector<Colour> pictures[2];
    for (const bool toWindow : {false, true}) {
        Gl().SetWindowDrawingAllowed(toWindow);
        BeginFrame();
        ASSERT_EQ(Gl().DrawsToWindow(), toWindow);
        DrawMixedScene(texture);
        pictures[toWindow ? 1 : 0] = Read();
        EndFrame();
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int differences = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i)
        if (pictures[0][i] != pictures[1][i] && ++differences <= 5)
            ADD_FAILURE() << "pixel (" << i % kWidth << ", " << i / kWidth << ") off screen "
                          << Hex(pictures[0][i]) << ", in the window " << Hex(pictures[1][i]);
    EXPECT_EQ(differences, 0);
    // The scene is not empty: a blank picture would match trivially.
    EXPECT_GT(std::count_if(pictures[0].begin(), pictures[0].end(), [](Colour c) { return c != 0x80204060u; }),
              50000);
}

}  // namespace
}  // namespace qm::test
