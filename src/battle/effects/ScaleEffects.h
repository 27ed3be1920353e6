#pragma once
// Pictures that change size: one that shrinks onto a unit, rings that spread
// out of a point, and a picture that grows upward out of a point.
#include "battle/effects/ActionEffect.h"

namespace qm {

class CMoveObj;

// Shrinks from four times its size onto a unit while it fades in.
class CShortenEffect : public CTextureEffect {
public:
    CShortenEffect(std::int32_t image, std::int32_t flip, CMoveObj* unit, Colour colour);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t length = 12;
    double startScale = 4.0;
    CMoveObj* unit = nullptr;  // not owned
};

// Grows from nothing to S times its cell over L frames; full for the first half, then fades.
class CSpreadEffect : public CTextureEffect {
public:
    CSpreadEffect(std::int32_t flip, std::int32_t atX, std::int32_t atY, Colour colour, double finalScale,
                  std::int32_t length);
    CSpreadEffect(std::int32_t image, std::int32_t flip, std::int32_t atX, std::int32_t atY, std::int32_t cellW,
                  std::int32_t cellH, std::int32_t blend, Colour colour, double finalScale, std::int32_t length);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;
    virtual Colour GetColour() const;

    std::int32_t length = 1;
    double finalScale = 1.0;
};

// A spreading shadow: its red, green and blue fade to black.
class CSubSpreadEffect : public CSpreadEffect {
public:
    CSubSpreadEffect(std::int32_t flip, std::int32_t atX, std::int32_t atY, double finalScale);
    Colour GetColour() const override;
};

// Grows upward out of its point to S times its cell, then holds and fades.
class CBambooEffect : public CTextureEffect {
public:
    CBambooEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t cellW, std::int32_t cellH,
                  std::int32_t blend, Colour colour, double finalScale, std::int32_t length);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t length = 1;
    double finalScale = 1.0;
};

}  // namespace qm
