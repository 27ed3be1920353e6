#pragma once
// Trails: a line through the last positions of a moving head, fading along
// its length, a whirlwind rising out of a point, and branching lightning.
#include <array>

#include "battle/effects/ActionEffect.h"
#include "platform/GraphicsDevice.h"

namespace qm {

class CAction;

class CTailLineEffect : public CActionEffect {
public:
    static constexpr std::int32_t kMaxPoints = 80;

    // Keeps `count` points (at most 80, 0 counting as 1), the first at the start.
    CTailLineEffect(double atX, double atY, std::int32_t count, double velocityX, double velocityY, Colour colour,
                    double thickness);
    bool Update() override;
    // Drawn whether finished or not.
    void Draw(double cameraX, double cameraY, double zoom) override;
    // Starts the 32-step fade unless it runs.
    void StartFade() {
        if (fadeCounter <= 0) fadeCounter = 1;
    }

    std::array<std::int32_t, kMaxPoints> pointX{};
    std::array<std::int32_t, kMaxPoints> pointY{};
    double velocityX = 0.0;
    double velocityY = 0.0;
    std::int32_t pointCount = 1;
    std::int32_t newest = 0;
    double thickness = 1.0;
    std::int32_t blend = 2;
    Colour colour = 0xffffffff;
    std::int32_t fadeCounter = -1;  // -1: not fading

protected:
    CTailLineEffect() = default;
    void ClearPoints();
    // The trail's step: the head moves on and is stored; a running fade ends the trail.
    bool TrailStep();
    // The thickness of segment i counted back from the head; 0 or less skips it.
    virtual double SegmentThickness(std::int32_t) const { return thickness; }
};

// A whirl rising out of a point: its radius shrinks to nothing at frame 56
// while it turns ever faster; it fades from frame 25.
class CTornadeEffect : public CTailLineEffect {
public:
    CTornadeEffect(double centreX, double centreY, double startAngle, double radius);
    bool Update() override;

    double centreX = 0.0;
    double centreY = 0.0;
    double startAngle = 0.0;
    double radius = 0.0;
};

// A jagged bolt that zigzags down for D frames, starting a shorter bolt at
// its head each frame after the first; it thins from its old end and
// vanishes from the head back.
class CThunderEffect : public CTailLineEffect {
public:
    CThunderEffect(CAction& owner, double atX, double atY, double length);
    bool Update() override;

    CAction* owner = nullptr;  // not owned; gets the branches
    // The bolt's length D lives in the trail's thickness.
    double Length() const { return thickness; }

protected:
    double SegmentThickness(std::int32_t segment) const override;
};

}  // namespace qm
