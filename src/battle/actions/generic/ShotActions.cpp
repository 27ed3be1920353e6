/*
 * Builds and runs actions whose effects fly to a target, gather on it or grow out of it, and
 * decides in which frame the hit lands. Constructors copy the prototype first and then add the
 * opening effects, if there are any. Update turns the actor to the target, does what the current
 * frame calls for and hands over to CAction::Update last. The effects list also serves as the end
 * signal: an action finishes once it is empty, and the gathering actions wait for that moment to
 * land the hit.
 */
#include "battle/actions/generic/ShotActions.h"

#include <cmath>
#include <memory>

#include "battle/core/ActionTargets.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {

// Leaves 0, 0 in the outputs when the action has no actor, so a shot can still be created and
// starts from there.
void ActorPosition(const CAction& action, double& outX, double& outY) {
    outX = 0.0;
    outY = 0.0;
    if (action.actor != nullptr) action.actor->GetDrawPosition(outX, outY);
}

}  // namespace

// --- shots --------------------------------------------------------------------------

ShotParams ShotParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2) != 0, literals.Int(3), literals.Colour(4)};
}

CShotAction::CShotAction(const CAction& prototype, CMapMode& map, const ShotParams& params)
    : impactImage(params.impactImage) {
    // Must come before the two lookups below, which read the actor and the target from this
    // action, not from the prototype.
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    ActorPosition(*this, x, y);
    AddEffect(std::make_unique<CShotEffect>(params.shotImage, x, y, GetActionTarget(*this, map), params.turn,
                                            params.blend, params.colour));
}

CShotAction::CShotAction(const CAction& prototype, CMapMode& map, std::int32_t shotImage, std::int32_t impact,
                         SpinningShot spinning)
    : impactImage(impact) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    ActorPosition(*this, x, y);
    AddEffect(std::make_unique<CSpinShotEffect>(shotImage, x, y, GetActionTarget(*this, map), true, 0, 0xffffffff,
                                                spinning.spin, 1.0, false));
}

bool CShotAction::Update(CMapMode& map) {
    FaceTarget(map);
    // Followed every frame, so a target that falls before the shot arrives
    // still gets the burst where it was last seen.
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // Arrival is judged by the action's own frame, not by asking the effect, so kArrivalFrame and
    // the shot's flight time have to agree. The equality test keeps the burst and the hit to a
    // single frame. The burst joins the list before FinishWhenEmpty looks at it, so the action
    // waits for the burst as well.
    if (frame == kArrivalFrame) {
        AddEffect(std::make_unique<CAnimationEffect>(impactImage, FlipFor(GetActionTarget(*this, map)),
                                                     SaturatingInt(std::trunc(x)), SaturatingInt(std::trunc(y)),
                                                     0xffffffff, 2));
        ResolveActionHit(*this, map, nullptr);
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

// The recipe order is colour, impact, shot, unlike ShotParams, which starts with the shot image;
// the constructor below rearranges the values for its base.
ShotAttackParams ShotAttackParams::From(const ActionLiterals& literals) {
    return {literals.Colour(0), literals.Int(1), literals.Int(2)};
}

CShotAttack::CShotAttack(const CAction& prototype, CMapMode& map, const ShotAttackParams& params)
    : CShotAction(prototype, map, {params.shotImage, params.impactImage, true, 2, params.colour}) {}

bool CShotAttack::Update(CMapMode& map) {
    AttackPose(0, 6);
    return CShotAction::Update(map);
}

SpinShotParams SpinShotParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Real(2)};
}

CSpinShotAction::CSpinShotAction(const CAction& prototype, CMapMode& map, const SpinShotParams& params)
    : CShotAction(prototype, map, params.shotImage, params.impactImage, SpinningShot{params.spin}) {}

// Fires one shot from the actor's exact position, without sound, in addition to the shotCount
// shots of Update. The image and colour come from the member defaults, so changing those fields
// afterwards affects only the later shots.
CMultiShotAction::CMultiShotAction(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    ActorPosition(*this, x, y);
    Fire(x, y, map);
}

void CMultiShotAction::Fire(double fromX, double fromY, CMapMode& map) {
    AddEffect(std::make_unique<CShotEffect>(shotImage, fromX, fromY, GetActionTarget(*this, map), turn, blend,
                                            colour));
}

// With the defaults, shots leave at frames 0, 3, 6 and so on up to 45, which makes 16 besides the
// constructor's. The hit lands once, at 16 * 3 / 2 + 16 = 40, while shots are still being
// launched.
bool CMultiShotAction::Update(CMapMode& map) {
    FaceTarget(map);
    // The limit has to be tested first: an interval of 0 makes it 0, so no frame from 0 up gets as
    // far as the remainder and its division by zero.
    if (frame < shotCount * interval && frame % interval == 0) {
        PlayActionSound(sound);
        double x = 0.0, y = 0.0;
        ActorPosition(*this, x, y);
        Jitter(x, y, 15);
        Fire(x, y, map);
    }
    // The middle of the volley, once its first shot has arrived.
    if (frame == shotCount * interval / 2 + 16) ResolveActionHit(*this, map, nullptr);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- gathering ----------------------------------------------------------------------

ConcentrateParams ConcentrateParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2), literals.Int(3), literals.Colour(4)};
}

// Leaves the effects list empty, so a class using this constructor has to add its own effects
// before the first update or the hit lands at once.
CConcentrateAction::CConcentrateAction(const CAction& prototype) { InitActionFromPrototype(prototype); }

CConcentrateAction::CConcentrateAction(const CAction& prototype, CMapMode& map, const ConcentrateParams& params)
    : CConcentrateAction(prototype) {
    // Nothing gathers onto an empty slot; the hit then comes on the first update.
    CBattleObj* target = GetActionTarget(*this, map);
    if (target == nullptr) return;
    // A count of 0 adds nothing and, like a missing target, brings the hit on the first update.
    // The scaling gives whole distances below the radius: with radius 120, a draw of 128 gives 60
    // and the highest draw, 255, gives 119.
    for (std::int32_t n = 0; n < params.count; ++n) {
        // The ring's radius is drawn here, its angle by the particle.
        const std::int32_t r = RandInt(256) * params.radius / 256;
        AddEffect(std::make_unique<CConcentrateEffect>(target, r, params.image, kGatherFrames, params.colour,
                                                       params.blend));
    }
}

// Hit and Finish belong together: with the list still empty, another update would resolve the hit
// again.
bool CConcentrateAction::ResolveWhenGathered(CMapMode& map) {
    if (!effects.empty()) return false;
    ResolveActionHit(*this, map, nullptr);
    Finish();
    return true;
}

bool CConcentrateAction::Update(CMapMode& map) {
    FaceTarget(map);
    ResolveWhenGathered(map);
    return CAction::Update(map);
}

// The wind-up is set for 32 frames, longer than the 16 of the gathering, so it is still held when
// the strike pose replaces it.
CConcentrateAttack::CConcentrateAttack(const CAction& prototype, CMapMode& map)
    : CConcentrateAction(prototype, map, {8, 16, 120, 2, 0xffff8000}) {
    SetPose(4, kWindUpFrames);
}

// Repeats the base Update instead of calling it, because the strike pose has to go in after
// FaceTarget and before the hit, in the frame that finds the list empty.
bool CConcentrateAttack::Update(CMapMode& map) {
    FaceTarget(map);
    // The blow as the particles arrive, before the hit lands.
    if (effects.empty()) SetPose(5, 12);
    ResolveWhenGathered(map);
    return CAction::Update(map);
}

SubConcentrateParams SubConcentrateParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1)};
}

// Borrows only kGatherFrames from CConcentrateAction and does not derive from it, so a change to
// the gathering there does not reach this class.
CSubConcentrateAction::CSubConcentrateAction(const CAction& prototype, CMapMode& map,
                                             const SubConcentrateParams& params) {
    InitActionFromPrototype(prototype);
    CBattleObj* target = GetActionTarget(*this, map);
    if (target == nullptr) return;
    for (std::int32_t n = 0; n < params.count; ++n) {
        const std::int32_t r = RandInt(256) * params.radius / 256;
        AddEffect(std::make_unique<CSubConcentrateEffect>(target, r, kImage, CConcentrateAction::kGatherFrames,
                                                          0xffffffff, 4));
    }
}

bool CSubConcentrateAction::Update(CMapMode& map) {
    FaceTarget(map);
    // Also true on the first update when there was no target or the count was 0, so the action
    // still lands its hit and ends.
    if (effects.empty()) {
        ResolveActionHit(*this, map, nullptr);
        Finish();
    }
    return CAction::Update(map);
}

CSubConcentrateAttack::CSubConcentrateAttack(const CAction& prototype, CMapMode& map,
                                             const SubConcentrateParams& params)
    : CSubConcentrateAction(prototype, map, params) {}

bool CSubConcentrateAttack::Update(CMapMode& map) {
    AttackPose(0, 6);
    return CSubConcentrateAction::Update(map);
}

// --- spreading ----------------------------------------------------------------------

SpreadParams SpreadParams::From(const ActionLiterals& literals) {
    // The count is checked before anything is read, because position 1 holds the colour in the
    // short form and the length in the long one. A count other than 2 is read as the long form.
    if (literals.count == 2) return {literals.Int(0), 24, 4.0, 2, literals.Colour(1), 128};
    return {literals.Int(0), literals.Int(1), literals.Real(2), literals.Int(3), literals.Colour(4), 64};
}

// The hit is resolved while the object is still under construction, so for a CSpreadAttack virtual
// calls on the action reach CSpreadAction's versions, not the derived ones. The effect receives
// plain coordinates, taken once from the target.
CSpreadAction::CSpreadAction(const CAction& prototype, CMapMode& map, const SpreadParams& params) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    AddEffect(std::make_unique<CSpreadEffect>(params.image, FlipFor(UnitInSlot(map, targetSlot)), SaturatingInt(x),
                                              SaturatingInt(y), params.cellSize, params.cellSize, params.blend,
                                              params.colour, params.scale, params.length));
    ResolveActionHit(*this, map, nullptr);
}

bool CSpreadAction::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

SpreadAttackParams SpreadAttackParams::From(const ActionLiterals& literals) {
    return {literals.Colour(0), literals.Real(1)};
}

// Image, length, blend and cell size are fixed here; a recipe in this form chooses only the colour
// and the scale.
CSpreadAttack::CSpreadAttack(const CAction& prototype, CMapMode& map, const SpreadAttackParams& params)
    : CSpreadAction(prototype, map, {29, 16, params.scale, 2, params.colour, 64}) {}

CSpreadAttack::CSpreadAttack(const CAction& prototype, CMapMode& map, const SpreadParams& params)
    : CSpreadAction(prototype, map, params) {}

bool CSpreadAttack::Update(CMapMode& map) {
    AttackPose(0, 6);
    return CSpreadAction::Update(map);
}

MultiSpreadParams MultiSpreadParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2),    literals.Real(3), literals.Int(4),
            literals.Int(5), literals.Int(6), literals.Colour(7), literals.Int(8)};
}

// Adds no effect and lands no hit; both wait for Update. An interval below 1 is raised to 1, since
// Update takes a remainder by it.
CMultiSpreadAction::CMultiSpreadAction(const CAction& prototype, CMapMode& /*map*/, const MultiSpreadParams& params)
    : image(params.image),
      length(params.length),
      scale(params.scale),
      radius(params.radius),
      interval(params.interval < 1 ? 1 : params.interval),
      count(params.count),
      blend(params.blend),
      cellSize(params.cellSize),
      colour(params.colour) {
    InitActionFromPrototype(prototype);
}

bool CMultiSpreadAction::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == 0) ResolveActionHit(*this, map, nullptr);
    double targetX = 0.0, targetY = 0.0;
    TargetPosition(map, targetX, targetY);
    // With interval 4 and count 3, pictures start at frames 0, 4 and 8. Each is placed round the
    // target's position in that frame, so later ones follow a target that moves.
    if (frame % interval == 0 && frame < count * interval) {
        const double a = RandomAngle();
        const std::int32_t d = RandInt(256) * radius / 256;
        double x = 0.0, y = 0.0;
        RingPoint(targetX, targetY, a, d, x, y);
        AddEffect(std::make_unique<CSpreadEffect>(image, FlipFor(UnitInSlot(map, targetSlot)), SaturatingInt(x),
                                                  SaturatingInt(y), cellSize, cellSize, blend, colour, scale,
                                                  length));
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

CSubSpreadAction::CSubSpreadAction(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    AddEffect(std::make_unique<CSubSpreadEffect>(FlipFor(UnitInSlot(map, targetSlot)), SaturatingInt(x),
                                                 SaturatingInt(y), kScale));
    ResolveActionHit(*this, map, nullptr);
}

bool CSubSpreadAction::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

}  // namespace qm
