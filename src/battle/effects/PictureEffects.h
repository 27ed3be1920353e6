#pragma once
// Pictures that stay where they are shown: a cell animation on a target, a
// picture stretched between two points, pictures that fade in and out, and a
// weapon that falls onto its point.
#include "battle/effects/ActionEffect.h"

namespace qm {

class CAnimationEffect : public CTextureEffect {
public:
    // Four 64 x 64 cells in two columns, three frames each.
    CAnimationEffect(std::int32_t image, std::int32_t flip, std::int32_t atX, std::int32_t atY, Colour colour,
                     std::int32_t blend);
    CAnimationEffect(std::int32_t image, std::int32_t flip, std::int32_t atX, std::int32_t atY, std::int32_t width,
                     std::int32_t height, std::int32_t cells, std::int32_t blend, std::int32_t framesPerCell);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t cellCount = 4;
    std::int32_t columns = 2;
    std::int32_t framesPerCell = 3;
};

// Its action keeps it stretched between two points; it has no end of its own.
class CStretchEffect : public CTextureEffect {
public:
    CStretchEffect(std::int32_t atX, std::int32_t atY, double angle);
    virtual void Set(double atX, double atY, std::int32_t width, std::int32_t height, double newAngle);
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t drawnWidth = 0;
    std::int32_t drawnHeight = 0;
    double angle = 0.0;
};

// Lives 2L frames under the alpha envelope.
class CFadeInOutEffect : public CTextureEffect {
public:
    CFadeInOutEffect(std::int32_t image, std::int32_t flip, std::int32_t atX, std::int32_t atY, std::int32_t length,
                     std::int32_t blend, Colour colour);
    virtual void Set(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t width, std::int32_t height,
                     std::int32_t length, std::int32_t newBlend, Colour newColour);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t length = 1;

protected:
    CFadeInOutEffect() = default;
};

// Starts half way, at full alpha: holds to frame 36, gone at 48.
class CFadeOutEffect : public CFadeInOutEffect {
public:
    CFadeOutEffect(std::int32_t flip, std::int32_t atX, std::int32_t atY);
    void Set(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t width, std::int32_t height,
             std::int32_t length, std::int32_t newBlend, Colour newColour) override;
};

// Falls 192 pixels in 12 frames onto its point, then lies there and fades.
class CWeaponRainEffect : public CTextureEffect {
public:
    CWeaponRainEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t blend, Colour colour);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t length = 12;
    double fallSpeed = 16.0;
};

}  // namespace qm
