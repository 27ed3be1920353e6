#include "field/objects/MapObj.h"

#include <algorithm>

#include "field/map/MapMode.h"
#include "platform/Drawing.h"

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

// The sheet layout and the sprite drawing come with the map drawing; until
// then a sprite is the 1-pixel cell at the sheet's corner and draws nothing.
// A sheet holds a row of walking frames per facing (right is the left row
// flipped) and larger pose cells below or beside them; the cell layout goes by
// the cell size over the magnification.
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
    const double drawn = static_cast<double>(magnification) * size;
    const double w = scaleX * drawn;
    const double h = scaleY * drawn;
    return DrawTextureRect(spriteSheet, flip, cellX + sheetX, cellY + sheetY, size, size, zoom * (atX - w / 2),
                           zoom * (atY - h + drawn / 2), zoom * w, zoom * h,
                           CornerColours{colour, colour, colour, colour});
}

double CMapObj::GetSpriteDepth() const {
    if ((options & kSortBack) != 0) return 0.98;
    const double lift = std::min(height / 128.0, 0.5);
    return (options & kSortFront) != 0 ? 0.95 - lift - 0.4 : 0.95 - lift;
}

void CMapObj::DrawMarker(double, double, double) {}
void CMapObj::DrawHoverLabel(std::int32_t, std::int32_t) {}
bool CMapObj::HasHoverLabel() const { return false; }
void CMapObj::ShowTargetMark() {}
std::uint32_t CMapObj::GetInteractFlags() const { return 0; }

bool CMapObj::Activate(CMapMode& map, std::int32_t) {
    if ((options & kNoEvent) != 0 || index < kFirstEventSlot) return false;
    return map.StartEventByTrigger(2, index - kFirstEventSlot, this) == -1;
}

std::int32_t CMapObj::GetBaseKind() const { return 0; }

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

// Moving the foot off a blocked tile belongs to the movement code; until it
// exists the foot is the position itself.
void CMapObj::GetFootPosition(const CMapMode&, double& outX, double& outY) const {
    outX = x;
    outY = y;
}

std::int32_t CMapObj::UpdateSortKey() {
    std::int32_t size = cellSize;
    if ((spriteFlags & kSpriteHalfSort) != 0) size /= 2;
    sortKey = static_cast<std::int32_t>(y) + (size - 32) / 2;
    if ((options & kSortTop) != 0) sortKey += 299999;
    if ((options & kSortFront) != 0) sortKey += 99999;
    if ((options & kSortBack) != 0) sortKey -= 99999;
    return sortKey;
}

void CMapObj::UpdateLight() {
    const std::int32_t target = GetLightRadius();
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

void GetRectCentre(const CMapBlock& block, double& outX, double& outY) {
    outX = static_cast<double>(block.left + (block.right - block.left) / 2);
    outY = static_cast<double>(block.top + (block.bottom - block.top) / 2);
}

bool SegmentHitsRect(const CMapBlock& block, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int64_t left = std::int64_t{block.left} - 32;
    const std::int64_t right = std::int64_t{block.right} + 32;
    const std::int64_t top = std::int64_t{block.top} - 32;
    const std::int64_t bottom = std::int64_t{block.bottom} + 32;
    const std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    auto positive = [&](std::int64_t cx, std::int64_t cy) { return ax * (by - cy) + bx * (cy - ay) + cx * (ay - by) >= 1; };
    const bool first = positive(left, top);
    if (positive(right, top) == first && positive(left, bottom) == first && positive(right, bottom) == first)
        return false;
    return left <= std::max(ax, bx) && std::min(ax, bx) <= right && top <= std::max(ay, by) &&
           std::min(ay, by) <= bottom;
}

}  // namespace qm
