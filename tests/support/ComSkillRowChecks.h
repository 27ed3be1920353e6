#pragma once

// Checks shared by the tests of the command-skill row ranges: how many
// parameters each effect kind takes (typed here, apart from the code's own
// table, so a wrong count there is caught), cutting one kind's parameters out
// of a level's values, and comparing a row the design gives in full.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/ComSkillRows.h"
#include "game/catalogue/ComSkillData.h"

namespace qm::test {

inline constexpr std::int32_t kD = 0x7fffffff;  // a status's own default

// Parameters per effect kind, by bit number; 0 for a kind that takes none.
int ParamCount(int bit);

// The number of values a level holds for the kinds of `mask`.
std::size_t ValueCount(std::uint64_t mask);

// The parameters of `kind` (one bit) cut from a level's values, the kinds of
// `mask` standing in bit order; empty where `kind` is not in the mask or the
// values are too short.
std::vector<std::int32_t> Params(const ComSkillLevelRow& level, std::uint64_t mask, std::uint64_t kind);
std::vector<std::int32_t> Params(const ComSkillRow& row, std::size_t level, std::uint64_t kind);

// A level's own columns: MP, CT, AT, min range, max range, area size, area shape.
std::vector<std::int32_t> Fields(const ComSkillLevelRow& level);

// "id name" in UTF-8, for failure messages.
std::string Describe(const ComSkillRow& row);

// The attack category (0x100 of the class word's category nibble).
bool IsAttack(const ComSkillRow& row);

// The row's levels as the record's setter takes them.
std::vector<ComSkillLevelDef> LevelDefs(const ComSkillRow& row);

template <typename Pred>
std::set<std::int32_t> RowsWhere(const std::vector<ComSkillRow>& rows, Pred pred) {
    std::set<std::int32_t> ids;
    for (const ComSkillRow& row : rows)
        if (pred(row)) ids.insert(row.id);
    return ids;
}

template <typename Field>
bool VariesByLevel(const ComSkillRow& row, Field field) {
    return std::ranges::any_of(row.levels, [&](const ComSkillLevelRow& l) { return field(l) != field(row.levels[0]); });
}

// A row's words as a range's row list gives them.
struct RowWords {
    std::int32_t id;
    std::uint32_t classWord;
    std::uint32_t target;  // as the list gives it: passed, or as stored
    std::uint64_t mask;    // the effect kinds, in bit order
    std::size_t levels;
};

// Compares the row's class word, effect mask and level count, and its target
// word as given (the row's own, or the word the writer stores for it).
void ExpectWords(const ComSkillRow& row, const RowWords& expected, std::uint32_t target);
inline void ExpectWords(const ComSkillRow& row, const RowWords& expected) {
    ExpectWords(row, expected, row.targetWord);
}

// No effect kind past bit 36, and every level holds exactly the parameters
// its kinds take, none of them negative.
void ExpectLevelsHoldTheirKinds(const ComSkillRow& row);

// A row the design gives in full.
struct FullLevel {
    std::vector<std::int32_t> fields;  // as Fields()
    std::vector<std::int32_t> values;
};

struct FullRow {
    std::int32_t id;
    const char* name;
    std::uint32_t classWord;
    std::uint32_t target;
    std::uint64_t mask;
    std::vector<FullLevel> levels;
};

void ExpectFullRow(const ComSkillRow& row, const FullRow& expected);

// Three levels that share their fields and differ in their values.
std::vector<FullLevel> Three(const std::vector<std::int32_t>& fields, const std::vector<std::int32_t>& first,
                             const std::vector<std::int32_t>& second, const std::vector<std::int32_t>& third);

}  // namespace qm::test
