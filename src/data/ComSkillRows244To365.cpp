// Command skills 244 to 365: elemental weapon enchantments, songs, commands,
// the actions of the usable items (277 to 288), breaths, holds, evil eyes,
// summons and orders, five field effects, two rows without effect kinds, and
// the skills of a few single bosses (359 to 365 are the last boss's tricks).
//
// What is typed and what follows a rule:
// - Every row's name, class word, target word (as passed: the attack rows but
//   341, and the recoveries 273, 304 and 342, are passed without a side and
//   take it from the writer), effect mask and level count, and every status,
//   success, duration, element, power, hit count, summon, field effect and
//   special result the design names, are typed as designed.
// - Typed exactly as designed: rows 244, 246, 252, 256, 261, 263, 266, 271,
//   277, 278, 291, 297, 302, 304, 307, 313, 316, 322, 336, 340, 342, 351, 359,
//   360 and 365, and the groups: the elemental weapons (247-251), the songs
//   (272-275, 350, 354), the item actions (277-288), the commands (293, 294),
//   the breaths (263, 348), the holds (318, 319), the evil eyes (276, 326),
//   the perfect guards (332, 333), the equipment thefts (344, 345), the field
//   effects (320, 327, 346, 349, 359) and the orders (337-340).
// - The other numbers follow the named rules below; each says which rows use
//   it. Nothing changes by level that the design does not change: MP only in
//   316, 331 and 361, CT only in 269, 308, 311, 318, 319 and 342, reach only
//   in 259, 270, 312, 328, 335 and the designed summons 322 and 351, area only
//   in 264, 270, 289, 329, 335, 355 and 358.
// - The rules keep the range's known shape: CT 40 with AT 10 in 22 rows, 5
//   with 45 in the 13 rows of the item actions and 359, and 25 with 10, 20
//   with 30 and 30 with 20 in nine or ten rows each, every other pair in
//   fewer; minimum range 0 but in the nine weapon-reach rows (266, 267, 268,
//   302, 303, 325, 334, 352, 362: both ends -1) and in 307, 341 and 343; MP
//   at most 100 but in 297; CT 0 only in 261; AT 1 only in 307 and 340;
//   maximum range 999 only in 290, 291 and 306; area -1 only in 305.
#include <cstdint>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/ComSkillTemplates.h"
#include "data/EnemyNames.h"

namespace qm {
namespace {

using namespace skillrows;

constexpr int kTwoLevels = 2;  // 291 only

// ---- Words of these rows only ----------------------------------------------

constexpr std::uint32_t kAnyoneButUserNoSide = kAnyoneButUser;  // 273, 300, 304, 305: side from the class
constexpr std::uint32_t kFallenTargets = kEnemySide | kFallenOnly;  // 313: any fallen unit, enemies' side
constexpr std::int32_t kEnemiesOnlyNote = 0x100;  // 252: its attack spares allies
constexpr std::int32_t kNoMpRecoveryNote = 0x200;  // 291

// Rule: flags by kind of blow.
// - kTechniqueFlags where the weapon strikes (the weapon's element, or a
//   power in the hundreds like a weapon stroke): 266-268, 271, 295, 300,
//   302, 303, 305, 314, 318, 319, 324, 325, 328, 343, 352, 362.
// - kCreatureFlags, the breaths' flags, for a creature's own blow whose power
//   is in the breaths' thousands or its own element: 257, 258, 263, 265,
//   290, 315, 348.
// - kMagicFlags on every magic attack (0x40A0200 on 297 as designed).
// - Plain attacks, neither physical nor magic: fixed points through
//   針千本's flags for 335 and 341; a percentage without the physical bit for
//   334's blow on MP.
constexpr std::int32_t kFixedBlowFlags = 0x1C0000;
constexpr std::int32_t kPlainStrikeFlags = 0x8E100;
constexpr std::int32_t kTrapFlags = 0x21C0F41;       // 261
constexpr std::int32_t kBlastFlags = 0x10C0000;      // 291
constexpr std::int32_t kDarkWaveFlags = 0x40A0200;   // 297

// Rule: operand keys of a status entry.
// - Plain (0) for statuses on the user or allies, for every status a
//   special, a song at 100 % or an item lays, and for 吹飛ばし on a blow.
// - 5 for a status riding on a physical attack (the holds, 328, 352's
//   気絶), 6 for magic (the chance songs, 260, 323, 330, 347, 355).
// - As designed: 244 and 313 0x10000, 253 129 / 129 / 0, 263 0x400006, 336
//   0x50000, 344 and 345 7, 348 0x60006.

// Rule: 吹飛ばし on a blow takes the trap's form (261): sure, plain keys,
// value 1 10 and value 2 180, for the designed seconds (258, 324, 352).
Effects BlownAway(PerLevel seconds) { return Status(kBlownAway, kSure, kPlainKeys, seconds, 10, 180); }

// Rule: recoveries carry the 0x20000000 that every designed heal of this range
// carries; raising the fallen takes リザレクション's 0x22000000 (296); MP
// recoveries give their amount flat (operand 0), as the designed MP
// recoveries do: "激励" 4 MP whatever the cheerer's strength, "マインドバースト"
// 16, 32, 64.
constexpr std::int32_t kRaiseFlags = 0x22000000;
constexpr std::int32_t kMpRecoveryFlags = 0x20000000;

// Rule: hit sounds, one per kind of blow (the sounds are named in
// ComSkillTemplates.h): flames for 257; the rumble for eruptions, presses and
// quakes (258, 265, 295); a burst of light for many-element and light-and-dark
// spells (262, 330); the cut for sword and felling strokes (268, 303); a blunt
// blow for the hoe, clubs, tentacles and embraces (267, 290, 315, 325, 328,
// 352); the heavy blow for the dive, the rampage and the iron ball (300, 305,
// 314); a splash for water (323, 324); the implosion for 334's dark blow; the
// cutting wind for 335's leaves; the crash for 341's ramming; the shot for
// 343's throw and 362's rapid fire; the gust for 347's storm.

// ---- Costs ------------------------------------------------------------------
// Rule: MP by kind of skill.
constexpr std::int32_t kStrikeMp = 4;     // strikes: 257, 258, 267, 268, 290, 295, 300, 305, 314, 324, 325, 328, 334, 343, 352
constexpr std::int32_t kFlurryMp = 10;    // flurries, as 302: 303, 315, 362
constexpr std::int32_t kCreatureMp = 6;   // creatures' special attacks, as the holds: 265, 323, 335
constexpr std::int32_t kSpellMp = 16;     // attack spells: 262, 330, 347
constexpr std::int32_t kHexMp = 8;        // statuses on enemies and 308, as the weapons: 253, 255, 260, 308, 321, 355
// Statuses on every enemy of an area wider than 4, twice a hex, as the
// attack spells: 264, 289, 329, 358 ("ブラックアウト" blinds every enemy
// within 10 to 20 for 16, where "夜の帳" blinds radius 2 for 6).
constexpr std::int32_t kAreaHexMp = 16;
// Taunts over an area, as "大声" (2): 269, 270.
constexpr std::int32_t kTauntMp = 2;
// A status on an ally at a spell's reach, as its twin "カウンターニードル"
// (210) at its first level: 245.
constexpr std::int32_t kAllyStatusMp = 8;
constexpr std::int32_t kBlessingMp = 12;  // blessings on allies, as 349: 254, 301, 312
constexpr std::int32_t kRaiseMp = 20;     // 296, as 342
constexpr std::int32_t kBossTrickMp = 8;  // the last boss's buttons, as 359: 363, 364
// Nothing for what a special does to its user alone, as 244 (259, 292, 298,
// 299, 311, 317, 356, 357), for a theft-like hand on one enemy at reach 1, as
// the equipment thefts (309, 310), for the decoy an auto skill lays every
// second (306), for a call of followers, as 351 (353), and for 341,
// performed at once on 338's order.
constexpr std::int32_t kFree = 0;

// Rule: charge and action time (tenths of a second) by kind of skill.
constexpr std::int32_t kStrikeCt = 40, kStrikeAt = 10;      // the strikes above, and 341
constexpr std::int32_t kFlurryCt = 10, kFlurryAt = 40;      // flurries, as 302
constexpr std::int32_t kSelfCt = 25, kSelfAt = 10;          // statuses of several levels on oneself or allies, as 244: 245, 317
constexpr std::int32_t kBlessingCt = 20, kBlessingAt = 30;  // one-level blessings, as 304: 254, 301
constexpr std::int32_t kSpellCt = 30, kSpellAt = 20;        // attack spells, as the chance songs: 262, 330, 347
constexpr std::int32_t kHexCt = 35, kHexAt = 15;            // magic and tricks on enemies: 253, 260, 308 (AT), 309, 310, 355
constexpr std::int32_t kCurseCt = 25, kCurseAt = 15;        // specials' statuses on enemies and 312: 255, 264, 289, 312, 321, 329, 358
constexpr std::int32_t kQuickCt = 15, kQuickAt = 10;        // the user's own quick doings: 259, 292, 298, 299, 306, 356, 357
constexpr std::int32_t kButtonCt = 15, kButtonAt = 15;      // the last boss's buttons: 361, 363, 364
constexpr std::int32_t kBeastCt = 30, kBeastAt = 15;        // creatures' special attacks: 265, 323, 335
constexpr std::int32_t kLongCt = 60, kLongAt = 20;          // long charges, as 256: 296, 300
constexpr std::int32_t kShoutCt = 20, kShoutAt = 10;        // a spotlight and a cheer: 270, 331
// Taunts and the smoke act at once (AT 10) after their designed charge: 269, 311.
constexpr std::int32_t kAtOnceAt = 10;
// The summons' own reach and pace, as 351: 353.
constexpr std::int32_t kCallCt = 30, kCallAt = 10, kCallReach = 3;

// Rule: reach by kind of skill (areas as designed where they grow).
// Thrown and shot blows reach 5 (257, 314; 343 from 5 to 8), a jet 4 (324),
// an eruption 6 with an area of 3 (258), the dive 6 with an area of 1 (300);
// creatures' bodies reach 1 (265 area 2, 315); quakes, stenches, sprinklers
// and the blackout spread around the user (295 area 3, 321 3, 323 4, 264 and
// 289 as designed); the kamikaze strike reaches from 3 to 8; spells and
// magic on others reach 8 (attack spells in an area of 3 but 262), words 4
// (255), a cheer 4 (331); taking things off a target reaches 1 (309, 310).

// ---- Group templates -------------------------------------------------------

// The elemental weapons: "属性付与" of one element (its table index) on the
// user's weapon.
ComSkillRow ElementalWeapon(std::int32_t id, std::uint32_t school, const char* name, std::int32_t elementIndex) {
    return Skill(id, kSupport | kMagic | School(school), kUserOnly, name, kOneStatus, OnUser(8, 25, 10, kAroundUser),
                 Status(kElementEdge, kSure, kPlainKeys, {30, 45, 60}, elementIndex));
}

// The songs that take hold by chance (272, 350, 354): they cannot be reflected.
ComSkillRow ChanceSong(std::int32_t id, const char* name, std::uint64_t kind, const Effects& statuses) {
    return Skill(id, kSong | kSupport | kMagic, kEnemySide, name, kind | kNoReflect,
                 {.mp = 6, .ct = 30, .at = 20, .minRange = 0, .maxRange = 6, .area = 4}, statuses);
}

// The songs that stir enemies (274, 275): a sure status with its value 1.
ComSkillRow StirringSong(std::int32_t id, const char* name, StatusId status, std::int32_t value1) {
    return Skill(id, kSong | kSupport | kMagic, kEnemiesOnly, name, kOneStatus | kNoReflect,
                 {.mp = 8, .ct = 20, .at = 30, .minRange = 0, .maxRange = 6, .area = 4},
                 Status(status, kSure, kPlainKeys, {30, 40, 50}, value1));
}

// The item actions: the used item's values replace the entries at the two
// item-use positions (255: none).
ComSkillRow ItemAction(std::int32_t id, std::uint32_t side, const char* name, std::uint64_t kind, Values effect,
                       std::int32_t first, std::int32_t second) {
    return Skill(id, kSupport | kItem, side, name, kind | kItemUse,
                 {.mp = 0, .ct = 5, .at = 45, .minRange = 0, .maxRange = 4}, Params({effect, ItemUse(first, second)}),
                 kOneLevel);
}

// The commands: a status on allies around the user for a minute.
ComSkillRow Command(std::int32_t id, const char* name, StatusId status) {
    return Skill(id, kSupport | kTechnique | School(2), kAlliesOnly, name, kOneStatus,
                 {.mp = 8, .ct = 25, .at = 10, .minRange = 0, .maxRange = 3, .area = 8, .shape = kAroundUser},
                 Status(status, kSure, kPlainKeys, 60, 25), kOneLevel);
}

// The breaths: a fan of 120 degrees, a dark blow and a lowering status.
ComSkillRow Breath(std::int32_t id, const char* name, StatusId status, PerLevel success, std::int32_t keys,
                   std::int32_t value1) {
    return Skill(id, kAttack | kTechnique, kNoSide, name, kHpAttack | kOneStatus, Fan(16, 55, 10),
                 Attack({4000, 7000, 10000}, kCreatureFlags, kDark, 0, kGustSound) +
                     Status(status, success, keys, kDefault, value1));
}

// The holds: a blunt hold whose statuses take hold at 40 %.
ComSkillRow Hold(std::int32_t id, const char* name, std::int32_t statuses) {
    return Skill(id, kAttack | kTechnique, kNoSide, name, kHpAttack | kLowStatuses,
                 {.mp = 6, .ct = {35, 25, 15}, .at = 15, .minRange = 0, .maxRange = 1},
                 Params({Attack(100, kTechniqueFlags, kBlunt, 0, kCrashSound), Status(statuses, 40, kTechniqueKeys)}));
}

// The perfect guards: a wall against one kind of harm.
ComSkillRow PerfectGuard(std::int32_t id, const char* name, StatusId status) {
    return Skill(id, kSupport | kSpecial, kUserOnly, name, kOneStatus, OnUser(20, 40, 10, kAroundUser),
                 Status(status, kSure, kPlainKeys, {30, 60, 120}));
}

// The equipment thefts: they differ only in what their action takes.
ComSkillRow EquipmentTheft(std::int32_t id, const char* name, std::int32_t variant) {
    return Skill(id, kSupport | kSpecial, kEnemiesOnly, name, kOneStatus | kSpecialResult | kBit35,
                 Ranged(1, 0, 40, 10), Status(kNoEquipmentChange, {80, 100, 120}, kToolKeys) + SpecialResult(variant));
}

// The field effects: map-option bits set on the user's map.
ComSkillRow FieldEffectRow(std::int32_t id, std::uint32_t classWord, const char* name, const Layout& layout,
                           PerLevel optionBits, int levelCount) {
    return Skill(id, classWord, kUserOnly, name, kFieldEffect, layout, FieldEffect(optionBits), levelCount);
}
Layout FieldLayout(std::int32_t mp) { return OnUser(mp, 20, 30); }

// The orders: the targets perform the order's skill (337 to 339), or answer
// it (340, no effect kind).
ComSkillRow Order(std::int32_t id, std::uint32_t target, const char* name, std::uint64_t mask, const Layout& layout,
                  const Effects& effects) {
    return Skill(id, kSupport | kSpecial, target, name, mask, layout, effects, kOneLevel);
}

// ---- Rows -------------------------------------------------------------------

void AddEnchantmentsAndEruptions(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(244, kSupport | kSpecial, kUserOnly, "メタルスキン", kOneStatus, OnUser(0, 25, 10),
                         Status(kHpUp, kSure, 0x10000, 999, {50, 100, 200})));
    rows.push_back(Skill(245, kSupport | kSpecial, kAllySide, "ロングカウンター", kOneStatus,
                         SpellReach(kAllyStatusMp, kSelfCt, kSelfAt), Status(kPainShare, kSure, kPlainKeys, {30, 45, 60})));
    rows.push_back(Skill(246, 0x50102, kNoSide, "レイ", kHpAttack, SpellReach(50, 130, 40),
                         Attack({16000, 20000, 24000}, kMagicFlags, kLight, 0, kSlashSound)));
    rows.push_back(ElementalWeapon(247, 5, "シャインウェポン", 8));
    rows.push_back(ElementalWeapon(248, 1, "フレイムウェポン", 4));
    rows.push_back(ElementalWeapon(249, 2, "フリーズウェポン", 5));
    rows.push_back(ElementalWeapon(250, 3, "ウインドウェポン", 6));
    rows.push_back(ElementalWeapon(251, 4, "ストーンウェポン", 7));
    // Harms enemies and heals allies in one fall of feathers.
    rows.push_back(Skill(252, 0x50402, kEnemySide, "エンジェルフェザー", kHpAttack | kHpRecovery | kFriendAndFoe,
                         {.mp = 100, .ct = 5, .at = 25, .minRange = 0, .maxRange = 8, .area = 12, .shape = kAroundUser},
                         Attack({16000, 32000, 48000}, kMagicFlags, kLight, kEnemiesOnlyNote, kFeatherSound) +
                             Recover({16000, 32000, 48000}, 0x400006)));
    // Sure only from level 2, and its level-3 success no longer scaled.
    rows.push_back(Skill(253, kSupport | kMagic, kEnemySide, "強制送還", kOneStatus, SpellReach(kHexMp, kHexCt, kHexAt),
                         Status(kRecall, {50, 100, 100}, {129, 129, 0})));
    rows.push_back(Skill(254, 0x50402, kAllySide, "安全確保", kOneStatus, SpellReach(kBlessingMp, kBlessingCt, kBlessingAt),
                         Status(kPhoenix, kSure, kPlainKeys, 60, {100, 1000, 100000})));
    rows.push_back(Skill(255, kSupport | kSpecial, kEnemiesOnly, "罵詈雑言", kLowStatuses,
                         Ranged(4, kHexMp, kCurseCt, kCurseAt),
                         Status(LowStatuses({kBerserk, kTaunt}), kSure, kPlainKeys, {15, 20, 25})));
    rows.push_back(Skill(256, 0x10102, kNoSide, "聖浄の炎", kHpAttack, SpellReach(8, 60, 20, 6),
                         Attack(5000, kMagicFlags, kUndead, 0, kHeavyBlowSound), kOneLevel));
    rows.push_back(Skill(257, kAttack | kTechnique, kNoSide, "溶岩弾", kHpAttack, Ranged(5, kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack({2400, 3600, 4800}, kCreatureFlags, kFire, 0, kFireSound)));
    rows.push_back(Skill(258, kAttack | kTechnique, kNoSide, "大噴火", kHpAttack | kOneStatus,
                         Ranged(6, kStrikeMp, kStrikeCt, kStrikeAt, 3),
                         Attack({3200, 6400, 9600}, kCreatureFlags, kFire, 0, kRumbleSound) + BlownAway(1)));
    rows.push_back(Skill(259, kSupport | kSpecial, kUserOnly, "マグマフィールド", kSpecialResult,
                         {.mp = kFree, .ct = kQuickCt, .at = kQuickAt, .minRange = 0, .maxRange = {5, 8, 10}},
                         SpecialResult(1)));
    rows.push_back(Skill(260, 0x10402, kEnemySide, "狂乱の宴", kOneStatus, SpellReach(kHexMp, kHexCt, kHexAt, 3),
                         Status(kBerserk, {45, 55, 65}, kSpellKeys)));
    // The trap: no medium, no charge, a power basis by operand; level 3 as 2.
    rows.push_back(Skill(261, kAttack | kSubjectGa, kNoSide, "トラップに掛かった", kHpAttack | kOneStatus,
                         Ranged(1, 0, 0, 5),
                         Attack({25, 30, 30}, kTrapFlags, kFire, 0, kTrapSound) +
                             Status(kBlownAway, kSure, kPlainKeys, 1, 10, 180)));
    rows.push_back(Skill(262, kAttack | kMagic, kNoSide, "テトラシュート", kHpAttack, SpellReach(kSpellMp, kSpellCt, kSpellAt),
                         Attack({130, 140, 150}, kMagicFlags, kFire | kIce | kWind | kEarth, 0, kFlashSound)));
    rows.push_back(Breath(263, "ロトンブレス", kHpDown, kSure, 0x400006, 30));
    rows.push_back(Skill(264, kSupport | kSpecial, kEnemySide, "ブラックアウト", kOneStatus,
                         OnUser(kAreaHexMp, kCurseCt, kCurseAt, kAroundUser, {10, 15, 20}),
                         Status(kBlind, 500, kPlainKeys)));
    rows.push_back(Skill(265, kAttack | kSpecial, kNoSide, "ピッグプレス", kHpAttack,
                         Ranged(1, kCreatureMp, kBeastCt, kBeastAt, 2),
                         Attack({1000, 2000, 3000}, kCreatureFlags, kBlunt, 0, kRumbleSound)));
}

void AddHarvestsSongsAndItems(std::vector<ComSkillRow>& rows) {
    // Heals the user only when the blow kills.
    rows.push_back(Skill(266, 0x30101, kNoSide, "屠殺", kHpAttack | kHpRecovery | kMpRecovery | kOnDefeatOnly,
                         WeaponReach(4, 40, 10),
                         Attack(150, kTechniqueFlags, kBeast | kInsect | kReptile | kDragon, 0, kCrashSound) +
                             Recover({50, 75, 100}, 0x20200001) + Recover({15, 30, 50}, 0x20200002)));
    rows.push_back(Skill(267, 0x30101, kNoSide, "開墾", kHpAttack | kSpecialResult | kOnDefeatOnly,
                         WeaponReach(kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack({150, 175, 200}, kTechniqueFlags, kMatter, 0, kBluntSound) + SpecialResult(0)));
    rows.push_back(Skill(268, 0x30101, kNoSide, "伐採", kHpAttack | kSpecialResult | kOnDefeatOnly,
                         WeaponReach(kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack({150, 175, 200}, kTechniqueFlags, kPlant, 0, kSlashSound) + SpecialResult(0)));
    rows.push_back(Skill(269, kSupport | kSpecial, kEnemiesOnly, "高笑い", kOneStatus,
                         OnUser(kTauntMp, {25, 20, 15}, kAtOnceAt, kAroundUser, 4),
                         Status(kTaunt, {200, 400, 999}, kPlainKeys)));
    rows.push_back(Skill(270, kSupport | kSpecial, kEnemiesOnly, "スポットライト", kOneStatus,
                         {.mp = kTauntMp, .ct = kShoutCt, .at = kShoutAt, .minRange = 0, .maxRange = {3, 4, 5},
                          .area = {4, 6, 8}},
                         Status(kTaunt, kSure, kPlainKeys)));
    rows.push_back(Skill(271, 0x10101, kNoSide, "剣の舞", kHpAttack | kHits | kRandomUnit, Ranged(2, 4, 20, 30, 4),
                         Attack({25, 30, 35}, kTechniqueFlags, kWeaponElement, 0, kSlashSound) + Hits(4)));
    rows.push_back(ChanceSong(272, "誘惑の歌", kOneStatus, Status(kConfusion, {40, 45, 55}, kSpellKeys)));
    rows.push_back(Skill(273, kSong | kRecovery | kMagic, kAnyoneButUserNoSide, "癒しの歌", kHpRecovery | kNoReflect,
                         {.mp = 6, .ct = 30, .at = 20, .minRange = 0, .maxRange = 3, .area = 4, .shape = kAroundUser},
                         Recover({50, 75, 100}, 0x20000049)));
    rows.push_back(StirringSong(274, "激情の歌", kAnger, 30));
    rows.push_back(StirringSong(275, "悲哀の歌", kPatience, 25));
    rows.push_back(Skill(276, kSupport | kSpecial, kEnemiesOnly, "魅了の邪眼", kOneStatus | kSightRequired,
                         SpellReach(20, 55, 10), Status(kDomination, {50, 75, 100}, kPlainKeys, 30)));
    // The placeholders the items overwrite: 277's empty mask, 283's 0 s.
    rows.push_back(ItemAction(277, kAllySide, "パワーアップ", kMidStatuses, Status(0, kSure, kPlainKeys), 0, kNoPosition));
    rows.push_back(ItemAction(278, kAllySide, "カウンター", kOneStatus, Status(kPainShare, kSure, kPlainKeys, 30, 100, 2),
                              3, 4));
    rows.push_back(ItemAction(279, kAllySide, "コンセントレイト", kOneStatus, SureStatus(kGuidance), 4, kNoPosition));
    rows.push_back(ItemAction(280, kAllySide, "リフレクト", kOneStatus, SureStatus(kReflect), 4, kNoPosition));
    rows.push_back(ItemAction(281, kAllySide, "レジスト", kOneStatus, SureStatus(kImmunity), 3, kNoPosition));
    rows.push_back(ItemAction(282, kAllySide, "バリアー", kOneStatus, SureStatus(kBarrier), 4, kNoPosition));
    rows.push_back(ItemAction(283, kEnemySide, "ポイズン", kOneStatus, Status(kPoison, 200, kPlainKeys, 0), 3, kNoPosition));
    rows.push_back(ItemAction(284, kEnemySide, "パワーダウン", kLowStatuses,
                              Status(LowStatuses({kStrengthDown, kMagicDown}), 200, kPlainKeys), kNoPosition, kNoPosition));
    rows.push_back(ItemAction(285, kEnemySide, "バインド", kLowStatuses,
                              Status(LowStatuses({kParalysis, kSilence}), 200, kPlainKeys), kNoPosition, kNoPosition));
    rows.push_back(ItemAction(286, kEnemySide, "アングリー", kLowStatuses,
                              Status(LowStatuses({kBerserk, kConfusion}), 200, kPlainKeys), kNoPosition, kNoPosition));
    rows.push_back(ItemAction(287, kEnemySide, "リリース", kOneStatus, Status(kDispel, 300, kPlainKeys), kNoPosition,
                              kNoPosition));
    rows.push_back(ItemAction(288, kEnemySide, "ストーン", kOneStatus, Status(kPetrify, 150, kPlainKeys), kNoPosition,
                              kNoPosition));
}

void AddTentaclesToTeleport(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(289, kSupport | kSpecial, kEnemySide, "足がらめ", kOneStatus,
                         OnUser(kAreaHexMp, kCurseCt, kCurseAt, kAroundUser, {6, 8, 10}),
                         Status(kLegInjury, {60, 80, 100}, kPlainKeys)));
    rows.push_back(Skill(290, kAttack | kTechnique, kNoSide, "タコ足", kHpAttack,
                         Ranged(kUnlimitedRange, kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack(500, kCreatureFlags, kBlunt, 0, kBluntSound), kOneLevel));
    // The only two-level row: the second charge is the weaker.
    rows.push_back(Skill(291, 0x40101, kNoSide, "炸薬", kHpAttack, Ranged(kUnlimitedRange, 0, 40, 10, 1),
                         Attack({3000, 2000, 2000}, kBlastFlags, kBlunt | kFire, kNoMpRecoveryNote, kHeavyBlowSound),
                         kTwoLevels));
    rows.push_back(Skill(292, kSupport | kSpecial, kUserOnly, "リサイクル", kOneStatus, OnUser(kFree, kQuickCt, kQuickAt),
                         Status(kRecycle, kSure, kPlainKeys, 30), kOneLevel));
    rows.push_back(Command(293, "防衛の号令", kPatience));
    rows.push_back(Command(294, "攻撃の号令", kAnger));
    rows.push_back(Skill(295, 0x30101, kNoSide, "驚天動地", kHpAttack | kHits,
                         OnUser(kStrikeMp, kStrikeCt, kStrikeAt, kAroundUser, 3),
                         Params({Attack(200, kTechniqueFlags, kWind | kEarth | kWeaponElement, 0, kRumbleSound), Hits(2)}),
                         kOneLevel));
    rows.push_back(Skill(296, 0x50202, kFallenAllies, "生命の息吹", kHpRecovery, SpellReach(kRaiseMp, kLongCt, kLongAt),
                         Recover(1, kRaiseFlags), kOneLevel));
    rows.push_back(Skill(297, 0x60102, kNoSide, "闇の波動", kHpAttack, SpellReach(1024, 300, 50, 12),
                         Attack(1000, kDarkWaveFlags, kDark, 0, kRumbleSound), kOneLevel));
    rows.push_back(Skill(298, kSupport | kSpecial, kUserOnly, "神風の構え", kOneStatus, OnUser(kFree, kQuickCt, kQuickAt),
                         Status(kKamikaze, kSure, kPlainKeys, 120), kOneLevel));
    rows.push_back(Skill(299, kSupport | kSpecial, kUserOnly, "韋駄天", kOneStatus, OnUser(kFree, kQuickCt, kQuickAt),
                         Status(kFleetFoot, kSure, kPlainKeys, 45), kOneLevel));
    rows.push_back(Skill(300, 0x20101, kAnyoneButUserNoSide, "スカイダイビング", kHpAttack | kBit15 | kChargeGuard,
                         Ranged(6, kStrikeMp, kLongCt, kLongAt, 1),
                         Attack(750, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound), kOneLevel));
    rows.push_back(Skill(301, kSupport | kMagic, kAllySide, "ルーンの光", kMidStatuses,
                         SpellReach(kBlessingMp, kBlessingCt, kBlessingAt),
                         Status(MidStatuses({kStrengthUp, kMagicUp, kSpeedUp, kHpUp}), kSure, kPlainKeys), kOneLevel));
    // 256 hits: the help shows "？" for the count.
    rows.push_back(Skill(302, 0x10101, kNoSide, "狂月紅", kHpAttack | kHits, WeaponReach(10, 10, 40),
                         Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kSlashSound), Hits(256)}), kOneLevel));
    rows.push_back(Skill(303, 0x10101, kNoSide, "十三時計", kHpAttack | kHits, WeaponReach(kFlurryMp, kFlurryCt, kFlurryAt),
                         Params({Attack(35, kTechniqueFlags, kWeaponElement, 0, kSlashSound), Hits(13)}), kOneLevel));
    rows.push_back(Skill(304, kRecovery | kSpecial, kAnyoneButUserNoSide, "高貴なる義務",
                         kHpRecovery | kCure | kExtraHpCost,
                         {.mp = 0, .ct = 20, .at = 30, .minRange = 0, .maxRange = 4, .area = 8, .shape = kAroundUser},
                         Params({Recover(100, 0x2000004A),
                                 Cure(LowStatuses({kSleep, kBerserk, kConfusion, kPoison, kParalysis, kSilence, kBlind,
                                                   kArmInjury, kLegInjury, kStrengthDown, kMagicDown, kSpeedDown,
                                                   kDefenceDown, kDispel}),
                                      100, 130),
                                 ExtraCost(100, 1)}),
                         kOneLevel));
    // Within the user's own reach and area, friend and foe alike.
    rows.push_back(Skill(305, 0x30101, kAnyoneButUserNoSide, "大暴れ", kHpAttack | kFriendAndFoe,
                         {.mp = kStrikeMp, .ct = kStrikeCt, .at = kStrikeAt, .minRange = 0, .maxRange = kUsers,
                          .area = kUsers, .shape = kAroundUser},
                         Attack(100, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound), kOneLevel));
    rows.push_back(Skill(306, kSupport | kSpecial, kAllySide | kUserQualifies, "デコイ",
                         kOneStatus | kSpecialResult | kCountsAsOtherSide,
                         Ranged(kUnlimitedRange, kFree, kQuickCt, kQuickAt),
                         Params({Status(kTaunt, kSure, kPlainKeys), SpecialResult(1)}), kOneLevel));
    // Its action plays the last boss's defeat; the hits apply nothing.
    rows.push_back(Skill(307, kSupport | kSpecial, kEnemySide, "魔王を倒した！", 0,
                         {.mp = 0, .ct = 19, .at = 1, .minRange = 6, .maxRange = 8}, kNothing, kOneLevel));
    rows.push_back(Skill(308, kSupport | kMagic, kEnemySide, "テレポート", kSpecialResult,
                         SpellReach(kHexMp, {55, 40, 25}, kHexAt), SpecialResult(1)));
}

void AddDisarmsToTwilight(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(309, kSupport | kSpecial, kEnemiesOnly, "武装解除", kOneStatus | kSpecialResult,
                         Ranged(1, kFree, kHexCt, kHexAt),
                         Status(kNoEquipmentChange, kSure, kPlainKeys, {30, 45, 60}) + SpecialResult(1)));
    rows.push_back(Skill(310, kSupport | kSpecial, kEnemiesOnly, "食い荒らし", kSpecialResult,
                         Ranged(1, kFree, kHexCt, kHexAt), SpecialResult(1)));
    rows.push_back(Skill(311, kSupport | kSpecial, kUserOnly, "煙に巻く", kOneStatus, OnUser(kFree, {40, 30, 20}, kAtOnceAt),
                         Status(kMole, kSure, kPlainKeys, 1)));
    rows.push_back(Skill(312, kSupport | kMagic, kAllySide, "蝶々の加護", kMidStatuses,
                         {.mp = kBlessingMp, .ct = kCurseCt, .at = kCurseAt, .minRange = 0, .maxRange = {8, 12, 99}},
                         Status(MidStatuses({kStrengthUp, kMagicUp, kSpeedUp}), kSure, kPlainKeys)));
    // Eats a fallen unit: the target is handed on as the attacker.
    rows.push_back(Skill(313, kSupport | kTechnique, kFallenTargets, "屍肉あさり",
                         kHpRecovery | kMidStatuses | kHandOnTarget | kSpecialResult, Ranged(1, 0, 40, 10),
                         Params({Recover(1500, 0x20000001),
                                 Status(MidStatuses({kStrengthUp, kMagicUp, kSpeedUp}), kSure, 0x10000, 180, 1),
                                 SpecialResult(1)}),
                         kOneLevel));
    rows.push_back(Skill(314, kAttack | kTechnique, kNoSide, "鉄球投げ", kHpAttack, Ranged(5, kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack({2500, 5000, 7500}, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound)));
    rows.push_back(Skill(315, kAttack | kTechnique, kNoSide, "十本足", kHpAttack | kHits,
                         Ranged(1, kFlurryMp, kFlurryCt, kFlurryAt),
                         Attack({300, 450, 600}, kCreatureFlags, kBlunt, 0, kBluntSound) + Hits(10)));
    rows.push_back(Skill(316, kSupport | kSpecial, kUserOnly, "鳴き声", kSummon,
                         {.mp = {2, 4, 6}, .ct = 50, .at = 10, .minRange = 0, .maxRange = 3},
                         Summon(Enemy("クロボー", 1), Enemy("クロボー", 2), Enemy("ガーゴイル", 1))));
    rows.push_back(Skill(317, kSupport | kSpecial, kUserOnly, "呪力の開放", kOneStatus, OnUser(kFree, kSelfCt, kSelfAt),
                         Status(kCursePower, kSure, kPlainKeys, {60, 120, 240})));
    rows.push_back(Hold(318, "絞め落とし", LowStatuses({kSleep, kMagicDown})));
    rows.push_back(Hold(319, "十字固め", LowStatuses({kParalysis, kStrengthDown})));
    rows.push_back(FieldEffectRow(320, 0x20402, "大寒波", FieldLayout(24), {0x63200, 0x64B00, 0x66400}, kThreeLevels));
    rows.push_back(Skill(321, kSupport | kSpecial, kEnemySide, "悪臭", kOneStatus,
                         OnUser(kHexMp, kCurseCt, kCurseAt, kAroundUser, 3), Status(kSilence, 50, kPlainKeys)));
    // Launched units come by the summon kind; level 3 calls index 0.
    rows.push_back(Skill(322, kSupport | kSpecial, kUserOnly, "オプション射出", kSummon,
                         {.mp = 0, .ct = 30, .at = 10, .minRange = 0, .maxRange = {3, 2, 3}},
                         Summon(Enemy("補助消火ユニット", 4), Enemy("デコイバルーン", 6), Enemy("ブルースライム", 1))));
    rows.push_back(Skill(323, kAttack | kSpecial, kNoSide, "スプリンクラー", kHpAttack | kLowStatuses,
                         OnUser(kCreatureMp, kBeastCt, kBeastAt, kAroundUser, 4),
                         Params({Attack(1600, kMagicFlags, kIce, 0, kSplashSound),
                                 Status(LowStatuses({kStrengthDown, kDefenceDown}), 50, kSpellKeys)}),
                         kOneLevel));
    rows.push_back(Skill(324, kAttack | kTechnique, kNoSide, "ウォータージェット", kHpAttack | kOneStatus,
                         Ranged(4, kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack(200, kTechniqueFlags, kIce, 0, kSplashSound) + BlownAway({1, 1, 2})));
    rows.push_back(Skill(325, 0x30101, kNoSide, "叩き割る", kHpAttack, WeaponReach(kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack(150, kTechniqueFlags, kWeaponElement, 0, kBluntSound), kOneLevel));
    rows.push_back(Skill(326, kSupport | kSpecial, kEnemiesOnly, "石化の邪眼", kOneStatus | kSightRequired,
                         SpellReach(10, 30, 20), Status(kPetrify, {50, 100, 200}, kPlainKeys)));
    rows.push_back(FieldEffectRow(327, 0x20402, "雪化粧の神隠し", FieldLayout(24), 0x2000001, kOneLevel));
    rows.push_back(Skill(328, kAttack | kTechnique, kNoSide, "抱擁", kHpAttack | kOneStatus | kBit15,
                         {.mp = kStrikeMp, .ct = kStrikeCt, .at = kStrikeAt, .minRange = 0, .maxRange = {1, 2, 99}},
                         Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kBluntSound),
                                 Status(kDeath, kSure, kTechniqueKeys)})));
    rows.push_back(Skill(329, kSupport | kSpecial, kEnemySide, "呪いの殻", kOneStatus,
                         SpellReach(kAreaHexMp, kCurseCt, kCurseAt, {4, 8, 16}),
                         Status(kCurseShell, kSure, kPlainKeys, {30, 90, 240})));
    rows.push_back(Skill(330, 0x70102, kNoSide, "トワイライト", kHpAttack | kLowStatuses,
                         SpellReach(kSpellMp, kSpellCt, kSpellAt, 3),
                         Attack({2000, 3000, 4000}, kMagicFlags, kLight | kDark, 0, kFlashSound) +
                             Status(LowStatuses({kStrengthDown, kMagicDown}), {50, 60, 70}, kSpellKeys)));
}

void AddCheersOrdersAndBossTricks(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(331, kSupport | kSpecial, kOtherAllies, "激励", kMpRecovery,
                         {.mp = {12, 10, 8}, .ct = kShoutCt, .at = kShoutAt, .minRange = 0, .maxRange = 4},
                         Recover(4, kMpRecoveryFlags)));
    rows.push_back(PerfectGuard(332, "完全物理防御", kPhysicalShield));
    rows.push_back(PerfectGuard(333, "完全魔法防御", kMagicShield));
    rows.push_back(Skill(334, 0x20101, kNoSide, "マインドクラッシュ", kMpAttack, WeaponReach(kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack({12, 16, 20}, kPlainStrikeFlags, kDark, 0, kImplosionSound)));
    rows.push_back(Skill(335, kAttack | kSpecial, kNoSide, "木の葉乱舞", kHpAttack | kLowStatuses,
                         {.mp = kCreatureMp, .ct = kBeastCt, .at = kBeastAt, .minRange = 0, .maxRange = {2, 3, 4},
                          .area = {4, 5, 6}},
                         Attack({2000, 3000, 4000}, kFixedBlowFlags, kSlash | kWind, 0, kWindBladeSound) +
                             Status(LowStatuses({kArmInjury, kLegInjury}), {80, 100, 120}, kPlainKeys)));
    // The pack leader calls ten wolves and rouses its side.
    rows.push_back(Skill(336, kSupport | kSpecial, kUserOnly, "長の遠吠え", kSummon | kMidStatuses | kHighStatuses,
                         Ranged(3, 6, 30, 20),
                         Params({Summon(EnemyIndexByName("おおかみ"), 10),
                                 Status(MidStatuses({kStrengthUp, kMagicUp, kSpeedUp}), kSure, 0x50000, kDefault, 100),
                                 Status(HighStatuses({kFarSight}), kSure, kPlainKeys, 999, 100)}),
                         kOneLevel));
    // 337 makes its targets perform 306, 338 perform 341, 339 perform 340.
    rows.push_back(Order(337, kEnemySide, "集中攻撃命令", kSpecialResult, Ranged(8, 8, 10, 15), SpecialResult(1)));
    rows.push_back(Order(338, kAllySide, "最終突撃命令", kSpecialResult,
                         {.mp = 16, .ct = 70, .at = 10, .minRange = 0, .maxRange = 4, .area = 8, .shape = kAroundUser},
                         SpecialResult(1)));
    rows.push_back(Order(339, kUserOnly, "集合命令", kSpecialResult,
                         {.mp = 0, .ct = 15, .at = 10, .minRange = 0, .maxRange = 1, .area = 10, .shape = kEverything},
                         SpecialResult(1)));
    rows.push_back(Order(340, kAllySide, "召集に応じる", 0, Ranged(8, 0, 4, 1), kNothing));
    rows.push_back(Skill(341, kAttack | kTechnique, kEnemiesOnly, "カミカゼストライク", kHpAttack | kBit15 | kUserDies,
                         {.mp = kFree, .ct = kStrikeCt, .at = kStrikeAt, .minRange = 3, .maxRange = 8},
                         Attack(1000, kFixedBlowFlags, kBlunt, 0, kCrashSound), kOneLevel));
    rows.push_back(Skill(342, kRecovery | kMagic, kPetrifiedOnly, "石削の波動", kCure,
                         {.mp = 20, .ct = {110, 70, 30}, .at = 30, .minRange = 0, .maxRange = 8, .area = 20,
                          .shape = kAroundUser},
                         Cure(LowStatuses({kPetrify}), 100, 0)));
    rows.push_back(Skill(343, 0x20101, kNoSide, "ホーミングスロー", kHpAttack,
                         {.mp = kStrikeMp, .ct = kStrikeCt, .at = kStrikeAt, .minRange = 5, .maxRange = 8},
                         Attack({100, 115, 130}, kTechniqueFlags, kWeaponElement, 0, kShotSound)));
    rows.push_back(EquipmentTheft(344, "武器強奪", 2));
    rows.push_back(EquipmentTheft(345, "防具強奪", 3));
    rows.push_back(FieldEffectRow(346, 0x20402, "大嵐", FieldLayout(24), 0x4000000, kOneLevel));
    rows.push_back(Skill(347, 0x80102, kNoSide, "サンダーストーム", kHpAttack | kLowStatuses,
                         SpellReach(kSpellMp, kSpellCt, kSpellAt, 3),
                         Attack({2000, 3000, 4000}, kMagicFlags, kFire | kWind, 0, kGustSound) +
                             Status(LowStatuses({kParalysis, kStun}), {40, 50, 60}, kSpellKeys)));
    rows.push_back(Breath(348, "ダークブレス", kBlind, {50, 60, 70}, 0x60006, 25));
    rows.push_back(FieldEffectRow(349, 0x60402, "漆黒のヴェール", FieldLayout(12), 0x1, kOneLevel));
    rows.push_back(ChanceSong(350, "平和の歌", kLowStatuses,
                              Status(LowStatuses({kParalysis, kSilence}), {40, 50, 60}, kSpellKeys)));
    // Levels 2 and 3 call one enemy of index 0, as designed.
    rows.push_back(Skill(351, kSupport | kSpecial, kUserOnly, "プロデューサ呼び", kSummon,
                         {.mp = 0, .ct = 30, .at = 10, .minRange = 0, .maxRange = {2, 2, 3}},
                         Summon(Enemy("プロデューサさん", 1), Enemy("ブルースライム", 1), Enemy("ブルースライム", 1))));
    rows.push_back(Skill(352, kAttack | kTechnique, kNoSide, "触らないでください", kHpAttack | kOneStatus | kLowStatuses,
                         WeaponReach(kStrikeMp, kStrikeCt, kStrikeAt),
                         Attack(100, kTechniqueFlags, kBlunt | kWeaponElement, 0, kBluntSound) + BlownAway({1, 2, 3}) +
                             Status(LowStatuses({kStun}), 50, kTechniqueKeys)));
    rows.push_back(Skill(353, kSupport | kSpecial, kUserOnly, "コンサート手配", kSummon,
                         Ranged(kCallReach, kFree, kCallCt, kCallAt),
                         Summon(Enemy("人魚", 16), Enemy("ブルースライム", 1), Enemy("ブルースライム", 1))));
    rows.push_back(ChanceSong(354, "怨み節", kOneStatus, Status(kPoison, {45, 55, 65}, kSpellKeys)));
    rows.push_back(Skill(355, 0x60402, kEnemySide, "アンチヒール", kOneStatus, SpellReach(kHexMp, kHexCt, kHexAt, {0, 4, 12}),
                         Status(kHpDown, kSure, kSpellKeys)));
    rows.push_back(Skill(356, kSupport | kSpecial, kUserOnly, "どうもありがとう", kSpecialResult | kUserDies,
                         OnUser(kFree, kQuickCt, kQuickAt), SpecialResult(1), kOneLevel));
    rows.push_back(Skill(357, kSupport | kSpecial, kUserOnly, "マインドバースト", kMpRecovery,
                         OnUser(kFree, kQuickCt, kQuickAt), Recover({16, 32, 64}, kMpRecoveryFlags)));
    rows.push_back(Skill(358, kSupport | kSpecial, kEnemySide, "禁止令", kOneStatus,
                         SpellReach(kAreaHexMp, kCurseCt, kCurseAt, {2, 4, 8}),
                         Status(kForbiddance, kSure, kPlainKeys, {30, 45, 60})));
    rows.push_back(FieldEffectRow(359, kSupport | kSpecial, "8ビットの記憶", OnUser(8, 5, 45), 0x8000000, kOneLevel));
    rows.push_back(Skill(360, kSupport | kSpecial, kEnemySide, "838861枚", kHpChange, SpellReach(12, 55, 55),
                         Change(4, kSure, kPlainKeys), kOneLevel));
    rows.push_back(Skill(361, kSupport | kSpecial, kUserOnly, "↑↑↓↓←→AB", kMidStatuses,
                         OnUser({16, 14, 12}, kButtonCt, kButtonAt),
                         Status(MidStatuses({kStrengthUp, kMagicUp, kSpeedUp}), kSure, kPlainKeys)));
    rows.push_back(Skill(362, kAttack | kTechnique, kNoSide, "16連射", kHpAttack | kHits,
                         WeaponReach(kFlurryMp, kFlurryCt, kFlurryAt),
                         Params({Attack(10, kTechniqueFlags, kWeaponElement, 0, kShotSound), Hits(16)}), kOneLevel));
    rows.push_back(Skill(363, kSupport | kSpecial, kEnemySide, "スタートボタン", kOneStatus,
                         SpellReach(kBossTrickMp, kButtonCt, kButtonAt), Status(kStun, {50, 60, 70}, kPlainKeys, 10)));
    rows.push_back(Skill(364, kSupport | kSpecial, kEnemySide, "リセットボタン", kOneStatus,
                         SpellReach(kBossTrickMp, kButtonCt, kButtonAt), Status(kDispel, {80, 100, 150}, kPlainKeys, 10)));
    rows.push_back(Skill(365, kSupport | kSpecial, kEnemiesOnly, "アイテム変化", kSpecialResult, Ranged(1, 32, 5, 55),
                         SpecialResult(4), kOneLevel));
}

}  // namespace

std::vector<ComSkillRow> ComSkillRows244To365() {
    std::vector<ComSkillRow> rows;
    rows.reserve(122);
    AddEnchantmentsAndEruptions(rows);
    AddHarvestsSongsAndItems(rows);
    AddTentaclesToTeleport(rows);
    AddDisarmsToTwilight(rows);
    AddCheersOrdersAndBossTricks(rows);
    return rows;
}

}  // namespace qm
