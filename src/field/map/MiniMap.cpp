// A place's plan in a render texture, and the map's corner view of it.
#include "field/map/MiniMap.h"

#include <algorithm>
#include <array>

#include "field/map/MapMode.h"
#include "field/objects/MapPoints.h"
#include "field/objects/Pickups.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"

namespace qm {

namespace {

constexpr std::int32_t kSeenBlock = 5;  // the seen grid keeps one byte per 5 x 5 cells
constexpr std::int32_t kUnseen = 5;
constexpr Colour kPlanBackground = 0xffffffb0;
constexpr std::uint32_t kPlanSwapsGround = 0x2;  // place flag: open ground and class 1 trade places
constexpr std::uint32_t kPlanByUpperLayer = 0x4;  // place flag: cells with an upper chip are walls
constexpr std::int32_t kOpenFloorChip = 2597;
constexpr std::int32_t kMiniMapTextureSide = 512;  // 256 cells of 2 pixels
constexpr std::int32_t kBoxLeft = 776;
constexpr std::int32_t kBoxSide = 240;
constexpr Colour kMiniMapColour = 0x90ffffff;
constexpr Colour kOutsideMapColour = 0x90ffffb0;
constexpr Colour kMemberColour = 0x90ff4000;

struct ClassColours {
    Colour fill;  // 0: the background shows
    Colour edge;  // 0: no edge
};
// Indexed by the class AreaMapCellClass returns, 0 to 5. Class 0 and unseen cells both show the
// background; only the red edge tells them apart.
constexpr std::array<ClassColours, 6> kClassColours{{
    {0, 0},
    {0xffd0c0ff, 0xff0000b0},
    {0xffc0c080, 0xff000000},
    {0xffddbb44, 0xff804020},
    {0xffb08040, 0xff402010},
    {0, 0xffff0000},
}};

bool IsSeen(std::int32_t place, std::int32_t x, std::int32_t y) {
    if (place < 0 || place >= kPlaceCount) return false;
    const auto& grid = g_GameRecord.placeMaps[static_cast<std::size_t>(place)];
    if (!grid || grid->cells.empty()) return false;
    // Cell (12, 7) lies in block (2, 1), byte 22 of a grid 20 blocks wide. The division would put
    // -1 in block 0, so the caller turns negative cells away first.
    const std::int32_t bx = x / kSeenBlock;
    const std::int32_t by = y / kSeenBlock;
    if (bx >= grid->width || by >= grid->height) return false;
    const auto at = static_cast<std::size_t>(by) * static_cast<std::size_t>(grid->width) + static_cast<std::size_t>(bx);
    return at < grid->cells.size() && grid->cells[at] != 0;
}

// Block types 0..3 are classes 1..4; the rest are solid.
std::int32_t ClassOfBlock(const CMapMode& source, std::int32_t x, std::int32_t y) {
    const std::int32_t block = source.BlockAt(x, y);
    // A block outside the table counts as open ground, while a listed block with a type outside
    // 0..3 is class 4.
    if (block < 0 || static_cast<std::size_t>(block) >= source.blocks.size()) return 0;
    const std::int32_t type = source.blocks[static_cast<std::size_t>(block)].type;
    return type >= 0 && type <= 3 ? type + 1 : 4;
}

void Fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour) {
    FillRectangle(x1, y1, x2, y2, CornerColours{colour, colour, colour, colour});
}

}  // namespace

// The seen grid is looked up by place but the tiles come from source, so the two must belong
// together. The upper-layer plan returns before the swap and so wins where a place has both flags.
// Cells off the map square count as unseen, which lets callers ask for any neighbour.
std::int32_t AreaMapCellClass(const CMapMode& source, std::int32_t place, std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= kMapSide || y >= kMapSide || !IsSeen(place, x, y)) return kUnseen;
    const std::uint32_t flags = place < kPlaceCount ? g_AreaTable[static_cast<std::size_t>(place)].mapOptions : 0;
    if ((flags & kPlanByUpperLayer) != 0) {
        if (source.Tile(1, x, y) >= 1) return 4;
        if (source.Tile(0, x, y) == kOpenFloorChip) return 0;
        return ClassOfBlock(source, x, y);
    }
    std::int32_t cellClass = ClassOfBlock(source, x, y);
    if ((flags & kPlanSwapsGround) != 0 && cellClass <= 1) cellClass = 1 - cellClass;
    return cellClass;
}

void DrawAreaMap(TextureSlot& texture, std::int32_t width, std::int32_t height, std::int32_t cell, bool markers,
                 std::int32_t place, const CMapMode& source) {
    CTextureRecord* const previous = g_Framework.renderTarget;
    if (!SetRenderTexture(&texture)) return;
    ClearScreen(kPlanBackground);
    width = std::clamp(width, 0, kMapSide);
    height = std::clamp(height, 0, kMapSide);
    // The outermost ring is never painted and stays background: a width of 50 runs x from 1 to 48.
    for (std::int32_t x = 1; x <= width - 2; ++x) {
        for (std::int32_t y = 1; y <= height - 2; ++y) {
            const std::int32_t cellClass = AreaMapCellClass(source, place, x, y);
            const ClassColours& colours = kClassColours[static_cast<std::size_t>(cellClass)];
            const std::int32_t left = x * cell, top = y * cell, right = (x + 1) * cell, bottom = (y + 1) * cell;
            if (colours.fill != 0) Fill(left, top, right, bottom, colours.fill);
            if (cellClass == 0) continue;
            // The higher class of two neighbours draws the edge, one pixel inside its own cell, so
            // a border gets one line. At 2 pixels a cell, a wall with lower ground left and right
            // is all edge colour.
            if (AreaMapCellClass(source, place, x - 1, y) < cellClass) Fill(left, top, left + 1, bottom, colours.edge);
            if (AreaMapCellClass(source, place, x + 1, y) < cellClass)
                Fill(right - 1, top, right, bottom, colours.edge);
            if (AreaMapCellClass(source, place, x, y - 1) < cellClass) Fill(left, top, right, top + 1, colours.edge);
            if (AreaMapCellClass(source, place, x, y + 1) < cellClass)
                Fill(left, bottom - 1, right, bottom, colours.edge);
        }
    }
    if (markers) {
        for (std::int32_t slot = kFirstMovePointSlot; slot < kObjectSlotCount; ++slot) {
            const CMapObj* object = source.objects[static_cast<std::size_t>(slot)];
            if (object == nullptr || object->active == 0) continue;
            int sourceX = 0;
            if (dynamic_cast<const CChangeMapObj*>(object) != nullptr)
                sourceX = 240;
            else if (dynamic_cast<const CTresureObj*>(object) != nullptr && object->IsUnclaimed())
                sourceX = 224;
            else
                continue;
            // Objects stand in map pixels, 32 to a cell: x = 336 is cell 10, and at 2 pixels a
            // cell the icon spans 16 to 24, centred on the cell's corner.
            const auto cx = static_cast<std::int32_t>(object->x / 32.0);
            const auto cy = static_cast<std::int32_t>(object->y / 32.0);
            // Only an unseen cell is above 4: a marker stays hidden until its block has been seen.
            if (AreaMapCellClass(source, place, cx, cy) > 4) continue;
            DrawTextureRect(g_SystemTexture, 0, sourceX, 104, 8, 8, cx * cell - 4, cy * cell - 4, 8, 8);
        }
    }
    // SetRenderTexture takes the address of a slot and previous is const, hence the copy. With no
    // earlier target it gets null.
    CTextureRecord* restore = previous;
    SetRenderTexture(restore != nullptr ? &restore : nullptr);
}

// The span reaches 60 texels either side of the camera and is cut at the left or top edge: 100
// gives {40, 120}, 40 gives {0, 100}. The far edge is not cut.
MiniMapSpan MiniMapSource(std::int32_t cameraTexel) {
    if (cameraTexel < 60) return {0, cameraTexel + 60};
    return {cameraTexel - 60, 120};
}

void RenderMiniMap(CMapMode& map) {
    if (map.miniMapTexture == nullptr || !map.miniMapTexture->renderTarget) {
        map.miniMapTexture = nullptr;
        if (!CreateRenderTexture(map.miniMapTexture, kMiniMapTextureSide, kMiniMapTextureSide)) return;
    }
    // The 2 pixels a cell match the 16.0 divisors in DrawMiniMap and the texture's side; the three
    // change together.
    DrawAreaMap(map.miniMapTexture, map.width, map.height, 2, true, map.areaNumber, map);
}

void DrawMiniMap(const CMapMode& map, std::int32_t top) {
    const MiniMapSpan spanX = MiniMapSource(static_cast<std::int32_t>(map.cameraX / 16.0));
    const MiniMapSpan spanY = MiniMapSource(static_cast<std::int32_t>(map.cameraY / 16.0));
    // What the span lacks of 120 texels becomes a strip before the map, at 2 screen pixels a
    // texel, so the camera stays at the box's centre: with {0, 100}, mapLeft is 816 and texel 40
    // lands on 896.
    const std::int32_t mapLeft = kBoxLeft + 2 * (120 - spanX.size);
    const std::int32_t mapTop = top + 2 * (120 - spanY.size);
    if (mapLeft > kBoxLeft) Fill(kBoxLeft, top, mapLeft, top + kBoxSide, kOutsideMapColour);
    // Starting at mapLeft keeps the two translucent strips from overlapping in the corner and
    // blending twice.
    if (mapTop > top) Fill(mapLeft, top, kBoxLeft + kBoxSide, mapTop, kOutsideMapColour);
    const Colour tint = kMiniMapColour;
    DrawTextureRect(map.miniMapTexture, 0, spanX.start, spanY.start, spanX.size, spanY.size, mapLeft, mapTop,
                    2 * spanX.size, 2 * spanY.size, CornerColours{tint, tint, tint, tint});
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CMoveObj* member = map.unitTable[static_cast<std::size_t>(slot)];
        if (member == nullptr || member->active == 0) continue;
        const auto px = mapLeft + 2 * (static_cast<std::int32_t>(member->x / 16.0) - spanX.start);
        const auto py = mapTop + 2 * (static_cast<std::int32_t>(member->y / 16.0) - spanY.start);
        // Only the centre is tested, so a square may reach 2 pixels past the box. The frame, drawn
        // afterwards, overlaps the box by 3 pixels on each side.
        if (px < kBoxLeft || px >= kBoxLeft + kBoxSide || py < top || py >= top + kBoxSide) continue;
        Fill(px - 2, py - 2, px + 2, py + 2, kMemberColour);
    }
    // The frame: edges stretched from 8 x 8 cells, mirrored on the far sides.
    constexpr int kBoth = kFlipHorizontal | kFlipVertical;
    DrawTextureRect(g_SystemTexture, 0, 232, 112, 8, 8, kBoxLeft, top - 5, kBoxSide, 8);
    DrawTextureRect(g_SystemTexture, kFlipVertical, 232, 112, 8, 8, kBoxLeft, top + 237, kBoxSide, 8);
    // 771 and 1013 are kBoxLeft - 5 and the box's right edge less 3, written out: they must follow
    // if the box moves.
    DrawTextureRect(g_SystemTexture, 0, 248, 112, 8, 8, 771, top, 8, kBoxSide);
    DrawTextureRect(g_SystemTexture, kFlipHorizontal, 248, 112, 8, 8, 1013, top, 8, kBoxSide);
    DrawTextureRect(g_SystemTexture, 0, 224, 112, 8, 8, 771, top - 5, 8, 8);
    DrawTextureRect(g_SystemTexture, kFlipVertical, 224, 112, 8, 8, 771, top + 237, 8, 8);
    DrawTextureRect(g_SystemTexture, kFlipHorizontal, 224, 112, 8, 8, 1013, top - 5, 8, 8);
    DrawTextureRect(g_SystemTexture, kBoth, 224, 112, 8, 8, 1013, top + 237, 8, 8);
}

void ReleaseMiniMap(CMapMode& map) { ReleaseTexture(map.miniMapTexture, nullptr); }

}  // namespace qm
