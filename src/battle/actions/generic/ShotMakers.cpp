#include "battle/actions/ActionMakers.h"

#include "battle/core/Action.h"

namespace qm {

// None of this family's classes is built yet.
std::unique_ptr<CAction> MakeShotFamilyAction(ActionClass /*cls*/, const ActionLiterals& /*literals*/, const CAction& /*prototype*/,
                                              CMapMode& /*map*/) {
    return nullptr;
}

}  // namespace qm
