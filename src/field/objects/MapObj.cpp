/*
 * Gives the objects of the field their common behaviour and the defaults their classes override.
 * LoadCharacterSprite unpacks a sprite code into cell size, magnification and flags; GetSpriteRect
 * turns these, with a frame and a facing, into a source cell that DrawSprite passes on to
 * DrawSpriteScaled. Update belongs in each frame before drawing, as it moves the counter and sets
 * the highlight that DrawMarker reads. Depth travels through the shared g_Framework.VertexDepth,
 * which has to be set before a sprite is drawn.
 */
#include "field/objects/MapObj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "field/map/MapMode.h"
#include "field/objects/MoveRules.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Files.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"

namespace qm {

CMapObj::~CMapObj() {
    lightRadius = 0.0;
    active = 0;
    ReleaseTexture(spriteSheet, nullptr);
    spriteSheet = nullptr;
}

std::int32_t CMapObj::GetLightRadius() const {
    if ((options & kBigLight) != 0) return 1280;
    if ((options & kSmallLight) != 0) return 600;
    return 0;
}

bool CMapObj::IsVisible() const { return true; }

// Returns -1 for an inactive object, which overrides such as the ice block's test before doing
// their own work. The counter only falls here and may run below 0.
std::int32_t CMapObj::Update(double, double, double, CMapMode& map, std::int32_t) {
    if (active == 0) return -1;
    --animationCounter;
    highlighted = map.selectedObject == this ? 1 : 0;
    return 0;
}

std::int32_t CMapObj::Draw(double, double, double) { return active != 0 ? 0 : -1; }

void CMapObj::DrawShadow(double, double, double) {}

std::uint32_t CMapObj::GetLightColour() const { return 0xd0000000; }

void CMapObj::Deactivate() {
    active = 0;
    lightRadius = 0.0;
}

// A sheet holds a row of walking frames per facing (right is the left row
// flipped) and larger pose cells below or beside them; the cell layout goes by
// the cell size over the magnification (32, 48 or 64); any other gives the
// 1-pixel cell at the sheet's corner.
std::int32_t CMapObj::GetSpriteRect(std::int32_t frame, std::uint32_t facing, std::int32_t& flip,
                                    std::int32_t& sourceX, std::int32_t& sourceY, std::int32_t& size) const {
    flip = 0;
    sourceX = 0;
    sourceY = 0;
    size = 1;
    std::int32_t row = frame;
    switch (facing) {
    case 0:
        row = 0;
        flip = kFlipHorizontal;
        break;
    case 1: row = 1; break;
    case 2: row = 0; break;
    case 3: row = 2; break;
    default: break;
    }
    // A single-facing body has only the first row, whichever way it faces.
    if ((bodyFlags & kSingleFacingBody) != 0) row = 0;
    // cellSize is the size as drawn, so the layout is found by dividing the magnification out: 96
    // at magnification 2 uses the 48-pixel layout. Frames 0 to 3 walk and later ones are poses; in
    // the 32 layout, frame 5 facing down is pose 1, a 48-pixel cell at (48, 48 * 1 + 96 = 144),
    // below the three walking rows.
    const std::int32_t c = cellSize / (magnification != 0 ? magnification : 1);
    const std::int32_t pose = frame - 4;
    switch (c) {
    case 32:
        if (frame < 4) size = 32, sourceX = 32 * frame, sourceY = 32 * row;
        else size = 48, sourceX = 48 * pose, sourceY = 48 * row + 96;
        break;
    case 48:
        if (frame < 4) {
            size = 48, sourceX = 48 * frame, sourceY = 48 * row;
        } else {
            size = 64;
            // Down and up poses share the line under the walking rows, up starting 128 pixels
            // further right. Sideways poses run down the column at 192, just right of the four
            // walking frames.
            if (facing == 1) sourceX = 64 * pose, sourceY = 144;
            else if (facing == 3) sourceX = 64 * pose + 128, sourceY = 144;
            else sourceX = 192, sourceY = 64 * pose;
        }
        break;
    case 64:
        if (frame < 4) size = 64, sourceX = 64 * frame, sourceY = 64 * row;
        else size = 96, sourceX = 96 * pose, sourceY = 96 * row + 192;
        break;
    default: flip = 0; break;
    }
    return 0;
}

std::int32_t CMapObj::DrawSprite(double atX, double atY, double zoom, std::int32_t frame, std::uint32_t facing,
                                 std::uint32_t colour, double scaleX, double scaleY) {
    std::int32_t flip = 0, cellX = 0, cellY = 0, size = 0;
    GetSpriteRect(frame, facing, flip, cellX, cellY, size);
    return DrawSpriteScaled(atX, atY, zoom, flip, cellX, cellY, size, colour, scaleX, scaleY) ? 1 : 0;
}

// The cell's bottom centre stands half a cell below the given point.
bool CMapObj::DrawSpriteScaled(double atX, double atY, double zoom, std::int32_t flip, std::int32_t cellX,
                               std::int32_t cellY, std::int32_t size, std::uint32_t colour, double scaleX,
                               double scaleY) {
    // Stretching leaves the bottom edge in place and grows upward: a 48-pixel cell at
    // magnification 1 spans atY - 24 to atY + 24, and with scaleY 2 it spans atY - 72 to atY + 24.
    // The zoom multiplies position and size alike, so atX and atY are unzoomed offsets from the
    // camera.
    const double drawn = static_cast<double>(magnification) * size;
    const double w = scaleX * drawn;
    const double h = scaleY * drawn;
    return DrawTextureRect(spriteSheet, flip, cellX + sheetX, cellY + sheetY, size, size, zoom * (atX - w / 2),
                           zoom * (atY - h + drawn / 2), zoom * w, zoom * h,
                           CornerColours{colour, colour, colour, colour});
}

double CMapObj::GetSpriteDepth() const {
    if ((options & kSortBack) != 0) return 0.98;
    // The higher the object floats, the smaller its depth: height 32 gives 0.95 - 0.25 = 0.70, or
    // 0.30 with kSortFront. The cap of 0.5, reached at height 64, keeps the front value from
    // falling below 0.05.
    const double lift = std::min(height / 128.0, 0.5);
    return (options & kSortFront) != 0 ? 0.95 - lift - 0.4 : 0.95 - lift;
}

namespace {

// One look of the marker, picked by bits 16 to 19 of the options: the ice block plates' 0x50000
// picks row 5. The highlight replaces the colour but keeps the picture and the hop.
struct MarkerRow {
    std::int32_t sourceY;
    std::uint32_t colour;
    bool hops;
};
constexpr std::array<MarkerRow, 7> kMarkerRows{{
    {176, 0xff20ffff, false},
    {160, 0xffffff00, true},
    {144, 0xff40ff40, true},
    {128, 0xffff8040, true},
    {176, 0xff808080, false},
    {176, 0xff40ff40, false},
    {112, 0xffff40ff, true},
}};

}  // namespace

// The marker floats over the object's head, hopping for the colours that
// hop, with an arrow below it that bobs by up to 3 pixels.
void CMapObj::DrawMarker(double atX, double atY, double zoom) {
    if (g_MapMarkersHidden != 0 || (options & (kNoEvent | kNoMarker)) != 0) return;
    g_Framework.VertexDepth = 0.1f;
    std::uint32_t row = (options >> 16) & 15;
    // The options word has room for 16 colours but there are 7: the rest
    // take the first.
    if (row >= kMarkerRows.size()) row = 0;
    const MarkerRow& marker = kMarkerRows[row];
    const std::uint32_t colour = highlighted != 0 ? 0xffff4040 : marker.colour;
    const CornerColours corners{colour, colour, colour, colour};
    const std::int32_t raise = marker.hops ? MarkerHopRaise(animationCounter) : 0;
    DrawTextureRect(g_SystemTexture, 0, 0, marker.sourceY, 48, 16, zoom * (atX - 24),
                    zoom * (std::trunc(atY) - raise - 48), 48 * zoom, 16 * zoom, corners);
    // A counter run below 0 bobs the arrow down instead.
    const std::int32_t bob = (animationCounter / 16) % 4;
    // The arrow moves one pixel every 16 counts: counter 40 gives bob 2 and draws it 2 pixels
    // higher, while -40 gives -2 and draws it 2 pixels lower.
    DrawTextureRect(g_SystemTexture, 0, 0, 192, 32, 16, zoom * (atX - 16), zoom * (atY - bob - 32), 32 * zoom,
                    16 * zoom, corners);
}
void CMapObj::DrawHoverLabel(CMapMode&, const CPlaneWindow&) {}
bool CMapObj::HasHoverLabel() const { return false; }
void CMapObj::ShowTargetMark() {}
std::uint32_t CMapObj::GetInteractFlags() const { return 0; }

// True means that StartEventByTrigger answered -1. An object without an event returns false, just
// as one whose event started does.
bool CMapObj::Activate(CMapMode& map, std::int32_t) {
    if ((options & kNoEvent) != 0 || index < kFirstEventSlot) return false;
    return map.StartEventByTrigger(2, index - kFirstEventSlot, this) == -1;
}

std::int32_t CMapObj::GetBaseKind() const { return 0; }

// Floating overrides the base kind. out is written only in that case, so a caller has to give it a
// value beforehand.
std::int32_t CMapObj::GetKind(std::int32_t* out) const {
    if ((options & kFloating) == 0) return GetBaseKind();
    if (out != nullptr) *out = 24;
    return 3;
}

bool CMapObj::IsUnclaimed() const { return false; }

void CMapObj::GetDrawPosition(double& outX, double& outY) const {
    outX = x;
    outY = y - height;
    if ((spriteFlags & kSpriteLowerQuarter) != 0)
        outY += cellSize / 4;
    else if ((spriteFlags & kSpriteLowerEighth) != 0)
        outY += cellSize / 8;
}

// A foot on a blocked tile moves a little over a tile to a free neighbour:
// down first, then sideways toward the free side, else up.
void CMapObj::GetFootPosition(const CMapMode& map, double& outX, double& outY) const {
    outX = x;
    outY = y;
    // Written as a negated range so that a NaN position fails it too and comes back unchanged,
    // before the casts to tile numbers.
    if (!(x >= 0.0 && y >= 0.0 && x < kMapSide * 32.0 && y < kMapSide * 32.0)) return;
    if (map.blockLayer.size() < kMapLayerCells) return;
    const auto tx = static_cast<std::int32_t>(x / 32);
    const auto ty = static_cast<std::int32_t>(y / 32);
    auto blocked = [&](std::int32_t cx, std::int32_t cy) { return map.BlockAt(cx, cy) >= 0; };
    if (!blocked(tx, ty) || ty >= 255) return;
    if (!blocked(tx, ty + 1)) {
        outY += 36;
        return;
    }
    if (tx < 1 || tx > 254) return;
    // Sideways needs exactly one free side. With both free or both blocked the foot goes up if
    // that tile is free, and otherwise stays where it is.
    const bool right = blocked(tx + 1, ty);
    const bool left = blocked(tx - 1, ty);
    const bool aboveFree = ty >= 1 && !blocked(tx, ty - 1);
    if (!right && left) outX += 36;
    else if (right && !left) outX -= 36;
    else if (aboveFree) outY -= 36;
}

bool CMapObj::IsInRange(double atX, double atY, double outer, double inner, double margin) const {
    const double d = std::hypot(atX - x, atY - y);
    // outer and inner count tiles, margin counts pixels and widens the ring at both ends: outer 3,
    // inner 1 and margin 16 accept distances above 16 and below 112. Both bounds are strict, so
    // with inner and margin 0 a point exactly on the object is out of range.
    return d < outer * 32 + margin && d + margin > inner * 32;
}

std::int32_t CMapObj::UpdateSortKey() {
    // A file may place an object at the far end of the 32-bit range, or give
    // it such a size: row and size are held well inside it, so that the
    // offsets below cannot overflow.
    constexpr std::int32_t kFarSize = 1 << 20;
    std::int32_t size = std::clamp(cellSize, -kFarSize, kFarSize);
    if ((spriteFlags & kSpriteHalfSort) != 0) size /= 2;
    // clamp would let a NaN through, and casting that to an integer is undefined, so a non-finite
    // y sorts as row 0.
    const double row = std::isfinite(y) ? std::clamp(y, -1.0e9, 1.0e9) : 0.0;
    // Larger sprites sort by their lower edge: at y = 100 a 32-pixel cell gives 100 and a 64-pixel
    // one 116. height is left out, so a floating object sorts by its place on the ground.
    sortKey = static_cast<std::int32_t>(row) + (size - 32) / 2;
    if ((options & kSortTop) != 0) sortKey += 299999;
    if ((options & kSortFront) != 0) sortKey += 99999;
    if ((options & kSortBack) != 0) sortKey -= 99999;
    return sortKey;
}

void CMapObj::UpdateLight() {
    const std::int32_t target = GetLightRadius();
    // Closes a sixteenth of the gap per call: from 0 toward 600 the radius becomes 37.5, then
    // about 72.7. Shrinking this way would leave a tiny remainder for very long, hence the cut to
    // 0 below 1.
    lightRadius += (target - lightRadius) / 16.0;
    if (target == 0 && lightRadius < 1.0) lightRadius = 0.0;
}

std::int32_t GetBlockSideValue(const CMapBlock& block, std::int32_t direction) {
    switch (direction) {
    case 0: return block.b;
    case 1: return block.d;
    case 2: return block.a;
    case 3: return block.c;
    default: return 0;
    }
}

// In 64 bits: a file's block may reach the 32-bit range's ends, whose width
// does not fit 32 bits.
void GetRectCentre(const CMapBlock& block, double& outX, double& outY) {
    const std::int64_t left = block.left, right = block.right, top = block.top, bottom = block.bottom;
    outX = static_cast<double>(left + (right - left) / 2);
    outY = static_cast<double>(top + (bottom - top) / 2);
}

bool SegmentHitsRect(const CMapBlock& block, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int64_t left = std::int64_t{block.left} - 32;
    const std::int64_t right = std::int64_t{block.right} + 32;
    const std::int64_t top = std::int64_t{block.top} - 32;
    const std::int64_t bottom = std::int64_t{block.bottom} + 32;
    const std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    auto positive = [&](std::int64_t cx, std::int64_t cy) { return ax * (by - cy) + bx * (cy - ay) + cx * (ay - by) >= 1; };
    const bool first = positive(left, top);
    // The sign tells on which side of the line through both points a corner of the widened
    // rectangle lies; four equal answers mean the line misses it. A segment of zero length gives 0
    // for every corner and so never hits, even inside the rectangle.
    if (positive(right, top) == first && positive(left, bottom) == first && positive(right, bottom) == first)
        return false;
    // The line may cross the rectangle beyond the segment's ends, so their extents must overlap
    // too. For a block of 64 to 128 on both axes, widened to 32 to 160, the segment (0, 100) to
    // (20, 100) passes the corner test but ends left of 32.
    return left <= std::max(ax, bx) && std::min(ax, bx) <= right && top <= std::max(ay, by) &&
           std::min(ay, by) <= bottom;
}

void LoadCharacterSprite(CMapObj& object, std::uint32_t code, std::int32_t fileNumber, std::int32_t offsetX,
                         std::int32_t offsetY) {
    // Without a texture cache the sheet is left alone, yet the layout fields below are still set.
    // A sheet already held is released before its slot is loaded again.
    if (TextureCacheExists()) {
        if (object.spriteSheet != nullptr) ReleaseTexture(object.spriteSheet, nullptr);
        char name[32];
        std::snprintf(name, sizeof name, "character\\%03d", static_cast<int>(fileNumber));
        LoadTexture(MakeDataPath(name).c_str(), object.spriteSheet, kPictureColourKey);
    }
    // Bits 0 to 11 are the cell size, 12 to 14 the magnification, and the rest stay in place as
    // flags: 0x2060 means 96 pixels at magnification 2. A magnification of 0 is stored as 1, since
    // the drawn size is multiplied by it.
    object.cellSize = static_cast<std::int32_t>(code & 0xfff);
    const auto magnification = static_cast<std::int32_t>((code >> 12) & 7);
    object.magnification = magnification == 0 ? 1 : magnification;
    object.spriteFlags = code & 0xffff8000u;
    object.sheetX = offsetX;
    object.sheetY = offsetY;
}

}  // namespace qm
