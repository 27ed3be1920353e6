// Stand-ins for the kind workers of HitResolutionParts.h until the status,
// heal, cost and summon resolution land: the status kinds and heals go
// through the stand-in ResolveStatus and ResolveHeal with the list's first
// values; the rest change nothing and report nothing taken.
#include "battle/resolution/HitResolution.h"
#include "battle/resolution/HitResolutionParts.h"
#include "field/units/BattleObj.h"

namespace qm {

namespace {
std::int32_t At(const KindParams& p, std::size_t i) { return i < p.size() ? p[i] : 0; }
}  // namespace

bool ApplyStatusEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::uint64_t kind,
                       const KindParams& params) {
    if (kind != 0x4) return false;
    return ResolveStatus(map, action, user, target, At(params, 0), At(params, 1), 0, At(params, 3), At(params, 4),
                         At(params, 5), 0);
}
std::int32_t ApplyHealEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                             std::int32_t reach, const KindParams& params) {
    return ResolveHeal(map, action, user, target, At(params, 0), 0, isMp, reach);
}
std::uint32_t ApplyCureEffect(CMapMode&, CAction*, CBattleObj*, CBattleObj&, const KindParams&) { return 0; }
bool ApplyReleaseEffect(CMapMode&, CAction*, CBattleObj*, CBattleObj&, const KindParams&) { return false; }
bool ResolveChargeTime(CMapMode&, CAction*, CBattleObj*, CBattleObj&, const KindParams&) { return false; }
bool ResolveParameterSet(CMapMode&, CAction*, CBattleObj*, CBattleObj&, bool, const KindParams&) { return false; }
double ApplyExtraMpCost(CMapMode&, CAction*, CBattleObj&, CBattleObj*, const KindParams&) { return 1.0; }
double ApplyExtraHpCost(CMapMode&, CAction*, CBattleObj&, CBattleObj*, const KindParams&) { return 1.0; }

}  // namespace qm
