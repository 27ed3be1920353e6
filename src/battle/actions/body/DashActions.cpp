/*
 * Moves the acting unit about the map frame by frame and times the blows, sounds and effects to
 * that movement. Each constructor records where the actor starts or which way it faces, and each
 * Update here derives the step from the frame counter before handing over to the base class's
 * Update. The dash-and-return actions share DashCarry, which only computes positions and answers
 * questions about the schedule; the actions themselves hold and release the actor. The hops, the
 * charge and the whirl work out their own paths. Actor and target may both be null, so movement is
 * guarded while the timing runs on.
 */
#include "battle/actions/body/DashActions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/actions/body/MovementSteps.h"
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

constexpr double kDegree = kPi / 180.0;

// The draw position of what the action works on, truncated as the effects take it.
void StrikePoint(const CBattleObj* target, const CBattleObj* actor, std::int32_t& outX, std::int32_t& outY) {
    // Falls back to the actor when there is no target, and to 0, 0 when there is neither, so an
    // effect can still be placed.
    const CBattleObj* at = target != nullptr ? target : actor;
    double x = 0.0, y = 0.0;
    if (at != nullptr) at->GetDrawPosition(x, y);
    outX = SaturatingInt(x);
    outY = SaturatingInt(y);
}

}  // namespace

// --- the dash-strike-return schedule ------------------------------------------------

DashCarry::DashCarry(const DashSchedule& s, const CBattleObj& actor, CBattleObj* onto)
    : schedule(s), startX(actor.x), startY(actor.y), target(onto) {}

// With the schedule 8, 16, 8, frames 0 to 8 dash, frames 9 to 24 leave the actor alone, and frames
// 25 to 32 leap home as steps 1 to 8 of 8. Without a target the dash is skipped but the arc and
// the return still run.
void DashCarry::Move(CBattleObj& actor, CMapMode& map, std::int32_t f) const {
    if (f <= schedule.dash) {
        if (target != nullptr) StepActorToward(actor, *target, f, schedule.dash);
        if (schedule.arc > 0.0) SetLeapHeight(actor, f, schedule.dash, schedule.arc);
    } else if (f > schedule.dash + schedule.wait && f <= schedule.End()) {
        StepActorHome(actor, startX, startY, map, f - schedule.dash - schedule.wait, schedule.back);
    }
}

// Both ends are left out: for 8, 16, 8 this holds for frames 0 to 7, given a target, and 25 to 31.
// Callers change the hold only on these frames and on the landing frame 32, so during the wait it
// stays as last set.
bool DashCarry::HeldAfter(std::int32_t f) const {
    if (f < schedule.dash) return target != nullptr;
    return f > schedule.dash + schedule.wait && f < schedule.End();
}

// --- 58 ------------------------------------------------------------------------------------

CAction_58::CAction_58(const CAction& prototype, CMapMode& map, const NormalParams& params)
    : CNormalAction(prototype, map, params) {
    SetPose(5, 16);
    // Taken before the dash moves the actor and written back on every update, so coming to stand
    // on the target cannot turn it.
    savedFacing_ = FacingToward(*this, map);
    // Without an actor carry_ keeps its default schedule, which has the same lengths, so the
    // action still ends after frame 32.
    if (actor != nullptr) carry_ = DashCarry({8, 16, 8, 0.0, -1}, *actor, GetActionTarget(*this, map));
}

bool CAction_58::Update(CMapMode& map) {
    if (actor != nullptr) {
        actor->direction = savedFacing_;
        carry_.Move(*actor, map, frame);
        // While it waits it stands on the target, wherever that has gone.
        if (frame > carry_.schedule.dash && frame <= carry_.schedule.dash + carry_.schedule.wait &&
            carry_.target != nullptr)
            StepActorToward(*actor, *carry_.target, frame, carry_.schedule.dash);
        if (carry_.HeldAfter(frame)) HoldActor(true);
        else if (carry_.LandsAt(frame)) HoldActor(false);
    }
    if (carry_.IsOver(frame)) Finish();
    return CAction::Update(map);
}

// --- the grapple ---------------------------------------------------------------------------

namespace {

constexpr ConcentrateParams GrappleGathering(std::uint32_t colour) { return {8, 24, 128, 0, colour}; }

}  // namespace

SubmissionParams SubmissionParams::From(const ActionLiterals& literals) { return {literals.Colour(0)}; }

CAction_Submission::CAction_Submission(const CAction& prototype, CMapMode& map, const SubmissionParams& params)
    : CConcentrateAction(prototype, map, GrappleGathering(params.colour)) {
    PlayActionSound(54);
    SetPose(4, 16);
    // The strike frame 16 is the dash of 8 plus half the wait of 16. Without an actor the default
    // schedule applies, which has no strike frame.
    if (actor != nullptr) carry_ = DashCarry({8, 16, 8, 0.0, 16}, *actor, GetActionTarget(*this, map));
}

// The action may be deleted in mid-shake, which would otherwise leave the target up to 2 pixels
// off its place. The target is not owned, so it must still exist at this point.
CAction_Submission::~CAction_Submission() { PutTargetBack(); }

void CAction_Submission::PutTargetBack() {
    // The flag makes repeated calls harmless: once the target is back, later calls do not
    // overwrite a place it has since moved to.
    if (!shaking_ || carry_.target == nullptr) return;
    carry_.target->x = targetX_;
    carry_.target->y = targetY_;
    shaking_ = false;
}

bool CAction_Submission::Update(CMapMode& map) {
    const DashSchedule& s = carry_.schedule;
    if (actor != nullptr) {
        carry_.Move(*actor, map, frame);  // onto the target by frame 8, home after 24
        if (carry_.HeldAfter(frame)) HoldActor(true);
        else if (carry_.LandsAt(frame)) HoldActor(false);
    }
    CBattleObj* target = carry_.target;
    // The actor has just made its last dash step, so this is the grip. The target's place must be
    // stored before shaking_ is set, since PutTargetBack writes it back whenever the flag is on.
    if (frame == s.dash) {
        SetPose(5, 16);
        if (target != nullptr) {
            targetX_ = target->x;
            targetY_ = target->y;
            shaking_ = true;
        }
    } else if (frame > s.dash && frame <= s.dash + s.wait) {
        if (carry_.IsStrike(frame)) ResolveActionHit(*this, map, nullptr);
        // A jump between 2 pixels left and right of its place every 2 frames.
        if (shaking_ && target != nullptr) {
            // Frame 9 gives -2, frames 10 and 11 give +2, frames 12 and 13 give -2 again. The
            // offset is taken from the stored place, so it never adds up, and any other move of
            // the target during the wait is overwritten.
            target->x = targetX_ + 4 * ((frame / 2) % 2) - 2;
            target->y = targetY_;
        }
    } else if (frame > s.dash + s.wait) {
        // The grip is let go: the target stands where it was gripped.
        PutTargetBack();
    }
    // IsOver stays true from frame 33 on, so FinishWhenEmpty is called again on each later update.
    if (carry_.IsOver(frame)) FinishWhenEmpty();
    FaceTarget(map);
    return CAction::Update(map);
}

// --- 122 and 295 -------------------------------------------------------------------------

Dash122Params Dash122Params::From(const ActionLiterals& literals) {
    // The literals are read by position: dash, wait, back, spread. Recipes for both 122 and 295
    // must keep this order.
    return {literals.Int(0), literals.Int(1), literals.Int(2), literals.Int(3)};
}

CAction_122::CAction_122(const CAction& prototype, CMapMode& map, const Dash122Params& params) : params_(params) {
    InitActionFromPrototype(prototype);
    SetPose(4, 21);
    PlayActionSound(55);
    savedFacing_ = FacingToward(*this, map);
    // The strike frame is the dash length itself, so the blow falls on the frame that completes
    // the leap.
    if (actor != nullptr)
        carry_ = DashCarry({params.dash, params.wait, params.back, 0.8, params.dash}, *actor,
                           GetActionTarget(*this, map));
}

bool CAction_122::Update(CMapMode& map) {
    if (actor != nullptr) {
        actor->direction = savedFacing_;
        carry_.Move(*actor, map, frame);
        if (carry_.HeldAfter(frame)) HoldActor(true);
        else if (carry_.LandsAt(frame)) HoldActor(false);
    }
    // Runs after the move, so the blow and its spread come with the actor already on the target.
    // If there is no target, the spread appears at the actor.
    if (carry_.IsStrike(frame)) {
        SetPose(5, 8);
        std::int32_t x = 0, y = 0;
        StrikePoint(carry_.target, actor, x, y);
        AddEffect(std::make_unique<CSpreadEffect>(0, x, y, 0xffffffffu, params_.spread, 16));
        ResolveActionHit(*this, map, nullptr);
    }
    if (carry_.IsOver(frame)) FinishWhenEmpty();
    return CAction::Update(map);
}

CAction_295::CAction_295(const CAction& prototype, CMapMode& map, const Dash122Params& params)
    : CAction_122(prototype, map, params) {}

bool CAction_295::Update(CMapMode& map) {
    // The hop on the spot: m = b / 2 - 4 frames up, as many down.
    const std::int32_t m = params_.wait / 2 - 4;
    // i counts from the landing frame. For a wait of 16, m is 4 and the hop covers i = 0 to 8,
    // ending 8 frames before the wait does, so it cannot run into the leap home. A wait below 8
    // makes m negative, and there is no hop or second blow.
    const std::int32_t i = frame - params_.dash;
    if (i >= 0 && i <= 2 * m && actor != nullptr) {
        if (i == 0) PlayActionSound(48);
        // A parabola that is 0 at i = 0 and i = 2m and highest at i = m: for m = 4 it rises to 0.6
        // * 16 = 9.6.
        actor->extraHeight = 0.6 * m * m - 0.6 * (i - m) * (i - m);
        // The second blow falls at the top of the hop. The first one comes from the base class's
        // Update at i = 0.
        if (i == m) ResolveActionHit(*this, map, nullptr);
        if (i >= m) {
            SetPose(5, 4);
            if (i % 3 == 0) PlayActionSound(24);
            double ax = 0.0, ay = 0.0;
            actor->GetDrawPosition(ax, ay);
            for (int n = 0; n < 4; ++n) {
                const std::int32_t r = RandInt(128);
                const double speed = (r + 64) * 0.1;
                AddEffect(std::make_unique<CParticleEffect>(31, SaturatingInt(ax), SaturatingInt(ay), 24, 2,
                                                            0xff808080u, speed, 0.0));
            }
        }
    }
    // The base still handles the dash, the first blow, the return and the finish. Its carry does
    // not move the actor during the wait, so the hop height set above stands.
    return CAction_122::Update(map);
}

// --- 300 ---------------------------------------------------------------------------------

CAction_300::CAction_300(const CAction& prototype, CMapMode&) {
    InitActionFromPrototype(prototype);
    PlayActionSound(43);
}

bool CAction_300::Update(CMapMode& map) {
    constexpr std::int32_t kArrival = 34;
    FaceTarget(map);
    const CBattleObj* target = GetActionTarget(*this, map);
    if (frame < kArrival) {
        SetPose(5, 4);
        if (actor != nullptr && target != nullptr) {
            // Covers an equal share of what is left: 68 pixels away at frame 0 gives 68 / 34 = 2,
            // then 66 / 33 = 2. The target's place is read anew each frame, so the path bends
            // after a moving target. The divisor never drops below 1 here.
            actor->x += (target->x - actor->x) / (kArrival - frame);
            actor->y += (target->y - actor->y) / (kArrival - frame);
        }
    } else if (frame == kArrival) {
        if (actor != nullptr && target != nullptr) {
            actor->x = target->x;
            actor->y = target->y;
        }
        std::int32_t x = 0, y = 0;
        StrikePoint(target, actor, x, y);
        AddEffect(std::make_unique<CSpreadEffect>(0, x, y, 0xffffffffu, 4.0, 16));
        ResolveActionHit(*this, map, nullptr);
    } else {
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

// --- the dances --------------------------------------------------------------------------

SwordDanceParams SwordDanceParams::From(const ActionLiterals& literals) { return {literals.Int(0)}; }

CAction_SwordDance::CAction_SwordDance(const CAction& prototype, CMapMode&, const SwordDanceParams& params)
    : hopCount(params.hops) {
    InitActionFromPrototype(prototype);
    if (actor != nullptr) {
        startX = originX = actor->x;
        startY = originY = actor->y;
    }
    // Balanced by the release once all hops are done; until then each update writes the actor's
    // place directly.
    HoldActor(true);
}

bool CAction_SwordDance::Update(CMapMode& map) {
    constexpr std::int32_t kHopFrames = 8;
    const std::int32_t h = frame / kHopFrames;
    const std::int32_t p = frame % kHopFrames;
    if (h < hopCount) {
        if (p == 0) {
            // A struck unit's draw position becomes the centre of this hop. If nothing is struck,
            // the previous centre stays, which at first is the actor's starting place.
            if (CBattleObj* struck = ResolveActionHit(*this, map, nullptr)) {
                struck->GetDrawPosition(originX, originY);
                StrikeEffect(*struck);
            }
            if (h == hopCount - 1) {
                // The last hop runs home (to the anchor place of an anchored unit).
                if (actor != nullptr && IsAnchoredUnit(*actor, map)) actor->GetAnchorPosition(map, startX, startY);
                // Aims from the current centre to the starting place. With a single hop that
                // strikes nothing the two coincide, unless the unit is anchored elsewhere, so the
                // distance is 0 and the actor stays on its spot.
                hopAngle = std::atan2(startY - originY, startX - originX);
                hopDistance = std::hypot(startX - originX, startY - originY);
            } else {
                const std::int32_t degrees = RandInt(360);
                hopAngle = degrees * kDegree;
                const std::int32_t reach = RandInt(64);
                hopDistance = reach + 64;
            }
            hopFacing = DirectionFromTo(0.0, 0.0, std::cos(hopAngle), std::sin(hopAngle));
            SetPose(4, 12);
        } else if (p == 4) {
            SetPose(5, 12);
        }
        if (actor != nullptr) {
            // Through the origin at phase 4: a full distance before it to three quarters beyond.
            const std::int32_t q = p - 4;
            actor->direction = hopFacing;
            // The factor comes to q / 4 of the distance: for 64 pixels the actor runs from -64 to
            // +48 in steps of 16. Each place is computed from the centre, not from the previous
            // frame.
            actor->x = originX + 2.0 * std::cos(hopAngle) * hopDistance * 0.125 * q;
            actor->y = originY + 2.0 * std::sin(hopAngle) * hopDistance * 0.125 * q;
        }
    } else {
        // First reached at frame 8 * hopCount, 32 for four hops. The last hop stops a quarter
        // short of home, so the exact place is set here.
        HoldActor(false);
        if (actor != nullptr) {
            actor->x = startX;
            actor->y = startY;
        }
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

void CAction_SwordDance::StrikeEffect(CBattleObj& struck) {
    double x = 0.0, y = 0.0;
    PlaceOnUnit(struck, x, y);
    AddEffect(std::make_unique<CAnimationEffect>(strikeImage, FlipFor(&struck), SaturatingInt(x), SaturatingInt(y),
                                                 0xffffffffu, 2));
}

namespace {

// 1 hop at full health, one more for each tenth of the HP lost, at most 10
// (a unit above its maximum still dances once).
std::int32_t BloodHops(const CBattleObj* actor) {
    if (actor == nullptr) return 1;
    const std::int32_t maxHp = std::max(actor->GetMaxHP(), 1);
    // With 65 of 100 HP left, 35 * 10 / 100 + 1 gives 4 hops. At 0 HP the sum is 11 and is cut to
    // 10. The maximum is raised to at least 1 above, so the division cannot be by zero.
    const std::int32_t hops = (maxHp - actor->GetHP()) * 10 / maxHp + 1;
    return std::clamp(hops, 1, 10);
}

}  // namespace

CAction_BloodDance::CAction_BloodDance(const CAction& prototype, CMapMode& map)
    : CAction_SwordDance(prototype, map, SwordDanceParams{1}) {
    // The base gets a provisional count of 1, because the actor is known only after its
    // constructor has run. HP is read just this once, so health lost during the dance adds no
    // hops.
    hopCount = BloodHops(actor);
}

void CAction_BloodDance::StrikeEffect(CBattleObj&) {
    for (int n = 0; n < 48; ++n) {
        const std::int32_t r = RandInt(256);
        const double speed = r * 8.0 / 256.0;
        // Uses the hop's centre, which Update has set to the struck unit's draw position just
        // before calling this.
        AddEffect(std::make_unique<CParticleEffect>(9, SaturatingInt(originX), SaturatingInt(originY), 12, 0,
                                                    0xff800000u, speed, 0.5));
    }
}

// --- 303 ---------------------------------------------------------------------------------

CAction_303::CAction_303(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    HoldTimeStop(map);
    if (actor != nullptr) {
        startX_ = actor->x;
        startY_ = actor->y;
    }
}

bool CAction_303::Update(CMapMode& map) {
    constexpr std::int32_t kStrike = 39;
    constexpr std::int32_t kPlaces = 13;
    const CBattleObj* target = GetActionTarget(*this, map);
    if (frame < kStrike) {
        HoldTimeStop(map);
        SetObjectBlend(map, kWhirlBlend);
        // Thirteen places of 3 frames each fill the 39 frames before the strike, so kStrike and
        // kPlaces must be changed together.
        if (frame % 3 == 0) {
            // Clockwise from above the target.
            const std::int32_t k = frame / 3;
            PlayActionSound(55);
            // Whole-number division drops the fraction: k = 1 gives 27 - 90 = -63 degrees. k = 0
            // gives -90, which is 64 pixels above the target.
            const double angle = ((k * 360) / kPlaces - 90) * kDegree;
            if (actor != nullptr && target != nullptr) {
                actor->x = target->x + std::cos(angle) * 64.0;
                actor->y = target->y + std::sin(angle) * 64.0;
            }
            FaceTarget(map);
            SetPose(4, 4);
        }
    } else {
        // Turns the actor's back to the target, as adding 2 modulo 4 picks the opposite of four
        // directions.
        if (actor != nullptr) actor->direction = (FacingToward(*this, map) + 2) % 4;
        if (frame == kStrike) {
            if (actor != nullptr) {
                // The actor returns in one jump. This comes before StrikePoint, so without a
                // target the spread appears at the starting place.
                actor->x = startX_;
                actor->y = startY_;
            }
            SetPose(5, 20);
            std::int32_t x = 0, y = 0;
            StrikePoint(target, actor, x, y);
            AddEffect(std::make_unique<CSpreadEffect>(85, 0, x, y, 128, 128, 2, 0xffffffffu, 4.0, 8));
            // One hit for each place visited, all resolved in this frame before the time stop is
            // released.
            for (std::int32_t n = 0; n < kPlaces; ++n) ResolveActionHit(*this, map, nullptr);
            ReleaseTimeStop(map);
            SetObjectBlend(map, 0);
        }
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

}  // namespace qm
