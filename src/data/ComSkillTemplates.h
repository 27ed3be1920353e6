#pragma once
// Shorthand for writing command-skill rows: the words, the effect kinds and
// their parameter lists as the table's writer takes them, so that a row reads
// as "attack, then a status" rather than as a run of bare numbers.
//
// Each parameter helper returns exactly the parameters its kind takes, in the
// kind's order; Params() joins them, and a row lists the kinds in ascending
// bit order, as the writer cuts them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/ComSkillRows.h"

namespace qm::skillrows {

using Values = std::vector<std::int32_t>;

// A status parameter (duration, value 1, value 2) left to the status table.
inline constexpr std::int32_t kDefault = 0x7fffffff;
// A range or area taken from the user's own parameters.
inline constexpr std::int32_t kUsers = -1;
// An item-use position that replaces nothing.
inline constexpr std::int32_t kNoPosition = 255;
// A summon index meaning the summoner's own kind.
inline constexpr std::int32_t kOwnKind = 352;

// Area shapes.
inline constexpr std::int32_t kAroundTarget = 0;
inline constexpr std::int32_t kAroundUser = 1;
inline constexpr std::int32_t kFan = 2;

// Class word: medium, the "が" bit, category, school.
inline constexpr std::uint32_t kTechnique = 0x1;
inline constexpr std::uint32_t kMagic = 0x2;
inline constexpr std::uint32_t kItem = 0x4;
inline constexpr std::uint32_t kSpecial = 0x8;
inline constexpr std::uint32_t kSubjectGa = 0x10;
inline constexpr std::uint32_t kAttack = 0x100;
inline constexpr std::uint32_t kRecovery = 0x200;
inline constexpr std::uint32_t kSupport = 0x400;
constexpr std::uint32_t School(std::uint32_t school) { return school << 16; }

// Target word: who may be chosen, which units qualify, the side. A row
// written with kNoSide takes its side from its category when written.
inline constexpr std::uint32_t kNoSide = 0;
inline constexpr std::uint32_t kAnyoneButUser = 0x8;
inline constexpr std::uint32_t kChooseEnemies = 0xd;
inline constexpr std::uint32_t kChooseAllies = 0x6;
inline constexpr std::uint32_t kChooseAlliesToo = 0xe;  // the other allies' code
inline constexpr std::uint32_t kUserOnly = 0x7;
inline constexpr std::uint32_t kFallenOnly = 0x10000;
inline constexpr std::uint32_t kPetrifiedOnly = 0x20000;
inline constexpr std::uint32_t kSideAllies = 0x100000;
inline constexpr std::uint32_t kSideEnemies = 0x200000;

// Effect kinds.
inline constexpr std::uint64_t kHpAttack = 0x1;
inline constexpr std::uint64_t kMpAttack = 0x2;
inline constexpr std::uint64_t kOneStatus = 0x4;
inline constexpr std::uint64_t kHpRecovery = 0x8;
inline constexpr std::uint64_t kMpRecovery = 0x10;
inline constexpr std::uint64_t kCure = 0x20;
inline constexpr std::uint64_t kCtChange = 0x40;
inline constexpr std::uint64_t kExtraHpCost = 0x80;
inline constexpr std::uint64_t kSummon = 0x100;
inline constexpr std::uint64_t kStatuses0 = 0x200;    // statuses 0 to 31
inline constexpr std::uint64_t kStatuses32 = 0x400;   // statuses 32 to 63
inline constexpr std::uint64_t kItemUse = 0x1000;
inline constexpr std::uint64_t kHandOnTarget = 0x4000;
inline constexpr std::uint64_t kSpecialResult = 0x40000;
inline constexpr std::uint64_t kOnDefeatOnly = 0x1000000;
inline constexpr std::uint64_t kUsedUp = 0x20000000;
inline constexpr std::uint64_t kBit35 = 0x800000000;

// Parameter lists, one helper per effect kind.
inline Values Attack(std::int32_t power, std::int32_t flags, std::int32_t element, std::int32_t notes,
                     std::int32_t hitSound) {
    return {power, flags, element, notes, hitSound};
}
inline Values Status(std::int32_t status, std::int32_t success, std::int32_t keys, std::int32_t duration = kDefault,
                     std::int32_t value1 = kDefault, std::int32_t value2 = kDefault) {
    return {status, success, keys, duration, value1, value2};
}
inline Values Recover(std::int32_t amount, std::int32_t flags) { return {amount, flags}; }
inline Values Cure(std::int32_t mask, std::int32_t success, std::int32_t operand) { return {mask, success, operand}; }
inline Values CtChange(std::int32_t percent, std::int32_t success, std::int32_t operand, std::int32_t ofCurrent) {
    return {percent, success, operand, ofCurrent};
}
inline Values ExtraCost(std::int32_t amount, std::int32_t operand) { return {amount, operand}; }
inline Values Summon(std::int32_t enemyIndex, std::int32_t count, std::int32_t third = 0) {
    return {enemyIndex, count, third};
}
inline Values ItemUse(std::int32_t first, std::int32_t second) { return {first, second}; }
inline Values SpecialResult(std::int32_t variant) { return {variant}; }

// One level's values: the kinds' lists joined in the order given.
inline Values Params(std::initializer_list<Values> kinds) {
    Values joined;
    for (const Values& kind : kinds) joined.insert(joined.end(), kind.begin(), kind.end());
    return joined;
}

// A column that takes one value per level (levels numbered 0 to 2 here).
struct PerLevel {
    std::array<std::int32_t, 3> values;
    constexpr std::int32_t operator[](int level) const { return values[static_cast<std::size_t>(level)]; }
};
// A column that keeps its value at every level.
constexpr PerLevel Same(std::int32_t value) { return {{value, value, value}}; }

// The reach and area of a level: from minRange to maxRange, then the area.
struct Reach {
    std::int32_t minRange;
    std::int32_t maxRange;
    std::int32_t areaSize = 0;
    std::int32_t areaShape = kAroundTarget;
};
inline constexpr Reach kUsersReach{kUsers, kUsers};

inline ComSkillLevelRow Level(std::int32_t mp, std::int32_t ct, std::int32_t at, Reach reach, Values values) {
    return {mp, ct, at, reach.minRange, reach.maxRange, reach.areaSize, reach.areaShape, std::move(values)};
}

// The three levels of a row, each made by `make(level)` for level 0, 1, 2.
template <class MakeLevel>
std::vector<ComSkillLevelRow> ThreeLevels(MakeLevel make) {
    return {make(0), make(1), make(2)};
}

}  // namespace qm::skillrows
