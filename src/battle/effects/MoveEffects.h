#pragma once
// Pictures that travel: a picture with a velocity, an optional spin and scale,
// drawn turned along its flight or as one of four direction pictures; shots
// that home onto a unit, particles that gather onto one, pictures that circle
// a unit, swing out and back, or speed up.
#include "battle/effects/ActionEffect.h"

namespace qm {

class CMoveObj;

class CMoveEffect : public CTextureEffect {
public:
    CMoveEffect(std::int32_t image, double atX, double atY, std::int32_t cellW, std::int32_t cellH,
                std::int32_t blend, Colour colour, double velocityX, double velocityY, double spin, double scale,
                std::int32_t length, bool turn, bool fade);
    // 32 x 32 cells, turned along the flight under the alpha envelope, L = 16.
    CMoveEffect(std::int32_t image, double atX, double atY, std::int32_t blend, Colour colour, double velocityX,
                double velocityY, double spin, double scale);

    bool Update() override;
    void Draw(double cameraX, double cameraY, double zoom) override;
    virtual void SetVelocity(double vx, double vy);
    virtual void SetFade(bool on) { fade = on; }
    virtual void SetSpin(double radiansPerFrame);
    virtual void SetTurn(bool on);
    // The flight's heading without a spin, else frame x spin.
    virtual double GetAngle() const;
    virtual Colour GetColour() const;
    virtual double GetScale() const { return scale; }

    std::int32_t length = 16;  // lives 2L frames
    bool turn = true;
    double velocityX = 0.0;
    double velocityY = 0.0;
    std::int32_t direction = 0;  // the direction picture shown without the turn flag
    bool fade = true;
    double spin = 0.0;
    double scale = 1.0;

protected:
    // Picks the direction picture from the heading, keeping the current one
    // inside its band. Done when the heading changes, never while drawing, so
    // a run that draws matches one that does not.
    void PickDirection();
    // Finishes at 2L.
    void FinishAtEnd();
};

class CFadeMoveEffect : public CMoveEffect {
public:
    using CMoveEffect::CMoveEffect;
};

class CSpinMoveEffect : public CMoveEffect {
public:
    using CMoveEffect::CMoveEffect;
};

// Circles above a unit on a flattened ring.
class CCircleMoveEffect : public CSpinMoveEffect {
public:
    CCircleMoveEffect(CMoveObj* unit, double spin, double startAngle, double angularSpeed);
    bool Update() override;
    Colour GetColour() const override;

    CMoveObj* unit = nullptr;  // not owned
    double angle = 0.0;
    double angularSpeed = 0.0;
    std::int32_t radius = 120;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = -140;

private:
    void Place();
};

// Homes onto a unit, arriving at frame L, then flies on and fades.
class CShotEffect : public CMoveEffect {
public:
    CShotEffect(std::int32_t image, double atX, double atY, CMoveObj* target, bool turn, std::int32_t blend,
                Colour colour, double spin = 0.0, double scale = 1.0, bool fade = false);
    bool Update() override;
    Colour GetColour() const override;

    CMoveObj* target = nullptr;  // not owned
};

class CSpinShotEffect : public CShotEffect {
public:
    using CShotEffect::CShotEffect;
};

// Swings out from a unit toward another by frame L and back by 2L.
class CIronBallEffect : public CMoveEffect {
public:
    CIronBallEffect(CMoveObj* source, std::int32_t image, std::int32_t cellSize, CMoveObj* target,
                    double reachFactor);
    bool Update() override;

    CMoveObj* source = nullptr;  // not owned
    double reachX = 0.0;
    double reachY = 0.0;
};

// Starts on a ring round a unit and gathers onto it, fading in and shrinking;
// gone on arrival.
class CConcentrateEffect : public CShotEffect {
public:
    CConcentrateEffect(CMoveObj* unit, std::int32_t radius, std::int32_t image, std::int32_t length, Colour colour,
                       std::int32_t blend = 2, std::int32_t cellSize = 64);
    bool Update() override;
    Colour GetColour() const override;
    double GetScale() const override;
};

// Rises out of black under additive blending.
class CSubConcentrateEffect : public CConcentrateEffect {
public:
    using CConcentrateEffect::CConcentrateEffect;
    Colour GetColour() const override;
};

class CAccelarateEffect : public CFadeMoveEffect {
public:
    CAccelarateEffect(double atX, double atY, std::int32_t blend, double velocityX, double velocityY,
                      double accelerationX, double accelerationY, double spin, double scale, std::int32_t length,
                      bool turn, bool fade);
    // Effect image `image` made as a plain moving picture, then given its
    // acceleration.
    CAccelarateEffect(std::int32_t image, double atX, double atY, std::int32_t blend, Colour colour, double velocityX,
                      double velocityY, double accelerationX, double accelerationY);
    bool Update() override;

    double accelerationX = 0.0;
    double accelerationY = 0.0;
};

}  // namespace qm
