/*
 * Launches blades from the actor one after another, lets each drift, stop in the air and then
 * shoot at a target, and runs the strikes on a fixed timetable. The base class drives the flight
 * from the frame count, while subclasses supply the target through GetBladeTarget and the
 * consequences through OnBladeStrike. References in blades let later frames find the effect
 * launched earlier. Ice blades share one target and one hit; swords choose a target and resolve a
 * hit per blade.
 */
#include "battle/actions/magic/BladeActions.h"

#include <cmath>
#include <memory>

#include "battle/core/ActionTargets.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {

constexpr std::int32_t kLaunchEvery = 3;
constexpr std::int32_t kHangAfter = 12;   // frames of flight before a blade stops
constexpr std::int32_t kShootAfter = 44;  // frames after its launch a blade shoots
constexpr std::int32_t kShotLength = 10;  // frames a shot takes to arrive
constexpr std::int32_t kFirstStrike = kShootAfter + kShotLength;
// Strikes are spaced like the launches, so the last falls kBladeCount - 1 intervals after frame
// 54.
constexpr std::int32_t kLastStrike = kFirstStrike + kLaunchEvery * (CAction_Float_Blade::kBladeCount - 1);
constexpr double kLaunchSpeed = 10.0;
constexpr double kBladeSpin = 0.35;
// Far longer than the 44 frames before shooting, so a blade is ended by the shoot step and not by
// its own lifetime.
constexpr std::int32_t kBladeLife = 9999;
constexpr std::int32_t kBladeCell = 64;

// Ice blades.
constexpr std::int32_t kIceImage = 54;
constexpr std::int32_t kIceSoundValue = 5;
constexpr std::int32_t kIceSparkImage = 9;
constexpr std::int32_t kIceSparks = 8;
constexpr std::uint32_t kIceSparkColour = 0xff4040ff;
constexpr std::int32_t kIceStrikeSound = 56;

// Swords.
constexpr std::int32_t kSwordImage = 110;
// Lies above the 127 that Update tests for, so these blades launch without a sound.
constexpr std::int32_t kSilentLaunch = 128;
constexpr std::int32_t kSwordSound = 26;

}  // namespace

// --- the family ---------------------------------------------------------------------

CAction_Float_Blade::CAction_Float_Blade(const CAction& prototype, std::int32_t bladeImage, std::int32_t soundValue)
    : image(bladeImage), sound(soundValue) {
    InitActionFromPrototype(prototype);
}

// Each blade runs the same timetable, shifted by its launch: blade 2 launches at frame 6, stops at
// 18, shoots at 50 and strikes at 60.
bool CAction_Float_Blade::Update(CMapMode& map) {
    FaceTarget(map);
    for (std::int32_t i = 0; i < kBladeCount; ++i) {
        const std::int32_t launch = kLaunchEvery * i;
        auto& ref = blades[static_cast<std::size_t>(i)];
        if (frame == launch) {
            if (sound <= 127) PlayActionSound(sound + 8);
            const double a = RandomAngle();
            double x = 0.0, y = 0.0;
            if (actor != nullptr) actor->GetDrawPosition(x, y);
            ref = AddEffect(std::make_unique<CSpinMoveEffect>(image, x, y, kBladeCell, kBladeCell, 0, 0xffffffff,
                                                              std::cos(a) * kLaunchSpeed, std::sin(a) * kLaunchSpeed,
                                                              kBladeSpin, 1.0, kBladeLife, true, false));
        }
        if (frame == launch + kHangAfter) {
            if (CSpinMoveEffect* blade = Resolve(ref)) blade->SetVelocity(0, 0);
        }
        if (frame == launch + kShootAfter) {
            // A blade whose effect can no longer be resolved fires no shot, though its strike
            // below still takes place.
            if (CSpinMoveEffect* blade = Resolve(ref)) {
                double x = 0.0, y = 0.0;
                // Read before the blade is finished, because the shot has to start where the blade
                // was hanging.
                blade->GetPosition(x, y);
                blade->Finish();
                ref = {};
                auto shot = std::make_unique<CShotEffect>(image, x, y, GetBladeTarget(map, i), true, 0, 0xffffffff);
                shot->cellWidth = kBladeCell;
                shot->cellHeight = kBladeCell;
                // Keeps the arrival in step with kFirstStrike; the strike is timed by the frame,
                // not reported by the shot.
                shot->length = kShotLength;
                AddEffect(std::move(shot));
            }
        }
    }
    // The lower bound matters: at frame 51 the remainder of -3 is also 0 and the blade number
    // would be -1. At frame 60 it is 2.
    if (frame >= kFirstStrike && frame <= kLastStrike && (frame - kFirstStrike) % kLaunchEvery == 0)
        OnBladeStrike(map, (frame - kFirstStrike) / kLaunchEvery);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- ice blades -----------------------------------------------------------------------

CAction_BM_Ice2::CAction_BM_Ice2(const CAction& prototype)
    : CAction_Float_Blade(prototype, kIceImage, kIceSoundValue) {}

bool CAction_BM_Ice2::Update(CMapMode& map) {
    // One hit stands for the whole volley, as the first blade arrives; the strikes themselves add
    // only sparks and sound.
    if (frame == kFirstStrike) ResolveActionHit(*this, map, nullptr);
    return CAction_Float_Blade::Update(map);
}

CBattleObj* CAction_BM_Ice2::GetBladeTarget(CMapMode& map, std::int32_t) { return GetActionTarget(*this, map); }

void CAction_BM_Ice2::OnBladeStrike(CMapMode& map, std::int32_t blade) {
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    for (std::int32_t k = 0; k < kIceSparks; ++k) {
        // The integer division below turns this draw into a whole number from 0 to 23.
        const std::int32_t r = RandInt(256);
        AddEffect(std::make_unique<CParticleEffect>(kIceSparkImage, SaturatingInt(x), SaturatingInt(y), 16, 2,
                                                    kIceSparkColour, static_cast<double>(r * 24 / 256), 0.0));
    }
    if (blade % 2 == 0) PlayActionSound(kIceStrikeSound);
}

// --- swords -----------------------------------------------------------------------------

CAction_BM_BabyronSword::CAction_BM_BabyronSword(const CAction& prototype, CMapMode&)
    : CAction_Float_Blade(prototype, kSwordImage, kSilentLaunch) {
    ActionTargetList eligible{};
    const std::int32_t n = CollectEligibleTargets(*this, eligible);
    // Nobody to choose from: no draw, and every blade keeps no unit of its own.
    if (n <= 0) return;
    // Drawn separately for each blade, so several may share a unit. The choice then holds for both
    // the flight and the hit.
    for (auto& chosen : bladeTargets) chosen = eligible[static_cast<std::size_t>(RandInt(n))];
}

bool CAction_BM_BabyronSword::Update(CMapMode& map) {
    if (frame == 0 || frame == 10 || frame == 20) PlayActionSound(kSwordSound);
    return CAction_Float_Blade::Update(map);
}

CBattleObj* CAction_BM_BabyronSword::GetBladeTarget(CMapMode& map, std::int32_t blade) {
    // Without a unit of its own the blade goes for the action's target slot, which may also yield
    // null.
    if (CBattleObj* chosen = bladeTargets[static_cast<std::size_t>(blade)]) return chosen;
    return UnitInSlot(map, targetSlot);
}

void CAction_BM_BabyronSword::OnBladeStrike(CMapMode& map, std::int32_t blade) {
    CBattleObj* unit = GetBladeTarget(map, blade);
    if (unit != nullptr) {
        double x = 0.0, y = 0.0;
        PlaceOnUnit(*unit, x, y);
        AddEffect(std::make_unique<CAnimationEffect>(0, FlipFor(unit), SaturatingInt(x), SaturatingInt(y), 0xffffffff, 2));
    }
    // Runs even without a unit, in which case no particular one is named, as in the ice blades'
    // hit.
    ResolveActionHit(*this, map, unit);
}

}  // namespace qm
