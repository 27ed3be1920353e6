/*
 * Turns an action class and its recipe literals into a new action owned by the caller, or null for
 * a class outside this family. The From functions read the literals, each in its own order, before
 * the constructor runs. Construction can already have consequences, as the spread actions that
 * show a single picture resolve their hit there.
 */
#include "battle/actions/ActionMakers.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/core/Action.h"

namespace qm {

namespace {

// A row built by its base class's constructor reads its literals in that
// constructor's order.
bool BuiltByBase(const CAction& prototype) {
    // The range is checked first because the number selects a recipe; a prototype outside the
    // table counts as not built by the base.
    const std::int32_t number = prototype.actionNumber;
    return number >= 0 && number < kActionRecipeCount && ActionRecipeFor(number).baseConstructor;
}

}  // namespace

std::unique_ptr<CAction> MakeShotFamilyAction(ActionClass cls, const ActionLiterals& literals,
                                              const CAction& prototype, CMapMode& map) {
    switch (cls) {
    case ActionClass::ShotAction: return std::make_unique<CShotAction>(prototype, map, ShotParams::From(literals));
    case ActionClass::ShotAttack: return std::make_unique<CShotAttack>(prototype, map, ShotAttackParams::From(literals));
    case ActionClass::SpinShotAction: return std::make_unique<CSpinShotAction>(prototype, map, SpinShotParams::From(literals));
    case ActionClass::MultiShotAction: return std::make_unique<CMultiShotAction>(prototype, map);
    case ActionClass::ConcentrateAction: return std::make_unique<CConcentrateAction>(prototype, map, ConcentrateParams::From(literals));
    case ActionClass::ConcentrateAttack: return std::make_unique<CConcentrateAttack>(prototype, map);
    case ActionClass::SubConcentrateAction: return std::make_unique<CSubConcentrateAction>(prototype, map, SubConcentrateParams::From(literals));
    case ActionClass::SubConcentrateAttack: return std::make_unique<CSubConcentrateAttack>(prototype, map, SubConcentrateParams::From(literals));
    case ActionClass::SpreadAction: return std::make_unique<CSpreadAction>(prototype, map, SpreadParams::From(literals));
    // Two literals mean colour and scale in the attack's own form but image and colour in the base
    // form, so their number cannot tell which is meant. The recipe's baseConstructor flag decides.
    case ActionClass::SpreadAttack:
        if (BuiltByBase(prototype)) return std::make_unique<CSpreadAttack>(prototype, map, SpreadParams::From(literals));
        return std::make_unique<CSpreadAttack>(prototype, map, SpreadAttackParams::From(literals));
    case ActionClass::MultiSpreadAction: return std::make_unique<CMultiSpreadAction>(prototype, map, MultiSpreadParams::From(literals));
    case ActionClass::SubSpreadAction: return std::make_unique<CSubSpreadAction>(prototype, map);
    default: return nullptr;
    }
}

}  // namespace qm
