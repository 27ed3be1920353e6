/*
 * Places and draws textured lights that follow units or stand at a fixed point. Each Update checks
 * the frame against the effect's end before calling the base Update, and each Draw derives
 * brightness, width or layout afresh from the frame. The column and the beam are built from the
 * same three pieces: the lower half of the cell as a foot, then the upper half twice, as a body
 * and as a fading end. The beam reads its units' positions while drawing, whereas the other two
 * store theirs in x and y.
 */
#include "battle/effects/LightEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "battle/effects/EffectDrawing.h"
#include "field/objects/MoveObj.h"
#include "platform/Device.h"

namespace qm {

namespace {
}

// --- the bird of light ------------------------------------------------------------------

CPhoenixEffect::CPhoenixEffect(CMoveObj* followed, std::int32_t newBlend, std::int32_t newStep)
    : step(newStep == 0 ? 1 : newStep), unit(followed) {
    LoadBattleEffectImage(32, texture);
    cellWidth = 64;
    cellHeight = 64;
    blend = newBlend;
    Place();
}

void CPhoenixEffect::Place() {
    if (unit == nullptr) return;
    unit->GetDrawPosition(x, y);
    // With step 2 the bird is 40 pixels above the unit at frame 0, level with it at frame 20 and
    // 38 below at frame 39. A negative step reverses this, starting below and moving up.
    y -= (20 - frame) * step;
}

bool CPhoenixEffect::Update() {
    Place();
    if (frame > 39) Finish();
    return CActionEffect::Update();
}

void CPhoenixEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    // Two neighbouring cells overlap at a time, and base is the older one. At frame 12 base is 0,
    // so t is 12 and then 4, and both cells are drawn at brightness 4 of 8.
    const std::int32_t base = (frame - 1) / 8 - 1;
    for (std::int32_t k = 0; k < 2; ++k) {
        const std::int32_t t = frame - 8 * (base + k);
        const std::int32_t cell = step < 0 ? base + k : 3 - base - k;
        // The first and last cells have no neighbour to blend with, so the bird rises out of the
        // dark over frames 1 to 8 and sinks back after frame 32.
        if (cell < 0 || cell >= 4) continue;
        const std::int32_t bright = std::clamp(8 - std::abs(t - 8), 0, 8);
        // The fade darkens red, green and blue and leaves alpha alone. The two brightness values
        // add up to 8 from frame 1 to frame 40, which keeps the total light steady where both
        // cells are drawn.
        const auto channel = [&](int shift) {
            return ((((colour >> shift) & 0xff) * static_cast<Colour>(bright)) / 8) << shift;
        };
        const Colour drawn = (colour & 0xff000000u) | channel(16) | channel(8) | channel(0);
        // The four cells lie two to a row, so cell 3 is read from (64, 64).
        DrawEffectCell(texture, flip, cellWidth * (cell % 2), cellHeight * (cell / 2), cellWidth, cellHeight,
                       static_cast<int>(x), static_cast<int>(y), cellWidth, cellHeight, SameCorners(drawn), cameraX,
                       cameraY, zoom);
    }
}

// --- the column of light ----------------------------------------------------------------

CSpotLightEffect::CSpotLightEffect(CMoveObj* followed, std::int32_t newBlend, Colour newColour) : unit(followed) {
    LoadBattleEffectImage(33, texture);
    cellWidth = 64;
    cellHeight = 64;
    blend = newBlend;
    colour = newColour;
    if (unit != nullptr) {
        x = unit->x;
        y = unit->y;
    }
}

// Leaves unit null, so Update keeps the column at the given point.
CSpotLightEffect::CSpotLightEffect(std::int32_t atX, std::int32_t atY, double newHeight, double newWidth,
                                   std::int32_t newLength)
    : length(newLength), heightFactor(newHeight), widthFactor(newWidth) {
    LoadBattleEffectImage(107, texture);
    cellWidth = 64;
    cellHeight = 64;
    blend = 2;
    x = atX;
    y = atY;
}

bool CSpotLightEffect::Update() {
    if (unit != nullptr) {
        x = unit->x;
        y = unit->y;
    }
    if (frame >= length) Finish();
    return CActionEffect::Update();
}

std::int32_t CSpotLightEffect::CurrentWidth() const {
    const std::int32_t h = length / 2;
    // A short column has a quarter of 0: held at 1.
    const std::int32_t quarter = std::max(h / 2, 1);
    const std::int32_t full = static_cast<std::int32_t>(cellWidth * widthFactor);
    // For length 48 and full width 64, the width is 32 at frame 6, 64 from frame 12 to 36, 32 at
    // frame 42 and 0 at 48.
    if (frame <= h / 2) return full * frame / quarter;
    if (frame <= 3 * h / 2) return full;
    // An odd length can let frame pass 2 * h, so the negative result is held at 0.
    return std::max(full * (2 * h - frame) / quarter, 0);
}

void CSpotLightEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    const std::int32_t w = CurrentWidth();
    const std::int32_t hh = cellHeight / 2;
    // Only the body and the top are stretched; the foot keeps half a cell. With a factor of 4 the
    // column is 128, so the foot covers y to y + 32, the body y - 128 to y and the top y - 256 to
    // y - 128.
    const std::int32_t column = static_cast<std::int32_t>(hh * heightFactor);
    const int atX = static_cast<int>(x);
    DrawEffectCell(texture, flip, 0, hh, cellWidth, cellHeight - hh, atX, static_cast<int>(y + hh / 2), w, hh,
                   SameCorners(colour), cameraX, cameraY, zoom);
    DrawEffectCell(texture, flip, 0, 0, cellWidth, hh, atX, static_cast<int>(y - column / 2), w, column,
                   SameCorners(colour), cameraX, cameraY, zoom);
    const Colour clear = WithAlpha(colour, 0);
    // The lower corners carry the body's colour, so the two pieces meet without a step in
    // brightness.
    DrawEffectCell(texture, flip, 0, 0, cellWidth, hh, atX, static_cast<int>(y - 3 * column / 2), w, column,
                   CornerColours{clear, clear, colour, colour}, cameraX, cameraY, zoom);
}

// --- the beam ---------------------------------------------------------------------------

CBeamEffect::CBeamEffect(CMoveObj* from, CMoveObj* to, std::int32_t image, double newStretch)
    : first(from), second(to), stretch(newStretch) {
    LoadBattleEffectImage(image, texture);
    cellWidth = 64;
    cellHeight = 64;
    blend = 2;
}

bool CBeamEffect::Update() {
    if (frame >= length) Finish();
    return CActionEffect::Update();
}

// Laid out like the column of light, standing on the first unit and pointing at
// the second: the foot behind the first unit, the stretched body, then the
// fading tail.
void CBeamEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running() || first == nullptr || second == nullptr) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    double fromX = 0.0, fromY = 0.0, toX = 0.0, toY = 0.0;
    first->GetDrawPosition(fromX, fromY);
    second->GetDrawPosition(toX, toY);
    const double distance = std::hypot(toX - fromX, toY - fromY);
    // Units on the same spot give no direction, and the divisions below would be by 0.
    if (distance <= 0.0) return;
    const double ux = (toX - fromX) / distance;
    const double uy = (toY - fromY) / distance;
    // The unturned picture points up the screen: a second unit straight above gives -pi/2 + pi/2 =
    // 0.
    const double angle = std::atan2(uy, ux) + kPi / 2;
    // With length 48, frame 12 gives 36 * 64 / 48 = 48 pixels.
    const double width = static_cast<double>((length - frame) * cellWidth / std::max(length, 1));
    const std::int32_t hh = cellHeight / 2;
    // The beam's reach comes from the stretch alone; the distance between the units serves only to
    // find the direction.
    const double body = hh * stretch;
    const auto piece = [&](std::int32_t sourceY, std::int32_t sourceH, double along, double height,
                           const CornerColours& colours) {
        DrawEffectRotated(texture, flip, 0, sourceY, cellWidth, sourceH, colours, angle, cameraX, cameraY, zoom,
                          fromX + ux * along, fromY + uy * along, width, height);
    };
    piece(hh, cellHeight - hh, -hh / 2.0, hh, SameCorners(colour));
    // Centres are measured along the beam from the first unit. A stretch of 2 makes the body 64
    // long, covering 0 to 64, and the tail centred at 96 covers 64 to 128.
    piece(0, hh, body / 2, body, SameCorners(colour));
    const Colour clear = WithAlpha(colour, 0);
    piece(0, hh, body * 1.5, body, CornerColours{clear, clear, colour, colour});
}

}  // namespace qm
