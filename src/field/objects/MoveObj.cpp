#include "field/objects/MoveObj.h"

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

bool CMoveObj::IsAnchored(std::int32_t, const CMapMode&) const { return false; }
void CMoveObj::SetBusy(std::uint8_t value) { busy = value; }
std::uint8_t CMoveObj::IsBusy() const { return busy; }
bool CMoveObj::IsAvailable() const { return busy == 0; }
double CMoveObj::GetSpeed(const CMapMode*) const { return speed; }
bool CMoveObj::GetForcedDrift(double&, double&) const { return false; }
void CMoveObj::ApplyFieldEffect(CMapMode&) {}

}  // namespace qm
