// What the map draws over its objects and tiles: the map-change fade, the
// banners, the chain banner, the pause text, the target lines, the circles,
// the off-screen indicators, the clock hand and the corner map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "field/map/MapBanners.h"
#include "field/map/MapMode.h"
#include "field/map/MapOverlays.h"
#include "field/map/MapRecordBytes.h"
#include "field/map/MiniMap.h"
#include "field/objects/MapPoints.h"
#include "field/objects/Pickups.h"
#include "game/catalogue/AreaData.h"
#include "game/modes/OPDemoMode.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/DrawBounds.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using test::RecordedCall;

class MapOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        for (int slot : {1, 2, 3, 6}) ASSERT_TRUE(CreateFontSlot(slot, 16, 400, false, nullptr));
        map->Setup(false);
        map->width = 40;
        map->height = 30;
        map->entryTimer = 0;
        device.ClearRecord();
    }
    void TearDown() override {
        EndTextBatch();
        map->ResetToStart();
        test::ResetGlobals();
    }
    void DrawFrame() {
        device.ClearRecord();
        map->Draw();
        EndTextBatch();
    }
    // Untextured draws whose first corner has the colour.
    std::vector<const RecordedCall*> ShapesIn(Colour colour) const {
        std::vector<const RecordedCall*> out;
        for (const RecordedCall* draw : device.Draws())
            if (draw->texture == 0 && draw->vertices[0].colour == colour) out.push_back(draw);
        return out;
    }
    // Glyph quads (textured by the font's sheet) drawn in a colour with their
    // tops in [top, bottom): their left edges.
    std::vector<float> GlyphLefts(Colour colour, float top = 0.0f, float bottom = 768.0f) const {
        std::vector<float> lefts;
        for (const RecordedCall* draw : device.Draws()) {
            if (draw->texture == 0) continue;
            for (std::size_t v = 0; v + 6 <= draw->vertices.size(); v += 6) {
                const Vertex& corner = draw->vertices[v];
                if (corner.colour == colour && corner.y >= top && corner.y < bottom) lefts.push_back(corner.x);
            }
        }
        return lefts;
    }

    test::TempGameFolder folder;
    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

TEST_F(MapOverlaysTest, TheMapChangeFadeIsFullBlackHalfwayAndGoneAtEachEnd) {
    const struct {
        std::int32_t timer;
        std::int32_t alpha;  // (16 - ||t| - 16|) x 255 / 16, integer
    } cases[] = {{0, 0}, {8, 127}, {16, 255}, {24, 127}, {32, 0}, {-8, 127}, {-16, 255}, {1, 15}, {33, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MapChangeFadeAlpha(c.timer), c.alpha) << c.timer;
        map->entryTimer = c.timer;
        DrawFrame();
        const RecordedCall* last = device.Draws().back();
        const bool fading = last->texture == 0 && test::BoundsOf(*last) == (test::DrawBounds{-0.5f, -0.5f, 1024, 768}) &&
                            (last->vertices[0].colour & 0xffffff) == 0;
        if (c.alpha == 0) {
            EXPECT_FALSE(fading) << c.timer;
        } else {
            ASSERT_TRUE(fading) << c.timer;
            EXPECT_EQ(last->vertices[0].colour, static_cast<Colour>(c.alpha) << 24) << c.timer;
        }
    }
}

TEST_F(MapOverlaysTest, ABannerFadesInMovingRightStandsThenFadesOutMovingOn) {
    // The entry banner: fade 60 frames, 240 long, from x 0.
    const struct {
        std::int32_t frame;
        bool shown;
        std::int32_t alpha, x;
    } cases[] = {{0, false, 0, 0},    {1, true, 4, 1},      {59, true, 250, 59}, {60, true, 255, 60},
                 {179, true, 255, 60}, {180, true, 255, 60}, {181, true, 250, 61}, {239, true, 4, 119}};
    for (const auto& c : cases) {
        const BannerStep step = GetBannerStep(c.frame, 60, 240, 0);
        EXPECT_EQ(step.shown, c.shown) << c.frame;
        if (!c.shown) continue;
        EXPECT_EQ(step.alpha, c.alpha) << c.frame;
        EXPECT_EQ(step.x, c.x) << c.frame;
    }
    // On the map, 30 frames in: alpha 127, the band ((127 / 2) << 24 | white)
    // in the banner's green from y 200, 25 high.
    map->arrivalCountdown = 32;
    DrawFrame();
    const auto bands = ShapesIn(0x3f40ff40);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(test::BoundsOf(*bands[0]), (test::DrawBounds{-0.5f, 199.5f, 1024, 225}));
}

TEST_F(MapOverlaysTest, TheChainBannerSlidesInStandsAndSlidesOut) {
    const struct {
        std::int32_t counter, offset;
    } cases[] = {{0, 256}, {8, 128}, {15, 16}, {16, 0}, {95, 0}, {96, 0}, {112, 128}, {128, 256}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChainBannerOffset(c.counter), c.offset) << c.counter;
        map->chainBannerCounter = c.counter;
        DrawFrame();
        const auto bands = ShapesIn(0xb0ff4000);
        if (804 + c.offset >= 1024) {  // wholly past the right edge: nothing to fill
            EXPECT_TRUE(bands.empty()) << c.counter;
            continue;
        }
        ASSERT_EQ(bands.size(), 1u) << c.counter;
        // Without the corner map the banner's top is 550.
        EXPECT_EQ(test::BoundsOf(*bands[0]), (test::DrawBounds{803.5f + c.offset, 549.5f, 1024, 600})) << c.counter;
    }
    map->chainBannerCounter = -1;
    DrawFrame();
    EXPECT_TRUE(ShapesIn(0xb0ff4000).empty());
}

TEST_F(MapOverlaysTest, APausedMapShowsThePauseTextWithItsShadowAndTheTwoHints) {
    DrawFrame();
    EXPECT_TRUE(GlyphLefts(0xffeeeeee).empty());
    map->pauseFlag = 1;
    DrawFrame();
    const auto white = GlyphLefts(0xffffffff, 340.0f, 400.0f);
    const auto shadow = GlyphLefts(0xff000000, 340.0f, 400.0f);
    ASSERT_FALSE(white.empty());
    ASSERT_EQ(shadow.size(), white.size());
    for (std::size_t n = 0; n < white.size(); ++n) EXPECT_FLOAT_EQ(shadow[n], white[n] + 2.0f);
    EXPECT_FALSE(GlyphLefts(0xffeeeeee).empty()) << "the two click hints";
}

// While the opening demonstration plays on the map, nothing is drawn after
// the message window: no pause text, no clock panel, no map-change fade.
TEST_F(MapOverlaysTest, TheOpeningDemoOnTheMapHidesTheTopLayerAndTheFade) {
    map->pauseFlag = 1;
    map->entryTimer = 16;
    const auto clockPanels = [&] {
        std::size_t n = 0;
        for (const RecordedCall* draw : ShapesIn(0x80000000))
            if (test::BoundsOf(*draw) == (test::DrawBounds{83.5f, 43.5f, 412, 80})) ++n;
        return n;
    };
    DrawFrame();
    EXPECT_FALSE(GlyphLefts(0xffffffff, 340.0f, 400.0f).empty());
    EXPECT_EQ(clockPanels(), 1u);
    EXPECT_EQ(device.Draws().back()->vertices[0].colour, 0xff000000u) << "the fade, full black at 16";
    g_GameRecord.mapWord = 0;
    DrawFrame();
    EXPECT_TRUE(GlyphLefts(0xffffffff, 340.0f, 400.0f).empty());
    EXPECT_EQ(clockPanels(), 0u);
    EXPECT_NE(device.Draws().back()->vertices[0].colour, 0xff000000u);
}

// A piece of the region's map shows its arrow and its marker over it, from
// the same sheet: the arrow's five trail dots and head, the marker's cell of
// the map's frame counter.
TEST_F(MapOverlaysTest, AMapPictureShowsItsArrowAndMarkerOverIt) {
    TextureSlot sheet = nullptr;
    AddTexture(sheet, device.CreateTexture(1024, 1024, {}), "op_demo", 1024, 1024, false, 0);
    CMapPicture& picture = map->picture;
    picture.frameCounter = 20;  // opaque
    picture.mapPicture = 1;
    picture.textures[0] = sheet;
    picture.current = 0;
    picture.scale = 2.0;
    picture.sourceX = 100;
    picture.sourceY = 50;
    StartMapArrow(picture.arrow, 100, 200, 0x00ff00, 400, 200);  // from (132, 200)
    picture.marker = CMapMarker{300, 150, 128, 40, 32};           // shown, past its flash
    map->mapFrameCounter = 70;                                    // frame (70 / 32) % 3 = 2
    DrawFrame();
    const auto quads = device.QuadsFrom(sheet->texture, 1024, 1024);
    ASSERT_FALSE(quads.empty());
    // The map square first: side 512 / 2 from (100, 50), at (256, 78).
    EXPECT_EQ(quads[0], (test::DrawnQuad{100, 50, 0xffffffff, 256, 78}));
    std::vector<test::DrawnQuad> dots;
    for (const auto& quad : quads)
        if (quad.srcX == 960 && quad.srcY == 32) dots.push_back(quad);
    ASSERT_EQ(dots.size(), 5u) << "the arrow has just started: all five dots on its start";
    EXPECT_EQ(dots[0], (test::DrawnQuad{960, 32, 0xff00ff00, 124, 192}));
    std::size_t heads = 0, markers = 0;
    for (const auto& quad : quads) {
        if (quad.srcX == 960 && quad.srcY == 0) ++heads;
        if (quad.srcX == 960 && quad.srcY == 256 && quad.x == 300 && quad.y == 150 && quad.colour == 0xffffffff)
            ++markers;
    }
    EXPECT_EQ(heads, 1u);
    EXPECT_EQ(markers, 1u) << "row 128 + frame 2 x 64";
    // An ordinary picture has neither.
    picture.mapPicture = 0;
    DrawFrame();
    for (const auto& quad : device.QuadsFrom(sheet->texture, 1024, 1024)) EXPECT_NE(quad.srcX, 960);
}

// One glyph of drawn text: its tint, its top-left corner and its cell in the
// glyph sheet (the same character has the same cell).
struct Glyph {
    Colour colour;
    float x, y, u, v;
};

std::vector<Glyph> GlyphsOf(const std::vector<RecordedCall>& calls) {
    std::vector<Glyph> glyphs;
    for (const RecordedCall& call : calls) {
        if (call.kind != RecordedCall::Kind::Draw || call.texture == 0) continue;
        for (std::size_t v = 0; v + 6 <= call.vertices.size(); v += 6) {
            float left = call.vertices[v].x, top = call.vertices[v].y, u = call.vertices[v].u, w = call.vertices[v].v;
            for (std::size_t c = v; c < v + 6; ++c) {
                left = std::min(left, call.vertices[c].x);
                top = std::min(top, call.vertices[c].y);
                u = std::min(u, call.vertices[c].u);
                w = std::min(w, call.vertices[c].v);
            }
            glyphs.push_back({call.vertices[v].colour, left, top, u, w});
        }
    }
    return glyphs;
}

// The objects' names beside the pointer: 24 left of and 44 above it; an exit
// "移動ポイント" 34 above with its destination on the next line, or "？？？"
// 74 left and 59 above; white while the information window opens, black
// from its sixth frame, gone from its eighth and off the screen.
TEST_F(MapOverlaysTest, ObjectsNameThemselvesBesideThePointer) {
    ASSERT_TRUE(CreateFontSlot(0, 16, 400, false, nullptr));
    constexpr Colour kWhite = 0xffffffff, kBlack = 0xff000000;
    constexpr int mx = 400, my = 300;
    CChangeMapObj exit, lost;
    exit.destination = 10;
    lost.destination = -1;
    CWarpObj warp;
    CGrassObj grass;
    CTresureObj chest;
    CLegacyObj legacy;
    test::CatalogueSnapshot tables;
    g_AreaTable[10].name = "ラクリア平原";
    const std::string placeName = g_AreaTable[10].name;
    struct Line {
        std::string text;
        int x, y;
    };
    struct Case {
        const char* what;
        CMapObj* object;
        std::int32_t windowFrame;
        std::vector<Line> lines;
        Colour colour;
    };
    // The font's cells are 16 high: the exit's second line starts 16 below its first.
    const Case cases[] = {
        {"exit", &exit, 3, {{"移動ポイント", mx - 24, my - 34}, {placeName, mx - 24, my - 18}}, kWhite},
        {"exit to nowhere", &lost, 0, {{"移動ポイント", mx - 24, my - 34}, {"？？？", mx - 74, my - 59}}, kWhite},
        {"warp point", &warp, 5, {{"ワープポイント", mx - 24, my - 44}}, kWhite},
        {"gathering point", &grass, 6, {{"採集ポイント", mx - 24, my - 44}}, kBlack},
        {"chest", &chest, 7, {{"宝箱", mx - 24, my - 44}}, kBlack},
        {"lost property", &legacy, 2, {{"過去の遺失物", mx - 24, my - 44}}, kWhite},
        {"window closing", &chest, 8, {}, kWhite},
    };
    g_Input->mouseX = mx;
    g_Input->mouseY = my;
    map->objectInfoWindow.active = 1;
    const auto nearPointer = [&](const Glyph& g) {
        return g.x >= mx - 80 && g.x < mx + 200 && g.y >= my - 70 && g.y < my;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->hoveredObject = c.object;
        map->objectInfoWindow.frame = c.windowFrame;
        DrawFrame();
        const std::vector<Glyph> drawn = GlyphsOf(device.calls);
        std::size_t expectedGlyphs = 0;
        for (const Line& line : c.lines) {
            SCOPED_TRACE(line.text);
            // The same text drawn at (0, 0) gives each glyph's cell and place.
            device.ClearRecord();
            DrawString(0, 0, 0, -1, -1, line.text.c_str(), TextFormat::Left, 0xff123456);
            EndTextBatch();
            const std::vector<Glyph> reference = GlyphsOf(device.calls);
            ASSERT_FALSE(reference.empty());
            expectedGlyphs += reference.size();
            for (const Glyph& r : reference) {
                const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const Glyph& g) {
                    return g.colour == c.colour && g.x == r.x + line.x && g.y == r.y + line.y && g.u == r.u &&
                           g.v == r.v;
                });
                EXPECT_TRUE(found) << "glyph at " << r.x << " of the line";
            }
        }
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), nearPointer), static_cast<long>(expectedGlyphs))
            << "no other text beside the pointer";
    }
    // A label whose corner would leave the screen is not drawn.
    g_Input->mouseX = 20;
    g_Input->mouseY = 300;
    map->hoveredObject = &warp;
    map->objectInfoWindow.frame = 3;
    DrawFrame();
    for (const Glyph& g : GlyphsOf(device.calls)) EXPECT_FALSE(g.y >= 250 && g.y < 300 && g.x < 200) << g.x;
    g_Input->mouseX = 0;
    g_Input->mouseY = 0;
}

TEST_F(MapOverlaysTest, TheTargetArrowSettingChoosesWhoseTargetLinesAreDrawn) {
    std::vector<std::int32_t> drawn;
    map->unitDraw.targetMark = [&](CMoveObj& unit, double, double, double, CMapMode&) {
        for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot)
            if (map->unitTable[static_cast<std::size_t>(slot)] == &unit) drawn.push_back(slot);
    };
    map->unitTable[30] = nullptr;  // the walk ends at the first empty entry
    const struct {
        std::int32_t setting;
        std::vector<std::int32_t> slots;
    } cases[] = {{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                      26, 27, 28, 29}},
                 {1, {21, 22, 23, 24, 25, 26, 27, 28, 29}},
                 {2, {}}};
    for (const auto& c : cases) {
        g_GameRecord.OptionWord(9) = c.setting;
        drawn.clear();
        DrawFrame();
        EXPECT_EQ(drawn, c.slots) << c.setting;
    }
}

TEST_F(MapOverlaysTest, CursorsFrameTheHoveredAndTheSelectedObjectsSquares) {
    AddTexture(g_SystemTexture, device.CreateTexture(256, 512, {}), "system", 256, 512, false, 0);
    CMapObj hovered, selected;
    selected.x = 100.0;
    selected.y = 100.0;  // a 32-pixel square from (84, 84): corner cells at 84 and 116 - 14
    hovered.x = 300.0;
    hovered.y = 200.0;
    hovered.cellSize = 64;  // from (268, 168)
    map->zoom = 2.0;        // the origin stays (0, 0) on a 40 x 30 map
    map->selectedObject = &selected;
    map->hoveredObject = &hovered;
    const auto cornersFrom = [&](float u) {
        std::vector<test::DrawCorner> corners;
        for (const RecordedCall* draw : device.Draws()) {
            if (draw->texture != g_SystemTexture->texture || std::abs(draw->vertices[0].v * 512 - 32) > 15) continue;
            const float left = std::min(draw->vertices[0].u, draw->vertices[1].u) * 256;
            if (std::abs(left - u) < 0.5f) corners.push_back(test::TopLeftOf(*draw));
        }
        return corners;
    };
    DrawFrame();
    // Each 14 x 14 cell at 2x, at the square's four corners.
    EXPECT_EQ(cornersFrom(48), (std::vector<test::DrawCorner>{{168, 168}, {204, 168}, {168, 204}, {204, 204}}));
    EXPECT_EQ(cornersFrom(32), (std::vector<test::DrawCorner>{{536, 336}, {636, 336}, {536, 436}, {636, 436}}));
    map->hoveredObject = &selected;  // hovering the selection shows only its own cursor
    DrawFrame();
    EXPECT_EQ(cornersFrom(48).size(), 4u);
    EXPECT_TRUE(cornersFrom(32).empty());
}

TEST_F(MapOverlaysTest, TheGatheringCircleTakesItsColourFromTheBattleCounter) {
    const struct {
        std::int32_t counter;
        Colour colour;
    } cases[] = {{32, 0xffb00000}, {40, 0xffb00000}, {-32, 0xff0000b0}, {-33, 0xff0000b0},
                 {10, 0xff3c0084},   // red 60, blue 132
                 {-10, 0xff84003c},  // c = 22: red 132, blue 60
                 {0, 0xff0000c0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GatheringCircleColour(c.counter), c.colour) << c.counter;
        map->battleCounter = c.counter;
        DrawFrame();
        EXPECT_EQ(ShapesIn(c.colour).size(), 64u) << c.counter;
    }
    map->villageFlag = 1;  // none in a village
    DrawFrame();
    EXPECT_TRUE(ShapesIn(0xff0000c0).empty());
}

TEST_F(MapOverlaysTest, AnObjectOutsideTheViewGetsAnArrowTowardItFromTheMiddle) {
    PolygonPoint points[4];
    for (const auto& [x, y] : {std::pair{512.0, 384.0}, {1024.0, 768.0}, {0.5, 0.5}})
        EXPECT_FALSE(OffScreenIndicator(x, y, 1.0, 0, points)) << x << ", " << y;
    EXPECT_TRUE(OffScreenIndicator(0.0, 384.0, 1.0, 0, points)) << "the left edge is outside";

    // Straight right of the view's middle: angle 0; cos 0.03 = 0.99955, sin 0.03 = 0.029996.
    ASSERT_TRUE(OffScreenIndicator(2000.0, 384.0, 1.0, 0x60ff4000, points));
    const float expected[4][2] = {{1004.0f, 384.0f}, {883.83f, 391.32f}, {864.0f, 384.0f}, {883.83f, 376.68f}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(points[n].x, expected[n][0], 0.01f) << n;
        EXPECT_NEAR(points[n].y, expected[n][1], 0.01f) << n;
        EXPECT_EQ(points[n].colour, 0x60ff4000u);
    }
    // At zoom 2 the view holds 512 x 384 map pixels: 600 to the right is outside.
    EXPECT_TRUE(OffScreenIndicator(600.0, 100.0, 2.0, 0, points));
    EXPECT_FALSE(OffScreenIndicator(500.0, 100.0, 2.0, 0, points));
}

TEST_F(MapOverlaysTest, TheClockHandTurnsOnceADay) {
    EXPECT_DOUBLE_EQ(ClockHandAngle(0), 0.0);
    EXPECT_DOUBLE_EQ(ClockHandAngle(1800), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ClockHandAngle(7200 + 3600), std::numbers::pi);
    // Drawn on the map: a quarter turn lays the 6 x 110 hand across its pivot (84, 84).
    AddTexture(g_SystemTexture, device.CreateTexture(256, 512, {}), "system", 256, 512, false, 0);
    g_GameRecord.clock = 1800;
    DrawFrame();
    const RecordedCall* hand = nullptr;
    for (const RecordedCall* draw : device.Draws())
        if (draw->texture == g_SystemTexture->texture && std::abs(draw->vertices[0].u * 256 - 225) < 0.5f) hand = draw;
    ASSERT_NE(hand, nullptr);
    const test::DrawBounds bounds = test::BoundsOf(*hand);
    EXPECT_NEAR(bounds.left, 84 - 55 - 0.5, 0.6);
    EXPECT_NEAR(bounds.right, 84 + 55 - 0.5, 0.6);
    EXPECT_NEAR(bounds.top, 84 - 3 - 0.5, 0.6);
    EXPECT_NEAR(bounds.bottom, 84 + 3 - 0.5, 0.6);
}

TEST_F(MapOverlaysTest, TheCornerMapShowsSixtyTexelsEachSideOfTheCameraHeldAtTheMapsEdge) {
    const struct {
        std::int32_t texel, start, size;
    } cases[] = {{0, 0, 60}, {59, 0, 119}, {60, 0, 120}, {100, 40, 120}};
    for (const auto& c : cases) {
        const MiniMapSpan span = MiniMapSource(c.texel);
        EXPECT_EQ(span.start, c.start) << c.texel;
        EXPECT_EQ(span.size, c.size) << c.texel;
    }
    // On the map: camera texel (100, 30) shows x 40..159 and y 0..89, drawn at
    // double size into the box's right and bottom: x 776, y top + 60.
    g_GameRecord.OptionWord(20) = 1;
    map->width = 200;
    map->height = 200;
    map->cameraX = 100 * 16 + 8;
    map->cameraY = 30 * 16;
    map->blocksChanged = 1;
    DrawFrame();
    EXPECT_EQ(map->blocksChanged, 0) << "rendered once";
    ASSERT_NE(map->miniMapTexture, nullptr);
    const std::int32_t top = static_cast<std::int32_t>(map->paramWindow.y) - 248;
    const auto quads = device.QuadsFrom(map->miniMapTexture->texture, 512, 512);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0], (test::DrawnQuad{40, 0, 0x90ffffff, 776, top + 60}));
    // The strip above the map is the box's background.
    const auto above = ShapesIn(0x90ffffb0);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_EQ(test::BoundsOf(*above[0]), (test::DrawBounds{775.5f, top - 0.5f, 1016, static_cast<float>(top + 60)}));
}

// A 10 x 3 place whose left 5 x 5 block is seen: its open cells show the
// background, the unseen right half its red edge toward them, and of two
// exits only the one on seen ground gets a marker.
TEST_F(MapOverlaysTest, ThePlanOutlinesTheUnseenAndMarksOnlyExitsOnSeenGround) {
    constexpr std::int32_t kPlace = 7;
    auto& grid = g_GameRecord.placeMaps[kPlace].emplace();
    grid.width = 2;
    grid.height = 1;
    grid.cells = {1, 0};
    AddTexture(g_SystemTexture, device.CreateTexture(256, 512, {}), "system", 256, 512, false, 0);
    CMapObj& seenExit = map->MovePoint(0);
    seenExit.active = 1;
    seenExit.x = 2 * 32 + 16;
    seenExit.y = 1 * 32;
    CMapObj& unseenExit = map->MovePoint(1);
    unseenExit.active = 1;
    unseenExit.x = 6 * 32;
    unseenExit.y = 1 * 32;
    TextureSlot plan = nullptr;
    ASSERT_TRUE(CreateRenderTexture(plan, 64, 64));
    device.ClearRecord();
    DrawAreaMap(plan, 10, 3, 2, true, kPlace, *map);

    const auto red = ShapesIn(0xffff0000);
    ASSERT_EQ(red.size(), 1u);  // cell (5, 1)'s left side
    EXPECT_EQ(test::BoundsOf(*red[0]), (test::DrawBounds{9.5f, 1.5f, 11, 4}));
    EXPECT_EQ(red[0]->target, plan->texture);
    const auto markers = device.QuadsFrom(g_SystemTexture->texture, 256, 512);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].srcX, 240);  // the exit's cell
    EXPECT_EQ(markers[0].srcY, 104);
    // Centred on cell (2, 1)'s top-left corner: (4, 2) less 4.
    const RecordedCall* marker = nullptr;
    for (const RecordedCall* draw : device.Draws())
        if (draw->texture == g_SystemTexture->texture) marker = draw;
    EXPECT_EQ(test::BoundsOf(*marker), (test::DrawBounds{0, -2, 8, 6}));
    EXPECT_EQ(g_Framework.renderTarget, nullptr) << "the back buffer again";
    ReleaseTexture(plan, nullptr);
}

TEST_F(MapOverlaysTest, CellClassesFollowTheBlocksAndThePlacesFlags) {
    constexpr std::int32_t kPlace = 7;
    auto& grid = g_GameRecord.placeMaps[kPlace].emplace();
    grid.width = 1;
    grid.height = 1;
    grid.cells = {1};
    map->blocks.resize(3);
    map->blocks[0].type = 0;
    map->blocks[1].type = 2;
    map->blocks[2].type = 7;
    const auto setBlock = [&](std::int32_t x, std::int32_t block) {
        map->blockLayer[static_cast<std::size_t>(x) * 256 + 1] = block;
    };
    setBlock(1, 0);
    setBlock(2, 1);
    setBlock(3, 2);
    map->tiles[TileIndex(1, 2, 1)] = 5;     // an upper chip over block type 2
    map->tiles[TileIndex(0, 4, 1)] = 2597;  // the open floor chip, no block
    const struct {
        std::uint32_t flags;
        std::int32_t classes[5];  // cells (0..4, 1)
    } cases[] = {{0, {0, 1, 3, 4, 0}}, {0x2, {1, 0, 3, 4, 1}}, {0x4, {0, 1, 4, 4, 0}}};
    CAreaData& area = g_AreaTable[kPlace];
    for (const auto& c : cases) {
        area.mapOptions = c.flags;
        for (std::int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(AreaMapCellClass(*map, kPlace, x, 1), c.classes[x]) << std::hex << c.flags << " x " << x;
    }
    EXPECT_EQ(AreaMapCellClass(*map, kPlace, 5, 1), 5) << "outside the seen grid";
    EXPECT_EQ(AreaMapCellClass(*map, kPlace + 1, 1, 1), 5) << "a place never seen";
}

}  // namespace
}  // namespace qm
