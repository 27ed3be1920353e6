/*
 * Builds the light, dark and beam spells and the remaining skill actions, in the same way as
 * MakeMagicAction: the class selects the case, literals become parameters where needed, and the
 * caller owns the result. The two switches share no class, so it makes no difference to the result
 * which is asked first.
 */
#include "battle/actions/ActionMakers.h"
#include "battle/actions/magic/LightBeamActions.h"
#include "battle/actions/magic/LightDarkActions.h"
#include "battle/actions/magic/SkillActions.h"
#include "battle/core/Action.h"

namespace qm {

// Construction can already change the battle: CAction_204 resolves its hit in its constructor, and
// CAction_EternalForce and CAction_Twilight play a sound. Do not build an action merely to find
// out whether its class is known.
std::unique_ptr<CAction> MakeMagicAction2(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                          CMapMode& map) {
    switch (cls) {
        case ActionClass::Action_BM_Light1: return std::make_unique<CAction_BM_Light1>(prototype, map);
        case ActionClass::Action_BM_Light2:
            return std::make_unique<CAction_BM_Light2>(prototype, map, Light2Params::From(literals));
        case ActionClass::Action_BM_Light3: return std::make_unique<CAction_BM_Light3>(prototype, map);
        case ActionClass::Action_BM_Dark2: return std::make_unique<CAction_BM_Dark2>(prototype, map);
        case ActionClass::Action_DarkBurst: return std::make_unique<CAction_DarkBurst>(prototype, map);
        // Twilight derives from CSpotLightAction but supplies fixed parameters itself, so the
        // literals are not read here, unlike in the SpotLightAction case below.
        case ActionClass::Action_Twilight: return std::make_unique<CAction_Twilight>(prototype, map);
        case ActionClass::Action_AngelFeather: return std::make_unique<CAction_AngelFeather>(prototype, map);
        case ActionClass::Action_Meteor: return std::make_unique<CAction_Meteor>(prototype, map);
        case ActionClass::Action_204: return std::make_unique<CAction_204>(prototype, map);
        case ActionClass::Action_262: return std::make_unique<CAction_262>(prototype, map);
        case ActionClass::Action_EternalForce: return std::make_unique<CAction_EternalForce>(prototype, map);
        case ActionClass::Action_ThunderStorm: return std::make_unique<CAction_ThunderStorm>(prototype, map);
        case ActionClass::Action_Mycotoxin: return std::make_unique<CAction_Mycotoxin>(prototype, map);
        case ActionClass::SpotLightAction:
            return std::make_unique<CSpotLightAction>(prototype, map, SpotLightParams::From(literals));
        case ActionClass::Action_193: return std::make_unique<CAction_193>(prototype, map);
        case ActionClass::Action_155: return std::make_unique<CAction_155>(prototype, map);
        case ActionClass::Action_Beam:
            return std::make_unique<CAction_Beam>(prototype, map, BeamParams::From(literals));
        case ActionClass::Action_SilentWorld:
            return std::make_unique<CAction_SilentWorld>(prototype, map, SilentWorldParams::From(literals));
        // Null stands for a class without a case here; an action added to the enum stays unbuilt
        // by this function until it gets one.
        default: return nullptr;
    }
}

}  // namespace qm
