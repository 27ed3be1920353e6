/*
 * Cuts command-skill rows into parts and checks them with GoogleTest. A level's values are one
 * flat list with no markers, so everything rests on ParamCount: walking the mask from bit 0 up and
 * adding the counts tells how long the list must be and where each kind starts. The Expect
 * functions name the row in a trace, so a failure inside a loop over rows can be placed.
 */
#include "support/ComSkillRowChecks.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/Cp932.h"

namespace qm::test {

int ParamCount(int bit) {
    static const std::map<int, int> counts = {{0, 5},  {1, 5},  {2, 6},  {3, 2},  {4, 2},  {5, 3},  {6, 4},
                                              {7, 2},  {8, 3},  {9, 6},  {10, 6}, {11, 2}, {12, 2}, {13, 3},
                                              {16, 6}, {17, 1}, {18, 1}, {21, 3}, {22, 3}, {30, 1}, {31, 3},
                                              {32, 2}};
    const auto found = counts.find(bit);
    return found == counts.end() ? 0 : found->second;
}

// Bits 0 and 3 together (mask 0x9) need 5 + 2 = 7 values.
std::size_t ValueCount(std::uint64_t mask) {
    std::size_t count = 0;
    for (int bit = 0; bit < 64; ++bit)
        if (mask & (std::uint64_t{1} << bit)) count += static_cast<std::size_t>(ParamCount(bit));
    return count;
}

// Skips the values of every lower kind in the mask: with bits 0, 2 and 3 set, bit 3 starts at 5 +
// 6 = 11 and takes values 11 and 12. A kind without parameters also gives an empty list.
std::vector<std::int32_t> Params(const ComSkillLevelRow& level, std::uint64_t mask, std::uint64_t kind) {
    std::size_t start = 0;
    for (int bit = 0; bit < 64; ++bit) {
        const std::uint64_t k = std::uint64_t{1} << bit;
        if (!(mask & k)) continue;
        const auto count = static_cast<std::size_t>(ParamCount(bit));
        if (k == kind) {
            if (start + count > level.values.size()) return {};
            const auto first = level.values.begin() + static_cast<std::ptrdiff_t>(start);
            return {first, first + static_cast<std::ptrdiff_t>(count)};
        }
        start += count;
    }
    return {};
}

std::vector<std::int32_t> Params(const ComSkillRow& row, std::size_t level, std::uint64_t kind) {
    // The level counts from 0 here, and one past the end throws.
    return Params(row.levels.at(level), row.effectMask, kind);
}

std::vector<std::int32_t> Fields(const ComSkillLevelRow& l) {
    return {l.mpCost, l.chargeTime, l.actionTime, l.minRange, l.maxRange, l.areaSize, l.areaShape};
}

std::string Describe(const ComSkillRow& row) { return std::to_string(row.id) + " " + Cp932ToUtf8(row.name); }

// The whole nibble is compared, so 0x300 is no attack although it has the 0x100 bit.
bool IsAttack(const ComSkillRow& row) { return (row.classWord & 0xf00) == 0x100; }

std::vector<ComSkillLevelDef> LevelDefs(const ComSkillRow& row) {
    std::vector<ComSkillLevelDef> defs;
    for (const ComSkillLevelRow& l : row.levels)
        defs.push_back(
            {l.mpCost, l.chargeTime, l.actionTime, l.minRange, l.maxRange, l.areaSize, l.areaShape, l.values});
    return defs;
}

void ExpectWords(const ComSkillRow& row, const RowWords& expected, std::uint32_t target) {
    SCOPED_TRACE(Describe(row));
    EXPECT_EQ(row.classWord, expected.classWord);
    EXPECT_EQ(target, expected.target);
    EXPECT_EQ(row.effectMask, expected.mask);
    EXPECT_EQ(row.levels.size(), expected.levels);
}

void ExpectLevelsHoldTheirKinds(const ComSkillRow& row) {
    SCOPED_TRACE(Describe(row));
    // Shifting by 37 drops bits 0 to 36, so whatever is left is a bit too high.
    EXPECT_EQ(row.effectMask >> 37, 0u) << "bits 37 to 63 are never set";
    for (const ComSkillLevelRow& level : row.levels) {
        EXPECT_EQ(level.values.size(), ValueCount(row.effectMask));
        EXPECT_TRUE(std::ranges::all_of(level.values, [](std::int32_t v) { return v >= 0; }));
    }
}

void ExpectFullRow(const ComSkillRow& row, const FullRow& expected) {
    SCOPED_TRACE(Describe(row));
    // Compared as the bytes stored, without the conversion Describe makes.
    EXPECT_STREQ(row.name, expected.name);
    EXPECT_EQ(row.classWord, expected.classWord);
    EXPECT_EQ(row.targetWord, expected.target);
    EXPECT_EQ(row.effectMask, expected.mask);
    // An assertion, not an expectation: it leaves the function on a mismatch, so the loop never
    // indexes past the shorter list.
    ASSERT_EQ(row.levels.size(), expected.levels.size());
    for (std::size_t l = 0; l < row.levels.size(); ++l) {
        EXPECT_EQ(Fields(row.levels[l]), expected.levels[l].fields) << "level " << l + 1;
        EXPECT_EQ(row.levels[l].values, expected.levels[l].values) << "level " << l + 1;
    }
}

std::vector<FullLevel> Three(const std::vector<std::int32_t>& fields, const std::vector<std::int32_t>& first,
                             const std::vector<std::int32_t>& second, const std::vector<std::int32_t>& third) {
    return {{fields, first}, {fields, second}, {fields, third}};
}

}  // namespace qm::test
