#include "field/objects/MoveObj.h"

#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"

namespace qm {

void CMoveObj::Place(std::int32_t slot, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY) {
    index = slot;
    options = placeOptions;
    active = 1;
    animationCounter = 0;
    height = 0.0;
    lightRadius = GetLightRadius();
    x = (placeOptions & kShiftLeft) != 0 ? pixelX - 16 : pixelX;
    y = pixelY;
}

// The walking frames come with the walking; a standing object shows frame 0,
// or its pose while the animation counter runs.
std::int32_t CMoveObj::GetAnimFrame() const { return animationCounter > 0 && poseFrame >= 0 ? poseFrame : 0; }

std::int32_t CMoveObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    DrawSprite(atX - cameraX, atY - cameraY, zoom, GetAnimFrame(), static_cast<std::uint32_t>(direction), 0xffffffff,
               1.0, 1.0);
    return 0;
}

void CMoveObj::DrawShadow(double cameraX, double cameraY, double zoom) {
    if (active == 0 || (options & kNoShadow) != 0 || (spriteFlags & kSpriteNoShadow) != 0) return;
    const std::int32_t s = (spriteFlags & kSpriteHalfSort) != 0 ? cellSize / 2 : cellSize;
    const bool tall = (spriteFlags & kSpriteTall) != 0;
    const double shadowY = tall ? y - s / 4 : y + s / 8;
    constexpr Colour kShadow = 0x40000000;
    DrawTextureRect(g_SystemTexture, 0, 192, 0, 64, 32, zoom * (x - cameraX - s / 2.0), zoom * (shadowY - cameraY),
                    s * zoom, s * zoom / 2.0, CornerColours{kShadow, kShadow, kShadow, kShadow});
}

void CMoveObj::GetDrawPosition(double& outX, double& outY) const {
    CMapObj::GetDrawPosition(outX, outY);
    if ((spriteFlags & kSpriteTall) != 0) outY -= (cellSize - 32) / 2;
}

bool CMoveObj::IsAnchored(std::int32_t, const CMapMode&) const { return false; }
void CMoveObj::SetBusy(std::uint8_t value) { busy = value; }
std::uint8_t CMoveObj::IsBusy() const { return busy; }
bool CMoveObj::IsAvailable() const { return busy == 0; }
double CMoveObj::GetSpeed(const CMapMode*) const { return speed; }
bool CMoveObj::GetForcedDrift(double&, double&) const { return false; }
void CMoveObj::ApplyFieldEffect(CMapMode&) {}

}  // namespace qm
