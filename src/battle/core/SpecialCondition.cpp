/*
 * Answers every request for a special condition with null, whatever the arguments.
 */
#include "battle/core/SpecialCondition.h"

namespace qm {

std::unique_ptr<CSpCond> CreateSpCond(std::int32_t, CBattleObj*, std::int32_t, std::int32_t) { return nullptr; }

}  // namespace qm
