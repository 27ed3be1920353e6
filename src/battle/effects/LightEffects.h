#pragma once
// Lights that follow units: a bird of light descending onto a unit, a column
// of light standing on a unit or a point, and a beam between two units.
#include "battle/effects/ActionEffect.h"

namespace qm {

class CMoveObj;

// Descends onto a unit by frame 20 and passes it, its four cells cross-fading
// a new one every 8 frames.
class CPhoenixEffect : public CTextureEffect {
public:
    CPhoenixEffect(CMoveObj* unit, std::int32_t blend, std::int32_t step);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t step = 1;     // pixels a frame; the sign picks the order of the cells
    CMoveObj* unit = nullptr;  // not owned

private:
    void Place();
};

// A column of light: a foot, a body stretched by the height factor and a top
// that fades out upward; its width swells, holds and shrinks over its length.
class CSpotLightEffect : public CTextureEffect {
public:
    CSpotLightEffect(CMoveObj* unit, std::int32_t blend, Colour colour);
    CSpotLightEffect(std::int32_t atX, std::int32_t atY, double heightFactor, double widthFactor, std::int32_t length);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;
    // The drawn width at the current frame.
    std::int32_t CurrentWidth() const;

    CMoveObj* unit = nullptr;  // not owned; none for the place form
    std::int32_t length = 48;
    double heightFactor = 4.0;
    double widthFactor = 1.0;
};

// A beam from one unit to another, narrowing to nothing over its length.
class CBeamEffect : public CTextureEffect {
public:
    CBeamEffect(CMoveObj* first, CMoveObj* second, std::int32_t image, double stretch);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    CMoveObj* first = nullptr;   // not owned
    CMoveObj* second = nullptr;  // not owned
    std::int32_t length = 48;
    double stretch = 1.0;
};

}  // namespace qm
