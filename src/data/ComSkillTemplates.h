#pragma once
// Shorthand for writing command-skill rows: the words, the effect kinds and
// their parameter lists as the table's writer takes them, so that a row reads
// as "attack, then a status" rather than as a run of bare numbers.
//
// A row can be written two ways:
// - level by level: Row() with Level()s, often made by ThreeLevels(), each
//   level's values joined by Params();
// - by column: Skill() with a Layout (costs, times, reach) and Effects (the
//   values), where a column that changes by level is a PerLevel triple and
//   one that does not is a plain number.
// Each parameter helper returns exactly the parameters its kind takes, in the
// kind's order. Given plain numbers it returns one level's list; given a
// PerLevel in any column it returns every level's lists. A row lists the
// kinds in ascending bit order, as the writer cuts them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/ComSkillRows.h"
#include "game/catalogue/ElementBits.h"
#include "data/EnemyNames.h"
#include "game/catalogue/ElementBits.h"

namespace qm::skillrows {

using Values = std::vector<std::int32_t>;

// ---- Defaults and special numbers -------------------------------------------

// A status parameter (duration, value 1, value 2) left to the status table.
inline constexpr std::int32_t kDefault = 0x7fffffff;
// A range or area taken from the user's own parameters.
inline constexpr std::int32_t kUsers = -1;
// An item-use position that replaces nothing.
inline constexpr std::int32_t kNoPosition = 255;
// A summon index meaning the summoner's own kind.
inline constexpr std::int32_t kOwnKind = 352;
// A status on the user or an ally always takes.
inline constexpr std::int32_t kSure = 100;

// Area shapes.
inline constexpr std::int32_t kAroundTarget = 0;
inline constexpr std::int32_t kAroundUser = 1;
inline constexpr std::int32_t kFan = 2;
inline constexpr std::int32_t kFanDegrees = 120;  // the width of every fan
inline constexpr std::int32_t kEverything = 3;     // every unit, wherever it stands
// A maximum range without limit (shown "∞").
inline constexpr std::int32_t kUnlimitedRange = 999;

// ---- Class word: medium, the "が" bit, category, school, song ---------------
inline constexpr std::uint32_t kTechnique = 0x1;
inline constexpr std::uint32_t kMagic = 0x2;
inline constexpr std::uint32_t kItem = 0x4;
inline constexpr std::uint32_t kSpecial = 0x8;
inline constexpr std::uint32_t kSubjectGa = 0x10;  // the use log reads "が"
inline constexpr std::uint32_t kAttack = 0x100;
inline constexpr std::uint32_t kRecovery = 0x200;
inline constexpr std::uint32_t kSupport = 0x400;
inline constexpr std::uint32_t kSong = 0x1000000;
constexpr std::uint32_t School(std::uint32_t school) { return school << 16; }

// ---- Target word ------------------------------------------------------------
// Its parts: who may be chosen, which units qualify, the side. A row written
// with kNoSide takes its side from its category when written.
inline constexpr std::uint32_t kNoSide = 0;
inline constexpr std::uint32_t kChooseAllies = 0x6;
inline constexpr std::uint32_t kChooseUser = 0x7;
inline constexpr std::uint32_t kAnyoneButUser = 0x8;
inline constexpr std::uint32_t kChooseEnemies = 0xd;
inline constexpr std::uint32_t kChooseAlliesToo = 0xe;  // the other allies' code
inline constexpr std::uint32_t kFallenOnly = 0x10000;
inline constexpr std::uint32_t kPetrifiedOnly = 0x20000;
// Bit 18. The row lists call it "user qualifies"; the target rule reads it as
// leaving the user out of its own action's targets.
inline constexpr std::uint32_t kUserQualifies = 0x40000;
inline constexpr std::uint32_t kPicksNoUnits = 0x80000;   // every unit qualifies, no test made
inline constexpr std::uint32_t kAllySide = 0x100000;
inline constexpr std::uint32_t kEnemySide = 0x200000;
inline constexpr std::uint32_t kFusingKinds = 0x1000000;  // only the two kinds that fuse

// The words rows pass most.
inline constexpr std::uint32_t kUserOnly = kAllySide | kChooseUser;
inline constexpr std::uint32_t kAlliesOnly = kAllySide | kChooseAllies;
inline constexpr std::uint32_t kOtherAllies = kAllySide | kAnyoneButUser;
inline constexpr std::uint32_t kFallenAllies = kAllySide | kFallenOnly | kChooseAllies;
inline constexpr std::uint32_t kEnemiesOnly = kEnemySide | kChooseEnemies;
inline constexpr std::uint32_t kOtherEnemies = kEnemySide | kAnyoneButUser;
inline constexpr std::uint32_t kFallenEnemies = kEnemySide | kFallenOnly | kChooseEnemies;

// ---- Effect kinds (mask bits) -----------------------------------------------
inline constexpr std::uint64_t kHpAttack = 0x1;
inline constexpr std::uint64_t kMpAttack = 0x2;
inline constexpr std::uint64_t kOneStatus = 0x4;
inline constexpr std::uint64_t kHpRecovery = 0x8;
inline constexpr std::uint64_t kMpRecovery = 0x10;
inline constexpr std::uint64_t kCure = 0x20;
inline constexpr std::uint64_t kCtChange = 0x40;
// The two extra costs, named as the hit resolution charges them: 0x80 from
// the user's MP, bit 32 from its HP (never its last point; auto-skill 124
// takes a third off).
inline constexpr std::uint64_t kExtraMpCost = 0x80;
inline constexpr std::uint64_t kSummon = 0x100;
inline constexpr std::uint64_t kLowStatuses = 0x200;   // statuses 0 to 31 by mask
inline constexpr std::uint64_t kMidStatuses = 0x400;   // statuses 32 to 63 by mask
inline constexpr std::uint64_t kItemUse = 0x1000;
inline constexpr std::uint64_t kRelease = 0x2000;
inline constexpr std::uint64_t kHandOnTarget = 0x4000;
inline constexpr std::uint64_t kBit15 = 0x8000;  // no parameters; the battle decides its use
inline constexpr std::uint64_t kHighStatuses = 0x10000;  // statuses 64 to 95 by mask
inline constexpr std::uint64_t kHits = 0x20000;
inline constexpr std::uint64_t kSpecialResult = 0x40000;
inline constexpr std::uint64_t kFriendAndFoe = 0x80000;
inline constexpr std::uint64_t kUserDies = 0x100000;
inline constexpr std::uint64_t kHpChange = 0x200000;
inline constexpr std::uint64_t kMpChange = 0x400000;
inline constexpr std::uint64_t kBit23 = 0x800000;  // no parameters; the battle decides its use
inline constexpr std::uint64_t kOnDefeatOnly = 0x1000000;
inline constexpr std::uint64_t kRandomUnit = 0x2000000;        // one random unit in the area is aimed at
inline constexpr std::uint64_t kSightRequired = 0x4000000;
inline constexpr std::uint64_t kChargeGuard = 0x8000000;  // invincible while charging, cannot be cancelled
inline constexpr std::uint64_t kCountsAsOtherSide = 0x10000000;  // while targets are gathered
inline constexpr std::uint64_t kUsedUp = 0x20000000;
inline constexpr std::uint64_t kFieldEffect = 0x40000000;
inline constexpr std::uint64_t kOptionLaunch = 0x80000000;  // takes a summon's parameters
inline constexpr std::uint64_t kExtraHpCost = std::uint64_t{1} << 32;
inline constexpr std::uint64_t kNoReflect = std::uint64_t{1} << 33;
inline constexpr std::uint64_t kBit34 = std::uint64_t{1} << 34;  // no parameters; the battle decides its use
inline constexpr std::uint64_t kBit35 = 0x800000000;
inline constexpr std::uint64_t kBit36 = std::uint64_t{1} << 36;  // no parameters; the battle decides its use

// ---- Elements ---------------------------------------------------------------
// Bits of the element table, from its one vocabulary.
using elements::kSlash;
using elements::kPierce;
using elements::kBlunt;
using elements::kFire;
using elements::kIce;
using elements::kWind;
using elements::kEarth;
using elements::kLight;
using elements::kDark;
using elements::kFlying;
using elements::kBeast;
using elements::kInsect;
using elements::kReptile;
using elements::kPlant;
using elements::kUndead;
using elements::kMatter;
using elements::kAquatic;
using elements::kHuman;
using elements::kDragon;
using elements::kWeaponElement;
// Element indexes (bit numbers), as a status entry names one element.
inline constexpr std::int32_t kUndeadIndex = 19;
inline constexpr std::int32_t kHumanIndex = 25;

// ---- Attack flags and notes -------------------------------------------------
inline constexpr std::int32_t kPlainFlags = 0x89f100;       // the plain attacks
inline constexpr std::int32_t kTechniqueFlags = 0x9f100;    // physical, weapon and defence count, hit checked
inline constexpr std::int32_t kSureHitFlags = 0x9b100;      // a technique whose hit is not checked
inline constexpr std::int32_t kWeaponlessFlags = 0x9e100;   // thrown and special: the weapon does not count
inline constexpr std::int32_t kCreatureFlags = 0x2009e100;  // no weapon, and counts as a pet's
inline constexpr std::int32_t kMagicFlags = 0xa0200;        // every spell attack

inline constexpr std::int32_t kFallsWithExperience = 0x4;
inline constexpr std::int32_t kHalfHitRate = 0x10;
inline constexpr std::int32_t kAlwaysCritical = 0x20;
inline constexpr std::int32_t kCannotFinish = 0x80;

// ---- Hit sounds -------------------------------------------------------------
// An attack's hit sound v plays sound effect v + 8. One name per sound, for
// what it sounds like, whichever row plays it.
inline constexpr std::int32_t kSplashSound = 5;       // a wet splash: acid, slime, tomatoes, 氷結
inline constexpr std::int32_t kSlashSound = 16;       // a blade's cut: 切り裂く and the sword strokes
inline constexpr std::int32_t kBluntSound = 17;       // a blunt blow: 叩く, the counter, stones, fists
inline constexpr std::int32_t kWindBladeSound = 18;   // a cutting wind: 風刃
inline constexpr std::int32_t kStabSound = 19;        // a stab or bite, the commonest weapon hit: 突き刺す
inline constexpr std::int32_t kShotSound = 20;        // a missile striking: 射抜く, darts, needles
inline constexpr std::int32_t kFlashSound = 23;       // a burst of light: 閃光
inline constexpr std::int32_t kHeavyBlowSound = 24;   // a heavy impact: 吹き飛ばし, the heavier shots
inline constexpr std::int32_t kHolySound = 25;        // holy light: 浄葬, ホーリーライト
inline constexpr std::int32_t kCrashSound = 28;       // a violent crash: run over, bombs
inline constexpr std::int32_t kHardFallSound = 35;    // a crushing fall
inline constexpr std::int32_t kFallSound = 36;        // a plain fall
inline constexpr std::int32_t kFireSound = 37;        // flames
inline constexpr std::int32_t kTrapSound = 38;        // a sprung trap: トラップに掛かった
inline constexpr std::int32_t kRumbleSound = 40;      // a ground-shaking impact: meteors, body presses, earth
inline constexpr std::int32_t kFeatherSound = 43;     // falling feathers of light: エンジェルフェザー
inline constexpr std::int32_t kGustSound = 45;        // a rushing gust: the breaths, the wind school
inline constexpr std::int32_t kImplosionSound = 46;   // a dark implosion: ブラックホール
inline constexpr std::int32_t kIceSound = 48;         // ice
inline constexpr std::int32_t kNoSound = 128;         // silent

// ---- Field effects: bits of the map option word -----------------------------
inline constexpr std::int32_t kSealTechniques = 0x10;
inline constexpr std::int32_t kSealMp = 0x20;
inline constexpr std::int32_t kFasterTime = 0x10000000;
inline constexpr std::int32_t kSealMagic = 0x20000000;
inline constexpr std::int32_t kSlowerMoves = 0x40000000;
// HP lost by every unit: points in bits 8 to 15, the element (an element-table
// bit, or 0 for none) as its bit number + 1 in bits 16 to 19.
constexpr std::int32_t HpLoss(std::int32_t points, std::int32_t element = 0) {
    std::int32_t code = 0;
    if (element != 0) {
        code = 1;
        while ((element & 1) == 0) {
            element >>= 1;
            ++code;
        }
    }
    return points << 8 | code << 16;
}

// ---- Statuses ---------------------------------------------------------------
enum StatusId : std::int32_t {
    kSleep = 0, kBerserk = 1, kConfusion = 2, kPoison = 3, kParalysis = 4, kSilence = 5, kBlind = 6,
    kStun = 7, kArmInjury = 8, kLegInjury = 9, kPetrify = 10, kDeath = 11, kStrengthDown = 16,
    kMagicDown = 17, kSpeedDown = 18, kDefenceDown = 19, kHpDown = 20, kGravity = 24, kBlownAway = 25,
    kTaunt = 26, kDispel = 28, kSteal = 29, kSurvey = 31, kMagicUp = 33, kElementGuard = 38, kElementEdge = 39,
    kProtect = 43, kDoubleEdge = 45, kReflect = 47, kHidden = 49, kFastMove = 50, kQuickCast = 51,
    kPainShare = 53, kPhoenix = 55, kMercy = 56, kMole = 57, kImmunity = 58, kCover = 59, kSwift = 60,
    kNightSight = 61, kNoTacticsChange = 65, kUnchanging = 66, kOnslaught = 73, kUndeadForm = 75,
    kDomination = 76, kFusion = 77, kReversal = 78, kCarried = 79, kCarrying = 80,
    kStrengthUp = 32, kSpeedUp = 34, kHpUp = 36, kBarrier = 46, kGuidance = 54, kCling = 62,
    kNoEquipmentChange = 64, kVoid = 68, kKamikaze = 70, kLethargy = 72, kPhysicalShield = 84,
    kMagicShield = 85, kFarSight = 86, kIgnoreResistance = 88, kEternity = 89, kPhantomProgress = 90,
    kAngelPower = 92, kPierceReflect = 93,
    kPatience = 42, kAnger = 44, kRecycle = 67, kFleetFoot = 69, kRecall = 81, kCursePower = 82,
    kCurseShell = 83, kForbiddance = 87,
};

// Masks of statuses 0 to 31 (kLowStatuses), 32 to 63 (kMidStatuses) and 64 to
// 95 (kHighStatuses).
inline std::int32_t LowStatuses(std::initializer_list<StatusId> statuses) {
    std::uint32_t mask = 0;
    for (StatusId status : statuses) mask |= std::uint32_t{1} << status;
    return static_cast<std::int32_t>(mask);
}
inline std::int32_t MidStatuses(std::initializer_list<StatusId> statuses) {
    std::uint32_t mask = 0;
    for (StatusId status : statuses) mask |= std::uint32_t{1} << (status - 32);
    return static_cast<std::int32_t>(mask);
}
inline std::int32_t HighStatuses(std::initializer_list<StatusId> statuses) {
    std::uint32_t mask = 0;
    for (StatusId status : statuses) mask |= std::uint32_t{1} << (status - 64);
    return static_cast<std::int32_t>(mask);
}

// Operand keys of a status entry, by who lays it: plain numbers (statuses on
// the user or an ally), weapon techniques, spells, songs and breaths, needles
// and tools, and gravity's own.
inline constexpr std::int32_t kPlainKeys = 0;
inline constexpr std::int32_t kTechniqueKeys = 5;
inline constexpr std::int32_t kSpellKeys = 6;
inline constexpr std::int32_t kToolKeys = 7;
inline constexpr std::int32_t kGravityKeys = 28;

// ---- Columns ----------------------------------------------------------------

// A column that is either one value at every level or one value per level
// (levels numbered 0 to 2 here).
struct PerLevel {
    constexpr PerLevel(std::int32_t all) : values{all, all, all} {}  // implicit: rows read as plain numbers
    constexpr PerLevel(std::int32_t first, std::int32_t second, std::int32_t third) : values{first, second, third} {}
    constexpr std::int32_t operator[](int level) const { return values[static_cast<std::size_t>(level)]; }
    std::array<std::int32_t, 3> values;
};

// Every level's values: one list per level. A single list stands for the
// same list at every level.
struct Effects {
    std::array<Values, 3> levels;

    Effects() = default;
    Effects(const Values& all) : levels{all, all, all} {}  // implicit, like PerLevel's one value
    explicit Effects(std::array<Values, 3> each) : levels(std::move(each)) {}

    // The next kind's values after this one's, level by level.
    friend Effects operator+(Effects first, const Effects& next) {
        for (std::size_t level = 0; level < first.levels.size(); ++level)
            first.levels[level].insert(first.levels[level].end(), next.levels[level].begin(),
                                       next.levels[level].end());
        return first;
    }
};

// Effects whose values are `make(level)` at each level 0, 1, 2.
template <class Make>
Effects ByLevel(Make make) {
    return Effects({make(0), make(1), make(2)});
}

// A row that does nothing.
inline const Effects kNothing{};

// ---- Parameter lists, one helper per effect kind ----------------------------

inline Values Attack(std::int32_t power, std::int32_t flags, std::int32_t element, std::int32_t notes,
                     std::int32_t hitSound) {
    return {power, flags, element, notes, hitSound};
}
inline Effects Attack(PerLevel power, PerLevel flags, PerLevel element, PerLevel notes, PerLevel hitSound) {
    return ByLevel([=](int l) { return Attack(power[l], flags[l], element[l], notes[l], hitSound[l]); });
}

// One status, or a mask of them (for the kinds by mask).
inline Values Status(std::int32_t statusOrMask, std::int32_t success, std::int32_t keys,
                     std::int32_t duration = kDefault, std::int32_t value1 = kDefault,
                     std::int32_t value2 = kDefault) {
    return {statusOrMask, success, keys, duration, value1, value2};
}
inline Effects Status(PerLevel statusOrMask, PerLevel success, PerLevel keys, PerLevel duration = kDefault,
                      PerLevel value1 = kDefault, PerLevel value2 = kDefault) {
    return ByLevel([=](int l) {
        return Status(statusOrMask[l], success[l], keys[l], duration[l], value1[l], value2[l]);
    });
}
// A status on the user or an ally: sure, plain, the status's own defaults.
inline Values SureStatus(StatusId status) { return Status(status, kSure, kPlainKeys); }

inline Values Recover(std::int32_t amount, std::int32_t flags) { return {amount, flags}; }
inline Effects Recover(PerLevel amount, PerLevel flags) {
    return ByLevel([=](int l) { return Recover(amount[l], flags[l]); });
}
inline Values Cure(std::int32_t mask, std::int32_t success, std::int32_t operand) { return {mask, success, operand}; }
inline Values CtChange(std::int32_t percent, std::int32_t success, std::int32_t operand, std::int32_t ofCurrent) {
    return {percent, success, operand, ofCurrent};
}
inline Values ExtraCost(std::int32_t amount, std::int32_t operand) { return {amount, operand}; }

// A summon entry: the enemy index (or kOwnKind) and how many come.
inline Values Summon(std::int32_t enemyIndex, std::int32_t count, std::int32_t third = 0) {
    return {enemyIndex, count, third};
}
// A call for followers: what comes and how many at each level.
struct Call {
    std::int32_t enemy;
    std::int32_t count;
};
inline Call Enemy(const char* name, std::int32_t count) { return {EnemyIndexByName(name), count}; }
inline Effects Summon(Call first, Call second, Call third) {
    const std::array<Call, 3> calls{first, second, third};
    return ByLevel([=](int l) {
        const Call& call = calls[static_cast<std::size_t>(l)];
        return Summon(call.enemy, call.count);
    });
}

inline Values FieldEffect(std::int32_t mapOptionBits) { return {mapOptionBits}; }
inline Effects FieldEffect(PerLevel mapOptionBits) {
    return ByLevel([=](int l) { return FieldEffect(mapOptionBits[l]); });
}

inline Values ItemUse(std::int32_t first, std::int32_t second) { return {first, second}; }
inline Values Release(std::int32_t status, std::int32_t success, std::int32_t operand) {
    return {status, success, operand};
}
inline Values Hits(std::int32_t hits) { return {hits}; }
inline Effects Hits(PerLevel hits) {
    return ByLevel([=](int l) { return Hits(hits[l]); });
}
inline Values SpecialResult(std::int32_t variant) { return {variant}; }
// Sets HP (kHpChange) or MP (kMpChange) to `value`.
inline Values Change(std::int32_t value, std::int32_t success, std::int32_t keys) { return {value, success, keys}; }
inline Effects Change(PerLevel value, PerLevel success, PerLevel keys) {
    return ByLevel([=](int l) { return Change(value[l], success[l], keys[l]); });
}

// One level's values: the kinds' lists joined in the order given.
inline Values Params(std::initializer_list<Values> kinds) {
    Values joined;
    for (const Values& kind : kinds) joined.insert(joined.end(), kind.begin(), kind.end());
    return joined;
}

// ---- Level by level ---------------------------------------------------------

// The reach and area of a level: from minRange to maxRange, then the area.
struct Reach {
    std::int32_t minRange;
    std::int32_t maxRange;
    std::int32_t areaSize = 0;
    std::int32_t areaShape = kAroundTarget;
};
inline constexpr std::int32_t kSpellRange = 8;  // how far spells and most abilities reach
inline constexpr Reach kUsersReach{kUsers, kUsers};
inline constexpr Reach kSpellReach{0, kSpellRange};
// From 0 to `maxRange`, the area around the target.
constexpr Reach ReachTo(std::int32_t maxRange, std::int32_t area = 0) { return {0, maxRange, area, kAroundTarget}; }

inline ComSkillLevelRow Level(std::int32_t mp, std::int32_t ct, std::int32_t at, Reach reach, Values values) {
    return {mp, ct, at, reach.minRange, reach.maxRange, reach.areaSize, reach.areaShape, std::move(values)};
}

// The three levels of a row, each made by `make(level)` for level 0, 1, 2.
template <class MakeLevel>
std::vector<ComSkillLevelRow> ThreeLevels(MakeLevel make) {
    return {make(0), make(1), make(2)};
}

inline ComSkillRow Row(std::int32_t id, std::uint32_t classWord, std::uint32_t target, const char* name,
                       std::uint64_t mask, std::vector<ComSkillLevelRow> levels) {
    return {id, classWord, target, name, mask, std::move(levels)};
}

// ---- By column --------------------------------------------------------------

// Every level's costs, times and reach.
struct Layout {
    PerLevel mp;
    PerLevel ct;
    PerLevel at;
    PerLevel minRange;
    PerLevel maxRange;
    PerLevel area = 0;
    PerLevel shape = kAroundTarget;
};

// Weapon techniques strike one target at the weapon's own reach.
inline Layout WeaponReach(PerLevel mp, PerLevel ct, PerLevel at) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = kUsers, .maxRange = kUsers};
}
// Spells and most enemy abilities reach 8 around a chosen target.
inline Layout SpellReach(PerLevel mp, PerLevel ct, PerLevel at, PerLevel area = 0) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = kSpellRange, .area = area};
}
// A reach of the skill's own, 0 to `maxRange`, around the target.
inline Layout Ranged(std::int32_t maxRange, PerLevel mp, PerLevel ct, PerLevel at, PerLevel area = 0) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = maxRange, .area = area};
}
// Skills on the user or around it reach 1.
inline Layout OnUser(PerLevel mp, PerLevel ct, PerLevel at, std::int32_t shape = kAroundTarget, PerLevel area = 0) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = 1, .area = area, .shape = shape};
}
// A breath or a scattering throw covers a fan at reach 3.
inline Layout Fan(PerLevel mp, PerLevel ct, PerLevel at) {
    return {.mp = mp, .ct = ct, .at = at, .minRange = 0, .maxRange = 3, .area = kFanDegrees, .shape = kFan};
}

inline constexpr int kOneLevel = 1;
inline constexpr int kThreeLevels = 3;

// A row of `levelCount` levels, each taking its column values.
inline ComSkillRow Skill(std::int32_t id, std::uint32_t classWord, std::uint32_t target, const char* name,
                         std::uint64_t mask, const Layout& layout, const Effects& effects,
                         int levelCount = kThreeLevels) {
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

}  // namespace qm::skillrows
