#include "field/objects/MoveRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "field/map/MapMode.h"

namespace qm {

namespace {

// The distance between two angles round the circle.
double AngleGap(double a, double b) {
    // A gap under one turn is its own remainder: most are.
    double gap = std::fabs(a - b);
    if (!(gap < 2.0 * std::numbers::pi)) gap = std::fmod(gap, 2.0 * std::numbers::pi);
    if (gap > std::numbers::pi) gap = 2.0 * std::numbers::pi - gap;
    return gap;
}

}  // namespace

std::int32_t AngleToDirection(double angle, std::int32_t current) {
    if (!std::isfinite(angle)) return current;
    for (std::int32_t k = 0; k < 4; ++k)
        if (AngleGap(angle, k * std::numbers::pi / 2.0) < 0.7) return k;
    if (current >= 0 && current < 4) {
        const std::int32_t opposite = (current + 2) % 4;
        if (AngleGap(angle, opposite * std::numbers::pi / 2.0) < 0.9) return opposite;
    }
    return current;
}

void DirectionStep(std::int32_t direction, std::int32_t& outDx, std::int32_t& outDy) {
    outDx = 0;
    outDy = 0;
    switch (direction) {
    case 0: outDx = 1; break;
    case 1: outDy = 1; break;
    case 2: outDx = -1; break;
    case 3: outDy = -1; break;
    default: break;
    }
}

std::int32_t MarkerHopRaise(std::int32_t animationCounter) {
    // |INT_MIN| does not exist: take the remainder first.
    std::int32_t t = animationCounter % 96;
    if (t < 0) t = -t;
    std::int32_t length = 20;
    while (t >= 1 && length >= 9) {
        if (t < length) {
            const std::int32_t half = length / 2;
            const std::int32_t off = t > half ? t - half : half - t;
            return static_cast<std::int32_t>((half * half - off * off) * 0.15);
        }
        t -= length;
        length = static_cast<std::int32_t>(length * 0.8);
    }
    return 0;
}

std::int32_t FindBlockAt(const CMapMode& map, double x, double y, std::int32_t leastType, bool drifting) {
    if (!std::isfinite(x) || !std::isfinite(y) || map.blockLayer.size() < kMapLayerCells) return -1;
    // Far outside the layer nothing is near; this also keeps the casts defined.
    if (x < -64.0 || y < -64.0 || x > kMapSide * 32.0 + 64.0 || y > kMapSide * 32.0 + 64.0) return -1;
    const auto tx = static_cast<std::int32_t>(x / 32.0 - 1.0);
    const auto ty = static_cast<std::int32_t>(y / 32.0 - 1.0);
    // Most places have no block near: inside the layer, one look at the nine
    // tiles tells (the numbers' AND is negative only when every one is).
    if (tx >= 0 && ty >= 0 && tx + 3 <= kMapSide && ty + 3 <= kMapSide) {
        const std::int32_t* c = map.blockLayer.data() + static_cast<std::size_t>(tx) * kMapSide + ty;
        const std::int32_t all = (c[0] & c[1] & c[2]) & (c[kMapSide] & c[kMapSide + 1] & c[kMapSide + 2]) &
                                 (c[2 * kMapSide] & c[2 * kMapSide + 1] & c[2 * kMapSide + 2]);
        if (all < 0) return -1;
    }
    // The 3 x 3 tiles clipped to the layer, column by column; a column's
    // tiles lie side by side in the layer.
    const std::int32_t firstX = std::max(tx, 0);
    const std::int32_t endX = std::min(tx + 3, kMapSide);
    const std::int32_t firstY = std::max(ty, 0);
    const std::int32_t endY = std::min(ty + 3, kMapSide);
    const std::size_t blockCount = map.blocks.size();
    std::int32_t remembered = -1;
    for (std::int32_t cx = firstX; cx < endX; ++cx) {
        const std::int32_t* column = map.blockLayer.data() + static_cast<std::size_t>(cx) * kMapSide;
        for (std::int32_t cy = firstY; cy < endY; ++cy) {
            const std::int32_t number = column[cy];
            // A negative number turns into a size past any block count.
            if (static_cast<std::size_t>(number) >= blockCount) continue;
            const std::int32_t type = map.blocks[static_cast<std::size_t>(number)].type;
            if (type < leastType) continue;
            if (!drifting || type > kBlockHole) return number;
            if (remembered < 0) remembered = number;
        }
    }
    return remembered;
}

}  // namespace qm
