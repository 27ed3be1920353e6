/*
 * Draws a unit's current sprite again over its position, tinted and optionally enlarged. The base
 * class handles timing and drawing, and asks GetColour and GetScale for the look, which the
 * subclasses override. The unit is read at each drawing, so it must stay alive as long as the
 * effect is drawn.
 */
#include "battle/effects/UnitColourEffects.h"

#include <algorithm>

#include "battle/effects/EffectDrawing.h"
#include "field/objects/MoveObj.h"
#include "platform/Device.h"

namespace qm {

CObjColorEffect::CObjColorEffect(CMoveObj* tinted, std::int32_t newLength, std::int32_t newBlend, Colour newColour)
    : unit(tinted), length(std::max(newLength, 1)), blend(newBlend), colour(newColour) {}

bool CObjColorEffect::Update() {
    // Tested before the base step, so it sees the frame count left by the previous call.
    if (frame >= length) Finish();
    return CActionEffect::Update();
}

void CObjColorEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (life >= 0 || unit == nullptr) return;
    double atX = 0.0, atY = 0.0;
    unit->GetDrawPosition(atX, atY);
    SetBlendMode(static_cast<std::uint32_t>(blend));
    double scaleX = 1.0, scaleY = 1.0;
    GetScale(scaleX, scaleY);
    unit->DrawSprite(atX - cameraX, atY - cameraY, zoom, unit->GetAnimFrame(),
                     static_cast<std::uint32_t>(unit->direction), GetColour(), scaleX, scaleY);
}

// The envelope spans twice the length it is given, hence the half.
Colour CObjColorFadeEffect::GetColour() const { return EffectAlphaEnvelope(colour, length / 2, frame); }

CGiantGrowEffect::CGiantGrowEffect(CMoveObj* tinted, std::int32_t newLength, std::int32_t newBlend, Colour newColour,
                                   double scale)
    : CObjColorEffect(tinted, newLength, newBlend, newColour), finalScale(scale) {}

Colour CGiantGrowEffect::GetColour() const {
    return WithAlpha(colour, (length - frame) * AlphaOf(colour) / length);
}

void CGiantGrowEffect::GetScale(double& outX, double& outY) const {
    // With final scale 3 and length 20, frame 10 gives 2.
    outX = 1 + frame * (finalScale - 1) / length;
    outY = outX;
}

}  // namespace qm
