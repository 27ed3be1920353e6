// Vertex math of the drawing calls on the recording device:
// positions, texture coordinates, colours, depth, culling and the triangle
// lists that strips and fans become.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/TextureCache.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm::test {
namespace {

// Expected where a row passes no colours to DrawTextureRect.
constexpr Colour W = 0xffffffff;
// Four different values, compared exactly, so that two exchanged corners cannot go unnoticed.
constexpr Colour kTL = 0xff000001, kTR = 0xff000002, kBL = 0xff000003, kBR = 0xff000004;
const CornerColours kCorners{kTL, kTR, kBL, kBR};

// An expected vertex; u and v are compared only for textured draws.
struct V {
    // Held as doubles so the rows can be written as plain arithmetic; Check allows for the
    // rounding when it compares them with the recorded vertices.
    double x, y;
    Colour colour;
    double u = 0, v = 0;
};

// Triangles of a strip of four (0 1 2)(1 3 2) and a fan of four (0 1 2)(0 2 3).
std::vector<V> Strip(const V& a, const V& b, const V& c, const V& d) { return {a, b, c, b, d, c}; }
// Strip takes its corners in rows (top left, top right, bottom left, bottom right), Fan in order
// around the edge. Corners passed in the wrong order describe a different pair of triangles.
std::vector<V> Fan(const V& a, const V& b, const V& c, const V& d) { return {a, b, c, a, c, d}; }

// One drawing call and what it must record. The return value and the vertices are separate
// expectations: a culled draw returns true yet records nothing, while an empty slot returns false.
struct DrawCase {
    std::string name;
    std::function<bool()> draw;  // returns what the call returned (true for void calls)
    bool returns;
    std::vector<V> vertices;     // empty: nothing drawn
    bool textured;
    float rhw;                   // VertexDepth is 0.25 in these cases
};

// Places the recording device straight into g_Framework, with no window and no InitDirect3D, so
// draws use the render state that Reset leaves unless a test changes it.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_ScreenWidth = 1024;
        g_ScreenHeight = 768;
        g_Framework.device = &device;
        // Differs from the rhw of 1 that many calls use, so the rows can tell which calls pass the
        // depth on as rhw. It is exact in binary, which allows comparison by equality.
        g_Framework.VertexDepth = 0.25f;
        // A 64 x 32 texture in the cache.
        AddTexture(texture, device.CreateTexture(64, 32, {}), "atlas", 64, 32, false, 0);
        // Comes after the texture is made, so that a test sees only its own calls.
        device.ClearRecord();
    }
    void TearDown() override {
        DestroyTextureCache();
        g_Framework.Reset();
    }

    // Runs one row on an empty record and expects at most one draw call, however many triangles it
    // holds. A failed ASSERT leaves only this function, so the remaining rows still run.
    void Check(const DrawCase& c) {
        SCOPED_TRACE(c.name);
        device.ClearRecord();
        EXPECT_EQ(c.draw(), c.returns);
        const auto draws = device.Draws();
        if (c.vertices.empty()) {
            EXPECT_TRUE(draws.empty());
            return;
        }
        ASSERT_EQ(draws.size(), 1u);
        const RecordedCall& call = *draws[0];
        EXPECT_EQ(call.texture, c.textured ? texture->texture : 0u);
        EXPECT_EQ(call.state, g_Framework.renderState);
        ASSERT_EQ(call.vertices.size(), c.vertices.size());
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "vertex " << i);
            const Vertex& got = call.vertices[i];
            const V& want = c.vertices[i];
            // Positions get a tolerance because rotated corners and slanted lines come out of
            // rounded arithmetic. Depth, rhw and colour must match exactly.
            EXPECT_NEAR(got.x, want.x, 1e-4);
            EXPECT_NEAR(got.y, want.y, 1e-4);
            EXPECT_EQ(got.z, 0.25f);
            EXPECT_EQ(got.rhw, c.rhw);
            EXPECT_EQ(got.colour, want.colour);
            if (c.textured) {
                EXPECT_FLOAT_EQ(got.u, static_cast<float>(want.u));
                EXPECT_FLOAT_EQ(got.v, static_cast<float>(want.v));
            }
        }
    }

    RecordingGraphicsDevice device;
    TextureSlot texture = nullptr;
};

// Rows cover each call's plain case, then flips, culling and empty slots. One negative size
// mirrors the rectangle and reverses its winding, so it is culled; two negative sizes amount to a
// half turn, which keeps the winding, so it is drawn.
TEST_F(DrawingTest, VertexMathOfEveryCall) {
    // Texture coordinates for the source rectangle at 16, 8 of size 32 x 16 in the 64 x 32
    // texture. DrawTextureRect adds 0.001 of a pixel to the left and top edges only; the right
    // edge is (16 + 32) / 64 = 0.75. DrawTextureRotated adds nothing, so its rows use 16 / 64 =
    // 0.25.
    const double uL = 16.001 / 64, uR = 48.0 / 64, vT = 8.001 / 32, vB = 24.0 / 32;
    const V tl{100, 50, kTL, uL, vT}, tr{132, 50, kTR, uR, vT};
    const V bl{100, 66, kBL, uL, vB}, br{132, 66, kBR, uR, vB};
    const DrawCase cases[] = {
        {"DrawTextureRect", [&] { return DrawTextureRect(texture, 0, 16, 8, 32, 16, 100, 50, 32, 16, kCorners); },
         true, Strip(tl, tr, bl, br), true, 0.25f},
        {"DrawTextureRect flip 1 swaps v",
         [&] { return DrawTextureRect(texture, kFlipVertical, 16, 8, 32, 16, 100, 50, 32, 16, kCorners); }, true,
         Strip({100, 50, kTL, uL, vB}, {132, 50, kTR, uR, vB}, {100, 66, kBL, uL, vT}, {132, 66, kBR, uR, vT}),
         true, 0.25f},
        {"DrawTextureRect flip 2 swaps u",
         [&] { return DrawTextureRect(texture, kFlipHorizontal, 16, 8, 32, 16, 100, 50, 32, 16, kCorners); }, true,
         Strip({100, 50, kTL, uR, vT}, {132, 50, kTR, uL, vT}, {100, 66, kBL, uR, vB}, {132, 66, kBR, uL, vB}),
         true, 0.25f},
        {"DrawTextureRect flip 3 swaps both",
         [&] { return DrawTextureRect(texture, 3, 16, 8, 32, 16, 100, 50, 32, 16, kCorners); }, true,
         Strip({100, 50, kTL, uR, vB}, {132, 50, kTR, uL, vB}, {100, 66, kBL, uR, vT}, {132, 66, kBR, uL, vT}),
         true, 0.25f},
        {"DrawTextureRect with fractional destination",
         [&] { return DrawTextureRect(texture, 0, 0, 0, 64, 32, 10.25, 20.75, 6.5, 3.5); }, true,
         Strip({10.25, 20.75, W, 0.001 / 64, 0.001 / 32}, {16.75, 20.75, W, 1, 0.001 / 32},
               {10.25, 24.25, W, 0.001 / 64, 1}, {16.75, 24.25, W, 1, 1}),
         true, 0.25f},
        {"DrawTextureRect with negative width is culled",
         [&] { return DrawTextureRect(texture, 0, 0, 0, 8, 8, 100, 50, -8, 8); }, true, {}, true, 0.25f},
        {"DrawTextureRect with negative height is culled",
         [&] { return DrawTextureRect(texture, 0, 0, 0, 8, 8, 100, 50, 8, -8); }, true, {}, true, 0.25f},
        {"DrawTextureRect with both negative is drawn",
         [&] { return DrawTextureRect(texture, 0, 0, 0, 64, 32, 100, 50, -8, -4); }, true,
         Strip({100, 50, W, 0.001 / 64, 0.001 / 32}, {92, 50, W, 1, 0.001 / 32}, {100, 46, W, 0.001 / 64, 1},
               {92, 46, W, 1, 1}),
         true, 0.25f},
        {"DrawTextureRect of an empty slot",
         [&] { return DrawTextureRect(nullptr, 0, 0, 0, 8, 8, 0, 0, 8, 8); }, false, {}, true, 0.25f},
        {"DrawTextureRotated by zero",
         [&] { return DrawTextureRotated(texture, 0, 16, 8, 32, 16, kCorners, 116, 58, 32, 16, 0.0); }, true,
         Strip({100, 50, kTL, 0.25, 0.25}, {132, 50, kTR, 0.75, 0.25}, {100, 66, kBL, 0.25, 0.75},
               {132, 66, kBR, 0.75, 0.75}),
         true, 1.0f},
        {"DrawTextureRotated a quarter turn",
         [&] {
             // The position is the centre here, not the top left corner. A positive angle turns
             // clockwise on screen: the top left corner's offset (-16, -8) becomes (8, -16), which
             // gives (124, 42). Each corner keeps its colour and texture coordinates.
             return DrawTextureRotated(texture, 0, 16, 8, 32, 16, kCorners, 116, 58, 32, 16, std::numbers::pi / 2);
         },
         true,
         Strip({124, 42, kTL, 0.25, 0.25}, {124, 74, kTR, 0.75, 0.25}, {108, 42, kBL, 0.25, 0.75},
               {108, 74, kBR, 0.75, 0.75}),
         true, 1.0f},
        {"DrawTextureRotated with flip 3",
         [&] { return DrawTextureRotated(texture, 3, 16, 8, 32, 16, kCorners, 116, 58, 32, 16, 0.0); }, true,
         Strip({100, 50, kTL, 0.75, 0.75}, {132, 50, kTR, 0.25, 0.75}, {100, 66, kBL, 0.75, 0.25},
               {132, 66, kBR, 0.25, 0.25}),
         true, 1.0f},
        {"DrawTextureRotated with negative width is culled",
         [&] { return DrawTextureRotated(texture, 0, 0, 0, 8, 8, kCorners, 50, 50, -8, 8, 0.7); }, true, {}, true,
         1.0f},
        {"DrawTextureRotated of an empty slot",
         [&] { return DrawTextureRotated(nullptr, 0, 0, 0, 8, 8, kCorners, 50, 50, 8, 8, 0.0); }, false, {}, true,
         1.0f},
        {"FillRectangle",
         [&] { FillRectangle(10, 10, 20, 30, kCorners); return true; }, true,
         Strip({9.5, 9.5, kTL}, {20, 9.5, kTR}, {9.5, 30, kBL}, {20, 30, kBR}), false, 1.0f},
        {"FillRectangle right to left is culled",
         [&] { FillRectangle(20, 10, 10, 30, kCorners); return true; }, true, {}, false, 1.0f},
        {"FillQuad draws either way round",
         [&] { FillQuad(0, 0, 0, 10, 10, 0, 10, 10); return true; }, true,
         Strip({0, 0, 0x60404000}, {0, 10, 0x60404000}, {10, 0, 0x60404000}, {10, 10, 0x60404000}), false, 1.0f},
        {"FillTriangle counter-clockwise is drawn",
         [&] { FillTriangle(0, 0, kTL, 0, 10, kTR, 10, 0, kBL); return true; }, true,
         {{0, 0, kTL}, {0, 10, kTR}, {10, 0, kBL}}, false, 1.0f},
        {"FillPolygon is a fan from the first point, either way round",
         [&] {
             // These points run counter-clockwise on screen and are still drawn. They also stay
             // exactly where given, unlike FillRectangle's left and top edges, which move from 10
             // to 9.5.
             const PolygonPoint p[4] = {{1.5f, 2.5f, kTL}, {1.5f, 20, kTR}, {30, 20, kBL}, {30, 2.5f, kBR}};
             FillPolygon(p);
             return true;
         },
         true, Fan({1.5, 2.5, kTL}, {1.5, 20, kTR}, {30, 20, kBL}, {30, 2.5, kBR}), false, 1.0f},
        {"DrawLine horizontal",
         [&] { DrawLine(10, 20, 30, 20, 4.0, kTL, kBR); return true; }, true,
         Strip({9.5, 17.5, kTL}, {29.5, 17.5, kBR}, {9.5, 21.5, kTL}, {29.5, 21.5, kBR}), false, 1.0f},
        {"DrawLine right to left keeps its colours at their ends",
         [&] { DrawLine(30, 20, 10, 20, 4.0, kTL, kBR); return true; }, true,
         Strip({29.5, 21.5, kTL}, {9.5, 21.5, kBR}, {29.5, 17.5, kTL}, {9.5, 17.5, kBR}), false, 1.0f},
        {"DrawLine diagonal",
         [&] { DrawLine(0, 0, 10, 10, 2.0 * std::sqrt(2.0), kTL, kBR); return true; }, true,
         Strip({-0.5 + 1, -0.5 - 1, kTL}, {-0.5 + 11, -0.5 + 9, kBR}, {-0.5 - 1, -0.5 + 1, kTL},
               {-0.5 + 9, -0.5 + 11, kBR}),
         false, 1.0f},
    };
    // The line rows can be checked by hand: both ends move by -0.5, then spread half the width to
    // each side. At y = 20 and width 4 that gives 19.5 - 2 = 17.5 and 19.5 + 2 = 21.5. On the
    // diagonal, half of 2 * sqrt(2) comes to 1 along each axis.
    for (const DrawCase& c : cases) Check(c);
}

TEST_F(DrawingTest, DrawsUseTheCurrentRenderState) {
    SetBlendMode(0x1202);
    SetAlphaTest(false);
    FillRectangle(0, 0, 4, 4, {});
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0]->state, g_Framework.renderState);
    // Comparing with the global state alone would also pass if the two setters had done nothing,
    // so the values they should have set are checked by name.
    EXPECT_EQ(device.Draws()[0]->state.colourOp, ColourOp::Subtract);
    EXPECT_FALSE(device.Draws()[0]->state.alphaTest);
}

// These records live on the stack, outside the cache, each with one thing missing: a texture
// handle or a width. Texture coordinates are divided by the record's size, so a zero width has to
// be refused before that.
TEST_F(DrawingTest, ARecordWithoutTextureOrSizeDrawsNothing) {
    CTextureRecord noTexture{.texture = 0, .width = 8, .height = 8};
    CTextureRecord noSize{.texture = texture->texture, .width = 0, .height = 8};
    EXPECT_FALSE(DrawTextureRect(&noTexture, 0, 0, 0, 8, 8, 0, 0, 8, 8));
    EXPECT_FALSE(DrawTextureRect(&noSize, 0, 0, 0, 8, 8, 0, 0, 8, 8));
    EXPECT_TRUE(device.Draws().empty());
}

}  // namespace
}  // namespace qm::test
