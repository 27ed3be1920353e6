// Command skills 122 to 243: weapon techniques, spells of the six schools,
// support and special skills, and creature abilities (breaths, calls for
// followers, curse words).
//
// What is typed and what follows a rule:
// - Every row's name, class word, target word (as passed: a row without a
//   side is given one by the writer), effect mask and level count, and the
//   statuses, elements, enemies, hits and special results it names, are typed
//   as designed.
// - Typed exactly as designed: rows 122, 127, 131, 138, 161, 164, 168, 188,
//   191, 207, 208, 215, 216, 229, 234, 240, 241 and 243, and the groups: the
//   element guards (149-154, and 212's guard against the undead), the killer
//   shots (136, 178-183), the breaths (188, 209, 237, 242), the spell attacks
//   with a status (139, 157, 204, 205), the status spells (224-227), the
//   curse words (232-234), the needles and tools (195-198), the calls for
//   followers (129, 141, 168, 217, 228, 230) and 142's faster, weaker levels.
// - The other numbers follow the named rules below (each says which rows use
//   it). Levels mostly change one thing: an attack its power, a status on an
//   enemy its success, a support skill its MP cost or its charge time.
// - Where a row's kind leaves its costs and times open, they were picked so
//   that the range keeps its known shape: AT 10 in 154 of the 350 levels, then
//   15, 25 and 30 as the commonest; CT most often 25, then 40, 35 and 30; MP
//   most often 2, then 4, 6, 8, 0 and 16; maxRange 8 in 138 levels; the
//   weapon's own reach (-1 to -1) in the 66 levels of the 22 weapon techniques
//   that strike with the weapon; one target (area 0) in 259 levels. Only 127
//   charges as briefly as 5 among the techniques, nothing costs more MP than
//   207 and 208 (70) and nothing charges longer than 208 (360).
//
// Class word: bits 0-3 medium (1 technique, 2 magic, 8 special), 0x10 "が"
// in the use log, bits 8-11 category (0x100 attack, 0x200 recovery, 0x400
// support), bits 16-23 school, 0x1000000 song.
#include <cstdint>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/ComSkillTemplates.h"

namespace qm {
namespace {

using namespace skillrows;

// ---- Words of these rows only ----------------------------------------------

constexpr std::uint32_t kAllyToCarry = kAllySide | kChooseAlliesToo;
constexpr std::uint32_t kFusionPartner = kFusingKinds | kOtherAllies;
constexpr std::int32_t kCrushFlags = 0x9d100;  // 123: defence ignored

// Which rows take which flags: kSureHitFlags 155, 192, 193; kWeaponlessFlags
// 201, 235; kCreatureFlags 133, 135 and the breaths; kPlainFlags 163, 186.
//
// Operand keys of a status entry: 0 plain numbers (statuses on the user or an
// ally, 134, 144, 148, 220 and the masks of 131, 132 and 138, and the death
// of 200); 5 weapon techniques' statuses (124, 125, 135, 185, 194, 235,
// 236); 6 spells, songs and breaths and 162, 173, 218; 7 needles and tools
// (195 to 199); 28
// gravity (177).

// ---- Hit sounds ------------------------------------------------------------
// Rule: one sound per kind of blow (the sounds are named in
// ComSkillTemplates.h). The stab for plain weapon blows: 124, 127, 128, 142,
// 185, 199, 219, 231, 238 and the killer shots; the slash for the school-1
// sword strokes: 158, 163, 189, 191-194, 200; the heavy blow for the hardest
// bow shots: 155, 184, 236; the shot for darts, feathers and needles: 186,
// 201, 211; the rumble for crushing blows and blasts: 122, 123, 133, 135, 161,
// 235; the gust for the breaths; holy light for 187 and 207; none for 167.

// ---- Level-value rules ---------------------------------------------------

// Weapon techniques raise their power by 50 a level: 123, 124, 128, 158, 184,
// 185, 189, 192-194, 199, 200, 219, 231, 236, 238 (and the killer shots).
const PerLevel kTechniquePower{150, 200, 250};
// The thrown star 201 and the head-butt 235 leave the weapon's performance
// out (their flags are given), so nothing multiplies them by the weapon's
// rate as it does a technique: they take twice a technique's power, by 100 a
// level, to hit about as hard as the job's plain attack.
const PerLevel kWeaponlessTechniquePower{300, 400, 500};
// A one-level strike hits as hard as a technique's third level: 155, 163, 186.
constexpr std::int32_t kOneLevelStrikePower = 250;
// Spell attacks: 1000 / 1400 / 1800 (139, 157, 204, 205).
const PerLevel kSpellPower{1000, 1400, 1800};
// Breath power, the scale of the creatures' own attacks.
const PerLevel kBreathPower{4000, 7000, 10000};

// A creature's blow strikes with half a breath's power, shared out over its
// hits: 133 (eight hits), 135 (one).
PerLevel CreatureBlowPower(std::int32_t hits) {
    auto share = [hits](std::int32_t breath) { return breath / 2 / hits; };
    return {share(kBreathPower[0]), share(kBreathPower[1]), share(kBreathPower[2])};
}

// A status laid on enemies succeeds 10 more a level: 124, 125, 134, 135, 144,
// 146, 147, 159, 160, 162, 170, 173, 177, 185, 194, 195, 196, 199, 206, 235, 236.
const PerLevel kStatusSuccess{40, 50, 60};
// Death by a spell or a blade lands 20 less often: 130, 166, 200. The
// blade's "首切り" (200) lands it at its face at any MP: the tools' chance of
// the user's spent MP, read once the cost is paid, killed for sure once MP
// ran low.
const PerLevel kDeathSuccess{20, 30, 40};
// Statuses whose area grows with the level keep one success: 218, 220.
constexpr std::int32_t kSpreadingSuccess = 50;

// Support skills make one level change, cheaper or quicker:
// MP 8 / 6 / 4 for 126, 137, 149-154, 165, 169, 171, 172, 174-176, 202, 210,
// 213 and 221-223; CT 40 / 25 / 15 for 140, 190, 203, 211 and 243; CT 30 / 20
// / 15 for 143; CT 15 / 10 / 5 for 148, 239 and 240.
const PerLevel kMpFalls{8, 6, 4};
const PerLevel kChargeFallsLong{40, 25, 15};
const PerLevel kChargeFallsShort{30, 20, 15};
const PerLevel kChargeFallsQuick{15, 10, 5};

// ---- Group templates ------------------------------------------------------

// The killer shots: a bow shot that hurts one creature family, without the
// weapon's element.
ComSkillRow KillerShot(std::int32_t id, const char* name, std::int32_t family) {
    return Skill(id, 0x40101, kNoSide, name, kHpAttack, WeaponReach(2, 40, 10),
                 Attack(kTechniquePower, kTechniqueFlags, family, 0, kStabSound));
}

// The element guards: "属性防御" against one element for the status's own
// time, value 2 the share guarded.
ComSkillRow ElementGuard(std::int32_t id, std::uint32_t classWord, const char* name, std::int32_t elementIndex) {
    return Skill(id, classWord, kAllySide, name, kOneStatus, SpellReach(kMpFalls, 25, 10, 2),
                 Status(kElementGuard, kSure, kPlainKeys, kDefault, elementIndex, {30, 40, 50}));
}

// The breaths: a fan of 120 degrees with a lowering status.
ComSkillRow Breath(std::int32_t id, const char* name, std::int32_t element, StatusId status, PerLevel success,
                   std::int32_t keys) {
    return Skill(id, 0x101, kNoSide, name, kHpAttack | kOneStatus, Fan(16, 55, 10),
                 Attack(kBreathPower, kCreatureFlags, element, 0, kGustSound) + Status(status, success, keys));
}

// Spell attacks with a status.
ComSkillRow SpellWithStatus(std::int32_t id, std::uint32_t classWord, const char* name, std::int32_t element,
                            std::int32_t sound, StatusId status, PerLevel success) {
    return Skill(id, classWord, kNoSide, name, kHpAttack | kOneStatus, SpellReach(4, 35, 15),
                 Attack(kSpellPower, kMagicFlags, element, 0, sound) + Status(status, success, kSpellKeys));
}

// Status spells on enemies: 224 to 227 share MP 2, CT 30, AT 30. The other
// status spells on enemies reaching 0 to 8 cost by what they do, each its
// own: the two deaths dearest (130 "黒死鳥" MP 20, CT 60, AT 30; 166 "黄泉",
// the deeper one, MP 30, CT 90, AT 30), petrifying next (160, MP 24, CT 50,
// AT 30), then the mind and weight spells (147 MP 8, CT 40, AT 25 over an
// area of 2; 177 MP 12, CT 40, AT 25 over 2; 206 MP 6, CT 35, AT 25 on one).
ComSkillRow StatusSpell(std::int32_t id, std::uint32_t classWord, const char* name, StatusId status, PerLevel success) {
    return Skill(id, classWord, kEnemySide, name, kOneStatus, SpellReach(2, 30, 30),
                 Status(status, success, kSpellKeys));
}

// Curse words: statuses or changes that cannot be reflected.
ComSkillRow CurseWord(std::int32_t id, const char* name, std::uint64_t kinds, PerLevel area, const Effects& effects) {
    return Skill(id, 0x60402, kEnemySide, name, kinds | kNoReflect, SpellReach(16, 40, 30, area), effects);
}

// Calls for followers: one summon entry a level, appearing within `radius`.
ComSkillRow CallForFollowers(std::int32_t id, const char* name, std::int32_t radius, const Layout& costs,
                             const Effects& calls) {
    Layout layout = costs;
    layout.minRange = 0;
    layout.maxRange = radius;
    return Skill(id, 0x408, kUserOnly, name, kSummon, layout, calls);
}
// The calls' own costs, except where a row gives them.
Layout CallCosts() { return Ranged(0, 10, 10, 25); }

// A status the user lays on itself.
ComSkillRow OnSelf(std::int32_t id, std::uint32_t classWord, const char* name, const Layout& layout,
                   const Effects& status, int levelCount = kThreeLevels) {
    return Skill(id, classWord, kUserOnly, name, kOneStatus, layout, status, levelCount);
}

void AddTechniquesAndDark(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(122, 0x101, kNoSide, "ボディプレス", kHpAttack, Ranged(5, 12, 30, 25, 3),
                         Attack({150, 175, 200}, kTechniqueFlags, kWeaponElement, 0, kRumbleSound)));
    rows.push_back(Skill(123, 0x30101, kNoSide, "粉砕撃", kHpAttack, WeaponReach(6, 40, 15),
                         Attack(kTechniquePower, kCrushFlags, kWeaponElement, 0, kRumbleSound)));
    rows.push_back(Skill(124, 0x30101, kNoSide, "拷問", kHpAttack | kLowStatuses, WeaponReach(6, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kStabSound) +
                             Status(LowStatuses({kArmInjury, kLegInjury}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(125, 0x401, kEnemySide, "狂乱のツボ", kLowStatuses, Ranged(1, 2, 25, 10),
                         Status(LowStatuses({kBerserk, kConfusion}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(OnSelf(126, 0x408, "すてみ", OnUser(kMpFalls, 25, 10, kAroundUser), SureStatus(kDoubleEdge)));
    rows.push_back(Skill(127, 0x30101, kNoSide, "リベンジ", kHpAttack, WeaponReach(4, 5, 45),
                         Attack({100, 120, 150}, 0x54F49, kDark, 0, kStabSound)));
    rows.push_back(Skill(128, 0x30101, kEnemiesOnly, "弱いものいじめ", kHpAttack, WeaponReach(4, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, kFallsWithExperience,
                                kStabSound)));
    rows.push_back(CallForFollowers(
        129, "コールアンデッド", 3, CallCosts(),
        Summon(Enemy("ゾンビ", 1), Enemy("スケルトンナイト", 1), Enemy("殉葬者", 1))));
    rows.push_back(Skill(130, 0x60402, kEnemySide, "黒死鳥", kOneStatus, SpellReach(20, 60, 30),
                         Status(kDeath, kDeathSuccess, kSpellKeys)));
    // The fallen rise as undead; 131 also takes them over.
    rows.push_back(Skill(131, 0x60402, kFallenEnemies, "永遠なる隷属", kHpRecovery | kHighStatuses,
                         SpellReach(44, 50, 30),
                         Params({Recover(100, 0x22000041),
                                 Status(HighStatuses({kUndeadForm, kDomination}), 100, kPlainKeys, 9999)}),
                         kOneLevel));
    rows.push_back(Skill(132, 0x60402, kFallenAllies, "ネクロマンシー", kHpRecovery | kHighStatuses,
                         SpellReach(32, 50, 30),
                         Params({Recover(100, 0x22000041), Status(HighStatuses({kUndeadForm}), 100, kPlainKeys, 9999)}),
                         kOneLevel));
}

void AddCreaturesAndGuards(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(133, 0x101, kNoSide, "八本足", kHpAttack | kHits, Ranged(1, 8, 35, 25),
                         Attack(CreatureBlowPower(8), kCreatureFlags, kBlunt, 0, kRumbleSound) + Hits(8)));
    rows.push_back(Skill(134, 0x408, kEnemySide, "墨", kOneStatus, SpellReach(2, 25, 10, {0, 1, 2}),
                         Status(kBlind, kStatusSuccess, kPlainKeys)));
    rows.push_back(Skill(135, 0x101, kNoSide, "締め付ける", kHpAttack | kOneStatus, Ranged(1, 4, 35, 15),
                         Attack(CreatureBlowPower(1), kCreatureFlags, kBlunt, 0, kRumbleSound) +
                             Status(kParalysis, kStatusSuccess, kTechniqueKeys)));
    rows.push_back(KillerShot(136, "フィッシュキラー", kAquatic));
    rows.push_back(Skill(137, 0x20402, kAllySide, "クリスタルミラー", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kReflect)));
    // Passes the user's statuses on: the entry itself lays nothing.
    rows.push_back(Skill(138, 0x408, kOtherAllies, "貼り付け", kLowStatuses | kSpecialResult, Ranged(3, 8, 15, 15),
                         Params({Status(0, 999, kPlainKeys, kDefault, kDefault, kDefault), SpecialResult(8)}), kOneLevel));
    rows.push_back(SpellWithStatus(139, 0x50102, "閃光", kLight, kFlashSound, kStun, {40, 50, 60}));
    rows.push_back(OnSelf(140, 0x408, "ステルス", OnUser(2, kChargeFallsLong, 10, kAroundUser), SureStatus(kHidden)));
    rows.push_back(CallForFollowers(141, "子分呼び", 4, CallCosts(),
                                    Summon(Enemy("下っ端海賊", 1), Enemy("馬賊", 2), Enemy("海賊チーフ", 4))));
    // A feint: quicker and lighter at each level.
    rows.push_back(Skill(142, 0x101, kNoSide, "牽制", kHpAttack, WeaponReach(2, {20, 16, 13}, {5, 4, 3}),
                         Attack({40, 35, 30}, kTechniqueFlags, kWeaponElement, 0, kStabSound)));
    rows.push_back(OnSelf(143, 0x408, "まもる", OnUser(2, kChargeFallsShort, 10, kAroundUser), SureStatus(kProtect)));
    rows.push_back(Skill(144, 0x408, kEnemiesOnly, "引き付ける", kOneStatus, Ranged(6, 2, 25, 10),
                         Status(kTaunt, kStatusSuccess, kPlainKeys)));
    rows.push_back(Skill(145, 0x408, kOtherAllies, "かばう", kOneStatus, OnUser(2, 25, 10, kAroundUser, {2, 3, 4}),
                         SureStatus(kCover)));
    rows.push_back(Skill(146, 0x1000402, kEnemySide, "子守歌", kOneStatus | kNoReflect, SpellReach(8, 40, 25, 3),
                         Status(kSleep, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(147, 0x50402, kEnemySide, "流星", kOneStatus, SpellReach(8, 40, 25, 2),
                         Status(kConfusion, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(148, 0x408, kEnemiesOnly, "調査", kOneStatus, SpellReach(2, kChargeFallsQuick, 10),
                         Status(kSurvey, kSure, kPlainKeys)));
    rows.push_back(ElementGuard(149, 0x10402, "ファイアガード", 4));
    rows.push_back(ElementGuard(150, 0x20402, "アイスガード", 5));
    rows.push_back(ElementGuard(151, 0x30402, "ウインドガード", 6));
    rows.push_back(ElementGuard(152, 0x40402, "アースガード", 7));
    rows.push_back(ElementGuard(153, 0x50402, "ライトガード", 8));
    rows.push_back(ElementGuard(154, 0x60402, "ダークガード", 9));
    rows.push_back(Skill(155, 0x40101, kNoSide, "シュートザムーン", kHpAttack, SpellReach(6, 40, 25),
                         Attack(kOneLevelStrikePower, kSureHitFlags, kWeaponElement, 0, kHeavyBlowSound),
                         kOneLevel));
    rows.push_back(OnSelf(156, 0x408, "不変の意志", OnUser(8, 40, 10, kAroundUser), SureStatus(kUnchanging),
                          kOneLevel));
}

void AddSpellsAndCalls(std::vector<ComSkillRow>& rows) {
    rows.push_back(SpellWithStatus(157, 0x20102, "氷結", kIce, kSplashSound, kParalysis, {40, 50, 60}));
    rows.push_back(Skill(158, 0x10101, kNoSide, "風裂破", kHpAttack, Ranged(4, 6, 35, 15, 1),
                         Attack(kTechniquePower, kTechniqueFlags, kWind | kWeaponElement, 0, kSlashSound)));
    rows.push_back(Skill(159, 0x402, kEnemiesOnly, "チャーム", kOneStatus, SpellReach(8, 40, 30),
                         Status(kDomination, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(160, 0x40402, kEnemySide, "碑石", kOneStatus, SpellReach(24, 50, 30),
                         Status(kPetrify, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(161, 0x108, kNoSide, "自爆", kHpAttack | kUserDies,
                         {.mp = 0, .ct = 30, .at = 30, .minRange = 0, .maxRange = 4, .area = 5, .shape = kAroundUser},
                         Attack({100, 250, 500}, 0xF03, kFire, 0, kRumbleSound)));
    rows.push_back(Skill(162, 0x408, kEnemySide, "フラッシュ", kOneStatus, OnUser(6, 25, 10, kAroundUser, 4),
                         Status(kBlind, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(163, 0x101, kNoSide, "必殺のカマ", kHpAttack, Ranged(1, 4, 25, 15),
                         Attack(kOneLevelStrikePower, kPlainFlags, kWeaponElement, 0, kSlashSound), kOneLevel));
    rows.push_back(Skill(164, 0x50202, kNoSide, "救命の癒", kCure, SpellReach(60, {130, 90, 50}, 10),
                         Cure(LowStatuses({kHpDown}), 100, 0)));
    rows.push_back(OnSelf(165, 0x402, "マジックエンハンス", OnUser(kMpFalls, 25, 10), Status(kMagicUp, kSure, 0x60000)));
    rows.push_back(Skill(166, 0x60402, kEnemySide, "黄泉", kOneStatus, SpellReach(30, 90, 30),
                         Status(kDeath, kDeathSuccess, kSpellKeys)));
    rows.push_back(Skill(167, 0x50102, kNoSide, "天罰", kHpAttack, SpellReach(6, 35, 25),
                         Attack(1200, kMagicFlags, kLight, 0, kNoSound), kOneLevel));
    rows.push_back(CallForFollowers(168, "増援要請", 3, Ranged(0, {10, 10, 0}, 10, {25, 25, 15}),
                                    Summon({kOwnKind, 1}, {kOwnKind, 2}, Enemy("軍隊ねずみ", 4))));
    rows.push_back(Skill(169, 0x402, kAllySide, "速唱の加護", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kQuickCast)));
    rows.push_back(Skill(170, 0x402, kOtherEnemies, "静寂の世界", kLowStatuses | kFriendAndFoe,
                         OnUser(12, 40, 30, kAroundUser, 6),
                         Status(LowStatuses({kSleep, kParalysis, kSilence}), kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(171, 0x10402, kAllySide, "不死鳥の炎", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kPhoenix)));
    rows.push_back(Skill(172, 0x20402, kAllySide, "慈愛の雫", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         Status(kMercy, kSure, 0x60000)));
    rows.push_back(Skill(173, 0x30402, kOtherEnemies, "芭蕉の扇", kOneStatus, OnUser(4, 35, 25, kAroundUser, 3),
                         Status(kBlownAway, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(174, 0x40402, kAlliesOnly, "土竜の加護", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kMole)));
    rows.push_back(Skill(175, 0x10402, kAllySide, "バーンブースター", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kDoubleEdge)));
    rows.push_back(Skill(176, 0x30402, kAllySide, "ヘイストウイング", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kSwift)));
    rows.push_back(Skill(177, 0x40402, kEnemySide, "グラビティー", kOneStatus, SpellReach(12, 40, 25, 2),
                         Status(kGravity, kStatusSuccess, kGravityKeys)));
}

void AddBowsAndBlades(std::vector<ComSkillRow>& rows) {
    rows.push_back(KillerShot(178, "ビーストキラー", kBeast));
    rows.push_back(KillerShot(179, "インセクトキラー", kInsect));
    rows.push_back(KillerShot(180, "リザードキラー", kReptile));
    rows.push_back(KillerShot(181, "プラントキラー", kPlant));
    rows.push_back(KillerShot(182, "バードキラー", kFlying));
    rows.push_back(KillerShot(183, "ドラゴンキラー", kDragon));
    rows.push_back(Skill(184, 0x40101, kNoSide, "ヘッドショット", kHpAttack, WeaponReach(2, 40, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, kHalfHitRate | kAlwaysCritical,
                                kHeavyBlowSound)));
    rows.push_back(Skill(185, 0x40101, kEnemiesOnly, "ハンティング", kHpAttack | kOneStatus, WeaponReach(2, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kStabSound) +
                             Status(kSteal, kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(186, 0x101, kNoSide, "羽根を飛ばす", kHpAttack, SpellReach(4, 30, 10),
                         Attack(kOneLevelStrikePower, kPlainFlags, kWeaponElement, 0, kShotSound), kOneLevel));
    rows.push_back(Skill(187, 0x50102, kNoSide, "浄葬", kHpAttack, SpellReach(6, 35, 25),
                         Attack({1000, 1500, 2000}, kMagicFlags, kUndead, 0, kHolySound)));
    rows.push_back(Breath(188, "フリーズブレス", kIce, kStrengthDown, {50, 60, 70}, kSpellKeys));
    rows.push_back(Skill(189, 0x10101, kNoSide, "瞬撃", kHpAttack, WeaponReach(2, 25, {30, 20, 15}),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kSlashSound)));
    rows.push_back(Skill(190, 0x408, kFusionPartner, "融合", kOneStatus | kUserDies, Ranged(1, 0, kChargeFallsLong, 10),
                         SureStatus(kFusion)));
    rows.push_back(Skill(191, 0x10101, kNoSide, "連続斬り", kHpAttack | kHits, WeaponReach({6, 8, 10}, 35, 15),
                         Attack(100, kTechniqueFlags, kWeaponElement, 0, kSlashSound) + Hits({2, 3, 4})));
    rows.push_back(Skill(192, 0x10101, kNoSide, "閃光の太刀", kHpAttack, WeaponReach(6, 35, 15),
                         Attack(kTechniquePower, kSureHitFlags, kWeaponElement, kAlwaysCritical, kSlashSound)));
    rows.push_back(Skill(193, 0x10101, kNoSide, "居合い抜き", kHpAttack, WeaponReach(2, 25, 15),
                         Attack(kTechniquePower, kSureHitFlags, kWeaponElement, 0, kSlashSound)));
    rows.push_back(Skill(194, 0x10101, kNoSide, "峰打ち", kHpAttack | kLowStatuses, WeaponReach(2, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kBlunt | kWeaponElement, kCannotFinish, kSlashSound) +
                             Status(LowStatuses({kStun, kArmInjury, kLegInjury}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(195, 0x408, kEnemySide, "閃光弾", kOneStatus, Ranged(5, 4, 25, 10, 6),
                         Status(kStun, kStatusSuccess, kToolKeys)));
    rows.push_back(Skill(196, 0x408, kEnemySide, "撒き菱", kOneStatus, Fan(4, 25, 10),
                         Status(kLegInjury, kStatusSuccess, kToolKeys)));
    rows.push_back(Skill(197, 0x401, kEnemySide, "毒針", kOneStatus, Ranged(4, 2, 25, 10),
                         Status(kPoison, {55, 65, 75}, kToolKeys)));
    rows.push_back(Skill(198, 0x401, kEnemySide, "痺れ針", kOneStatus, Ranged(4, 2, 25, 10),
                         Status(kParalysis, {50, 60, 70}, kToolKeys)));
    rows.push_back(Skill(199, 0x101, kNoSide, "目潰し", kHpAttack | kOneStatus, WeaponReach(4, 25, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kPierce | kWeaponElement, 0, kStabSound) +
                             Status(kBlind, kStatusSuccess, kToolKeys)));
    rows.push_back(Skill(200, 0x10101, kNoSide, "首切り", kHpAttack | kOneStatus, WeaponReach(6, 40, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kHuman | kWeaponElement, 0, kSlashSound) +
                             Status(kDeath, kDeathSuccess, kPlainKeys)));
}

void AddArtsAndSpecials(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(201, 0x101, kNoSide, "手裏剣", kHpAttack, Ranged(5, 2, 25, 15),
                         Attack(kWeaponlessTechniquePower, kWeaponlessFlags, kSlash | kPierce, 0, kShotSound)));
    rows.push_back(OnSelf(202, 0x408, "神行法", OnUser(kMpFalls, 25, 10), SureStatus(kFastMove)));
    rows.push_back(Skill(203, 0x408, kUserOnly, "雲隠れ", kSpecialResult,
                         OnUser(8, kChargeFallsLong, 10, kAroundTarget, {0, 0, 3}), SpecialResult(1)));
    rows.push_back(SpellWithStatus(204, 0x30102, "風刃", kWind, kWindBladeSound, kArmInjury, {40, 45, 55}));
    rows.push_back(SpellWithStatus(205, 0x40102, "土隆", kEarth, kBluntSound, kLegInjury, {60, 80, 100}));
    rows.push_back(Skill(206, 0x10402, kEnemySide, "狂騒", kOneStatus, SpellReach(6, 35, 25),
                         Status(kBerserk, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(207, 0x50102, kNoSide, "ホーリーライト", kHpAttack, SpellReach(70, 140, 40),
                         Attack({32000, 40000, 48000}, kMagicFlags, kLight, 0, kHolySound)));
    rows.push_back(Skill(208, 0x60102, kNoSide, "ブラックホール", kHpAttack, SpellReach(70, 360, 40, 8),
                         Attack({28000, 35000, 42000}, kMagicFlags, kDark, 0, kImplosionSound)));
    rows.push_back(Breath(209, "ファイアーブレス", kFire, kMagicDown, {50, 60, 70}, kSpellKeys));
    rows.push_back(Skill(210, 0x408, kAllySide, "カウンターニードル", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kPainShare)));
    // A thousand needles: a thousand points, whatever the level.
    rows.push_back(Skill(211, 0x108, kNoSide, "針千本", kHpAttack, Ranged(4, 12, kChargeFallsLong, 25, 3),
                         Attack(1000, 0x1C0000, kPierce, 0, kShotSound)));
    rows.push_back(Skill(212, 0x408, kAllySide, "死者たちの楽園", kOneStatus, SpellReach(30, 40, 25, {6, 8, 12}),
                         Status(kElementGuard, kSure, kPlainKeys, 60, kUndeadIndex, 100)));
    rows.push_back(OnSelf(213, 0x408, "無間の猛攻", OnUser(kMpFalls, 30, 10, kAroundUser), SureStatus(kOnslaught)));
    rows.push_back(Skill(214, 0x408, kAllySide, "氷水晶の樹海", kOneStatus, SpellReach(20, 40, {20, 55, 55}, 4),
                         SureStatus(kReflect)));
    rows.push_back(Skill(215, 0x208, kUserOnly, "丹田", kCure, OnUser({12, 9, 6}, 40, 10),
                         Cure(LowStatuses({kPoison, kParalysis, kSilence, kBlind, kArmInjury, kLegInjury,
                                           kStrengthDown, kMagicDown, kSpeedDown, kDefenceDown, kDispel}),
                              100, 0)));
    // The only row without a charge time or an element; its log line reads "が".
    rows.push_back(Skill(216, 0x110, kNoSide, "轢き殺された", kHpAttack, Ranged(1, 0, 0, 5),
                         Attack(100, 0x21C0F41, 0, 0x8, kCrashSound)));
    rows.push_back(CallForFollowers(
        217, "作品の御披露目", 2, CallCosts(),
        Summon(Enemy("オートマタ・攻撃型", 1), Enemy("オートマタ・防御型", 1), Enemy("オートマタ・支援型", 1))));
    rows.push_back(Skill(218, 0x408, kEnemySide, "狂信の啓蒙", kOneStatus, SpellReach(24, 40, 25, {0, 4, 16}),
                         Status(kNoTacticsChange, kSpreadingSuccess, kSpellKeys)));
    rows.push_back(Skill(219, 0x20101, kNoSide, "アサルトチャージ", kHpAttack, Ranged(4, 6, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kStabSound)));
    rows.push_back(Skill(220, 0x408, kEnemySide, "逆転の術式", kOneStatus, SpellReach(24, 40, 25, {0, 16, 20}),
                         Status(kReversal, kSpreadingSuccess, kPlainKeys)));
    rows.push_back(OnSelf(221, 0x408, "殺人術", OnUser(kMpFalls, 30, 10, kAroundUser),
                          Status(kElementEdge, kSure, kPlainKeys, kDefault, kHumanIndex)));
    rows.push_back(Skill(222, 0x50401, kAllySide, "神楽", kOneStatus, OnUser(kMpFalls, 30, 25, kAroundUser, 4),
                         SureStatus(kImmunity)));
    rows.push_back(OnSelf(223, 0x408, "暗視の術", OnUser(kMpFalls, 30, 10, kAroundUser), SureStatus(kNightSight)));
}

void AddStatusSpellsToRetreat(std::vector<ComSkillRow>& rows) {
    rows.push_back(StatusSpell(224, 0x10402, "パラライズボルト", kParalysis, {50, 60, 70}));
    rows.push_back(StatusSpell(225, 0x20402, "コールドスリープ", kSleep, {50, 60, 70}));
    rows.push_back(StatusSpell(226, 0x30402, "サイレントエア", kSilence, {50, 60, 70}));
    rows.push_back(StatusSpell(227, 0x40402, "レッグロック", kLegInjury, {80, 100, 120}));
    rows.push_back(CallForFollowers(
        228, "通報", 4, CallCosts(),
        Summon(Enemy("デモンズパトロール", 1), Enemy("デモンズキャプテン", 1), Enemy("デモンズジェネラル", 1))));
    // Keeps its distance: the only row whose reach changes with the level.
    rows.push_back(Skill(229, 0x408, kOtherEnemies, "遠巻きに眺める", 0,
                         {.mp = 0, .ct = 49, .at = 1, .minRange = {6, 8, 10}, .maxRange = {8, 10, 12}}, kNothing));
    rows.push_back(CallForFollowers(230, "召集", 3, Ranged(0, {6, 6, 30}, 10, {10, 10, 25}),
                                    Summon(Enemy("円卓の騎士", 1), Enemy("ソウルスティーラー", 1), Enemy("親衛隊", 1))));
    rows.push_back(Skill(231, 0x101, kNoSide, "邪動撃", kHpAttack, Ranged(3, 6, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kDark | kWeaponElement, 0, kStabSound)));
    rows.push_back(CurseWord(
        232, "封殺の呪言", kLowStatuses, 0,
        Status(LowStatuses({kSleep, kParalysis, kSilence, kArmInjury}), {50, 65, 80}, kSpellKeys)));
    rows.push_back(CurseWord(
        233, "抑圧の呪言", kLowStatuses, 6,
        Status(LowStatuses({kStrengthDown, kMagicDown, kSpeedDown, kDefenceDown}), {50, 65, 80}, kSpellKeys)));
    // HP becomes 1 and MP 0, each with its own success.
    rows.push_back(CurseWord(234, "絶望の呪言", kHpChange | kMpChange, 0,
                             Change(1, {50, 75, 100}, 0) + Change(0, {50, 75, 100}, 0)));
    rows.push_back(Skill(235, 0x101, kNoSide, "ヘッドバット", kHpAttack | kLowStatuses, Ranged(1, 4, 35, 15),
                         Attack(kWeaponlessTechniquePower, kWeaponlessFlags, kBlunt, 0, kRumbleSound) +
                             Status(LowStatuses({kStun, kBlownAway}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(236, 0x40101, kNoSide, "魔封じの矢", kHpAttack | kOneStatus, WeaponReach(4, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound) +
                             Status(kSilence, kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Breath(237, "マッドブレス", kEarth, kSpeedDown, {45, 55, 65}, kSpellKeys));
    rows.push_back(Skill(238, 0x20101, kNoSide, "投擲", kHpAttack, Ranged(5, 2, 25, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kStabSound)));
    // Carrying: the action also marks the carrier, and setting down releases it.
    rows.push_back(Skill(239, 0x408, kAllyToCarry, "かつぐ", kOneStatus | kSpecialResult,
                         Ranged(1, 0, kChargeFallsQuick, 10), Params({SureStatus(kCarried), SpecialResult(0)})));
    rows.push_back(Skill(240, 0x408, kUserOnly, "おろす", kRelease | kSpecialResult | kBit23,
                         Ranged(1, 0, kChargeFallsQuick, 10), Params({Release(kCarrying, 100, 0), SpecialResult(0)})));
    rows.push_back(Skill(241, 0x60102, kEnemiesOnly, "ソウルスティール", kOneStatus | kHpRecovery,
                         SpellReach(8, 55, 30),
                         Status(kHpDown, 100, 0x60000, kDefault, {300, 1000, 3000}) + Recover(1000, 0x30200047)));
    rows.push_back(Breath(242, "ペトロブレス", kEarth, kPetrify, {40, 45, 50}, 0x60006));
    rows.push_back(Skill(243, 0x408, kUserOnly, "戦略的撤退", kSpecialResult, Ranged(1, 0, kChargeFallsLong, 10),
                         SpecialResult(1)));
}

}  // namespace

std::vector<ComSkillRow> ComSkillRows122To243() {
    std::vector<ComSkillRow> rows;
    rows.reserve(122);
    AddTechniquesAndDark(rows);
    AddCreaturesAndGuards(rows);
    AddSpellsAndCalls(rows);
    AddBowsAndBlades(rows);
    AddArtsAndSpecials(rows);
    AddStatusSpellsToRetreat(rows);
    return rows;
}

}  // namespace qm
