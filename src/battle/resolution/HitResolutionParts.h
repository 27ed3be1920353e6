#pragma once
// The kind workers the hit resolution calls that the status, heal, cost and
// summon resolution provide. Their bodies live beside them; until those land,
// declared stand-ins (HitResolutionStandIns.cpp) answer as if nothing took.
#include <cstdint>
#include <vector>

#include "battle/core/ActionTargets.h"

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

using KindParams = std::vector<std::int32_t>;

bool ApplyStatusEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::uint64_t kind,
                       const KindParams& params);
std::int32_t ApplyHealEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                             std::int32_t reach, const KindParams& params);
std::uint32_t ApplyCureEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                              const KindParams& params);
bool ApplyReleaseEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                        const KindParams& params);
bool ResolveChargeTime(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                       const KindParams& params);
bool ResolveParameterSet(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                         const KindParams& params);
double ApplyExtraMpCost(CMapMode& map, CAction* action, CBattleObj& user, CBattleObj* slotUnit,
                        const KindParams& params);
double ApplyExtraHpCost(CMapMode& map, CAction* action, CBattleObj& user, CBattleObj* slotUnit,
                        const KindParams& params);

}  // namespace qm
