#pragma once
// The statuses and auto skills the unit's vitals, defeat and action gates act
// on, by their numbers in the status and auto-skill tables.
#include <cstdint>

namespace qm::unit_ids {

namespace Status {
inline constexpr std::int32_t kSleep = 0;          // 睡眠
inline constexpr std::int32_t kBerserk = 1;        // 暴走
inline constexpr std::int32_t kConfusion = 2;      // 混乱
inline constexpr std::int32_t kParalysis = 4;      // 麻痺
inline constexpr std::int32_t kSilence = 5;        // 沈黙
inline constexpr std::int32_t kDarkness = 6;       // 暗闇
inline constexpr std::int32_t kFaint = 7;          // 気絶
inline constexpr std::int32_t kPetrified = 10;     // 石化
inline constexpr std::int32_t kDeathSentence = 11; // 即死
inline constexpr std::int32_t kStrengthDown = 16;  // 腕力↓ (to 19, and 21)
inline constexpr std::int32_t kDefenceDown = 19;
inline constexpr std::int32_t kHpDown = 20;        // HP↓
inline constexpr std::int32_t kMpDown = 21;
inline constexpr std::int32_t kGravity = 24;       // 重力
inline constexpr std::int32_t kBlownAway = 25;     // 吹飛ばし
inline constexpr std::int32_t kTaunt = 26;         // 挑発
inline constexpr std::int32_t kDispel = 28;        // 解呪
inline constexpr std::int32_t kSteal = 29;         // 盗み
inline constexpr std::int32_t kSeeThrough = 30;    // 見破る
inline constexpr std::int32_t kSurvey = 31;        // 調査
inline constexpr std::int32_t kStrengthUp = 32;    // 腕力↑ (buffs to 37)
inline constexpr std::int32_t kHpUp = 36;          // HP↑
inline constexpr std::int32_t kMpUp = 37;
inline constexpr std::int32_t kEndure = 42;        // 我慢
inline constexpr std::int32_t kRage = 44;          // 怒り
inline constexpr std::int32_t kScapegoat = 48;
inline constexpr std::int32_t kPhoenix = 55;       // 不死鳥
inline constexpr std::int32_t kMole = 57;          // 土竜
inline constexpr std::int32_t kImmune = 58;        // 免疫
inline constexpr std::int32_t kCover = 59;         // かばう
inline constexpr std::int32_t kNightSight = 61;    // 暗視
inline constexpr std::int32_t kSticky = 62;        // 吸着
inline constexpr std::int32_t kNoEquipChange = 64; // 装備変更×
inline constexpr std::int32_t kUnchanging = 66;    // 不変
inline constexpr std::int32_t kDivineWind = 70;    // 神風
inline constexpr std::int32_t kUnyielding = 71;    // 不撓不屈
inline constexpr std::int32_t kAwaitRevival = 74;  // 復活待ち
inline constexpr std::int32_t kUndead = 75;        // 不死者化
inline constexpr std::int32_t kDominated = 76;     // 支配
inline constexpr std::int32_t kFusion = 77;        // 融合
inline constexpr std::int32_t kReversal = 78;      // 逆転
inline constexpr std::int32_t kCarrying = 79;      // 担ぐ
inline constexpr std::int32_t kCarried = 80;       // 担ぎ中
inline constexpr std::int32_t kReturn = 81;        // 帰還
inline constexpr std::int32_t kCursedShell = 83;   // 呪殻
inline constexpr std::int32_t kForbidden = 87;     // 禁止
inline constexpr std::int32_t kEternal = 89;       // 永劫
inline constexpr std::int32_t kIllusionProgress = 90;  // 幻創進度
inline constexpr std::int32_t kSeeker = 91;        // 求道
inline constexpr std::int32_t kAngelPower = 92;    // 天使の力
}  // namespace Status

namespace AutoSkill {
inline constexpr std::int32_t kRegeneration = 24;
inline constexpr std::int32_t kNoHealing = 28;       // also: a fall awaits revival
inline constexpr std::int32_t kNoRecovery = 104;
inline constexpr std::int32_t kStandUp = 112;
inline constexpr std::int32_t kUncappedReserve = 135;
inline constexpr std::int32_t kStatusProof = 169;
inline constexpr std::int32_t kAilmentKills = 170;
inline constexpr std::int32_t kSeekerOnFall = 204;
inline constexpr std::int32_t kImmortalHero = 215;
}  // namespace AutoSkill

// Order flags (bytes of the order-wide bonus block).
inline constexpr int kOrderHostileRegeneration = 28;
inline constexpr int kOrderLongerDeathSentence = 35;
inline constexpr int kOrderShorterEquipLock = 36;

// Status record flags.
inline constexpr std::uint32_t kMayHitAbsent = 0x800;
inline constexpr std::uint32_t kPowerRefreshes = 0x1000;
inline constexpr std::uint32_t kOutlastsFall = 0x20000;

// Statuses 0..11, 16..19 and 28: the ones regeneration answers and immunity wards.
inline constexpr std::uint32_t kAilmentMask = 0x100f0fff;

}  // namespace qm::unit_ids
