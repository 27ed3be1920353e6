/*
 * Turns an ActionClass into a newly built action for the blade, fire, ice, wind, earth and holy
 * spells and for StealMagic. The switch picks the class, the class's own From reads the recipe
 * literals where it takes parameters, and the constructor starts from the prototype. The result is
 * owned by the caller, and null means that the class is not handled here.
 */
#include "battle/actions/ActionMakers.h"

#include "battle/actions/magic/BladeActions.h"
#include "battle/actions/magic/FireIceActions.h"
#include "battle/actions/magic/HolyActions.h"
#include "battle/actions/magic/SkillActions.h"
#include "battle/actions/magic/WindEarthActions.h"
#include "battle/core/Action.h"

namespace qm {

// Call this only when the action is really to be played: a constructor may already act, as
// CAction_StealMagic does by playing its sound. The prototype is taken as const, and each call
// that finds its class makes a separate object.
std::unique_ptr<CAction> MakeMagicAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                         CMapMode& map) {
    switch (cls) {
    case ActionClass::Action_BM_Ice2: return std::make_unique<CAction_BM_Ice2>(prototype);
    case ActionClass::Action_BM_BabyronSword: return std::make_unique<CAction_BM_BabyronSword>(prototype, map);
    case ActionClass::Action_BM_Fire1:
        // Literals are turned into a parameter struct here, so the action's constructor never sees
        // the recipe format. A new parameterised class needs its From call in its case.
        return std::make_unique<CAction_BM_Fire1>(prototype, map, Fire1Params::From(literals));
    case ActionClass::Action_BM_Fire2: return std::make_unique<CAction_BM_Fire2>(prototype, map);
    case ActionClass::Action_BM_Fire3: return std::make_unique<CAction_BM_Fire3>(prototype);
    case ActionClass::Action_BM_Ice1: return std::make_unique<CAction_BM_Ice1>(prototype, Ice1Params::From(literals));
    case ActionClass::Action_BM_Ice3: return std::make_unique<CAction_BM_Ice3>(prototype);
    case ActionClass::Action_BM_Wind1: return std::make_unique<CAction_BM_Wind1>(prototype, Wind1Params::From(literals));
    case ActionClass::Action_BM_Wind2: return std::make_unique<CAction_BM_Wind2>(prototype, map);
    case ActionClass::Action_BM_Wind3: return std::make_unique<CAction_BM_Wind3>(prototype, map);
    case ActionClass::Action_BM_Earth1: return std::make_unique<CAction_BM_Earth1>(prototype, map);
    case ActionClass::Action_BM_Earth2: return std::make_unique<CAction_BM_Earth2>(prototype, map);
    case ActionClass::Action_BM_Earth3: return std::make_unique<CAction_BM_Earth3>(prototype, map);
    case ActionClass::Action_Punish: return std::make_unique<CAction_Punish>(prototype, map);
    case ActionClass::Action_MultiPunish: return std::make_unique<CAction_MultiPunish>(prototype, map);
    case ActionClass::Action_Miracle:
        return std::make_unique<CAction_Miracle>(prototype, map, MiracleParams::From(literals));
    case ActionClass::Action_AllCure: return std::make_unique<CAction_AllCure>(prototype, map);
    case ActionClass::Action_CureWave:
        return std::make_unique<CAction_CureWave>(prototype, CureWaveParams::From(literals));
    case ActionClass::Action_Phoenix: return std::make_unique<CAction_Phoenix>(prototype);
    case ActionClass::Action_StealMagic:
        return std::make_unique<CAction_StealMagic>(prototype, map, StealMagicParams::From(literals));
    // Null is an ordinary answer, so the caller must test for it before using the action.
    default: return nullptr;
    }
}

}  // namespace qm
