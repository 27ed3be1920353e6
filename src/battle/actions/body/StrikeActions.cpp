/*
 * Runs close-range attacks whose pictures, poses, sounds and hits are timed by the action's frame
 * counter. The strike series is driven by data: its subclasses fill in a StrikeSeries and share
 * one Update, while the other actions time themselves or build on the normal and particle actions.
 * Constructors copy the prototype first, because the target lookup and the poses work on the
 * copied action. An Update does its frame's work, tests whether the effect list has run empty, and
 * hands over to CAction::Update.
 */
#include "battle/actions/body/StrikeActions.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "battle/core/ActionTargets.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/ActionUtilities.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {


}  // namespace

// --- the strike series -----------------------------------------------------------

CStrikeSeriesAction::CStrikeSeriesAction(const CAction& prototype, const StrikeSeries& s) : series(s) {
    InitActionFromPrototype(prototype);
}

bool CStrikeSeriesAction::Update(CMapMode& map) {
    FaceTarget(map);
    const StrikeSeries& s = series;
    // The test for a positive beat also guards the remainder and the division below against zero.
    // With 3 blows at a beat of 8 the series covers frames 0 to 23, and the blows fall on frames
    // 0, 8 and 16.
    if (s.beat > 0 && frame < s.blows * s.beat) {
        const std::int32_t phase = frame % s.beat;
        if (phase == 0) {
            if (s.windUpFrames > 0) SetPose(4, s.windUpFrames);
            // The targets are collected again at every blow, so the pictures follow whoever is
            // eligible at that moment, at their current places.
            ActionTargetList eligible{};
            const std::int32_t count = CollectEligibleTargets(*this, eligible);
            for (std::int32_t i = 0; i < count; ++i) {
                const CBattleObj* unit = eligible[static_cast<std::size_t>(i)];
                double x = 0.0, y = 0.0;
                unit->GetDrawPosition(x, y);
                if (s.jitter > 0) Jitter(x, y, s.jitter);
                // The lift grows with the frame of the blow, not with the age of a picture. A rise
                // of 2 at a beat of 4 puts the pictures of the four blows 0, 8, 16 and 24 pixels
                // up.
                y -= static_cast<double>(s.rise) * frame;
                // Worked out for each unit, so targets on opposite sides of the actor can get
                // differently turned pictures.
                const std::int32_t flip = s.flipBySide ? FlipFor(unit) : 0;
                if (s.cellForm)
                    AddEffect(std::make_unique<CAnimationEffect>(s.image, flip, SaturatingInt(x), SaturatingInt(y),
                                                                 32, 32, 4, 0, 2));
                else
                    AddEffect(std::make_unique<CAnimationEffect>(s.image, flip, SaturatingInt(x), SaturatingInt(y),
                                                                 s.colour, s.blend));
            }
            const std::int32_t blow = frame / s.beat;
            // Blows count from 0, so a hitBlow of 2 means the third. The hit is resolved once per
            // blow, outside the loop over the targets.
            if (s.hitBlow < 0 || blow == s.hitBlow) ResolveActionHit(*this, map, nullptr);
            if (s.blowSound >= 0) PlayActionSound(s.blowSound);
        }
        // Comes after the wind-up, so if strikePhase is 0 the strike pose is the one set last in
        // that frame.
        if (s.strikeFrames > 0 && phase == s.strikePhase) SetPose(5, s.strikeFrames);
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

Strike133Params Strike133Params::From(const ActionLiterals& literals) { return {literals.Int(0), literals.Int(1)}; }

// A picture of 4 cells at 2 frames each lasts 8 frames, twice the beat, so with a target present
// the effect list does not run empty between blows.
CAction_133::CAction_133(const CAction& prototype, CMapMode&, const Strike133Params& params)
    : CStrikeSeriesAction(prototype, StrikeSeries{.blows = params.blows,
                                                  .beat = 4,
                                                  .image = params.image,
                                                  .cellForm = true,
                                                  .jitter = 16}) {}

Strike191Params Strike191Params::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Int(1), literals.Int(2)};
}

// The strike pose falls in the middle of the beat, rounded down: a beat of 6 gives phase 3, and so
// does a beat of 7.
CAction_191::CAction_191(const CAction& prototype, CMapMode&, const Strike191Params& params)
    : CStrikeSeriesAction(prototype, StrikeSeries{.blows = params.blows,
                                                  .beat = params.beat,
                                                  .image = params.image,
                                                  .jitter = 8,
                                                  .windUpFrames = 6,
                                                  .strikePhase = params.beat / 2,
                                                  .strikeFrames = 8}) {}

// The wind-up starts at frames 0, 8 and 16 and gives way to the strike pose at frames 6, 14 and
// 22. Blow 2, at frame 16, carries the hit.
CAction_124::CAction_124(const CAction& prototype, CMapMode&)
    : CStrikeSeriesAction(prototype, StrikeSeries{.blows = 3,
                                                  .beat = 8,
                                                  .image = 3,
                                                  .colour = 0xffff2020u,
                                                  .flipBySide = false,
                                                  .jitter = 16,
                                                  .hitBlow = 2,
                                                  .blowSound = 27,
                                                  .windUpFrames = 8,
                                                  .strikePhase = 6,
                                                  .strikeFrames = 12}) {}

CAction_135::CAction_135(const CAction& prototype, CMapMode&)
    : CStrikeSeriesAction(prototype,
                          StrikeSeries{.blows = 4, .beat = 4, .image = 35, .cellForm = true, .hitBlow = 3, .rise = 2}) {
    PlayActionSound(54);
}

// --- the spinning slash ------------------------------------------------------------------

CAction_59::CAction_59(const CAction& prototype, CMapMode& map) : CNormalAction(prototype, map, {3, 0xffffffffu, 2}) {
    SetPose(5, 24);
    if (actor != nullptr) {
        double x = 0.0, y = 0.0;
        PlaceOnUnit(*actor, x, y);
        AddEffect(std::make_unique<CAnimationEffect>(20, 0, SaturatingInt(x), SaturatingInt(y), 128, 64, 8, 2, 2));
    }
}

bool CAction_59::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    // The base result is kept so that the turn can be written last, over the facing set by
    // FaceTarget earlier in the frame.
    const bool alive = CAction::Update(map);
    // A quarter turn every 4 frames, counted from the facing toward the target.
    if (actor != nullptr) actor->direction = (FacingToward(*this, map) + frame / 4) % 4;
    return alive;
}

// --- particles with streaks ----------------------------------------------------------------

Streak50Params Streak50Params::From(const ActionLiterals& literals) { return {literals.Colour(0), literals.Int(1)}; }

CAction_50::CAction_50(const CAction& prototype, CMapMode& map, const Streak50Params& params)
    : CParticleAttack(prototype, map, {params.colour, 2, 32, 18, 32, 10.0, 0.0}), streakImage(params.streakImage) {}

// Repeats the steps of the particle base instead of calling it, with the streaks put in front. The
// target's place is read again each frame, so the streaks follow a target that moves.
bool CAction_50::Update(CMapMode& map) {
    constexpr std::int32_t kLastStreaks = 12;
    if (frame <= kLastStreaks) {
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        for (int n = 0; n < 2; ++n) SpawnAccelarateEffect(*this, streakImage, 64, 2, 0xff808080u, x, y, 4.0, 0.2);
    }
    AttackPose(0, 6);
    // The particle attack's constructor leaves hitDone false, so the hit is resolved here, once,
    // at frame 0.
    if (frame == 0 && !hitDone) {
        hitDone = true;
        ResolveActionHit(*this, map, nullptr);
    }
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- 258 -----------------------------------------------------------------------------

CAction_258::CAction_258(const CAction& prototype, CMapMode&) { InitActionFromPrototype(prototype); }

bool CAction_258::Update(CMapMode& map) {
    constexpr std::int32_t kBurst = 48;
    FaceTarget(map);
    // True at frames 1, 17 and 33. No finish test runs up to the burst, so the effect list may be
    // empty at frame 0 without ending the action.
    if (frame < kBurst && frame % 16 == 1) {
        PlayActionSound(32);
        // A + at frames 1 and 33, an x at 17.
        const double base = (frame / 16) % 2 == 1 ? std::numbers::pi / 4.0 : 0.0;
        double ax = 0.0, ay = 0.0;
        if (actor != nullptr) actor->GetDrawPosition(ax, ay);
        for (int arm = 0; arm < 4; ++arm) {
            for (int n = 0; n < 24; ++n) {
                const std::int32_t spread = RandInt(129);
                // A draw of 0 or 128 turns the particle 0.32 radians, about 18 degrees, to either
                // side of its arm; a draw of 64 keeps it on the arm.
                const double angle = base + arm * std::numbers::pi / 2.0 + (spread - 64) * 0.005;
                const std::int32_t r = RandInt(64);
                // Speeds start at 4, for a draw of 0, and stay just below 8: a draw of 63 gives
                // 127 * 8 / 128 = 7.9375.
                const double speed = (r + 64) * 8.0 / 128.0;
                AddEffect(std::make_unique<CParticleEffect>(13, SaturatingInt(ax), SaturatingInt(ay), 2, 0xffffffffu,
                                                            32, std::cos(angle) * speed, std::sin(angle) * speed,
                                                            0.0));
            }
        }
    } else if (frame == kBurst) {
        ResolveActionHit(*this, map, nullptr);
        double tx = 0.0, ty = 0.0;
        TargetPosition(map, tx, ty);
        for (int i = 0; i < 8; ++i)
            AddEffect(std::make_unique<CSpreadEffect>(41, 0, SaturatingInt(tx), SaturatingInt(ty), 128, 128,
                                                      i % 2 == 1 ? 2 : 0, 0x40ffffffu, static_cast<double>(i), 16));
    } else if (frame > kBurst) {
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

// --- the ball and chain -------------------------------------------------------------------

CAction_314::CAction_314(const CAction& prototype) { InitActionFromPrototype(prototype); }

// Delegates to the protected constructor, which only copies the prototype, so the subclass can
// start from there without getting the chain as well.
CAction_314::CAction_314(const CAction& prototype, CMapMode& map) : CAction_314(prototype) {
    SetPose(5, 48);
    if (CBattleObj* target = GetActionTarget(*this, map); target != nullptr && actor != nullptr) {
        // The links from the far end in, then the ball.
        for (const double reach : {1.75, 1.5, 1.25, 1.0, 0.75, 0.5, 0.25})
            AddEffect(std::make_unique<CIronBallEffect>(actor, 93, 32, target, reach));
        AddEffect(std::make_unique<CIronBallEffect>(actor, 92, 64, target, 2.0));
    }
    PlayActionSound(50);
}

bool CAction_314::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == 7) ResolveActionHit(*this, map, nullptr);
    // Tests the list itself instead of using FinishWhenEmpty, because the closing pose and sound
    // belong to the same moment. If no ball was added for want of a target or an actor, this
    // branch is taken on the first Update.
    if (effects.empty()) {
        SetPose(4, 8);
        PlayActionSound(55);
        Finish();
    }
    return CAction::Update(map);
}

// Brings its own pose, ball and sound, and inherits the hit at frame 7 and the closing pose and
// sound from the base Update.
CAction_386::CAction_386(const CAction& prototype, CMapMode& map) : CAction_314(prototype) {
    SetPose(3, 48);
    if (CBattleObj* target = GetActionTarget(*this, map); target != nullptr && actor != nullptr) {
        auto ball = std::make_unique<CIronBallEffect>(actor, 30, 32, target, 2.0);
        ball->SetTurn(true);
        ball->SetSpin(0.5);
        AddEffect(std::move(ball));
    }
    PlayActionSound(26);
}

}  // namespace qm
