/*
 * Spells played as frame timelines: an Update compares `frame` with fixed windows, adds pictures
 * and sounds inside them, calls ResolveActionHit on one frame and then hands over to its base
 * class. The hit is tied to a frame number, not to a picture arriving, so flight lengths and hit
 * frames have to agree. Streaks, cuts, tornadoes and raining rocks take their direction from an
 * orientation set in the constructor. Flying stones and rocks are kept as references that are
 * resolved again before use, because the effect may be gone by then.
 */
#include "battle/actions/magic/WindEarthActions.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "battle/core/ActionTargets.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/effects/TrailEffects.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/ActionUtilities.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {

constexpr std::uint32_t kWhite = 0xffffffff;

// +1 along x when the blow travels right, else -1.
double Way(std::int32_t orientation) { return orientation == 2 ? 1.0 : -1.0; }

// The unit's own place on the map (not where it is drawn); the last drawn
// place of the target when there is no unit.
void MapPosition(const CBattleObj* unit, double fallbackX, double fallbackY, double& outX, double& outY) {
    outX = unit != nullptr ? unit->x : fallbackX;
    outY = unit != nullptr ? unit->y : fallbackY;
}

// White fading out over 16 frames from `t` 0: the flash after the hit.
std::uint32_t FlashColour(std::int32_t t) {
    // The alpha falls from 255 at `t` 0 to 15 at `t` 15. Callers must keep `t` at 16 or below: at
    // 17 the quotient is -15, which wraps to a nearly opaque 0xf1.
    return static_cast<std::uint32_t>((16 - t) * 255 / 16) << 24 | 0x00ffffffu;
}

// Two cuts a frame round (x, y), `reach` pixels at most, turned with the blow.
void Cuts(CAction& action, double x, double y, std::int32_t orientation, std::int32_t reach) {
    for (int k = 0; k < 2; ++k) {
        // Angle and distance are drawn in statements of their own, because C++ leaves the
        // evaluation order of function arguments open. The distance is uniform in pixels, so the
        // cuts lie denser near the centre than at the rim.
        const std::int32_t step = RandInt(512);
        const double a = step / 512.0 * 2 * kPi;
        const std::int32_t r = RandInt(reach);
        action.effects.push_back(std::make_unique<CAnimationEffect>(56, orientation, SaturatingInt(x + std::cos(a) * r),
                                                                    SaturatingInt(y + std::sin(a) * r), kWhite, 2));
    }
}

// Debris thrown mostly upward out of (x, y): `count` particles of speed up to
// `speedStep` x 255, starting `lead` steps along their flight.
void Debris(CAction& action, double x, double y, int count, double speedStep, double lead, double gravity) {
    for (int k = 0; k < count; ++k) {
        const std::int32_t step = RandInt(512);
        const double a = step / 512.0 * 2 * kPi;
        // The top speed is 255 * `speedStep`: 7.65 pixels a frame for 0.03, 15.3 for 0.06.
        const double s = RandInt(256) * speedStep;
        const double vx = std::cos(a) * s;
        // sin(a) - 0.8 lies between -1.8 and 0.2, so the vertical speed runs from 1.26 * s upward
        // to only 0.14 * s downward.
        const double vy = (std::sin(a) - 0.8) * s * 0.7;
        // The lead spreads the burst from its first frame: with `lead` 8 and `vx` 10 a particle
        // starts 80 pixels to the side instead of on the centre.
        action.effects.push_back(std::make_unique<CParticleEffect>(19, SaturatingInt(x + lead * vx),
                                                                   SaturatingInt(y + lead * vy), 0, kWhite, 32, vx, vy,
                                                                   gravity));
    }
}

}  // namespace

// --- gusts ----------------------------------------------------------------------------------

Wind1Params Wind1Params::From(const ActionLiterals& literals) {
    // The values fill the struct by position, so the order of the fields in Wind1Params must match
    // the order of the literals.
    return {literals.Int(0), literals.Int(1), literals.Int(2), literals.Int(3), literals.Colour(4)};
}

CAction_BM_Wind1::CAction_BM_Wind1(const CAction& prototype, const Wind1Params& params) : params_(params) {
    InitActionFromPrototype(prototype);
}

// Spawns `perFrame` streaks on each of 24 frames, 72 in all at the default of 3, with the sound on
// frames 0, 7, 14 and 21. The hit follows on the first frame without new streaks.
bool CAction_BM_Wind1::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame >= 0 && frame <= 23) {
        if (frame % 7 == 0) PlayActionSound(26);
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        for (std::int32_t k = 0; k < params_.perFrame; ++k)
            SpawnAccelarateEffect(*this, params_.image, params_.spread, params_.blend, params_.colour, x, y, 8.0, 0.3);
    }
    if (frame == 24) ResolveActionHit(*this, map, nullptr);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- streaks and cuts -------------------------------------------------------------------------

CAction_BM_Wind2::CAction_BM_Wind2(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    // Read once here; Update reuses it, so streaks and cuts keep one direction even if the units
    // move during the spell.
    orientation = FlipFor(GetActionTarget(*this, map));
}

bool CAction_BM_Wind2::Update(CMapMode& map) {
    FaceTarget(map);
    const double d = Way(orientation);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // Sixteen streaks, one on each even frame, lead into the cuts that start at frame 32.
    if (frame >= 0 && frame <= 31) {
        if (frame % 6 == 0) PlayActionSound(26);
        if (frame % 2 == 0) {
            // Starts 256 pixels upwind and sweeps past the target.
            double mx = 0.0, my = 0.0;
            MapPosition(GetActionTarget(*this, map), x, y, mx, my);
            // At 16 pixels a frame a streak needs 16 frames to cover these 256 pixels. `d` appears
            // in both the offset and the speed, so the start is upwind for either direction.
            const double sx = mx + RandInt(160) - 80 - 256 * d;
            const double sy = my + RandInt(320) - 160;
            AddEffect(std::make_unique<CFadeMoveEffect>(57, sx, sy, 32, 128, 2, 0x80ffffff, 16 * d, 0.0, 0.0, 1.0,
                                                        16, true, true));
        }
    }
    if (frame >= 32 && frame <= 63) {
        Cuts(*this, x, y, orientation, 213);
        if (frame % 4 == 2) PlayActionSound(24);
    }
    // Falls inside the cutting phase, on a frame that also plays the cut sound (38 % 4 is 2).
    if (frame == 38) ResolveActionHit(*this, map, nullptr);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- tornadoes ------------------------------------------------------------------------------------

CAction_BM_Wind3::CAction_BM_Wind3(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    orientation = FlipFor(GetActionTarget(*this, map));
    PlayActionSound(68);
}

bool CAction_BM_Wind3::Update(CMapMode& map) {
    FaceTarget(map);
    const double d = Way(orientation);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // The window is twice the last argument, 112 frames for 56; change the two together.
    if (frame >= 0 && frame <= 111) TintEnvelope(map, 0x60000000, 56);
    if (frame >= 0 && frame <= 63) {
        // From 128 pixels upwind to 124 downwind of the target.
        for (int k = 0; k < 2; ++k) {
            // RandInt(65) - 32 gives an even jitter of -32 to 32 around the moving centre.
            const double cx = x + (frame - 32) * 4 * d + RandInt(65) - 32;
            const double cy = y + 80 + RandInt(65) - 32;
            const std::int32_t degrees = RandInt(360);
            AddEffect(std::make_unique<CTornadeEffect>(cx, cy, degrees * kPi / 180, 480.0));
        }
    }
    if (frame == 64) ResolveActionHit(*this, map, nullptr);
    if (frame >= 64 && frame <= 95) {
        // Limits FlashColour to 0..15, frames 64 to 79, while the cuts go on until 95.
        if (frame - 64 < 16) {
            const std::uint32_t c = FlashColour(frame - 64);
            TintCorners(map, c, c, c, c);
        }
        Cuts(*this, x, y, orientation, 320);
        if (frame % 4 == 2) PlayActionSound(24);
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- bamboo spears ------------------------------------------------------------------------------

CAction_BM_Earth1::CAction_BM_Earth1(const CAction& prototype, CMapMode& map)
    : CBambooAction(prototype, map, {25, 16, 1, 17, 6, 32}, HitLater{}) {}

// Adds only the step of frame 16 to the bamboo action; everything else is left to
// CBambooAction::Update. Without a target the large spear rises at the action's stored centre.
bool CAction_BM_Earth1::Update(CMapMode& map) {
    constexpr std::int32_t kHit = 16;
    if (frame == kHit) {
        ResolveActionHit(*this, map, nullptr);
        std::int32_t x = centreX, y = centreY;
        if (const CBattleObj* target = GetActionTarget(*this, map)) {
            x = SaturatingInt(target->x);
            y = SaturatingInt(target->y);
        }
        AddEffect(std::make_unique<CBambooEffect>(image, x, y + 16, 64, 64, blend, colour, 3.0, 8));
    }
    return CBambooAction::Update(map);
}

// --- circling stones ----------------------------------------------------------------------------------

CAction_BM_Earth2::CAction_BM_Earth2(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    CBattleObj* unit = GetActionTarget(*this, map);
    // Start angles a quarter of pi apart place the eight stones evenly on one circle, as 8 * pi /
    // 4 is a full turn.
    for (std::size_t i = 0; i < stones.size(); ++i)
        stones[i] = AddEffect<CMoveEffect>(std::make_unique<CCircleMoveEffect>(unit, 0.2, i * kPi / 4, 0.1));
}

bool CAction_BM_Earth2::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame >= 0 && frame <= 39 && frame % 3 == 0) PlayActionSound(57);
    // Stone i becomes a shot at frame 40 + 2 * i and lands at 52 + 2 * i, so stone 0 runs 40 to 52
    // and stone 7 runs 54 to 66. One slot serves both phases, since a stone's landing comes 12
    // frames after its launch.
    for (std::int32_t i = 0; i < 8; ++i) {
        auto& ref = stones[static_cast<std::size_t>(i)];
        if (frame == 40 + 2 * i) {
            if (CMoveEffect* stone = Resolve(ref)) {
                double sx = 0.0, sy = 0.0;
                // The position is read before the stone is finished, so the shot starts exactly
                // where the circling stopped.
                stone->GetPosition(sx, sy);
                stone->Finish();
                auto shot = std::make_unique<CShotEffect>(55, sx, sy, GetActionTarget(*this, map), true, 0, kWhite);
                shot->cellWidth = 64;
                shot->cellHeight = 64;
                // Must equal the gap between launch and landing frames, 52 - 40.
                shot->length = 12;
                ref = AddEffect<CMoveEffect>(std::move(shot));
            }
        }
        if (frame == 52 + 2 * i) {
            if (CMoveEffect* shot = Resolve(ref)) {
                shot->Finish();
                ref = {};
                // Only even stones sound, which spaces the impacts four frames apart: 52, 56, 60
                // and 64.
                if (i % 2 == 0) PlayActionSound(48);
                double x = 0.0, y = 0.0;
                TargetPosition(map, x, y);
                Debris(*this, x, y, 32, 0.03, 3.0, 0.3);
            }
        }
    }
    // The first stone to land decides the hit.
    if (frame == 52) ResolveActionHit(*this, map, nullptr);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- raining rocks ----------------------------------------------------------------------------------------

CAction_BM_Earth3::CAction_BM_Earth3(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    orientation = FlipFor(GetActionTarget(*this, map));
}

void CAction_BM_Earth3::Land(std::size_t rock) {
    // A rock that no longer resolves lands without sound, debris or dust. The hit does not depend
    // on it, as Update decides that by frame.
    CMoveEffect* effect = Resolve(rocks[rock]);
    if (effect == nullptr) return;
    double px = 0.0, py = 0.0;
    effect->GetPosition(px, py);
    effect->Finish();
    rocks[rock] = {};
    PlayActionSound(48);
    Debris(*this, px, py, 128, 0.06, 8.0, 0.8);
    // The last rock is the large one and raises more dust. The loop counter also goes into each
    // cloud as a parameter, so the clouds of one landing differ.
    const int dust = rock == rocks.size() - 1 ? 10 : 6;
    for (int j = 0; j < dust; ++j)
        AddEffect(std::make_unique<CSpreadEffect>(41, 0, SaturatingInt(px), SaturatingInt(py), 128, 128, 2, 0x6020b0ff,
                                                  static_cast<double>(j), 24));
}

bool CAction_BM_Earth3::Update(CMapMode& map) {
    FaceTarget(map);
    const double d = Way(orientation);
    if (frame >= 0 && frame <= 95) TintEnvelope(map, 0x60000000, 48);
    // Rock i starts at frame 6 * i and lands 24 frames later: the first at 24, the eighth, started
    // at 42, at 66.
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        const std::int32_t launch = 6 * static_cast<std::int32_t>(i);
        if (frame == launch) {
            double x = 0.0, y = 0.0;
            TargetPosition(map, x, y);
            // Equal offsets on both axes make the path a 45 degree diagonal, coming from upwind
            // and above.
            double lx = x - 1200 * d, ly = y - 1200;
            if (i + 1 < rocks.size()) {
                // Beside the target: 1200 pixels in 24 frames.
                lx += RandInt(256) - 128;
                // The speed is the same for all small rocks, so this scatter of the start carries
                // over unchanged to the landing point.
                ly += RandInt(256) - 128;
                rocks[i] = AddEffect(std::make_unique<CMoveEffect>(90, lx, ly, 64, 64, 0, kWhite, 50 * d, 50.0, 0.0,
                                                                   2.0, 24, false, false));
            } else {
                // The large rock homes onto the target.
                auto shot = std::make_unique<CShotEffect>(90, lx, ly, GetActionTarget(*this, map), false, 0, kWhite,
                                                          0.0, 3.0);
                shot->cellWidth = 64;
                shot->cellHeight = 64;
                // Matches the 24 frames after which Land is called below.
                shot->length = 24;
                rocks[i] = AddEffect<CMoveEffect>(std::move(shot));
            }
        }
        if (frame == launch + 24) Land(i);
    }
    // The frame on which the large rock lands; the loop above has already run Land for it.
    if (frame == 66) ResolveActionHit(*this, map, nullptr);
    // Waiting until 96 lets the dark sky run through its whole 96 frames, even if the effect list
    // empties sooner.
    if (frame >= 96) FinishWhenEmpty();
    return CAction::Update(map);
}

}  // namespace qm
