/*
 * Throws textured particles out of a point, and for the snowman gathers them towards a unit before
 * bursting them. Both Update methods go through ParticleStep, which moves the particle, adds
 * gravity and finishes it once frame reaches length. Draw takes its tint and rotation from the
 * virtual GetColour and GetAngle, so a subclass can change either without a Draw of its own. The
 * snowman stays on the same step and only swaps velocity, gravity and length when it bursts.
 */
#include "battle/effects/ParticleEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/effects/EffectDrawing.h"
#include "field/objects/MoveObj.h"
#include "platform/Device.h"
#include "platform/Random.h"

namespace qm {

namespace {
}

CParticleEffect::CParticleEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t newLength,
                                 std::int32_t newBlend, Colour newColour, double speed, double newGravity)
    : length(std::max(newLength, 1)), gravity(newGravity) {
    LoadBattleEffectImage(image, texture);
    colour = newColour;
    blend = newBlend;
    cellWidth = 32;
    cellHeight = 32;
    const std::int32_t step = RandInt(512);
    // A step of 128 is a quarter turn: velocityX is then about 0 and velocityY is two thirds of
    // speed.
    const double direction = step / 512.0 * 2 * std::numbers::pi;
    velocityX = std::cos(direction) * speed;
    velocityY = std::sin(direction) * speed * 2 / 3;
    x = static_cast<std::int32_t>(atX + 4 * velocityX);
    y = static_cast<std::int32_t>(atY + 4 * velocityY);
    // Applied after the start position is set, so the lift does not shift it. With length 30 and
    // gravity 0.3 the lift is 3, which gravity cancels after 10 steps, a third of the length.
    velocityY -= length * gravity / 3;
}

CParticleEffect::CParticleEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t newBlend,
                                 Colour newColour, std::int32_t newLength, double vx, double vy, double newGravity)
    : CParticleEffect(image, atX, atY, 32, 32, newBlend, newColour, newLength, vx, vy, newGravity) {}

CParticleEffect::CParticleEffect(std::int32_t image, std::int32_t atX, std::int32_t atY, std::int32_t cellW,
                                 std::int32_t cellH, std::int32_t newBlend, Colour newColour, std::int32_t newLength,
                                 double vx, double vy, double newGravity)
    : length(newLength == 0 ? 1 : newLength), velocityX(vx), velocityY(vy), gravity(newGravity) {
    SetPicture(image, 0, atX, atY, cellW, cellH, newBlend, newColour);
}

// Moves by the old velocity before gravity is added: from rest with gravity 2, y moves by 0, 2,
// then 4. The result is taken before Finish, so it does not reflect a finish in the same call.
bool CParticleEffect::ParticleStep() {
    const bool alive = CActionEffect::Update();
    x += velocityX;
    y += velocityY;
    velocityY += gravity;
    if (frame >= length) Finish();
    return alive;
}

bool CParticleEffect::Update() { return ParticleStep(); }

Colour CParticleEffect::GetColour() const {
    // Multiplies before the integer division: length 20, alpha 200 and frame 5 give 15 * 200 / 20
    // = 150.
    return WithAlpha(colour, (length - frame) * AlphaOf(colour) / std::max(length, 1));
}

// The added quarter turn makes straight up, where atan2 gives -pi / 2, the unrotated picture.
double CParticleEffect::GetAngle() const { return std::atan2(velocityY, velocityX) + std::numbers::pi / 2; }

void CParticleEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    DrawEffectRotated(texture, flip, GetColour(), GetAngle(), cameraX, cameraY, zoom, static_cast<int>(x),
                      static_cast<int>(y), cellWidth, cellHeight);
}

double CSpinParticleEffect::GetAngle() const { return frame * spin; }

// --- snowman -------------------------------------------------------------------------------

CSnowmanEffect::CSnowmanEffect(CMoveObj* followed, std::int32_t newDelay) : unit(followed), delay(newDelay) {
    LoadBattleEffectImage(18, texture);
    cellWidth = 32;
    cellHeight = 32;
    blend = 2;
    length = 88;
    const std::int32_t degrees = RandInt(360);
    const std::int32_t distance = RandInt(320);
    startAngle = degrees * std::numbers::pi / 180;
    radius = distance;
    velocityX = std::cos(startAngle) * radius / 16;
    velocityY = std::sin(startAngle) * radius / 16;
    double atX = 0.0, atY = 0.0;
    if (unit != nullptr) {
        unit->GetDrawPosition(atX, atY);
        lastUnitX = unit->x;
        lastUnitY = unit->y;
    }
    // Starts 20 steps back along the velocity. A radius of 160 gives 10 pixels a step, so it
    // starts 200 pixels out and 16 steps leave it 40 pixels short.
    x = atX - 20 * velocityX;
    y = atY - 20 * velocityY;
}

bool CSnowmanEffect::Update() {
    const bool alive = ParticleStep();
    // Once burst, it flies as a plain particle and no longer follows the unit.
    if (bursting) return alive;
    if (unit != nullptr) {
        x += unit->x - lastUnitX;
        y += unit->y - lastUnitY;
        lastUnitX = unit->x;
        lastUnitY = unit->y;
    }
    // The stop comes first: a delay of 48 puts the burst on frame 16, where it never happens.
    if (frame == 16) {
        velocityX = 0.0;
        velocityY = 0.0;
    } else if (frame == 64 - delay) {
        // Counting restarts so that the new length of 24 and the fade run from the burst.
        frame = 0;
        // The minus sign sends it back outwards, at twice the gathering speed sideways: 10 becomes
        // -20.
        velocityX = std::cos(startAngle) * radius * (-1.0 / 16) * 2;
        velocityY = std::sin(startAngle) * radius * (-1.0 / 16) - 8;
        gravity = 2.0;
        length = 24;
        bursting = true;
    }
    return alive;
}

Colour CSnowmanEffect::GetColour() const { return bursting ? CParticleEffect::GetColour() : colour; }

}  // namespace qm
