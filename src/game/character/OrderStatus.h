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

// The medal effects the battle reads, and the switches of the units' turn,
// each the state of the order whose name says it; on while that order is
// held and not switched off, so nothing of them needs saving.
inline constexpr int kIgnoreFlyingEvasion = 8;       // 撃墜: 飛行回避無視
inline constexpr int kSpecialDropExperience = 9;     // 収集: 特殊ドロップ時EXP+30％
inline constexpr int kChargeOutOfRange = 14;         // 先取り: party units charge while out of range
inline constexpr int kHealUp = 21;                   // 神聖: 回復量+20％
inline constexpr int kHalfTerrainDamage = 22;        // 森羅万象: 地形・環境ダメージ半減
inline constexpr int kDoubleSpeedAtPeace = 23;       // 船頭: party units charge twice as fast outside battle
inline constexpr int kHalfDrowning = 24;             // 水泳: 水没ダメージ半減
inline constexpr int kAilmentsTakenDown = 27;        // 迷彩: 悪性異常発生率2/3
inline constexpr int kTauntBoost = 31;               // 誘導: 挑発強化
inline constexpr int kExperiencePlus15 = 33;         // 大学: 獲得経験値+15％
inline constexpr int kMpDamageUp = 34;               // 背教: MPへのダメージ+20％
inline constexpr int kHalfConfusedDamage = 39;       // 制心: 混乱時の与ダメージ半減
inline constexpr int kCriticalTakenMp = 40;          // 快心: CRT時MP回復
inline constexpr int kCriticalIgnoresDefence = 42;   // 一刀両断: CRT時防御力無視
// 蠱毒: 魔法の悪性異常発生率1.5倍, and its price, poison takes half again
// from the party: the brewed curse bites both ways.
inline constexpr int kCurseBrew = 43;
inline constexpr int kCriticalTakenHalved = 44;      // 竜鱗: 被CRT発生率半減
inline constexpr int kPetBoost = 47;                 // 調教: ペットのダメージ+25％
inline constexpr int kExperiencePlus50 = 48;         // 神啓: 獲得経験値+50％
inline constexpr int kReviveInvincible = 50;         // 復活: 蘇生時無敵
inline constexpr int kIdleHealUp = 51;               // 身嗜み: 回復量+50％(非戦闘時)

// Orders no medal effect answers, each reading a rule of another order that
// does what its name says: 成金 (a piece promoted to gold) earns orders
// sooner as 受勲 does, 複製 refills the consumables on each map as 携行栽培
// does, 堕落 slows the foes' shaking off of ailments as 免疫不全 does, and
// 伝説 opens the mine's deepest, legendary level as 秘宝 does.
inline constexpr int kPromotedToGold = 11;           // 成金
inline constexpr int kReplicatedSlots = 30;          // 複製
inline constexpr int kCorruption = 37;               // 堕落
inline constexpr int kLegend = 53;                   // 伝説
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
