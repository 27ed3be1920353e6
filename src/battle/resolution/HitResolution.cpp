/*
 * Applies heals and statuses by handing them straight to the target's own methods; no chance is
 * rolled, and the unnamed parameters, among them the action and user, have no effect. Releasing a
 * status the unit does not have answers false without calling RemoveStatus.
 */
#include "battle/resolution/HitResolution.h"

#include "field/units/BattleObj.h"

namespace qm {

std::int32_t ResolveHeal(CMapMode& map, const CAction*, CBattleObj*, CBattleObj& target, double amount,
                         std::uint32_t flags, bool isMp, std::int32_t) {
    if (isMp) return target.RestoreMP(false, amount);
    return target.HealHP(map, amount, flags).shown;
}

bool ResolveStatus(CMapMode& map, const CAction*, CBattleObj*, CBattleObj& target, std::int32_t status, std::int32_t,
                   std::int32_t, std::int32_t duration, std::int32_t firstValue, std::int32_t secondValue,
                   std::int32_t) {
    return target.InflictStatus(map, status, duration, firstValue, secondValue, false, true, false) != nullptr;
}

bool ReleaseStatus(CMapMode& map, CBattleObj& unit, std::int32_t status) {
    if (!unit.HasStatus(status)) return false;
    return unit.RemoveStatus(map, status);
}

}  // namespace qm
