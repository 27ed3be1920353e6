// Stand-ins for the action gates, the commit and the item stock that the
// decision asks, until the unit's own gates come: every action is usable by
// a unit that can act, affects every unit, and every use item is in stock; a
// commit makes the rule's action the pending one without paying for it or
// lending support.
#include "battle/core/ActionTargets.h"
#include "field/map/MapMode.h"
#include "field/tactics/TacticsCondition.h"
#include "field/tactics/TacticsSets.h"
#include "field/units/BattleObj.h"

namespace qm {

bool TakeUseItem(CBattleCharacter&, std::int32_t, bool) { return true; }

bool CBattleObj::CanUseAction(CMapMode&, std::int32_t, std::int32_t, std::int32_t) {
    return !CannotBeTargeted() && actionState != 2;
}

bool CBattleObj::WouldAffect(CMapMode& map, std::int32_t, std::int32_t, std::int32_t, std::int32_t slot) {
    return UnitInSlot(map, slot) != nullptr;
}

bool CBattleObj::CommitTacticsRule(CMapMode&, std::int32_t slot, std::int32_t rule, bool forced, bool) {
    const CTacticsSet* set = forced ? &g_EquipmentActionTactics : GetActiveTactics();
    if (set == nullptr || rule < 0 || rule >= kTacticsSlotCount) return false;
    const TacticsSlot& chosen = set->slots[static_cast<std::size_t>(rule)];
    const TacticsActor actor = MakeTacticsActor(*this);
    // The evaluation took the lent support off the old target; the stand-in
    // lends none.
    granted.Clear();
    actionNumber = GetTacticsActionId(&actor, chosen);
    levelBlock = GetTacticsActionTarget(&actor, chosen);
    useItemIndex = chosen.action >= kFirstUseItemAction && chosen.action < kFirstInvalidAction
                       ? chosen.action - kOwnChoiceAction
                       : -1;
    actionState = 1;
    targetSlot = slot;
    ruleIndex = rule;
    return true;
}

void CBattleObj::AbortAction(double, double, double, CMapMode& map, bool, bool) {
    if (actionState == 2) return;
    EndSupportAction(map);
    targetSlot = -1;
    useItemIndex = -1;
    actionNumber = -1;
    actionState = 0;
    ruleIndex = -2;
    chargeCounter = 0;
    reservedMp = 0;
}

}  // namespace qm
