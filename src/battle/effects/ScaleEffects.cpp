/*
 * Draws pictures whose size follows the frame count: one shrinking onto a unit, one spreading from
 * a point and one growing upward. No current size is stored; each Draw works it out from frame,
 * length and a scale. Update therefore only checks for the end, except that the shrinking picture
 * also follows its unit. The shadow reuses the spreading picture whole and replaces just its
 * colour.
 */
#include "battle/effects/ScaleEffects.h"

#include <algorithm>

#include "battle/effects/EffectDrawing.h"
#include "field/objects/MoveObj.h"
#include "platform/Device.h"

namespace qm {

// --- shrinking onto a unit --------------------------------------------------------------

CShortenEffect::CShortenEffect(std::int32_t image, std::int32_t newFlip, CMoveObj* followed, Colour newColour)
    : unit(followed) {
    LoadBattleEffectImage(image, texture);
    flip = newFlip;
    colour = newColour;
    cellWidth = 64;
    cellHeight = 64;
    // Without a unit the position is left as it was.
    if (unit != nullptr) unit->GetDrawPosition(x, y);
}

bool CShortenEffect::Update() {
    // The unit's position is read again at each step, so the picture stays on a walking unit; the
    // unit must outlive the effect.
    if (unit != nullptr) unit->GetDrawPosition(x, y);
    const bool alive = CActionEffect::Update();
    if (frame >= 2 * length) Finish();
    return alive;
}

void CShortenEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    // The extra size shrinks linearly: with length 12 and a start scale of 4, frame 4 gives 1 + 3
    // * 8 / 12 = 3. From frame 12 on it stays at 1 instead of shrinking further.
    const double scale = frame < length ? 1 + (startScale - 1) * (length - frame) / length : 1.0;
    const int w = static_cast<int>(cellWidth * scale);
    const int h = static_cast<int>(cellHeight * scale);
    DrawEffectCell(texture, flip, 0, 0, cellWidth, cellHeight, static_cast<int>(x), static_cast<int>(y), w, h,
                   SameCorners(EffectAlphaEnvelope(colour, length, frame)), cameraX, cameraY, zoom);
}

// --- spreading --------------------------------------------------------------------------

CSpreadEffect::CSpreadEffect(std::int32_t newFlip, std::int32_t atX, std::int32_t atY, Colour newColour,
                             double scale, std::int32_t newLength)
    : CSpreadEffect(29, newFlip, atX, atY, 64, 64, 2, newColour, scale, newLength) {}

// A length of 0 becomes 1 because Draw divides by it.
CSpreadEffect::CSpreadEffect(std::int32_t image, std::int32_t newFlip, std::int32_t atX, std::int32_t atY,
                             std::int32_t cellW, std::int32_t cellH, std::int32_t newBlend, Colour newColour,
                             double scale, std::int32_t newLength)
    : length(newLength == 0 ? 1 : newLength), finalScale(scale) {
    SetPicture(image, newFlip, atX, atY, cellW, cellH, newBlend, newColour);
}

bool CSpreadEffect::Update() {
    const bool alive = CActionEffect::Update();
    if (frame >= length) Finish();
    return alive;
}

// The quotient is above the full alpha in the first half, where min caps it. With length 20 and
// alpha 200, frame 5 gives 300, held at 200, and frame 15 gives 100.
Colour CSpreadEffect::GetColour() const {
    const std::int32_t a = AlphaOf(colour);
    // A length of 1 has a half of 0: held at 1.
    return WithAlpha(colour, std::min(a, (length - frame) * a / std::max(length / 2, 1)));
}

void CSpreadEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    // With length 20 and a final scale of 2, frame 5 gives 0.5, so a 64 pixel cell is drawn 32
    // wide.
    const double scale = frame * finalScale / length;
    DrawEffectCell(texture, flip, 0, 0, cellWidth, cellHeight, static_cast<int>(x), static_cast<int>(y),
                   static_cast<int>(cellWidth * scale), static_cast<int>(cellHeight * scale), SameCorners(GetColour()),
                   cameraX, cameraY, zoom);
}

CSubSpreadEffect::CSubSpreadEffect(std::int32_t newFlip, std::int32_t atX, std::int32_t atY, double scale)
    : CSpreadEffect(22, newFlip, atX, atY, 64, 64, 4, 0xffffffff, scale, 24) {}

Colour CSubSpreadEffect::GetColour() const { return FadeColourRGB(colour, length, frame); }

// --- growing upward ---------------------------------------------------------------------

CBambooEffect::CBambooEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t cellW,
                             std::int32_t cellH, std::int32_t newBlend, Colour newColour, double scale,
                             std::int32_t newLength)
    : length(newLength == 0 ? 1 : newLength), finalScale(scale) {
    SetPicture(image, 0, atX, atY, cellW, cellH, newBlend, newColour);
}

bool CBambooEffect::Update() {
    const bool alive = CActionEffect::Update();
    // The first half of the life is growth, the second is the hold and fade.
    if (frame >= 2 * length) Finish();
    return alive;
}

void CBambooEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    const double scale = frame < length ? frame * finalScale / length : finalScale;
    // The envelope is used only after the growth; using it earlier would also fade the picture in.
    const Colour drawn = frame <= length ? colour : EffectAlphaEnvelope(colour, length, frame);
    const double w = cellWidth * scale;
    const double h = cellHeight * scale;
    // The point is the middle of the bottom edge, which stays put as the picture grows. A 64 x 128
    // cell at scale 0.5 on (100, 200) has its left at 84 and its top at 136.
    const double left = x - w / 2;
    const double top = y - h;
    DrawTextureRect(texture, flip, 0, 0, cellWidth, cellHeight, (left - cameraX) * zoom, (top - cameraY) * zoom,
                    w * zoom, h * zoom, SameCorners(drawn));
}

}  // namespace qm
