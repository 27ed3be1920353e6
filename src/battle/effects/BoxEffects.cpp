/*
 * Draws battle effects from plain colour, as rectangles and lines placed through the camera origin
 * and zoom. Both box types end in FillBox, which sets the blend mode and passes the current
 * position to FillEffectRect. The spiralling box moves only in its constructor and Update, through
 * Place; its Draw just picks corner alphas from the frame, so a skipped draw does not alter its
 * path.
 */
#include "battle/effects/BoxEffects.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/EffectDrawing.h"
#include "field/objects/MoveObj.h"
#include "platform/Device.h"

namespace qm {

CBoxEffect::CBoxEffect(double atX, double atY, std::int32_t w, std::int32_t h, std::int32_t newBlend,
                       const CornerColours& newColours)
    : width(w), height(h), blend(newBlend), colours(newColours) {
    x = atX;
    y = atY;
}

void CBoxEffect::FillBox(const CornerColours& drawn, double cameraX, double cameraY, double zoom) {
    SetBlendMode(static_cast<std::uint32_t>(blend));
    FillEffectRect(static_cast<int>(x), static_cast<int>(y), width, height, drawn, cameraX, cameraY, zoom);
}

void CBoxEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (life >= 0) return;
    FillBox(colours, cameraX, cameraY, zoom);
}

// --- spiralling boxes -------------------------------------------------------------------

CHolyConcentrateEffect::CHolyConcentrateEffect(CMoveObj* followed, std::int32_t newLength, double startAngle,
                                               double speed, std::int32_t newRadius, std::int32_t w, std::int32_t h,
                                               std::int32_t newBlend, const CornerColours& newColours)
    : CBoxEffect(0, 0, w, h, newBlend, newColours), unit(followed), length(std::max(newLength, 1)),
      angle(startAngle), angularSpeed(speed), radius(newRadius) {
    Place();
}

void CHolyConcentrateEffect::Place() {
    // The product comes before the integer division to keep precision: length 30, frame 10 and
    // radius 90 give 20 * 90 / 30 = 60. The constructor holds length at 1 or more, so the divisor
    // is not 0.
    const std::int32_t r = (length - frame) * radius / length;
    double atX = 0.0, atY = 0.0;
    if (unit != nullptr) {
        atX = unit->x;
        atY = unit->y;
    }
    x = atX + std::cos(angle) * r;
    // FillEffectRect centres the box, so lifting it by half its height rests its lower edge on the
    // unit's point once the radius reaches 0. The 0.75 flattens the ring vertically.
    y = atY - height / 2 + std::sin(angle) * r * 0.75;
}

bool CHolyConcentrateEffect::Update() {
    angle += angularSpeed;
    Place();
    if (frame > length) Finish();
    return CActionEffect::Update();
}

void CHolyConcentrateEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (life >= 0) return;
    const std::int32_t half = length / 2;
    // This test also guards the division below: a length of 1 makes half 0, and frame 0 then
    // returns here.
    if (frame >= half) {
        FillBox(colours, cameraX, cameraY, zoom);
        return;
    }
    // Each corner keeps its own alpha as the peak: length 20 gives half 10, so at frame 5 an alpha
    // of 200 is drawn as 100.
    const auto faded = [&](Colour c) { return WithAlpha(c, AlphaOf(c) * frame / half); };
    FillBox({faded(colours.topLeft), faded(colours.topRight), faded(colours.bottomLeft), faded(colours.bottomRight)},
            cameraX, cameraY, zoom);
}

// --- line -------------------------------------------------------------------------------

CLineEffect::CLineEffect(double fromX, double fromY, double toX, double toY, Colour newColour, std::int32_t newBlend,
                         double newThickness)
    : endX(toX), endY(toY), colour(newColour), blend(newBlend), thickness(newThickness) {
    x = fromX;
    y = fromY;
}

void CLineEffect::Draw(double cameraX, double cameraY, double zoom) {
    SetBlendMode(static_cast<std::uint32_t>(blend));
    DrawEffectLine(x, y, endX, endY, cameraX, cameraY, zoom, thickness, colour);
}

}  // namespace qm
