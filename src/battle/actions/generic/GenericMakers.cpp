/*
 * Turns an action class from the recipe data into a live action object owned by the caller. The
 * literals are read by the parameter type of the chosen class, while classes without parameters
 * are built from the prototype alone or with the map.
 */
#include "battle/actions/ActionMakers.h"

#include "battle/actions/generic/PlainActions.h"
#include "battle/core/Action.h"

namespace qm {

std::unique_ptr<CAction> MakeGenericAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                           CMapMode& map) {
    using C = ActionClass;
    switch (cls) {
    case C::NormalAction: return std::make_unique<CNormalAction>(prototype, map, NormalParams::From(literals));
    case C::NormalAttack: return std::make_unique<CNormalAttack>(prototype, map, NormalAttackParams::From(literals));
    case C::AdditionAction: return std::make_unique<CAdditionAction>(prototype, map, AdditionParams::From(literals));
    case C::CounterAttack: return std::make_unique<CCounterAttack>(prototype, map);
    case C::FadeOutAttack: return std::make_unique<CFadeOutAttack>(prototype, map);
    case C::FadeInOutAction: return std::make_unique<CFadeInOutAction>(prototype, map, FadeInOutParams::From(literals));
    case C::ShortenAction: return std::make_unique<CShortenAction>(prototype, map, ShortenParams::From(literals));
    case C::ShortenAttack: return std::make_unique<CShortenAttack>(prototype, map);
    case C::FlashAction: return std::make_unique<CFlashAction>(prototype, map, FlashParams::From(literals));
    case C::NoEffectAction: return std::make_unique<CNoEffectAction>(prototype);
    case C::MAEffectAction: return std::make_unique<CMAEffectAction>(prototype, map);
    // Null means that the class does not belong to this family, so the caller has to test the
    // result. A class added to the family needs a case of its own above, or it ends up here too.
    default: return nullptr;
    }
}

}  // namespace qm
