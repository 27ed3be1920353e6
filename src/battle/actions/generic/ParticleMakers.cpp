/*
 * Turns an action class into a newly built particle, breath, weapon rain or bamboo action, which
 * the caller then owns. Each case has the matching params struct read the recipe's literals, then
 * passes the result to the constructor along with the prototype and the map. The bamboo action,
 * for one, resolves its hit while it is being constructed, so making an action can already act on
 * the battle and must happen only when the action is due.
 */
#include "battle/actions/ActionMakers.h"
#include "battle/actions/generic/ParticleActions.h"
#include "battle/core/Action.h"

namespace qm {

std::unique_ptr<CAction> MakeParticleFamilyAction(ActionClass cls, const ActionLiterals& literals,
                                                  const CAction& prototype, CMapMode& map) {
    switch (cls) {
    case ActionClass::ParticleAction: return std::make_unique<CParticleAction>(prototype, map, ParticleParams::From(literals));
    case ActionClass::ParticleAttack: return std::make_unique<CParticleAttack>(prototype, map, ParticleAttackParams::From(literals));
    case ActionClass::EachObjParticleAction: return std::make_unique<CEachObjParticleAction>(prototype, map, EachObjParticleParams::From(literals));
    case ActionClass::SpinParticleAction: return std::make_unique<CSpinParticleAction>(prototype, map, SpinParticleParams::From(literals));
    case ActionClass::SpinParticleAttack: return std::make_unique<CSpinParticleAttack>(prototype, map, SpinParticleAttackParams::From(literals));
    case ActionClass::MCSpinParticleAction: return std::make_unique<CMCSpinParticleAction>(prototype, map, MCSpinParticleParams::From(literals));
    case ActionClass::UpParticleAction: return std::make_unique<CUpParticleAction>(prototype, map, UpParticleParams::From(literals));
    case ActionClass::BreathAction: return std::make_unique<CBreathAction>(prototype, map, BreathParams::From(literals));
    case ActionClass::WeaponRainAction: return std::make_unique<CWeaponRainAction>(prototype, map, WeaponRainParams::From(literals));
    // Takes no params struct, so the literals passed in have no effect on this class.
    case ActionClass::WeaponRainAttack: return std::make_unique<CWeaponRainAttack>(prototype, map);
    case ActionClass::BambooAction: return std::make_unique<CBambooAction>(prototype, map, BambooParams::From(literals));
    case ActionClass::BambooAttack: return std::make_unique<CBambooAttack>(prototype, map, BambooAttackParams::From(literals));
    // Null tells the caller that the class has no case here; test for it before using the result.
    default: return nullptr;
    }
}

}  // namespace qm
