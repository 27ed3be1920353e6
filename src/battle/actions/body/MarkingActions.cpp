/*
 * Lets an action change the world beyond its damage: free functions mark an enemy, grow grass or
 * remove a party unit, and the ApplySpecialResult overrides of the action classes forward to them.
 * The particle bursts add just that override to CParticleAttack, which supplies the particles, the
 * pose and the hit. The remaining action runs its own Update, launching pictures, shedding sparks
 * from them and resolving the hit by frame number. Its flight vector carries references to the
 * pictures from frame to frame, so that sparks start from where a picture currently is.
 */
#include "battle/actions/body/MarkingActions.h"

#include <memory>
#include <string>

#include "battle/core/ActionTargets.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"

namespace qm {

namespace {

constexpr std::int32_t kGrassSlot = 220;
constexpr std::int32_t kDevourSound = 36;
constexpr std::uint32_t kDevourColour = 0xffff00ffu;

}  // namespace

bool MarkSureRare(CBattleObj& struck) {
    auto* enemy = dynamic_cast<CEnemyObj*>(&struck);
    // The second cast turns away a unit that passes the first one but is also a CFriendObj.
    // Marking the same enemy twice changes nothing more, since the flag is set to 1 and not
    // counted up.
    if (enemy == nullptr || dynamic_cast<CFriendObj*>(&struck) != nullptr) return false;
    enemy->sureRare = 1;
    return true;
}

bool GrowGrassOnTarget(const CAction& action, CMapMode& map) {
    if (const CBattleObj* target = GetActionTarget(action, map)) {
        // 0.03125 is 1/32, so pixels become tiles of 32: x = 100 gives 3.125 and thus tile 3.
        const auto tileX = static_cast<std::int32_t>(target->x * 0.03125);
        const auto tileY = static_cast<std::int32_t>(target->y * 0.03125);
        map.PlaceGrassObj(kGrassSlot, tileX, tileY);
    }
    return true;
}

bool DevourAttacker(CMapMode& map, CBattleObj* attacker) {
    // The sound comes before the type check, so it is also played for an attacker that is null or
    // not a player unit, unless the option word is 0.
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(kDevourSound, false);
    auto* player = dynamic_cast<CPlayerObj*>(attacker);
    if (player == nullptr) return false;
    // Without a member there is nobody to take out of the party, yet the unit is still deactivated
    // and the log line still written.
    if (player->member != nullptr) player->member->LeaveParty(true);
    player->Deactivate();
    map.AddMapLog(player->GetName() + " は跡形もなく食い尽くされた . . .", kDevourColour, -1, 0);
    return true;
}

// --- the marking bursts --------------------------------------------------------------

namespace {

// The particle part as the blow takes it; the hit is always at frame 0.
ParticleAttackParams AsBlow(const ParticleParams& p) {
    // Reorders the fields for CParticleAttack and leaves out hitAtOnce. That class puts the hit
    // off to Update, when the object is complete and a virtual call such as ApplySpecialResult
    // reaches the override; inside the base constructor it would reach the base version.
    return {p.colour, p.blend, p.length, p.image, p.count, p.speed, p.gravity};
}

}  // namespace

CAction_268::CAction_268(const CAction& prototype, CMapMode& map, const ParticleParams& params)
    : CParticleAttack(prototype, map, AsBlow(params)) {}

bool CAction_268::ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj& target, std::int32_t) {
    return MarkSureRare(target);
}

CAction_267::CAction_267(const CAction& prototype, CMapMode& map, const ParticleParams& params)
    : CParticleAttack(prototype, map, AsBlow(params)) {}

bool CAction_267::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj&, std::int32_t) {
    return GrowGrassOnTarget(*this, map);
}

CAction_313::CAction_313(const CAction& prototype, CMapMode& map, const ParticleParams& params)
    : CParticleAttack(prototype, map, AsBlow(params)) {}

bool CAction_313::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj&, std::int32_t) {
    return DevourAttacker(map, &attacker);
}

// --- 46 ------------------------------------------------------------------------------

CAction_46::CAction_46(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    // Needs the target copied from the prototype, so it follows the init call. The side is fixed
    // here for the whole flight, even if the units move later.
    flip = FlipFor(GetActionTarget(*this, map));
}

CAction_46::~CAction_46() { flight.clear(); }

bool CAction_46::Update(CMapMode& map) {
    constexpr std::int32_t kHit = 32, kLastPicture = 48;
    FaceTarget(map);
    // Sparks from each picture still flying, blown back toward the actor's side.
    const double blowBack = flip == 2 ? -4.0 : 4.0;
    for (std::size_t i = 0; i < flight.size(); ++i) {
        CFadeMoveEffect* picture = Resolve(flight[i]);
        // The slot is only blanked here, which keeps the indices of the loop valid; the erase
        // after the loop removes the blanks.
        if (picture == nullptr || picture->life >= 0) {
            flight[i] = {};
            continue;
        }
        double px = picture->x, py = picture->y;
        const std::int32_t jx = RandInt(16);
        px += (jx - 8) * 0.5;
        const std::int32_t jy = RandInt(16);
        py += (jy - 8) * 0.5;
        const std::int32_t jv = RandInt(16);
        // The cast cuts the speed to whole pixels. With flip 2, a draw of 0 gives -1.6 - 4 = -5.6,
        // kept as -5, and a draw of 15 gives 1.4 - 4 = -2.6, kept as -2.
        const double vx = static_cast<std::int32_t>((jv - 8) * 0.2 + blowBack);
        AddEffect(std::make_unique<CParticleEffect>(19, SaturatingInt(px + vx), SaturatingInt(py + 32), 0,
                                                    0xffffffffu, 12, vx, -2.0, 0.5));
    }
    std::erase_if(flight, [](const EffectRef<CFadeMoveEffect>& ref) { return !ref; });

    // Pictures start at frames 0, 3, 6 and so on to 48, seventeen in all. The finish test waits
    // until they are through, so an empty effect list cannot end the action before the hit.
    if (frame <= kLastPicture) {
        if (frame == kHit) ResolveActionHit(*this, map, nullptr);
        if (frame % 6 == 0) PlayActionSound(48);
        if (frame % 3 == 0) {
            double tx = 0.0, ty = 0.0;
            if (const CBattleObj* target = GetActionTarget(*this, map)) {
                tx = target->x;
                ty = target->y;
            } else if (actor != nullptr) {
                tx = actor->x;
                ty = actor->y;
            }
            const std::int32_t dx = RandInt(80);
            tx += dx - 40;
            const std::int32_t dy = RandInt(160);
            ty += dy - 80;
            // 24 frames at 8 pixels bring it to the target's column.
            const double speed = flip == 2 ? 8.0 : -8.0;
            tx -= speed * 24.0;
            auto picture = std::make_unique<CFadeMoveEffect>(87, tx, ty, 64, 64, 0, 0xffffffffu, speed, 0.0, 0.0, 1.0,
                                                             24, false, true);
            flight.push_back(AddEffect(std::move(picture)));
        }
    } else {
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

bool CAction_46::ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj& target, std::int32_t) {
    return MarkSureRare(target);
}

}  // namespace qm
