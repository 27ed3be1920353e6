/*
 * Plays five fire and ice spells as schedules counted in frames. Each constructor copies the
 * prototype into the action; Update then compares `frame` with fixed numbers to add effects, tint
 * the screen, play sounds and resolve the hit, and hands on to CAction::Update. Effects live in
 * the action's own list, and the action ends when that list is found empty, so the order of adding
 * and asking matters. An effect that has to be changed later is kept as an EffectRef and looked up
 * with Resolve at each use, because it may have gone by then.
 */
#include "battle/actions/magic/FireIceActions.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "battle/core/ActionTargets.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/EffectDrawing.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {

constexpr std::uint32_t kFireIceWhite = 0xffffffff;
constexpr std::int32_t kFlameImage = 13;

// White fading out over 16 frames from `t` 0: the flash after the hit.
std::uint32_t FlashColour(std::int32_t t) {
    // Holds for t 0 to 16 only: t 0 gives alpha 255, t 8 gives 127, t 16 gives 0. At t 17 the
    // alpha would be -15, which the cast and shift turn into 241, almost solid white, so a caller
    // has to stop at 16.
    return static_cast<std::uint32_t>((16 - t) * 255 / 16) << 24 | 0x00ffffffu;
}

}  // namespace

// --- bursts of flame ----------------------------------------------------------------

Fire1Params Fire1Params::From(const ActionLiterals& literals) { return {literals.Int(0)}; }

CAction_BM_Fire1::CAction_BM_Fire1(const CAction& prototype, CMapMode& map, const Fire1Params& params) {
    InitActionFromPrototype(prototype);
    image = params.image;
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_BM_Fire1::Update(CMapMode& map) {
    FaceTarget(map);
    // Nine frames of three bursts with 16 flames each, 432 flames in all; the sound falls on
    // frames 0, 4 and 8.
    if (frame >= 0 && frame <= 8) {
        if (frame % 4 == 0) PlayActionSound(32);
        double cx = 0.0, cy = 0.0;
        TargetPosition(map, cx, cy);
        for (int burst = 0; burst < 3; ++burst) {
            const double b = RandomAngle();
            // Each random value goes into its own local because C++ leaves the order of evaluating
            // call arguments open; drawn inside one call, the values could swap places between
            // builds.
            const std::int32_t reach = RandInt(192);
            // A reach of 0 to 191 puts r between 40 and about 159 pixels, so no burst starts right
            // on the target.
            const double r = (reach / 256.0 + 0.25) * 160;
            double bx = 0.0, by = 0.0;
            RingPoint(cx, cy, b, r, bx, by);
            for (int k = 0; k < 16; ++k) {
                const double vx = (RandInt(256) - 128) * 0.01;
                // Runs from -12 to -6.9. Screen y grows downward, so every flame sets off upward.
                const double vy = RandInt(256) * 0.02 - 12;
                AddEffect(std::make_unique<CParticleEffect>(image, SaturatingInt(bx), SaturatingInt(by), 2, kFireIceWhite, 32,
                                                            vx, vy, 0.3));
            }
        }
    }
    // Asked after the bursts are added: before them the list is still empty on frame 0, and the
    // action would end at once.
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- flame gathering, then rings -------------------------------------------------------------

CAction_BM_Fire2::CAction_BM_Fire2(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    PlayActionSound(54);
    CBattleObj* unit = GetActionTarget(*this, map);
    // The 128 flames start at radii of 0 to 255 and are given 32, the same number as the frame on
    // which Update resolves the hit.
    for (int k = 0; k < 128; ++k) {
        const std::int32_t radius = RandInt(256);
        AddEffect(std::make_unique<CConcentrateEffect>(unit, radius, kFlameImage, 32, kFireIceWhite, 2));
    }
}

bool CAction_BM_Fire2::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == 32) {
        ResolveActionHit(*this, map, nullptr);
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        // The eight rings share place, size and colour. Only the step, 0 to 7, and the alternating
        // 0 or 2 set them apart.
        for (std::int32_t i = 0; i < 8; ++i)
            AddEffect(std::make_unique<CSpreadEffect>(41, 0, SaturatingInt(x), SaturatingInt(y), 128, 128,
                                                      i % 2 == 0 ? 0 : 2, 0x40ffffff, static_cast<double>(i), 16));
    }
    // The gathering flames may all arrive before the rings come.
    if (frame >= 32) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- the star of fire ---------------------------------------------------------------------------

CAction_BM_Fire3::CAction_BM_Fire3(const CAction& prototype) {
    InitActionFromPrototype(prototype);
    // The five lines are made once with everything at zero and kept by reference; DrawStar moves
    // and colours these same lines on each frame instead of adding new ones.
    for (auto& line : lines) line = AddEffect(std::make_unique<CLineEffect>(0, 0, 0, 0, 0, 2, 4.0));
}

void CAction_BM_Fire3::DrawStar(CMapMode& map, double cx, double cy) {
    if (frame % 4 == 0) PlayActionSound(48);
    // Only the first 16 frames of a 32-frame envelope are used; from frame 16 the full colour is
    // held until the star closes.
    const std::uint32_t tint = frame < 16 ? EffectAlphaEnvelope(0x60000000, 32, frame) : 0x60000000u;
    const std::uint32_t lineColour = frame < 16 ? EffectAlphaEnvelope(0x80ff8000, 32, frame) : 0x80ff8000u;
    TintCorners(map, tint, tint, tint, tint);
    // Five points, each joined to the one two places on: the angle grows with
    // the square of the frame, the radius shrinks from 1024 onto the target.
    double a = frame * frame * 0.0015;
    // Frame 0 gives 1024 and frame 63 gives 16, so the star is still open when it is last drawn.
    // By then the angle has reached 63 x 63 x 0.0015 = 5.95 radians, just short of a full turn.
    const double r = (64 - frame) * 16.0;
    std::array<double, 6> px{}, py{};
    px[0] = cx + std::cos(a) * r;
    py[0] = cy + std::sin(a) * r * 0.75;
    for (std::size_t k = 0; k < 5; ++k) {
        // A step of 144 degrees, two fifths of a turn. Five steps make 720 degrees, which brings
        // point 5 back onto point 0; that is why six points are kept for five lines.
        a += 4 * kPi / 5;
        px[k + 1] = cx + std::cos(a) * r;
        py[k + 1] = cy + std::sin(a) * r * 0.75;
        if (CLineEffect* line = Resolve(lines[k])) {
            line->SetPosition(px[k + 1], py[k + 1]);
            line->endX = px[k];
            line->endY = py[k];
            line->colour = lineColour;
        }
    }
    // Flames rise from the five points (the sixth point closes the star on the first).
    for (std::size_t k = 0; k < 5; ++k) {
        // Four flames a point, so 20 a frame, at four rising speeds that stretch them into a
        // column. vx is 0 to 3.1, so they drift to the right only.
        for (const double vy : {0.0, -2.0, -4.0, -6.0}) {
            const double vx = RandInt(32) * 0.1;
            AddEffect(std::make_unique<CParticleEffect>(kFlameImage, SaturatingInt(px[k]), SaturatingInt(py[k]), 2,
                                                        kFireIceWhite, 16, vx, vy, 0.0));
        }
    }
}

void CAction_BM_Fire3::Jets(double cx, double cy) {
    if (frame % 4 == 0) PlayActionSound(32);
    for (std::int32_t k = 0; k < 5; ++k) {
        // Five directions 72 degrees apart, the first straight up since y grows downward.
        const double d = -kPi / 2 + k * 2 * kPi / 5;
        for (int n = 0; n < 24; ++n) {
            const double angle = d + (RandInt(64) - 32) * 0.01;
            // Speeds run from about 10.7 to 31.7. The extra -8 on the vertical part lifts all five
            // jets, the downward ones included.
            const double s = (RandInt(64) + 32) / 3.0;
            AddEffect(std::make_unique<CParticleEffect>(kFlameImage, SaturatingInt(cx), SaturatingInt(cy), 2, kFireIceWhite,
                                                        20, std::cos(angle) * s, std::sin(angle) * s - 8, 0.5));
        }
    }
}

bool CAction_BM_Fire3::Update(CMapMode& map) {
    FaceTarget(map);
    double cx = 0.0, cy = 0.0;
    TargetPosition(map, cx, cy);
    if (frame >= 0 && frame <= 63) DrawStar(map, cx, cy);
    // DrawStar ran for the last time on frame 63, so the lines are finished here; otherwise they
    // would hang where it left them.
    if (frame == 64) {
        ResolveActionHit(*this, map, nullptr);
        for (const auto& ref : lines)
            if (CLineEffect* line = Resolve(ref)) line->Finish();
    }
    if (frame >= 64 && frame <= 87) {
        // Covers frames 64 to 80, while the jets go on without the flash to frame 87.
        if (frame - 64 <= 16) {
            const std::uint32_t c = FlashColour(frame - 64);
            TintCorners(map, c, c, c, c);
        }
        Jets(cx, cy);
    }
    if (frame >= 88) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- icicles --------------------------------------------------------------------------------------

Ice1Params Ice1Params::From(const ActionLiterals& literals) { return {literals.Int(0), literals.Int(1)}; }

CAction_BM_Ice1::CAction_BM_Ice1(const CAction& prototype, const Ice1Params& params) {
    InitActionFromPrototype(prototype);
    image = params.image;
    blend = params.blend;
}

bool CAction_BM_Ice1::Update(CMapMode& map) {
    FaceTarget(map);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // Two shots a frame for eight frames, 16 in all, each from a random point on a true circle of
    // 240 pixels round the target.
    if (frame >= 0 && frame <= 7) {
        CBattleObj* unit = GetActionTarget(*this, map);
        for (int k = 0; k < 2; ++k) {
            const double a = RandomAngle();
            AddEffect(std::make_unique<CShotEffect>(image, x + std::cos(a) * 240, y + std::sin(a) * 240, unit, true,
                                                    blend, kFireIceWhite));
        }
    }
    if (frame == 16) ResolveActionHit(*this, map, nullptr);
    if (frame >= 17 && frame <= 24) {
        for (int k = 0; k < 4; ++k) {
            // Whole speeds 0 to 7: the product is cut by integer division, so 255 x 8 / 256 gives
            // 7.
            const std::int32_t speed = RandInt(256) * 8 / 256;
            AddEffect(std::make_unique<CParticleEffect>(9, SaturatingInt(x), SaturatingInt(y), 32, 0, 0xff8080ff,
                                                        static_cast<double>(speed), 0.0));
        }
        if (frame % 4 == 0) PlayActionSound(13);
    }
    // Runs on every frame, so the hit on frame 16 relies on shots still being in the list until
    // then.
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- snow and the block of ice --------------------------------------------------------------------

CAction_BM_Ice3::CAction_BM_Ice3(const CAction& prototype) { InitActionFromPrototype(prototype); }

bool CAction_BM_Ice3::Update(CMapMode& map) {
    FaceTarget(map);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    CBattleObj* unit = GetActionTarget(*this, map);
    if (frame >= 0 && frame <= 23) {
        if (frame % 4 == 0) PlayActionSound(25);
        // Delayed by their frame, they all burst together.
        for (int k = 0; k < 32; ++k) AddEffect(std::make_unique<CSnowmanEffect>(unit, frame));
    }
    if (frame == 32) {
        // Starts 1024 pixels above the target. The reference is kept because frame 64 ends the
        // shot from here, together with the hit.
        auto shot = std::make_unique<CShotEffect>(89, x, y - 1024, unit, false, 0, kFireIceWhite, 0.0, 2.0, true);
        shot->cellWidth = 64;
        shot->cellHeight = 64;
        shot->length = 32;
        fallingShot = AddEffect(std::move(shot));
    }
    if (frame == 64) {
        if (CShotEffect* shot = Resolve(fallingShot)) shot->Finish();
        ResolveActionHit(*this, map, nullptr);
    }
    if (frame >= 0 && frame <= 87) {
        // Blue on the top two corners: in over 22 frames, held to 66, out by 88.
        const std::int32_t alpha = frame <= 22 ? frame * 128 / 22 : frame <= 66 ? 128 : (88 - frame) * 128 / 22;
        // Alpha in the top byte, full blue in the lowest. Frame 11 gives alpha 64, and frame 87
        // gives 1 x 128 / 22 = 5, so the tint is nearly gone when it stops.
        const std::uint32_t c = static_cast<std::uint32_t>(alpha) << 24 | 0xffu;
        TintCorners(map, c, c, 0, 0);
    }
    if (frame >= 0 && frame <= 63) {
        // A slow snowfall within about 510 pixels of the target.
        for (int k = 0; k < 2; ++k) {
            const std::int32_t fall = RandInt(128);
            const double a = RandomAngle();
            const std::int32_t r = RandInt(256) * 2;
            double fx = 0.0, fy = 0.0;
            RingPoint(x, y, a, r, fx, fy);
            AddEffect(std::make_unique<CParticleEffect>(75, SaturatingInt(fx), SaturatingInt(fy), 32, 32, 2,
                                                        0xff000080, 80, 0.0, (fall + 128) / 256.0, 0.0));
        }
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

}  // namespace qm
