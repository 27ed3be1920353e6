/*
 * Compares the command skill rows with ids 244 to 365 against numbers typed by hand, so a slip in
 * the data shows up as a named row and value. Rows() builds the list once and Row(id) finds a row
 * by its distance from the first id, so the tests lean on rows standing in id order without gaps,
 * which the first test checks. Most tests read raw rows through the shared helpers Fields and
 * Params, while Written() passes a row through CComSkillData::Set for the tests of stored records.
 * The last tests fill global tables and take a CatalogueSnapshot first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/ComSkillRowChecks.h"

// Command skills 244 to 365 as their range file gives them to the writer:
// every row's words, the counts and distributions the design states for the
// range, the groups it describes, the rows it gives in full, the item actions
// used through their items, and the facts it states about other tables.
namespace qm {
namespace com_skill_rows_244_to_365_test {

// Row() subtracts this to turn an id into a position, so id 291 stands at 291 - 244 = 47. The
// words test counts the expected ids up from it as well.
constexpr std::int32_t kFirstId = 244;
// The mask of effect kinds is 64 bits wide and these three bits lie above bit 31, so the shift has
// to start from a 64-bit one; shifting a plain int that far is undefined. In kWords bit 33 goes
// with rows 272 to 275, 350 and 354, the same rows whose class word holds 0x1000000.
constexpr std::uint64_t kBit33 = std::uint64_t{1} << 33;
constexpr std::uint64_t kBit32 = std::uint64_t{1} << 32;
constexpr std::uint64_t kBit35 = std::uint64_t{1} << 35;

using Ints = std::vector<std::int32_t>;
using Ids = std::set<std::int32_t>;
using namespace test;  // the checks shared by the row ranges

// The list is built on the first call and kept for the whole run, so the references that Row()
// hands out stay valid. Being local to the function, it also does not depend on the order in which
// globals of other source files are set up.
const std::vector<ComSkillRow>& Rows() {
    static const std::vector<ComSkillRow> rows = ComSkillRows244To365();
    return rows;
}

// Finds the row by position, not by searching for the id, so it gives the right row only while the
// rows are sorted and without gaps. An id outside the range makes at() throw: one below 244 gives
// a negative difference, which turns into a huge unsigned index.
const ComSkillRow& Row(std::int32_t id) { return Rows().at(static_cast<std::size_t>(id - kFirstId)); }

// Lifts a question about one level to the whole row: one matching level is enough, and a row
// without levels gives false.
template <typename Pred>
bool AnyLevel(const ComSkillRow& row, Pred pred) {
    return std::ranges::any_of(row.levels, pred);
}

// ---- Every row's words ------------------------------------------------------

// Read off the design's row list: category and medium, school, song; who may
// be chosen and the side (as passed); the kinds in bit order; the number of
// levels.
const RowWords kWords[] = {
    {244, 0x408, 0x100007, 0x4, 3},          {245, 0x408, 0x100000, 0x4, 3},
    {246, 0x50102, 0, 0x1, 3},               {247, 0x50402, 0x100007, 0x4, 3},
    {248, 0x10402, 0x100007, 0x4, 3},        {249, 0x20402, 0x100007, 0x4, 3},
    {250, 0x30402, 0x100007, 0x4, 3},        {251, 0x40402, 0x100007, 0x4, 3},
    {252, 0x50402, 0x200000, 0x80009, 3},    {253, 0x402, 0x200000, 0x4, 3},
    {254, 0x50402, 0x100000, 0x4, 3},        {255, 0x408, 0x20000D, 0x200, 3},
    {256, 0x10102, 0, 0x1, 1},               {257, 0x101, 0, 0x1, 3},
    {258, 0x101, 0, 0x5, 3},                 {259, 0x408, 0x100007, 0x40000, 3},
    {260, 0x10402, 0x200000, 0x4, 3},        {261, 0x110, 0, 0x5, 3},
    {262, 0x102, 0, 0x1, 3},                 {263, 0x101, 0, 0x5, 3},
    {264, 0x408, 0x200000, 0x4, 3},          {265, 0x108, 0, 0x1, 3},
    {266, 0x30101, 0, 0x1000019, 3},         {267, 0x30101, 0, 0x1040001, 3},
    {268, 0x30101, 0, 0x1040001, 3},         {269, 0x408, 0x20000D, 0x4, 3},
    {270, 0x408, 0x20000D, 0x4, 3},          {271, 0x10101, 0, 0x2020001, 3},
    {272, 0x1000402, 0x200000, kBit33 | 0x4, 3}, {273, 0x1000202, 0x8, kBit33 | 0x8, 3},
    {274, 0x1000402, 0x20000D, kBit33 | 0x4, 3}, {275, 0x1000402, 0x20000D, kBit33 | 0x4, 3},
    {276, 0x408, 0x20000D, 0x4000004, 3},    {277, 0x404, 0x100000, 0x1400, 1},
    {278, 0x404, 0x100000, 0x1004, 1},       {279, 0x404, 0x100000, 0x1004, 1},
    {280, 0x404, 0x100000, 0x1004, 1},       {281, 0x404, 0x100000, 0x1004, 1},
    {282, 0x404, 0x100000, 0x1004, 1},       {283, 0x404, 0x200000, 0x1004, 1},
    {284, 0x404, 0x200000, 0x1200, 1},       {285, 0x404, 0x200000, 0x1200, 1},
    {286, 0x404, 0x200000, 0x1200, 1},       {287, 0x404, 0x200000, 0x1004, 1},
    {288, 0x404, 0x200000, 0x1004, 1},       {289, 0x408, 0x200000, 0x4, 3},
    {290, 0x101, 0, 0x1, 1},                 {291, 0x40101, 0, 0x1, 2},
    {292, 0x408, 0x100007, 0x4, 1},          {293, 0x20401, 0x100006, 0x4, 1},
    {294, 0x20401, 0x100006, 0x4, 1},        {295, 0x30101, 0, 0x20001, 1},
    {296, 0x50202, 0x110006, 0x8, 1},        {297, 0x60102, 0, 0x1, 1},
    {298, 0x408, 0x100007, 0x4, 1},          {299, 0x408, 0x100007, 0x4, 1},
    {300, 0x20101, 0x8, 0x8008001, 1},       {301, 0x402, 0x100000, 0x400, 1},
    {302, 0x10101, 0, 0x20001, 1},           {303, 0x10101, 0, 0x20001, 1},
    {304, 0x208, 0x8, kBit32 | 0x28, 1},     {305, 0x30101, 0x8, 0x80001, 1},
    {306, 0x408, 0x140000, 0x10040004, 1},   {307, 0x408, 0x200000, 0, 1},
    {308, 0x402, 0x200000, 0x40000, 3},      {309, 0x408, 0x20000D, 0x40004, 3},
    {310, 0x408, 0x20000D, 0x40000, 3},      {311, 0x408, 0x100007, 0x4, 3},
    {312, 0x402, 0x100000, 0x400, 3},        {313, 0x401, 0x210000, 0x44408, 1},
    {314, 0x101, 0, 0x1, 3},                 {315, 0x101, 0, 0x20001, 3},
    {316, 0x408, 0x100007, 0x100, 3},        {317, 0x408, 0x100007, 0x4, 3},
    {318, 0x101, 0, 0x201, 3},               {319, 0x101, 0, 0x201, 3},
    {320, 0x20402, 0x100007, 0x40000000, 3}, {321, 0x408, 0x200000, 0x4, 3},
    {322, 0x408, 0x100007, 0x100, 3},        {323, 0x108, 0, 0x201, 1},
    {324, 0x101, 0, 0x5, 3},                 {325, 0x30101, 0, 0x1, 1},
    {326, 0x408, 0x20000D, 0x4000004, 3},    {327, 0x20402, 0x100007, 0x40000000, 1},
    {328, 0x101, 0, 0x8005, 3},              {329, 0x408, 0x200000, 0x4, 3},
    {330, 0x70102, 0, 0x201, 3},             {331, 0x408, 0x100008, 0x10, 3},
    {332, 0x408, 0x100007, 0x4, 3},          {333, 0x408, 0x100007, 0x4, 3},
    {334, 0x20101, 0, 0x2, 3},               {335, 0x108, 0, 0x201, 3},
    {336, 0x408, 0x100007, 0x10500, 1},      {337, 0x408, 0x200000, 0x40000, 1},
    {338, 0x408, 0x100000, 0x40000, 1},      {339, 0x408, 0x100007, 0x40000, 1},
    {340, 0x408, 0x100000, 0, 1},            {341, 0x101, 0x20000D, 0x108001, 1},
    {342, 0x202, 0x20000, 0x20, 3},          {343, 0x20101, 0, 0x1, 3},
    {344, 0x408, 0x20000D, kBit35 | 0x40004, 3}, {345, 0x408, 0x20000D, kBit35 | 0x40004, 3},
    {346, 0x20402, 0x100007, 0x40000000, 1}, {347, 0x80102, 0, 0x201, 3},
    {348, 0x101, 0, 0x5, 3},                 {349, 0x60402, 0x100007, 0x40000000, 1},
    {350, 0x1000402, 0x200000, kBit33 | 0x200, 3}, {351, 0x408, 0x100007, 0x100, 3},
    {352, 0x101, 0, 0x205, 3},               {353, 0x408, 0x100007, 0x100, 3},
    {354, 0x1000402, 0x200000, kBit33 | 0x4, 3}, {355, 0x60402, 0x200000, 0x4, 3},
    {356, 0x408, 0x100007, 0x140000, 1},     {357, 0x408, 0x100007, 0x10, 3},
    {358, 0x408, 0x200000, 0x4, 3},          {359, 0x408, 0x100007, 0x40000000, 1},
    {360, 0x408, 0x200000, 0x200000, 1},     {361, 0x408, 0x100007, 0x400, 3},
    {362, 0x101, 0, 0x20001, 1},             {363, 0x408, 0x200000, 0x4, 3},
    {364, 0x408, 0x200000, 0x4, 3},          {365, 0x408, 0x20000D, 0x40000, 1},
};

// The range takes in both ends, hence 365 - 244 + 1 = 122 rows.
TEST(ComSkillRows244To365, EveryRowHasItsDesignedWords) {
    // Both counts are asserted, not just expected, because the loop indexes kWords by the position
    // in Rows(). With more rows than words it would read past the end of the array.
    ASSERT_EQ(Rows().size(), 122u);
    ASSERT_EQ(std::size(kWords), 122u);
    // A set drops duplicates, so its size reaches 122 at the end only if no two rows share a name.
    std::set<std::string> names;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const ComSkillRow& row = Rows()[i];
        const RowWords& words = kWords[i];
        // The id has to follow from the position; every lookup through Row() in the tests below
        // rests on this.
        EXPECT_EQ(row.id, kFirstId + static_cast<std::int32_t>(i));
        EXPECT_EQ(row.id, words.id);
        ExpectWords(row, words);
        names.insert(row.name);
    }
    EXPECT_EQ(names.size(), 122u) << "no name stands twice";
}

TEST(ComSkillRows244To365, LevelCountsAndSidesAreTheStatedOnes) {
    // Maps a number of levels to the number of rows that have it. The whole map is compared, so a
    // row with no level or with four would add a key and fail, and the three counts have to add
    // up: 47 + 1 + 74 = 122.
    std::map<std::size_t, int> byLevels;
    for (const ComSkillRow& row : Rows()) ++byLevels[row.levels.size()];
    EXPECT_EQ(byLevels, (std::map<std::size_t, int>{{1, 47}, {2, 1}, {3, 74}}));
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels.size() == 2; }), Ids{291});

    // 39 rows pass no side: the 36 attack rows other than 341, and the
    // recoveries 273, 304 and 342.
    const Ids noSide = RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.targetWord & 0xf00000) == 0; });
    // The side is held in the bits 0xf00000 of the target word. The count is made up of 36 attacks
    // and 3 recoveries, and the loops below check the ids behind it from both directions.
    EXPECT_EQ(noSide.size(), 39u);
    // Dealing damage is not what makes a row an attack here. Row 252 carries kind 0x1 but passes
    // the side 0x200000, so if IsAttack counted it, the loop below would look for it among the
    // rows without a side and fail.
    const Ids attacks = RowsWhere(Rows(), IsAttack);
    EXPECT_EQ(attacks.size(), 37u);
    // Checks both directions at once: each attack must be in the set without a side, and 341,
    // which passes 0x20000D, must not be.
    for (std::int32_t id : attacks) EXPECT_EQ(noSide.contains(id), id != 341) << id;
    for (std::int32_t id : noSide)
        if (!attacks.contains(id)) {
            EXPECT_TRUE(Ids({273, 304, 342}).contains(id)) << id;
        }
}

// A level keeps the parameters of its kinds in one flat list, in the bit order of the kinds. Row
// 263 has kinds 0x1 and 0x4, so its eleven values are five for the first and six for the second.
// One value too many or too few would shift what is read for the later kinds.
TEST(ComSkillRows244To365, EveryLevelHoldsExactlyWhatItsKindsTake) {
    for (const ComSkillRow& row : Rows()) ExpectLevelsHoldTheirKinds(row);
}

// ---- Distributions of the level fields ---------------------------------------

TEST(ComSkillRows244To365, CommonTimingsAreTheStatedOnes) {
    std::map<std::pair<std::int32_t, std::int32_t>, Ids> byTiming;  // rows whose every level has the pair
    for (const ComSkillRow& row : Rows()) {
        // Returns the charge time and action time as one pair, so a row counts as varying when
        // either of the two changes between levels.
        const auto timing = [](const ComSkillLevelRow& l) { return std::pair{l.chargeTime, l.actionTime}; };
        // A row whose timing changes is left out of the map altogether. Row 269, with charge times
        // of 25, 20 and 15, is counted under none of them.
        if (!VariesByLevel(row, timing)) byTiming[timing(row.levels[0])].insert(row.id);
    }
    // The extra parentheses are needed because the preprocessor splits macro arguments at a comma
    // inside braces or square brackets; only round brackets protect it.
    EXPECT_EQ((byTiming[{40, 10}].size()), 22u);
    // These are the twelve item actions, 277 to 288, and row 359, which shares their timing
    // without being one of them.
    EXPECT_EQ((byTiming[{5, 45}]), (Ids{277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 359}));
    // These three pairs are held to nine or ten rows each instead of an exact number. Reading a
    // pair that no row has puts an empty set into the map, which then fails the lower bound.
    for (std::pair<std::int32_t, std::int32_t> pair : {std::pair{25, 10}, std::pair{20, 30}, std::pair{30, 20}}) {
        EXPECT_GE(byTiming[pair].size(), 9u) << pair.first << "/" << pair.second;
        EXPECT_LE(byTiming[pair].size(), 10u) << pair.first << "/" << pair.second;
    }
    // Guards the word "common" from the other side: a pair outside the five stated ones must stay
    // below nine rows, the least that the stated pairs may have.
    for (const auto& [pair, ids] : byTiming)
        if (!std::set<std::pair<std::int32_t, std::int32_t>>{{40, 10}, {5, 45}, {25, 10}, {20, 30}, {30, 20}}.contains(pair)) {
            EXPECT_LT(ids.size(), 9u) << pair.first << "/" << pair.second << " is commoner than the stated pairs";
        }
}

TEST(ComSkillRows244To365, RangesAreasAndExtremesAreTheStatedOnes) {
    // These rows hold -1 as both minimum and maximum range. Row 305 is not among them although its
    // maximum is -1 too, because its minimum is 0; it is checked by itself at the end of this
    // test.
    const Ids weaponReach = {266, 267, 268, 302, 303, 325, 334, 352, 362};
    // The three rows with a minimum range of their own. The loop expects 0 for a row that is in
    // neither this map nor the list above.
    const std::map<std::int32_t, std::int32_t> ownMinimum = {{307, 6}, {341, 3}, {343, 5}};
    for (const ComSkillRow& row : Rows())
        for (const ComSkillLevelRow& l : row.levels) {
            SCOPED_TRACE(Describe(row));
            if (weaponReach.contains(row.id)) {
                EXPECT_EQ(l.minRange, -1);
                EXPECT_EQ(l.maxRange, -1);
            } else {
                EXPECT_EQ(l.minRange, ownMinimum.contains(row.id) ? ownMinimum.at(row.id) : 0);
            }
            // Row 297 costs 1024 and is the one exception to the limit of 100. The checks below
            // pin it by id, so a second expensive row fails in both places.
            if (row.id != 297) {
                EXPECT_LE(l.mpCost, 100);
            }
            EXPECT_LE(l.chargeTime, 300);
        }
    // Turns a test on one level into the set of row ids in which at least one level passes it.
    // Comparing whole sets catches a row that should not be there as well as one that is absent.
    const auto where = [](auto pred) {
        return RowsWhere(Rows(), [&](const ComSkillRow& r) { return AnyLevel(r, pred); });
    };
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.mpCost >= 1024; }), Ids{297});
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.mpCost == 100; }), Ids{252});
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.chargeTime == 300; }), Ids{297});
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.chargeTime == 0; }), Ids{261});
    // Both rows have an action time of 1, as their full entries further down show; the comparison
    // would also catch a row that fell to 0.
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.actionTime <= 1; }), (Ids{307, 340}));
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.maxRange == 999; }), (Ids{290, 291, 306}));
    // The reach of 999 has its own check above, so it is shut out here. Row 312 reaches 8, 12 and
    // 99 and row 328 reaches 1, 2 and 99, so in both it is the third level that gets the row into
    // the set; a reach of exactly 12 does not count.
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.maxRange > 12 && l.maxRange != 999; }), (Ids{312, 328}));
    EXPECT_EQ(Row(312).levels[2].maxRange, 99);
    EXPECT_EQ(Row(328).levels[2].maxRange, 99);
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.areaShape == 2; }), (Ids{263, 348}));
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.areaShape == 3; }), Ids{339});
    EXPECT_EQ(where([](const ComSkillLevelRow& l) { return l.areaSize == -1; }), Ids{305});
    // Row 305 joins a maximum range of -1 and an area size of -1 with a minimum range of 0, which
    // is why it is not in weaponReach.
    EXPECT_EQ(Row(305).levels[0].maxRange, -1);
}

TEST(ComSkillRows244To365, OnlyTheStatedRowsChangeTheirCostsTimesAndReach) {
    // Takes a function that reads one field of a level and gives the ids of the rows in which that
    // field is not the same on every level.
    const auto varying = [](auto field) {
        return RowsWhere(Rows(), [&](const ComSkillRow& r) { return VariesByLevel(r, field); });
    };
    // The three sets are complete lists. A row whose cost, charge time or area begins to change by
    // level has to be added here, and its values belong in StatedValuesByLevel.
    EXPECT_EQ(varying([](const ComSkillLevelRow& l) { return l.mpCost; }), (Ids{316, 331, 361}));
    EXPECT_EQ(varying([](const ComSkillLevelRow& l) { return l.chargeTime; }), (Ids{269, 308, 311, 318, 319, 342}));
    EXPECT_EQ(varying([](const ComSkillLevelRow& l) { return l.areaSize; }), (Ids{264, 270, 289, 329, 335, 355, 358}));
    // The stated growing reaches, and the designed summons whose placing
    // distance changes.
    EXPECT_EQ(varying([](const ComSkillLevelRow& l) { return l.maxRange; }), (Ids{259, 270, 312, 322, 328, 335, 351}));
}

// ---- Growth and the stated values by level -----------------------------------

struct ByLevel {
    std::int32_t id;
    // A single bit of the row's effect mask, since Params picks out the parameters of one kind.
    std::uint64_t kind;
    // Counted from 0 within the parameters of that kind, not within the level's flat list. For row
    // 266, parameter 0 of kind 0x10 is value 7 of the list, after five values of kind 0x1 and two
    // of kind 0x8.
    std::size_t param;
    Ints values;  // one per level
};

TEST(ComSkillRows244To365, StatedValuesByLevel) {
    // Values that stand still are listed on purpose, such as 10, 10, 10 for row 363 or 25, 30, 30
    // for row 261, so that nobody evens them out into a steady growth.
    const ByLevel cases[] = {
        // Attack power.
        {257, 0x1, 0, {2400, 3600, 4800}},  {252, 0x1, 0, {16000, 32000, 48000}},
        {258, 0x1, 0, {3200, 6400, 9600}},  {265, 0x1, 0, {1000, 2000, 3000}},
        {314, 0x1, 0, {2500, 5000, 7500}},  {246, 0x1, 0, {16000, 20000, 24000}},
        {263, 0x1, 0, {4000, 7000, 10000}}, {348, 0x1, 0, {4000, 7000, 10000}},
        {262, 0x1, 0, {130, 140, 150}},     {271, 0x1, 0, {25, 30, 35}},
        {315, 0x1, 0, {300, 450, 600}},     {330, 0x1, 0, {2000, 3000, 4000}},
        {334, 0x2, 0, {12, 16, 20}},        {335, 0x1, 0, {2000, 3000, 4000}},
        {343, 0x1, 0, {100, 115, 130}},     {347, 0x1, 0, {2000, 3000, 4000}},
        {261, 0x1, 0, {25, 30, 30}},
        // Status durations.
        {245, 0x4, 3, {30, 45, 60}},        {309, 0x4, 3, {30, 45, 60}},
        {358, 0x4, 3, {30, 45, 60}},        {332, 0x4, 3, {30, 60, 120}},
        {333, 0x4, 3, {30, 60, 120}},       {317, 0x4, 3, {60, 120, 240}},
        {329, 0x4, 3, {30, 90, 240}},       {274, 0x4, 3, {30, 40, 50}},
        {275, 0x4, 3, {30, 40, 50}},        {255, 0x200, 3, {15, 20, 25}},
        {324, 0x4, 3, {1, 1, 2}},           {352, 0x4, 3, {1, 2, 3}},
        {363, 0x4, 3, {10, 10, 10}},        {364, 0x4, 3, {10, 10, 10}},
        // Success rates.
        {260, 0x4, 1, {45, 55, 65}},        {330, 0x200, 1, {50, 60, 70}},
        {347, 0x200, 1, {40, 50, 60}},      {348, 0x4, 1, {50, 60, 70}},
        {350, 0x200, 1, {40, 50, 60}},      {354, 0x4, 1, {45, 55, 65}},
        {363, 0x4, 1, {50, 60, 70}},        {269, 0x4, 1, {200, 400, 999}},
        {326, 0x4, 1, {50, 100, 200}},      {272, 0x4, 1, {40, 45, 55}},
        {276, 0x4, 1, {50, 75, 100}},       {289, 0x4, 1, {60, 80, 100}},
        {335, 0x200, 1, {80, 100, 120}},    {364, 0x4, 1, {80, 100, 150}},
        {253, 0x4, 1, {50, 100, 100}},      {253, 0x4, 2, {129, 129, 0}},
        {264, 0x4, 1, {500, 500, 500}},     {254, 0x4, 4, {100, 1000, 100000}},
        // Recoveries.
        {266, 0x8, 0, {50, 75, 100}},       {266, 0x10, 0, {15, 30, 50}},
        {273, 0x8, 0, {50, 75, 100}},       {357, 0x10, 0, {16, 32, 64}},
        {331, 0x10, 0, {4, 4, 4}},
        // MP recoveries give their amount flat (operand 0), not by the
        // giver's strength: a weak cheerer's 4 MP still come.
        {331, 0x10, 1, {0x20000000, 0x20000000, 0x20000000}},
        {357, 0x10, 1, {0x20000000, 0x20000000, 0x20000000}},
    };
    // Collects one value per level and compares the whole list, so a wrong number of levels fails
    // as well as a wrong value. If the row lacks the kind or the parameter, at() throws and the
    // test stops there.
    for (const ByLevel& c : cases) {
        const ComSkillRow& row = Row(c.id);
        Ints got;
        for (std::size_t l = 0; l < row.levels.size(); ++l) got.push_back(Params(row, l, c.kind).at(c.param));
        EXPECT_EQ(got, c.values) << Describe(row) << " kind 0x" << std::hex << c.kind << " parameter " << c.param;
    }

    // For the fields a level holds directly, such as its cost or reach, as opposed to the
    // parameters of a kind, which the cases above cover.
    struct Column {
        std::int32_t id;
        Ints values;
    };
    // Reads one field from each level in order, so the result for row 269 and the charge time is
    // 25, 20, 15.
    const auto column = [](std::int32_t id, auto field) {
        Ints got;
        for (const ComSkillLevelRow& l : Row(id).levels) got.push_back(field(l));
        return got;
    };
    const auto ct = [](const ComSkillLevelRow& l) { return l.chargeTime; };
    const auto reach = [](const ComSkillLevelRow& l) { return l.maxRange; };
    const auto area = [](const ComSkillLevelRow& l) { return l.areaSize; };
    const auto mp = [](const ComSkillLevelRow& l) { return l.mpCost; };
    // These six rows are the same ones that the test of changing fields finds for the charge time,
    // and here the times fall with each level.
    for (const Column& c : {Column{269, {25, 20, 15}}, Column{308, {55, 40, 25}}, Column{311, {40, 30, 20}},
                            Column{318, {35, 25, 15}}, Column{319, {35, 25, 15}}, Column{342, {110, 70, 30}}})
        EXPECT_EQ(column(c.id, ct), c.values) << "CT of " << c.id;
    // Two rows whose reach changes, 322 and 351, are not listed here; RowsGivenInFull holds their
    // levels.
    for (const Column& c : {Column{259, {5, 8, 10}}, Column{270, {3, 4, 5}}, Column{312, {8, 12, 99}},
                            Column{328, {1, 2, 99}}, Column{335, {2, 3, 4}}})
        EXPECT_EQ(column(c.id, reach), c.values) << "maximum range of " << c.id;
    // An area may start at 0, as in row 355 with 0, 4 and 12. The first level of such a row has no
    // spread, yet the row counts as one whose area changes.
    for (const Column& c : {Column{264, {10, 15, 20}}, Column{270, {4, 6, 8}}, Column{289, {6, 8, 10}},
                            Column{329, {4, 8, 16}}, Column{335, {4, 5, 6}}, Column{355, {0, 4, 12}},
                            Column{358, {2, 4, 8}}})
        EXPECT_EQ(column(c.id, area), c.values) << "area of " << c.id;
    // The cost moves in either direction: rows 331 and 361 become cheaper with each level, row 316
    // dearer.
    for (const Column& c : {Column{331, {12, 10, 8}}, Column{361, {16, 14, 12}}, Column{316, {2, 4, 6}}})
        EXPECT_EQ(column(c.id, mp), c.values) << "MP of " << c.id;
}

// Statuses, elements, hits and special results the row list names.
TEST(ComSkillRows244To365, NamedParameters) {
    // One value that holds on every level of the row, unlike ByLevel, which lists a value for
    // each.
    struct Named {
        std::int32_t id;
        std::uint64_t kind;
        std::size_t param;
        std::int32_t value;
    };
    // A status is given in two ways here. Kind 0x4 names one status by number, while kinds 0x200
    // and 0x400 hold a bit mask, so 0x20001 for row 318 means bits 0 and 17, not a status of that
    // number.
    const Named cases[] = {
        {245, 0x4, 0, 53},          {253, 0x4, 0, 81},          {254, 0x4, 0, 55},
        {255, 0x200, 0, 0x4000002}, {258, 0x4, 0, 25},          {260, 0x4, 0, 1},
        {264, 0x4, 0, 6},           {269, 0x4, 0, 26},          {270, 0x4, 0, 26},
        {272, 0x4, 0, 2},           {274, 0x4, 0, 44},          {275, 0x4, 0, 42},
        {276, 0x4, 0, 76},          {289, 0x4, 0, 9},           {292, 0x4, 0, 67},
        {292, 0x4, 3, 30},          {298, 0x4, 0, 70},          {298, 0x4, 3, 120},
        {299, 0x4, 0, 69},          {299, 0x4, 3, 45},          {301, 0x400, 0, 0x17},
        {306, 0x4, 0, 26},          {309, 0x4, 0, 64},          {311, 0x4, 0, 57},
        {311, 0x4, 3, 1},           {312, 0x400, 0, 0x7},       {317, 0x4, 0, 82},
        {318, 0x200, 0, 0x20001},   {319, 0x200, 0, 0x10010},   {321, 0x4, 0, 5},
        {321, 0x4, 1, 50},          {323, 0x200, 0, 0x90000},   {323, 0x200, 1, 50},
        {324, 0x4, 0, 25},          {326, 0x4, 0, 10},          {328, 0x4, 0, 11},
        {329, 0x4, 0, 83},          {330, 0x200, 0, 0x30000},   {332, 0x4, 0, 84},
        {333, 0x4, 0, 85},          {335, 0x200, 0, 0x300},     {344, 0x4, 0, 64},
        {347, 0x200, 0, 0x90},      {350, 0x200, 0, 0x30},      {352, 0x4, 0, 25},
        {352, 0x200, 0, 0x80},      {352, 0x200, 1, 50},        {354, 0x4, 0, 3},
        {355, 0x4, 0, 20},          {358, 0x4, 0, 87},          {361, 0x400, 0, 0x7},
        {363, 0x4, 0, 7},           {364, 0x4, 0, 28},          {317, 0x4, 1, 100},
        // Elements.
        {257, 0x1, 2, 0x10},        {262, 0x1, 2, 0xF0},        {265, 0x1, 2, 0x4},
        {267, 0x1, 2, 0x100000},    {268, 0x1, 2, 0x20000},     {290, 0x1, 2, 0x4},
        {295, 0x1, 2, 0x100000C0},  {300, 0x1, 2, 0x10000000},  {305, 0x1, 2, 0x10000000},
        {314, 0x1, 2, 0x10000000},  {315, 0x1, 2, 0x4},         {318, 0x1, 2, 0x4},
        {323, 0x1, 2, 0x20},        {324, 0x1, 2, 0x20},        {330, 0x1, 2, 0x300},
        {334, 0x2, 2, 0x200},       {335, 0x1, 2, 0x41},        {341, 0x1, 2, 0x4},
        {347, 0x1, 2, 0x50},        {352, 0x1, 2, 0x10000004},  {362, 0x1, 2, 0x10000000},
        // Fixed powers.
        {290, 0x1, 0, 500},         {295, 0x1, 0, 200},         {300, 0x1, 0, 750},
        {303, 0x1, 0, 35},          {305, 0x1, 0, 100},         {318, 0x1, 0, 100},
        {323, 0x1, 0, 1600},        {325, 0x1, 0, 150},         {341, 0x1, 0, 1000},
        {362, 0x1, 0, 10},          {296, 0x8, 0, 1},           {304, 0x8, 0, 100},
        // Hits and special results.
        {295, 0x20000, 0, 2},       {303, 0x20000, 0, 13},      {315, 0x20000, 0, 10},
        {362, 0x20000, 0, 16},      {259, 0x40000, 0, 1},       {267, 0x40000, 0, 0},
        {268, 0x40000, 0, 0},       {306, 0x40000, 0, 1},       {308, 0x40000, 0, 1},
        {309, 0x40000, 0, 1},       {310, 0x40000, 0, 1},       {337, 0x40000, 0, 1},
        {338, 0x40000, 0, 1},       {339, 0x40000, 0, 1},       {344, 0x40000, 0, 2},
        {345, 0x40000, 0, 3},       {356, 0x40000, 0, 1},
    };
    // The value is checked at each level, so an entry in the list also states that the parameter
    // does not change. A value that grows belongs in StatedValuesByLevel.
    for (const Named& c : cases) {
        const ComSkillRow& row = Row(c.id);
        for (std::size_t l = 0; l < row.levels.size(); ++l)
            EXPECT_EQ(Params(row, l, c.kind).at(c.param), c.value)
                << Describe(row) << " level " << l + 1 << " kind 0x" << std::hex << c.kind << " parameter " << c.param;
    }
    // Which attacks are physical, magic or plain.
    const auto flagsOf = [](std::int32_t id) { return Params(Row(id), 0, Row(id).effectMask & 0x3).at(1); };
    // The mask 0x3 picks whichever of the two attack kinds the row has, and parameter 1 of that
    // kind holds the flags. 0x9F100 & 0x30000 gives 0x10000, physical; 0xA0200 gives 0x20000,
    // magic; 0x21C0F41 gives 0, plain. The three lists hold 25, 8 and 5 ids, which are the 37
    // attacks and row 252.
    for (std::int32_t id : {257, 258, 263, 265, 266, 267, 268, 271, 290, 295, 300, 302, 303, 305, 314, 315, 318,
                            319, 324, 325, 328, 343, 348, 352, 362})
        EXPECT_EQ(flagsOf(id) & 0x30000, 0x10000) << id << " is physical";
    for (std::int32_t id : {246, 252, 256, 262, 297, 323, 330, 347})
        EXPECT_EQ(flagsOf(id) & 0x30000, 0x20000) << id << " is magic";
    for (std::int32_t id : {261, 291, 334, 335, 341}) EXPECT_EQ(flagsOf(id) & 0x30000, 0) << id << " is plain";
}

// ---- The groups ---------------------------------------------------------------

TEST(ComSkillRows244To365, ElementalWeapons) {
    // The element index is the school plus 3 in each of the five, and the ids do not follow the
    // order of the schools: 247 is school 5, and 248 to 251 are schools 1 to 4.
    const std::map<std::int32_t, std::pair<std::uint32_t, std::int32_t>> weapons = {
        {247, {5, 8}}, {248, {1, 4}}, {249, {2, 5}}, {250, {3, 6}}, {251, {4, 7}}};  // school, element index
    const std::int32_t seconds[] = {30, 45, 60};
    for (const auto& [id, schoolAndElement] : weapons) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        // The shift binds tighter than the bitwise or, so the school lands in bits 16 and up:
        // 0x402 | 5 << 16 is 0x50402 for row 247, the word kWords gives for it.
        EXPECT_EQ(row.classWord, 0x402u | schoolAndElement.first << 16);
        for (std::size_t l = 0; l < 3; ++l) {
            // Fields lists MP cost, charge time, action time, minimum range, maximum range, area
            // size and area shape, in that order. The five rows share all seven on every level.
            EXPECT_EQ(Fields(row.levels[l]), (Ints{8, 25, 10, 0, 1, 0, 1}));
            // The six values are the parameters of kind 0x4: the status at 0, the success rate at
            // 1 and the duration at 3. Only the duration changes by level, and only the element
            // index at 4 changes by row.
            EXPECT_EQ(row.levels[l].values, (Ints{39, 100, 0, seconds[l], schoolAndElement.second, kD}));
        }
    }
}

TEST(ComSkillRows244To365, Songs) {
    // The durations of songs 274 and 275 by level; their other stated values stay the same.
    const std::int32_t stirSeconds[] = {30, 40, 50};
    struct Chance {
        std::int32_t id;
        std::int32_t statusOrMask;
        Ints success;
    };
    // Songs 272 and 354 name a single status through kind 0x4, while 350 gives a mask through kind
    // 0x200. Both kinds take six parameters in the same layout, so one expected list serves all
    // three songs.
    for (const Chance& song : {Chance{272, 2, {40, 45, 55}}, Chance{350, 0x30, {40, 50, 60}}, Chance{354, 3, {45, 55, 65}}}) {
        const ComSkillRow& row = Row(song.id);
        SCOPED_TRACE(Describe(row));
        for (std::size_t l = 0; l < 3; ++l) {
            EXPECT_EQ(Fields(row.levels[l]), (Ints{6, 30, 20, 0, 6, 4, 0}));
            // Comparing the full list of six also shows that bit 33 in the mask of these songs
            // brings no values of its own.
            EXPECT_EQ(row.levels[l].values, (Ints{song.statusOrMask, song.success[l], 6, kD, kD, kD}));
        }
    }
    for (const auto& [id, status, value1] : {std::tuple{274, 44, 30}, std::tuple{275, 42, 25}}) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        for (std::size_t l = 0; l < 3; ++l) {
            EXPECT_EQ(Fields(row.levels[l]), (Ints{8, 20, 30, 0, 6, 4, 0}));
            // Positions 2 and 5 are read back from the row itself, so what this line holds fixed
            // is the status, the success rate of 100, the duration and the value at position 4.
            EXPECT_EQ(Params(row, l, 0x4), (Ints{status, 100, Params(row, l, 0x4)[2], stirSeconds[l], value1,
                                                 Params(row, l, 0x4)[5]}));
        }
    }
    // Only the amount of song 273 grows with the level; the second value of its recovery is the
    // same on all three.
    const std::int32_t heal[] = {50, 75, 100};
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_EQ(Fields(Row(273).levels[l]), (Ints{6, 30, 20, 0, 3, 4, 1}));
        EXPECT_EQ(Row(273).levels[l].values, (Ints{heal[l], 0x20000049}));
    }
}

// The item actions: one level 0, 5, 45, 0, 4, 0, 0, the item-use kind after
// the effect, and the placeholders the items overwrite.
TEST(ComSkillRows244To365, ItemActions) {
    // The two parameters of kind 0x1000 say where the item's first and second values go within the
    // other kind's parameters, and 255 stands for no place. Skill 278 has 3 and 4, so both values
    // of its item are used; skill 279 has 4 and 255, so just the first is.
    const std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> positions = {
        {277, {0, 255}},   {278, {3, 4}},     {279, {4, 255}},   {280, {4, 255}},
        {281, {3, 255}},   {282, {4, 255}},   {283, {3, 255}},   {284, {255, 255}},
        {285, {255, 255}}, {286, {255, 255}}, {287, {255, 255}}, {288, {255, 255}}};
    // Parameters 0 and 1 of the kind beside 0x1000, which the items do not touch. Skill 277 is
    // absent because its parameter 0 is the very one its item overwrites.
    const std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> statusAndSuccess = {
        {278, {53, 100}}, {279, {54, 100}},    {280, {47, 100}},    {281, {58, 100}},
        {282, {46, 100}}, {283, {3, 200}},     {284, {0x30000, 200}}, {285, {0x30, 200}},
        {286, {0x6, 200}}, {287, {28, 300}},   {288, {10, 150}}};
    for (const auto& [id, where] : positions) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, 0x404u);
        // Skills 277 to 282 pass the side 0x100000 and 283 to 288 the side 0x200000.
        EXPECT_EQ(row.targetWord, id <= 282 ? 0x100000u : 0x200000u);
        ASSERT_EQ(row.levels.size(), 1u);
        EXPECT_EQ(Fields(row.levels[0]), (Ints{0, 5, 45, 0, 4, 0, 0}));
        EXPECT_EQ(Params(row, 0, 0x1000), (Ints{where.first, where.second}));
        // There is no entry for 277 in statusAndSuccess, so going on would make at() throw. Its
        // empty mask is checked after the loop.
        if (id == 277) continue;
        // Takes the item-use bit away and leaves exactly one kind, which Params needs: 0x1004
        // becomes 0x4 and 0x1200 becomes 0x200.
        const std::uint64_t kind = row.effectMask & ~std::uint64_t{0x1000};
        EXPECT_EQ(Params(row, 0, kind)[0], statusAndSuccess.at(id).first);
        EXPECT_EQ(Params(row, 0, kind)[1], statusAndSuccess.at(id).second);
    }
    EXPECT_EQ(Params(Row(277), 0, 0x400)[0], 0) << "an empty mask until an item gives one";
    EXPECT_EQ(Params(Row(283), 0, 0x4)[3], 0) << "a poison of 0 s until an item gives one";
}

TEST(ComSkillRows244To365, CommandsBreathsHoldsEyesGuardsAndThefts) {
    // These lay the same statuses as the songs 275 and 274, 42 and 44, but in one level that lasts
    // 60.
    for (const auto& [id, status] : {std::pair{293, 42}, std::pair{294, 44}}) {
        EXPECT_EQ(Fields(Row(id).levels[0]), (Ints{8, 25, 10, 0, 3, 8, 1})) << id;
        EXPECT_EQ(Row(id).levels[0].values, (Ints{status, 100, 0, 60, 25, kD})) << id;
    }
    const std::int32_t breathPower[] = {4000, 7000, 10000};
    const std::int32_t darkSuccess[] = {50, 60, 70};
    for (std::size_t l = 0; l < 3; ++l) {
        // The two breaths share their timing, reach, area and attack parameters on every level,
        // and differ in the status laid beside the damage.
        for (std::int32_t id : {263, 348}) {
            EXPECT_EQ(Fields(Row(id).levels[l]), (Ints{16, 55, 10, 0, 3, 120, 2})) << id;
            EXPECT_EQ(Params(Row(id), l, 0x1), (Ints{breathPower[l], 0x2009E100, 0x200, 0, 45})) << id;
        }
        // Row 263 keeps its success rate of 100 on every level, while row 348 climbs through 50,
        // 60 and 70.
        EXPECT_EQ(Params(Row(263), l, 0x4), (Ints{20, 100, 0x400006, kD, 30, kD}));
        EXPECT_EQ(Params(Row(348), l, 0x4), (Ints{6, darkSuccess[l], 0x60006, kD, 25, kD}));
    }
    const std::int32_t holdCt[] = {35, 25, 15};
    // As a mask of statuses from 0 upward, 0x20001 stands for statuses 0 and 17, and 0x10010 for
    // statuses 4 and 16. The two holds share everything else compared here, and a higher level
    // shortens the charge time without raising the power or the success rate.
    for (const auto& [id, mask] : {std::pair{318, 0x20001}, std::pair{319, 0x10010}})
        for (std::size_t l = 0; l < 3; ++l) {
            EXPECT_EQ(Fields(Row(id).levels[l]), (Ints{6, holdCt[l], 15, 0, 1, 0, 0})) << id;
            // Positions 2 and 3 are not compared here. NamedParameters fixes position 2 of row
            // 318, its element, at 0x4.
            const Ints attack = Params(Row(id), l, 0x1);
            EXPECT_EQ(attack[0], 100);
            EXPECT_EQ(attack[1], 0x9F100);
            EXPECT_EQ(attack[4], 28);
            EXPECT_EQ(Params(Row(id), l, 0x200), (Ints{mask, 40, 5, kD, kD, kD})) << id;
        }
    // Just the first level is looked at for 276 and 326; the success rates that grow with their
    // levels are in StatedValuesByLevel.
    EXPECT_EQ(Fields(Row(276).levels[0]), (Ints{20, 55, 10, 0, 8, 0, 0}));
    EXPECT_EQ(Params(Row(276), 0, 0x4)[3], 30);
    EXPECT_EQ(Fields(Row(326).levels[0]), (Ints{10, 30, 20, 0, 8, 0, 0}));
    const std::int32_t guardSeconds[] = {30, 60, 120};
    const std::int32_t theftSuccess[] = {80, 100, 120};
    for (std::size_t l = 0; l < 3; ++l) {
        for (std::int32_t id : {332, 333}) {
            EXPECT_EQ(Fields(Row(id).levels[l]), (Ints{20, 40, 10, 0, 1, 0, 1})) << id;
            EXPECT_EQ(Params(Row(id), l, 0x4)[3], guardSeconds[l]) << id;
        }
        // Both thefts lay the same status at the same rate, and tell themselves apart through kind
        // 0x40000, where NamedParameters expects 2 for row 344 and 3 for row 345.
        for (std::int32_t id : {344, 345}) {
            EXPECT_EQ(Fields(Row(id).levels[l]), (Ints{0, 40, 10, 0, 1, 0, 0})) << id;
            const Ints status = Params(Row(id), l, 0x4);
            EXPECT_EQ(status[1], theftSuccess[l]) << id;
            EXPECT_EQ(status[2], 7) << id;
        }
        // The two thefts are equal but for the special result.
        EXPECT_EQ(Params(Row(344), l, 0x4), Params(Row(345), l, 0x4));
    }
}

TEST(ComSkillRows244To365, FieldEffects) {
    struct Field {
        std::int32_t id;
        std::int32_t mp;
        std::int32_t ct;
        std::int32_t at;
        // One value for each level, so its length is also the expected number of levels: three for
        // row 320 and one for the others.
        Ints bits;
    };
    const Field fields[] = {{320, 24, 20, 30, {0x63200, 0x64B00, 0x66400}},
                            {327, 24, 20, 30, {0x2000001}},
                            {346, 24, 20, 30, {0x4000000}},
                            {349, 12, 20, 30, {0x1}},
                            {359, 8, 5, 45, {0x8000000}}};
    for (const Field& f : fields) {
        const ComSkillRow& row = Row(f.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.targetWord, 0x100007u);
        EXPECT_EQ(row.effectMask, 0x40000000u);
        // Asserted because the loop below indexes f.bits by level; a row with more levels than
        // listed values would read past the end.
        ASSERT_EQ(row.levels.size(), f.bits.size());
        for (std::size_t l = 0; l < row.levels.size(); ++l) {
            EXPECT_EQ(Fields(row.levels[l]), (Ints{f.mp, f.ct, f.at, 0, 1, 0, 0}));
            // Kind 0x40000000 takes a single parameter, so the list of a level holds that one
            // value and nothing else.
            EXPECT_EQ(row.levels[l].values, Ints{f.bits[l]});
        }
    }
}

TEST(ComSkillRows244To365, SummonsAndOrders) {
    // The five rows that carry kind 0x100. They are aimed at the user alone and stay cheap: row
    // 316 costs 2, 4 and 6 MP, row 336 costs 6.
    for (std::int32_t id : {316, 322, 336, 351, 353}) {
        EXPECT_EQ(Row(id).targetWord, 0x100007u) << id;
        for (const ComSkillLevelRow& l : Row(id).levels) {
            EXPECT_GE(l.mpCost, 0) << id;
            EXPECT_LE(l.mpCost, 10) << id;
        }
    }
    // Enemy indexes (the enemy id minus 32) and counts, level by level.
    const std::map<std::int32_t, std::vector<Ints>> summons = {
        {316, {{29, 1, 0}, {29, 2, 0}, {66, 1, 0}}},
        {322, {{55, 4, 0}, {261, 6, 0}, {0, 1, 0}}},
        {351, {{262, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
        {353, {{57, 16, 0}, {0, 1, 0}, {0, 1, 0}}},
    };
    // An index of 0 is a real enemy, the one with id 32, and not an empty place. The levels given
    // as 0, 1, 0 therefore do summon something, as SummonsNameEnemiesThatExist confirms by name.
    for (const auto& [id, levels] : summons)
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Params(Row(id), l, 0x100), levels[l]) << id << " level " << l + 1;
    // Kept out of the loop above, which runs over three levels, because this row has just one. Its
    // list goes on with the parameters of kinds 0x400 and 0x10000, and Params cuts out the first
    // three values.
    EXPECT_EQ(Params(Row(336), 0, 0x100), (Ints{1, 10, 0}));

    const std::map<std::int32_t, Ints> orders = {{337, {8, 10, 15, 0, 8, 0, 0}},
                                                 {338, {16, 70, 10, 0, 4, 8, 1}},
                                                 {339, {0, 15, 10, 0, 1, 10, 3}},
                                                 {340, {0, 4, 1, 0, 8, 0, 0}}};
    for (const auto& [id, fields] : orders) {
        ASSERT_EQ(Row(id).levels.size(), 1u) << id;
        EXPECT_EQ(Fields(Row(id).levels[0]), fields) << id;
        // Row 340 has an effect mask of 0, so it holds no values at all, while the other three
        // carry kind 0x40000 with its single parameter set to 1.
        EXPECT_EQ(Row(id).levels[0].values, id == 340 ? Ints{} : Ints{1}) << id;
    }
}

// ---- Rows given in full ---------------------------------------------------------

TEST(ComSkillRows244To365, RowsGivenInFull) {
    // Three() is for rows whose seven fields are the same on each level and whose values alone
    // differ; the other rows spell out every level. Kinds are written as plain numbers here, so
    // 0x100000028 for row 304 is the kBit32 | 0x28 of kWords. For row 336 the fifteen values split
    // into 3 for kind 0x100, 6 for 0x400 and 6 for 0x10000.
    const FullRow rows[] = {
        {244, "メタルスキン", 0x408, 0x100007, 0x4,
         Three({0, 25, 10, 0, 1, 0, 0}, {36, 100, 0x10000, 999, 50, kD}, {36, 100, 0x10000, 999, 100, kD},
               {36, 100, 0x10000, 999, 200, kD})},
        {246, "レイ", 0x50102, 0, 0x1,
         Three({50, 130, 40, 0, 8, 0, 0}, {16000, 0xA0200, 256, 0, 16}, {20000, 0xA0200, 256, 0, 16},
               {24000, 0xA0200, 256, 0, 16})},
        {252, "エンジェルフェザー", 0x50402, 0x200000, 0x80009,
         Three({100, 5, 25, 0, 8, 12, 1}, {16000, 0xA0200, 256, 256, 43, 16000, 0x400006},
               {32000, 0xA0200, 256, 256, 43, 32000, 0x400006}, {48000, 0xA0200, 256, 256, 43, 48000, 0x400006})},
        {256, "聖浄の炎", 0x10102, 0, 0x1, {{{8, 60, 20, 0, 8, 6, 0}, {5000, 0xA0200, 0x80000, 0, 24}}}},
        {261, "トラップに掛かった", 0x110, 0, 0x5,
         Three({0, 0, 5, 0, 1, 0, 0}, {25, 0x21C0F41, 16, 0, 38, 25, 100, 0, 1, 10, 180},
               {30, 0x21C0F41, 16, 0, 38, 25, 100, 0, 1, 10, 180}, {30, 0x21C0F41, 16, 0, 38, 25, 100, 0, 1, 10, 180})},
        {263, "ロトンブレス", 0x101, 0, 0x5,
         Three({16, 55, 10, 0, 3, 120, 2}, {4000, 0x2009E100, 512, 0, 45, 20, 100, 0x400006, kD, 30, kD},
               {7000, 0x2009E100, 512, 0, 45, 20, 100, 0x400006, kD, 30, kD},
               {10000, 0x2009E100, 512, 0, 45, 20, 100, 0x400006, kD, 30, kD})},
        {266, "屠殺", 0x30101, 0, 0x1000019,
         Three({4, 40, 10, -1, -1, 0, 0}, {150, 0x9F100, 0x401C000, 0, 28, 50, 0x20200001, 15, 0x20200002},
               {150, 0x9F100, 0x401C000, 0, 28, 75, 0x20200001, 30, 0x20200002},
               {150, 0x9F100, 0x401C000, 0, 28, 100, 0x20200001, 50, 0x20200002})},
        {271, "剣の舞", 0x10101, 0, 0x2020001,
         Three({4, 20, 30, 0, 2, 4, 0}, {25, 0x9F100, 0x10000000, 0, 16, 4}, {30, 0x9F100, 0x10000000, 0, 16, 4},
               {35, 0x9F100, 0x10000000, 0, 16, 4})},
        {277, "パワーアップ", 0x404, 0x100000, 0x1400, {{{0, 5, 45, 0, 4, 0, 0}, {0, 100, 0, kD, kD, kD, 0, 255}}}},
        {278, "カウンター", 0x404, 0x100000, 0x1004, {{{0, 5, 45, 0, 4, 0, 0}, {53, 100, 0, 30, 100, 2, 3, 4}}}},
        {291, "炸薬", 0x40101, 0, 0x1,
         {{{0, 40, 10, 0, 999, 1, 0}, {3000, 0x10C0000, 20, 512, 24}},
          {{0, 40, 10, 0, 999, 1, 0}, {2000, 0x10C0000, 20, 512, 24}}}},
        {297, "闇の波動", 0x60102, 0, 0x1, {{{1024, 300, 50, 0, 8, 12, 0}, {1000, 0x40A0200, 512, 0, 40}}}},
        {302, "狂月紅", 0x10101, 0, 0x20001, {{{10, 10, 40, -1, -1, 0, 0}, {100, 0x9F100, 0x10000000, 0, 16, 256}}}},
        {304, "高貴なる義務", 0x208, 0x8, 0x100000028,
         {{{0, 20, 30, 0, 4, 8, 1}, {100, 0x2000004A, 0x100F037F, 100, 130, 100, 1}}}},
        {307, "魔王を倒した！", 0x408, 0x200000, 0x0, {{{0, 19, 1, 6, 8, 0, 0}, {}}}},
        {313, "屍肉あさり", 0x401, 0x210000, 0x44408,
         {{{0, 40, 10, 0, 1, 0, 0}, {1500, 0x20000001, 7, 100, 0x10000, 180, 1, kD, 1}}}},
        {316, "鳴き声", 0x408, 0x100007, 0x100,
         {{{2, 50, 10, 0, 3, 0, 0}, {29, 1, 0}}, {{4, 50, 10, 0, 3, 0, 0}, {29, 2, 0}}, {{6, 50, 10, 0, 3, 0, 0}, {66, 1, 0}}}},
        {322, "オプション射出", 0x408, 0x100007, 0x100,
         {{{0, 30, 10, 0, 3, 0, 0}, {55, 4, 0}}, {{0, 30, 10, 0, 2, 0, 0}, {261, 6, 0}}, {{0, 30, 10, 0, 3, 0, 0}, {0, 1, 0}}}},
        {336, "長の遠吠え", 0x408, 0x100007, 0x10500,
         {{{6, 30, 20, 0, 3, 0, 0}, {1, 10, 0, 7, 100, 0x50000, kD, 100, kD, 0x400000, 100, 0, 999, 100, kD}}}},
        {340, "召集に応じる", 0x408, 0x100000, 0x0, {{{0, 4, 1, 0, 8, 0, 0}, {}}}},
        {342, "石削の波動", 0x202, 0x20000, 0x20,
         {{{20, 110, 30, 0, 8, 20, 1}, {1024, 100, 0}}, {{20, 70, 30, 0, 8, 20, 1}, {1024, 100, 0}},
          {{20, 30, 30, 0, 8, 20, 1}, {1024, 100, 0}}}},
        {351, "プロデューサ呼び", 0x408, 0x100007, 0x100,
         {{{0, 30, 10, 0, 2, 0, 0}, {262, 1, 0}}, {{0, 30, 10, 0, 2, 0, 0}, {0, 1, 0}}, {{0, 30, 10, 0, 3, 0, 0}, {0, 1, 0}}}},
        {359, "8ビットの記憶", 0x408, 0x100007, 0x40000000, {{{8, 5, 45, 0, 1, 0, 0}, {0x8000000}}}},
        {360, "838861枚", 0x408, 0x200000, 0x200000, {{{12, 55, 55, 0, 8, 0, 0}, {4, 100, 0}}}},
        {365, "アイテム変化", 0x408, 0x20000D, 0x40000, {{{32, 5, 55, 0, 1, 0, 0}, {4}}}},
    };
    for (const FullRow& expected : rows) test::ExpectFullRow(Row(expected.id), expected);
}

// ---- Through the record --------------------------------------------------------

CComSkillData Written(std::int32_t id) {
    const ComSkillRow& row = Row(id);
    CComSkillData skill;
    // EXPECT and not ASSERT, because the fatal macros can only stand in a function that returns
    // void. After a failed Set the caller still gets the record and its own checks run on it.
    EXPECT_TRUE(skill.Set(row.id, row.classWord, row.targetWord, row.name, row.effectMask, test::LevelDefs(row))) << id;
    return skill;
}

TEST(ComSkillRows244To365, StoredWordsAndLevels) {
    // Set fills in the side where the row passes none. Attack 246 goes from 0 to 0x200000, and
    // recovery 342 from 0x20000 to 0x120000. Rows 273 and 300 both pass 0x8 yet end up on
    // different sides, since one is a recovery and the other an attack. Rows 341 and 306 pass a
    // side and keep it as it is.
    EXPECT_EQ(Written(246).targetRule, 0x200000u);
    EXPECT_EQ(Written(342).targetRule, 0x120000u);
    EXPECT_EQ(Written(304).targetRule, 0x100008u);
    EXPECT_EQ(Written(273).targetRule, 0x100008u);
    EXPECT_EQ(Written(300).targetRule, 0x200008u);
    EXPECT_EQ(Written(341).targetRule, 0x20000Du);
    EXPECT_EQ(Written(306).targetRule, 0x140000u);

    // Row 291 is the one row with two levels. The record still has a third place, which must stay
    // empty with a cost of 0, so levelCount is what tells how many levels are real.
    const CComSkillData blast = Written(291);
    EXPECT_EQ(blast.levelCount, 2);
    EXPECT_TRUE(blast.levels[2].effectParams.empty());
    EXPECT_EQ(blast.levels[2].mpCost, 0);
    for (std::int32_t id : {307, 340}) {
        // An effect mask of 0 still makes a valid record: one level is counted, and its map of
        // parameters has no entry.
        const CComSkillData empty = Written(id);
        EXPECT_EQ(empty.levelCount, 1);
        EXPECT_TRUE(empty.levels[0].effectParams.empty()) << id;
    }
    // Kinds without parameters keep an empty entry.
    EXPECT_TRUE(Written(313).levels[0].effectParams.at(0x4000).params.empty());
    // at() throws when the key is absent, so an empty list here proves that the kind was stored
    // and not dropped.
    EXPECT_TRUE(Written(300).levels[0].effectParams.at(0x8000000).params.empty());
}

// The item actions used through their items: each item's two values
// (power, second value), typed from the usable-item table's design, stand at
// the positions the action names; without an item the placeholders stay.
TEST(ComSkillRows244To365, ItemActionsUsedThroughTheirItems) {
    struct Use {
        std::int32_t skill;
        std::uint64_t kind;
        // The item's power first and its second value after it, the same order as the two
        // positions in kind 0x1000.
        EffectPair item;
        Ints withItem;
    };
    // Traced for skill 278: its positions are 3 and 4 and the item gives 60 and 100, so parameter
    // 3 turns from 30 into 60 and parameter 4 stays at 100. Skill 284 has 255 twice, so the zeros
    // of its item are not written and the mask 0x30000 stays whole.
    const Use uses[] = {
        {277, 0x400, {3, 0}, {3, 100, 0, kD, kD, kD}},       // 591 "パワフル芋": 腕力↑ and 魔力↑
        {278, 0x4, {60, 100}, {53, 100, 0, 60, 100, 2}},     // 592 "反撃サボテン"
        {279, 0x4, {10, 0}, {54, 100, 0, kD, 10, kD}},       // 593 "必殺ローズ"
        {280, 0x4, {3, 0}, {47, 100, 0, kD, 3, kD}},         // 594 "ガラスの花"
        {281, 0x4, {30, 0}, {58, 100, 0, 30, kD, kD}},       // 595 "免疫いちご"
        {282, 0x4, {2000, 0}, {46, 100, 0, kD, 2000, kD}},   // 596 "大盾ハス"
        {283, 0x4, {60, 0}, {3, 200, 0, 60, kD, kD}},        // 597 "毒草"
        {284, 0x200, {0, 0}, {0x30000, 200, 0, kD, kD, kD}}, // 598 "フィアフル芋" gives nothing
        {288, 0x4, {0, 0}, {10, 150, 0, kD, kD, kD}},        // 602 "石枯の花" gives nothing
    };
    for (const Use& use : uses) {
        const CComSkillData skill = Written(use.skill);
        const CComSkillLevel& level = skill.levels[0];
        // The pair is handed over directly, so this check needs no global item table;
        // ItemActionsAreTheSkillsOfTheirItems repeats it through the table.
        EXPECT_EQ(GetSkillEffectParams(level, use.kind, use.item), use.withItem) << use.skill;
        // The item-use entry itself is never overwritten.
        EXPECT_EQ(GetSkillEffectParams(level, 0x1000, use.item), Params(Row(use.skill), 0, 0x1000)) << use.skill;
    }
    // Called without an item, the function gives back the placeholders, so using these skills on
    // their own would lay an empty mask or a poison of no length.
    const CComSkillData power = Written(277);
    EXPECT_EQ(GetSkillEffectParams(power.levels[0], 0x400), (Ints{0, 100, 0, kD, kD, kD})) << "no item: empty mask";
    const CComSkillData poison = Written(283);
    EXPECT_EQ(GetSkillEffectParams(poison.levels[0], 0x4), (Ints{3, 200, 0, 0, kD, kD})) << "no item: 0 s";
}

// ---- What a special costs ------------------------------------------------------

// The rows typed as designed (their costs the design's), and those whose MP
// the design changes by level.
const Ids kDesignedCosts = {244, 246, 252, 256, 261, 263, 266, 271, 277, 278, 291, 297, 302, 304, 307, 313, 316,
                            322, 331, 336, 340, 342, 351, 359, 360, 361, 365, 247, 248, 249, 250, 251, 272, 273,
                            274, 275, 350, 354, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 293, 294, 348,
                            318, 319, 276, 326, 332, 333, 344, 345, 320, 327, 346, 349, 337, 338, 339};

// The statuses a level lays: the one status of kind 0x4 and those of the
// three masks (statuses 0 to 31, 32 to 63, 64 to 95).
Ints StatusesLaid(const ComSkillRow& row, std::size_t level) {
    // Gathers the statuses of one level as plain numbers, whichever kind names them, so that a
    // caller can compare them without knowing about masks.
    Ints laid;
    // Params gives an empty list when the row does not have the kind, which is why both this
    // result and each mask are tested before element 0 is read.
    const Ints one = Params(row, level, 0x4);
    if (!one.empty()) laid.push_back(one[0]);
    // Each mask kind is paired with the number of its first status, so a bit's status is that
    // number plus the bit. Mask 0x17 under kind 0x400 gives 32, 33, 34 and 36, and 0x400000 under
    // kind 0x10000 gives 64 + 22 = 86.
    const std::pair<std::uint64_t, std::int32_t> masks[] = {{0x200, 0}, {0x400, 32}, {0x10000, 64}};
    for (const auto& [kind, first] : masks) {
        const Ints params = Params(row, level, kind);
        if (params.empty()) continue;
        for (std::int32_t bit = 0; bit < 32; ++bit)
            if ((static_cast<std::uint32_t>(params[0]) >> bit & 1u) != 0) laid.push_back(first + bit);
    }
    return laid;
}

// A special of this range that lays statuses and does nothing else costs by
// what it does: nothing on its user alone (as "メタルスキン"), MP on anyone
// else. A status on an ally at a spell's reach costs what its twin
// "カウンターニードル" costs at its first level, 8; a taunt over an area what
// "大声" costs, 2; any other status on enemies 8 on one enemy or within
// radius 4, and 16 where some level spreads wider than 4, as the attack
// spells ("ブラックアウト" blinds every enemy within 10 to 20, where "夜の帳"
// blinds radius 2 for 6). The rows each rule covers, by hand, pin the
// selection: a row that stopped being a status special would leave it.
TEST(ComSkillRows244To365, AStatusSpecialCostsByWhatItDoes) {
    // The four kinds that lay statuses. A row qualifies when it has at least one of them and no
    // kind outside them, so row 309 drops out because of its kind 0x40000.
    constexpr std::uint64_t kStatusKinds = 0x4 | 0x200 | 0x400 | 0x10000;
    // Taken off the mask before the test, so that this bit alone does not make a row count as
    // doing something besides laying statuses.
    constexpr std::uint64_t kNoReflect = kBit33;
    // Compared with the whole low byte of the class word, so a row with another medium bit, such
    // as the songs with 0x02, is not a special here.
    constexpr std::uint32_t kSpecialMedium = 0x8;
    // The status number that rows 269 and 270 lay. Row 306 lays it too, but its further kinds keep
    // it out of this test.
    constexpr std::int32_t kTaunt = 26;
    constexpr std::int32_t kUserAlone = 0, kTauntMp = 2, kAllyStatusMp = 8, kHexMp = 8, kAreaHexMp = 16;
    std::map<std::int32_t, Ids> checked;  // by expected cost
    Ids onTheUser;
    for (const ComSkillRow& row : Rows()) {
        // The filter has four parts: the medium is a special's, a status kind is present, no other
        // kind is, and the cost is not already fixed by the design. Sixteen rows pass it, and the
        // sets at the end of the test list them.
        const std::uint64_t kinds = row.effectMask & ~kNoReflect;
        if ((row.classWord & 0xff) != kSpecialMedium || (kinds & kStatusKinds) == 0 || (kinds & ~kStatusKinds) != 0 ||
            kDesignedCosts.contains(row.id))
            continue;
        // The side and the choice of target are read from the stored record, after Set has worked
        // out the side, and compared through the record's own constants.
        const CComSkillData skill = Written(row.id);
        const bool enemies = (skill.targetRule & CComSkillData::kSideBits) == CComSkillData::kSideEnemies;
        const bool userAlone = (skill.targetRule & 0xf) == 0x7;
        // Starts as true and turns false at the first status other than the taunt on any level, so
        // one different status takes the row out of the cheap rule.
        bool tauntOnly = true;
        std::int32_t widest = 0;
        for (std::size_t level = 0; level < row.levels.size(); ++level) {
            // The widest area over all levels sets the price of the whole row. Row 358 spreads 2,
            // 4 and 8, so its widest is 8 and it is expected to cost 16 on every level, even the
            // first.
            widest = std::max(widest, row.levels[level].areaSize);
            for (const std::int32_t status : StatusesLaid(row, level)) tauntOnly = tauntOnly && status == kTaunt;
        }
        // The starting value is the price for a status on an ally, and it stands when none of the
        // branches below applies, as for row 245.
        std::int32_t expected = kAllyStatusMp;
        if (userAlone && !enemies) {
            expected = kUserAlone;
            onTheUser.insert(row.id);
        } else if (enemies && tauntOnly) {
            // The taunt has to be asked about before the general rule for enemies; otherwise row
            // 270, which spreads up to 8, would be expected to cost 16.
            expected = kTauntMp;
        } else if (enemies) {
            // The limit itself is still the cheaper side: a widest area of exactly 4 costs 8, and
            // 16 starts above it.
            expected = widest > 4 ? kAreaHexMp : kHexMp;
        }
        // The exact opposite of the first branch, so a row lands either in onTheUser or in
        // checked, and never in both.
        if (!userAlone || enemies) checked[expected].insert(row.id);
        for (const ComSkillLevelRow& level : row.levels)
            EXPECT_EQ(level.mpCost, expected) << Describe(row) << (enemies ? " on enemies" : " on its own side")
                                              << ", widest area " << widest;
    }
    // With the three sets below this accounts for 5 + 2 + 5 + 4 = 16 rows. A new status special,
    // or one that gains another kind, changes a set and has to be entered by hand.
    EXPECT_EQ(onTheUser, (Ids{292, 298, 299, 311, 317}));
    EXPECT_EQ(checked[kTauntMp], (Ids{269, 270}));
    EXPECT_EQ(checked[kHexMp], (Ids{245, 255, 321, 363, 364})) << "one enemy, radius 4 or less, or an ally";
    EXPECT_EQ(checked[kAreaHexMp], (Ids{264, 289, 329, 358}));
}

// ---- Facts about other tables ----------------------------------------------------

TEST(ComSkillRows244To365, SummonsNameEnemiesThatExist) {
    // One name for each level, in order. Row 336 has a single level and so a single name, and the
    // loop runs by the number of names.
    const std::map<std::int32_t, std::vector<const char*>> called = {
        {316, {"クロボー", "クロボー", "ガーゴイル"}},
        {322, {"補助消火ユニット", "デコイバルーン", "ブルースライム"}},
        {336, {"おおかみ"}},
        {351, {"プロデューサさん", "ブルースライム", "ブルースライム"}},
        {353, {"人魚", "ブルースライム", "ブルースライム"}},
    };
    for (const auto& [id, names] : called)
        for (std::size_t l = 0; l < names.size(); ++l) {
            const std::int32_t index = EnemyIndexByName(names[l]);
            // An index below 0 is taken as a name that was not found. The names are held in code
            // page 932, so they are turned into UTF-8 for the failure text.
            ASSERT_GE(index, 0) << Cp932ToUtf8(names[l]);
            EXPECT_EQ(Params(Row(id), l, 0x100).at(0), index) << id << " level " << l + 1;
        }
    // The enemies by id as the design names them (index = id - 32).
    EXPECT_EQ(EnemyIndexByName("クロボー"), 61 - 32);
    EXPECT_EQ(EnemyIndexByName("ガーゴイル"), 98 - 32);
    EXPECT_EQ(EnemyIndexByName("補助消火ユニット"), 87 - 32);
    EXPECT_EQ(EnemyIndexByName("デコイバルーン"), 293 - 32);
    EXPECT_EQ(EnemyIndexByName("プロデューサさん"), 294 - 32);
    EXPECT_EQ(EnemyIndexByName("人魚"), 89 - 32);
    EXPECT_EQ(EnemyIndexByName("おおかみ"), 33 - 32);
    EXPECT_EQ(EnemyIndexByName("ブルースライム"), 32 - 32);
}

// The bosses whose tactics alone use skills of this range, by enemy id.
const std::map<const char*, std::pair<std::int32_t, Ids>> kOnlyInTactics = {
    {"全知たるレ・トゥルグ・エイ", {226, {359, 360, 361, 362, 363, 364, 365}}},
    {"海歌姫", {255, {351, 354}}},
    {"プロデューサさん", {294, {352, 353}}},
    {"はぐれ天使", {270, {356}}},
    {"草狼の長フェンリル", {216, {336, 337, 338, 339}}},
};

TEST(ComSkillRows244To365, TheBossesOwningSkillsExist) {
    // The map is keyed by pointer, so its order is that of the addresses and not of the names.
    // That does no harm while it is just walked through, but looking up a name in it would compare
    // pointers and not text.
    for (const auto& [name, owner] : kOnlyInTactics) EXPECT_EQ(EnemyIndexByName(name), owner.first - 32) << Cp932ToUtf8(name);
}

// The skills each enemy record's own tactics slots use.
Ids SkillsInTactics(const CEnemyJobData& enemy) {
    // Counts only enabled slots whose action lies within this range, and names each skill once
    // however many slots use it.
    Ids skills;
    for (const TacticsSlot& slot : enemy.tactics.slots)
        if (slot.enabled && slot.action >= kFirstId && slot.action <= 365) skills.insert(slot.action);
    return skills;
}

TEST(ComSkillRows244To365, SkillsOfSingleBossesStandOnlyInTheirTactics) {
    // Taken before the Init calls, because those write the global tables that the following tests
    // fill as well. Keep it the first statement of the test.
    test::CatalogueSnapshot saved;
    InitComSkillTable();
    InitEnemyJobTable();
    // Checks each of these skills against every enemy but its owner. It does not ask whether the
    // owner uses the skill; it only shows that nobody else does.
    for (const auto& [name, owner] : kOnlyInTactics)
        for (std::int32_t index = 0; index < kEnemyKindCount; ++index) {
            const Ids used = SkillsInTactics(g_EnemyJobTable[static_cast<std::size_t>(index)]);
            for (std::int32_t skill : owner.second) {
                // The table is indexed by enemy id minus 32, so the owner with id 226 is skipped
                // at index 194.
                if (index == owner.first - 32) continue;
                EXPECT_FALSE(used.contains(skill)) << skill << " in the tactics of enemy " << index + 32;
            }
        }
}

TEST(ComSkillRows244To365, EightyFiveSkillsStandInEnemyTactics) {
    test::CatalogueSnapshot saved;
    InitComSkillTable();
    InitEnemyJobTable();
    Ids used;
    // Merging sets keeps a skill once even when several enemies use it, so the total counts
    // different skills and not slots. With 85 of the 122 in use, 37 rows of this range stand in no
    // enabled slot.
    for (const CEnemyJobData& enemy : g_EnemyJobTable) used.merge(SkillsInTactics(enemy));
    EXPECT_EQ(used.size(), 85u);
}

TEST(ComSkillRows244To365, ItemActionsAreTheSkillsOfTheirItems) {
    test::CatalogueSnapshot saved;
    InitComSkillTable();
    InitUseItemTable();
    // Item 591 + n performs skill 277 + n; its values stand at the skill's
    // item-use positions.
    const EffectPair values[] = {{3, 0}, {60, 100}, {10, 0}, {3, 0}, {30, 0}, {2000, 0},
                                 {60, 0}, {0, 0},   {0, 0},  {0, 0}, {0, 0},  {0, 0}};
    for (std::int32_t n = 0; n < 12; ++n) {
        // The table of usable items begins at item 572, so item 591 is at index 19 and item 602,
        // the last one here, at index 30.
        const std::int32_t useItem = 591 + n - 572;
        const CUseItemData& item = g_UseItemTable[static_cast<std::size_t>(useItem)];
        // Skill and item numbers run in step, so moving one of the twelve items or skills breaks
        // the pairing from that place on.
        EXPECT_EQ(item.action, 277 + n);
        EXPECT_EQ(item.power, values[n].first);
        EXPECT_EQ(item.secondValue, values[n].second);
        const CComSkillLevel& level = g_ComSkillTable[static_cast<std::size_t>(277 + n)].levels[0];
        // Leaves the one kind whose parameters the item may overwrite, as in the ItemActions test.
        const std::uint64_t kind = g_ComSkillTable[static_cast<std::size_t>(277 + n)].effectMask & ~std::uint64_t{0x1000};
        // One call finds the item's values through its index in the table, the other gets them
        // typed in. Equal results show that the lookup takes the right item and puts power and
        // second value in the right order.
        EXPECT_EQ(GetSkillEffectParams(level, kind, useItem), GetSkillEffectParams(level, kind, values[n])) << 277 + n;
    }
}

}  // namespace com_skill_rows_244_to_365_test
}  // namespace qm
