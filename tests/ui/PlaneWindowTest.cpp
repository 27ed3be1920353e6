// The window base: its animation frame by frame, the glide towards a target,
// the nine-tile frame and the interior's clipping, scaling and visibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/DrawBounds.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/PlaneWindow.h"

namespace qm {
namespace {

// Setup takes the starting frame, so a test can begin at any point of the animation without
// stepping through Update. The fixed box, 200 by 100 at (100, 50), is what the pixel figures below
// are worked out from.
CPlaneWindow MakeWindow(int frame) {
    CPlaneWindow window;
    window.Setup(100, 50, 200, 100, frame);
    return window;
}

TEST(PlaneWindowTest, OpensOverSixFramesAndClosesOverSevenThroughTheSameSizes) {
    CPlaneWindow window = MakeWindow(0);
    std::vector<int> widths, heights;
    for (int step = 0; step < 8; ++step) {
        // Checked before Update, so step 0 sees frame 0. The frame stops at 6, which is the fully
        // open state, and further updates leave it there.
        EXPECT_EQ(window.frame, std::min(step, 6));
        widths.push_back(window.GetAnimatedSize().width);
        heights.push_back(window.GetAnimatedSize().height);
        window.Update();
    }
    // Each frame adds a sixth of the way from 32 to the full size, cut to whole pixels: 168 / 6 =
    // 28 across, and 68 / 6 = 11.33 down, so 43.33 gives 43 and 54.67 gives 54.
    EXPECT_EQ(widths, (std::vector<int>{32, 60, 88, 116, 144, 172, 200, 200}));
    EXPECT_EQ(heights, (std::vector<int>{32, 43, 54, 66, 77, 88, 100, 100}));

    window.Close();
    EXPECT_EQ(window.frame, 7);
    std::vector<int> closing;
    for (int step = 0; step < 7; ++step) {
        closing.push_back(window.GetAnimatedSize().width);
        EXPECT_EQ(window.active, 1) << "closing frame " << window.frame;
        window.Update();
    }
    // Closing frame f has the size of opening frame 13 - f, so frame 7 is still 200 wide and frame
    // 13 is back at 32. The window stays active through frame 13 and goes inactive on reaching 14.
    EXPECT_EQ(closing, (std::vector<int>{200, 172, 144, 116, 88, 60, 32}));
    EXPECT_EQ(window.frame, 14);
    EXPECT_EQ(window.active, 0);
    window.Update();  // an inactive window stands still
    EXPECT_EQ(window.frame, 14);
}

TEST(PlaneWindowTest, CloseRunsAnOpeningWindowBackwardsAndLeavesAClosingOneAlone) {
    // An opening frame f becomes 13 - f, the closing frame of equal size, so the window doesn't
    // jump when closed halfway: 3 becomes 10, both 116 wide. A frame already past 6 is kept, or a
    // second Close would reopen it.
    const struct {
        int before, after;
    } cases[] = {{6, 7}, {3, 10}, {0, 13}, {9, 9}, {13, 13}};
    for (const auto& c : cases) {
        CPlaneWindow window = MakeWindow(c.before);
        const int width = window.GetAnimatedSize().width;
        window.Close();
        EXPECT_EQ(window.frame, c.after) << "from frame " << c.before;
        EXPECT_EQ(window.GetAnimatedSize().width, width) << "from frame " << c.before;
    }
}

TEST(PlaneWindowTest, GlidesAQuarterOfTheWayEachFrameAndSnapsWithinAPixel) {
    CPlaneWindow window = MakeWindow(6);
    window.SetPosition(0, 40);
    window.MoveTo(100, 40);
    std::vector<double> xs;
    // Each update covers a quarter of what remains: 25, then 18.75, then 14.0625. After 16 updates
    // 100 x 0.75^16 = 1.002 is left; the 17th brings that under a pixel and lands on the target in
    // the same update.
    for (int step = 0; step < 17; ++step) {
        window.Update();
        xs.push_back(window.x);
    }
    EXPECT_EQ(xs[0], 25.0);
    EXPECT_EQ(xs[1], 43.75);
    EXPECT_EQ(xs[2], 57.8125);
    EXPECT_LT(xs[15], 99.0);  // 1.002 short: still gliding
    EXPECT_EQ(xs[16], 100.0);
    EXPECT_EQ(window.y, 40.0);

    // SetHome sets the target as well as the home. SetPosition moves position and target together
    // but keeps the home, which is why ReturnHome can still aim at 20 afterwards.
    window.SetHome(20, 30);
    EXPECT_EQ(window.targetX, 20);
    EXPECT_EQ(window.targetY, 30);
    EXPECT_EQ(window.x, 100.0);  // only the target moves
    window.SetPosition(7, 8);
    EXPECT_EQ(window.x, 7.0);
    EXPECT_EQ(window.targetY, 8);
    window.ReturnHome();
    EXPECT_EQ(window.targetX, 20);
}

TEST(PlaneWindowTest, RestartAndOpenNowMoveOnlyTheFrame) {
    CPlaneWindow window = MakeWindow(9);
    // OpenNow leaves a closing window alone; from frame 0 it skips straight to 6.
    window.OpenNow();
    EXPECT_EQ(window.frame, 9);
    window.RestartOpening();
    EXPECT_EQ(window.frame, 0);
    window.OpenNow();
    EXPECT_EQ(window.frame, 6);
    // RestartOpening rewinds the frame but does not reactivate a window that has been switched
    // off.
    window.active = 0;
    window.RestartOpening();
    EXPECT_EQ(window.active, 0);
}

using test::BoundsOf;
using test::DrawBounds;

class PlaneWindowDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        // The device has to be in place before the texture is added. Clearing the record
        // afterwards lets each test count only its own draws.
        g_Framework.device = &device;
        g_Framework.VertexDepth = 1.0f;
        AddTexture(g_SystemTexture, device.CreateTexture(256, 256, {}), "system", 256, 256, false, 0);
        device.ClearRecord();
    }
    void TearDown() override {
        // The cache is emptied while the device is still registered, and the global pointer is
        // cleared so that the next test can't pick up a texture that is gone.
        DestroyTextureCache();
        g_SystemTexture = nullptr;
        g_Framework.Reset();
    }

    std::vector<DrawBounds> DrawnBoxes() const {
        std::vector<DrawBounds> boxes;
        for (const auto* draw : device.Draws()) boxes.push_back(BoundsOf(*draw));
        return boxes;
    }

    test::RecordingGraphicsDevice device;
};

TEST_F(PlaneWindowDrawingTest, FrameIsNineSkinTilesAtTheAnimatedSize) {
    CPlaneWindow window = MakeWindow(6);
    window.x = 100.75;  // positions are truncated to whole pixels
    window.colour = 0xff112233;
    window.Draw(0);
    // Draw order: top left corner, down the left side, along the bottom, up the right side, the
    // top edge, and the interior last. Corners stay 16 by 16 while the edges and the middle
    // stretch. Passing colour 0 to Draw means the window's own colour; any other value replaces
    // it.
    const std::vector<DrawBounds> full{
        {100, 50, 116, 66},   {100, 66, 116, 134},  {100, 134, 116, 150}, {116, 134, 284, 150}, {284, 134, 300, 150},
        {284, 66, 300, 134},  {284, 50, 300, 66},   {116, 50, 284, 66},   {116, 66, 284, 134},
    };
    EXPECT_EQ(DrawnBoxes(), full);
    for (const auto* draw : device.Draws()) EXPECT_EQ(draw->vertices[0].colour, 0xff112233u);

    device.ClearRecord();
    window.frame = 10;  // the size of frame 3, growing from the same corner
    window.Draw(0xff00ff00);
    const std::vector<DrawBounds> boxes = DrawnBoxes();
    ASSERT_EQ(boxes.size(), 9u);
    // Box 4 is the bottom right corner. At 116 by 66 the window ends at (100 + 116, 50 + 66) =
    // (216, 116), and the tile begins 16 before that.
    EXPECT_EQ(boxes[4], (DrawBounds{200, 100, 216, 116}));
    EXPECT_EQ(device.Draws()[0]->vertices[0].colour, 0xff00ff00u);

    device.ClearRecord();
    window.active = 0;
    window.Draw(0);
    EXPECT_TRUE(device.Draws().empty());
}

TEST_F(PlaneWindowDrawingTest, WithoutTheSkinPictureAFrameIsAPalePanelInADarkRim) {
    // A newcomer's empty folder has no skin: the dark text must still read.
    DestroyTextureCache();
    g_SystemTexture = nullptr;
    device.ClearRecord();
    CPlaneWindow window = MakeWindow(6);
    window.colour = 0xff808080;
    window.Draw(0);
    const std::vector<test::RecordedQuad> fills = device.FilledQuads();
    ASSERT_EQ(fills.size(), 2u);
    // The rim fills the whole window and the panel is drawn over it, 2 pixels in on each side.
    // Only the left and top edges carry the half-pixel shift.
    EXPECT_EQ(BoundsOf(*device.Draws()[0]), (DrawBounds{99.5f, 49.5f, 300, 150}));
    EXPECT_EQ(BoundsOf(*device.Draws()[1]), (DrawBounds{101.5f, 51.5f, 298, 148}));
    // The window's colour tints both: 0x50 x 0x80 / 255 = 0x28, 0xe8 x 0x80 / 255 = 0x74 ...
    EXPECT_EQ(fills[0].colours.topLeft, 0xff28241cu);
    EXPECT_EQ(fills[1].colours.bottomRight, 0xff747064u);
}

TEST_F(PlaneWindowDrawingTest, FilledRectanglesAreClippedToTheInteriorAndFollowTheAnimation) {
    // Interior origin (116, 66); the interior runs from -8 to 176 across, -8 to 76 down.
    const struct {
        int frame, x, y, w, h;
        std::vector<DrawBounds> expected;
    } cases[] = {
        {6, -20, 0, 50, 10, {{116 - 8 - 0.5f, 65.5f, 116 - 8 + 38, 76}}},
        {6, 150, 70, 50, 50, {{265.5f, 135.5f, 292, 142}}},
        {3, -20, 0, 50, 10, {{116 - 4 - 0.5f, 65.5f, 116 - 4 + 19, 71}}},
        {9, 12, 6, 30, 12, {{121.5f, 68.5f, 137, 75}}},
        {13, 0, 0, 50, 10, {}},
        {6, 180, 0, 10, 10, {}},
    };
    // Clipping comes with the scaling. At frame 6, x -20 to 30 is cut to -8 to 30, 38 wide; at
    // frame 3 everything halves, giving -4 to 15, 19 wide. Frame 9 also halves its contents (x 12
    // to 6, width 30 to 15), although its outline has the size of frame 4. At frame 13, or wholly
    // beyond the limit of 176, nothing is drawn.
    for (const auto& c : cases) {
        device.ClearRecord();
        CPlaneWindow window = MakeWindow(c.frame);
        FillWindowRect(window, c.x, c.y, c.w, c.h, {});
        EXPECT_EQ(DrawnBoxes(), c.expected) << "frame " << c.frame << " x " << c.x;
    }
}

TEST_F(PlaneWindowDrawingTest, ImagesShowOnlyWhileTheWindowIsOpen) {
    const struct {
        int frame;
        bool drawn;
        Colour colour;
    } cases[] = {{4, true, 0x00ffffff}, {6, true, 0xff804020}, {7, true, 0xff804020}, {8, false, 0}};
    // Images are not scaled with the animation. At frame 4 the quad is still submitted, but with
    // zero alpha; the caller's colour applies at 6 and 7, and by frame 8 there is no draw at all.
    for (const auto& c : cases) {
        device.ClearRecord();
        const CPlaneWindow window = MakeWindow(c.frame);
        DrawWindowImage(window, g_SystemTexture, 0, 0, 0, 16, 16, 10, 10, 0xff804020);
        ASSERT_EQ(device.Draws().size(), c.drawn ? 1u : 0u) << "frame " << c.frame;
        if (c.drawn) {
            EXPECT_EQ(device.Draws()[0]->vertices[0].colour, c.colour) << "frame " << c.frame;
        }
    }
}

TEST_F(PlaneWindowDrawingTest, ClippedImagesLoseTheMatchingPartOfTheirSource) {
    const CPlaneWindow window = MakeWindow(6);
    // At x -12 the interior's limit of -8 cuts 4 columns off the left of the 32. Unflipped these
    // are source columns 0 to 4; flipped, the left edge shows the source's right end, so 28 to 32
    // go instead. The destination is the same both ways.
    for (const int flip : {0, kFlipHorizontal}) {
        device.ClearRecord();
        DrawWindowImage(window, g_SystemTexture, flip, 0, 0, 32, 16, -12, 0, 0xffffffff);
        ASSERT_EQ(device.Draws().size(), 1u);
        const auto& draw = *device.Draws()[0];
        EXPECT_EQ(BoundsOf(draw), (DrawBounds{108, 66, 136, 82}));
        // The left edge shows texel 4 unflipped; flipped it shows the far end of the kept 0..28.
        const float leftU = flip == 0 ? (4 + 0.001f) / 256 : 28.0f / 256;
        EXPECT_FLOAT_EQ(draw.vertices[0].u, leftU) << "flip " << flip;
    }
}

TEST_F(PlaneWindowDrawingTest, StretchedImagesMoveHalfAPixelAndClipTheirSourceInProportion) {
    const CPlaneWindow window = MakeWindow(6);  // interior origin (116, 66)
    // The 8 by 12 source is doubled to 16 by 24, so the 8 destination pixels cut off at the left
    // cost only 4 source texels.
    DrawWindowImageStretched(window, g_SystemTexture, 0, 0, 0, 8, 12, -16, 0, 16, 24, 0xffffffff);
    ASSERT_EQ(device.Draws().size(), 1u);
    const auto& draw = *device.Draws()[0];
    // Half of the destination lies before the interior: half of the source goes too.
    EXPECT_EQ(BoundsOf(draw), (DrawBounds{116 - 8 - 0.5f, 65.5f, 116, 90}));
    EXPECT_FLOAT_EQ(draw.vertices[0].u, (4 + 0.001f) / 256);
}

TEST_F(PlaneWindowDrawingTest, BitmapTextTakesItsCellsFromTheSystemSheetAtDoubleSize) {
    const CPlaneWindow window = MakeWindow(6);
    // Cells are found by character code, 32 to a row: 65 = 2 x 32 + 1. Each character advances by
    // its doubled width of 16.
    DrawWindowBitmapText(window, "A1", 0, 0);
    const auto draws = device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    // 'A' (65): column 1, row 2 of the 8 x 12 font that starts at y 52.
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].u, (8 + 0.001f) / 256);
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].v, (52 + 24 + 0.001f) / 256);
    EXPECT_EQ(BoundsOf(*draws[0]), (DrawBounds{115.5f, 65.5f, 132, 90}));
    EXPECT_EQ(BoundsOf(*draws[1]), (DrawBounds{131.5f, 65.5f, 148, 90}));
}

TEST_F(PlaneWindowDrawingTest, GaugesClampTheirValueAndTreatAZeroMaximumAsOne) {
    const CPlaneWindow window = MakeWindow(6);
    const struct {
        int value, max, length;
    } cases[] = {{50, 100, 40}, {150, 100, 80}, {1, 0, 80}, {0, 100, 0}};
    // A gauge is two draws, the background and then the bar, and an empty bar is still submitted
    // with length 0. Length is width x value / maximum, so 50 of 100 gives 40, 150 is held at 100,
    // and 1 of 0 counts as 1 of 1 and fills all 80.
    for (const auto& c : cases) {
        device.ClearRecord();
        DrawWindowGauge(window, 0, 0, 80, c.value, c.max, 0xff000000, 0xffff0000);
        ASSERT_EQ(device.Draws().size(), 2u);
        const DrawBounds bar = BoundsOf(*device.Draws()[1]);
        // The half pixel added back undoes the shift of the left edge, leaving the plain length.
        EXPECT_EQ(bar.right - (bar.left + 0.5f), static_cast<float>(c.length)) << c.value << "/" << c.max;
    }

    device.ClearRecord();
    // The bars share a left edge, so the longer one (60 of 100, 48 pixels) must go first, or it
    // would cover the shorter one (20 of 100, 16 pixels).
    DrawWindowDualGauge(window, 0, 0, 80, 20, 60, 100, 0xff000000, 0xffff0000, 0xff0000ff);
    ASSERT_EQ(device.Draws().size(), 3u);
    EXPECT_EQ(device.Draws()[1]->vertices[0].colour, 0xff0000ffu);  // the larger value first
    EXPECT_EQ(BoundsOf(*device.Draws()[1]).right, 116 + 48.0f);
    EXPECT_EQ(device.Draws()[2]->vertices[0].colour, 0xffff0000u);
    EXPECT_EQ(BoundsOf(*device.Draws()[2]).right, 116 + 16.0f);
}

}  // namespace
}  // namespace qm
