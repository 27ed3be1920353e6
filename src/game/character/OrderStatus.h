#pragma once
// The party-wide bonuses that the held orders give, with the order states that
// switch on special rules elsewhere.
#include <array>
#include <cstdint>

#include "game/character/BaseStatus.h"

namespace qm {

class CGameRecord;

inline constexpr int kOrderStateCount = 64;
// Orders are held by job group, three tiers each; tier t of group g is
// granted by auto skill kFirstOrderAutoSkill + 3g + t, and its count and
// disabled switch sit at index 3g + t of the record's order arrays.
inline constexpr int kOrderJobGroupCount = 25;
inline constexpr int kOrderTierCount = 3;
inline constexpr std::int32_t kFirstOrderAutoSkill = 216;

// The order states the characters' rules and the map read.
namespace OrderState {
inline constexpr int kFourElementRatesCapped = 0;
inline constexpr int kAttackRateBoost = 1;
inline constexpr int kDefenceBoost = 2;
inline constexpr int kMissingKindBonus = 3;
inline constexpr int kUnarmedBonus = 4;
inline constexpr int kNoArmourBonus = 5;
inline constexpr int kFallenProtection = 6;
inline constexpr int kSharedStrength = 7;
inline constexpr int kHpAboveMaximum = 12;
inline constexpr int kSpeedOverflow = 13;
inline constexpr int kLongerRange = 15;
inline constexpr int kWiderAreas = 16;
inline constexpr int kWiderAreasMore = 17;
inline constexpr int kCheaperAttackMp = 18;
inline constexpr int kCheaperRecoveryMp = 19;
inline constexpr int kStrongerBoosts = 25;
inline constexpr int kStrongerStatusAdds = 26;
inline constexpr int kHalfMpOutOfBattle = 38;
inline constexpr int kGentlerTerrain = 41;
inline constexpr int kLongerLife = 55;
inline constexpr int kOrderCountParams = 58;
// The states that stand for a map feature: more gathering points kept at a
// map's loading ("採集"), and more enemies brought on each field ("炙り出し").
inline constexpr int kMoreGatheringPoints = 10;
inline constexpr int kMoreEnemies = 20;
}  // namespace OrderState

class COrderStatus : public CBaseStatus {
public:
    // A key of 256 or more switches on order state `value`; a state outside
    // 0..63 is refused (false) and changes nothing. Lower keys change the
    // bonuses as on any block.
    bool ApplyModifier(const ModifierRecord& record, bool refuse = false) override;
    // Every state off, every bonus 0.
    virtual void Clear();
    // Rebuilds the bonuses and states from the orders `record` holds: each
    // tier a group holds (a higher tier grants the lower ones) applies its
    // order auto skill's first-level modifier unless switched off. Accuracy
    // and critical keep only what the orders add to the start values.
    void Recalculate(const CGameRecord& record);

    // Whether state `state` is on; false for any number outside 0..63.
    bool IsOn(int state) const;

    std::array<std::uint8_t, kOrderStateCount> states{};  // 1 = on
};

}  // namespace qm
