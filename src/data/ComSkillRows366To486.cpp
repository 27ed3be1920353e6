// Command skills 366 to 486, the last rows of the table: mostly the skills of
// enemies and bosses (staged boss moves, summons and field effects), the
// machine skills of one mechanical boss and the units it launches (386-399),
// the seven "バビロンの" skills, the seven angel powers, the five "バニシュ"
// rows and the skills of the phantoms ("の幻創", 440-448). Row 486 is the
// last one written; slots 487 to 511 keep their default records.
//
// What is typed and what follows a rule:
// - Every row's name, class word, target word (as passed: a row without a
//   side is given one by the writer), effect mask and level count, and the
//   statuses, successes, durations, values 1, elements, powers, enemies,
//   hits, field-effect bits, extra costs and special results it names,
//   are typed as designed.
// - Typed exactly as designed: rows 366, 367, 369, 370, 371, 375, 379, 384,
//   388, 393, 409, 412, 417, 418, 420, 422, 423, 424, 433, 442, 445, 447, 452,
//   458, 460, 474, 482, 484, 485 and 486, and the groups: the "バビロンの"
//   rows (424-432), the angel powers (461-468), the "バニシュ" rows (451-458),
//   the field effects, the summons and launches, the machine skills' extra
//   HP costs, and the pairs written alike (370/371, 372/373, 389/390,
//   478/480).
// - The numbers the design leaves open are filled here, as the earlier
//   ranges' unlisted numbers are: by the stated patterns, with each rule
//   written down below. Levels keep their fields unless the design says a
//   row changes them; powers and successes by level are the stated ones.
// - The fill keeps the range's stated shape: CT 40 with AT 10 in 31 rows,
//   CT 20 with AT 30 in 10 and CT 30 with AT 20 in 8 (and 70 with 20 in the
//   angel powers); range 0 to 1 in 34 rows (the skills on the user; the three
//   that call units to them, 372, 373 and 439, reach 3 like the summons),
//   0 to 8 in 27, the weapon's own in 376, 387, 388, 401, 410, 441 and 477;
//   one target in 78 rows; no MP at all in 55. Nothing filled costs 64 MP or
//   more, charges longer than 120 or acts longer than 50.
//
// Class word: bits 0-3 medium (1 technique, 2 magic, 8 special), bits 8-11
// category (0x100 attack, 0x200 recovery, 0x400 support), bits 16-23 school,
// 0x1000000 song.
#include <cstdint>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/ComSkillTemplates.h"
#include "data/EnemyNames.h"

namespace qm {
namespace {

using namespace skillrows;

// ---- Words of these rows only ----------------------------------------------

constexpr std::uint32_t kAnyAlly = kAllySide;                           // anyone, allies' side
constexpr std::uint32_t kAnyEnemy = kEnemySide;                         // anyone, enemies' side
constexpr std::uint32_t kAnyButUser = kAnyoneButUser;                   // 379: no side passed
constexpr std::uint32_t kAlliesToo = kAllySide | kChooseAlliesToo;      // 370, 371, 448
constexpr std::uint32_t kEveryUnit = kPicksNoUnits;                     // 409, 424: recovery adds allies
constexpr std::uint32_t kEveryAlly = kAllySide | kPicksNoUnits;         // 480
constexpr std::uint32_t kUserAlone = kUserOnly | kPicksNoUnits;         // 430
constexpr std::uint32_t kAlliesBit18 = kAllySide | kUserQualifies;     // 433, 486

// Attack flags beyond the common ones.
constexpr std::int32_t kFixedPointFlags = 0xC0000;  // 379, 397, 455: points, neither physical nor magic
constexpr std::int32_t kPiercingFlags = 0x9D100;    // 387: the drill ignores defence
constexpr std::int32_t kBladeFlags = 0x98100;       // 429: floating blades, no weapon, hit or defence
constexpr std::int32_t kDrainFlags = 0x2A0200;      // 445
constexpr std::int32_t kSongFlags = 0x80000;        // 485: fixed points
constexpr std::int32_t kOperandFlags = 0x40F08;     // 460: the power multiplies operand 8
constexpr std::int32_t kCappedAtCurrent = 0x40;     // 445's note: damage up to the current value
constexpr std::int32_t kUnhelpedNote = 0x200000;    // 388's note, which has no help line

// Operand keys: statuses on the user or an ally and the sure (999 %) ones of
// 381, 422, 470 and 472 take plain numbers (0); those a technique lays, 5
// (376, 386); those spells, breaths and specials lay on enemies, 6. The
// rows below name their own words.
constexpr std::int32_t kSureKeys = 255;            // 412, 486, and 475's gravity after 486
constexpr std::int32_t kGiantKeys = 0x410000;      // 377
constexpr std::int32_t kAcidKeys = 0x400000;       // 392's HP loss
constexpr std::int32_t kBarrierKeys = 0x820000;    // 396
constexpr std::int32_t kHolyBreathKeys = 0x60006;  // 406
constexpr std::int32_t kRaiseKeys = 0x50000;       // 446, 477
constexpr std::int32_t kPullKeys = 0x510005;       // 450
constexpr std::int32_t kMoodKeys = 0x520000;       // 474
constexpr std::int32_t kBlowAwayKeys = 0x5100FF;   // 475
constexpr std::int32_t kSureSuccess = 999;

// The cure masks.
const std::int32_t kCureAllButDeath =
    LowStatuses({kSleep, kBerserk, kConfusion, kPoison, kParalysis, kSilence, kBlind, kStun, kArmInjury,
                 kLegInjury, kStrengthDown, kMagicDown, kSpeedDown, kDefenceDown, kDispel});
const std::int32_t kCureAll = kCureAllButDeath | LowStatuses({kPetrify, kDeath});

// ---- Level-value rules -----------------------------------------------------

// Rule "skills on the user": range 0 to 1, one target, CT 40 and AT 10
// (366, 367, 382, 396, 434, 440, 446, and the ones given in full).
Layout OnSelf(PerLevel mp) { return OnUser(mp, 40, 10); }
// Rule "callers": the specials that call units to the user (372, 373, 439)
// and the summons whose times the design leaves open reach 3 (408, 413 and
// 459: 2) with CT 40 and AT 10, at no MP.
Layout Caller(PerLevel mp, std::int32_t radius = 3) { return Ranged(radius, mp, 40, 10); }
// Rule "support on others": 0 to 8, CT 40 and AT 10, cheap: 377, 436-438,
// 443, 449; 444 and 448 reach 4. The healers reach less: 374 5, 398 4.
// Rule "machine skills": the machine pays with its extra HP cost (bit 32),
// so its MP is 0 (386-392, 396, 397, 398).
// Rule "phantoms' skills" (440-448): the unit's own plain skills, CT 40 and
// AT 10 where the design leaves them open.
// Rule "curse spells on enemies" (402, 403, 419, 471): 0 to 8, AT 25 or 30,
// MP 8 to 16 as the earlier curse words.
// Rule "spell attacks": 0 to 8 over a small circle (2 to 6; 479 one
// target), MP and CT growing with the power: 383, 385, 411, 475, 479, 481.
// Rule "weapon techniques": the weapon's reach or a short one of their own
// (368, 483: 4 and 5), MP 2 to 12, CT 35 or 40, AT 10 to 20.
//
// Hit sounds: one per kind of blow (named in ComSkillTemplates.h): the slash
// for the school-1 and school-3 blades (368, 386, 429), the stab for thrusts,
// aimed shots and drills (376, 387, 401, 441), the heavy blow for the hardest
// single blows (410, 483), the rumble for earth and shock waves (383, 404,
// 455), flames for fire (389, 411), the flash for light beams (391, 397),
// the gust for storms and breaths (385, 390, 392, 406), the blunt blow for
// the pull (450). Ice has its own sound, but this range's sounds stay within
// 16 to 46, so the ice attacks take the gust.
// Attack flags: the common technique word for the weapon techniques; the
// machine's throwers, cannon and acid (389-392) strike without the weapon
// (kWeaponlessFlags); 387's drill ignores defence, 401's aimed shot skips
// the hit check (kSureHitFlags), 429's floating blades skip all three.

// ---- Group templates ------------------------------------------------------

// The copy skills: an empty status mask that lasts the copy's 60 seconds,
// then the copy itself.
ComSkillRow CopySkill(std::int32_t id, const char* name, std::int32_t variant) {
    return Skill(id, 0x408, kAlliesToo, name, kLowStatuses | kSpecialResult, Ranged(3, 8, {25, 15, 10}, 10),
                 Params({Status(0, kSure, kPlainKeys, 60), SpecialResult(variant)}));
}

// The herald's and the bomber's calls: placed within 3, 2 and 3.
Layout Herald() { return {.mp = 0, .ct = 30, .at = 10, .minRange = 0, .maxRange = {3, 2, 3}}; }

// A special whose action is all there is, used on the user.
ComSkillRow SpecialOnSelf(std::int32_t id, std::uint32_t classWord, const char* name, const Layout& layout,
                          std::int32_t variant) {
    return Skill(id, classWord, kUserOnly, name, kSpecialResult, layout, SpecialResult(variant), kOneLevel);
}

// A status the user lays on itself.
ComSkillRow StatusOnSelf(std::int32_t id, std::uint32_t classWord, const char* name, const Layout& layout,
                         const Effects& status, int levelCount = kOneLevel, std::uint64_t moreKinds = 0,
                         const Effects& more = kNothing) {
    return Skill(id, classWord, kUserOnly, name, kOneStatus | moreKinds, layout, status + more, levelCount);
}

// The field effects: on the user, range 0 to 1, one level, CT 20 and AT 30.
ComSkillRow FieldEffectRow(std::int32_t id, std::uint32_t classWord, const char* name, std::int32_t mp,
                           std::int32_t bits) {
    return Skill(id, classWord, kUserOnly, name, kFieldEffect, OnUser(mp, 20, 30), FieldEffect(bits), kOneLevel);
}

// The seals: each lifts the other seal (special result 0) and sets its own.
ComSkillRow Seal(std::int32_t id, const char* name, std::int32_t bits) {
    return Skill(id, 0x408, kUserOnly, name, kSpecialResult | kFieldEffect, OnUser(12, 5, 10),
                 Params({SpecialResult(0), FieldEffect(bits)}), kOneLevel);
}

// Summons: on the user, the level's maximum range the radius they appear in.
ComSkillRow SummonRow(std::int32_t id, std::uint32_t classWord, const char* name, const Layout& layout,
                      const Effects& calls, int levelCount = kThreeLevels) {
    return Skill(id, classWord, kUserOnly, name, kSummon, layout, calls, levelCount);
}

// The machine's launches: units placed next to it, paid with extra HP.
ComSkillRow Launch(std::int32_t id, const char* name, std::int32_t enemyIndex, std::int32_t count,
                   std::int32_t extraMp) {
    return Skill(id, 0x408, kUserOnly, name, kOptionLaunch | kExtraHpCost, OnUser(0, 40, 10),
                 Params({Summon(enemyIndex, count), ExtraCost(extraMp, 0)}), kOneLevel);
}

// The machine's throwers: a fan of 60 degrees reaching 5, with a status.
ComSkillRow Thrower(std::int32_t id, const char* name, std::int32_t element, std::int32_t sound, StatusId status) {
    const Layout fan{.mp = 0, .ct = 45, .at = 15, .minRange = 0, .maxRange = 5, .area = 60, .shape = kFan};
    return Skill(id, 0x101, kNoSide, name, kHpAttack | kOneStatus | kExtraHpCost, fan,
                 Attack({4000, 5000, 6000}, kWeaponlessFlags, element, 0, sound) +
                     Status(status, {40, 50, 60}, kSpellKeys) + ExtraCost(2000, 0));
}

// The angel powers: one record seven times, only the element differing.
ComSkillRow AngelPower(std::int32_t id, const char* name, std::int32_t elementIndex) {
    return Skill(id, 0x408, kUserOnly, name, kOneStatus | kSpecialResult, OnUser(0, 70, 20),
                 Params({Status(kAngelPower, kSure, kPlainKeys, kDefault, elementIndex), SpecialResult(1)}),
                 kOneLevel);
}

// The "バニシュ" rows: enemies only, reaching 50 over a circle of 24.
Layout Vanish(std::int32_t ct, std::int32_t at) {
    return {.mp = 0, .ct = ct, .at = at, .minRange = 0, .maxRange = 50, .area = 24, .shape = kAroundTarget};
}
ComSkillRow TakeEquipment(std::int32_t id, const char* name, std::int32_t variant) {
    return Skill(id, 0x408, kEnemiesOnly, name, kOneStatus | kSpecialResult | kBit35, Vanish(20, 30),
                 Params({Status(kNoEquipmentChange, kSure, kSpellKeys, 30), SpecialResult(variant)}), kOneLevel);
}
ComSkillRow EmptyMind(std::int32_t id, const char* name, StatusId status) {
    return Skill(id, 0x408, kEnemiesOnly, name, kOneStatus, Vanish(30, 20),
                 Status(status, kSure, kSpellKeys, 60), kOneLevel);
}

void AddSecretsAndBossMoves(std::vector<ComSkillRow>& rows) {
    rows.push_back(SpecialOnSelf(366, 0x408, "メモリブレイク", OnSelf(0), 5));
    rows.push_back(Skill(367, 0x408, kUserOnly, "セーブデータ消失", 0, OnSelf(64), kNothing, kOneLevel));
    rows.push_back(Skill(368, 0x10101, kNoSide, "閃空斬", kHpAttack, Ranged(4, 6, 35, 15),
                         Attack({100, 115, 130}, kTechniqueFlags, kLight | kWeaponElement, 0, kSlashSound)));
    rows.push_back(Skill(369, 0x50102, kNoSide, "ディバインアロー", kHpAttack | kOneStatus, SpellReach(24, 120, 30),
                         Attack({4000, 12000, 20000}, kMagicFlags, kLight, 0, kFlashSound) +
                             Status(kDispel, {150, 100, 50}, kSpellKeys)));
    rows.push_back(CopySkill(370, "ボツ", 6));
    rows.push_back(CopySkill(371, "タココピー", 7));
    rows.push_back(Skill(372, 0x408, kUserOnly, "死霊操術", kSpecialResult, Caller(10), SpecialResult(1), kOneLevel));
    rows.push_back(Skill(373, 0x408, kUserOnly, "暗黒回帰", kSpecialResult, Caller(0), SpecialResult(1), kOneLevel));
    rows.push_back(Skill(374, 0x208, kNoSide, "肉体再構築", kHpRecovery, Ranged(5, 16, 40, 10),
                         Recover({10000, 20000, 50000}, 0)));
    rows.push_back(SummonRow(
        375, 0x408, "覇王の伝令", Herald(),
        Summon(Enemy("コンクエスタ", 2), Enemy("炎の妖精", 2), Enemy("ブルースライム", 1))));
    rows.push_back(Skill(376, 0x20101, kNoSide, "オールブレイク", kHpAttack | kLowStatuses, WeaponReach(8, 40, 15),
                         Attack(100, kTechniqueFlags, kWeaponElement, 0, kStabSound) +
                             Status(LowStatuses({kStrengthDown, kMagicDown, kSpeedDown, kDefenceDown}), {60, 70, 80},
                                    kTechniqueKeys)));
    rows.push_back(Skill(377, 0x402, kAnyAlly, "巨大化の術", kOneStatus, SpellReach({8, 0, 0}, 40, 10),
                         Status(kHpUp, kSure, kGiantKeys, kDefault, {100, 200, 200})));
    rows.push_back(SummonRow(
        378, 0x408, "爆薬準備", Herald(),
        Summon(Enemy("ボムボムダンディ", 3), Enemy("ボムボムダンディ", 2), Enemy("ブルースライム", 1))));
    rows.push_back(Skill(379, 0x108, kAnyButUser, "一斉点火", kHpAttack,
                         {.mp = 16, .ct = 10, .at = 15, .minRange = 0, .maxRange = 6, .area = 8, .shape = kAroundUser},
                         Attack(10, kFixedPointFlags, kFire, 0, kHeavyBlowSound), kOneLevel));
    rows.push_back(SummonRow(380, 0x408, "堕天の呼び声", Ranged(3, 0, {40, 25, 5}, 10),
                             Summon(Enemy("堕ちたる者", 2), Enemy("堕ちたる者", 2), Enemy("堕ちたる者", 2))));
    rows.push_back(Skill(381, 0x408, kAnyEnemy, "死の宣告", kOneStatus, SpellReach(0, {25, 15, 5}, 10, {0, 2, 24}),
                         Status(kDeath, kSureSuccess, kPlainKeys, {20, 40, 99})));
    rows.push_back(StatusOnSelf(382, 0x408, "無情の穿通", OnSelf(0),
                                Status(kIgnoreResistance, kSure, kPlainKeys, {30, 60, 120}), kThreeLevels));
    rows.push_back(Skill(383, 0x90102, kNoSide, "マイコトキシン", kHpAttack | kLowStatuses, SpellReach(12, 40, 25, 2),
                         Attack({2000, 3000, 4000}, kMagicFlags, kIce | kEarth, 0, kRumbleSound) +
                             Status(LowStatuses({kPoison, kSilence}), {40, 50, 60}, kSpellKeys)));
    rows.push_back(FieldEffectRow(384, 0x10402, "大火のサーカス", 24, HpLoss(250, kFire)));
    rows.push_back(Skill(385, 0x20102, kNoSide, "Ｅ．Ｆ．ブリザード", kHpAttack | kOneStatus, SpellReach(32, 60, 30, 4),
                         Attack({3000, 4000, 5000}, kMagicFlags, kIce, 0, kGustSound) +
                             Status(kDeath, {10, 50, 100}, kSpellKeys)));
}

// The mechanical boss and the units it launches (386-399): every skill but
// the last two is paid with extra HP (bit 32, operand 0).
void AddMachineSkills(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(386, 0x30101, kNoSide, "ブーメランアクス", kHpAttack | kOneStatus | kExtraHpCost,
                         Ranged(5, 0, {25, 15, 5}, 15),
                         Params({Attack(75, kTechniqueFlags, kWeaponElement, 0, kSlashSound),
                                 Status(kTaunt, kSure, kTechniqueKeys), ExtraCost(100, 0)})));
    rows.push_back(Skill(387, 0x30101, kNoSide, "ドリルスラッシュ", kHpAttack | kExtraHpCost, WeaponReach(0, 40, 15),
                         Attack({100, 140, 180}, kPiercingFlags, kWeaponElement, 0, kStabSound) + ExtraCost(1500, 0)));
    rows.push_back(Skill(388, 0x30101, kNoSide, "オーバーヒート",
                         kHpAttack | kOneStatus | kHandOnTarget | kExtraHpCost, WeaponReach(0, 40, 20),
                         Attack({600, 800, 1000}, kTechniqueFlags, kWeaponElement, kUnhelpedNote, kRumbleSound) +
                             Status(kStrengthDown, kSure, kPlainKeys, 15) + ExtraCost(9999, 0)));
    rows.push_back(Thrower(389, "フレイムスロアー", kFire, kFireSound, kSilence));
    rows.push_back(Thrower(390, "フロストスロアー", kIce, kGustSound, kParalysis));
    rows.push_back(Skill(391, 0x101, kNoSide, "レーザーカノン", kHpAttack | kExtraHpCost,
                         {.mp = 0, .ct = 60, .at = 10, .minRange = 0, .maxRange = 12, .area = 10, .shape = kFan},
                         Attack({4000, 5000, 6000}, kWeaponlessFlags, kLight, 0, kFlashSound) + ExtraCost(4000, 0)));
    rows.push_back(Skill(392, 0x101, kNoSide, "アシッドストーム", kHpAttack | kOneStatus | kLowStatuses | kExtraHpCost,
                         SpellReach(0, 40, 20, 3),
                         Attack({4000, 5000, 6000}, kWeaponlessFlags, kDark, 0, kGustSound) +
                             Status(kHpDown, kSure, kAcidKeys, kDefault, 100) +
                             Status(LowStatuses({kPoison, kDefenceDown}), {55, 65, 75}, kSpellKeys) +
                             ExtraCost(3000, 0)));
    rows.push_back(Launch(393, "オートビット", EnemyIndexByName("オートビット"), 3, 2000));
    rows.push_back(Launch(394, "リカバーユニット", EnemyIndexByName("リカバーユニット"), 3, 3000));
    // Two kinds bear this name; the launched one is the later (the first
    // appears on its own).
    constexpr std::int32_t kLaunchedBalloon = 294;
    rows.push_back(Launch(395, "デコイバルーン", kLaunchedBalloon, 2, 4000));
    rows.push_back(StatusOnSelf(396, 0x408, "バリアシステム", OnSelf(0),
                                Status(kBarrier, kSure, kBarrierKeys, kDefault, 300), kOneLevel, kExtraHpCost,
                                ExtraCost(5000, 0)));
    // The launched units' own skills.
    rows.push_back(Skill(397, 0x108, kNoSide, "イオンショット", kHpAttack, Ranged(10, 0, 20, 10),
                         Attack(1500, kFixedPointFlags, kLight, 0, kFlashSound), kOneLevel));
    rows.push_back(Skill(398, 0x208, kNoSide, "リカバリー", kHpRecovery, Ranged(4, 0, 20, 15, 2), Recover(500, 0),
                         kOneLevel));
    rows.push_back(FieldEffectRow(399, 0x408, "リムスキー粒子", 0, kSealMp));
}

void AddGoldAndForest(std::vector<ComSkillRow>& rows) {
    rows.push_back(SummonRow(400, 0x408, "錬金術", {.mp = 0, .ct = 40, .at = 10, .minRange = 0, .maxRange = {2, 3, 4}},
                             Summon(Enemy("金色の皇帝", 2), Enemy("金色の皇帝", 3), Enemy("金色の皇帝", 4))));
    rows.push_back(Skill(401, 0x20101, kNoSide, "エイミング", kHpAttack, WeaponReach(4, 40, 10),
                         Attack({100, 120, 140}, kSureHitFlags, kWeaponElement, 0, kStabSound)));
    rows.push_back(Skill(402, 0x408, kAnyEnemy, "服飾の啓蒙", kOneStatus, SpellReach(12, 40, 25, {0, 4, 16}),
                         Status(kNoEquipmentChange, kSure, kSpellKeys, {30, 60, 120})));
    rows.push_back(Skill(403, 0x408, kAnyEnemy, "解呪の波動", kOneStatus, SpellReach(8, {55, 45, 35}, 20, 4),
                         Status(kDispel, {80, 100, 300}, kSpellKeys)));
    rows.push_back(Skill(404, 0x101, kNoSide, "咆哮", kHpAttack,
                         {.mp = 4, .ct = 40, .at = 15, .minRange = 0, .maxRange = {8, 12, 20}},
                         Attack({100, 120, 140}, kTechniqueFlags, kWeaponElement, 0, kRumbleSound)));
    rows.push_back(SummonRow(405, 0x60402, "使い魔の召喚", Ranged(3, 16, {30, 30, 2}, {10, 10, 8}),
                             Summon(Enemy("ソウルスティーラー", 1), Enemy("深淵の翼手", 1), Enemy("祭典の小悪魔", 5))));
    rows.push_back(Skill(406, 0x101, kNoSide, "ホーリーブレス", kHpAttack | kOneStatus, Fan(16, 55, 10),
                         Attack({4000, 7000, 10000}, kCreatureFlags, kLight, 0, kGustSound) +
                             Status(kStun, {40, 50, 60}, kHolyBreathKeys, kDefault, 25)));
    rows.push_back(FieldEffectRow(407, 0x402, "諸行無常の流転", 0, kFasterTime));
    rows.push_back(SummonRow(408, 0x408, "剪定", Caller(0, 2), Summon(EnemyIndexByName("世界樹の枝"), 2), kOneLevel));
    // Everything at once: a phoenix for 100 s, full HP and MP, every cure.
    rows.push_back(Skill(409, 0x208, kEveryUnit, "深緑の輝き", kOneStatus | kHpRecovery | kMpRecovery | kCure,
                         {.mp = 99, .ct = 1, .at = 19, .minRange = 0, .maxRange = 12, .area = 24, .shape = kAroundUser},
                         Params({Status(kPhoenix, kSure, kPlainKeys, 100, 1), Recover(99900, 0x6), Recover(999, 0),
                                 Cure(kCureAll, 100, 0)}),
                         kOneLevel));
    rows.push_back(Skill(410, 0x101, kNoSide, "超強撃", kHpAttack, WeaponReach({12, 22, 42}, 40, 20),
                         Attack({400, 800, 1200}, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound)));
    rows.push_back(Skill(411, 0x10102, kNoSide, "メルトラーヴァ", kHpAttack | kLowStatuses, SpellReach(40, 80, 30, 4),
                         Attack({4000, 5000, 6000}, kMagicFlags, kFire, 0, kFireSound) +
                             Status(LowStatuses({kParalysis, kArmInjury, kLegInjury, kStrengthDown, kDefenceDown}),
                                    kSure, kSpellKeys)));
    // An attack spell that takes HP through a status, on the allies' side.
    rows.push_back(Skill(412, 0x10102, kAnyAlly, "不死鳥の逆鱗", kOneStatus, SpellReach(32, 15, 20),
                         Status(kHpDown, kSureSuccess, kSureKeys, kDefault, 99999), kOneLevel));
    rows.push_back(SummonRow(413, 0x408, "双翼の召喚", Caller(0, 2),
                             Summon(Enemy("白翼の天使", 1), Enemy("黒翼の天使", 1), Enemy("黒翼の天使", 1)), 2));
    rows.push_back(Skill(414, 0x408, kUserOnly, "リフレッシュ", kMpRecovery, OnUser(0, {70, 40, 15}, 10),
                         Recover(99999, 0)));
    rows.push_back(FieldEffectRow(415, 0x408, "嘆きの声", 16, HpLoss(100)));
    rows.push_back(FieldEffectRow(416, 0x408, "地縛霊の手", 8, kSlowerMoves));
    rows.push_back(Seal(417, "肉体の束縛", kSealTechniques));
    rows.push_back(Seal(418, "精神の束縛", kSealMagic));
    rows.push_back(Skill(419, 0x60402, kAnyEnemy, "ヴェノム", kOneStatus, SpellReach(12, 40, 25, {8, 10, 12}),
                         Status(kPoison, {90, 110, 130}, kSpellKeys)));
    rows.push_back(Skill(420, 0x408, kAnyEnemy, "ボツ。", kMpChange, Ranged(12, 32, 40, 20, {8, 12, 16}),
                         Change(0, {50, 75, 100}, 0)));
    rows.push_back(FieldEffectRow(421, 0x50402, "金色の嵐", 12, HpLoss(100, kLight)));
    rows.push_back(Skill(422, 0x408, kAnyEnemy, "金粉の呪い", kOneStatus,
                         SpellReach({16, 32, 64}, {40, 60, 80}, {30, 50, 70}, {0, 6, 24}),
                         Status(kPetrify, kSureSuccess, kPlainKeys, kDefault, 0xEEEE60)));
    rows.push_back(Skill(423, 0x50102, kNoSide, "ジャッジメント", kHpAttack, SpellReach(90, 120, 40),
                         Attack({64000, 80000, 96000}, kMagicFlags, kLight | kHuman, 0, kRumbleSound)));
}

// The "バビロンの" skills with the record written twice between them.
void AddBabylon(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(424, 0x208, kEveryUnit, "バビロンの結界", kHpRecovery | kCure, Ranged(99, 44, 5, 5),
                         Params({Recover(44444, 0x20000000), Cure(kCureAllButDeath, 100, 0)}), kOneLevel));
    rows.push_back(SpecialOnSelf(425, 0x402, "悠久の追憶", OnUser(0, 30, 20), 1));
    rows.push_back(SpecialOnSelf(426, 0x402, "幻想の終焉", OnUser(0, 30, 20), 1));
    rows.push_back(Skill(427, 0x20202, kFallenAllies, "バビロンの聖杯", kHpRecovery, SpellReach(100, 40, 30, 6),
                         Recover(100, 0x22000041), kOneLevel));
    rows.push_back(Skill(428, 0x50402, kOtherEnemies, "バビロンの眼球", kOneStatus,
                         Ranged(kUnlimitedRange, 2, {35, 15, 5}, 5), Status(kFarSight, kSure, kSpellKeys, 120)));
    rows.push_back(Skill(429, 0x30102, kNoSide, "バビロンの宝剣", kHpAttack | kHits | kRandomUnit,
                         SpellReach(8, 10, 40, 8),
                         Params({Attack(30, kBladeFlags, kSlash | kPierce | kFlying, 0, kSlashSound), Hits(8)}),
                         kOneLevel));
    rows.push_back(Skill(430, 0x60402, kUserAlone, "バビロンの永劫", kOneStatus,
                         {.mp = 10, .ct = 80, .at = 40, .minRange = 0, .maxRange = kUnlimitedRange, .area = 10,
                          .shape = kEverything},
                         SureStatus(kEternity), kOneLevel));
    rows.push_back(Skill(431, 0x40402, kOtherAllies, "バビロンの金貨", kOneStatus, SpellReach(24, 40, 10),
                         Status(kOnslaught, kSure, kPlainKeys, 60), kOneLevel));
    rows.push_back(Skill(432, 0x10402, kAnyEnemy, "バビロンの王笏", kLowStatuses, SpellReach(48, 55, 15, 8),
                         Status(LowStatuses({kParalysis, kSilence}), kSure, kSpellKeys), kOneLevel));
}

void AddMadnessAndPhantoms(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(433, 0x408, kAlliesBit18, "サニティー・ダウン",
                         kOneStatus | kSightRequired | kCountsAsOtherSide | kBit34,
                         {.mp = 0, .ct = 40, .at = 10, .minRange = 0, .maxRange = kUnlimitedRange, .area = 24,
                          .shape = kAroundUser},
                         SureStatus(kConfusion), kOneLevel));
    rows.push_back(SpecialOnSelf(434, 0x408, "不穏な風", OnSelf(0), 1));
    rows.push_back(Skill(435, 0x408, kAnyEnemy, "サニティー・ゼロ", kHighStatuses, Ranged(6, 0, 30, 20, 4),
                         Status(HighStatuses({kKamikaze, kDomination}), kSure, kSpellKeys, 120), kOneLevel));
    rows.push_back(Skill(436, 0x10402, kAnyAlly, "バーサーク", kOneStatus | kLowStatuses, SpellReach(8, 40, 10),
                         Params({Status(kStrengthUp, kSure, kPlainKeys, kDefault, 255),
                                 Status(LowStatuses({kDefenceDown}), kSure, kPlainKeys, kDefault, 255)}),
                         kOneLevel));
    rows.push_back(Skill(437, 0x50202, kNoSide, "混沌の癒", kCure, SpellReach(8, 40, 10, {0, 2, 4}),
                         Cure(LowStatuses({kSleep, kParalysis, kBlind, kArmInjury, kStrengthDown, kDispel}), 100, 0)));
    rows.push_back(Skill(438, 0x30402, kAnyAlly, "オーバークロック", kOneStatus | kMidStatuses, SpellReach(12, 40, 10),
                         Params({Status(kGuidance, kSure, kPlainKeys, kDefault, 3),
                                 Status(MidStatuses({kStrengthUp, kSpeedUp}), kSure, kPlainKeys, kDefault, 255)}),
                         kOneLevel));
    // Calls the phantoms, one more each use (its status counts them).
    rows.push_back(Skill(439, 0x408, kUserOnly, "勇者たちの幻創", kSpecialResult, Caller(0), SpecialResult(9),
                         kOneLevel));
    rows.push_back(StatusOnSelf(440, 0x408, "ワクチン", OnSelf(0), Status(kImmunity, kSure, kPlainKeys, 60, 100)));
    rows.push_back(Skill(441, 0x40101, kNoSide, "ヒューマンキラー", kHpAttack, WeaponReach(2, 40, 10),
                         Attack({150, 200, 250}, kTechniqueFlags, kHuman, 0, kStabSound)));
    rows.push_back(Skill(442, 0x208, kFallenAllies, "献身", kHpRecovery | kSpecialResult | kUserDies | kBit35,
                         OnUser(0, 30, 20), Params({Recover(100, 0x22000041), SpecialResult(11)}), kOneLevel));
    rows.push_back(Skill(443, 0x402, kAnyAlly, "エレメントガード", kOneStatus, SpellReach(8, 40, 10),
                         Status(kMagicShield, kSure, kPlainKeys, 30), kOneLevel));
    rows.push_back(Skill(444, 0x408, kOtherAllies, "鉄壁", kOneStatus, Ranged(4, 6, 40, 10),
                         Status(kCover, kSure, kPlainKeys, 60), kOneLevel));
    rows.push_back(Skill(445, 0x60102, kEnemiesOnly, "マインドドレイン", kMpAttack | kMpRecovery | kBit36,
                         {.mp = 0, .ct = 55, .at = 10, .minRange = 0, .maxRange = 12, .area = 16, .shape = kAroundUser},
                         Attack({6, 8, 10}, kDrainFlags, kDark, kCappedAtCurrent, kStabSound) +
                             Recover(50, 0x20200040)));
    rows.push_back(StatusOnSelf(446, 0x408, "パワーレイズ", OnSelf(6),
                                Status(kStrengthUp, kSure, kRaiseKeys, kDefault, 20)));
    rows.push_back(Skill(447, 0x30101, kNoSide, "「ボツ」ストーム", kHpAttack | kOneStatus | kBit36,
                         {.mp = 0, .ct = {25, 15, 5}, .at = 30, .minRange = 0, .maxRange = 5, .area = 7,
                          .shape = kAroundUser},
                         Params({Attack(50, kTechniqueFlags, kWeaponElement, 0, kStabSound), SureStatus(kTaunt)})));
    rows.push_back(Skill(448, 0x408, kAlliesToo, "お色直し", kSpecialResult, Ranged(4, 8, 40, 10), SpecialResult(10),
                         kOneLevel));
}

void AddVanishings(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(449, 0x402, kAnyAlly, "吸盤の加護", kOneStatus, SpellReach(8, 40, 10, {8, 10, 12}),
                         Status(kCling, kSure, kPlainKeys, {120, 180, 240})));
    rows.push_back(Skill(450, 0x101, kNoSide, "引き寄せる", kHpAttack | kOneStatus,
                         {.mp = 6, .ct = 35, .at = 25, .minRange = 0, .maxRange = {8, 10, 12}},
                         Attack({500, 1000, 2000}, kCreatureFlags, kBlunt, 0, kBluntSound) +
                             Status(kBlownAway, kSure, kPullKeys, 1, 200)));
    rows.push_back(Skill(451, 0x408, kEnemiesOnly, "アイテムバニシュ", kSpecialResult, Vanish(10, 40), SpecialResult(1),
                         kOneLevel));
    rows.push_back(Skill(452, 0x101, kNoSide, "無の一撃", kHpAttack, Ranged(10, 0, 70, 10),
                         Attack(25500, kWeaponlessFlags, 0, 0, kRumbleSound), kOneLevel));
    rows.push_back(TakeEquipment(453, "ウェポンバニシュ", 2));
    rows.push_back(TakeEquipment(454, "アーマーバニシュ", 3));
    rows.push_back(Skill(455, 0x108, kNoSide, "インパルス", kHpAttack, Ranged(5, 20, 25, 15, 3),
                         Attack({1500, 2500, 3500}, kFixedPointFlags, 0, 0, kRumbleSound)));
    rows.push_back(EmptyMind(456, "マインドバニシュ", kVoid));
    rows.push_back(EmptyMind(457, "エナジーバニシュ", kLethargy));
    rows.push_back(Skill(458, 0x408, kEnemiesOnly, "虚無への追放", kSpecialResult, Ranged(50, 500, 100, 50),
                         SpecialResult(1), kOneLevel));
    rows.push_back(SummonRow(459, 0x408, "信仰の呼び声", Caller(0, 2), Summon(EnemyIndexByName("悪魔崇拝者"), 1),
                             kOneLevel));
    rows.push_back(Skill(460, 0x108, kNoSide, "無の領域の誘い", kHpAttack, Ranged(10, 0, 20, 30, 99),
                         Attack(50, kOperandFlags, 0, 0, kImplosionSound), kOneLevel));
}

// The angel powers carry the element-table bit number of their element.
void AddAngels(std::vector<ComSkillRow>& rows) {
    rows.push_back(AngelPower(461, "紅き天使の片鱗", 4));    // 炎
    rows.push_back(AngelPower(462, "蒼き天使の片鱗", 5));    // 氷
    rows.push_back(AngelPower(463, "翠き天使の片鱗", 6));    // 風
    rows.push_back(AngelPower(464, "黄き天使の片鱗", 7));    // 土
    rows.push_back(AngelPower(465, "暗き天使の片鱗", 9));    // 闇
    rows.push_back(AngelPower(466, "輝く天使の片鱗", 8));    // 光
    rows.push_back(AngelPower(467, "尊き天使の真髄", 27));   // 神族
    rows.push_back(SpecialOnSelf(468, 0x408, "解放の威光", OnUser(0, 90, 10), 1));
}

void AddLastStand(std::vector<ComSkillRow>& rows) {
    rows.push_back(StatusOnSelf(469, 0x20402, "クリスタルサイト", OnUser({8, 6, 4}, {25, 15, 10}, 10),
                                Status(kPierceReflect, kSure, kPlainKeys, 120), kThreeLevels));
    rows.push_back(Skill(470, 0x20402, kAnyEnemy, "氷の彫像", kOneStatus, SpellReach(24, 45, 30),
                         Status(kPetrify, kSureSuccess, kPlainKeys, kDefault, 0x60EEEE), kOneLevel));
    rows.push_back(Skill(471, 0x60402, kAnyEnemy, "虚無の呪言", kOneStatus | kNoReflect, SpellReach(16, 40, 30, 2),
                         Status(kVoid, {50, 75, 100}, kSpellKeys, 30)));
    rows.push_back(Skill(472, 0x408, kAnyEnemy, "タイムストップ", kOneStatus,
                         {.mp = 32, .ct = 30, .at = 20, .minRange = 0, .maxRange = 10, .area = 1, .shape = kEverything},
                         Status(kStun, kSureSuccess, kPlainKeys, 10), kOneLevel));
    rows.push_back(Skill(473, 0x30402, kOtherAllies, "疾風の軍勢", kOneStatus,
                         {.mp = 24, .ct = 50, .at = 20, .minRange = 0, .maxRange = 10, .area = 1, .shape = kEverything},
                         Status(kOnslaught, kSure, kPlainKeys, 30), kOneLevel));
    rows.push_back(Skill(474, 0x408, kUserOnly, "気分転換", kOneStatus | kSpecialResult,
                         {.mp = 0, .ct = 1, .at = 1, .minRange = 0, .maxRange = 1, .area = 0, .shape = kAroundUser},
                         Params({Status(kTaunt, kSure, kMoodKeys, 10, 5), SpecialResult(1)}), kOneLevel));
    rows.push_back(Skill(475, 0x40102, kNoSide, "メガグラビティー", kOneStatus | kLowStatuses, SpellReach(32, 60, 30, 6),
                         Params({Status(kBlownAway, kSureSuccess, kBlowAwayKeys, 1, 200),
                                 Status(LowStatuses({kGravity}), kSureSuccess, kSureKeys)}),
                         kOneLevel));
    rows.push_back(Skill(476, 0x408, kUserOnly, "絶対防御障壁", kHighStatuses, OnUser(24, 20, 30),
                         Status(HighStatuses({kPhysicalShield, kMagicShield}), kSure, kPlainKeys, 30), kOneLevel));
    rows.push_back(Skill(477, 0x20101, kNoSide, "ライフクラッシュ", kOneStatus, WeaponReach(8, 40, 15),
                         Status(kHpDown, kSure, kRaiseKeys, kDefault, {200, 500, 1000})));
    // The sanctuaries: one layout, a circle around the user or everything.
    const Layout sanctuary{.mp = 20, .ct = 15, .at = 30, .minRange = 0, .maxRange = 10, .area = 16};
    Layout around = sanctuary;
    around.shape = kAroundUser;
    Layout everywhere = sanctuary;
    everywhere.shape = kEverything;
    rows.push_back(Skill(478, 0x408, kAnyAlly, "堕ちたる聖域", kOneStatus | kMidStatuses, around,
                         Params({Status(kHidden, kSure, kPlainKeys, 60), Status(MidStatuses({kMole}), kSure, kPlainKeys, 1)}),
                         kOneLevel));
    rows.push_back(Skill(479, 0x60102, kNoSide, "精神の堕落", kMpAttack, SpellReach(20, 50, 30),
                         Attack(999, 0, kDark, 0, kNoSound), kOneLevel));
    rows.push_back(Skill(480, 0x408, kEveryAlly, "輝ける聖域", kCure | kHighStatuses, everywhere,
                         Params({Cure(kCureAll | LowStatuses({kTaunt}), 100, 0),
                                 Status(HighStatuses({kUnchanging, kFarSight}), kSure, kPlainKeys, 60)}),
                         kOneLevel));
    rows.push_back(Skill(481, 0x50102, kNoSide, "神罰", kHpAttack | kHits | kRandomUnit, SpellReach(24, 60, 40, 6),
                         Params({Attack(1600, kMagicFlags, kLight, 0, kNoSound), Hits(10)}), kOneLevel));
    // The general's defeat, played as a skill: no effect kinds.
    rows.push_back(Skill(482, 0x408, kAnyEnemy, "魔将軍を倒した！", 0,
                         {.mp = 0, .ct = 19, .at = 1, .minRange = 6, .maxRange = 8}, kNothing, kOneLevel));
    rows.push_back(Skill(483, 0x30101, kNoSide, "ロングトマホーク", kHpAttack, Ranged(5, 4, 35, 15),
                         Attack({100, 115, 130}, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound)));
    rows.push_back(Skill(484, 0x101, kNoSide, "八十八本足", kHpAttack | kHits, Ranged(1, 8, 10, 110),
                         Params({Attack(300, kCreatureFlags, kBlunt, 0, kBluntSound), Hits(88)}), kOneLevel));
    rows.push_back(Skill(485, 0x1000402, kAnyEnemy, "レクイエム", kMpAttack | kNoReflect, Ranged(6, 6, 30, 20, 12),
                         Attack({10, 20, 30}, kSongFlags, kDark, 0, kImplosionSound)));
    rows.push_back(Skill(486, 0x408, kAlliesBit18, "重力場", kOneStatus | kSpecialResult | kCountsAsOtherSide,
                         {.mp = 0, .ct = 40, .at = 10, .minRange = 0, .maxRange = kUnlimitedRange, .area = 12,
                          .shape = kAroundUser},
                         Params({Status(kGravity, kSureSuccess, kSureKeys, 10), SpecialResult(1)}), kOneLevel));
}

}  // namespace

std::vector<ComSkillRow> ComSkillRows366To486() {
    std::vector<ComSkillRow> rows;
    rows.reserve(121);
    AddSecretsAndBossMoves(rows);
    AddMachineSkills(rows);
    AddGoldAndForest(rows);
    AddBabylon(rows);
    AddMadnessAndPhantoms(rows);
    AddVanishings(rows);
    AddAngels(rows);
    AddLastStand(rows);
    return rows;
}

}  // namespace qm
