/*
 * Plays light and beam spells that pair a screen tint or flash with effects on one unit or on
 * several. The constructors copy the prototype, gather their targets and add the effects; Update
 * tints, moves what has to follow the target, and resolves the hit where the constructor has not
 * already done so. Most of these actions end when their effect list is empty, but
 * CAction_SilentWorld ends on a frame count. Effects that are steered later are kept by reference
 * and looked up with Resolve, while the rest are simply handed to the list.
 */
#include "battle/actions/magic/LightBeamActions.h"

#include <cmath>
#include <memory>

#include "battle/core/ActionTargets.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/EffectDrawing.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/TrailEffects.h"
#include "battle/effects/UnitColourEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"

namespace qm {

namespace {

constexpr std::int32_t kSpotLightTintLength = 25;
// Later than the tint's 25 frames, so the screen tint has run its length before the hit.
constexpr std::int32_t kSpotLightHitFrame = 32;

// White whose alpha falls from 255 toward 0 over `length` frames.
std::uint32_t FadingWhite(std::int32_t elapsed, std::int32_t length) {
    // With length 16, elapsed 0 gives 255, 8 gives 127 and 15 gives 15. The length must not be 0,
    // and elapsed must not pass it, or the alpha turns negative and wraps in the cast.
    const std::int32_t alpha = (length - elapsed) * 255 / length;
    return static_cast<std::uint32_t>(alpha) << 24 | 0x00ffffffu;
}

}  // namespace

// --- spot lights ------------------------------------------------------------------------------

SpotLightParams SpotLightParams::From(const ActionLiterals& literals) {
    return {literals.Colour(0), literals.Colour(1), literals.Int(2) != 0, literals.Int(3)};
}

CSpotLightAction::CSpotLightAction(const CAction& prototype, CMapMode& map, const SpotLightParams& params) {
    InitActionFromPrototype(prototype);
    tintColour = params.tintColour;
    // One light on the action's target, or none if there is no target; otherwise one light for
    // each eligible unit. In either case an empty result still leaves the tint and the hit to run.
    if (params.oneTarget) {
        if (CBattleObj* target = GetActionTarget(*this, map))
            effects.push_back(std::make_unique<CSpotLightEffect>(target, params.blend, params.lightColour));
        return;
    }
    ActionTargetList list{};
    const std::int32_t n = CollectEligibleTargets(*this, list);
    for (std::int32_t i = 0; i < n; ++i)
        effects.push_back(
            std::make_unique<CSpotLightEffect>(list[static_cast<std::size_t>(i)], params.blend, params.lightColour));
}

bool CSpotLightAction::Update(CMapMode& map) {
    FaceTarget(map);
    TintEnvelope(map, tintColour, kSpotLightTintLength);
    // Stands before the end test because both can hold on frame 32, and the hit has to come first.
    if (frame == kSpotLightHitFrame) ResolveActionHit(*this, map, nullptr);
    // Without a light the list is empty from the start: ending on it then
    // would drop the hit, so the end waits for the hit frame.
    if (frame >= kSpotLightHitFrame) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- the closing band -------------------------------------------------------------------------

CAction_FlashBox::CAction_FlashBox(const CAction& prototype, CMapMode& map, double shrinkDivisor) {
    InitActionFromPrototype(prototype);
    // Starts as a solid white box at the camera position, cut to whole pixels; Update then narrows
    // it into a band at the target's height.
    band = AddEffect(std::make_unique<CBoxEffect>(std::trunc(map.cameraX), std::trunc(map.cameraY), 3072, 2304, 0,
                                                  SameCorners(0xffffffff)));
    // The divisor has to be greater than 1, otherwise the height never falls to 0 and the band
    // never ends.
    shrinkFactor = 1.0 / shrinkDivisor;
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_FlashBox::Update(CMapMode& map) {
    FaceTarget(map);
    // Frame 0 is left out so that the box shows at its full size once.
    if (frame >= 1) {
        if (CBoxEffect* box = Resolve(band)) {
            double targetX = 0.0, targetY = 0.0;
            TargetPosition(map, targetX, targetY);
            box->SetPosition(std::trunc(map.cameraX), targetY);
            // Cutting to a whole number is what lets the band close: halving runs 2304, 1152, 576
            // and so on to 9, 4, 2, 1 and then 0, instead of shrinking for ever.
            const auto height = static_cast<std::int32_t>(box->height * shrinkFactor);
            if (height <= 0) {
                box->Finish();
                // Clears the reference so that later updates leave the finished box alone.
                band = {};
            } else {
                box->width = 2048;
                box->height = height;
            }
        }
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

// With divisor 2 the band closes on its twelfth shrink.
CAction_193::CAction_193(const CAction& prototype, CMapMode& map) : CAction_FlashBox(prototype, map, 2.0) {
    SetPose(4, 24);
}

// --- glow and streak --------------------------------------------------------------------------

CAction_155::CAction_155(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // Kept by reference so that Update can hold it on the target until the discharge. It also
    // keeps the list from being empty, which would end the action before the hit.
    glow = AddEffect(std::make_unique<CFadeInOutEffect>(84, 0, static_cast<std::int32_t>(x),
                                                        static_cast<std::int32_t>(y), 24, 2, 0xffffff20));
    SetPose(4, 24);
    PlayActionSound(16);
}

bool CAction_155::Update(CMapMode& map) {
    constexpr std::int32_t kDischarge = 24;
    FaceTarget(map);
    if (frame < kDischarge) {
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        if (CFadeInOutEffect* g = Resolve(glow)) g->SetPosition(x, y);
        TintEnvelope(map, 0x40000000, kDischarge);
    }
    // The turning point: the glow ends, the streak is added and the hit resolves in the same
    // update. The streak enters the list before FinishWhenEmpty is asked below, so the change from
    // one effect to the other does not end the action.
    if (frame == kDischarge) {
        SetPose(5, 24);
        if (CFadeInOutEffect* g = Resolve(glow)) g->Finish();
        glow = {};
        double fromX = 0.0, fromY = 0.0, toX = 0.0, toY = 0.0;
        // Without an actor the start stays at (0, 0). The streak takes its start point and the
        // offset to the target, not the target's position.
        if (actor != nullptr) actor->GetDrawPosition(fromX, fromY);
        TargetPosition(map, toX, toY);
        streak =
            AddEffect(std::make_unique<CTailLineEffect>(fromX, fromY, 24, toX - fromX, toY - fromY, 0x80ffff20, 2.0));
        ResolveActionHit(*this, map, nullptr);
    }
    const std::int32_t i = frame - kDischarge;
    // Frames 24 to 39. The bound matches the length of 16 given to FadingWhite, so the alpha stays
    // between 255 and 15.
    if (i >= 0 && i < 16) {
        const std::uint32_t white = FadingWhite(i, 16);
        TintCorners(map, white, white, white, white);
    }
    // From frame 64 on the streak is told to finish if it is still there, which lets the list run
    // empty and the action end.
    if (i > 39) {
        if (CTailLineEffect* s = Resolve(streak)) {
            s->Finish();
            streak = {};
        }
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- beam ----------------------------------------------------------------------------------------

BeamParams BeamParams::From(const ActionLiterals& literals) { return {literals.Int(0), literals.Real(1)}; }

CAction_Beam::CAction_Beam(const CAction& prototype, CMapMode& map, const BeamParams& params) {
    InitActionFromPrototype(prototype);
    // Needs the prototype copied first, since that is where `actor` comes from. The hit is
    // resolved right after, so the beam's length has no bearing on it.
    effects.push_back(std::make_unique<CBeamEffect>(actor, GetActionTarget(*this, map), params.image, params.stretch));
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_Beam::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- silence -----------------------------------------------------------------------------------

SilentWorldParams SilentWorldParams::From(const ActionLiterals& literals) {
    return {literals.Int(0), literals.Colour(1), literals.Colour(2)};
}

CAction_SilentWorld::CAction_SilentWorld(const CAction& prototype, CMapMode& /*map*/, const SilentWorldParams& params) {
    InitActionFromPrototype(prototype);
    tintColour = params.tintColour;
    length = params.length;
    // Twice the length, to match the frame on which Update ends the action: length 24 gives 48. A
    // length of 0 is raised to 1 so that the colour effect is not given zero frames.
    const std::int32_t colourLength = 2 * length == 0 ? 1 : 2 * length;
    ActionTargetList list{};
    const std::int32_t n = CollectEligibleTargets(*this, list);
    for (std::int32_t i = 0; i < n; ++i)
        effects.push_back(std::make_unique<CObjColorFadeEffect>(list[static_cast<std::size_t>(i)], colourLength, 256,
                                                                params.unitColour));
}

bool CAction_SilentWorld::Update(CMapMode& map) {
    FaceTarget(map);
    TintEnvelope(map, tintColour, length);
    // The hit falls halfway through, and its test stands before the end test: with length 0 both
    // hold on frame 0, and the hit still comes first.
    if (frame == length) {
        PlayActionSound(51);
        ResolveActionHit(*this, map, nullptr);
    }
    // Ends by the clock and not by the list, so the action runs its full time even when no unit
    // was eligible.
    if (frame >= 2 * length) Finish();
    return CAction::Update(map);
}

}  // namespace qm
