#pragma once
// The declared stand-in for an action class that is not built yet: the
// factory builds it when no family maker answers for the class a recipe
// names. It draws nothing, resolves its hit on its first update and finishes
// at once; its trace names the class it stands for.
#include <string_view>

#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CStandInAction : public CAction {
public:
    CStandInAction(const CAction& prototype, ActionClass standsFor);

    bool Update(CMapMode& map) override;

    ActionClass standsFor;
    // "CStandInAction for CAction_Meteor".
    std::string_view StandsForName() const { return ActionClassName(standsFor); }
};

}  // namespace qm
