/*
 * Builds three blessings that share the look of a screen flash: an angel power, a dispel for the
 * whole party and a spreading sanctuary light. Each constructor plays its sound, finds the
 * target's position and adds its particles or light, and each Update runs the flash step before
 * asking FinishWhenEmpty to end the action. The angel power works on units in ApplySpecialResult,
 * while the great dispel has already done its work when its constructor returns. The angel power
 * also reaches beyond its target, to the map's options and the other running actions.
 */
#include "battle/actions/special/PowerActions.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "battle/core/ActionTargets.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/HealResolution.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {

constexpr std::int32_t kAngelPowerStatus = 92;  // 天使の力: outlasts the purge
// Statuses 10, 70 and 75 bar the full heal of the angel power; 71 is released just before it.
constexpr std::int32_t kPetrified = 10;
constexpr std::int32_t kKamikaze = 70;
constexpr std::int32_t kUnyielding = 71;
constexpr std::int32_t kUndead = 75;
// Auto-skill effects that forbid the full heal.
constexpr std::int32_t kNoHealEffect = 28;
constexpr std::int32_t kNoRecoveryEffect = 104;

// Either half being non-zero counts as holding the effect: (0, 5) is held, (0, 0) is not.
bool HoldsEffect(const CBattleCharacter& character, std::int32_t effect) {
    const AutoSkillEffect value = character.PeekAutoSkillEffect(effect, 0);
    return value.first != 0 || value.second != 0;
}

}  // namespace

// --- angel power ---------------------------------------------------------------------------------

CAction_AngelPower::CAction_AngelPower(const CAction& prototype, CMapMode& map, const AngelPowerParams& params)
    : CFlashAction(prototype, map, {16, params.colour}), bit(params.bit), blend(params.blend) {
    PlayActionSound(51);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // RandInt(n) gives 0 to n - 1, so a mote starts at radius 0 to 11 and is shifted 0 to 63 in y,
    // which stretches the ring into a column.
    for (std::int32_t n = 0; n < 128; ++n) {
        const double angle = RandomAngle();
        const std::int32_t radius = RandInt(12);
        const std::int32_t height = RandInt(64);
        double px = 0.0, py = 0.0;
        RingPoint(x, y, angle, radius, px, py);
        auto mote = std::make_unique<CSpinParticleEffect>(77, SaturatingInt(px), SaturatingInt(py - height), blend,
                                                          params.colour, 32, 0.0, -1.0, 0.0);
        mote->spin = 0.1;
        AddEffect(std::move(mote));
    }
}

// The answer is taken before FinishWhenEmpty runs, so a finish asked for here does not change what
// this call returns.
bool CAction_AngelPower::Update(CMapMode& map) {
    const bool alive = CFlashAction::Update(map);
    FinishWhenEmpty();
    return alive;
}

bool CAction_AngelPower::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    // OR-ing keeps powers given earlier: mask 0x1 with bit 0x4 becomes 0x5. A target without a
    // character is marked too.
    target.angelPowerMask |= bit;
    if (target.character != nullptr) {
        auto& statuses = target.character->statuses;
        // RemoveAllStatuses hands back the iterator to go on from, so the loop must not step again
        // after a removal; just the kept status moves on with std::next.
        for (auto it = statuses.begin(); it != statuses.end();)
            it = it->first == kAngelPowerStatus ? std::next(it) : target.RemoveAllStatuses(map, it, false);
        target.character->RefreshStatusFlags();
        const std::int32_t maxHp = target.CompareMaxHp();
        // These tests see the statuses as the purge left them. When one bars the heal, the release
        // of status 71 is skipped with it.
        if (maxHp > 0 && !target.HasStatus(kPetrified) && !target.HasStatus(kKamikaze) && !target.HasStatus(kUndead) &&
            !HoldsEffect(*target.character, kNoHealEffect) && !HoldsEffect(*target.character, kNoRecoveryEffect)) {
            ReleaseStatus(map, target, kUnyielding);
            HpChange change;
            target.character->RecoverHP(maxHp, -1, change);
        }
        // Stands outside the heal's test, so MP is restored even when the HP heal is barred.
        target.RestoreMP(true, target.CompareMaxMp());
    }
    map.SetMapOption(0);
    // Every lasting field action ends, perhaps one whose step is running now:
    // marked here, it is deleted by the action walk once the walk is over.
    for (const auto& action : map.runningActions)
        if (action != nullptr && action->blockingEndsEarly) action->Discard();
    return true;
}

// --- the great dispel --------------------------------------------------------------------------

CAction_SuperDispel::CAction_SuperDispel(const CAction& prototype, CMapMode& map)
    : CFlashAction(prototype, map, {16, 0xffffffff}) {
    PlayActionSound(51);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    for (std::int32_t n = 0; n < 128; ++n) {
        // The speed runs from 0 to 31.875 in steps of 0.125; a draw of 100 gives 3200 / 256.0 =
        // 12.5.
        const double speed = RandInt(256) * 32 / 256.0;
        AddEffect(
            std::make_unique<CParticleEffect>(9, SaturatingInt(x), SaturatingInt(y), 64, 2, 0xffffffff, speed, 0.0));
    }
    // Walks the party slots directly, so it does not matter whom the action was aimed at.
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        if (unit == nullptr || !unit->IsPresent() || unit->character == nullptr) continue;
        unit->character->ClearStatuses();
        // Kept after the clear, which would wipe whatever this puts on.
        unit->character->RefreshAutoStatuses();
        char line[160];
        std::snprintf(line, sizeof line, "%s のST異常が解除された！", unit->GetName().c_str());
        map.AddMapLog(line, 0xff800000, -1, 0);
    }
}

bool CAction_SuperDispel::Update(CMapMode& map) {
    const bool alive = CFlashAction::Update(map);
    FinishWhenEmpty();
    return alive;
}

// The constructor has already treated the party, so nothing is left to do per target.
bool CAction_SuperDispel::ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj&, std::int32_t) { return true; }

// --- the sanctuaries ---------------------------------------------------------------------------

CAction_Sanctuary::CAction_Sanctuary(const CAction& prototype, CMapMode& map, const SanctuaryParams& params)
    : CFlashAction(prototype, map, {16, params.colour}) {
    PlayActionSound(50);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // This is the only effect added here; the class has no ApplySpecialResult of its own and uses
    // the inherited one.
    AddEffect(std::make_unique<CSpreadEffect>(108, 0, SaturatingInt(x), SaturatingInt(y), 128, 128, params.blend,
                                              0xffffffff, 8.0, 32));
}

bool CAction_Sanctuary::Update(CMapMode& map) {
    const bool alive = CFlashAction::Update(map);
    FinishWhenEmpty();
    return alive;
}

}  // namespace qm
