/*
 * Takes a positive power from the target's MP or HP and returns only the HP loss shown; MP damage
 * and powers of 0 or less return 0.
 */
#include "battle/resolution/HealResolutionParts.h"

#include "field/units/BattleObj.h"

namespace qm {

std::int32_t ResolveDamage(CMapMode&, CAction*, CBattleObj*, CBattleObj& target, std::int32_t power, std::uint32_t,
                           std::uint32_t, std::uint32_t, std::int32_t, bool isMpDamage, std::int32_t) {
    if (power <= 0) return 0;
    if (isMpDamage) {
        target.SpendMP(power);
        return 0;
    }
    return target.DamageHP(power).shown;
}

}  // namespace qm
