// The map's tile layers copied from their kept picture give the pixels and
// depths of drawing them tile by tile, with the back buffer in both places:
// compared byte for byte after a fill at the objects' depth, which shows
// where each layer's depth stands.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "support/HeadlessGl.h"
#include "support/TempGameFolder.h"

namespace qm::test {
namespace {

class TileLayerPictureTest : public HeadlessGlTest, public ::testing::WithParamInterface<BackBufferPlace> {
protected:
    TileLayerPictureTest() : HeadlessGlTest(GetParam()) {}

    void SetUp() override {
        HeadlessGlTest::SetUp();
        map->Setup(false);
        // Sheets of varied texels: opaque, see-through and half-transparent.
        std::vector<Colour> texels(256 * 256);
        for (int n = 0; n < 256 * 256; ++n) {
            const auto v = static_cast<Colour>(n * 2654435761u);
            texels[static_cast<std::size_t>(n)] = n % 5 == 0 ? 0 : n % 7 == 0 ? (v & 0x00ffffff) | 0x60000000 : v | 0xff000000;
        }
        for (TextureSlot& sheet : map->mapChips) {
            ReleaseTexture(sheet, nullptr);
            sheet = MakeTexture(256, 256, texels, "chips");
        }
        map->width = 60;
        map->height = 50;
        for (std::int32_t x = 0; x < 60; ++x)
            for (std::int32_t y = 0; y < 50; ++y) {
                map->tiles[TileIndex(0, x, y)] = (x * 37 + y * 11) % 4352;
                map->tiles[TileIndex(1, x, y)] = (x + y) % 3 == 0 ? 0 : (x * 13 + y * 29) % 4352;
            }
    }
    void TearDown() override {
        map->ResetToStart();
        HeadlessGlTest::TearDown();
    }

    // One frame: the map, then a fill at the objects' depth that covers what
    // lies deeper (the lower layer, the sky) and leaves nearer tiles alone.
    std::vector<Colour> Frame() {
        BeginFrame();
        map->Draw();
        SetZEnable(true);
        SetZFunc(DepthFunc::LessEqual);
        g_Framework.VertexDepth = 0.99f;
        FillRectangle(0, 0, 1024, 768, {0x80ff00ff, 0x80ff00ff, 0x8000ff00, 0x8000ff00});
        SetZEnable(false);
        std::vector<Colour> pixels = Read();
        EndFrame();
        return pixels;
    }

    std::vector<Colour> TileByTile() {
        map->tileCache.enabled = false;
        std::vector<Colour> pixels = Frame();
        map->tileCache.enabled = true;
        return pixels;
    }

    TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

QM_INSTANTIATE_IN_BOTH_PLACES(TileLayerPictureTest);

TEST_P(TileLayerPictureTest, AStillViewCopiedFromItsPictureMatchesTheTilesExactly) {
    const struct {
        const char* what;
        std::uint32_t option;
        std::uint8_t paused;
        double zoom;
        double cameraX, cameraY;
        std::int32_t frame;
    } cases[] = {
        {"upper layer over objects, sky", CMapMode::kSkyFill, 0, 1.0, 700.0, 500.0, 0},
        {"upper layer under objects", CMapMode::kUpperUnderObjects, 0, 1.0, 700.0, 500.0, 40},
        {"paused grey", 0, 1, 1.0, 700.0, 500.0, 70},
        {"zoom 1.5, an origin between pixels", CMapMode::kSkyFill, 0, 1.5, 723.37, 611.81, 100},
    };
    for (const auto& c : cases) {
        map->mapOption = c.option;
        map->pauseFlag = c.paused;
        map->zoom = c.zoom;
        map->cameraX = c.cameraX;
        map->cameraY = c.cameraY;
        map->mapFrameCounter = c.frame;
        const std::vector<Colour> expected = TileByTile();
        // The first frame of a view is drawn tile by tile; the second makes
        // the picture and copies it; the third copies it again.
        for (int frame = 0; frame < 3; ++frame) {
            const std::uint64_t before = Gl().Stats().trianglesDrawn;
            EXPECT_TRUE(Frame() == expected) << c.what << ", frame " << frame;
            // The tiles alone are some 3,000 triangles; the rest of the map
            // (clock panel, windows) about 130.
            if (frame == 2) {
                EXPECT_LT(Gl().Stats().trianglesDrawn - before, 300u) << c.what << ": tiles drawn again";
            }
        }
    }
}

TEST_P(TileLayerPictureTest, AChangedTileOrAnimationStepIsANewPicture) {
    map->cameraX = 700.0;
    map->cameraY = 500.0;
    map->tiles[TileIndex(1, 20, 14)] = 0;
    map->tiles[TileIndex(0, 20, 14)] = 6 * 256 + 0x21;  // an animated chip in view
    map->mapFrameCounter = 31;
    for (int frame = 0; frame < 3; ++frame) Frame();

    // A view that stood still while its chips changed makes its new picture
    // at once: the frame after the change only copies it (the tiles alone
    // are some 3,000 triangles, the rest of the map about 130).
    auto copiesOnly = [&] {
        const std::uint64_t before = Gl().Stats().trianglesDrawn;
        Frame();
        return Gl().Stats().trianglesDrawn - before < 300u;
    };
    map->mapFrameCounter = 32;  // its next cell
    EXPECT_TRUE(Frame() == TileByTile()) << "the animation step";
    EXPECT_TRUE(copiesOnly()) << "after the animation step";
    map->tiles[TileIndex(1, 19, 13)] = 257;  // a script sets an upper tile
    EXPECT_TRUE(Frame() == TileByTile()) << "the changed tile";
    EXPECT_TRUE(copiesOnly()) << "after the changed tile";
    map->cameraX += 1.0;  // the view moved: tile by tile, then the picture made
    Frame();
    EXPECT_FALSE(copiesOnly()) << "the second frame of a moved view makes its picture";
}

}  // namespace
}  // namespace qm::test
