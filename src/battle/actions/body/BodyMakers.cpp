#include "battle/actions/ActionMakers.h"

#include "battle/actions/body/DashActions.h"
#include "battle/actions/body/MarkingActions.h"
#include "battle/actions/body/StrikeActions.h"

namespace qm {

// The classes built on the plain action. Those built on the normal,
// concentrate and particle-attack actions (58, 59, Submission, 50, 267, 268,
// 313) are not made here yet: the factory's stand-in serves them.
std::unique_ptr<CAction> MakeBodyAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                        CMapMode& map) {
    switch (cls) {
    case ActionClass::Action_122: return std::make_unique<CAction_122>(prototype, map, Dash122Params::From(literals));
    case ActionClass::Action_295: return std::make_unique<CAction_295>(prototype, map, Dash122Params::From(literals));
    case ActionClass::Action_300: return std::make_unique<CAction_300>(prototype, map);
    case ActionClass::Action_SwordDance:
        return std::make_unique<CAction_SwordDance>(prototype, map, SwordDanceParams::From(literals));
    case ActionClass::Action_BloodDance: return std::make_unique<CAction_BloodDance>(prototype, map);
    case ActionClass::Action_303: return std::make_unique<CAction_303>(prototype, map);
    case ActionClass::Action_133: return std::make_unique<CAction_133>(prototype, map, Strike133Params::From(literals));
    case ActionClass::Action_191: return std::make_unique<CAction_191>(prototype, map, Strike191Params::From(literals));
    case ActionClass::Action_124: return std::make_unique<CAction_124>(prototype, map);
    case ActionClass::Action_135: return std::make_unique<CAction_135>(prototype, map);
    case ActionClass::Action_258: return std::make_unique<CAction_258>(prototype, map);
    case ActionClass::Action_314: return std::make_unique<CAction_314>(prototype, map);
    case ActionClass::Action_386: return std::make_unique<CAction_386>(prototype, map);
    case ActionClass::Action_46: return std::make_unique<CAction_46>(prototype, map);
    default: return nullptr;
    }
}

}  // namespace qm
