/*
 * Shows pictures at a point: animated cells, a stretched picture, fades and a falling weapon. The
 * timed effects run the base Update, then compare frame with their own length and call Finish,
 * while the stretched picture has no end test here and is placed through Set. Draw does nothing
 * unless the effect is running, and sets the blend mode before it draws. The fades and the weapon
 * pass their colour through EffectAlphaEnvelope and share one helper for drawing.
 */
#include "battle/effects/PictureEffects.h"

#include <algorithm>

#include "battle/effects/EffectDrawing.h"
#include "platform/Device.h"

namespace qm {

namespace {

// Takes the cell at the picture's top left corner and draws it at its own size, with the position
// cut to whole pixels.
void DrawWholeCell(const CTextureEffect& effect, Colour colour, double cameraX, double cameraY, double zoom) {
    DrawEffectCell(effect.texture, effect.flip, 0, 0, effect.cellWidth, effect.cellHeight,
                   static_cast<int>(effect.x), static_cast<int>(effect.y), effect.cellWidth, effect.cellHeight,
                   SameCorners(colour), cameraX, cameraY, zoom);
}

}  // namespace

// --- cell animation ---------------------------------------------------------------------

CAnimationEffect::CAnimationEffect(std::int32_t image, std::int32_t newFlip, std::int32_t atX, std::int32_t atY,
                                   Colour newColour, std::int32_t newBlend) {
    // Cell count, columns and frames per cell keep their defaults, so the animation ends at frame
    // 4 * 3 = 12.
    SetPicture(image, newFlip, atX, atY, 64, 64, newBlend, newColour);
}

// The number of columns stays at 2 here, so the picture must be laid out two cells wide unless the
// caller changes it. A perCell of 0 becomes 1 because Draw divides by it.
CAnimationEffect::CAnimationEffect(std::int32_t image, std::int32_t newFlip, std::int32_t atX, std::int32_t atY,
                                   std::int32_t width, std::int32_t height, std::int32_t cells, std::int32_t newBlend,
                                   std::int32_t perCell)
    : cellCount(std::max(cells, 1)), framesPerCell(perCell == 0 ? 1 : perCell) {
    SetPicture(image, newFlip, atX, atY, width, height, newBlend, 0xffffffff);
}

bool CAnimationEffect::Update() {
    const bool alive = CActionEffect::Update();
    if (frame >= framesPerCell * cellCount) Finish();
    return alive;
}

void CAnimationEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    // With three frames a cell, frames 1 to 3 show cell 0 and frames 4 to 6 show cell 1. The clamp
    // covers frame 0, which gives -1 at one frame a cell, and frames past the end, which stay on
    // the last cell.
    const std::int32_t cell = std::clamp((frame - 1) / framesPerCell, 0, cellCount - 1);
    // Cells run left to right, then down: cell 3 of a two-column sheet is column 1, row 1, so 64 x
    // 64 cells start at (64, 64).
    DrawEffectCell(texture, flip, cellWidth * (cell % columns), cellHeight * (cell / columns), cellWidth, cellHeight,
                   static_cast<int>(x), static_cast<int>(y), cellWidth, cellHeight, SameCorners(colour), cameraX,
                   cameraY, zoom);
}

// --- stretched picture ------------------------------------------------------------------

CStretchEffect::CStretchEffect(std::int32_t atX, std::int32_t atY, double newAngle) : angle(newAngle) {
    // The drawn width and height stay 0 until Set gives them a size.
    SetPicture(91, 0, atX, atY, 256, 256, 4, 0xffffffff);
}

// Changes only the placement; picture, blend and colour stay as the constructor set them.
void CStretchEffect::Set(double atX, double atY, std::int32_t width, std::int32_t height, double newAngle) {
    x = atX;
    y = atY;
    drawnWidth = width;
    drawnHeight = height;
    angle = newAngle;
}

void CStretchEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    // The whole 256 x 256 cell is scaled to the drawn size, and the position keeps its fraction.
    DrawEffectRotated(texture, flip, 0, 0, cellWidth, cellHeight, SameCorners(colour), angle, cameraX, cameraY, zoom,
                      x, y, drawnWidth, drawnHeight);
}

// --- fading pictures --------------------------------------------------------------------

CFadeInOutEffect::CFadeInOutEffect(std::int32_t image, std::int32_t newFlip, std::int32_t atX, std::int32_t atY,
                                   std::int32_t newLength, std::int32_t newBlend, Colour newColour)
    : length(newLength) {
    SetPicture(image, newFlip, atX, atY, 64, 64, newBlend, newColour);
}

void CFadeInOutEffect::Set(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t width,
                           std::int32_t height, std::int32_t newLength, std::int32_t newBlend, Colour newColour) {
    // There is no flip parameter, so the current flip is passed back in and survives the change of
    // picture.
    SetPicture(image, flip, atX, atY, width, height, newBlend, newColour);
    length = newLength;
}

bool CFadeInOutEffect::Update() {
    const bool alive = CActionEffect::Update();
    // The length is half the life: a length of 12 finishes at frame 24.
    if (frame >= 2 * length) Finish();
    return alive;
}

void CFadeInOutEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    DrawWholeCell(*this, EffectAlphaEnvelope(colour, length, frame), cameraX, cameraY, zoom);
}

CFadeOutEffect::CFadeOutEffect(std::int32_t newFlip, std::int32_t atX, std::int32_t atY) {
    SetPicture(50, newFlip, atX, atY, 64, 64, 0, 0xffffffff);
    length = 24;
    // Must equal length, the middle of the envelope; a lower value would bring back part of the
    // fade-in.
    frame = 24;
}

void CFadeOutEffect::Set(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t width,
                         std::int32_t height, std::int32_t newLength, std::int32_t newBlend, Colour newColour) {
    CFadeInOutEffect::Set(image, atX, atY, width, height, newLength, newBlend, newColour);
    // The new length moves the half-way point, so frame moves with it: a length of 10 starts at
    // frame 10 and finishes at 20.
    frame = newLength;
}

// --- falling weapon ---------------------------------------------------------------------

CWeaponRainEffect::CWeaponRainEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t newBlend,
                                     Colour newColour) {
    SetPicture(image, 1, atX, atY, 32, 32, newBlend, newColour);
    // Raises the start by the whole fall, 12 * 16 = 192 pixels, so a target of 300 starts at 108.
    // Changing length or fallSpeed after construction would make it miss its point.
    y -= length * fallSpeed;
}

bool CWeaponRainEffect::Update() {
    const bool alive = CActionEffect::Update();
    // Frames 1 to 12 give the twelve steps that make up the fall; the limit includes length
    // because the base step runs first.
    if (frame <= length) y += fallSpeed;
    if (frame >= 2 * length) Finish();
    return alive;
}

void CWeaponRainEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    DrawWholeCell(*this, EffectAlphaEnvelope(colour, length, frame), cameraX, cameraY, zoom);
}

}  // namespace qm
