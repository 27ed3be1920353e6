// The map's frame drawing as the device sees it: the depth of each tile layer,
// the animated chips, the cells left out, the lights and the tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "field/map/MapMode.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using test::DrawnQuad;
using test::RecordedCall;

class MapDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device;
        map->Setup(false);
        for (int sheet : {0, 1, 6}) {
            sheetIds[sheet] = device.CreateTexture(256, 256, {});
            AddTexture(map->mapChips[static_cast<std::size_t>(sheet)], sheetIds[sheet], "chip", 256, 256, false, 0);
        }
        lightId = device.CreateTexture(256, 256, {});
        AddTexture(g_LightTexture, lightId, "light", 256, 256, false, 0);
        map->width = 40;  // larger than the screen: the origin stays at (0, 0)
        map->height = 30;
        device.ClearRecord();
    }
    void TearDown() override {
        map->ResetToStart();
        ReleaseTexture(g_LightTexture, nullptr);
        DestroyTextureCache();
        g_Framework.Reset();
    }
    void SetTile(std::int32_t layer, std::int32_t x, std::int32_t y, std::int32_t chip) {
        map->tiles[TileIndex(layer, x, y)] = chip;
    }
    // The draws made with one texture.
    std::vector<const RecordedCall*> DrawsWith(TextureId texture) const {
        std::vector<const RecordedCall*> out;
        for (const RecordedCall* draw : device.Draws())
            if (draw->texture == texture) out.push_back(draw);
        return out;
    }

    test::TempGameFolder folder;
    test::RecordingGraphicsDevice device;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    TextureId sheetIds[17] = {};
    TextureId lightId = 0;
};

TEST_F(MapDrawTest, TheUpperLayerIsDrawnFirstAtTheDepthItsBitsAskTheLowerAfterIt) {
    SetTile(1, 1, 1, 256 + 5);  // one upper cell, on sheet 1
    const struct {
        std::uint32_t option;
        float depth;
    } cases[] = {{0, 0.85f}, {0x4, 0.11f}, {0x1000000, 0.992f}, {0x200000, 0.989f}, {0x4 | 0x1000000, 0.11f},
                 {0x1000000 | 0x200000, 0.992f}};
    for (const auto& c : cases) {
        map->mapOption = c.option;
        device.ClearRecord();
        map->Draw();
        const auto upper = DrawsWith(sheetIds[1]);
        ASSERT_EQ(upper.size(), 1u) << std::hex << c.option;
        EXPECT_FLOAT_EQ(upper[0]->vertices[0].z, c.depth) << std::hex << c.option;
        EXPECT_EQ(upper[0]->state.depthFunc, DepthFunc::Always);
        EXPECT_TRUE(upper[0]->state.zEnable);
        const auto lower = DrawsWith(sheetIds[0]);
        ASSERT_FALSE(lower.empty());
        EXPECT_FLOAT_EQ(lower.front()->vertices[0].z, 0.995f);
        EXPECT_EQ(lower.front()->state.depthFunc, DepthFunc::LessEqual);
        EXPECT_LT(upper[0], lower.front()) << "the upper layer comes first";
    }
}

TEST_F(MapDrawTest, Sheet6ChipsCycleThroughThreeCellsEvery32FramesAndGreyWhilePaused) {
    SetTile(0, 0, 0, 6 * 256 + 0x21);  // row 2, column 1
    const struct {
        std::int32_t frame;
        int srcX;
    } cases[] = {{0, 16}, {31, 16}, {32, 80}, {64, 144}, {96, 16}};
    for (const auto& c : cases) {
        map->mapFrameCounter = c.frame;
        device.ClearRecord();
        map->Draw();
        const auto quads = device.QuadsFrom(sheetIds[6], 256, 256);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0], (DrawnQuad{c.srcX, 32, 0xffffffff, 0, 0})) << "frame " << c.frame;
    }
    map->pauseFlag = 1;
    device.ClearRecord();
    map->Draw();
    EXPECT_EQ(device.QuadsFrom(sheetIds[6], 256, 256).at(0).colour, 0xff808080u);
    EXPECT_EQ(device.QuadsFrom(sheetIds[0], 256, 256).at(0).colour, 0xff808080u);
}

TEST_F(MapDrawTest, EmptyUpperCellsAndChipsOutsideTheSheetsAreNotDrawn) {
    SetTile(0, 0, 0, -1);
    SetTile(0, 1, 0, 4352);
    SetTile(0, 2, 0, 10000);
    SetTile(0, 3, 0, 4351);  // the last cell of sheet 16: an empty slot draws nothing either
    SetTile(0, 4, 0, 256 + 17);
    map->Draw();
    // 34 columns by 26 rows are visible at zoom 1.0 from the origin; five
    // cells hold other chips.
    EXPECT_EQ(device.QuadsFrom(sheetIds[0], 256, 256).size(), 34u * 26u - 5u);
    const auto quads = device.QuadsFrom(sheetIds[1], 256, 256);
    ASSERT_EQ(quads.size(), 1u);  // no upper layer at all: its chips are 0
    EXPECT_EQ(quads[0], (DrawnQuad{16, 16, 0xffffffff, 128, 0}));
}

TEST_F(MapDrawTest, ZoomAndViewOriginPlaceTheTiles) {
    map->width = 20;
    map->height = 15;
    map->zoom = 2.0;
    map->cameraX = 640.0;  // origin (128, 96) at the far corner
    map->cameraY = 480.0;
    SetTile(0, 5, 4, 256 + 2);
    map->Draw();
    const auto quads = device.QuadsFrom(sheetIds[1], 256, 256);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0], (DrawnQuad{32, 0, 0xffffffff, (5 * 32 - 128) * 2, (4 * 32 - 96) * 2}));
    // Columns 4 .. 19 + 2 and rows 3 .. 15 + 2 are visible.
    EXPECT_EQ(device.QuadsFrom(sheetIds[0], 256, 256).size(), 18u * 14u - 1u);
}

TEST_F(MapDrawTest, ADarkMapDrawsEachLitObjectsLightThenTheTintCoversAll) {
    CMapObj lit, unlit;
    lit.active = 1;
    lit.x = 200.0;
    lit.y = 150.0;
    lit.lightRadius = 100.7;
    unlit.active = 1;
    unlit.lightRadius = 0.9;  // below one pixel: no light
    map->drawList = {};
    map->drawList[0] = &unlit;
    map->drawList[1] = &lit;
    map->mapOption = CMapMode::kDarkMap;
    map->SetScreenTint(0x40102030);
    map->Draw();
    const auto lights = device.QuadsFrom(lightId, 256, 256);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0], (DrawnQuad{0, 0, 0xd0000000, 150, 100}));
    const auto lightDraw = DrawsWith(lightId);
    EXPECT_EQ(lightDraw[0]->state.blendOp, BlendOp::Max);

    // The tint is the last draw at its depth; the marks and circles follow it.
    const RecordedCall* tint = nullptr;
    for (const RecordedCall* draw : device.Draws())
        if (draw->vertices[0].z == 0.105f) tint = draw;
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->texture, 0u);
    EXPECT_EQ(tint->vertices[0].colour, 0x40102030u);
    EXPECT_FLOAT_EQ(tint->vertices[0].z, 0.105f);
    EXPECT_FALSE(g_Framework.renderState.zEnable);  // off for what is drawn over the map
}

// A light is the whole light sprite as a square of side trunc(radius) x zoom
// centred on the object; bit 25 clears the frame to 0x01ffffff first.
TEST_F(MapDrawTest, ALightIsASquareOfItsRadiusByTheZoomAndBit25ClearsTheFrameFirst) {
    CMapObj lit;
    lit.active = 1;
    lit.x = 100.0;
    lit.y = 80.0;
    lit.lightRadius = 64.9;
    map->drawList = {};
    map->drawList[0] = &lit;
    map->zoom = 2.0;  // the origin stays at (0, 0): (100, 80) shows at (200, 160)
    const struct {
        std::uint32_t option;
        bool cleared;
    } cases[] = {{CMapMode::kDarkMap, false}, {CMapMode::kDarkMap | 0x2000000, true}};
    for (const auto& c : cases) {
        map->mapOption = c.option;
        device.ClearRecord();
        map->Draw();
        const auto lights = device.QuadsWith(lightId);
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_FLOAT_EQ(lights[0].left, 200.0f - 64.0f);
        EXPECT_FLOAT_EQ(lights[0].top, 160.0f - 64.0f);
        EXPECT_FLOAT_EQ(lights[0].Width(), 128.0f);
        EXPECT_FLOAT_EQ(lights[0].Height(), 128.0f);
        EXPECT_EQ(lights[0].srcW, 256);
        EXPECT_EQ(lights[0].srcH, 256);
        EXPECT_EQ(lights[0].colours.bottomRight, 0xd0000000u);
        EXPECT_EQ(lights[0].state.blendOp, BlendOp::Max);
        const auto clear = std::find_if(device.calls.begin(), device.calls.end(),
                                        [](const RecordedCall& call) { return call.kind == RecordedCall::Kind::Clear; });
        EXPECT_EQ(clear != device.calls.end(), c.cleared) << std::hex << c.option;
        if (c.cleared) {
            EXPECT_EQ(clear->colour, 0x01ffffffu);
            EXPECT_LT(static_cast<std::size_t>(clear - device.calls.begin()), lights[0].order);
        }
    }
    map->drawList = {};
}

// Records the render state each object is drawn with.
class StateProbe final : public CMapObj {
public:
    std::int32_t Draw(double, double, double) override {
        seen.push_back(g_Framework.renderState);
        return 0;
    }
    std::vector<RenderState> seen;
};

TEST_F(MapDrawTest, TheObjectsTakeATimeStopsBlendWordAndTheScreenGetsPlainAlphaBack) {
    StateProbe probe;
    probe.active = 1;
    map->drawList = {};
    map->drawList[0] = &probe;
    map->objectBlendWord = 0x1200;  // subtract, arguments swapped
    map->Draw();
    map->objectBlendWord = 0;
    map->Draw();
    ASSERT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen[0].colourOp, ColourOp::Subtract);
    EXPECT_TRUE(probe.seen[0].argsSwapped);
    EXPECT_EQ(probe.seen[1].colourOp, ColourOp::Modulate);
    EXPECT_FALSE(probe.seen[1].argsSwapped);
    EXPECT_EQ(g_Framework.renderState.colourOp, ColourOp::Modulate);
    map->drawList = {};
}

// On a dark map the objects keep blend mode 5 (lit by the light pass's
// alpha) under a time stop's word: darkness hides the units all along.
TEST_F(MapDrawTest, OnADarkMapTheObjectsKeepTheDarknessUnderATimeStop) {
    StateProbe probe;
    probe.active = 1;
    map->drawList = {};
    map->drawList[0] = &probe;
    map->mapOption |= 1;  // dark
    for (const std::uint32_t word : {0x1200u, 0u}) {
        map->objectBlendWord = word;
        map->Draw();
    }
    map->objectBlendWord = 0;
    ASSERT_EQ(probe.seen.size(), 2u);
    for (const RenderState& state : probe.seen) {
        EXPECT_EQ(state.srcBlend, BlendFactor::DestAlpha);
        EXPECT_EQ(state.dstBlend, BlendFactor::InvDestAlpha);
        EXPECT_EQ(state.colourOp, ColourOp::Modulate);
        EXPECT_FALSE(state.argsSwapped);
    }
    map->drawList = {};
}

TEST_F(MapDrawTest, Map559sUpperLayerMixesChipsWithCellsOfTheDemoSheetAndTakesNoPauseGrey) {
    const TextureId demoId = device.CreateTexture(1024, 1024, {});
    AddTexture(map->demoSheet, demoId, "demo", 1024, 1024, false, 0);
    map->areaNumber = 559;
    map->pauseFlag = 1;
    SetTile(1, 2, 1, 10005);    // the demo sheet's cell 5: column 1, row 1 of 32-pixel cells
    SetTile(1, 3, 1, 256 + 5);  // an ordinary chip
    map->Draw();
    const auto cells = device.QuadsFrom(demoId, 1024, 1024);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0], (DrawnQuad{32, 32, 0xffffffff, 64, 32}));
    const auto chips = device.QuadsFrom(sheetIds[1], 256, 256);
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0], (DrawnQuad{80, 0, 0xffffffff, 96, 32}));
}

}  // namespace
}  // namespace qm
