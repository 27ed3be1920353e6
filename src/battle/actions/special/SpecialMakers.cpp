/*
 * Turns an action class into the matching special action object. The switch passes the prototype
 * and the map on to the constructor, and for the classes with parameters it first builds these
 * from the recipe's literals. Building can already have effects: the carry group resolves its hit
 * inside the constructor, so a call here is more than an allocation and should be made once per
 * action.
 */
#include "battle/actions/ActionMakers.h"

#include "battle/actions/special/SpecialResultActions.h"
#include "battle/core/Action.h"

namespace qm {

// The caller owns the result. The literals matter for 344, 417 and 453 alone; the other cases
// ignore them.
std::unique_ptr<CAction> MakeSpecialAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                           CMapMode& map) {
    switch (cls) {
    case ActionClass::Action_244: return std::make_unique<CAction_244>(prototype, map);
    case ActionClass::Action_Carry: return std::make_unique<CAction_Carry>(prototype, map);
    case ActionClass::Action_DropOff: return std::make_unique<CAction_DropOff>(prototype, map);
    case ActionClass::Action_203: return std::make_unique<CAction_203>(prototype, map);
    case ActionClass::Action_308: return std::make_unique<CAction_308>(prototype, map);
    case ActionClass::Action_309: return std::make_unique<CAction_309>(prototype, map);
    case ActionClass::Action_310: return std::make_unique<CAction_310>(prototype, map);
    case ActionClass::Action_337: return std::make_unique<CAction_337>(prototype, map);
    case ActionClass::Action_338: return std::make_unique<CAction_338>(prototype, map);
    case ActionClass::Action_339: return std::make_unique<CAction_339>(prototype, map);
    case ActionClass::Action_344:
        return std::make_unique<CAction_344>(prototype, map, StealAfterStatusParams::From(literals));
    case ActionClass::Action_365: return std::make_unique<CAction_365>(prototype, map);
    case ActionClass::Action_366: return std::make_unique<CAction_366>(prototype, map);
    case ActionClass::Action_370: return std::make_unique<CAction_370>(prototype, map);
    case ActionClass::Action_371: return std::make_unique<CAction_371>(prototype, map);
    case ActionClass::Action_372: return std::make_unique<CAction_372>(prototype, map);
    // Takes no map, because its constructor does nothing beyond handing the prototype to its base.
    case ActionClass::Action_373: return std::make_unique<CAction_373>(prototype);
    case ActionClass::Action_417: return std::make_unique<CAction_417>(prototype, map, ClearOptionParams::From(literals));
    case ActionClass::Action_434: return std::make_unique<CAction_434>(prototype, map);
    case ActionClass::Action_439: return std::make_unique<CAction_439>(prototype, map);
    case ActionClass::Action_448: return std::make_unique<CAction_448>(prototype, map);
    case ActionClass::Action_451: return std::make_unique<CAction_451>(prototype, map);
    case ActionClass::Action_453: return std::make_unique<CAction_453>(prototype, map, StealBothParams::From(literals));
    // Null says no more than that this switch does not list the class; MakeSpecialAction2 covers
    // another set, with no class in both.
    default: return nullptr;
    }
}

}  // namespace qm
