/*
 * Checks the arithmetic and return values of map objects and the units built on them: light,
 * sorting, depth, block geometry, event starts and sprite cells. Most tests build an object on the
 * stack, set its fields by hand, call a method and compare the result with numbers worked out in
 * advance. Where a map is needed, a bare CMapMode on the heap serves, with its event callback
 * replaced by a lambda. The drawing test works through the global framework and the texture cache,
 * so it resets the framework before and after itself.
 */
#include <gtest/gtest.h>
#include "platform/Framework.h"
#include "platform/TextureCache.h"
#include "support/RecordingGraphicsDevice.h"

#include <limits>
#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "field/objects/MapObj.h"
#include "field/objects/MoveObj.h"

namespace qm {
namespace {

// The big light wins when both options are set: the target is 1280, not the small light's 600. An
// update moves the radius by a sixteenth of the gap to its target, so from 0 it reaches 1280 / 16
// = 80.
TEST(MapObjTest, LightEasesBySixteenthsAndSnapsToZeroOnlyWhenFading) {
    CMapObj object;
    object.options = CMapObj::kBigLight | CMapObj::kSmallLight;
    EXPECT_EQ(object.GetLightRadius(), 1280);
    object.UpdateLight();
    EXPECT_DOUBLE_EQ(object.lightRadius, 80.0);

    object.options = 0;
    object.lightRadius = 1.5;
    object.UpdateLight();
    EXPECT_DOUBLE_EQ(object.lightRadius, 1.40625);  // 1.5 - 1.5 / 16
    object.lightRadius = 1.05;
    object.UpdateLight();
    EXPECT_DOUBLE_EQ(object.lightRadius, 0.0);  // 0.984375 is below 1

    // A radius below 1 must not be zeroed while the light grows, or a lamp could never start from
    // darkness.
    object.options = CMapObj::kSmallLight;
    object.lightRadius = 0.5;
    object.UpdateLight();
    EXPECT_DOUBLE_EQ(object.lightRadius, 37.96875);  // 0.5 + 599.5 / 16
}

TEST(MapObjTest, InactiveObjectsReportMinusOneAndKeepTheirCounter) {
    auto map = std::make_unique<CMapMode>();
    CMapObj object;
    object.animationCounter = 5;
    EXPECT_EQ(object.Update(0, 0, 1, *map, 0), -1);
    EXPECT_EQ(object.Draw(0, 0, 1), -1);
    EXPECT_EQ(object.animationCounter, 5);

    // Once active, the update counts the animation down by one, 5 to 4, and marks the object
    // highlighted because the map's selection points at it. Draw answers 0 even though no sheet
    // was loaded.
    object.active = 1;
    map->selectedObject = &object;
    EXPECT_EQ(object.Update(0, 0, 1, *map, 0), 0);
    EXPECT_EQ(object.animationCounter, 4);
    EXPECT_EQ(object.highlighted, 1);
    EXPECT_EQ(object.Draw(0, 0, 1), 0);
    object.Deactivate();
    EXPECT_EQ(object.active, 0);
}

// The out pointer may be null, and for kind 0 the caller's value is left untouched, so a caller
// must set it beforehand or look at the kind first.
TEST(MapObjTest, FloatingObjectsAreKindThreeAtTwentyFourPixels) {
    CMapObj object;
    std::int32_t out = -7;
    EXPECT_EQ(object.GetKind(&out), 0);
    EXPECT_EQ(out, -7);
    object.options = CMapObj::kFloating;
    EXPECT_EQ(object.GetKind(nullptr), 3);
    EXPECT_EQ(object.GetKind(&out), 3);
    EXPECT_EQ(out, 24);
}

TEST(MapObjTest, SortKeyAndDrawPositionFollowTheCellSizeAndFlags) {
    struct Case {
        std::int32_t cell;
        std::uint32_t spriteFlags;
        std::uint32_t options;
        std::int32_t key;
        double drawY;  // y 100.7, height 10
    };
    // The key is y without its fraction plus (cell - 32) / 2: 100 + 16 = 116 for a 64-pixel cell.
    // Options 0x2 and 0x1 together add 399998 to 108, and 0x4 takes off 99999. The drawn y is
    // 100.7 - 10 = 90.7, lowered by 48 / 8 = 6 or 48 / 4 = 12; with both flags set the quarter
    // alone counts, giving 102.7.
    const Case cases[] = {
        {64, 0, 0, 116, 90.7},
        {64, CMapObj::kSpriteHalfSort, 0, 100, 90.7},
        {20, 0, 0, 94, 90.7},  // (20 - 32) / 2 truncates to -6
        {48, CMapObj::kSpriteLowerQuarter | CMapObj::kSpriteLowerEighth, 0x2 | 0x1, 400106, 102.7},
        {48, CMapObj::kSpriteLowerEighth, 0x4, 108 - 99999, 96.7},
    };
    for (const Case& c : cases) {
        CMapObj object;
        object.cellSize = c.cell;
        object.spriteFlags = c.spriteFlags;
        object.options = c.options;
        object.y = 100.7;
        object.height = 10.0;
        EXPECT_EQ(object.UpdateSortKey(), c.key) << c.cell << " " << c.spriteFlags;
        double x = 0, y = 0;
        object.GetDrawPosition(x, y);
        EXPECT_NEAR(y, c.drawY, 1e-9) << c.cell << " " << c.spriteFlags;
    }
}

// A damaged file's size at either end of the 32-bit range still sorts the
// object to its side: the most negative size far behind, not wrapped in front.
TEST(MapObjTest, AnAbsurdCellSizeSortsToItsOwnSide) {
    CMapObj object;
    object.y = 100.0;
    // Taking 32 from the smallest 32-bit value leaves the 32-bit range, so the key cannot be
    // worked out in plain 32-bit steps without wrapping to the wrong side.
    object.cellSize = std::numeric_limits<std::int32_t>::min();
    EXPECT_LT(object.UpdateSortKey(), -100000);
    object.cellSize = std::numeric_limits<std::int32_t>::max();
    EXPECT_GT(object.UpdateSortKey(), 100000);
}

TEST(MapObjTest, ActivationStartsTheEventOfItsHeapSlotOnly) {
    auto map = std::make_unique<CMapMode>();
    std::vector<std::int32_t> started;
    std::int32_t answer = -1;
    // Events are numbered from slot 93 under kind 2, so slot 93 is recorded as 2000 and slot 100
    // as 2007. Slot 92 and an object marked kNoEvent are turned away before the callback runs. The
    // lambda reads the answer by reference, so setting it to 3 later changes the next reply and
    // with it what Activate returns.
    map->startEventByTrigger = [&](std::int32_t kind, std::int32_t number, CMapObj*) {
        started.push_back(kind * 1000 + number);
        return answer;
    };
    CMapObj object;
    object.index = 92;
    EXPECT_FALSE(object.Activate(*map, 0));
    object.index = 93;
    object.options = CMapObj::kNoEvent;
    EXPECT_FALSE(object.Activate(*map, 0));
    EXPECT_TRUE(started.empty());

    object.options = 0;
    EXPECT_TRUE(object.Activate(*map, 0));  // no label: the selection is forgotten
    answer = 3;
    object.index = 100;
    EXPECT_FALSE(object.Activate(*map, 0));
    EXPECT_EQ(started, (std::vector<std::int32_t>{2000, 2007}));
}

TEST(MapObjTest, BlockSideValuesAndCentre) {
    const CMapBlock block{-64, -31, 64, 97, 3, -1, 0, 0, 11, 22, 33, 44};
    // The block's last four values are not stored in direction order: direction 0 reads the
    // second, 1 the fourth, 2 the first and 3 the third.
    const std::int32_t expected[] = {22, 44, 11, 33, 0, 0};
    // The last pass swaps 5 for -1, so a direction on either side of 0..3 is shown to give 0.
    for (std::int32_t direction = 0; direction < 6; ++direction)
        EXPECT_EQ(GetBlockSideValue(block, direction == 5 ? -1 : direction), expected[direction]) << direction;
    double x = 0, y = 0;
    GetRectCentre(block, x, y);
    EXPECT_EQ(x, -48.0);  // -64 + 33 / 2
    EXPECT_EQ(y, 80.0);   // 64 + 33 / 2
}

TEST(MapObjTest, SegmentsAgainstTheGrownRectangle) {
    const CMapBlock block{64, 96, 64, 96};  // grown: 32..128 both ways
    struct Case {
        std::int32_t x1, y1, x2, y2;
        bool hits;
    };
    // Touching the border counts as a hit. The line test alone is not enough: a segment also has
    // to reach the box, which is why the short one from (0, 0) misses.
    const Case cases[] = {
        {40, 40, 120, 120, true},     // both ends inside
        {0, 0, 20, 20, false},        // on the line through the box, but short of it
        {0, 200, 200, 0, true},       // across
        {0, 300, 300, 250, false},    // below
        {0, 64, 32, 32, true},        // the line passes through corner (32, 32) alone, the end touches it
        // The edge marks, whose products overflow 32 bits.
        {kBeforeEdgeMark, 100, kBeyondEdgeMark, 100, true},
        {kBeforeEdgeMark, 300, kBeyondEdgeMark, 300, false},
        {100, kBeforeEdgeMark, 100, kBeyondEdgeMark, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentHitsRect(block, c.x1, c.y1, c.x2, c.y2), c.hits) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(MoveObjTest, DefaultsAndPlacement) {
    CMoveObj unit;
    EXPECT_EQ(unit.cellSize, 32);
    EXPECT_EQ(unit.magnification, 1);
    EXPECT_DOUBLE_EQ(unit.GetSpeed(nullptr), 3.0);
    EXPECT_TRUE(unit.IsAvailable());
    unit.SetBusy(1);
    EXPECT_EQ(unit.IsBusy(), 1);
    EXPECT_FALSE(unit.IsAvailable());
    double angle = 0, rate = 0;
    EXPECT_FALSE(unit.GetForcedDrift(angle, rate));

    unit.animationCounter = 9;
    // Placing replaces the options and restarts the animation. The shift option moves x 16 pixels
    // left, 320 to 304, and the light stands at its full 600 at once instead of easing up from 0.
    unit.Place(93, CMoveObj::kShiftLeft | CMapObj::kSmallLight, 320, 64);
    EXPECT_EQ(unit.active, 1);
    EXPECT_EQ(unit.index, 93);
    EXPECT_EQ(unit.x, 304.0);
    EXPECT_EQ(unit.y, 64.0);
    EXPECT_EQ(unit.animationCounter, 0);
    EXPECT_EQ(unit.lightRadius, 600.0);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST(MapObjSpriteTest, DepthGoesByHeightAndTheBackAndFrontOptions) {
    const struct {
        double height;
        std::uint32_t options;
        double depth;
    } cases[] = {{0.0, 0, 0.95}, {32.0, 0, 0.70}, {64.0, 0, 0.45}, {200.0, 0, 0.45}, {32.0, 0x1, 0.30},
                 {200.0, 0x4, 0.98}, {0.0, 0x4 | 0x1, 0.98}};
    for (const auto& c : cases) {
        CMapObj object;
        object.height = c.height;
        object.options = c.options;
        EXPECT_DOUBLE_EQ(object.GetSpriteDepth(), c.depth) << c.height << " " << c.options;
    }
}

TEST(MapObjSpriteTest, AWalkingFrameIsCutFromItsFacingsRowAndStandsOnThePoint) {
    g_Framework.Reset();
    test::RecordingGraphicsDevice device;
    g_Framework.device = &device;
    CMoveObj walker;
    const TextureId sheet = device.CreateTexture(256, 256, {});
    AddTexture(walker.spriteSheet, sheet, "walker", 256, 256, false, 0);
    walker.active = 1;
    walker.x = 100.0;
    walker.y = 100.0;
    walker.sheetX = 0;
    walker.stepCounter = -1;  // standing: frame 0
    const struct {
        std::int32_t facing;
        int srcX, srcY;
        int flip;  // the right-facing row is the left one mirrored
    } cases[] = {{1, 0, 32, 0}, {2, 0, 0, 0}, {3, 0, 64, 0}};
    for (const auto& c : cases) {
        walker.direction = c.facing;
        // The record is emptied before each draw so that the single quad found belongs to this
        // facing.
        device.ClearRecord();
        EXPECT_EQ(walker.Draw(20.0, 10.0, 2.0), 0);
        const auto quads = device.QuadsFrom(sheet, 256, 256);
        ASSERT_EQ(quads.size(), 1u);
        // 32 wide, centred on x - 20, bottom half a cell below y - 10; zoom 2.
        EXPECT_EQ(quads[0], (test::DrawnQuad{c.srcX, c.srcY, 0xffffffff, 2 * (80 - 16), 2 * (90 - 16)}))
            << "facing " << c.facing;
        EXPECT_FLOAT_EQ(device.Draws()[0]->vertices[0].z, 0.95f);
    }
    walker.direction = 0;
    device.ClearRecord();
    walker.Draw(20.0, 10.0, 2.0);
    const auto mirrored = device.QuadsFrom(sheet, 256, 256);
    ASSERT_EQ(mirrored.size(), 1u);
    EXPECT_EQ(mirrored[0].srcX, 32);  // flipped: the top-left corner shows the cell's right edge
    walker.active = 0;
    EXPECT_EQ(walker.Draw(0.0, 0.0, 1.0), -1);
    // The sheet and the cache are given up while the framework still points at the recording
    // device. The framework is reset last, because that device is a local that dies with the test.
    ReleaseTexture(walker.spriteSheet, nullptr);
    DestroyTextureCache();
    g_Framework.Reset();
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The image code packs the cell's side, its magnification and the sprite
// flags; the sheet offsets come as given.
TEST(MapObjTest, ACharacterSpriteTakesItsCellFromTheImageCode) {
    struct Case {
        std::uint32_t code;
        std::int32_t side, magnification;
        std::uint32_t flags;
    };
    // The low bits hold the side and the digit at 0x1000 the magnification, where 0 is read as 1:
    // 0x2080 is 128 pixels at 2, 0x20 is 32 pixels at 1. The higher flag bits keep their place in
    // spriteFlags and must not leak into the magnification, as 0x807040 shows with 7 and 0x800000.
    for (const Case& c : {Case{0x2080, 128, 2, 0}, Case{0x20, 32, 1, 0}, Case{0x80000 | 0x1030, 48, 1, 0x80000},
                          Case{0x807000 | 0x40, 64, 7, 0x800000}}) {
        CMapObj object;
        LoadCharacterSprite(object, c.code, 97, 64, 16);
        EXPECT_EQ(object.cellSize, c.side) << std::hex << c.code;
        EXPECT_EQ(object.magnification, c.magnification) << std::hex << c.code;
        EXPECT_EQ(object.spriteFlags, c.flags) << std::hex << c.code;
        EXPECT_EQ(object.sheetX, 64);
        EXPECT_EQ(object.sheetY, 16);
    }
}

}  // namespace
}  // namespace qm
