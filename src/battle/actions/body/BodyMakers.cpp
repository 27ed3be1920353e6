/*
 * Turns the action class a recipe names into a new action object, with one switch case per class
 * this family answers for. Where an action can be tuned, its case first turns the recipe's
 * literals into that action's parameter struct; the other cases pass on just the prototype and the
 * map. The caller receives sole ownership of the result.
 */
#include "battle/actions/ActionMakers.h"

#include "battle/actions/body/DashActions.h"
#include "battle/actions/body/MarkingActions.h"
#include "battle/actions/body/StrikeActions.h"

namespace qm {

std::unique_ptr<CAction> MakeBodyAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                        CMapMode& map) {
    switch (cls) {
    case ActionClass::Action_58: return std::make_unique<CAction_58>(prototype, map, NormalParams::From(literals));
    case ActionClass::Action_Submission:
        return std::make_unique<CAction_Submission>(prototype, map, SubmissionParams::From(literals));
    // This class and Action_295 share one parameter struct because the second is built on the
    // first, so a change to how Dash122Params reads its literals alters both.
    case ActionClass::Action_122: return std::make_unique<CAction_122>(prototype, map, Dash122Params::From(literals));
    case ActionClass::Action_295: return std::make_unique<CAction_295>(prototype, map, Dash122Params::From(literals));
    case ActionClass::Action_300: return std::make_unique<CAction_300>(prototype, map);
    case ActionClass::Action_SwordDance:
        return std::make_unique<CAction_SwordDance>(prototype, map, SwordDanceParams::From(literals));
    // Takes no literals, unlike the sword dance it derives from: its hop count is worked out from
    // the actor's HP when it is built.
    case ActionClass::Action_BloodDance: return std::make_unique<CAction_BloodDance>(prototype, map);
    case ActionClass::Action_303: return std::make_unique<CAction_303>(prototype, map);
    case ActionClass::Action_133: return std::make_unique<CAction_133>(prototype, map, Strike133Params::From(literals));
    case ActionClass::Action_191: return std::make_unique<CAction_191>(prototype, map, Strike191Params::From(literals));
    case ActionClass::Action_124: return std::make_unique<CAction_124>(prototype, map);
    case ActionClass::Action_135: return std::make_unique<CAction_135>(prototype, map);
    case ActionClass::Action_59: return std::make_unique<CAction_59>(prototype, map);
    case ActionClass::Action_50: return std::make_unique<CAction_50>(prototype, map, Streak50Params::From(literals));
    case ActionClass::Action_258: return std::make_unique<CAction_258>(prototype, map);
    case ActionClass::Action_314: return std::make_unique<CAction_314>(prototype, map);
    case ActionClass::Action_386: return std::make_unique<CAction_386>(prototype, map);
    case ActionClass::Action_46: return std::make_unique<CAction_46>(prototype, map);
    case ActionClass::Action_268: return std::make_unique<CAction_268>(prototype, map, ParticleParams::From(literals));
    case ActionClass::Action_267: return std::make_unique<CAction_267>(prototype, map, ParticleParams::From(literals));
    case ActionClass::Action_313: return std::make_unique<CAction_313>(prototype, map, ParticleParams::From(literals));
    // Null is the normal answer for a class of another family, not a failure. A new body action
    // needs its own case above, or it ends here too.
    default: return nullptr;
    }
}

}  // namespace qm
