// The map mode's view origin, screen tint and party placement.
#include <algorithm>
#include <cmath>

#include "field/map/MapMode.h"

namespace qm {

namespace {

// Below 0 becomes 0, then above the far edge less the view becomes that: on a
// map smaller than the view the origin goes negative.
double HoldInMap(double origin, std::int32_t tiles, double view) {
    if (origin < 0.0) origin = 0.0;
    const double far = tiles * 32.0 - view;
    if (origin > far) origin = far;
    return origin;
}

}  // namespace

void CMapMode::GetViewOrigin(double& outX, double& outY) const {
    const double viewWidth = kMapScreenWidth / zoom;
    const double viewHeight = kMapScreenHeight / zoom;
    double x = HoldInMap(cameraX - viewWidth / 2.0, width, viewWidth);
    double y = HoldInMap(cameraY - viewHeight / 2.0, height, viewHeight);
    outX = HoldInMap(x + shakeX, width, viewWidth);
    outY = HoldInMap(y + shakeY, height, viewHeight);
}

void CMapMode::SetScreenTint(std::uint32_t colour) {
    screenTint.fill(colour);
    tintSet = 1;
}

std::uint32_t BlendTintColour(std::uint32_t current, std::uint32_t added) {
    const std::uint32_t oldAlpha = current >> 24;
    const std::uint32_t newAlpha = added >> 24;
    const double total = static_cast<double>(oldAlpha + newAlpha);
    std::uint32_t colour = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double oldPart = std::round(((current >> shift) & 0xff) * (oldAlpha / total));
        const double sum = std::round(oldPart + ((added >> shift) & 0xff) * (newAlpha / total));
        colour |= (static_cast<std::uint32_t>(sum) & 0xff) << shift;
    }
    const std::uint32_t alpha = oldAlpha + (255 - oldAlpha) * newAlpha / 255;
    return alpha << 24 | colour;
}

void CMapMode::BlendScreenTint(const std::array<std::uint32_t, 4>& colours) {
    tintSet = 1;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // Two clear colours have no weight to share: the blend ends here.
        if ((screenTint[corner] >> 24) == 0 && (colours[corner] >> 24) == 0) return;
        screenTint[corner] = BlendTintColour(screenTint[corner], colours[corner]);
    }
}

void CMapMode::PlacePartyMember(std::int32_t member) {
    if (member < 0 || member >= kPartyUnitCount) return;
    std::int32_t dx = 0, dy = 0;
    if (member > 0) {
        dx = (member % 2) * 30 - 15;
        dy = (member / 3) * 30 - 15;
    }
    // A file may put the start tile far beyond the 32-bit pixel range: the
    // point is held well inside it before it becomes an integer.
    const auto pixel = [](double value) {
        return std::isfinite(value) ? static_cast<std::int32_t>(std::clamp(value, -1.0e9, 1.0e9)) : 0;
    };
    factory_->PlacePartyUnit(*this, Unit(member), member, pixel(cameraX + dx), pixel(cameraY + dy), mapOption);
}

std::int32_t CompareSortKey(const CMapObj* a, const CMapObj* b) {
    if (b == nullptr) return a == nullptr ? 0 : -1;
    if (a == nullptr) return 1;
    if (a->sortKey != b->sortKey) return a->sortKey < b->sortKey ? -1 : 1;
    return a->index < b->index ? -1 : a->index > b->index ? 1 : 0;
}

}  // namespace qm
