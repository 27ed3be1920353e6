/*
 * Moves pictures across the battlefield and draws them all through CMoveEffect::Draw, which asks
 * the virtual GetColour, GetScale and GetAngle how they look at the current frame. Straight,
 * homing and accelerating pictures add a velocity to x and y each Update. The circling and
 * swinging ones recompute their position from a unit instead, and there velocity acts as a fixed
 * offset. After moving, each Update checks for the end and picks the direction picture again, so
 * Draw only reads state.
 */
#include "battle/effects/MoveEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/effects/EffectDrawing.h"
#include "field/objects/MoveObj.h"
#include "field/objects/MoveRules.h"
#include "platform/Device.h"
#include "platform/Random.h"

namespace qm {

namespace {

// A null unit counts as standing at (0, 0), so callers need no check of their own.
void DrawPositionOf(const CMoveObj* unit, double& outX, double& outY) {
    outX = 0.0;
    outY = 0.0;
    if (unit != nullptr) unit->GetDrawPosition(outX, outY);
}
}  // namespace

// --- the moving picture -----------------------------------------------------------------

CMoveEffect::CMoveEffect(std::int32_t image, double atX, double atY, std::int32_t cellW, std::int32_t cellH,
                         std::int32_t newBlend, Colour newColour, double vx, double vy, double newSpin,
                         double newScale, std::int32_t newLength, bool newTurn, bool newFade)
    : length(std::max(newLength, 1)), turn(newTurn), velocityX(vx), velocityY(vy), fade(newFade), spin(newSpin),
      scale(newScale) {
    SetPicture(image, 0, atX, atY, cellW, cellH, newBlend, newColour);
    // A virtual call made during construction reaches CMoveEffect's own GetAngle, not a
    // subclass's.
    PickDirection();
}

CMoveEffect::CMoveEffect(std::int32_t image, double atX, double atY, std::int32_t newBlend, Colour newColour,
                         double vx, double vy, double newSpin, double newScale)
    : CMoveEffect(image, atX, atY, 32, 32, newBlend, newColour, vx, vy, newSpin, newScale, 16, true, true) {}

void CMoveEffect::PickDirection() {
    if (turn) return;
    double angle = GetAngle();
    // atan2 answers from -pi to pi, so one turn is added to a negative heading: straight up the
    // screen, -pi/2, becomes 3pi/2.
    if (angle < 0) angle += 2 * std::numbers::pi;
    direction = AngleToDirection(angle, direction);
}

void CMoveEffect::FinishAtEnd() {
    if (frame >= 2 * length) Finish();
}

bool CMoveEffect::Update() {
    // The result is taken before FinishAtEnd, so a finish made further down does not show in this
    // call's return value.
    const bool alive = CActionEffect::Update();
    x += velocityX;
    y += velocityY;
    FinishAtEnd();
    PickDirection();
    return alive;
}

void CMoveEffect::SetVelocity(double vx, double vy) {
    velocityX = vx;
    velocityY = vy;
    PickDirection();
}

void CMoveEffect::SetSpin(double radiansPerFrame) {
    spin = radiansPerFrame;
    PickDirection();
}

void CMoveEffect::SetTurn(bool on) {
    turn = on;
    PickDirection();
}

double CMoveEffect::GetAngle() const {
    // Any spin replaces the heading altogether, so a spinning picture turns the same way wherever
    // it flies. Without spin or velocity the angle is 0.
    return spin == 0.0 ? std::atan2(velocityY, velocityX) : frame * spin;
}

Colour CMoveEffect::GetColour() const { return fade ? EffectAlphaEnvelope(colour, length, frame) : colour; }

void CMoveEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (!Running()) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    const Colour drawn = GetColour();
    const double size = GetScale();
    double angle = 0.0;
    std::int32_t sourceX = 0, sourceY = 0;
    if (turn) {
        // The quarter turn allows for a picture that points up when unturned: flying straight up
        // gives -pi/2 + pi/2 = 0.
        angle = GetAngle() + std::numbers::pi / 2;
    } else {
        // The direction pictures lie two to a row, so direction 3 is the second cell of the second
        // row.
        sourceX = cellWidth * (direction % 2);
        sourceY = cellHeight * (direction / 2);
    }
    DrawEffectRotated(texture, flip, sourceX, sourceY, cellWidth, cellHeight, SameCorners(drawn), angle, cameraX,
                      cameraY, zoom, x, y, cellWidth * size, cellHeight * size);
}

// --- circling a unit --------------------------------------------------------------------

CCircleMoveEffect::CCircleMoveEffect(CMoveObj* circled, double newSpin, double startAngle, double speed)
    : CSpinMoveEffect(55, 0, 0, 64, 64, 1, 0xffffffff, 0, 0, newSpin, 1.0, 75, true, true), unit(circled),
      angle(startAngle), angularSpeed(speed) {
    Place();
}

void CCircleMoveEffect::Place() {
    if (unit == nullptr) return;
    x = unit->x + std::cos(angle) * radius + offsetX + velocityX;
    // With the unit at (400, 300), no velocity and the default radius and offsets, angle 0 puts
    // the picture at (520, 128) and a quarter turn at (400, 218).
    y = unit->y - cellHeight / 2 + std::sin(angle) * radius * 0.75 + offsetY + velocityY;
}

bool CCircleMoveEffect::Update() {
    // Calls the base Update directly, because CMoveEffect::Update would also add velocity to a
    // position that Place is about to overwrite.
    const bool alive = CActionEffect::Update();
    angle += angularSpeed;
    Place();
    FinishAtEnd();
    PickDirection();
    return alive;
}

// The envelope applies whatever the fade flag says.
Colour CCircleMoveEffect::GetColour() const { return EffectAlphaEnvelope(colour, length, frame); }

// --- homing shot ------------------------------------------------------------------------

CShotEffect::CShotEffect(std::int32_t image, double atX, double atY, CMoveObj* aimed, bool newTurn,
                         std::int32_t newBlend, Colour newColour, double newSpin, double newScale, bool newFade)
    : CMoveEffect(image, atX, atY, 32, 32, newBlend, newColour, 0, 0, newSpin, newScale, 16, newTurn, newFade),
      target(aimed) {}

bool CShotEffect::Update() {
    // Re-aimed while two or more frames are left, so it lands on the target at frame L.
    if (frame < length - 1 && target != nullptr) {
        double toX = 0.0, toY = 0.0;
        target->GetDrawPosition(toX, toY);
        // The gap is spread over the frames left: 160 pixels at frame 0 with length 16 gives 10 a
        // frame. Once aiming stops, the last velocity stays and carries the shot onward.
        velocityX = (toX - x) / (length - frame);
        velocityY = (toY - y) / (length - frame);
    }
    return CMoveEffect::Update();
}

Colour CShotEffect::GetColour() const {
    // The envelope is still full at frame L, so the change of rule does not show. With L at 16 the
    // fade starts after frame 24.
    return frame <= length ? colour : EffectAlphaEnvelope(colour, length, frame);
}

// --- swinging out and back --------------------------------------------------------------

CIronBallEffect::CIronBallEffect(CMoveObj* from, std::int32_t image, std::int32_t cellSize, CMoveObj* target,
                                 double reachFactor)
    : CMoveEffect(image, 0, 0, cellSize, cellSize, 0, 0xffffffff, 0, 0, 0, 1.0, 24, false, false), source(from) {
    double fromX = 0.0, fromY = 0.0, toX = 0.0, toY = 0.0;
    DrawPositionOf(source, fromX, fromY);
    DrawPositionOf(target, toX, toY);
    x = fromX;
    y = fromY;
    // The reach is fixed here, so later moves of the target are ignored, while Update still
    // follows the source. A factor of 1 swings exactly to the target's starting place.
    reachX = (toX - fromX) * reachFactor;
    reachY = (toY - fromY) * reachFactor;
}

bool CIronBallEffect::Update() {
    // Half a sine wave over 2L frames: with length 24, k is about 0.71 at frame 12, 1 at 24 and
    // back to 0 at 48.
    const double k = std::sin(frame * std::numbers::pi * 0.5 / length);
    double fromX = 0.0, fromY = 0.0;
    DrawPositionOf(source, fromX, fromY);
    x = fromX + reachX * k + velocityX;
    y = fromY + reachY * k + velocityY;
    const bool alive = CActionEffect::Update();
    FinishAtEnd();
    PickDirection();
    return alive;
}

// --- gathering onto a unit --------------------------------------------------------------

CConcentrateEffect::CConcentrateEffect(CMoveObj* unit, std::int32_t radius, std::int32_t image,
                                       std::int32_t newLength, Colour newColour, std::int32_t newBlend,
                                       std::int32_t cellSize)
    : CShotEffect(image, 0, 0, unit, true, newBlend, newColour) {
    // CShotEffect's constructor fixes length 16 and 32-pixel cells, so the real values are set
    // after it has run.
    length = std::max(newLength, 1);
    cellWidth = cellSize;
    cellHeight = cellSize;
    const std::int32_t step = RandInt(512);
    // The step is a fraction of a full turn: 128 gives a quarter turn, which with radius 90 starts
    // the particle 60 pixels below the unit, as the ring is flattened to two thirds.
    const double a = step / 512.0 * 2 * std::numbers::pi;
    DrawPositionOf(unit, x, y);
    x += std::cos(a) * radius;
    y += std::sin(a) * radius * 2 / 3;
}

bool CConcentrateEffect::Update() {
    const bool alive = CShotEffect::Update();
    // Ends at L, ahead of the 2L limit in FinishAtEnd, so the flight past the target is cut off.
    if (frame >= length) Finish();
    return alive;
}

Colour CConcentrateEffect::GetColour() const { return WithAlpha(colour, AlphaOf(colour) * frame / length); }

// Shrinks from double size to nothing and ignores the scale member: with length 20, frame 5 gives
// 1.5 and frame 10 gives 1.
double CConcentrateEffect::GetScale() const { return 2.0 * (length - frame) / length; }

// Passing the frames left as elapsed turns the fade round: at frame 5 of 20, a channel of 200 is
// drawn as 50. Alpha stays as it is.
Colour CSubConcentrateEffect::GetColour() const { return FadeColourRGB(colour, length, length - frame); }

// --- speeding up ------------------------------------------------------------------------

CAccelarateEffect::CAccelarateEffect(double atX, double atY, std::int32_t newBlend, double vx, double vy,
                                     double ax, double ay, double newSpin, double newScale, std::int32_t newLength,
                                     bool newTurn, bool newFade)
    : CFadeMoveEffect(105, atX, atY, 32, 32, newBlend, 0x80ffffff, vx, vy, newSpin, newScale, newLength, newTurn,
                      newFade),
      accelerationX(ax), accelerationY(ay) {}

CAccelarateEffect::CAccelarateEffect(std::int32_t image, double atX, double atY, std::int32_t newBlend,
                                     Colour newColour, double vx, double vy, double ax, double ay)
    : CFadeMoveEffect(image, atX, atY, newBlend, newColour, vx, vy, 0.0, 1.0), accelerationX(ax), accelerationY(ay) {}

bool CAccelarateEffect::Update() {
    // Velocity grows before the move, so a speed of 2 with acceleration 1 travels 3, 4 and then 5
    // pixels. The base Update then picks the direction from the new velocity.
    velocityX += accelerationX;
    velocityY += accelerationY;
    return CMoveEffect::Update();
}

}  // namespace qm
