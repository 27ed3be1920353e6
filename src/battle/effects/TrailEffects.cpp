/*
 * Draws a fading line through the recent positions of a moving head, and steers that head as a
 * whirlwind or a branching bolt. The positions sit in a ring of pointCount slots, with newest
 * marking the head. An Update first sets the position or velocity, then calls TrailStep to store
 * the head, so that order matters. Draw walks back from the head and asks SegmentThickness for
 * each width.
 */
#include "battle/effects/TrailEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/core/Action.h"
#include "battle/effects/EffectDrawing.h"
#include "platform/Device.h"
#include "platform/Random.h"

namespace qm {

CTailLineEffect::CTailLineEffect(double atX, double atY, std::int32_t count, double vx, double vy, Colour newColour,
                                 double newThickness)
    : velocityX(vx), velocityY(vy), pointCount(count <= 0 ? 1 : std::min(count, kMaxPoints)),
      thickness(newThickness), colour(newColour) {
    x = atX;
    y = atY;
    ClearPoints();
    pointX[0] = static_cast<std::int32_t>(atX);
    pointY[0] = static_cast<std::int32_t>(atY);
}

void CTailLineEffect::ClearPoints() {
    // Marks a slot as empty, so Draw does not join the line to places the head has not been.
    pointX.fill(-1);
    pointY.fill(-1);
}

bool CTailLineEffect::TrailStep() {
    // Wraps over the oldest point: with 80 points, slot 79 is followed by slot 0.
    newest = (newest + 1) % pointCount;
    x += velocityX;
    y += velocityY;
    pointX[static_cast<std::size_t>(newest)] = static_cast<std::int32_t>(x);
    pointY[static_cast<std::size_t>(newest)] = static_cast<std::int32_t>(y);
    // A fade started at 1 reaches 32 on its 31st step and finishes the trail.
    if (fadeCounter > 0 && ++fadeCounter > 31) Finish();
    return CActionEffect::Update();
}

bool CTailLineEffect::Update() { return TrailStep(); }

void CTailLineEffect::Draw(double cameraX, double cameraY, double zoom) {
    if (newest < 0) return;
    SetBlendMode(static_cast<std::uint32_t>(blend));
    const auto unset = [&](std::int32_t i) {
        return pointX[static_cast<std::size_t>(i)] < 0 && pointY[static_cast<std::size_t>(i)] < 0;
    };
    for (std::int32_t i = 0; i + 1 < pointCount; ++i) {
        // The remainder of a negative number is negative in C++, so pointCount is added: newest 2
        // and i 5 give -3, then slot 77.
        const std::int32_t head = ((newest - i) % pointCount + pointCount) % pointCount;
        const std::int32_t tail = ((newest - i - 1) % pointCount + pointCount) % pointCount;
        if (unset(head) || unset(tail)) break;
        const double width = SegmentThickness(i);
        // Skips instead of stopping, since a bolt can be thin at its head and thicker further
        // back.
        if (width <= 0) continue;
        // With 80 points, segment 0 gets 255 and segment 40 gets 128.
        std::int32_t alpha = std::min((pointCount - i) * 255 / pointCount + 1, 255);
        if (fadeCounter > 0) alpha = std::max(32 - fadeCounter, 0) * alpha / 32;
        DrawEffectLine(pointX[static_cast<std::size_t>(head)], pointY[static_cast<std::size_t>(head)],
                       pointX[static_cast<std::size_t>(tail)], pointY[static_cast<std::size_t>(tail)], cameraX,
                       cameraY, zoom, width, WithAlpha(colour, alpha));
    }
}

// --- whirlwind --------------------------------------------------------------------------

CTornadeEffect::CTornadeEffect(double atX, double atY, double angle, double r)
    : centreX(atX), centreY(atY), startAngle(angle), radius(r) {
    x = atX;
    y = atY;
    pointCount = kMaxPoints;
    // The first step then stores slot 0, and Draw shows nothing before it.
    newest = -1;
    colour = 0xff108010;
    thickness = 3.0;
    ClearPoints();
}

bool CTornadeEffect::Update() {
    const std::int32_t f = frame;
    // 3136 is 56 squared, so at frame 28 a quarter of the radius is left.
    const std::int32_t r = static_cast<std::int32_t>(radius * (56 - f) * (56 - f) / 3136);
    const double angle = startAngle + f * (f + 4) * 0.004;
    x = static_cast<std::int32_t>(centreX + std::cos(angle) * r);
    // Halving the sine flattens the circle, and the head rises by f * f / 4: 100 pixels at frame
    // 20.
    y = static_cast<std::int32_t>(centreY + std::sin(angle) * r * 0.5 - f * f / 4);
    if (f > 24) StartFade();
    return TrailStep();
}

// --- lightning --------------------------------------------------------------------------

CThunderEffect::CThunderEffect(CAction& action, double atX, double atY, double length)
    : CTailLineEffect(atX, atY, kMaxPoints, 0, 0, 0xffffff00, length), owner(&action) {}

bool CThunderEffect::Update() {
    if (frame <= Length()) {
        const std::int32_t across = RandInt(2000);
        const std::int32_t down = RandInt(1200);
        velocityX = (across - 1000) * 0.1;
        velocityY = (down + 300) * 0.1;
        // Branches from the head before it moves. A bolt of length 10 starts one of length 8 at
        // frame 1; each is at least 2 shorter, so the branching ends.
        if (frame >= 1)
            owner->effects.push_back(std::make_unique<CThunderEffect>(*owner, x, y, Length() - frame - 1));
    } else {
        velocityX = 0.0;
        velocityY = 0.0;
    }
    if (frame > Length() + 16) Finish();
    return TrailStep();
}

double CThunderEffect::SegmentThickness(std::int32_t segment) const {
    // With length 10 at frame 12, segment 0 gets -2 and is skipped, while segment 3 is 1 thick.
    return static_cast<std::int32_t>(segment + Length() - frame);
}

}  // namespace qm
