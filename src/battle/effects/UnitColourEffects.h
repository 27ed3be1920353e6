#pragma once
// Effects that draw a unit's own sprite once more, tinted: a flash of colour,
// a colour that fades in and out, and a unit that swells and fades.
#include "battle/effects/ActionEffect.h"

namespace qm {

class CMoveObj;

class CObjColorEffect : public CActionEffect {
public:
    CObjColorEffect(CMoveObj* unit, std::int32_t length, std::int32_t blend, Colour colour);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;
    virtual Colour GetColour() const { return colour; }
    virtual void GetScale(double& outX, double& outY) const {
        outX = 1.0;
        outY = 1.0;
    }

    CMoveObj* unit = nullptr;  // not owned
    std::int32_t length = 1;
    std::int32_t blend = 0;
    Colour colour = 0xffffffff;
};

// Fades in over the first quarter of its length, holds, fades out over the last.
class CObjColorFadeEffect : public CObjColorEffect {
public:
    using CObjColorEffect::CObjColorEffect;
    Colour GetColour() const override;
};

// Swells to S times the unit's size while it fades out.
class CGiantGrowEffect : public CObjColorEffect {
public:
    CGiantGrowEffect(CMoveObj* unit, std::int32_t length, std::int32_t blend, Colour colour, double finalScale);
    Colour GetColour() const override;
    void GetScale(double& outX, double& outY) const override;

    double finalScale = 1.0;
};

}  // namespace qm
