// The recording device that the drawing tests read: what it reports of a
// text, a line and a quad is what the drawing calls were asked for.
#include <gtest/gtest.h>

#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "support/FakeFont.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

// The drawing functions find their device, fonts and render size through g_Framework, so the
// fixture plugs its own members in there for the length of a test.
class RecordingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
    }
    void TearDown() override {
        // Batch, font slots and texture cache are torn down while g_Framework still points at the
        // device and fonts, so the Reset comes last. The members themselves are destroyed only
        // after TearDown.
        EndTextBatch();
        ReleaseFontSlots();
        DestroyTextureCache();
        g_Framework.Reset();
    }

    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
};

TEST_F(RecordingDeviceTest, TextsAreNotedWithTheirWordsSlotBoxAndTheColourDrawn) {
    ASSERT_TRUE(CreateFontSlot(3, 16, 400, false, nullptr));
    g_Framework.textColours[3] = 0xff123456;
    g_Framework.VertexDepth = 0.25f;
    DrawString(3, 10, 20, -1, 30, "地図 A", TextFormat::Right, 0);
    DrawString(3, 0, 0, 50, 50, "measured", TextFormat::CalcRect, 0);  // draws nothing
    DrawString(4, 0, 0, 50, 50, "no font", TextFormat::Left, 0);
    EndTextBatch();
    // Three calls leave one record: the CalcRect call only measures, and slot 4 was never given a
    // font.
    ASSERT_EQ(device.Texts().size(), 1u);
    const test::RecordedText* text = device.FindText(u8"地図 A");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text, device.FindText("地図 A"));  // the CP932 bytes find it too
    EXPECT_EQ(text->slot, 3);
    EXPECT_EQ(text->x, 10);
    EXPECT_EQ(text->y, 20);
    EXPECT_EQ(text->Right(), 1024);  // a negative width reaches the render area's edge
    EXPECT_EQ(text->height, 30);
    EXPECT_EQ(text->format, TextFormat::Right);
    EXPECT_EQ(text->colour, 0xff123456u);
    EXPECT_FLOAT_EQ(text->depth, 0.25f);
    EXPECT_EQ(device.TextsContaining(u8"図").size(), 1u);
    EXPECT_EQ(text->order, 0u) << "noted before its glyphs are drawn";

    DrawLine(1, 2, 30, 40, 3.0, 0xff000001, 0xff000002);
    ASSERT_EQ(device.Lines().size(), 1u);
    EXPECT_EQ(device.Lines()[0].x2, 30);
    EXPECT_EQ(device.Lines()[0].colour2, 0xff000002u);

    device.ClearRecord();
    EXPECT_TRUE(device.Texts().empty());
    EXPECT_TRUE(device.Lines().empty());
}

TEST_F(RecordingDeviceTest, QuadsTellTheirTexelsFlipsCornersColoursAndDepth) {
    TextureSlot slot = nullptr;
    const TextureId sheet = device.CreateTexture(128, 64, {});
    // The cache slot is what DrawTextureRect takes, while the recorder is asked by the device's
    // own texture id.
    AddTexture(slot, sheet, "sheet", 128, 64, false, 0);
    g_Framework.VertexDepth = 0.75f;
    // The source is given as x, y, width, height and so is the target: 200 + 32 makes the bottom
    // edge 232. A flip is reported as a flag, and the source rectangle keeps its unflipped
    // numbers.
    DrawTextureRect(slot, kFlipHorizontal, 16, 8, 32, 16, 100, 200, 64, 32,
                    {0xff000001, 0xff000002, 0xff000003, 0xff000004});
    FillRectangle(5, 6, 15, 26, {0xff0000aa, 0xff0000aa, 0xff0000bb, 0xff0000bb});
    const auto drawn = device.QuadsWith(sheet);
    ASSERT_EQ(drawn.size(), 1u);
    const test::RecordedQuad& quad = drawn[0];
    EXPECT_EQ(quad.srcX, 16);
    EXPECT_EQ(quad.srcY, 8);
    EXPECT_EQ(quad.srcW, 32);
    EXPECT_EQ(quad.srcH, 16);
    EXPECT_TRUE(quad.flippedX);
    EXPECT_FALSE(quad.flippedY);
    EXPECT_FLOAT_EQ(quad.left, 100.0f);
    EXPECT_FLOAT_EQ(quad.bottom, 232.0f);
    EXPECT_EQ(quad.colours.topLeft, 0xff000001u);
    EXPECT_EQ(quad.colours.topRight, 0xff000002u);
    EXPECT_EQ(quad.colours.bottomLeft, 0xff000003u);
    EXPECT_EQ(quad.colours.bottomRight, 0xff000004u);
    EXPECT_FLOAT_EQ(quad.depth, 0.75f);
    const auto fills = device.FilledQuads();
    ASSERT_EQ(fills.size(), 1u);
    // Left and top lie half a pixel before the 5 and 6 passed in, but right stays at 15, so the
    // filled quad is not simply the rectangle shifted.
    EXPECT_FLOAT_EQ(fills[0].left, 4.5f);
    EXPECT_FLOAT_EQ(fills[0].top, 5.5f);
    EXPECT_FLOAT_EQ(fills[0].right, 15.0f);
    EXPECT_EQ(fills[0].colours.bottomRight, 0xff0000bbu);
    // Fills and textured quads are counted in one common order, which lets a test compare what was
    // drawn first across the two lists.
    EXPECT_GT(fills[0].order, quad.order);
    ReleaseTexture(slot, nullptr);
}

}  // namespace
}  // namespace qm
