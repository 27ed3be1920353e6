// The unit's elements and experience: what an attack of the weapon's element
// carries, and what a defeat gives a party member.
#include "field/units/BattleObj.h"
#include "game/catalogue/ElementBits.h"
#include "game/character/PlayerCharacter.h"

namespace qm {

namespace {

// The status whose power names one more attack element.
constexpr std::int32_t kAddedElementStatus = 39;
// The information piece of the character's own attack elements.
constexpr std::int32_t kAttackElementInfo = 18;
// The auto-skill effect of the recovery a victory brings ([MP] 勝利).
constexpr std::int32_t kVictoryRecoveryEffect = 0x500;
constexpr int kCombineSum = 2;

}  // namespace

std::int32_t CBattleObj::ResolveAttackElements(std::int32_t mask) const {
    const auto bits = static_cast<std::uint32_t>(mask);
    const auto weapon = static_cast<std::uint32_t>(elements::kWeaponElement);
    if ((bits & weapon) == 0 || character == nullptr) return mask;
    std::uint32_t resolved = (bits & ~weapon) | character->attackElements;
    if (const StatusEntry* added = character->FindStatus(kAddedElementStatus))
        resolved |= 1u << (static_cast<std::uint32_t>(added->power) & 31u);
    character->OpenInfo(kAttackElementInfo);
    return static_cast<std::int32_t>(resolved);
}

bool CBattleObj::GainExperience(std::int32_t amount) {
    if (character == nullptr || !character->IsPlayerCharacter()) return false;
    auto& member = static_cast<CPlayerCharacter&>(*character);
    if (!IsIncapacitated()) {
        const std::int32_t recovery = member.GetAutoSkillEffect(kVictoryRecoveryEffect, kCombineSum).first;
        const double mp = recovery * GetRecoveryFactor();
        if (mp > 0) {
            // The HP follow the MP that went in, as the regeneration's do:
            // nothing at full MP.
            const double before = member.mp.Get();
            member.RecoverMP(mp, -1);
            const double added = member.mp.Get() - before;
            if (added > 0 && !IsOutOfAction(false) && GetHP() > 0) {
                HpChange change;
                member.RecoverHP(GetMaxHP() * added / 100, -1, change);
            }
        }
    }
    return member.GainExp(amount);
}

}  // namespace qm
