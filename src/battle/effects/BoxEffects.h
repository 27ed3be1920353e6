#pragma once
// Untextured effects: a tinted box, boxes spiralling into a unit, and a line.
#include "battle/effects/ActionEffect.h"
#include "platform/Drawing.h"

namespace qm {

class CMoveObj;

// Runs until its action finishes it.
class CBoxEffect : public CActionEffect {
public:
    CBoxEffect(double atX, double atY, std::int32_t width, std::int32_t height, std::int32_t blend,
               const CornerColours& colours);
    void Draw(double cameraX, double cameraY, double zoom) override;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t blend = 0;
    CornerColours colours{};

protected:
    void FillBox(const CornerColours& drawn, double cameraX, double cameraY, double zoom);
};

// A box that spirals into a unit over L frames, fading in over the first half.
class CHolyConcentrateEffect : public CBoxEffect {
public:
    CHolyConcentrateEffect(CMoveObj* unit, std::int32_t length, double startAngle, double angularSpeed,
                           std::int32_t radius, std::int32_t width, std::int32_t height, std::int32_t blend,
                           const CornerColours& colours);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;

    CMoveObj* unit = nullptr;  // not owned
    std::int32_t length = 1;
    double angle = 0.0;
    double angularSpeed = 0.0;
    std::int32_t radius = 0;

private:
    void Place();
};

// Drawn whether finished or not, until its action deletes it.
class CLineEffect : public CActionEffect {
public:
    CLineEffect(double fromX, double fromY, double toX, double toY, Colour colour, std::int32_t blend,
                double thickness);
    void Draw(double cameraX, double cameraY, double zoom) override;

    double endX = 0.0;
    double endY = 0.0;
    Colour colour = 0xffffffff;
    std::int32_t blend = 0;
    double thickness = 1.0;
};

}  // namespace qm
