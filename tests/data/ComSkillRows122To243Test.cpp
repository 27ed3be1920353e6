/*
 * Checks the table of command skills 122 to 243 against literal expectations. The table is built
 * once and only read after that, so the tests share it without depending on each other's order.
 * Most of them fetch a row by id, walk its levels and compare the plain fields and the flat list
 * of values, either whole or cut down to one effect kind by Params. Others scan the full table
 * with RowsWhere or Tally and compare the resulting ids or counts, so a row that joins or leaves a
 * group shows up as well. Lookup by id works by position, which the first test backs by checking
 * that the ids run without a gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/EnemyNames.h"
#include "platform/Cp932.h"
#include "support/ComSkillRowChecks.h"

// Command skills 122 to 243 as their range file gives them to the writer:
// the counts and distributions the design states for the range, the groups
// it gives in full, and the rows it gives in full.
namespace qm {
namespace com_skill_rows_122_to_243_test {

// Base of the id arithmetic: id 122 sits at index 0 and id 243 at index 121, which makes 122 rows.
// Row() and the id check in the first test both count from here.
constexpr std::int32_t kFirstId = 122;
constexpr std::int32_t kLastId = 243;

using namespace test;  // the checks shared by the row ranges

// The table is built on the first call and kept in a function-local static, so references handed
// out by Row() stay valid for the rest of the run and can be held across a whole test.
const std::vector<ComSkillRow>& Rows() {
    static const std::vector<ComSkillRow> rows = ComSkillRows122To243();
    return rows;
}

// Finds a row by position, not by searching: id 149 reads index 27. That holds as long as the ids
// ascend by one from 122. An id below the range turns into a huge unsigned index and one above it
// runs past the end; at() throws for both instead of reading foreign memory.
const ComSkillRow& Row(std::int32_t id) { return Rows().at(static_cast<std::size_t>(id - kFirstId)); }

// Counts levels, not rows: a field that stays the same through three levels adds 3 to its value,
// and the counts of one tally add up to the 350 levels of the range. Callers index the returned
// map with [], so a value that never occurs compares as 0.
template <typename Field>
std::map<std::int32_t, int> Tally(Field field) {
    std::map<std::int32_t, int> tally;
    for (const ComSkillRow& row : Rows())
        for (const ComSkillLevelRow& level : row.levels) ++tally[field(level)];
    return tally;
}

// The values of a tally, commonest first (ties by value).
std::vector<std::int32_t> Commonest(const std::map<std::int32_t, int>& tally, std::size_t count) {
    // The map hands its entries over in ascending order of value. The stable sort below looks at
    // the counts alone and keeps that order among equal counts, which is what breaks ties by
    // value; an unstable sort would leave tied values in no fixed order.
    std::vector<std::pair<std::int32_t, int>> entries(tally.begin(), tally.end());
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::int32_t> values;
    // Stops early when the tally has fewer different values than asked for, so the result can be
    // shorter than count, and a comparison with the full expected list then fails on length.
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) values.push_back(entries[i].first);
    return values;
}

// Bit 0 of the mask marks a row whose levels carry an attack block. Masks 0x5 and 0x20001 pass,
// 0x4 does not. Ask this before taking attack values out of a level, since other rows have none.
bool HasAttack(const ComSkillRow& row) { return (row.effectMask & 0x1) != 0; }

// The numbers support each other: 8 rows with one level and 114 with three give 8 + 342 = 350
// levels. The size is asserted first because the remaining checks make little sense on a table of
// another length.
TEST(ComSkillRows122To243, EveryIdOnceInOrderWithTheStatedLevelCounts) {
    ASSERT_EQ(Rows().size(), 122u);
    const std::set<std::int32_t> oneLevel = {131, 132, 138, 155, 156, 163, 167, 186};
    std::size_t levels = 0;
    std::set<std::string> names;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const ComSkillRow& row = Rows()[i];
        // The expected id comes from the position, so index 9 must hold 131. A missing, doubled or
        // swapped row fails here, and this order is what lets Row() index directly.
        EXPECT_EQ(row.id, kFirstId + static_cast<std::int32_t>(i));
        EXPECT_EQ(row.levels.size(), oneLevel.contains(row.id) ? 1u : 3u) << Describe(row);
        EXPECT_FALSE(std::string(row.name).empty()) << row.id;
        // A set keeps one copy of equal names, so a repeated name leaves fewer than 122 entries at
        // the end.
        names.insert(row.name);
        levels += row.levels.size();
    }
    EXPECT_EQ(levels, 350u);
    EXPECT_EQ(names.size(), 122u) << "no name stands twice";
}

// A level's values form one flat list without separators, so its length and split follow from the
// row's mask alone. Row 188 with mask 0x5 carries five attack values and then six status values.
// Tests that read values by position depend on this.
TEST(ComSkillRows122To243, EveryLevelHoldsExactlyWhatItsKindsTake) {
    for (const ComSkillRow& row : Rows()) ExpectLevelsHoldTheirKinds(row);
}

// ---- Every row's words ------------------------------------------------------

constexpr std::uint64_t kBit33 = std::uint64_t{1} << 33;

// Read off the design's row list: the class and target words as listed (the
// target as passed), the kinds in bit order, the number of levels.
const RowWords kWords[] = {
    {122, 0x101, 0, 0x1, 3},                  {123, 0x30101, 0, 0x1, 3},
    {124, 0x30101, 0, 0x201, 3},              {125, 0x401, 0x200000, 0x200, 3},
    {126, 0x408, 0x100007, 0x4, 3},           {127, 0x30101, 0, 0x1, 3},
    {128, 0x30101, 0x20000d, 0x1, 3},         {129, 0x408, 0x100007, 0x100, 3},
    {130, 0x60402, 0x200000, 0x4, 3},         {131, 0x60402, 0x21000d, 0x10008, 1},
    {132, 0x60402, 0x110006, 0x10008, 1},     {133, 0x101, 0, 0x20001, 3},
    {134, 0x408, 0x200000, 0x4, 3},           {135, 0x101, 0, 0x5, 3},
    {136, 0x40101, 0, 0x1, 3},                {137, 0x20402, 0x100000, 0x4, 3},
    {138, 0x408, 0x100008, 0x40200, 1},       {139, 0x50102, 0, 0x5, 3},
    {140, 0x408, 0x100007, 0x4, 3},           {141, 0x408, 0x100007, 0x100, 3},
    {142, 0x101, 0, 0x1, 3},                  {143, 0x408, 0x100007, 0x4, 3},
    {144, 0x408, 0x20000d, 0x4, 3},           {145, 0x408, 0x100008, 0x4, 3},
    {146, 0x1000402, 0x200000, kBit33 | 0x4, 3},{147, 0x50402, 0x200000, 0x4, 3},
    {148, 0x408, 0x20000d, 0x4, 3},           {149, 0x10402, 0x100000, 0x4, 3},
    {150, 0x20402, 0x100000, 0x4, 3},         {151, 0x30402, 0x100000, 0x4, 3},
    {152, 0x40402, 0x100000, 0x4, 3},         {153, 0x50402, 0x100000, 0x4, 3},
    {154, 0x60402, 0x100000, 0x4, 3},         {155, 0x40101, 0, 0x1, 1},
    {156, 0x408, 0x100007, 0x4, 1},           {157, 0x20102, 0, 0x5, 3},
    {158, 0x10101, 0, 0x1, 3},                {159, 0x402, 0x20000d, 0x4, 3},
    {160, 0x40402, 0x200000, 0x4, 3},         {161, 0x108, 0, 0x100001, 3},
    {162, 0x408, 0x200000, 0x4, 3},           {163, 0x101, 0, 0x1, 1},
    {164, 0x50202, 0, 0x20, 3},               {165, 0x402, 0x100007, 0x4, 3},
    {166, 0x60402, 0x200000, 0x4, 3},         {167, 0x50102, 0, 0x1, 1},
    {168, 0x408, 0x100007, 0x100, 3},         {169, 0x402, 0x100000, 0x4, 3},
    {170, 0x402, 0x200008, 0x80200, 3},       {171, 0x10402, 0x100000, 0x4, 3},
    {172, 0x20402, 0x100000, 0x4, 3},         {173, 0x30402, 0x200008, 0x4, 3},
    {174, 0x40402, 0x100006, 0x4, 3},         {175, 0x10402, 0x100000, 0x4, 3},
    {176, 0x30402, 0x100000, 0x4, 3},         {177, 0x40402, 0x200000, 0x4, 3},
    {178, 0x40101, 0, 0x1, 3},                {179, 0x40101, 0, 0x1, 3},
    {180, 0x40101, 0, 0x1, 3},                {181, 0x40101, 0, 0x1, 3},
    {182, 0x40101, 0, 0x1, 3},                {183, 0x40101, 0, 0x1, 3},
    {184, 0x40101, 0, 0x1, 3},                {185, 0x40101, 0x20000d, 0x5, 3},
    {186, 0x101, 0, 0x1, 1},                  {187, 0x50102, 0, 0x1, 3},
    {188, 0x101, 0, 0x5, 3},                  {189, 0x10101, 0, 0x1, 3},
    {190, 0x408, 0x1100008, 0x100004, 3},     {191, 0x10101, 0, 0x20001, 3},
    {192, 0x10101, 0, 0x1, 3},                {193, 0x10101, 0, 0x1, 3},
    {194, 0x10101, 0, 0x201, 3},              {195, 0x408, 0x200000, 0x4, 3},
    {196, 0x408, 0x200000, 0x4, 3},           {197, 0x401, 0x200000, 0x4, 3},
    {198, 0x401, 0x200000, 0x4, 3},           {199, 0x101, 0, 0x5, 3},
    {200, 0x10101, 0, 0x5, 3},                {201, 0x101, 0, 0x1, 3},
    {202, 0x408, 0x100007, 0x4, 3},           {203, 0x408, 0x100007, 0x40000, 3},
    {204, 0x30102, 0, 0x5, 3},                {205, 0x40102, 0, 0x5, 3},
    {206, 0x10402, 0x200000, 0x4, 3},         {207, 0x50102, 0, 0x1, 3},
    {208, 0x60102, 0, 0x1, 3},                {209, 0x101, 0, 0x5, 3},
    {210, 0x408, 0x100000, 0x4, 3},           {211, 0x108, 0, 0x1, 3},
    {212, 0x408, 0x100000, 0x4, 3},           {213, 0x408, 0x100007, 0x4, 3},
    {214, 0x408, 0x100000, 0x4, 3},           {215, 0x208, 0x100007, 0x20, 3},
    {216, 0x110, 0, 0x1, 3},                  {217, 0x408, 0x100007, 0x100, 3},
    {218, 0x408, 0x200000, 0x4, 3},           {219, 0x20101, 0, 0x1, 3},
    {220, 0x408, 0x200000, 0x4, 3},           {221, 0x408, 0x100007, 0x4, 3},
    {222, 0x50401, 0x100000, 0x4, 3},         {223, 0x408, 0x100007, 0x4, 3},
    {224, 0x10402, 0x200000, 0x4, 3},         {225, 0x20402, 0x200000, 0x4, 3},
    {226, 0x30402, 0x200000, 0x4, 3},         {227, 0x40402, 0x200000, 0x4, 3},
    {228, 0x408, 0x100007, 0x100, 3},         {229, 0x408, 0x200008, 0x0, 3},
    {230, 0x408, 0x100007, 0x100, 3},         {231, 0x101, 0, 0x1, 3},
    {232, 0x60402, 0x200000, kBit33 | 0x200, 3},{233, 0x60402, 0x200000, kBit33 | 0x200, 3},
    {234, 0x60402, 0x200000, kBit33 | 0x600000, 3},{235, 0x101, 0, 0x201, 3},
    {236, 0x40101, 0, 0x5, 3},                {237, 0x101, 0, 0x5, 3},
    {238, 0x20101, 0, 0x1, 3},                {239, 0x408, 0x10000e, 0x40004, 3},
    {240, 0x408, 0x100007, 0x842000, 3},      {241, 0x60102, 0x20000d, 0xc, 3},
    {242, 0x101, 0, 0x5, 3},                  {243, 0x408, 0x100007, 0x40000, 3},
};

TEST(ComSkillRows122To243, EveryRowHasItsListedWords) {
    // Guards the list itself: with a line dropped from kWords, the loop below would simply check
    // one row fewer and still pass.
    ASSERT_EQ(std::size(kWords), 122u);
    for (const RowWords& words : kWords) ExpectWords(Row(words.id), words);
}

// Comparing whole sets works in both directions: a word that is new to the range fails, and so
// does a stated word that no row uses any more. The per-row list above ties the words to their
// ids.
TEST(ComSkillRows122To243, ClassTargetAndMaskWordsAreTheStatedOnes) {
    std::set<std::uint32_t> classes;
    std::set<std::uint64_t> masks;
    for (const ComSkillRow& row : Rows()) {
        classes.insert(row.classWord);
        masks.insert(row.effectMask);
    }
    const std::set<std::uint32_t> statedClasses = {
        0x101,   0x10101, 0x20101, 0x30101, 0x40101, 0x401,   0x50401, 0x108,   0x110,   0x208,   0x408,
        0x50202, 0x20102, 0x30102, 0x40102, 0x50102, 0x60102, 0x402,   0x10402, 0x20402, 0x30402, 0x40402,
        0x50402, 0x60402, 0x1000402};
    EXPECT_EQ(classes, statedClasses);
    // The masks need 64 bits because of bit 33. The last three are kBit33 combined with 0x4, 0x200
    // and 0x600000, the forms used by rows 146, 232 and 233, and 234.
    const std::set<std::uint64_t> statedMasks = {
        0,       0x1,     0x4,     0x5,      0xC,      0x20,     0x100,    0x200,       0x201,       0x10008, 0x20001,
        0x40000, 0x40004, 0x40200, 0x80200, 0x100001, 0x100004, 0x842000, 0x200000004, 0x200000200, 0x200600000};
    EXPECT_EQ(masks, statedMasks);
    // Row 229 has no effect kind at all, so its levels differ in range alone and carry an empty
    // list of values.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.effectMask == 0; }), std::set<std::int32_t>{229});

    // Rows passed without a side: 47 attacks and the one recovery, 164;
    // every other row passes its side.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.targetWord == 0 && IsAttack(r); }).size(), 47u);
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.targetWord == 0 && !IsAttack(r); }),
              std::set<std::int32_t>{164});
    for (const ComSkillRow& row : Rows()) {
        if (row.targetWord != 0) {
            // The side sits in bits 20 to 23: 0x20000d leaves 0x200000 and 0x1100008 leaves
            // 0x100000. Bit 24, set in row 190, lies outside this mask and does not count as a
            // side.
            EXPECT_NE(row.targetWord & 0xf00000, 0u) << Describe(row);
        }
    }
    // Three samples of the target word: a bare side, a side with low bits added, and a side with
    // both low bits and bit 24.
    EXPECT_EQ(Row(125).targetWord, 0x200000u);
    EXPECT_EQ(Row(215).targetWord, 0x100007u);
    EXPECT_EQ(Row(190).targetWord, 0x1100008u);
}

TEST(ComSkillRows122To243, LevelFieldsKeepTheRangesStatedShape) {
    EXPECT_EQ(Tally([](const ComSkillLevelRow& l) { return l.actionTime; })[10], 154);
    EXPECT_EQ(Tally([](const ComSkillLevelRow& l) { return l.maxRange; })[8], 138);
    EXPECT_EQ(Tally([](const ComSkillLevelRow& l) { return l.areaSize; })[0], 259);
    EXPECT_EQ(Tally([](const ComSkillLevelRow& l) { return l.areaShape; })[0], 298);
    // The lambda folds the two ends of the range into a yes or no, so entry 1 counts the levels
    // where both are -1. The seven rows of the killer shot test supply 21 of the 66.
    EXPECT_EQ(Tally([](const ComSkillLevelRow& l) { return l.minRange == -1 && l.maxRange == -1 ? 1 : 0; })[1], 66);

    using V = std::vector<std::int32_t>;
    // The order inside the braces matters: these are the values by falling frequency, not by size.
    // In the MP list, 0 comes fifth, ahead of 16.
    EXPECT_EQ(Commonest(Tally([](const ComSkillLevelRow& l) { return l.actionTime; }), 4), (V{10, 15, 25, 30}));
    EXPECT_EQ(Commonest(Tally([](const ComSkillLevelRow& l) { return l.chargeTime; }), 4), (V{25, 40, 35, 30}));
    EXPECT_EQ(Commonest(Tally([](const ComSkillLevelRow& l) { return l.mpCost; }), 6), (V{2, 4, 6, 8, 0, 16}));

    for (const ComSkillRow& row : Rows())
        for (const ComSkillLevelRow& level : row.levels) {
            EXPECT_LT(level.mpCost, 1024) << Describe(row);
            // Both upper limits are reached: 70 MP by rows 207 and 208, and a charge time of 360
            // by row 208.
            EXPECT_LE(level.mpCost, 70) << Describe(row);
            EXPECT_LE(level.chargeTime, 360) << Describe(row);
            EXPECT_NE(level.areaShape, 3) << Describe(row);
            // The low four bits of the class word equal 1 for classes such as 0x101 and 0x30401.
            // Row 127 belongs to them with class 0x30101 but has a charge time of exactly 5, so it
            // is exempt from the strict comparison.
            if ((row.classWord & 0xf) == 1 && row.id != 127) {
                EXPECT_GT(level.chargeTime, 5) << Describe(row);
            }
        }
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) {
                  return std::ranges::any_of(r.levels, [](const ComSkillLevelRow& l) { return l.mpCost == 70; });
              }),
              (std::set<std::int32_t>{207, 208}));
    // Row 216 is the one with a charge time of 0. Its class word 0x110 has 0 in the low four bits,
    // so the lower limit in the loop above does not reach it.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) {
                  return std::ranges::any_of(r.levels, [](const ComSkillLevelRow& l) { return l.chargeTime == 0; });
              }),
              std::set<std::int32_t>{216});
}

TEST(ComSkillRows122To243, OnlyTheStatedRowsChangeTheirFieldsWithTheLevel) {
    // One step up between neighbouring levels is enough, as in row 191 with 6, 8, 10. Falling
    // costs do not count, so row 168 with 10, 10, 0 stays out. A row with a single level never
    // enters the loop and yields false.
    auto rising = [](const ComSkillRow& r) {
        for (std::size_t i = 1; i < r.levels.size(); ++i)
            if (r.levels[i].mpCost > r.levels[i - 1].mpCost) return true;
        return false;
    };
    EXPECT_EQ(RowsWhere(Rows(), rising), (std::set<std::int32_t>{191, 230}));
    // Unlike the MP check, this one takes a change in either direction: row 142 falls 5, 4, 3 and
    // row 168 goes 25, 25, 15.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) {
                  return VariesByLevel(r, [](const ComSkillLevelRow& l) { return l.actionTime; });
              }),
              (std::set<std::int32_t>{142, 168, 189, 214, 230}));
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) {
                  return VariesByLevel(r, [](const ComSkillLevelRow& l) { return l.areaSize; });
              }),
              (std::set<std::int32_t>{134, 145, 203, 212, 218, 220}));
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) {
                  // Packs both ends of the range into one number so that a change in either is
                  // seen. Row 229 gives 6008, 8010 and 10012, while a range of -1 to -1 gives
                  // -1001 at each level. Ranges stay distinct as long as the maximum is far below
                  // 1000.
                  return VariesByLevel(r, [](const ComSkillLevelRow& l) { return l.minRange * 1000 + l.maxRange; });
              }),
              std::set<std::int32_t>{229});
}

TEST(ComSkillRows122To243, AreaShapesBelongToTheStatedRows) {
    // Picks rows whose levels all have the given shape, so a row that changed shape between levels
    // would drop out of its list. On a row without levels all_of would be true, but the first test
    // requires at least one level.
    auto withShape = [](std::int32_t shape) {
        return RowsWhere(Rows(), [shape](const ComSkillRow& r) {
            return std::ranges::all_of(r.levels, [shape](const ComSkillLevelRow& l) { return l.areaShape == shape; });
        });
    };
    EXPECT_EQ(withShape(1), (std::set<std::int32_t>{126, 140, 143, 145, 156, 161, 162, 170, 173, 213, 221, 222, 223}));
    EXPECT_EQ(withShape(2), (std::set<std::int32_t>{188, 196, 209, 237, 242}));
    // Shape 2 goes with a size of 120 in each of these rows, whereas rows of the other shapes use
    // small sizes such as 3, 6 or 8.
    for (std::int32_t id : withShape(2))
        for (const ComSkillLevelRow& level : Row(id).levels) EXPECT_EQ(level.areaSize, 120) << id;
}

TEST(ComSkillRows122To243, AttackFlagsElementsAndHitSoundsAreTheStatedOnes) {
    // Exceptions to the usual flag word of non-spell attacks. None of these ids has a spell class,
    // so testing for a spell first below never hides an entry. An attack row with flags of its own
    // has to be added here.
    const std::map<std::int32_t, std::int32_t> ownFlags = {
        {123, 0x9D100},    {155, 0x9B100},    {192, 0x9B100},    {193, 0x9B100},    {201, 0x9E100},
        {235, 0x9E100},    {133, 0x2009E100}, {135, 0x2009E100}, {188, 0x2009E100}, {209, 0x2009E100},
        {237, 0x2009E100}, {242, 0x2009E100}, {163, 0x89F100},   {186, 0x89F100},   {127, 0x54F49},
        {161, 0xF03},      {211, 0x1C0000},   {216, 0x21C0F41}};
    for (const ComSkillRow& row : Rows()) {
        // A row without the attack bit has no attack block in its values, so there is nothing for
        // Params to pick out.
        if (!HasAttack(row)) continue;
        const bool spell = (row.classWord & 0xf) == 2;
        const auto found = ownFlags.find(row.id);
        // Spells share one flag word, listed rows use their own, and the rest fall back to
        // 0x9F100. Row 207 with class 0x50102 expects 0xA0200, row 127 is found in the map and
        // expects 0x54F49, and row 122 takes the default.
        const std::int32_t expected = spell ? 0xA0200 : found != ownFlags.end() ? found->second : 0x9F100;
        for (const ComSkillLevelRow& level : row.levels) {
            // The block holds power, flags, the element or family bits, a further flag word and
            // the hit sound, in that order; the indexes below rely on it.
            const auto attack = Params(level, row.effectMask, 0x1);
            EXPECT_EQ(attack[1], expected) << Describe(row);
            // Row 216 is the one attack with nothing in its element slot, so it is checked for
            // exactly 0 rather than left out.
            if (row.id == 216) {
                EXPECT_EQ(attack[2], 0);
            } else {
                EXPECT_NE(attack[2], 0) << Describe(row);
            }
            // The sound 128 of row 167 lies far outside the 5 to 58 that the other attacks keep
            // to.
            if (row.id == 167) {
                EXPECT_EQ(attack[4], 128);
            } else {
                EXPECT_GE(attack[4], 5) << Describe(row);
                EXPECT_LE(attack[4], 58) << Describe(row);
            }
            // The limit is reached by the third level of row 207.
            EXPECT_LE(attack[0], 48000) << Describe(row);
        }
    }
}

// Operand keys of every status entry, by the groups the design names (148
// "調査" is in none of them).
TEST(ComSkillRows122To243, StatusEntriesCarryTheStatedOperandKeys) {
    // Expected operand key for each row with a status entry. The key is the third value of the
    // entry, whichever of the three status kinds it belongs to, so one map serves them all.
    std::map<std::int32_t, std::int32_t> keys;
    for (std::int32_t id : {126, 137, 140, 143, 145, 149, 150, 151, 152, 153, 154, 156, 169, 171, 174, 175,
                            176, 190, 202, 210, 212, 213, 214, 221, 222, 223, 239, 134, 144, 220, 131, 132, 138})
        keys[id] = 0;
    for (std::int32_t id : {124, 125, 135, 185, 194, 235, 236}) keys[id] = 5;
    for (std::int32_t id : {130, 139, 146, 147, 157, 159, 160, 166, 170, 204, 205, 206, 224, 225, 226, 227, 232,
                            233, 188, 209, 237, 162, 173, 218})
        keys[id] = 6;
    for (std::int32_t id : {195, 196, 197, 198, 199}) keys[id] = 7;
    keys[200] = 0;  // death at its face, not on the spent MP it reads once paid
    keys[177] = 28;
    for (std::int32_t id : {165, 172, 241}) keys[id] = 0x60000;
    // Joins the two keys used above: 0x60000 together with 6.
    keys[242] = 0x60006;

    for (const ComSkillRow& row : Rows()) {
        // The entry has to be cut out by its kind because others may come before it. In row 131
        // with mask 0x10008, the first two values belong to kind 0x8 and the entry for 0x10000
        // starts at the third, so its key is the 0 after 0x1800 and 100.
        for (std::uint64_t kind : {std::uint64_t{0x4}, std::uint64_t{0x200}, std::uint64_t{0x10000}}) {
            if (!(row.effectMask & kind) || row.id == 148) continue;
            // Must come before the lookup with []: that would insert 0 for an id missing from the
            // map, and a row with key 0 would then pass without ever having been listed.
            ASSERT_TRUE(keys.contains(row.id)) << Describe(row);
            for (const ComSkillLevelRow& level : row.levels)
                EXPECT_EQ(Params(level, row.effectMask, kind)[2], keys[row.id]) << Describe(row);
        }
    }
}

// Six consecutive ids that differ in their element alone, so the expected words are computed from
// the id. Inserting or moving a row within 149 to 154 breaks these formulas as well as the lookup.
TEST(ComSkillRows122To243, ElementGuards) {
    const std::int32_t first = 149;
    for (std::int32_t id = first; id <= 154; ++id) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        // The element number, counted from 1, goes into bits 16 and up: 149 gives 0x10402 and 154
        // gives 0x60402.
        EXPECT_EQ(row.classWord, 0x402u | static_cast<std::uint32_t>(id - first + 1) << 16);
        EXPECT_EQ(row.targetWord, 0x100000u);
        EXPECT_EQ(row.effectMask, 0x4u);
        const std::int32_t mp[] = {8, 6, 4};
        const std::int32_t share[] = {30, 40, 50};
        for (std::size_t l = 0; l < 3; ++l) {
            const ComSkillLevelRow& level = row.levels[l];
            EXPECT_EQ(level.mpCost, mp[l]);
            EXPECT_EQ(level.chargeTime, 25);
            EXPECT_EQ(level.actionTime, 10);
            EXPECT_EQ(level.minRange, 0);
            EXPECT_EQ(level.maxRange, 8);
            EXPECT_EQ(level.areaSize, 2);
            EXPECT_EQ(level.areaShape, 0);
            // The fifth value also follows the element, from 4 for row 149 to 9 for row 154. The
            // last one is the share, which grows 30, 40, 50 while the MP cost falls 8, 6, 4.
            EXPECT_EQ(level.values, (std::vector<std::int32_t>{38, 100, 0, kD, 4 + id - first, share[l]}));
        }
    }
}

TEST(ComSkillRows122To243, KillerShots) {
    // Each row carries one bit of its own in the attack block's third value, where other attacks
    // hold an element. Row 184 has the same class and mask but is not in this family: its fourth
    // attack value is 0x30, where these rows have 0.
    const std::map<std::int32_t, std::int32_t> family = {{136, 0x800000}, {178, 0x4000},  {179, 0x8000},
                                                         {180, 0x10000},  {181, 0x20000}, {182, 0x1000},
                                                         {183, 0x4000000}};
    for (const auto& [id, bit] : family) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, 0x40101u);
        EXPECT_EQ(row.targetWord, 0u);
        EXPECT_EQ(row.effectMask, 0x1u);
        const std::int32_t power[] = {150, 200, 250};
        for (std::size_t l = 0; l < 3; ++l) {
            const ComSkillLevelRow& level = row.levels[l];
            // Cost and range stay fixed over the levels, with -1 at both ends of the range; what
            // the level raises is the power, from 150 to 250.
            EXPECT_EQ(std::vector<std::int32_t>({level.mpCost, level.chargeTime, level.actionTime, level.minRange,
                                                 level.maxRange, level.areaSize}),
                      std::vector<std::int32_t>({2, 40, 10, -1, -1, 0}));
            EXPECT_EQ(level.values, (std::vector<std::int32_t>{power[l], 0x9F100, bit, 0, 19}));
        }
    }
}

// What sets one breath apart from the next. Only the success rate varies by level; element, status
// and operand key hold for all three, and the power is common to the whole group.
struct Breath {
    std::int32_t id;
    std::int32_t element;
    std::int32_t status;
    std::int32_t success[3];
    std::int32_t keys;
};

TEST(ComSkillRows122To243, Breaths) {
    const Breath breaths[] = {{188, 0x20, 16, {50, 60, 70}, 6},
                              {209, 0x10, 17, {50, 60, 70}, 6},
                              {237, 0x80, 18, {45, 55, 65}, 6},
                              {242, 0x80, 10, {40, 45, 50}, 0x60006}};
    const std::int32_t power[] = {4000, 7000, 10000};
    for (const Breath& breath : breaths) {
        const ComSkillRow& row = Row(breath.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, 0x101u);
        EXPECT_EQ(row.targetWord, 0u);
        EXPECT_EQ(row.effectMask, 0x5u);
        for (std::size_t l = 0; l < 3; ++l) {
            const ComSkillLevelRow& level = row.levels[l];
            // Order of the fields: MP, charge time, action time, minimum and maximum range, area
            // size, area shape. The last two are the 120 and shape 2 that the area test states for
            // these rows.
            EXPECT_EQ(Fields(level), std::vector<std::int32_t>({16, 55, 10, 0, 3, 120, 2}));
            // Attack block first, status entry second, as the bits of mask 0x5 are ordered. The
            // second level of row 188 reads 7000, 0x2009E100, 0x20, 0, 45 and then 16, 60, 6 and
            // three times kD.
            EXPECT_EQ(level.values, (std::vector<std::int32_t>{power[l], 0x2009E100, breath.element, 0, 45,
                                                               breath.status, breath.success[l], breath.keys, kD, kD,
                                                               kD}));
        }
    }
}

// Expectations for one spell. Unlike the breaths, these rows have different class words and hit
// sounds, so both are listed here; the success rate again goes by level.
struct SpellWithStatus {
    std::int32_t id;
    std::uint32_t classWord;
    std::int32_t element;
    std::int32_t sound;
    std::int32_t status;
    std::int32_t success[3];
};

TEST(ComSkillRows122To243, SpellAttacksWithAStatus) {
    // For these four the element bit follows from the upper half of the class word: 0x8 shifted
    // left by that number. Class 0x20102 gives 0x20 and class 0x50102 gives 0x100. Row 187 shows
    // this is no general rule, since its class is 0x50102 and its element value 0x80000.
    const SpellWithStatus spells[] = {{139, 0x50102, 0x100, 23, 7, {40, 50, 60}},
                                      {157, 0x20102, 0x20, 5, 4, {40, 50, 60}},
                                      {204, 0x30102, 0x40, 18, 8, {40, 45, 55}},
                                      {205, 0x40102, 0x80, 17, 9, {60, 80, 100}}};
    const std::int32_t power[] = {1000, 1400, 1800};
    for (const SpellWithStatus& spell : spells) {
        const ComSkillRow& row = Row(spell.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, spell.classWord);
        EXPECT_EQ(row.targetWord, 0u);
        EXPECT_EQ(row.effectMask, 0x5u);
        for (std::size_t l = 0; l < 3; ++l) {
            const ComSkillLevelRow& level = row.levels[l];
            EXPECT_EQ(std::vector<std::int32_t>({level.mpCost, level.chargeTime, level.actionTime, level.minRange,
                                                 level.maxRange, level.areaSize}),
                      std::vector<std::int32_t>({4, 35, 15, 0, 8, 0}));
            // Same layout as the breaths, with the spell flag word and operand key 6 throughout.
            // The second level of row 139 reads 1400, 0xA0200, 0x100, 0, 23 and then 7, 50, 6 and
            // three times kD.
            EXPECT_EQ(level.values, (std::vector<std::int32_t>{power[l], 0xA0200, spell.element, 0, spell.sound,
                                                               spell.status, spell.success[l], 6, kD, kD, kD}));
        }
    }
}

TEST(ComSkillRows122To243, StatusSpellsCurseWordsAndNeedles) {
    struct Case {
        std::int32_t id;
        std::uint32_t classWord;
        std::uint64_t mask;
        std::vector<std::int32_t> fields;  // MP, CT, AT, min, max range
        // With kind 0x4 this is a status number, with kind 0x200 a set of bits in which bit n
        // stands for status n. So 0x131 in row 232 names statuses 0, 4, 5 and 8, and 0xF0000 in
        // row 233 names 16 to 19.
        std::int32_t statusOrMask;
        std::int32_t success[3];
        std::int32_t keys;
    };
    const Case cases[] = {
        {224, 0x10402, 0x4, {2, 30, 30, 0, 8}, 4, {50, 60, 70}, 6},
        {225, 0x20402, 0x4, {2, 30, 30, 0, 8}, 0, {50, 60, 70}, 6},
        {226, 0x30402, 0x4, {2, 30, 30, 0, 8}, 5, {50, 60, 70}, 6},
        {227, 0x40402, 0x4, {2, 30, 30, 0, 8}, 9, {80, 100, 120}, 6},
        {232, 0x60402, 0x200000200, {16, 40, 30, 0, 8}, 0x131, {50, 65, 80}, 6},
        {233, 0x60402, 0x200000200, {16, 40, 30, 0, 8}, 0xF0000, {50, 65, 80}, 6},
        {197, 0x401, 0x4, {2, 25, 10, 0, 4}, 3, {55, 65, 75}, 7},
        {198, 0x401, 0x4, {2, 25, 10, 0, 4}, 4, {50, 60, 70}, 7},
    };
    for (const Case& c : cases) {
        const ComSkillRow& row = Row(c.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, c.classWord);
        EXPECT_EQ(row.targetWord, 0x200000u);
        EXPECT_EQ(row.effectMask, c.mask);
        for (std::size_t l = 0; l < 3; ++l) {
            const ComSkillLevelRow& level = row.levels[l];
            EXPECT_EQ(std::vector<std::int32_t>(
                          {level.mpCost, level.chargeTime, level.actionTime, level.minRange, level.maxRange}),
                      c.fields);
            // Compares the complete list, so for rows 232 and 233 it also shows that bit 33 of the
            // mask brings no values of its own: the six of kind 0x200 are all there is.
            EXPECT_EQ(level.values, (std::vector<std::int32_t>{c.statusOrMask, c.success[l], c.keys, kD, kD, kD}));
        }
    }
    // The common field list stops at the maximum range, so the area of row 233 needs a check of
    // its own.
    for (const ComSkillLevelRow& level : Row(233).levels) EXPECT_EQ(level.areaSize, 6);
    // The tools: "気絶" in an area of 6 and "足負傷" in a fan, keys 7.
    EXPECT_EQ(Row(195).classWord, 0x408u);
    EXPECT_EQ(Row(195).levels[0].areaSize, 6);
    EXPECT_EQ(Params(Row(195).levels[0], 0x4, 0x4)[0], 7);
    EXPECT_EQ(Row(196).classWord, 0x408u);
    EXPECT_EQ(Params(Row(196).levels[0], 0x4, 0x4)[0], 9);
}

// 130, 147, 160, 166, 177 and 206 are status spells on enemies reaching 0 to
// 8 with costs of their own: none shares its MP, CT and AT with another or
// with the group 224 to 227.
TEST(ComSkillRows122To243, StatusSpellsWithCostsOfTheirOwn) {
    const std::map<std::int32_t, std::int32_t> statuses = {{130, 11}, {166, 11}, {147, 2},
                                                           {160, 10}, {177, 24}, {206, 1}};
    // Seeded with the cost shared by rows 224 to 227, so that a row of this test falling back to
    // that cost counts as a duplicate too.
    std::set<std::vector<std::int32_t>> costs = {{2, 30, 30}};
    for (const auto& [id, status] : statuses) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.targetWord, 0x200000u);
        EXPECT_EQ(row.effectMask, 0x4u);
        // Each level is compared with the first, which lets the first level alone stand for the
        // row in the set of costs.
        const ComSkillLevelRow& first = row.levels[0];
        for (const ComSkillLevelRow& level : row.levels) {
            EXPECT_EQ(level.minRange, 0);
            EXPECT_EQ(level.maxRange, 8);
            EXPECT_EQ(level.values[0], status);
            EXPECT_EQ((std::vector<std::int32_t>{level.mpCost, level.chargeTime, level.actionTime}),
                      (std::vector<std::int32_t>{first.mpCost, first.chargeTime, first.actionTime}));
        }
        // insert() reports false when the same MP, charge time and action time are already in the
        // set, so this one line checks the row against the seed and against each row handled
        // before it.
        EXPECT_TRUE(costs.insert({first.mpCost, first.chargeTime, first.actionTime}).second)
            << "MP " << first.mpCost << ", CT " << first.chargeTime << ", AT " << first.actionTime << " taken";
    }
}

// Covers the summoning rows that name a separate enemy for each level. Row 168 has the same mask
// 0x100 but is checked by plain numbers in the test of full rows, since its first two levels call
// the same enemy.
TEST(ComSkillRows122To243, CallsForFollowersNameTheirEnemies) {
    struct Call {
        std::int32_t id;
        std::int32_t radius;
        const char* enemies[3];
        std::int32_t counts[3];
    };
    const Call calls[] = {
        {129, 3, {"ゾンビ", "スケルトンナイト", "殉葬者"}, {1, 1, 1}},
        {141, 4, {"下っ端海賊", "馬賊", "海賊チーフ"}, {1, 2, 4}},
        {217, 2, {"オートマタ・攻撃型", "オートマタ・防御型", "オートマタ・支援型"}, {1, 1, 1}},
        {228, 4, {"デモンズパトロール", "デモンズキャプテン", "デモンズジェネラル"}, {1, 1, 1}},
        {230, 3, {"円卓の騎士", "ソウルスティーラー", "親衛隊"}, {1, 1, 1}},
    };
    for (const Call& call : calls) {
        const ComSkillRow& row = Row(call.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, 0x408u);
        EXPECT_EQ(row.targetWord, 0x100007u);
        EXPECT_EQ(row.effectMask, 0x100u);
        for (std::size_t l = 0; l < 3; ++l) {
            const std::int32_t index = EnemyIndexByName(call.enemies[l]);
            // Stops the test when a name is unknown, so that a negative index is never taken for
            // an expected value. The name is converted from CP932 to UTF-8 to be readable in the
            // message.
            ASSERT_GE(index, 0) << Cp932ToUtf8(call.enemies[l]);
            EXPECT_EQ(row.levels[l].values, (std::vector<std::int32_t>{index, call.counts[l], 0}));
            EXPECT_EQ(row.levels[l].maxRange, call.radius);
        }
    }
    // "ゾンビ" is enemy 44, index 12.
    EXPECT_EQ(Row(129).levels[0].values[0], 12);
}

// The rows the design gives in full.
TEST(ComSkillRows122To243, RowsGivenInFull) {
    // Each entry gives id, name, class word, target word and mask, then one pair per level: the
    // seven plain fields from MP to area shape, and the values of the mask's kinds in bit order.
    // In row 191 with mask 0x20001, five attack values are followed by the single value of kind
    // 0x20000, which rises 2, 3, 4.
    const FullRow rows[] = {
        {122, "ボディプレス", 0x101, 0, 0x1,
         {{{12, 30, 25, 0, 5, 3, 0}, {150, 0x9F100, 0x10000000, 0, 40}},
          {{12, 30, 25, 0, 5, 3, 0}, {175, 0x9F100, 0x10000000, 0, 40}},
          {{12, 30, 25, 0, 5, 3, 0}, {200, 0x9F100, 0x10000000, 0, 40}}}},
        {127, "リベンジ", 0x30101, 0, 0x1,
         {{{4, 5, 45, -1, -1, 0, 0}, {100, 0x54F49, 0x200, 0, 19}},
          {{4, 5, 45, -1, -1, 0, 0}, {120, 0x54F49, 0x200, 0, 19}},
          {{4, 5, 45, -1, -1, 0, 0}, {150, 0x54F49, 0x200, 0, 19}}}},
        {131, "永遠なる隷属", 0x60402, 0x21000D, 0x10008,
         {{{44, 50, 30, 0, 8, 0, 0}, {100, 0x22000041, 0x1800, 100, 0, 9999, kD, kD}}}},
        {138, "貼り付け", 0x408, 0x100008, 0x40200,
         {{{8, 15, 15, 0, 3, 0, 0}, {0, 999, 0, kD, kD, kD, 8}}}},
        {161, "自爆", 0x108, 0, 0x100001,
         {{{0, 30, 30, 0, 4, 5, 1}, {100, 0xF03, 0x10, 0, 40}},
          {{0, 30, 30, 0, 4, 5, 1}, {250, 0xF03, 0x10, 0, 40}},
          {{0, 30, 30, 0, 4, 5, 1}, {500, 0xF03, 0x10, 0, 40}}}},
        {164, "救命の癒", 0x50202, 0, 0x20,
         {{{60, 130, 10, 0, 8, 0, 0}, {0x100000, 100, 0}},
          {{60, 90, 10, 0, 8, 0, 0}, {0x100000, 100, 0}},
          {{60, 50, 10, 0, 8, 0, 0}, {0x100000, 100, 0}}}},
        {168, "増援要請", 0x408, 0x100007, 0x100,
         {{{10, 10, 25, 0, 3, 0, 0}, {352, 1, 0}},
          {{10, 10, 25, 0, 3, 0, 0}, {352, 2, 0}},
          {{0, 10, 15, 0, 3, 0, 0}, {77, 4, 0}}}},
        {191, "連続斬り", 0x10101, 0, 0x20001,
         {{{6, 35, 15, -1, -1, 0, 0}, {100, 0x9F100, 0x10000000, 0, 16, 2}},
          {{8, 35, 15, -1, -1, 0, 0}, {100, 0x9F100, 0x10000000, 0, 16, 3}},
          {{10, 35, 15, -1, -1, 0, 0}, {100, 0x9F100, 0x10000000, 0, 16, 4}}}},
        {207, "ホーリーライト", 0x50102, 0, 0x1,
         {{{70, 140, 40, 0, 8, 0, 0}, {32000, 0xA0200, 0x100, 0, 25}},
          {{70, 140, 40, 0, 8, 0, 0}, {40000, 0xA0200, 0x100, 0, 25}},
          {{70, 140, 40, 0, 8, 0, 0}, {48000, 0xA0200, 0x100, 0, 25}}}},
        {208, "ブラックホール", 0x60102, 0, 0x1,
         {{{70, 360, 40, 0, 8, 8, 0}, {28000, 0xA0200, 0x200, 0, 46}},
          {{70, 360, 40, 0, 8, 8, 0}, {35000, 0xA0200, 0x200, 0, 46}},
          {{70, 360, 40, 0, 8, 8, 0}, {42000, 0xA0200, 0x200, 0, 46}}}},
        {215, "丹田", 0x208, 0x100007, 0x20,
         {{{12, 40, 10, 0, 1, 0, 0}, {0x100F0378, 100, 0}},
          {{9, 40, 10, 0, 1, 0, 0}, {0x100F0378, 100, 0}},
          {{6, 40, 10, 0, 1, 0, 0}, {0x100F0378, 100, 0}}}},
        {216, "轢き殺された", 0x110, 0, 0x1,
         {{{0, 0, 5, 0, 1, 0, 0}, {100, 0x21C0F41, 0, 0x8, 28}},
          {{0, 0, 5, 0, 1, 0, 0}, {100, 0x21C0F41, 0, 0x8, 28}},
          {{0, 0, 5, 0, 1, 0, 0}, {100, 0x21C0F41, 0, 0x8, 28}}}},
        {229, "遠巻きに眺める", 0x408, 0x200008, 0,
         {{{0, 49, 1, 6, 8, 0, 0}, {}}, {{0, 49, 1, 8, 10, 0, 0}, {}}, {{0, 49, 1, 10, 12, 0, 0}, {}}}},
        {234, "絶望の呪言", 0x60402, 0x200000, 0x200600000,
         {{{16, 40, 30, 0, 8, 0, 0}, {1, 50, 0, 0, 50, 0}},
          {{16, 40, 30, 0, 8, 0, 0}, {1, 75, 0, 0, 75, 0}},
          {{16, 40, 30, 0, 8, 0, 0}, {1, 100, 0, 0, 100, 0}}}},
        {240, "おろす", 0x408, 0x100007, 0x842000,
         {{{0, 15, 10, 0, 1, 0, 0}, {80, 100, 0, 0}},
          {{0, 10, 10, 0, 1, 0, 0}, {80, 100, 0, 0}},
          {{0, 5, 10, 0, 1, 0, 0}, {80, 100, 0, 0}}}},
        {241, "ソウルスティール", 0x60102, 0x20000D, 0xC,
         {{{8, 55, 30, 0, 8, 0, 0}, {20, 100, 0x60000, kD, 300, kD, 1000, 0x30200047}},
          {{8, 55, 30, 0, 8, 0, 0}, {20, 100, 0x60000, kD, 1000, kD, 1000, 0x30200047}},
          {{8, 55, 30, 0, 8, 0, 0}, {20, 100, 0x60000, kD, 3000, kD, 1000, 0x30200047}}}},
        {243, "戦略的撤退", 0x408, 0x100007, 0x40000,
         {{{0, 40, 10, 0, 1, 0, 0}, {1}}, {{0, 25, 10, 0, 1, 0, 0}, {1}}, {{0, 15, 10, 0, 1, 0, 0}, {1}}}},
    };
    for (const FullRow& expected : rows) test::ExpectFullRow(Row(expected.id), expected);
}

// Statuses on the user: range 0 to 1, one target, around the user except
// 165 and 202; and the statuses, elements and hits the rows name.
TEST(ComSkillRows122To243, StatusesOnTheUserAndNamedParameters) {
    const std::map<std::int32_t, std::int32_t> onUser = {{126, 45}, {140, 49}, {143, 43}, {156, 66}, {165, 33},
                                                         {202, 50}, {213, 73}, {221, 39}, {223, 61}};
    for (const auto& [id, status] : onUser) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.targetWord, 0x100007u);
        for (const ComSkillLevelRow& level : row.levels) {
            EXPECT_EQ(level.minRange, 0);
            EXPECT_EQ(level.maxRange, 1);
            EXPECT_EQ(level.areaSize, 0);
            // The condition covers both ids before the choice is made: rows 165 and 202 expect
            // shape 0, the other seven shape 1.
            EXPECT_EQ(level.areaShape, id == 165 || id == 202 ? 0 : 1);
            // Reading the first value directly works because all nine rows have mask 0x4, so the
            // status entry is the entire list and starts with the status number.
            EXPECT_EQ(level.values[0], status);
        }
    }
    EXPECT_EQ(Row(221).levels[0].values[4], 25) << "属性付与 of 人間";
    // The third level of row 212 uses status 38 like the element guards, but has 60 where they
    // have kD, and 19 as its element number.
    EXPECT_EQ(Params(Row(212).levels[2], 0x4, 0x4), (std::vector<std::int32_t>{38, 100, 0, 60, 19, 100}));
    EXPECT_EQ(Row(175).targetWord, 0x100000u);
    EXPECT_EQ(Params(Row(175).levels[0], 0x4, 0x4)[0], 45);
    // Params skips the five attack values in front, leaving the one value that belongs to kind
    // 0x20000.
    EXPECT_EQ(Params(Row(133).levels[0], 0x20001, 0x20000), std::vector<std::int32_t>{8});
    // Kind 0x200 names statuses by bits: 0x300 is bits 8 and 9. The masks below read the same way,
    // for instance 0x31 as bits 0, 4 and 5, and 0x2000080 as bits 7 and 25.
    EXPECT_EQ(Params(Row(124).levels[0], 0x201, 0x200)[0], 0x300) << "腕負傷, 足負傷";
    EXPECT_EQ(Params(Row(170).levels[0], 0x80200, 0x200)[0], 0x31) << "睡眠, 麻痺, 沈黙";
    EXPECT_EQ(Params(Row(194).levels[0], 0x201, 0x200)[0], 0x380) << "気絶, 腕負傷, 足負傷";
    EXPECT_EQ(Params(Row(235).levels[0], 0x201, 0x200)[0], 0x2000080) << "気絶, 吹飛ばし";
    EXPECT_EQ(Params(Row(132).levels[0], 0x10008, 0x10000)[0], 0x800) << "不死者化";
    // The same kind 0x40000 holds 1 here and 0 in row 239 below, so the value has to be checked
    // per row and cannot be assumed from the mask.
    EXPECT_EQ(Params(Row(203).levels[2], 0x40000, 0x40000), std::vector<std::int32_t>{1});
    EXPECT_EQ(Params(Row(239).levels[0], 0x40004, 0x40000), std::vector<std::int32_t>{0});
    EXPECT_EQ(Params(Row(184).levels[0], 0x1, 0x1)[3], 0x30) << "half hit rate, always critical";
    EXPECT_EQ(Params(Row(167).levels[0], 0x1, 0x1), (std::vector<std::int32_t>{1200, 0xA0200, 0x100, 0, 128}));
    EXPECT_EQ(Params(Row(187).levels[1], 0x1, 0x1)[0], 1500);
    EXPECT_EQ(Params(Row(187).levels[0], 0x1, 0x1)[2], 0x80000) << "不死";
    const std::int32_t feint[][3] = {{20, 5, 40}, {16, 4, 35}, {13, 3, 30}};  // CT, AT, power
    // All three numbers of row 142 fall with the level, so a higher level is quicker but hits with
    // less power. Its action time of 5, 4, 3 is also why the row stands in the list of changing
    // action times.
    for (std::size_t l = 0; l < 3; ++l) {
        const ComSkillLevelRow& level = Row(142).levels[l];
        EXPECT_EQ(std::vector<std::int32_t>({level.chargeTime, level.actionTime, level.values[0]}),
                  std::vector<std::int32_t>(std::begin(feint[l]), std::end(feint[l])));
    }
}

}  // namespace com_skill_rows_122_to_243_test
}  // namespace qm
