/*
 * Builds attacks out of particles and falling or rising pictures around the target or out of the
 * actor. The bursts create their effects in the constructor and then merely wait, while the
 * breath, the weapon rain and the bamboo keep adding effects from Update for a set duration. The
 * From functions read recipe literals by position, so their order must match the recipe. The
 * attack variants feed fixed or reordered values to a base action and set the attack pose ahead of
 * its Update. Most effects draw random numbers in a fixed order, which decides which number ends
 * up where.
 */
#include "battle/actions/generic/ParticleActions.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "battle/core/ActionTargets.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {


// Where the target stands on the map (not where it is drawn), in whole
// pixels; the actor's place when the slot is empty.
void TargetGround(const CAction& action, const CMapMode& map, std::int32_t& outX, std::int32_t& outY) {
    const CBattleObj* target = GetActionTarget(action, map);
    if (target == nullptr) target = action.actor;
    // Both outputs are written in any case; with neither a target nor an actor they are 0, 0.
    outX = target != nullptr ? SaturatingInt(target->x) : 0;
    outY = target != nullptr ? SaturatingInt(target->y) : 0;
}

// One burst particle of the given speed out of (x, y): its speed share is
// drawn here, its direction by the particle itself, in that order.
std::unique_ptr<CParticleEffect> BurstParticle(std::int32_t image, double x, double y, std::int32_t length,
                                               std::int32_t blend, std::uint32_t colour, double speed,
                                               double gravity) {
    // The share scales the speed: a speed of 8 with a draw of 192 gives 8 * 192 / 256 = 6. A draw
    // of 0 leaves the particle without any speed of its own.
    const std::int32_t share = RandInt(256);
    return std::make_unique<CParticleEffect>(image, SaturatingInt(x), SaturatingInt(y), length, blend, colour,
                                             speed * share / 256.0, gravity);
}

}  // namespace

// --- particle bursts ----------------------------------------------------------------

ParticleParams ParticleParams::From(const ActionLiterals& literals) {
    return {literals.Int(0),    literals.Int(1),       literals.Int(2),  literals.Int(3),
            literals.Colour(4), literals.Int(5) != 0, literals.Real(6), literals.Real(7)};
}

CParticleAction::CParticleAction(const CAction& prototype, CMapMode& map, const ParticleParams& params) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    for (std::int32_t i = 0; i < params.count; ++i)
        AddEffect(BurstParticle(params.image, x, y, params.length, params.blend, params.colour, params.speed,
                                params.gravity));
    // hitDone records which of the two ways the hit takes. If the recipe asks for it at once it
    // lands here, after the particles are made; otherwise Update resolves it at frame 0.
    hitDone = params.hitAtOnce;
    if (hitDone) ResolveActionHit(*this, map, nullptr);
}

bool CParticleAction::Update(CMapMode& map) {
    if (frame == 0 && !hitDone) {
        hitDone = true;
        ResolveActionHit(*this, map, nullptr);
    }
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

ParticleAttackParams ParticleAttackParams::From(const ActionLiterals& literals) {
    return {literals.Colour(0), literals.Int(1),  literals.Int(2), literals.Int(3),
            literals.Int(4),    literals.Real(5), literals.Real(6)};
}

// Passes false for hitAtOnce, so the hit waits for Update. By then the pose is set and the object
// fully built, so subclass overrides are reached by virtual calls.
CParticleAttack::CParticleAttack(const CAction& prototype, CMapMode& map, const ParticleAttackParams& params)
    : CParticleAction(prototype, map,
                      {params.count, params.image, params.length, params.blend, params.colour, false, params.speed,
                       params.gravity}) {}

bool CParticleAttack::Update(CMapMode& map) {
    // The wind-up shows before the hit lands.
    AttackPose(0, 6);
    return CParticleAction::Update(map);
}

EachObjParticleParams EachObjParticleParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2), literals.Colour(3), literals.Real(4),
            literals.Real(5)};
}

CEachObjParticleAction::CEachObjParticleAction(const CAction& prototype, CMapMode& map,
                                               const EachObjParticleParams& params) {
    // Every eligible target gets a burst of its own: three targets at 16 particles each make 48.
    // The hit is still resolved once, for the action as a whole.
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t t = 0; t < count; ++t) {
        double x = 0.0, y = 0.0;
        eligible[static_cast<std::size_t>(t)]->GetDrawPosition(x, y);
        for (std::int32_t i = 0; i < params.countPerTarget; ++i)
            AddEffect(BurstParticle(params.image, x, y, kParticleLength, params.blend, params.colour, params.speed,
                                    params.gravity));
    }
    ResolveActionHit(*this, map, nullptr);
}

bool CEachObjParticleAction::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

SpinParticleParams SpinParticleParams::From(const ActionLiterals& literals) {
    return {literals.Int(0),    literals.Int(1),  literals.Int(2), literals.Int(3),
            literals.Colour(4), literals.Real(5), literals.Real(6)};
}

CSpinParticleAction::CSpinParticleAction(const CAction& prototype, CMapMode& map, const SpinParticleParams& params) {
    InitActionFromPrototype(prototype);
    Burst(map, params, false);
}

// The ManyColours tag only selects this overload; it makes Burst draw a colour per particle and
// ignore params.colour.
CSpinParticleAction::CSpinParticleAction(const CAction& prototype, CMapMode& map, const SpinParticleParams& params,
                                         ManyColours) {
    InitActionFromPrototype(prototype);
    Burst(map, params, true);
}

void CSpinParticleAction::Burst(CMapMode& map, const SpinParticleParams& params, bool manyColours) {
    // The numbers are decided before the particles fly.
    ResolveActionHit(*this, map, nullptr);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    for (std::int32_t n = 0; n < params.count; ++n) {
        // Draws per particle: its speed, its colour, its direction, its spin.
        const std::int32_t share = RandInt(256);
        std::uint32_t colour = params.colour;
        if (manyColours) {
            const std::int32_t i = RandInt(3);
            const std::int32_t j = RandInt(3);
            const std::int32_t k = RandInt(3);
            // Each of the three draws picks a colour byte for 0x20, 0x80 or 0xff, and the alpha
            // byte stays full. Draws of 0, 1, 2 give 0xffff8020. Draws may fall on the same byte,
            // where the bits merge: 0, 0, 1 give 0xff00ffa0. The extra draws happen only in this
            // mode, so the two modes use up different amounts of random numbers.
            colour = 0xff000000u | (0x20u << (8 * i)) | (0x80u << (8 * j)) | (0xffu << (8 * k));
        }
        auto particle = std::make_unique<CSpinParticleEffect>(params.image, SaturatingInt(x), SaturatingInt(y),
                                                              params.length, params.blend, colour,
                                                              params.speed * share / 256.0, params.gravity);
        const std::int32_t turn = RandInt(100);
        // The spin runs from 0.2 for a draw of 0 to 0.299 for a draw of 99, so every particle
        // turns the same way.
        particle->spin = turn * 0.01 * 0.1 + 0.2;
        AddEffect(std::move(particle));
    }
}

bool CSpinParticleAction::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

SpinParticleAttackParams SpinParticleAttackParams::From(const ActionLiterals& literals) {
    return {literals.Colour(0), literals.Int(1), literals.Int(2), literals.Int(3), literals.Real(4),
            literals.Real(5)};
}

CSpinParticleAttack::CSpinParticleAttack(const CAction& prototype, CMapMode& map,
                                         const SpinParticleAttackParams& params)
    : CSpinParticleAction(prototype, map,
                          {kCount, params.image, params.length, params.blend, params.colour, params.speed,
                           params.gravity}) {}

bool CSpinParticleAttack::Update(CMapMode& map) {
    AttackPose(0, 6);
    return CSpinParticleAction::Update(map);
}

MCSpinParticleParams MCSpinParticleParams::From(const ActionLiterals& literals) {
    return {literals.Real(0), literals.Real(1)};
}

// The white passed here is a filler, since the tag makes Burst choose the colours itself.
CMCSpinParticleAction::CMCSpinParticleAction(const CAction& prototype, CMapMode& map,
                                             const MCSpinParticleParams& params)
    : CSpinParticleAction(prototype, map, {kCount, kImage, kLength, 0, 0xffffffff, params.speed, params.gravity},
                          ManyColours{}) {}

UpParticleParams UpParticleParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1),    literals.Int(2), literals.Int(3),
            literals.Int(4), literals.Colour(5), literals.Real(6)};
}

CUpParticleAction::CUpParticleAction(const CAction& prototype, CMapMode& map, const UpParticleParams& params) {
    InitActionFromPrototype(prototype);
    ResolveActionHit(*this, map, nullptr);
    double centreX = 0.0, centreY = 0.0;
    TargetPosition(map, centreX, centreY);
    for (std::int32_t n = 0; n < params.count; ++n) {
        // Adding 128 keeps every particle at half the speed or more: a speed of 4 gives a rise of
        // 2 for a draw of 0, and just under 4 for a draw of 127.
        const std::int32_t share = RandInt(128) + 128;
        const double rise = share * params.speed / 256.0;
        const double a = RandomAngle();
        // With a radius of 96, a draw of 0 gives 128 * 96 / 384 = 32 and a draw of 255 gives 95.
        // Multiplying before dividing keeps the precision that whole numbers would otherwise lose.
        const std::int32_t d = (RandInt(256) + 128) * params.radius / 384;
        // Between a third of the radius and the radius, flattened as the ground.
        const std::int32_t startX = SaturatingInt(centreX + std::cos(a) * d);
        const std::int32_t startY = SaturatingInt(centreY + std::sin(a) * (2 * d / 3));
        // The rise is negated because y grows downward on the screen.
        AddEffect(std::make_unique<CParticleEffect>(params.image, startX, startY, params.blend, params.colour,
                                                    params.length, 0.0, -rise, 0.0));
    }
}

bool CUpParticleAction::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- breath -------------------------------------------------------------------------------

BreathParams BreathParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Real(2), literals.Real(3), literals.Int(4),
            literals.Colour(5)};
}

CBreathAction::CBreathAction(const CAction& prototype, CMapMode& map, const BreathParams& params)
    : image(params.image), perFrame(params.perFrame), blend(params.blend), colour(params.colour) {
    InitActionFromPrototype(prototype);
    // The recipe gives the spread in degrees, while the sines and cosines in Update need radians.
    spread = params.spreadDegrees * std::numbers::pi / 180.0;
    // A range of 24 reaches 1.5 tiles of 32 in a frame.
    speed = params.range / 24.0 * 1.5 * 32.0;
    // Mouth and direction are fixed here, so the cone does not follow units that move while it is
    // being swept. If the target stands exactly on the origin, the angle is 0 and the breath goes
    // along positive x.
    if (actor != nullptr) actor->GetDrawPosition(originX, originY);
    double toX = originX, toY = originY;
    TargetPosition(map, toX, toY);
    direction = std::atan2(toY - originY, toX - originX);
    ResolveActionHit(*this, map, nullptr);
}

bool CBreathAction::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame <= duration) {
        // The cone is swept from one edge to the other over its duration.
        const double angle = direction + frame * spread / duration - spread / 2.0;
        for (std::int32_t n = 0; n < perFrame; ++n) {
            const std::int32_t share = RandInt(256);
            const double s = share * speed / 256.0;
            AddEffect(std::make_unique<CParticleEffect>(image, SaturatingInt(originX), SaturatingInt(originY), blend,
                                                        colour, particleLength, std::cos(angle) * s,
                                                        std::sin(angle) * s, 0.0));
        }
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- weapon rain ----------------------------------------------------------------------------

WeaponRainParams WeaponRainParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2), literals.Int(3), literals.Int(4), literals.Int(5)};
}

// A duration shorter than one fall is raised to kFallFrames. That keeps duration - kFallFrames at
// 0 or more in Update, so weapons are dropped at least in frame 0.
CWeaponRainAction::CWeaponRainAction(const CAction& prototype, CMapMode& map, const WeaponRainParams& params)
    : image(params.image),
      duration(params.duration < kFallFrames ? kFallFrames : params.duration),
      perFrame(params.perFrame),
      sound(params.sound),
      radius(params.radius),
      blend(params.blend) {
    InitActionFromPrototype(prototype);
    TargetGround(*this, map, centreX, centreY);
}

bool CWeaponRainAction::Update(CMapMode& map) {
    FaceTarget(map);
    // The hit has a frame of its own, independent of how many weapons are dropped or where they
    // come down.
    if (frame == kHitFrame) {
        hitDone_ = true;
        ResolveActionHit(*this, map, nullptr);
    }
    // The last weapons start a whole fall before the end of the duration, so that they can land
    // within it.
    if (frame <= duration - kFallFrames) {
        for (std::int32_t n = 0; n < perFrame; ++n) {
            const double a = RandomAngle();
            // With a radius of 160, a draw of 256 gives a distance of 80 and a draw of 511 gives
            // 159. Distances are spread evenly, so the weapons fall more densely near the centre.
            const std::int32_t d = RandInt(512) * radius / 512;
            double x = 0.0, y = 0.0;
            RingPoint(centreX, centreY, a, d, x, y);
            AddEffect(std::make_unique<CWeaponRainEffect>(image, SaturatingInt(x), SaturatingInt(y), blend, colour));
        }
    }
    // The sound is held back until after the hit frame, and then repeats until the duration is
    // over.
    if (frame > kHitFrame && frame < duration && frame % soundInterval == 0) PlayActionSound(sound);
    // A rain of no weapons still lands its hit before it ends.
    if (hitDone_) FinishWhenEmpty();
    return CAction::Update(map);
}

CWeaponRainAttack::CWeaponRainAttack(const CAction& prototype, CMapMode& map)
    : CWeaponRainAction(prototype, map, {24, 10, 3, 16, 160, 0}) {}

bool CWeaponRainAttack::Update(CMapMode& map) {
    AttackPose(0, 6);
    return CWeaponRainAction::Update(map);
}

// --- bamboo ---------------------------------------------------------------------------------

BambooParams BambooParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2), literals.Int(3), literals.Int(4), literals.Int(5)};
}

// Lets the HitLater constructor do the whole setup and then resolves the hit, since the hit needs
// the prototype's data in place.
CBambooAction::CBambooAction(const CAction& prototype, CMapMode& map, const BambooParams& params)
    : CBambooAction(prototype, map, params, HitLater{}) {
    ResolveActionHit(*this, map, nullptr);
}

// The tag leaves the hit out, so whoever builds the action this way has to resolve it at a moment
// of its own. The sound interval is raised to at least 1 because Update divides by it.
CBambooAction::CBambooAction(const CAction& prototype, CMapMode& map, const BambooParams& params, HitLater)
    : image(params.image),
      duration(params.duration),
      perFrame(params.perFrame),
      sound(params.sound),
      soundInterval(params.soundInterval < 1 ? 1 : params.soundInterval),
      radius(params.radius) {
    InitActionFromPrototype(prototype);
    TargetGround(*this, map, centreX, centreY);
}

// Sets only the centre. The picture, timing and radius keep their member defaults, and no hit is
// resolved here either.
CBambooAction::CBambooAction(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    TargetGround(*this, map, centreX, centreY);
}

bool CBambooAction::Update(CMapMode& map) {
    FaceTarget(map);
    // The shoots include the last frame, but the sound does not: a duration of 12 with an interval
    // of 4 grows shoots in frames 0 to 12 and plays at frames 0, 4 and 8.
    if (frame <= duration) {
        for (std::int32_t n = 0; n < perFrame; ++n) {
            const double a = RandomAngle();
            const std::int32_t d = RandInt(512) * radius / 512;
            double x = 0.0, y = 0.0;
            RingPoint(centreX, centreY, a, d, x, y);
            // The shoots stand a little below the ring so their feet meet the ground.
            AddEffect(std::make_unique<CBambooEffect>(image, SaturatingInt(x), SaturatingInt(y + 24), cellWidth,
                                                      cellHeight, blend, colour, scale, length));
        }
    }
    if (frame < duration && frame % soundInterval == 0) PlayActionSound(sound);
    FinishWhenEmpty();
    return CAction::Update(map);
}

BambooAttackParams BambooAttackParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1)};
}

// Goes through the constructor that resolves the hit at once, so the hit comes before the pose
// that the first Update sets.
CBambooAttack::CBambooAttack(const CAction& prototype, CMapMode& map, const BambooAttackParams& params)
    : CBambooAction(prototype, map, {25, 12, params.perFrame, 17, 4, params.radius}) {}

bool CBambooAttack::Update(CMapMode& map) {
    AttackPose(0, 6);
    return CBambooAction::Update(map);
}

}  // namespace qm
