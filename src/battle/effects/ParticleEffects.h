#pragma once
// Particles: pictures thrown out of a point that fly along their velocity
// under gravity and fade, the spinning kind, and the snowman's particles that
// gather on a unit and then burst.
#include "battle/effects/ActionEffect.h"

namespace qm {

class CMoveObj;

class CParticleEffect : public CTextureEffect {
public:
    // Thrown out of (x, y) in a random direction on a ring flattened to two
    // thirds, starting four steps out and lifted against the gravity.
    CParticleEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t length, std::int32_t blend,
                    Colour colour, double speed, double gravity);
    // Given its velocity (a length of 0 counts as 1); 32 x 32 cells unless given.
    CParticleEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t blend, Colour colour,
                    std::int32_t length, double velocityX, double velocityY, double gravity);
    CParticleEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t cellW, std::int32_t cellH,
                    std::int32_t blend, Colour colour, std::int32_t length, double velocityX, double velocityY,
                    double gravity);
    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;
    // Fades linearly to alpha 0 at the end of its length.
    virtual Colour GetColour() const;
    // Points along the flight.
    virtual double GetAngle() const;

    std::int32_t length = 1;
    double velocityX = 0.0;
    double velocityY = 0.0;
    double gravity = 0.0;

protected:
    CParticleEffect() = default;
    // Position, velocity and gravity; finishes at the end of its length.
    bool ParticleStep();
};

class CSpinParticleEffect : public CParticleEffect {
public:
    using CParticleEffect::CParticleEffect;
    double GetAngle() const override;

    double spin = 0.0;  // radians a frame
};

// Gathers onto a unit (following it as it walks), stops at frame 16 and bursts
// at frame 64 less its delay.
class CSnowmanEffect : public CParticleEffect {
public:
    CSnowmanEffect(CMoveObj* unit, std::int32_t delay);
    bool Update() override;
    Colour GetColour() const override;

    CMoveObj* unit = nullptr;  // not owned
    double startAngle = 0.0;   // radians
    std::int32_t radius = 0;
    std::int32_t delay = 0;
    bool bursting = false;
    double lastUnitX = 0.0;
    double lastUnitY = 0.0;
};

}  // namespace qm
