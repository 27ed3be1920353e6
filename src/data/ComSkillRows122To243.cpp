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
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/EnemyNames.h"

namespace qm {
namespace {

using Values = std::vector<std::int32_t>;

// A column that is either one value at every level or one value per level.
struct PerLevel {
    PerLevel(std::int32_t all) : v{all, all, all} {}  // implicit: rows read as plain numbers
    PerLevel(std::int32_t first, std::int32_t second, std::int32_t third) : v{first, second, third} {}
    std::int32_t operator[](int level) const { return v[static_cast<std::size_t>(level)]; }
    std::array<std::int32_t, 3> v;
};

// ---- Effect kinds (mask bits) and what their parameters name -------------

constexpr std::uint64_t kAttackHp = 0x1;
constexpr std::uint64_t kOneStatus = 0x4;
constexpr std::uint64_t kHpRecovery = 0x8;
constexpr std::uint64_t kCure = 0x20;
constexpr std::uint64_t kSummon = 0x100;
constexpr std::uint64_t kStatusesLow = 0x200;  // statuses 0 to 31 by mask
constexpr std::uint64_t kRelease = 0x2000;
constexpr std::uint64_t kStatusesHigh = 0x10000;  // statuses 64 to 95 by mask
constexpr std::uint64_t kHits = 0x20000;
constexpr std::uint64_t kSpecialResult = 0x40000;
constexpr std::uint64_t kFriendAndFoe = 0x80000;
constexpr std::uint64_t kUserDies = 0x100000;
constexpr std::uint64_t kHpChange = 0x200000;
constexpr std::uint64_t kMpChange = 0x400000;
constexpr std::uint64_t kUnnoted800000 = 0x800000;  // carried by 240; the battle decides its use
constexpr std::uint64_t kNoReflect = std::uint64_t{1} << 33;

// Target words as passed.
constexpr std::uint32_t kAnyone = 0;                // side derived by the writer
constexpr std::uint32_t kEnemySide = 0x200000;      // anyone, on the enemies' side
constexpr std::uint32_t kAllySide = 0x100000;       // anyone, on the allies' side
constexpr std::uint32_t kAlliesOnly = 0x100006;
constexpr std::uint32_t kUserOnly = 0x100007;
constexpr std::uint32_t kOtherAllies = 0x100008;
constexpr std::uint32_t kAllyToCarry = 0x10000E;
constexpr std::uint32_t kFallenAllies = 0x110006;
constexpr std::uint32_t kFusionPartner = 0x1100008;  // an ally of the two fusing kinds
constexpr std::uint32_t kOtherEnemies = 0x200008;
constexpr std::uint32_t kEnemiesOnly = 0x20000D;
constexpr std::uint32_t kFallenEnemies = 0x21000D;

// Elements (bits of the element table) and element indexes (bit numbers).
constexpr std::int32_t kSlash = 0x1;
constexpr std::int32_t kPierce = 0x2;
constexpr std::int32_t kBlunt = 0x4;
constexpr std::int32_t kFire = 0x10;
constexpr std::int32_t kIce = 0x20;
constexpr std::int32_t kWind = 0x40;
constexpr std::int32_t kEarth = 0x80;
constexpr std::int32_t kLight = 0x100;
constexpr std::int32_t kDark = 0x200;
constexpr std::int32_t kFlying = 0x1000;
constexpr std::int32_t kBeast = 0x4000;
constexpr std::int32_t kInsect = 0x8000;
constexpr std::int32_t kReptile = 0x10000;
constexpr std::int32_t kPlant = 0x20000;
constexpr std::int32_t kUndead = 0x80000;
constexpr std::int32_t kAquatic = 0x800000;
constexpr std::int32_t kHuman = 0x2000000;
constexpr std::int32_t kDragon = 0x4000000;
constexpr std::int32_t kWeaponElement = 0x10000000;
constexpr std::int32_t kUndeadIndex = 19;
constexpr std::int32_t kHumanIndex = 25;

// Status ids.
enum StatusId : std::int32_t {
    kSleep = 0, kBerserk = 1, kConfusion = 2, kPoison = 3, kParalysis = 4, kSilence = 5, kBlind = 6,
    kStun = 7, kArmInjury = 8, kLegInjury = 9, kPetrify = 10, kDeath = 11, kStrengthDown = 16,
    kMagicDown = 17, kSpeedDown = 18, kDefenceDown = 19, kHpDown = 20, kGravity = 24, kBlownAway = 25,
    kTaunt = 26, kDispel = 28, kSteal = 29, kSurvey = 31, kMagicUp = 33, kElementGuard = 38, kElementEdge = 39,
    kProtect = 43, kDoubleEdge = 45, kReflect = 47, kHidden = 49, kFastMove = 50, kQuickCast = 51,
    kPainShare = 53, kPhoenix = 55, kMercy = 56, kMole = 57, kImmunity = 58, kCover = 59, kSwift = 60,
    kNightSight = 61, kNoTacticsChange = 65, kUnchanging = 66, kOnslaught = 73, kUndeadForm = 75,
    kDomination = 76, kFusion = 77, kReversal = 78, kCarried = 79, kCarrying = 80,
};

// A status's own default duration or value.
constexpr std::int32_t kDefault = 0x7fffffff;
// Summons: the user's own kind instead of an enemy index.
constexpr std::int32_t kOwnKind = 352;

// Attack flags.
constexpr std::int32_t kTechniqueFlags = 0x9F100;   // physical, weapon and defence count, hit checked
constexpr std::int32_t kCrushFlags = 0x9D100;       // 123: defence ignored
constexpr std::int32_t kSureHitFlags = 0x9B100;     // 155, 192, 193: hit check skipped
constexpr std::int32_t kBareFlags = 0x9E100;        // 201, 235: weapon performance ignored
constexpr std::int32_t kCreatureFlags = 0x2009E100; // 133, 135, breaths: no weapon, counts as a pet
constexpr std::int32_t kEnemyBladeFlags = 0x89F100; // 163, 186
constexpr std::int32_t kSpellFlags = 0xA0200;       // every spell attack

// Attack notes.
constexpr std::int32_t kFallsWithExperience = 0x4;
constexpr std::int32_t kHalfHitRate = 0x10;
constexpr std::int32_t kAlwaysCritical = 0x20;
constexpr std::int32_t kCannotFinish = 0x80;

// Operand keys of a status entry: 0 plain numbers (statuses on the user or an
// ally, 134, 144, 148, 220 and the masks of 131, 132 and 138); 5 weapon
// techniques' statuses (124, 125, 135, 185, 194, 235, 236); 6 spells, songs
// and breaths and 162, 173, 218; 7 needles and tools (195 to 200); 28
// gravity (177).
constexpr std::int32_t kPlainKeys = 0;
constexpr std::int32_t kTechniqueKeys = 5;
constexpr std::int32_t kSpellKeys = 6;
constexpr std::int32_t kToolKeys = 7;
constexpr std::int32_t kGravityKeys = 28;

// ---- Hit sounds (sound number minus 8) -----------------------------------
// Rule: one sound per kind of blow.
// Plain weapon blows: 124, 127, 128, 142, 185, 199, 219, 231, 238, killer shots.
constexpr std::int32_t kWeaponHitSound = 19;
constexpr std::int32_t kBladeSound = 16;      // school-1 sword strokes: 158, 163, 189, 191-194, 200
constexpr std::int32_t kArrowSound = 24;      // bow shots: 155, 184, 236
constexpr std::int32_t kDartSound = 20;       // thrown darts and needles: 186, 201, 211
constexpr std::int32_t kHeavySound = 40;      // crushing blows and blasts: 122, 123, 133, 135, 161, 235
constexpr std::int32_t kBreathSound = 45;     // the breaths
constexpr std::int32_t kHolySound = 25;       // 187, 207
constexpr std::int32_t kNoSound = 128;        // 167

// ---- Level-value rules ---------------------------------------------------

// Weapon techniques raise their power by 50 a level: 123, 124, 128, 158, 184,
// 185, 189, 192-194, 199-201, 219, 231, 235, 236, 238 (and the killer shots).
const PerLevel kTechniquePower{150, 200, 250};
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
// Death by a spell or a blade lands 20 less often: 130, 166, 200.
const PerLevel kDeathSuccess{20, 30, 40};
// Statuses whose area grows with the level keep one success: 218, 220.
constexpr std::int32_t kSpreadingSuccess = 50;
// A status on the user or an ally always takes: every row that lays one.
constexpr std::int32_t kSure = 100;

// Support skills make one level change, cheaper or quicker:
// MP 8 / 6 / 4 for 126, 137, 149-154, 165, 169, 171, 172, 174-176, 202, 210,
// 213 and 221-223; CT 40 / 25 / 15 for 140, 190, 203, 211 and 243; CT 30 / 20
// / 15 for 143; CT 15 / 10 / 5 for 148, 239 and 240.
const PerLevel kMpFalls{8, 6, 4};
const PerLevel kChargeFallsLong{40, 25, 15};
const PerLevel kChargeFallsShort{30, 20, 15};
const PerLevel kChargeFallsQuick{15, 10, 5};

// ---- Level fields ----------------------------------------------------------

struct Layout {
    PerLevel mp;
    PerLevel ct;
    PerLevel at;
    PerLevel minRange;
    PerLevel maxRange;
    PerLevel area = 0;
    PerLevel shape = 0;
};

constexpr std::int32_t kAroundTarget = 0;
constexpr std::int32_t kAroundUser = 1;
constexpr std::int32_t kFan = 2;
constexpr std::int32_t kFanDegrees = 120;
constexpr std::int32_t kSpellReach = 8;

// Weapon techniques strike one target at the weapon's own reach.
Layout WeaponReach(PerLevel mp, PerLevel ct, PerLevel at) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = -1, .maxRange = -1};
}
// Spells and most enemy abilities reach 8 around a chosen target.
Layout SpellReach(PerLevel mp, PerLevel ct, PerLevel at, PerLevel area = 0) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = kSpellReach, .area = area};
}
// Skills of a reach of their own, 0 to `maxRange`, around the target.
Layout Reach(std::int32_t maxRange, PerLevel mp, PerLevel ct, PerLevel at, PerLevel area = 0) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = maxRange, .area = area};
}
// Skills on the user or around it reach 1.
Layout OnUser(PerLevel mp, PerLevel ct, PerLevel at, std::int32_t shape = kAroundTarget, PerLevel area = 0) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = 1, .area = area, .shape = shape};
}
// A breath or a scattering throw covers a fan of 120 degrees at reach 3.
Layout Fan(PerLevel mp, PerLevel ct, PerLevel at) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = 3, .area = kFanDegrees, .shape = kFan};
}

// ---- Effect values by level ------------------------------------------------

struct Effects {
    std::array<Values, 3> levels;

    friend Effects operator+(Effects first, const Effects& next) {
        for (std::size_t level = 0; level < first.levels.size(); ++level)
            first.levels[level].insert(first.levels[level].end(), next.levels[level].begin(),
                                       next.levels[level].end());
        return first;
    }
};

// Effects whose values are `make(level)` at each level 0, 1, 2.
template <typename Make>
Effects ByLevel(Make make) {
    return {{make(0), make(1), make(2)}};
}

const Effects kNothing{};

Effects Attack(PerLevel power, std::int32_t flags, std::int32_t element, std::int32_t notes, std::int32_t sound) {
    return ByLevel([=](int l) { return Values{power[l], flags, element, notes, sound}; });
}
Effects Status(PerLevel statusOrMask, PerLevel success, std::int32_t keys, PerLevel duration = kDefault,
               PerLevel value1 = kDefault, PerLevel value2 = kDefault) {
    return ByLevel([=](int l) {
        return Values{statusOrMask[l], success[l], keys, duration[l], value1[l], value2[l]};
    });
}
Effects Recovery(std::int32_t amount, std::int32_t flags) {
    return ByLevel([=](int) { return Values{amount, flags}; });
}
Effects Cure(std::int32_t statuses, std::int32_t success, std::int32_t operand) {
    return ByLevel([=](int) { return Values{statuses, success, operand}; });
}
Effects Release(std::int32_t status, std::int32_t success, std::int32_t operand) {
    return ByLevel([=](int) { return Values{status, success, operand}; });
}
Effects Hits(PerLevel hits) {
    return ByLevel([=](int l) { return Values{hits[l]}; });
}
Effects Special(std::int32_t variant) {
    return ByLevel([=](int) { return Values{variant}; });
}
Effects Change(std::int32_t value, PerLevel success, std::int32_t keys) {
    return ByLevel([=](int l) { return Values{value, success[l], keys}; });
}

// A call for followers: the enemy (by name, or kOwnKind) and the count at
// each level; the third value is 0 in every call.
struct Called {
    std::int32_t enemy;
    std::int32_t count;
};
Called Enemy(const char* name, std::int32_t count) { return {EnemyIndexByName(name), count}; }
Effects Summon(Called first, Called second, Called third) {
    const std::array<Called, 3> calls{first, second, third};
    return ByLevel([=](int l) {
        const Called& call = calls[static_cast<std::size_t>(l)];
        return Values{call.enemy, call.count, 0};
    });
}

// Masks of statuses 0 to 31 and 64 to 95.
std::int32_t LowStatuses(std::initializer_list<StatusId> statuses) {
    std::uint32_t mask = 0;
    for (StatusId status : statuses) mask |= std::uint32_t{1} << status;
    return static_cast<std::int32_t>(mask);
}
std::int32_t HighStatuses(std::initializer_list<StatusId> statuses) {
    std::uint32_t mask = 0;
    for (StatusId status : statuses) mask |= std::uint32_t{1} << (status - 64);
    return static_cast<std::int32_t>(mask);
}

// A status on the user or an ally: sure, plain, the status's own defaults.
Effects SureStatus(StatusId status) { return Status(status, kSure, kPlainKeys); }

// ---- Rows ------------------------------------------------------------------

constexpr int kOneLevel = 1;
constexpr int kThreeLevels = 3;

ComSkillRow Skill(std::int32_t id, std::uint32_t classWord, std::uint32_t target, const char* name,
                  std::uint64_t mask, const Layout& layout, const Effects& effects, int levelCount = kThreeLevels) {
    ComSkillRow row{.id = id, .classWord = classWord, .targetWord = target, .name = name, .effectMask = mask,
                    .levels = {}};
    for (int l = 0; l < levelCount; ++l) {
        row.levels.push_back({.mpCost = layout.mp[l],
                              .chargeTime = layout.ct[l],
                              .actionTime = layout.at[l],
                              .minRange = layout.minRange[l],
                              .maxRange = layout.maxRange[l],
                              .areaSize = layout.area[l],
                              .areaShape = layout.shape[l],
                              .values = effects.levels[static_cast<std::size_t>(l)]});
    }
    return row;
}

// The killer shots: a bow shot that hurts one creature family, without the
// weapon's element.
ComSkillRow KillerShot(std::int32_t id, const char* name, std::int32_t family) {
    return Skill(id, 0x40101, kAnyone, name, kAttackHp, WeaponReach(2, 40, 10),
                 Attack(kTechniquePower, kTechniqueFlags, family, 0, kWeaponHitSound));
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
    return Skill(id, 0x101, kAnyone, name, kAttackHp | kOneStatus, Fan(16, 55, 10),
                 Attack(kBreathPower, kCreatureFlags, element, 0, kBreathSound) + Status(status, success, keys));
}

// Spell attacks with a status.
ComSkillRow SpellWithStatus(std::int32_t id, std::uint32_t classWord, const char* name, std::int32_t element,
                            std::int32_t sound, StatusId status, PerLevel success) {
    return Skill(id, classWord, kAnyone, name, kAttackHp | kOneStatus, SpellReach(4, 35, 15),
                 Attack(kSpellPower, kSpellFlags, element, 0, sound) + Status(status, success, kSpellKeys));
}

// Status spells on enemies.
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
Layout CallCosts() { return Reach(0, 10, 10, 25); }

// A status the user lays on itself.
ComSkillRow OnSelf(std::int32_t id, std::uint32_t classWord, const char* name, const Layout& layout,
                   const Effects& status, int levelCount = kThreeLevels) {
    return Skill(id, classWord, kUserOnly, name, kOneStatus, layout, status, levelCount);
}

void AddTechniquesAndDark(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(122, 0x101, kAnyone, "ボディプレス", kAttackHp, Reach(5, 12, 30, 25, 3),
                         Attack({150, 175, 200}, kTechniqueFlags, kWeaponElement, 0, kHeavySound)));
    rows.push_back(Skill(123, 0x30101, kAnyone, "粉砕撃", kAttackHp, WeaponReach(6, 40, 15),
                         Attack(kTechniquePower, kCrushFlags, kWeaponElement, 0, kHeavySound)));
    rows.push_back(Skill(124, 0x30101, kAnyone, "拷問", kAttackHp | kStatusesLow, WeaponReach(6, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kWeaponHitSound) +
                             Status(LowStatuses({kArmInjury, kLegInjury}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(125, 0x401, kEnemySide, "狂乱のツボ", kStatusesLow, Reach(1, 2, 25, 10),
                         Status(LowStatuses({kBerserk, kConfusion}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(OnSelf(126, 0x408, "すてみ", OnUser(kMpFalls, 25, 10, kAroundUser), SureStatus(kDoubleEdge)));
    rows.push_back(Skill(127, 0x30101, kAnyone, "リベンジ", kAttackHp, WeaponReach(4, 5, 45),
                         Attack({100, 120, 150}, 0x54F49, kDark, 0, kWeaponHitSound)));
    rows.push_back(Skill(128, 0x30101, kEnemiesOnly, "弱いものいじめ", kAttackHp, WeaponReach(4, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, kFallsWithExperience,
                                kWeaponHitSound)));
    rows.push_back(CallForFollowers(
        129, "コールアンデッド", 3, CallCosts(),
        Summon(Enemy("ゾンビ", 1), Enemy("スケルトンナイト", 1), Enemy("殉葬者", 1))));
    rows.push_back(Skill(130, 0x60402, kEnemySide, "黒死鳥", kOneStatus, SpellReach(20, 60, 30),
                         Status(kDeath, kDeathSuccess, kSpellKeys)));
    // The fallen rise as undead; 131 also takes them over.
    rows.push_back(Skill(131, 0x60402, kFallenEnemies, "永遠なる隷属", kHpRecovery | kStatusesHigh,
                         SpellReach(44, 50, 30),
                         Recovery(100, 0x22000041) +
                             Status(HighStatuses({kUndeadForm, kDomination}), 100, kPlainKeys, 9999),
                         kOneLevel));
    rows.push_back(Skill(132, 0x60402, kFallenAllies, "ネクロマンシー", kHpRecovery | kStatusesHigh,
                         SpellReach(32, 50, 30),
                         Recovery(100, 0x22000041) + Status(HighStatuses({kUndeadForm}), 100, kPlainKeys, 9999),
                         kOneLevel));
}

void AddCreaturesAndGuards(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(133, 0x101, kAnyone, "八本足", kAttackHp | kHits, Reach(1, 8, 35, 25),
                         Attack(CreatureBlowPower(8), kCreatureFlags, kBlunt, 0, kHeavySound) + Hits(8)));
    rows.push_back(Skill(134, 0x408, kEnemySide, "墨", kOneStatus, SpellReach(2, 25, 10, {0, 1, 2}),
                         Status(kBlind, kStatusSuccess, kPlainKeys)));
    rows.push_back(Skill(135, 0x101, kAnyone, "締め付ける", kAttackHp | kOneStatus, Reach(1, 4, 35, 15),
                         Attack(CreatureBlowPower(1), kCreatureFlags, kBlunt, 0, kHeavySound) +
                             Status(kParalysis, kStatusSuccess, kTechniqueKeys)));
    rows.push_back(KillerShot(136, "フィッシュキラー", kAquatic));
    rows.push_back(Skill(137, 0x20402, kAllySide, "クリスタルミラー", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kReflect)));
    // Passes the user's statuses on: the entry itself lays nothing.
    rows.push_back(Skill(138, 0x408, kOtherAllies, "貼り付け", kStatusesLow | kSpecialResult, Reach(3, 8, 15, 15),
                         Status(0, 999, kPlainKeys, kDefault, kDefault, kDefault) + Special(8), kOneLevel));
    rows.push_back(SpellWithStatus(139, 0x50102, "閃光", kLight, 23, kStun, {40, 50, 60}));
    rows.push_back(OnSelf(140, 0x408, "ステルス", OnUser(2, kChargeFallsLong, 10, kAroundUser), SureStatus(kHidden)));
    rows.push_back(CallForFollowers(141, "子分呼び", 4, CallCosts(),
                                    Summon(Enemy("下っ端海賊", 1), Enemy("馬賊", 2), Enemy("海賊チーフ", 4))));
    // A feint: quicker and lighter at each level.
    rows.push_back(Skill(142, 0x101, kAnyone, "牽制", kAttackHp, WeaponReach(2, {20, 16, 13}, {5, 4, 3}),
                         Attack({40, 35, 30}, kTechniqueFlags, kWeaponElement, 0, kWeaponHitSound)));
    rows.push_back(OnSelf(143, 0x408, "まもる", OnUser(2, kChargeFallsShort, 10, kAroundUser), SureStatus(kProtect)));
    rows.push_back(Skill(144, 0x408, kEnemiesOnly, "引き付ける", kOneStatus, Reach(6, 2, 25, 10),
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
    rows.push_back(Skill(155, 0x40101, kAnyone, "シュートザムーン", kAttackHp, SpellReach(6, 40, 25),
                         Attack(kOneLevelStrikePower, kSureHitFlags, kWeaponElement, 0, kArrowSound), kOneLevel));
    rows.push_back(OnSelf(156, 0x408, "不変の意志", OnUser(8, 40, 10, kAroundUser), SureStatus(kUnchanging),
                          kOneLevel));
}

void AddSpellsAndCalls(std::vector<ComSkillRow>& rows) {
    rows.push_back(SpellWithStatus(157, 0x20102, "氷結", kIce, 5, kParalysis, {40, 50, 60}));
    rows.push_back(Skill(158, 0x10101, kAnyone, "風裂破", kAttackHp, Reach(4, 6, 35, 15, 1),
                         Attack(kTechniquePower, kTechniqueFlags, kWind | kWeaponElement, 0, kBladeSound)));
    rows.push_back(Skill(159, 0x402, kEnemiesOnly, "チャーム", kOneStatus, SpellReach(8, 40, 30),
                         Status(kDomination, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(160, 0x40402, kEnemySide, "碑石", kOneStatus, SpellReach(20, 60, 30),
                         Status(kPetrify, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(161, 0x108, kAnyone, "自爆", kAttackHp | kUserDies,
                         {.mp = 0, .ct = 30, .at = 30, .minRange = 0, .maxRange = 4, .area = 5, .shape = kAroundUser},
                         Attack({100, 250, 500}, 0xF03, kFire, 0, kHeavySound)));
    rows.push_back(Skill(162, 0x408, kEnemySide, "フラッシュ", kOneStatus, OnUser(6, 25, 10, kAroundUser, 4),
                         Status(kBlind, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(163, 0x101, kAnyone, "必殺のカマ", kAttackHp, Reach(1, 4, 25, 15),
                         Attack(kOneLevelStrikePower, kEnemyBladeFlags, kWeaponElement, 0, kBladeSound), kOneLevel));
    rows.push_back(Skill(164, 0x50202, kAnyone, "救命の癒", kCure, SpellReach(60, {130, 90, 50}, 10),
                         Cure(LowStatuses({kHpDown}), 100, 0)));
    rows.push_back(OnSelf(165, 0x402, "マジックエンハンス", OnUser(kMpFalls, 25, 10), Status(kMagicUp, kSure, 0x60000)));
    rows.push_back(Skill(166, 0x60402, kEnemySide, "黄泉", kOneStatus, SpellReach(20, 60, 30),
                         Status(kDeath, kDeathSuccess, kSpellKeys)));
    rows.push_back(Skill(167, 0x50102, kAnyone, "天罰", kAttackHp, SpellReach(6, 35, 25),
                         Attack(1200, kSpellFlags, kLight, 0, kNoSound), kOneLevel));
    rows.push_back(CallForFollowers(168, "増援要請", 3, Reach(0, {10, 10, 0}, 10, {25, 25, 15}),
                                    Summon({kOwnKind, 1}, {kOwnKind, 2}, Enemy("軍隊ねずみ", 4))));
    rows.push_back(Skill(169, 0x402, kAllySide, "速唱の加護", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kQuickCast)));
    rows.push_back(Skill(170, 0x402, kOtherEnemies, "静寂の世界", kStatusesLow | kFriendAndFoe,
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
    rows.push_back(Skill(177, 0x40402, kEnemySide, "グラビティー", kOneStatus, SpellReach(8, 40, 25, 2),
                         Status(kGravity, kStatusSuccess, kGravityKeys)));
}

void AddBowsAndBlades(std::vector<ComSkillRow>& rows) {
    rows.push_back(KillerShot(178, "ビーストキラー", kBeast));
    rows.push_back(KillerShot(179, "インセクトキラー", kInsect));
    rows.push_back(KillerShot(180, "リザードキラー", kReptile));
    rows.push_back(KillerShot(181, "プラントキラー", kPlant));
    rows.push_back(KillerShot(182, "バードキラー", kFlying));
    rows.push_back(KillerShot(183, "ドラゴンキラー", kDragon));
    rows.push_back(Skill(184, 0x40101, kAnyone, "ヘッドショット", kAttackHp, WeaponReach(2, 40, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, kHalfHitRate | kAlwaysCritical,
                                kArrowSound)));
    rows.push_back(Skill(185, 0x40101, kEnemiesOnly, "ハンティング", kAttackHp | kOneStatus, WeaponReach(2, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kWeaponHitSound) +
                             Status(kSteal, kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(186, 0x101, kAnyone, "羽根を飛ばす", kAttackHp, SpellReach(4, 30, 10),
                         Attack(kOneLevelStrikePower, kEnemyBladeFlags, kWeaponElement, 0, kDartSound), kOneLevel));
    rows.push_back(Skill(187, 0x50102, kAnyone, "浄葬", kAttackHp, SpellReach(6, 35, 25),
                         Attack({1000, 1500, 2000}, kSpellFlags, kUndead, 0, kHolySound)));
    rows.push_back(Breath(188, "フリーズブレス", kIce, kStrengthDown, {50, 60, 70}, kSpellKeys));
    rows.push_back(Skill(189, 0x10101, kAnyone, "瞬撃", kAttackHp, WeaponReach(2, 25, {30, 20, 15}),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kBladeSound)));
    rows.push_back(Skill(190, 0x408, kFusionPartner, "融合", kOneStatus | kUserDies, Reach(1, 0, kChargeFallsLong, 10),
                         SureStatus(kFusion)));
    rows.push_back(Skill(191, 0x10101, kAnyone, "連続斬り", kAttackHp | kHits, WeaponReach({6, 8, 10}, 35, 15),
                         Attack(100, kTechniqueFlags, kWeaponElement, 0, kBladeSound) + Hits({2, 3, 4})));
    rows.push_back(Skill(192, 0x10101, kAnyone, "閃光の太刀", kAttackHp, WeaponReach(6, 35, 15),
                         Attack(kTechniquePower, kSureHitFlags, kWeaponElement, kAlwaysCritical, kBladeSound)));
    rows.push_back(Skill(193, 0x10101, kAnyone, "居合い抜き", kAttackHp, WeaponReach(2, 25, 15),
                         Attack(kTechniquePower, kSureHitFlags, kWeaponElement, 0, kBladeSound)));
    rows.push_back(Skill(194, 0x10101, kAnyone, "峰打ち", kAttackHp | kStatusesLow, WeaponReach(2, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kBlunt | kWeaponElement, kCannotFinish, kBladeSound) +
                             Status(LowStatuses({kStun, kArmInjury, kLegInjury}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(195, 0x408, kEnemySide, "閃光弾", kOneStatus, Reach(5, 4, 25, 10, 6),
                         Status(kStun, kStatusSuccess, kToolKeys)));
    rows.push_back(Skill(196, 0x408, kEnemySide, "撒き菱", kOneStatus, Fan(4, 25, 10),
                         Status(kLegInjury, kStatusSuccess, kToolKeys)));
    rows.push_back(Skill(197, 0x401, kEnemySide, "毒針", kOneStatus, Reach(4, 2, 25, 10),
                         Status(kPoison, {55, 65, 75}, kToolKeys)));
    rows.push_back(Skill(198, 0x401, kEnemySide, "痺れ針", kOneStatus, Reach(4, 2, 25, 10),
                         Status(kParalysis, {50, 60, 70}, kToolKeys)));
    rows.push_back(Skill(199, 0x101, kAnyone, "目潰し", kAttackHp | kOneStatus, WeaponReach(4, 25, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kPierce | kWeaponElement, 0, kWeaponHitSound) +
                             Status(kBlind, kStatusSuccess, kToolKeys)));
    rows.push_back(Skill(200, 0x10101, kAnyone, "首切り", kAttackHp | kOneStatus, WeaponReach(6, 40, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kHuman | kWeaponElement, 0, kBladeSound) +
                             Status(kDeath, kDeathSuccess, kToolKeys)));
}

void AddArtsAndSpecials(std::vector<ComSkillRow>& rows) {
    rows.push_back(Skill(201, 0x101, kAnyone, "手裏剣", kAttackHp, Reach(5, 2, 25, 15),
                         Attack(kTechniquePower, kBareFlags, kSlash | kPierce, 0, kDartSound)));
    rows.push_back(OnSelf(202, 0x408, "神行法", OnUser(kMpFalls, 25, 10), SureStatus(kFastMove)));
    rows.push_back(Skill(203, 0x408, kUserOnly, "雲隠れ", kSpecialResult,
                         OnUser(8, kChargeFallsLong, 10, kAroundTarget, {0, 0, 3}), Special(1)));
    rows.push_back(SpellWithStatus(204, 0x30102, "風刃", kWind, 18, kArmInjury, {40, 45, 55}));
    rows.push_back(SpellWithStatus(205, 0x40102, "土隆", kEarth, 17, kLegInjury, {60, 80, 100}));
    rows.push_back(Skill(206, 0x10402, kEnemySide, "狂騒", kOneStatus, SpellReach(8, 40, 25),
                         Status(kBerserk, kStatusSuccess, kSpellKeys)));
    rows.push_back(Skill(207, 0x50102, kAnyone, "ホーリーライト", kAttackHp, SpellReach(70, 140, 40),
                         Attack({32000, 40000, 48000}, kSpellFlags, kLight, 0, kHolySound)));
    rows.push_back(Skill(208, 0x60102, kAnyone, "ブラックホール", kAttackHp, SpellReach(70, 360, 40, 8),
                         Attack({28000, 35000, 42000}, kSpellFlags, kDark, 0, 46)));
    rows.push_back(Breath(209, "ファイアーブレス", kFire, kMagicDown, {50, 60, 70}, kSpellKeys));
    rows.push_back(Skill(210, 0x408, kAllySide, "カウンターニードル", kOneStatus, SpellReach(kMpFalls, 25, 10),
                         SureStatus(kPainShare)));
    // A thousand needles: a thousand points, whatever the level.
    rows.push_back(Skill(211, 0x108, kAnyone, "針千本", kAttackHp, Reach(4, 12, kChargeFallsLong, 25, 3),
                         Attack(1000, 0x1C0000, kPierce, 0, kDartSound)));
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
    rows.push_back(Skill(216, 0x110, kAnyone, "轢き殺された", kAttackHp, Reach(1, 0, 0, 5),
                         Attack(100, 0x21C0F41, 0, 0x8, 28)));
    rows.push_back(CallForFollowers(
        217, "作品の御披露目", 2, CallCosts(),
        Summon(Enemy("オートマタ・攻撃型", 1), Enemy("オートマタ・防御型", 1), Enemy("オートマタ・支援型", 1))));
    rows.push_back(Skill(218, 0x408, kEnemySide, "狂信の啓蒙", kOneStatus, SpellReach(24, 40, 25, {0, 4, 16}),
                         Status(kNoTacticsChange, kSpreadingSuccess, kSpellKeys)));
    rows.push_back(Skill(219, 0x20101, kAnyone, "アサルトチャージ", kAttackHp, Reach(4, 6, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kWeaponHitSound)));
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
    rows.push_back(CallForFollowers(230, "召集", 3, Reach(0, {6, 6, 30}, 10, {10, 10, 25}),
                                    Summon(Enemy("円卓の騎士", 1), Enemy("ソウルスティーラー", 1), Enemy("親衛隊", 1))));
    rows.push_back(Skill(231, 0x101, kAnyone, "邪動撃", kAttackHp, Reach(3, 6, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kDark | kWeaponElement, 0, kWeaponHitSound)));
    rows.push_back(CurseWord(
        232, "封殺の呪言", kStatusesLow, 0,
        Status(LowStatuses({kSleep, kParalysis, kSilence, kArmInjury}), {50, 65, 80}, kSpellKeys)));
    rows.push_back(CurseWord(
        233, "抑圧の呪言", kStatusesLow, 6,
        Status(LowStatuses({kStrengthDown, kMagicDown, kSpeedDown, kDefenceDown}), {50, 65, 80}, kSpellKeys)));
    // HP becomes 1 and MP 0, each with its own success.
    rows.push_back(CurseWord(234, "絶望の呪言", kHpChange | kMpChange, 0,
                             Change(1, {50, 75, 100}, 0) + Change(0, {50, 75, 100}, 0)));
    rows.push_back(Skill(235, 0x101, kAnyone, "ヘッドバット", kAttackHp | kStatusesLow, Reach(1, 4, 35, 15),
                         Attack(kTechniquePower, kBareFlags, kBlunt, 0, kHeavySound) +
                             Status(LowStatuses({kStun, kBlownAway}), kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Skill(236, 0x40101, kAnyone, "魔封じの矢", kAttackHp | kOneStatus, WeaponReach(4, 35, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kArrowSound) +
                             Status(kSilence, kStatusSuccess, kTechniqueKeys)));
    rows.push_back(Breath(237, "マッドブレス", kEarth, kSpeedDown, {45, 55, 65}, kSpellKeys));
    rows.push_back(Skill(238, 0x20101, kAnyone, "投擲", kAttackHp, Reach(5, 2, 25, 15),
                         Attack(kTechniquePower, kTechniqueFlags, kWeaponElement, 0, kWeaponHitSound)));
    // Carrying: the action also marks the carrier, and setting down releases it.
    rows.push_back(Skill(239, 0x408, kAllyToCarry, "かつぐ", kOneStatus | kSpecialResult,
                         Reach(1, 0, kChargeFallsQuick, 10), SureStatus(kCarried) + Special(0)));
    rows.push_back(Skill(240, 0x408, kUserOnly, "おろす", kRelease | kSpecialResult | kUnnoted800000,
                         Reach(1, 0, kChargeFallsQuick, 10), Release(kCarrying, 100, 0) + Special(0)));
    rows.push_back(Skill(241, 0x60102, kEnemiesOnly, "ソウルスティール", kOneStatus | kHpRecovery,
                         SpellReach(8, 55, 30),
                         Status(kHpDown, 100, 0x60000, kDefault, {300, 1000, 3000}) + Recovery(1000, 0x30200047)));
    rows.push_back(Breath(242, "ペトロブレス", kEarth, kPetrify, {40, 45, 50}, 0x60006));
    rows.push_back(Skill(243, 0x408, kUserOnly, "戦略的撤退", kSpecialResult, Reach(1, 0, kChargeFallsLong, 10),
                         Special(1)));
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
