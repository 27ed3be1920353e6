#include "game/character/OrderStatus.h"

#include <cstddef>

#include "game/catalogue/AutoSkillData.h"
#include "game/record/GameRecord.h"

namespace qm {
namespace {

// Whether the group holds an order of `tier` or higher: a higher order
// brings the effects of the lower ones with it.
bool HoldsTierOrAbove(const CGameRecord& record, int group, int tier) {
    for (int t = tier; t < kOrderTierCount; ++t)
        if (record.orderCounts[static_cast<std::size_t>(group * kOrderTierCount + t)] > 0) return true;
    return false;
}

ModifierRecord FirstLevelModifier(const CAutoSkillData& skill) {
    return {skill.effectKey, skill.levels[0].first, skill.levels[0].second};
}

}  // namespace

bool COrderStatus::ApplyModifier(const ModifierRecord& record, bool refuse) {
    if (record.key < ModifierKey::kFirstGrant) return CBaseStatus::ApplyModifier(record, refuse);
    if (record.value < 0 || record.value >= kOrderStateCount) return false;
    states[static_cast<std::size_t>(record.value)] = 1;
    return true;
}

void COrderStatus::Clear() {
    states.fill(0);
    ClearAll();
}

void COrderStatus::Recalculate(const CGameRecord& record) {
    Clear();
    for (int group = 0; group < kOrderJobGroupCount; ++group) {
        for (int tier = 0; tier < kOrderTierCount; ++tier) {
            const int index = group * kOrderTierCount + tier;
            if (record.orderFlags[static_cast<std::size_t>(index)] != 0) continue;
            if (!HoldsTierOrAbove(record, group, tier)) continue;
            ApplyModifier(FirstLevelModifier(g_AutoSkillTable[static_cast<std::size_t>(kFirstOrderAutoSkill + index)]));
        }
    }
    // Reset started accuracy and critical at their base values; the members
    // add these bonuses to their own, so only what the orders give is kept.
    accuracy.Set(accuracy.Get() - 100);
    critical.Set(critical.Get() - 10);
}

bool COrderStatus::IsOn(int state) const {
    return state >= 0 && state < kOrderStateCount && states[static_cast<std::size_t>(state)] != 0;
}

}  // namespace qm
