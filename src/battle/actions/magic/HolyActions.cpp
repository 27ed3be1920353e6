/*
 * Plays the holy and healing spells: some resolve the hit while being constructed, others on a
 * fixed frame of Update. CAction_Punish is both a spell of its own and the building block of
 * CAction_MultiPunish, which creates, updates, draws and frees its strikes itself instead of
 * keeping them in the effect list. The other actions put their effects in that list and end when
 * it runs empty. CAction_Miracle and CAction_Phoenix only add effects on top of a base action that
 * brings its own timing. Units are held as bare pointers, so they have to outlive the action that
 * aims at them.
 */
#include "battle/actions/magic/HolyActions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/core/ActionTargets.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {


// The point at whole radius r round (x, y) at angle a, its height two thirds
// of r taken in whole pixels.
void FlatRingPoint(double x, double y, double a, std::int32_t r, double& outX, double& outY) {
    outX = x + std::cos(a) * r;
    // The bracket is integer arithmetic: r 47 gives a height of 31, and r 1 gives 0, while the
    // width keeps the full r.
    outY = y + std::sin(a) * (2 * r / 3);
}

// CAction_AllCure picks from these with RandInt(5), so that number has to change along with the
// size of the array.
constexpr std::array<std::uint32_t, 5> kSparkColours = {0xff208020, 0xff202080, 0xff802020, 0xff808020, 0xff802080};

}  // namespace

// --- the judgement ------------------------------------------------------------------------

CAction_Punish::CAction_Punish(const CAction& prototype, CMapMode& map, CBattleObj* aimedUnit) : aimed(aimedUnit) {
    InitActionFromPrototype(prototype);
    // The given unit comes before the action's own target; Update makes the same choice for its
    // rings, so pillars and rings meet on one unit.
    CBattleObj* u = aimed != nullptr ? aimed : GetActionTarget(*this, map);
    const CornerColours corners{0x00ffffff, 0x00ffffff, 0xff204080, 0xff204080};
    // Steps of pi / 16 spread the 32 pillars evenly over one full turn.
    for (int i = 0; i < 32; ++i)
        AddEffect(std::make_unique<CHolyConcentrateEffect>(u, 24, i * std::numbers::pi / 16, 0.05, 240, 4, 240, 2, corners));
}

bool CAction_Punish::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame >= 0 && frame < 24 && frame % 4 == 0) PlayActionSound(8);
    // Four rings, on frames 24, 26, 28 and 30, the first together with the hit.
    if (frame >= 24 && frame < 32 && frame % 2 == 0) {
        PlayActionSound(32);
        double x = 0.0, y = 0.0;
        if (aimed != nullptr) aimed->GetDrawPosition(x, y);
        else TargetPosition(map, x, y);
        const double a = RandomAngle();
        // Gives 0 to 47, so a ring lands at most 47 pixels to the side and 31 above or below.
        const std::int32_t r = RandInt(256) * 48 / 256;
        double px = 0.0, py = 0.0;
        FlatRingPoint(x, y, a, r, px, py);
        AddEffect(std::make_unique<CSpreadEffect>(29, 0, SaturatingInt(px), SaturatingInt(py), 64, 64, 2, 0xff4080ff,
                                                  2.0, 12));
    }
    // With no given unit this passes null, as the other actions here do.
    if (frame == 24) ResolveActionHit(*this, map, aimed);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- ten judgements --------------------------------------------------------------------------

CAction_MultiPunish::CAction_MultiPunish(const CAction& prototype, CMapMode&) {
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t n = CollectEligibleTargets(*this, eligible);
    // Ten draws whoever is there: with nobody eligible each draw still comes
    // (and gives 0) and its pick stays empty, so the random stream keeps its
    // pace whatever the field holds.
    for (auto& pick : picks) {
        // Each draw is independent, so one unit can be picked several times. The picks are not
        // drawn again later, even if the field changes.
        const std::int32_t drawn = RandInt(n);
        pick = n > 0 ? eligible[static_cast<std::size_t>(drawn)] : nullptr;
    }
}

bool CAction_MultiPunish::Update(CMapMode& map) {
    // Starts strikes 0 to 9 on frames 0, 8, up to 72; frame 80 would give index 10 and is shut out
    // by the last test.
    if (frame >= 0 && frame % 8 == 0 && frame / 8 < static_cast<std::int32_t>(kStrikes)) {
        // This action stands in for the factory's prototype (its own effect
        // list stays empty).
        const auto i = static_cast<std::size_t>(frame / 8);
        // An empty pick is passed on as null, and the strike then falls back to the action's own
        // target.
        auto strike = std::make_unique<CAction_Punish>(*this, map, picks[i]);
        // Each strike counts its own frames from 0: strike 3 starts on frame 24 here and resolves
        // its hit on its own frame 24, which is frame 48 here. Several strikes therefore run side
        // by side.
        strike->frame = 0;
        strikes[i] = std::move(strike);
    }
    bool anyUpdated = false;
    for (auto& strike : strikes) {
        // A negative endCountdown means the strike is still running; zero or more means its end
        // has begun.
        if (!strike || strike->endCountdown >= 0) continue;
        strike->Update(map);
        anyUpdated = true;
        // Once it starts its end it is left alone: it goes now.
        if (strike->endCountdown >= 0) strike.reset();
    }
    // An update in which no strike ran ends the action. The new strike has to be made above the
    // loop, or frame 0 would find none and end everything.
    if (!anyUpdated) Finish();
    return CAction::Update(map);
}

void CAction_MultiPunish::Draw(double cameraX, double cameraY, double zoom, CMapMode& map) {
    // The strikes are not in the effect list, so they are drawn by hand, later ones over earlier
    // ones.
    for (const auto& strike : strikes)
        if (strike && strike->endCountdown < 0) strike->Draw(cameraX, cameraY, zoom, map);
}

// --- motes under a flash -----------------------------------------------------------------------

MiracleParams MiracleParams::From(const ActionLiterals& literals) { return {literals.Int(0), literals.Colour(1)}; }

CAction_Miracle::CAction_Miracle(const CAction& prototype, CMapMode& map, const MiracleParams& params)
    : CFlashAction(prototype, map, {24, params.colour}) {
    // Sizes beyond the largest the game uses (4: 1,024 motes) are held there.
    const std::int32_t size = std::clamp(params.size, 0, 4);
    const std::int32_t reach = 64 << size;
    // The count grows with the square of the reach, which keeps the motes equally dense: size 0
    // gives reach 64 and 4 motes, size 1 gives 128 and 16, size 4 gives 1024 and 1,024. The clamp
    // above also rules out a negative shift.
    const std::int32_t motes = reach * reach / 1024;
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    for (std::int32_t i = 0; i < motes; ++i) {
        const double s = (RandInt(128) + 128) / 256.0;
        const double a = RandomAngle();
        const std::int32_t r = RandInt(256) * reach / 256;
        double px = 0.0, py = 0.0;
        FlatRingPoint(x, y, a, r, px, py);
        auto mote = std::make_unique<CSpinParticleEffect>(75, SaturatingInt(px), SaturatingInt(py), 32, 32, 2,
                                                          0xff008000, 80, 0.0, s, 0.0);
        // A spin of 1 to 24, never 0, set before the mote is moved into the list.
        mote->spin = RandInt(24) + 1;
        AddEffect(std::move(mote));
    }
    // The motes, not the flash, end the action.
    finishAtEnd = false;
}

bool CAction_Miracle::Update(CMapMode& map) {
    FinishWhenEmpty();
    return CFlashAction::Update(map);
}

// --- rising sparks ------------------------------------------------------------------------------

CAction_AllCure::CAction_AllCure(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    ResolveActionHit(*this, map, nullptr);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    for (int k = 0; k < 24; ++k) {
        // Speeds from 3 to just under 6, negated below so that the sparks rise.
        const double speed = (RandInt(128) + 128) * 6 / 256.0;
        const double a = RandomAngle();
        // Gives 16 to 47: a draw of 0 makes 384 x 16 / 384 = 16, and 255 makes 1149 x 16 / 384 =
        // 47. The middle of the ring stays clear.
        const std::int32_t r = ((RandInt(256) * 3 + 384) * 16) / 384;
        const std::uint32_t colour = kSparkColours[static_cast<std::size_t>(RandInt(5))];
        double px = 0.0, py = 0.0;
        FlatRingPoint(x, y, a, r, px, py);
        AddEffect(std::make_unique<CParticleEffect>(23, SaturatingInt(px), SaturatingInt(py), 2, colour, 24, 0.0,
                                                    -speed, 0.0));
    }
}

bool CAction_AllCure::Update(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- widening rings ---------------------------------------------------------------------------------

CureWaveParams CureWaveParams::From(const ActionLiterals& literals) { return {literals.Colour(0)}; }

CAction_CureWave::CAction_CureWave(const CAction& prototype, const CureWaveParams& params) {
    InitActionFromPrototype(prototype);
    ringColour = params.ringColour;
    PlayActionSound(31);
}

bool CAction_CureWave::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame >= 0 && frame < 32 && frame % 4 == 0) {
        // Each ring wider and slower than the one before; the first shows nothing.
        const std::int32_t k = frame / 4;
        // Read again for each ring, so later rings follow a target that has moved.
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        AddEffect(std::make_unique<CSpreadEffect>(FlipFor(UnitInSlot(map, targetSlot)), SaturatingInt(x),
                                                  SaturatingInt(y), ringColour, 4.0 * k, 4 * k + 16));
    }
    if (frame == 16) ResolveActionHit(*this, map, nullptr);
    // Waits until all eight rings have been added; an empty list before that must not cut off the
    // rings or the hit.
    if (frame >= 32) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- the bird of light ----------------------------------------------------------------------------------

CAction_Phoenix::CAction_Phoenix(const CAction& prototype) : CConcentrateAction(prototype) {
    // Listed once, at construction: a unit that becomes eligible later gets no bird.
    ActionTargetList eligible{};
    const std::int32_t n = CollectEligibleTargets(*this, eligible);
    // Additive, dropping 4 pixels a frame: 80 pixels onto its unit by frame 20.
    for (std::int32_t i = 0; i < n; ++i)
        AddEffect(std::make_unique<CPhoenixEffect>(eligible[static_cast<std::size_t>(i)], 2, 4));
}

}  // namespace qm
