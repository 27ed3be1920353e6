/*
 * Checks the records of command skills 366 to 486 against hand-written expectations, and some
 * global tables that refer to them. The tests read the rows through two accessors over one cached
 * list. Some compare single rows word by word, while others collect the ids matching a condition
 * and compare the whole set, so an extra row fails just as a missing one does. Values inside a
 * level are fetched by effect bit. The later tests fill the global item, enemy and skill tables
 * first and then look for references to this id range, or for records written past its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/ComSkillTable.h"
#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/ComSkillRowChecks.h"
#include "support/LogCapture.h"

// Command skills 366 to 486 as their range file gives them to the writer:
// every row's categorical columns, the counts and distributions the design
// states for the range, its groups and the rows it gives in full, and the
// enemies the rows name.
namespace qm {
namespace com_skill_rows_366_to_486_test {

// Both ends are inclusive, so the range holds 486 - 366 + 1 = 121 rows, the count the tests below
// spell out as 121u.
constexpr std::int32_t kFirstId = 366;
constexpr std::int32_t kLastId = 486;

using namespace test;  // the checks shared by the row ranges

// The list is built on the first call and kept for the rest of the run, so the references handed
// out by Row stay valid in whichever order the tests run.
const std::vector<ComSkillRow>& Rows() {
    static const std::vector<ComSkillRow> rows = ComSkillRows366To486();
    return rows;
}

// Turns an id into a position, 366 to 0 and 486 to 120, which is right only while the rows are
// contiguous and in order; the first test checks that. An id outside the range throws from at(),
// since 365 becomes -1 and wraps to a huge index.
const ComSkillRow& Row(std::int32_t id) { return Rows().at(static_cast<std::size_t>(id - kFirstId)); }

// Rows whose every level satisfies `pred`.
template <typename Pred>
std::set<std::int32_t> RowsWithEveryLevel(Pred pred) {
    // all_of is true for an empty list, so a row without levels would match any predicate. The
    // level-count test rules this out by allowing just one, two or three levels.
    return RowsWhere(Rows(), [&](const ComSkillRow& r) { return std::ranges::all_of(r.levels, pred); });
}

template <typename Field>
std::set<std::int32_t> RowsVaryingIn(Field field) {
    // Gives the ids whose field differs between their levels, the counterpart of
    // RowsWithEveryLevel, which needs the same answer from all of them.
    return RowsWhere(Rows(), [&](const ComSkillRow& r) { return test::VariesByLevel(r, field); });
}

// Returns a set so that it compares directly with what RowsWhere gives; the order in which the ids
// are written does not matter and a repeated id counts once.
std::set<std::int32_t> Ids(std::initializer_list<std::int32_t> ids) { return ids; }
std::set<std::int32_t> IdRange(std::int32_t first, std::int32_t last) {
    std::set<std::int32_t> ids;
    // The last id is included, so 461 to 467 yields seven ids. If first is greater than last the
    // loop does not run and the set is empty.
    for (std::int32_t id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

// ---- Every row's categorical columns ----------------------------------------

// Worked out from the row list, one row at a time (the target as passed).
const RowWords kCategorical[] = {
    {366, 0x408, 0x100007, 0x40000, 1},       {367, 0x408, 0x100007, 0, 1},
    {368, 0x10101, 0, 0x1, 3},                {369, 0x50102, 0, 0x5, 3},
    {370, 0x408, 0x10000E, 0x40200, 3},       {371, 0x408, 0x10000E, 0x40200, 3},
    {372, 0x408, 0x100007, 0x40000, 1},       {373, 0x408, 0x100007, 0x40000, 1},
    {374, 0x208, 0, 0x8, 3},                  {375, 0x408, 0x100007, 0x100, 3},
    {376, 0x20101, 0, 0x201, 3},              {377, 0x402, 0x100000, 0x4, 3},
    {378, 0x408, 0x100007, 0x100, 3},         {379, 0x108, 0x8, 0x1, 1},
    {380, 0x408, 0x100007, 0x100, 3},         {381, 0x408, 0x200000, 0x4, 3},
    {382, 0x408, 0x100007, 0x4, 3},           {383, 0x90102, 0, 0x201, 3},
    {384, 0x10402, 0x100007, 0x40000000, 1},  {385, 0x20102, 0, 0x5, 3},
    {386, 0x30101, 0, 0x100000005, 3},        {387, 0x30101, 0, 0x100000001, 3},
    {388, 0x30101, 0, 0x100004005, 3},        {389, 0x101, 0, 0x100000005, 3},
    {390, 0x101, 0, 0x100000005, 3},          {391, 0x101, 0, 0x100000001, 3},
    {392, 0x101, 0, 0x100000205, 3},          {393, 0x408, 0x100007, 0x180000000, 1},
    {394, 0x408, 0x100007, 0x180000000, 1},   {395, 0x408, 0x100007, 0x180000000, 1},
    {396, 0x408, 0x100007, 0x100000004, 1},   {397, 0x108, 0, 0x1, 1},
    {398, 0x208, 0, 0x8, 1},                  {399, 0x408, 0x100007, 0x40000000, 1},
    {400, 0x408, 0x100007, 0x100, 3},         {401, 0x20101, 0, 0x1, 3},
    {402, 0x408, 0x200000, 0x4, 3},           {403, 0x408, 0x200000, 0x4, 3},
    {404, 0x101, 0, 0x1, 3},                  {405, 0x60402, 0x100007, 0x100, 3},
    {406, 0x101, 0, 0x5, 3},                  {407, 0x402, 0x100007, 0x40000000, 1},
    {408, 0x408, 0x100007, 0x100, 1},         {409, 0x208, 0x80000, 0x3C, 1},
    {410, 0x101, 0, 0x1, 3},                  {411, 0x10102, 0, 0x201, 3},
    {412, 0x10102, 0x100000, 0x4, 1},         {413, 0x408, 0x100007, 0x100, 2},
    {414, 0x408, 0x100007, 0x10, 3},          {415, 0x408, 0x100007, 0x40000000, 1},
    {416, 0x408, 0x100007, 0x40000000, 1},    {417, 0x408, 0x100007, 0x40040000, 1},
    {418, 0x408, 0x100007, 0x40040000, 1},    {419, 0x60402, 0x200000, 0x4, 3},
    {420, 0x408, 0x200000, 0x400000, 3},      {421, 0x50402, 0x100007, 0x40000000, 1},
    {422, 0x408, 0x200000, 0x4, 3},           {423, 0x50102, 0, 0x1, 3},
    {424, 0x208, 0x80000, 0x28, 1},           {425, 0x402, 0x100007, 0x40000, 1},
    {426, 0x402, 0x100007, 0x40000, 1},       {427, 0x20202, 0x110006, 0x8, 1},
    {428, 0x50402, 0x200008, 0x4, 3},         {429, 0x30102, 0, 0x2020001, 1},
    {430, 0x60402, 0x180007, 0x4, 1},         {431, 0x40402, 0x100008, 0x4, 1},
    {432, 0x10402, 0x200000, 0x200, 1},       {433, 0x408, 0x140000, 0x414000004, 1},
    {434, 0x408, 0x100007, 0x40000, 1},       {435, 0x408, 0x200000, 0x10000, 1},
    {436, 0x10402, 0x100000, 0x204, 1},       {437, 0x50202, 0, 0x20, 3},
    {438, 0x30402, 0x100000, 0x404, 1},       {439, 0x408, 0x100007, 0x40000, 1},
    {440, 0x408, 0x100007, 0x4, 1},           {441, 0x40101, 0, 0x1, 3},
    {442, 0x208, 0x110006, 0x800140008, 1},   {443, 0x402, 0x100000, 0x4, 1},
    {444, 0x408, 0x100008, 0x4, 1},           {445, 0x60102, 0x20000D, 0x1000000012, 3},
    {446, 0x408, 0x100007, 0x4, 1},           {447, 0x30101, 0, 0x1000000005, 3},
    {448, 0x408, 0x10000E, 0x40000, 1},       {449, 0x402, 0x100000, 0x4, 3},
    {450, 0x101, 0, 0x5, 3},                  {451, 0x408, 0x20000D, 0x40000, 1},
    {452, 0x101, 0, 0x1, 1},                  {453, 0x408, 0x20000D, 0x800040004, 1},
    {454, 0x408, 0x20000D, 0x800040004, 1},   {455, 0x108, 0, 0x1, 3},
    {456, 0x408, 0x20000D, 0x4, 1},           {457, 0x408, 0x20000D, 0x4, 1},
    {458, 0x408, 0x20000D, 0x40000, 1},       {459, 0x408, 0x100007, 0x100, 1},
    {460, 0x108, 0, 0x1, 1},                  {461, 0x408, 0x100007, 0x40004, 1},
    {462, 0x408, 0x100007, 0x40004, 1},       {463, 0x408, 0x100007, 0x40004, 1},
    {464, 0x408, 0x100007, 0x40004, 1},       {465, 0x408, 0x100007, 0x40004, 1},
    {466, 0x408, 0x100007, 0x40004, 1},       {467, 0x408, 0x100007, 0x40004, 1},
    {468, 0x408, 0x100007, 0x40000, 1},       {469, 0x20402, 0x100007, 0x4, 3},
    {470, 0x20402, 0x200000, 0x4, 1},         {471, 0x60402, 0x200000, 0x200000004, 3},
    {472, 0x408, 0x200000, 0x4, 1},           {473, 0x30402, 0x100008, 0x4, 1},
    {474, 0x408, 0x100007, 0x40004, 1},       {475, 0x40102, 0, 0x204, 1},
    {476, 0x408, 0x100007, 0x10000, 1},       {477, 0x20101, 0, 0x4, 3},
    {478, 0x408, 0x100000, 0x404, 1},         {479, 0x60102, 0, 0x2, 1},
    {480, 0x408, 0x180000, 0x10020, 1},       {481, 0x50102, 0, 0x2020001, 1},
    {482, 0x408, 0x200000, 0, 1},             {483, 0x30101, 0, 0x1, 3},
    {484, 0x101, 0, 0x20001, 1},              {485, 0x1000402, 0x200000, 0x200000002, 3},
    {486, 0x408, 0x140000, 0x10040004, 1},
};

TEST(ComSkillRows366To486, EveryIdOnceInOrderEndingWith486) {
    // A fatal check, because the rest of the test and Row itself depend on the size; the later
    // message would be of little use if the list were short.
    ASSERT_EQ(Rows().size(), 121u);
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        // Ties position to id: index 0 must be 366 and index 120 must be 486. A gap, a repeat or a
        // swap shifts at least one position and fails here.
        EXPECT_EQ(Rows()[i].id, kFirstId + static_cast<std::int32_t>(i));
        EXPECT_FALSE(std::string(Rows()[i].name).empty()) << Rows()[i].id;
    }
    EXPECT_EQ(Rows().back().id, kLastId);
    // EXPECT_STREQ compares bytes, so the literal must reach the compiler in the same encoding as
    // the names in the row data.
    EXPECT_STREQ(Rows().back().name, "重力場");
}

TEST(ComSkillRows366To486, EveryRowHasItsClassTargetMaskAndLevelCount) {
    // The count is checked first so that a row dropped from the expected table is noticed; the
    // loop alone would simply not look at it. The lookup goes by the id in the entry, so the order
    // of the table is free.
    ASSERT_EQ(std::size(kCategorical), 121u);
    for (const RowWords& expected : kCategorical) ExpectWords(Row(expected.id), expected);
}

TEST(ComSkillRows366To486, LevelCountsAndValueListsAreTheStatedOnes) {
    // Maps a number of levels to how many rows have it. The three expected counts add up to the
    // whole range, 72 + 1 + 48 = 121, and a row with any other number of levels would add a key
    // and break the equality.
    std::map<std::size_t, int> byLevels;
    for (const ComSkillRow& row : Rows()) {
        ++byLevels[row.levels.size()];
        ExpectLevelsHoldTheirKinds(row);
        for (const ComSkillLevelRow& level : row.levels) EXPECT_GE(level.mpCost, 0) << Describe(row);
    }
    EXPECT_EQ(byLevels, (std::map<std::size_t, int>{{1, 72}, {2, 1}, {3, 48}}));
    // 413 is the one row with two levels, so code that runs over three levels by a fixed count
    // must not be pointed at it.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels.size() == 2; }), Ids({413}));
    // An empty effect mask means the row carries no effect values at all; both rows appear with an
    // empty value list in the test of the rows given in full.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.effectMask == 0; }), Ids({367, 482}));
    // Singles out the bit above the usual class digits: 485 has the class word 0x1000402, where
    // the other rows stay below 0x1000000.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.classWord & 0x1000000) != 0; }), Ids({485}));
}

TEST(ComSkillRows366To486, ThirtyEightRowsPassNoSide) {
    // The side is the sixth hex digit from the right, so a target word can be non-zero and still
    // pass no side. Row 409 passes 0x80000 and row 379 passes 0x8; both give 0 under the mask
    // 0xf00000 and are counted here.
    const auto noSide = RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.targetWord & 0xf00000) == 0; });
    EXPECT_EQ(noSide.size(), 38u);
    for (std::int32_t id : noSide) {
        // Isolates the third hex digit of the class word: 0x10101 gives 0x100 and 0x50202 gives
        // 0x200. A row of category 0x400 must therefore state its side itself, or it would end up
        // in this set and fail.
        const std::uint32_t category = Row(id).classWord & 0xf00;
        EXPECT_TRUE(category == 0x100 || category == 0x200) << Describe(Row(id));
    }
    // Splits the 38 rows by category. These five have the 0x200 bit; by the loop above, the
    // remaining 33 belong to category 0x100.
    EXPECT_EQ(RowsWhere(Rows(),
                        [](const ComSkillRow& r) { return (r.targetWord & 0xf00000) == 0 && (r.classWord & 0x200); }),
              Ids({374, 398, 409, 424, 437}));
    // The one attack passed with the allies' side.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.classWord & 0x100) && r.targetWord == 0x100000; }),
              Ids({412}));
}

// The writer's side for the words the design names, on the real record.
TEST(ComSkillRows366To486, StoredTargetWordsTakeTheSideOfTheirClass) {
    // Maps an id to the target word expected in the record after writing. A missing side is filled
    // in by category: 368 passes 0 with category 0x100 and gets 0x200000, while 437 passes 0 with
    // category 0x200 and gets 0x100000. The other bits survive, so 0x8 on row 379 becomes
    // 0x200008. A side that was passed is kept, as with 412, whose category would otherwise give
    // 0x200000.
    const std::map<std::int32_t, std::uint32_t> stored = {{368, 0x200000}, {437, 0x100000}, {379, 0x200008},
                                                          {409, 0x180000}, {424, 0x180000}, {412, 0x100000},
                                                          {433, 0x140000}, {486, 0x140000}};
    for (const auto& [id, word] : stored) {
        const ComSkillRow& row = Row(id);
        // A fresh record for each id, so nothing left from the previous Set can make the
        // comparison pass.
        CComSkillData record;
        EXPECT_TRUE(record.Set(row.id, row.classWord, row.targetWord, row.name, row.effectMask, test::LevelDefs(row)));
        EXPECT_EQ(record.targetRule, word) << Describe(row);
        // The name and level count are read back for the last row alone, which shows that Set
        // stores more than the target word.
        if (id == kLastId) {
            EXPECT_STREQ(record.GetText(), "重力場");
            EXPECT_EQ(record.levelCount, 1);
        }
    }
}

// ---- The stated shape of the numeric columns ---------------------------------

TEST(ComSkillRows366To486, TimesRangesAreasAndCostsKeepTheStatedShape) {
    // Both times must match on all levels of a row. A row whose charge time changes with the
    // level, such as 380 with 40, 25 and 5, falls into none of these groups, so the counts cover
    // rows with constant times.
    auto times = [](std::int32_t ct, std::int32_t at) {
        return RowsWithEveryLevel([=](const ComSkillLevelRow& l) { return l.chargeTime == ct && l.actionTime == at; });
    };
    EXPECT_EQ(times(40, 10).size(), 31u);
    EXPECT_EQ(times(20, 30).size(), 10u);
    // std::ranges::includes needs sorted input, which std::set provides. This asks for a subset
    // and not equality because the group has ten rows, among them 453 and 454, which are not field
    // effects.
    EXPECT_TRUE(std::ranges::includes(times(20, 30), Ids({384, 399, 407, 415, 416, 421})));
    EXPECT_EQ(times(30, 20).size(), 8u);
    // Compared as an exact set: no row outside 461 to 467 may share the pair 70 and 20.
    EXPECT_EQ(times(70, 20), IdRange(461, 467));

    // Works like times but for the two range columns. Rows whose maximum range grows with the
    // level, such as 404 with 8, 12 and 20, are left out of every group.
    auto reach = [](std::int32_t min, std::int32_t max) {
        return RowsWithEveryLevel([=](const ComSkillLevelRow& l) { return l.minRange == min && l.maxRange == max; });
    };
    EXPECT_EQ(reach(0, 1).size(), 34u);
    EXPECT_EQ(reach(0, 8).size(), 27u);
    // These seven rows hold -1 in both columns instead of a distance. The upper bound on minRange
    // in the loop below lets -1 through, so this set is what pins them down.
    EXPECT_EQ(reach(-1, -1), Ids({376, 387, 388, 401, 410, 441, 477}));
    EXPECT_EQ(reach(0, 999), Ids({428, 430, 433, 486}));

    // A row counts only if the size is 0 at all levels, so 381, with sizes 0, 2 and 24, is not
    // among the 78.
    EXPECT_EQ(RowsWithEveryLevel([](const ComSkillLevelRow& l) { return l.areaSize == 0; }).size(), 78u);
    EXPECT_EQ(RowsWithEveryLevel([](const ComSkillLevelRow& l) { return l.mpCost == 0; }).size(), 55u);

    // Each map keeps one size per row, and a later level overwrites an earlier one. That loses
    // nothing for the rows listed below, because the next test shows that none of them changes its
    // area size with the level.
    std::map<std::int32_t, std::int32_t> fans, everything;
    for (const ComSkillRow& row : Rows())
        for (const ComSkillLevelRow& l : row.levels) {
            SCOPED_TRACE(Describe(row));
            // For shape 2 the size is an angle in degrees and not a distance, which is why values
            // such as 60 and 120 are collected here instead of being held to the limit of 24 used
            // for shapes 0 and 1.
            if (l.areaShape == 2) fans[row.id] = l.areaSize;
            if (l.areaShape == 3) everything[row.id] = l.areaSize;
            // Size 0 is skipped because it means no area and would fail the lower bound. Row 460
            // is the single exception to the upper bound, with a size of 99.
            if (l.areaShape == 0 && l.areaSize != 0) {
                EXPECT_TRUE((l.areaSize >= 2 && l.areaSize <= 24) || (row.id == 460 && l.areaSize == 99));
            }
            // Shape 1 has a higher lower bound than shape 0: its smallest non-zero size is 7, as
            // in row 447.
            if (l.areaShape == 1 && l.areaSize != 0) {
                EXPECT_GE(l.areaSize, 7);
                EXPECT_LE(l.areaSize, 24);
            }
            // Two limits are kept: every cost stays below 1024, and below 64 apart from six rows.
            // Those six reach 64 or more on at least one level: 500 for 458, 100 for 427, 99 for
            // 409, 90 for 423, and exactly 64 for 367 and for the third level of 422.
            EXPECT_LT(l.mpCost, 1024);
            if (!Ids({458, 427, 409, 423, 367, 422}).contains(row.id)) {
                EXPECT_LT(l.mpCost, 64);
            }
            // A charge time of 0 would fail. Both ends of the interval are in use, as the sets for
            // 1 and 120 below show.
            EXPECT_GE(l.chargeTime, 1);
            EXPECT_LE(l.chargeTime, 120);
            EXPECT_LE(l.actionTime, 110);
            EXPECT_LE(l.minRange, 6);
        }
    // Comparing whole maps checks the ids and the sizes at once, so a new row with shape 2 or 3
    // fails even if its size is plausible.
    EXPECT_EQ(fans, (std::map<std::int32_t, std::int32_t>{{389, 60}, {390, 60}, {391, 10}, {406, 120}}));
    EXPECT_EQ(everything, (std::map<std::int32_t, std::int32_t>{{430, 10}, {472, 1}, {473, 1}, {480, 16}}));
    // The extremes the design names.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels[0].mpCost == 500; }), Ids({458}));
    // These lines look at the first level only, which is enough to name the rows holding an
    // extreme; the loop above has already bounded the other levels.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels[0].chargeTime == 120; }), Ids({369, 423}));
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels[0].chargeTime == 1; }), Ids({409, 474}));
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels[0].actionTime == 110; }), Ids({484}));
    // 6 is the largest minimum range the loop allows, and 482 is the one row that reaches it.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return r.levels[0].minRange == 6; }), Ids({482}));
}

TEST(ComSkillRows366To486, OnlyTheStatedRowsChangeTheirFieldsWithTheLevel) {
    // Twelve rows change their charge time, while the value map further down lists ten. The other
    // two, 371 and 422, have their numbers checked among the rows given in full.
    EXPECT_EQ(RowsVaryingIn([](const ComSkillLevelRow& l) { return l.chargeTime; }),
              Ids({370, 371, 380, 381, 386, 403, 405, 414, 422, 428, 447, 469}));
    EXPECT_EQ(RowsVaryingIn([](const ComSkillLevelRow& l) { return l.actionTime; }), Ids({405, 422}));
    // The sizes of 420 and 422 are missing from the area map below because the test of the full
    // rows compares all their columns.
    EXPECT_EQ(RowsVaryingIn([](const ComSkillLevelRow& l) { return l.areaSize; }),
              Ids({381, 402, 419, 420, 422, 437, 449}));
    EXPECT_EQ(RowsVaryingIn([](const ComSkillLevelRow& l) { return l.maxRange; }), Ids({375, 378, 400, 404, 450}));
    // Folds two fields into one number so that a single call covers both. With shapes from 0 to 3
    // the sum stays unique: a minimum range of 6 with shape 0 gives 60, and 0 with shape 3 gives
    // 3. The empty set says that neither field changes with the level in any row.
    EXPECT_EQ(RowsVaryingIn([](const ComSkillLevelRow& l) { return l.minRange * 10 + l.areaShape; }), Ids({}));
    EXPECT_EQ(RowsVaryingIn([](const ComSkillLevelRow& l) { return l.mpCost; }), Ids({377, 410, 422, 469}));

    // The three numbers stand for levels one to three in that order. The loops after each map
    // index three levels without a bounds check, so an id may be added only if its row has three
    // levels, which the categorical test verifies.
    const std::map<std::int32_t, std::vector<std::int32_t>> ct = {
        {370, {25, 15, 10}}, {380, {40, 25, 5}},  {381, {25, 15, 5}}, {386, {25, 15, 5}}, {403, {55, 45, 35}},
        {405, {30, 30, 2}},  {414, {70, 40, 15}}, {428, {35, 15, 5}}, {447, {25, 15, 5}}, {469, {25, 15, 10}}};
    for (const auto& [id, values] : ct)
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Row(id).levels[l].chargeTime, values[l]) << id;
    const std::map<std::int32_t, std::vector<std::int32_t>> area = {
        {381, {0, 2, 24}}, {402, {0, 4, 16}}, {419, {8, 10, 12}}, {437, {0, 2, 4}}, {449, {8, 10, 12}}};
    for (const auto& [id, values] : area)
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Row(id).levels[l].areaSize, values[l]) << id;
    // The reach need not grow: 375 and 378 go 3, 2, 3, so comparing only the first and last level
    // would call them constant.
    const std::map<std::int32_t, std::vector<std::int32_t>> reach = {
        {375, {3, 2, 3}}, {378, {3, 2, 3}}, {400, {2, 3, 4}}, {404, {8, 12, 20}}, {450, {8, 10, 12}}};
    for (const auto& [id, values] : reach)
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Row(id).levels[l].maxRange, values[l]) << id;
    // Row 377 costs 8 at the first level and nothing afterwards, while 410 gets dearer and 469
    // gets cheaper as the level rises.
    const std::map<std::int32_t, std::vector<std::int32_t>> mp = {
        {410, {12, 22, 42}}, {377, {8, 0, 0}}, {469, {8, 6, 4}}};
    for (const auto& [id, values] : mp)
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Row(id).levels[l].mpCost, values[l]) << id;
    // Row 405 keeps an action time of 10 for two levels and drops to 8 on the third, the same
    // level at which its charge time falls from 30 to 2.
    for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Row(405).levels[l].actionTime, (l == 2 ? 8 : 10));
}

// ---- Attacks ----------------------------------------------------------------

TEST(ComSkillRows366To486, AttackPowersFlagsElementsAndSounds) {
    // One power per level for the rows with three levels. Rows with a constant power, such as 376
    // with 100 three times, are written out as well, because the lookup below indexes the vector
    // by level.
    const std::map<std::int32_t, std::vector<std::int32_t>> powers = {
        {368, {100, 115, 130}},       {483, {100, 115, 130}},     {401, {100, 120, 140}},
        {404, {100, 120, 140}},       {387, {100, 140, 180}},     {441, {150, 200, 250}},
        {410, {400, 800, 1200}},      {388, {600, 800, 1000}},    {383, {2000, 3000, 4000}},
        {385, {3000, 4000, 5000}},    {389, {4000, 5000, 6000}},  {390, {4000, 5000, 6000}},
        {391, {4000, 5000, 6000}},    {392, {4000, 5000, 6000}},  {411, {4000, 5000, 6000}},
        {406, {4000, 7000, 10000}},   {369, {4000, 12000, 20000}}, {423, {64000, 80000, 96000}},
        {455, {1500, 2500, 3500}},    {450, {500, 1000, 2000}},   {445, {6, 8, 10}},
        {485, {10, 20, 30}},          {376, {100, 100, 100}},     {386, {75, 75, 75}},
        {447, {50, 50, 50}}};
    // Powers of the attacks that have a single level. An attack must stand in this map or in the
    // one above; if it is in neither, at() throws and the test fails.
    const std::map<std::int32_t, std::int32_t> onePower = {{379, 10}, {397, 1500}, {429, 30}, {452, 25500},
                                                           {460, 50}, {479, 999},  {481, 1600}, {484, 300}};
    // Holds an entry for each attack, including those with element word 0, since the loop reads it
    // through at().
    const std::map<std::int32_t, std::int32_t> elements = {
        {368, 0x10000100}, {369, 0x100},  {376, 0x10000000}, {379, 0x10},  {383, 0xA0},   {385, 0x20},
        {386, 0x10000000}, {387, 0x10000000}, {388, 0x10000000}, {389, 0x10}, {390, 0x20}, {391, 0x100},
        {392, 0x200},      {397, 0x100},  {401, 0x10000000}, {404, 0x10000000}, {406, 0x100},
        {410, 0x10000000}, {411, 0x10},   {423, 0x2000100},  {429, 0x1003}, {441, 0x2000000}, {445, 0x200},
        {447, 0x10000000}, {450, 0x4},    {452, 0},          {455, 0},      {460, 0},     {479, 0x200},
        {481, 0x100},      {483, 0x10000000}, {484, 0x4},    {485, 0x200}};
    // Rows whose flag word follows neither of the two general patterns. They are looked up before
    // the patterns are tried, so a row listed here is compared with its own word alone.
    const std::map<std::int32_t, std::int32_t> ownFlags = {
        {379, 0xC0000}, {397, 0xC0000}, {455, 0xC0000}, {460, 0x40F08}, {445, 0x2A0200},   {485, 0x80000},
        {479, 0},       {452, 0x9E100}, {406, 0x2009E100}, {450, 0x2009E100}, {484, 0x2009E100}};
    // The flag words accepted for the remaining attacks. They share the bit 0x10000, which is what
    // the loop uses to tell them from 0xA0200.
    const std::set<std::int32_t> physicalWords = {0x9F100, 0x9E100, 0x9D100, 0x9B100, 0x98100};

    std::set<std::int32_t> attackRows, physicalUsed, sounds;
    for (const ComSkillRow& row : Rows()) {
        // An attack is stored under bit 0x1 or bit 0x2, and Params needs to know which. Bit 0x1 is
        // tried first, though no row of this range has both; 445, 479 and 485 are the ones with
        // 0x2.
        const std::uint64_t kind = (row.effectMask & 0x1) ? 0x1 : (row.effectMask & 0x2) ? 0x2 : 0;
        if (!kind) continue;
        attackRows.insert(row.id);
        SCOPED_TRACE(Describe(row));
        for (std::size_t l = 0; l < row.levels.size(); ++l) {
            const auto attack = Params(row, l, kind);
            // The five values are power, flags, element, one extra word and sound. The check is
            // fatal because the lines after it index all of them.
            ASSERT_EQ(attack.size(), 5u);
            // A row found in the per-level map takes the entry of the current level; otherwise its
            // single power applies. Row 369 at the third level expects 20000 and row 397 expects
            // 1500.
            const auto perLevel = powers.find(row.id);
            const std::int32_t power = perLevel != powers.end() ? perLevel->second[l] : onePower.at(row.id);
            EXPECT_EQ(attack[0], power);
            EXPECT_EQ(attack[2], elements.at(row.id));
            // Three cases in order: the row's own word, then 0xA0200 for a class word ending in 2
            // whose flags lack 0x10000, then one of the shared physical words. Row 429 shows why
            // the bit is tested: its class word 0x30102 ends in 2, but its flags are 0x98100, so
            // it belongs to the last case.
            if (ownFlags.contains(row.id)) {
                EXPECT_EQ(attack[1], ownFlags.at(row.id));
            } else if ((row.classWord & 0xf) == 2 && (attack[1] & 0x10000) == 0) {
                EXPECT_EQ(attack[1], 0xA0200);
            } else {
                EXPECT_TRUE(physicalWords.contains(attack[1])) << std::hex << attack[1];
                physicalUsed.insert(attack[1]);
            }
            // The fourth value is 0 except in two rows: 0x200000 in 388 and 0x40 in 445.
            EXPECT_EQ(attack[3], row.id == 388 ? 0x200000 : row.id == 445 ? 0x40 : 0);
            sounds.insert(attack[4]);
            // Rows 479 and 481 use sound 128, outside the interval that the other attacks keep to,
            // so they need a branch of their own.
            if (row.id == 479 || row.id == 481) {
                EXPECT_EQ(attack[4], 128);
            } else {
                EXPECT_GE(attack[4], 16);
                EXPECT_LE(attack[4], 46);
            }
        }
    }
    // Closes the check in the other direction. The loop proves that every attack has a power;
    // equal counts, 25 + 8 = 33, prove that no entry in the two maps names a row without an
    // attack.
    EXPECT_EQ(attackRows.size(), powers.size() + onePower.size());
    // Collected over the whole loop, so a word that no row uses any more is noticed and the list
    // of accepted words cannot grow stale.
    EXPECT_EQ(physicalUsed, physicalWords) << "each physical word is used";
    // Both limits of the sound interval must occur, which keeps the bounds 16 and 46 tight.
    EXPECT_TRUE(sounds.contains(16) && sounds.contains(46));
    // The entry for bit 0x20000 holds a single value and is stored apart from the five attack
    // values, so it is fetched with its own bit.
    EXPECT_EQ(Params(Row(429), 0, 0x20000), std::vector<std::int32_t>{8});
    EXPECT_EQ(Params(Row(481), 0, 0x20000), std::vector<std::int32_t>{10});
    EXPECT_EQ(Params(Row(484), 0, 0x20000), std::vector<std::int32_t>{88});
}

// ---- Statuses ---------------------------------------------------------------

struct StatusEntry {
    std::int32_t id;
    // The single effect bit whose values the entry describes; a row with two status effects needs
    // one entry for each.
    std::uint64_t kind;
    // For kind 0x4 this is a plain status number such as 28. For the other kinds it is a mask,
    // such as 0xF0000, that can name several statuses at once.
    std::int32_t statusOrMask;
    std::vector<std::int32_t> success;   // one, or one per level
    std::vector<std::int32_t> duration;  // one, or one per level
    // Expected fifth value. An entry that leaves it out expects kD, which is not the same as
    // expecting 0.
    std::int32_t value1 = kD;
};

// Every status entry of the range, as the row list names it.
TEST(ComSkillRows366To486, StatusEntriesNameTheStatedStatusesSuccessesAndDurations) {
    // Rows 392, 436, 438, 475 and 478 appear twice because their masks hold two status bits. A
    // list with one number applies to all levels: 381 expects 999 at each level but durations of
    // 20, 40 and 99.
    const StatusEntry entries[] = {
        {369, 0x4, 28, {150, 100, 50}, {kD}},
        {370, 0x200, 0, {100}, {60}},
        {371, 0x200, 0, {100}, {60}},
        {376, 0x200, 0xF0000, {60, 70, 80}, {kD}},
        {377, 0x4, 36, {100}, {kD}},
        {381, 0x4, 11, {999}, {20, 40, 99}},
        {382, 0x4, 88, {100}, {30, 60, 120}},
        {383, 0x200, 0x28, {40, 50, 60}, {kD}},
        {385, 0x4, 11, {10, 50, 100}, {kD}},
        {386, 0x4, 26, {100}, {kD}},
        {388, 0x4, 16, {100}, {15}},
        {389, 0x4, 5, {40, 50, 60}, {kD}},
        {390, 0x4, 4, {40, 50, 60}, {kD}},
        {392, 0x4, 20, {100}, {kD}, 100},
        {392, 0x200, 0x80008, {55, 65, 75}, {kD}},
        {396, 0x4, 46, {100}, {kD}, 300},
        {402, 0x4, 64, {100}, {30, 60, 120}},
        {403, 0x4, 28, {80, 100, 300}, {kD}},
        {406, 0x4, 7, {40, 50, 60}, {kD}, 25},
        {409, 0x4, 55, {100}, {100}, 1},
        {411, 0x200, 0x90310, {100}, {kD}},
        {412, 0x4, 20, {999}, {kD}, 99999},
        {419, 0x4, 3, {90, 110, 130}, {kD}},
        {422, 0x4, 10, {999}, {kD}, 0xEEEE60},
        {428, 0x4, 86, {100}, {120}},
        {430, 0x4, 89, {100}, {kD}},
        {431, 0x4, 73, {100}, {60}},
        {432, 0x200, 0x30, {100}, {kD}},
        {433, 0x4, 2, {100}, {kD}},
        {435, 0x10000, 0x1040, {100}, {120}},
        {436, 0x4, 32, {100}, {kD}, 255},
        {436, 0x200, 0x80000, {100}, {kD}, 255},
        {438, 0x4, 54, {100}, {kD}, 3},
        {438, 0x400, 0x5, {100}, {kD}, 255},
        {440, 0x4, 58, {100}, {60}, 100},
        {443, 0x4, 85, {100}, {30}},
        {444, 0x4, 59, {100}, {60}},
        {446, 0x4, 32, {100}, {kD}, 20},
        {447, 0x4, 26, {100}, {kD}},
        {449, 0x4, 62, {100}, {120, 180, 240}},
        {450, 0x4, 25, {100}, {1}, 200},
        {453, 0x4, 64, {100}, {30}},
        {454, 0x4, 64, {100}, {30}},
        {456, 0x4, 68, {100}, {60}},
        {457, 0x4, 72, {100}, {60}},
        {461, 0x4, 92, {100}, {kD}, 4},
        {462, 0x4, 92, {100}, {kD}, 5},
        {463, 0x4, 92, {100}, {kD}, 6},
        {464, 0x4, 92, {100}, {kD}, 7},
        {465, 0x4, 92, {100}, {kD}, 9},
        {466, 0x4, 92, {100}, {kD}, 8},
        {467, 0x4, 92, {100}, {kD}, 27},
        {469, 0x4, 93, {100}, {120}},
        {470, 0x4, 10, {999}, {kD}, 0x60EEEE},
        {471, 0x4, 68, {50, 75, 100}, {30}},
        {472, 0x4, 7, {999}, {10}},
        {473, 0x4, 73, {100}, {30}},
        {474, 0x4, 26, {100}, {10}, 5},
        {475, 0x4, 25, {999}, {1}, 200},
        {475, 0x200, 0x1000000, {999}, {kD}},
        {476, 0x10000, 0x300000, {100}, {30}},
        {477, 0x4, 20, {100}, {kD}},
        {478, 0x4, 49, {100}, {60}},
        {478, 0x400, 0x2000000, {100}, {1}},
        {480, 0x10000, 0x400004, {100}, {60}},
        {486, 0x4, 24, {999}, {10}},
    };
    // Remembers the pairs of id and kind covered by the table, for the sweep in the other
    // direction after the loop.
    std::set<std::pair<std::int32_t, std::uint64_t>> listed;
    for (const StatusEntry& e : entries) {
        listed.insert({e.id, e.kind});
        const ComSkillRow& row = Row(e.id);
        SCOPED_TRACE(Describe(row));
        for (std::size_t l = 0; l < row.levels.size(); ++l) {
            const auto status = Params(row, l, e.kind);
            // Six values belong to a status entry. The third, the operand key, is left to the next
            // test; the size check is fatal because the following lines index into the list.
            ASSERT_EQ(status.size(), 6u);
            EXPECT_EQ(status[0], e.statusOrMask);
            // The length of the list picks the reading: one number serves every level, otherwise
            // the level is the index. For 369 with 150, 100 and 50, the second level expects 100.
            EXPECT_EQ(status[1], e.success.size() == 1 ? e.success[0] : e.success[l]);
            EXPECT_EQ(status[3], e.duration.size() == 1 ? e.duration[0] : e.duration[l]);
            // In these two rows the fifth value changes with the level, which the table cannot
            // express, so they are skipped here and checked at the end of the test.
            if (e.id != 377 && e.id != 477) {
                EXPECT_EQ(status[4], e.value1);
            }
        }
    }
    // Goes from the rows back to the table: a row that has one of the four status bits but no
    // entry above would otherwise pass unseen. The pair is looked up, not just the id, so a second
    // status added to a listed row is caught too.
    for (const ComSkillRow& row : Rows())
        for (std::uint64_t kind : {0x4u, 0x200u, 0x400u, 0x10000u})
            if (row.effectMask & kind) {
                EXPECT_TRUE(listed.contains({row.id, kind})) << Describe(row);
            }
    // Fifth values of rows 377 and 477 by level, the two the main loop leaves out.
    const std::int32_t giant[] = {100, 200, 200}, crush[] = {200, 500, 1000};
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_EQ(Params(Row(377), l, 0x4)[4], giant[l]);
        EXPECT_EQ(Params(Row(477), l, 0x4)[4], crush[l]);
    }
}

// The operand-key words the design names in full.
TEST(ComSkillRows366To486, StatusOperandKeysNamedByTheDesign) {
    // The word in the third place of a status entry, expected to be the same at every level of the
    // row.
    const std::map<std::int32_t, std::int32_t> keys = {
        {369, 6},       {370, 0},        {377, 0x410000}, {388, 0}, {396, 0x820000},  {406, 0x60006},
        {409, 0},       {412, 255},      {422, 0},        {432, 6}, {433, 0},         {446, 0x50000},
        {447, 0},       {450, 0x510005}, {461, 0},        {474, 0x520000}, {475, 0x5100FF}, {477, 0x50000},
        {486, 255}};
    for (const auto& [id, word] : keys) {
        const ComSkillRow& row = Row(id);
        // Bit 0x4 wins when a row has both kinds: 475, with mask 0x204, is read at 0x4 and expects
        // 0x5100FF. Rows with only 0x200, such as 370 and 432, fall through to that bit.
        const std::uint64_t kind = (row.effectMask & 0x4) ? 0x4 : 0x200;
        for (std::size_t l = 0; l < row.levels.size(); ++l) EXPECT_EQ(Params(row, l, kind)[2], word) << Describe(row);
    }
    EXPECT_EQ(Params(Row(392), 0, 0x4)[2], 0x400000);
}

// ---- Groups -----------------------------------------------------------------

void ExpectRow(const FullRow& expected) { test::ExpectFullRow(Row(expected.id), expected); }

TEST(ComSkillRows366To486, BabylonRows) {
    // In each level the first braces hold cost, charge time, action time, minimum range, maximum
    // range, area size and area shape; the second hold the effect values. Row 428 is missing from
    // the list because it has three levels, and its columns are compared after the loop.
    const FullRow rows[] = {
        {424, "バビロンの結界", 0x208, 0x80000, 0x28, {{{44, 5, 5, 0, 99, 0, 0}, {44444, 0x20000000, 0x100F03FF, 100, 0}}}},
        {425, "悠久の追憶", 0x402, 0x100007, 0x40000, {{{0, 30, 20, 0, 1, 0, 0}, {1}}}},
        {426, "幻想の終焉", 0x402, 0x100007, 0x40000, {{{0, 30, 20, 0, 1, 0, 0}, {1}}}},
        {427, "バビロンの聖杯", 0x20202, 0x110006, 0x8, {{{100, 40, 30, 0, 8, 6, 0}, {100, 0x22000041}}}},
        {429, "バビロンの宝剣", 0x30102, 0, 0x2020001,
         {{{8, 10, 40, 0, 8, 8, 0}, {30, 0x98100, 0x1003, 0, 16, 8}}}},
        {430, "バビロンの永劫", 0x60402, 0x180007, 0x4, {{{10, 80, 40, 0, 999, 10, 3}, {89, 100, 0, kD, kD, kD}}}},
        {431, "バビロンの金貨", 0x40402, 0x100008, 0x4, {{{24, 40, 10, 0, 8, 0, 0}, {73, 100, 0, 60, kD, kD}}}},
        {432, "バビロンの王笏", 0x10402, 0x200000, 0x200, {{{48, 55, 15, 0, 8, 8, 0}, {0x30, 100, 6, kD, kD, kD}}}},
    };
    for (const FullRow& row : rows) ExpectRow(row);
    // Only the charge time of 428 depends on the level; the other four columns compared here must
    // be equal on all three.
    const std::int32_t ct[] = {35, 15, 5};
    for (std::size_t l = 0; l < 3; ++l) {
        const ComSkillLevelRow& level = Row(428).levels[l];
        EXPECT_EQ(std::vector<std::int32_t>({level.mpCost, level.chargeTime, level.actionTime, level.minRange,
                                             level.maxRange}),
                  std::vector<std::int32_t>({2, ct[l], 5, 0, 999}));
    }
    EXPECT_EQ(Row(428).classWord, 0x50402u);
}

TEST(ComSkillRows366To486, AngelPowersDifferOnlyInTheirElement) {
    // Indexed by id - 461, so the order matters: 465 takes 9 and 466 takes 8, and 467 jumps to 27.
    // The numbers repeat the fifth values in the status table above and have to change together
    // with them.
    const std::int32_t element[] = {4, 5, 6, 7, 9, 8, 27};
    for (std::int32_t id = 461; id <= 467; ++id) {
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, 0x408u);
        EXPECT_EQ(row.targetWord, 0x100007u);
        EXPECT_EQ(row.effectMask, 0x40004u);
        ASSERT_EQ(row.levels.size(), 1u);
        // Six status values followed by one for bit 0x40000. The element number sits in the fifth
        // place, and everything around it is the same in all seven rows.
        EXPECT_EQ(row.levels[0].values, (std::vector<std::int32_t>{92, 100, 0, kD, element[id - 461], kD, 1}));
        EXPECT_EQ(Fields(row.levels[0]), (std::vector<std::int32_t>{0, 70, 20, 0, 1, 0, 0}));
    }
    // Row 468 comes right after the group but has no status bit, so its value list shrinks to the
    // single special result, and it charges for 90 instead of 70.
    EXPECT_EQ(Row(468).targetWord, 0x100007u);
    EXPECT_EQ(Row(468).levels[0].chargeTime, 90);
    EXPECT_EQ(Row(468).levels[0].actionTime, 10);
    EXPECT_EQ(Row(468).levels[0].values, std::vector<std::int32_t>{1});
}

TEST(ComSkillRows366To486, VanishRows) {
    struct Case {
        std::int32_t id;
        std::int32_t ct, at;
    };
    // The five rows share class, target, reach 50 and area 24; only the two times in each case
    // differ.
    for (const Case& c : {Case{451, 10, 40}, Case{453, 20, 30}, Case{454, 20, 30}, Case{456, 30, 20},
                          Case{457, 30, 20}}) {
        const ComSkillRow& row = Row(c.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.classWord, 0x408u);
        EXPECT_EQ(row.targetWord, 0x20000Du);
        ASSERT_EQ(row.levels.size(), 1u);
        const ComSkillLevelRow& l = row.levels[0];
        EXPECT_EQ(Fields(l), (std::vector<std::int32_t>{0, c.ct, c.at, 0, 50, 24, 0}));
    }
    // Row 451 has no effect but the special result, so its whole list can be compared. Rows 453
    // and 454 also carry a status, so their special result has to be picked out by its bit.
    EXPECT_EQ(Row(451).levels[0].values, std::vector<std::int32_t>{1});
    EXPECT_EQ(Params(Row(453), 0, 0x40000), std::vector<std::int32_t>{2});
    EXPECT_EQ(Params(Row(454), 0, 0x40000), std::vector<std::int32_t>{3});
}

TEST(ComSkillRows366To486, FieldEffects) {
    struct Case {
        std::int32_t id;
        std::int32_t bits;
        std::int32_t mp, ct, at;
    };
    // The bits column is the single value stored under effect bit 0x40000000; the other three are
    // cost, charge time and action time. Range and area are equal in all eight rows and stand as
    // constants in the comparison.
    const Case cases[] = {{384, 0x5FA00, 24, 20, 30},     {399, 0x20, 0, 20, 30}, {407, 0x10000000, 0, 20, 30},
                          {415, 0x6400, 16, 20, 30},      {416, 0x40000000, 8, 20, 30}, {417, 0x10, 12, 5, 10},
                          {418, 0x20000000, 12, 5, 10},   {421, 0x96400, 12, 20, 30}};
    std::set<std::int32_t> ids;
    for (const Case& c : cases) {
        ids.insert(c.id);
        const ComSkillRow& row = Row(c.id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.targetWord, 0x100007u);
        ASSERT_EQ(row.levels.size(), 1u);
        const ComSkillLevelRow& l = row.levels[0];
        EXPECT_EQ(std::vector<std::int32_t>({l.mpCost, l.chargeTime, l.actionTime, l.minRange, l.maxRange, l.areaSize}),
                  (std::vector<std::int32_t>{c.mp, c.ct, c.at, 0, 1, 0}));
        EXPECT_EQ(Params(row, 0, 0x40000000), std::vector<std::int32_t>{c.bits});
    }
    // The ids gathered from the cases must be exactly the rows with this effect bit, so a new
    // field effect needs a case of its own.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.effectMask & 0x40000000) != 0; }), ids);
    // The seals lift each other first (special result 0).
    EXPECT_EQ(Params(Row(417), 0, 0x40000), std::vector<std::int32_t>{0});
    // The special result uses bit 0x40000, lower than the field bit 0x40000000, so it stands first
    // in the value list of 417 and 418, ahead of the field bits.
    EXPECT_EQ(Params(Row(418), 0, 0x40000), std::vector<std::int32_t>{0});
}

// The machines pay an extra cost in HP (bit 32), never their last point.
TEST(ComSkillRows366To486, MachineSkillsPayExtraHp) {
    const std::map<std::int32_t, std::int32_t> extra = {{386, 100},  {387, 1500}, {388, 9999}, {389, 2000},
                                                        {390, 2000}, {391, 4000}, {392, 3000}, {393, 2000},
                                                        {394, 3000}, {395, 4000}, {396, 5000}};
    // The shift binds tighter than the mask, so this tests bit 32 alone. Row 447 does not match,
    // as its mask 0x1000000005 sets bit 36.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.effectMask >> 32 & 1) != 0; }), IdRange(386, 396));
    // The amount is the same at every level of a row and is followed by a 0. The bit is built from
    // a 64-bit one because shifting a 32-bit int by 32 is undefined.
    for (const auto& [id, amount] : extra)
        for (std::size_t l = 0; l < Row(id).levels.size(); ++l)
            EXPECT_EQ(Params(Row(id), l, std::uint64_t{1} << 32), (std::vector<std::int32_t>{amount, 0})) << id;
    // The throwers: a fan of 60 degrees reaching 5.
    for (std::int32_t id : {389, 390})
        for (const ComSkillLevelRow& l : Row(id).levels) {
            EXPECT_EQ(std::vector<std::int32_t>({l.minRange, l.maxRange, l.areaSize, l.areaShape}),
                      (std::vector<std::int32_t>{0, 5, 60, 2}))
                << id;
        }
}

// ---- Enemies the rows name ----------------------------------------------------

std::string_view NameAt(std::int32_t index) { return EnemyNames()[static_cast<std::size_t>(index)]; }

TEST(ComSkillRows366To486, SummonsAndLaunchesNameExistingEnemies) {
    struct Call {
        std::int32_t index;
        const char* name;
        std::int32_t count;
    };
    // One entry per level, in level order, giving the enemy index, the name expected there and the
    // number called. The name guards the index: if the enemy table shifts, the number still
    // matches the row but the name no longer does.
    const std::map<std::int32_t, std::vector<Call>> calls = {
        {375, {{272, "コンクエスタ", 2}, {164, "炎の妖精", 2}, {0, "ブルースライム", 1}}},
        {378, {{142, "ボムボムダンディ", 3}, {142, "ボムボムダンディ", 2}, {0, "ブルースライム", 1}}},
        {380, {{155, "堕ちたる者", 2}, {155, "堕ちたる者", 2}, {155, "堕ちたる者", 2}}},
        {400, {{159, "金色の皇帝", 2}, {159, "金色の皇帝", 3}, {159, "金色の皇帝", 4}}},
        {405, {{143, "ソウルスティーラー", 1}, {302, "深淵の翼手", 1}, {320, "祭典の小悪魔", 5}}},
        {408, {{177, "世界樹の枝", 2}}},
        {413, {{239, "白翼の天使", 1}, {240, "黒翼の天使", 1}}},
        {459, {{115, "悪魔崇拝者", 1}}},
        {393, {{292, "オートビット", 3}}},
        {394, {{293, "リカバーユニット", 3}}},
        {395, {{294, "デコイバルーン", 2}}},
    };
    std::set<std::int32_t> ids;
    for (const auto& [id, levels] : calls) {
        ids.insert(id);
        const ComSkillRow& row = Row(id);
        SCOPED_TRACE(Describe(row));
        EXPECT_EQ(row.targetWord, 0x100007u);
        // Summons keep their values under 0x100 and launches, rows 393 to 395, under 0x80000000.
        // No row of this list has both bits.
        const std::uint64_t kind = (row.effectMask & 0x100) ? 0x100 : 0x80000000;
        // Fatal, since the loop indexes the row's levels by the size of the expected list; this
        // also fixes 413 at two levels and the launches at one.
        ASSERT_EQ(row.levels.size(), levels.size());
        for (std::size_t l = 0; l < levels.size(); ++l) {
            // Must come before NameAt, which indexes the name table without checking the bounds.
            ASSERT_LT(levels[l].index, kEnemyKindCount);
            EXPECT_EQ(NameAt(levels[l].index), levels[l].name) << "index " << levels[l].index;
            EXPECT_EQ(Params(row, l, kind), (std::vector<std::int32_t>{levels[l].index, levels[l].count, 0}));
        }
    }
    // The mask joins the two bits, so a row that summons or launches without standing in the map
    // above makes the sets differ.
    EXPECT_EQ(RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.effectMask & 0x80000100) != 0; }), ids);
}

// 439 calls the phantoms from index 321 on, one more each use, and 372 one
// zombie per party place from index 263 to 271.
TEST(ComSkillRows366To486, PhantomsAndZombiesCalledBySpecialResultsExist) {
    // Result 9 carries no enemy index of its own, so the row cannot be checked against the names
    // directly; the index span is written out below instead.
    EXPECT_EQ(Params(Row(439), 0, 0x40000), std::vector<std::int32_t>{9});
    EXPECT_EQ(NameAt(321), "戦士の幻創");
    EXPECT_EQ(NameAt(345), "覇者の幻創");
    const std::string_view phantom = "の幻創";
    int phantoms = 0;
    // 321 to 345 inclusive makes 25 names, the number expected after the loop.
    for (std::int32_t index = 321; index <= 345; ++index) {
        const std::string_view name = NameAt(index);
        // The names are CP932 bytes, so they are converted to UTF-8 for the failure message; the
        // comparison itself works on the raw bytes.
        EXPECT_TRUE(name.ends_with(phantom)) << Cp932ToUtf8(std::string(name));
        phantoms += name.ends_with(phantom);
    }
    EXPECT_EQ(phantoms, 25);
    // The name right after the span must not fit the pattern, which shows that the run ends at 345
    // and that the upper limit is not merely too small.
    EXPECT_FALSE(NameAt(346).ends_with(phantom));
    EXPECT_EQ(Params(Row(372), 0, 0x40000), std::vector<std::int32_t>{1});
    const std::string_view zombie = "のゾンビ";
    // Nine indexes, 263 to 271, each of which must carry the zombie ending.
    for (std::int32_t index = 263; index <= 271; ++index)
        EXPECT_TRUE(NameAt(index).ends_with(zombie)) << Cp932ToUtf8(std::string(NameAt(index)));
}

// ---- Cross-table facts that wait for other tables -----------------------------

TEST(ComSkillRows366To486, NoUsableItemPerformsASkillOfThisRange) {
    // The snapshot is taken before the table is filled, as InitUseItemTable changes global state
    // shared with other tests.
    const test::CatalogueSnapshot saved;
    InitUseItemTable();
    for (const CUseItemData& item : g_UseItemTable) {
        // Unused slots of the item table are skipped, because their action belongs to no item.
        if (item.id == kNoItem) continue;
        // An action just outside the range passes, so 365 and 487 are fine while 366 and 486 are
        // not.
        EXPECT_TRUE(item.action < kFirstId || item.action > kLastId) << item.id;
    }
    // The reverse view: no row here may carry the item-use effect bit either.
    EXPECT_TRUE(RowsWhere(Rows(), [](const ComSkillRow& r) { return (r.effectMask & kEffectItemUse) != 0; }).empty());
}

// Which enemies (by index) name each skill in their own tactics slots.
std::map<std::int32_t, std::set<std::int32_t>> EnemiesBySkill() {
    // Reads the global enemy table as it stands, so InitEnemyJobTable has to run before this is
    // called. A skill that no enemy uses gets no key, so callers must ask contains before at.
    std::map<std::int32_t, std::set<std::int32_t>> users;
    for (std::int32_t index = 0; index < kEnemyKindCount; ++index)
        for (const TacticsSlot& slot : g_EnemyJobTable[static_cast<std::size_t>(index)].tactics.slots)
            if (slot.enabled && slot.action >= 0 && slot.action < kOwnChoiceAction) users[slot.action].insert(index);
    return users;
}

TEST(ComSkillRows366To486, ThePhantomsSkillsStandInThePhantomsTactics) {
    const test::CatalogueSnapshot saved;
    // Both tables are filled before the map of users is built; built earlier, it would not reflect
    // the tactics written here.
    InitComSkillTable();
    InitEnemyJobTable();
    const auto users = EnemiesBySkill();
    // Checks that a skill has at least one user and that all its users lie in the index span or in
    // the extra set. The fatal check leaves only the lambda, so the test goes on with the next
    // skill, and it protects the at() call after it.
    const auto usedOnlyBy = [&users](std::int32_t skill, std::int32_t firstIndex, std::int32_t lastIndex,
                                     std::set<std::int32_t> alsoAllowed) {
        ASSERT_TRUE(users.contains(skill)) << skill << " stands in no tactics";
        for (const std::int32_t index : users.at(skill))
            EXPECT_TRUE((index >= firstIndex && index <= lastIndex) || alsoAllowed.contains(index))
                << skill << " in the tactics of enemy index " << index;
    };
    // The phantoms, "戦士の幻創" (index 321) to "覇者の幻創" (index 345).
    for (std::int32_t skill = 440; skill <= 448; ++skill) usedOnlyBy(skill, 321, 345, {});
    // The battleship (enemy 279, index 247) and the units it launches:
    // "オートビット" and "リカバーユニット" (indexes 292 and 293; the decoy
    // balloon at 294 has no tactics).
    EXPECT_EQ(EnemyIndexByName("オートビット"), 292);
    // Confirms that the indexes 292 and 293 used in the next line still belong to these two units.
    EXPECT_EQ(EnemyIndexByName("リカバーユニット"), 293);
    // 279 - 32 is 247, the battleship's index, passed separately because it lies outside the span
    // of the two units. Each skill from 386 to 399 needs at least one of these three as its user.
    for (std::int32_t skill = 386; skill <= 399; ++skill) usedOnlyBy(skill, 292, 293, {279 - 32});
    // Shows that leaving index 294 out of the span is right: none of its slots is enabled, so it
    // names no skill.
    for (const TacticsSlot& slot : g_EnemyJobTable[294].tactics.slots) EXPECT_EQ(slot.enabled, 0);
    // Nothing names the never-written slots.
    for (std::int32_t skill = kLastId + 1; skill < 512; ++skill) EXPECT_FALSE(users.contains(skill)) << skill;
}

// ---- The rows given in full -----------------------------------------------------

TEST(ComSkillRows366To486, RowsGivenInFull) {
    // The effect values of a level are joined in ascending order of the effect bits. Row 369 has
    // mask 0x5, so five attack values for bit 0x1 come first and six status values for 0x4 follow.
    // Row 393, with 0x180000000, lists three launch values and then the HP cost 2000 and 0. Bits
    // without values, such as 0x4000 in row 388, leave no trace in the list.
    const FullRow rows[] = {
        {366, "メモリブレイク", 0x408, 0x100007, 0x40000, {{{0, 40, 10, 0, 1, 0, 0}, {5}}}},
        {367, "セーブデータ消失", 0x408, 0x100007, 0, {{{64, 40, 10, 0, 1, 0, 0}, {}}}},
        {369, "ディバインアロー", 0x50102, 0, 0x5,
         {{{24, 120, 30, 0, 8, 0, 0}, {4000, 0xA0200, 0x100, 0, 23, 28, 150, 6, kD, kD, kD}},
          {{24, 120, 30, 0, 8, 0, 0}, {12000, 0xA0200, 0x100, 0, 23, 28, 100, 6, kD, kD, kD}},
          {{24, 120, 30, 0, 8, 0, 0}, {20000, 0xA0200, 0x100, 0, 23, 28, 50, 6, kD, kD, kD}}}},
        {370, "ボツ", 0x408, 0x10000E, 0x40200,
         {{{8, 25, 10, 0, 3, 0, 0}, {0, 100, 0, 60, kD, kD, 6}},
          {{8, 15, 10, 0, 3, 0, 0}, {0, 100, 0, 60, kD, kD, 6}},
          {{8, 10, 10, 0, 3, 0, 0}, {0, 100, 0, 60, kD, kD, 6}}}},
        {371, "タココピー", 0x408, 0x10000E, 0x40200,
         {{{8, 25, 10, 0, 3, 0, 0}, {0, 100, 0, 60, kD, kD, 7}},
          {{8, 15, 10, 0, 3, 0, 0}, {0, 100, 0, 60, kD, kD, 7}},
          {{8, 10, 10, 0, 3, 0, 0}, {0, 100, 0, 60, kD, kD, 7}}}},
        {375, "覇王の伝令", 0x408, 0x100007, 0x100,
         {{{0, 30, 10, 0, 3, 0, 0}, {272, 2, 0}},
          {{0, 30, 10, 0, 2, 0, 0}, {164, 2, 0}},
          {{0, 30, 10, 0, 3, 0, 0}, {0, 1, 0}}}},
        {379, "一斉点火", 0x108, 0x8, 0x1, {{{16, 10, 15, 0, 6, 8, 1}, {10, 0xC0000, 16, 0, 24}}}},
        {384, "大火のサーカス", 0x10402, 0x100007, 0x40000000, {{{24, 20, 30, 0, 1, 0, 0}, {0x5FA00}}}},
        {388, "オーバーヒート", 0x30101, 0, 0x100004005,
         {{{0, 40, 20, -1, -1, 0, 0}, {600, 0x9F100, 0x10000000, 0x200000, 40, 16, 100, 0, 15, kD, kD, 9999, 0}},
          {{0, 40, 20, -1, -1, 0, 0}, {800, 0x9F100, 0x10000000, 0x200000, 40, 16, 100, 0, 15, kD, kD, 9999, 0}},
          {{0, 40, 20, -1, -1, 0, 0}, {1000, 0x9F100, 0x10000000, 0x200000, 40, 16, 100, 0, 15, kD, kD, 9999, 0}}}},
        {393, "オートビット", 0x408, 0x100007, 0x180000000, {{{0, 40, 10, 0, 1, 0, 0}, {292, 3, 0, 2000, 0}}}},
        {409, "深緑の輝き", 0x208, 0x80000, 0x3C,
         {{{99, 1, 19, 0, 12, 24, 1}, {55, 100, 0, 100, 1, kD, 99900, 0x6, 999, 0, 0x100F0FFF, 100, 0}}}},
        {412, "不死鳥の逆鱗", 0x10102, 0x100000, 0x4, {{{32, 15, 20, 0, 8, 0, 0}, {20, 999, 255, kD, 99999, kD}}}},
        {417, "肉体の束縛", 0x408, 0x100007, 0x40040000, {{{12, 5, 10, 0, 1, 0, 0}, {0, 16}}}},
        {418, "精神の束縛", 0x408, 0x100007, 0x40040000, {{{12, 5, 10, 0, 1, 0, 0}, {0, 0x20000000}}}},
        {420, "ボツ。", 0x408, 0x200000, 0x400000,
         {{{32, 40, 20, 0, 12, 8, 0}, {0, 50, 0}},
          {{32, 40, 20, 0, 12, 12, 0}, {0, 75, 0}},
          {{32, 40, 20, 0, 12, 16, 0}, {0, 100, 0}}}},
        {422, "金粉の呪い", 0x408, 0x200000, 0x4,
         {{{16, 40, 30, 0, 8, 0, 0}, {10, 999, 0, kD, 0xEEEE60, kD}},
          {{32, 60, 50, 0, 8, 6, 0}, {10, 999, 0, kD, 0xEEEE60, kD}},
          {{64, 80, 70, 0, 8, 24, 0}, {10, 999, 0, kD, 0xEEEE60, kD}}}},
        {423, "ジャッジメント", 0x50102, 0, 0x1,
         {{{90, 120, 40, 0, 8, 0, 0}, {64000, 0xA0200, 0x2000100, 0, 40}},
          {{90, 120, 40, 0, 8, 0, 0}, {80000, 0xA0200, 0x2000100, 0, 40}},
          {{90, 120, 40, 0, 8, 0, 0}, {96000, 0xA0200, 0x2000100, 0, 40}}}},
        {433, "サニティー・ダウン", 0x408, 0x140000, 0x414000004,
         {{{0, 40, 10, 0, 999, 24, 1}, {2, 100, 0, kD, kD, kD}}}},
        {442, "献身", 0x208, 0x110006, 0x800140008, {{{0, 30, 20, 0, 1, 0, 0}, {100, 0x22000041, 11}}}},
        {445, "マインドドレイン", 0x60102, 0x20000D, 0x1000000012,
         {{{0, 55, 10, 0, 12, 16, 1}, {6, 0x2A0200, 0x200, 64, 19, 50, 0x20200040}},
          {{0, 55, 10, 0, 12, 16, 1}, {8, 0x2A0200, 0x200, 64, 19, 50, 0x20200040}},
          {{0, 55, 10, 0, 12, 16, 1}, {10, 0x2A0200, 0x200, 64, 19, 50, 0x20200040}}}},
        {447, "「ボツ」ストーム", 0x30101, 0, 0x1000000005,
         {{{0, 25, 30, 0, 5, 7, 1}, {50, 0x9F100, 0x10000000, 0, 19, 26, 100, 0, kD, kD, kD}},
          {{0, 15, 30, 0, 5, 7, 1}, {50, 0x9F100, 0x10000000, 0, 19, 26, 100, 0, kD, kD, kD}},
          {{0, 5, 30, 0, 5, 7, 1}, {50, 0x9F100, 0x10000000, 0, 19, 26, 100, 0, kD, kD, kD}}}},
        {452, "無の一撃", 0x101, 0, 0x1, {{{0, 70, 10, 0, 10, 0, 0}, {25500, 0x9E100, 0, 0, 40}}}},
        {458, "虚無への追放", 0x408, 0x20000D, 0x40000, {{{500, 100, 50, 0, 50, 0, 0}, {1}}}},
        {460, "無の領域の誘い", 0x108, 0, 0x1, {{{0, 20, 30, 0, 10, 99, 0}, {50, 0x40F08, 0, 0, 46}}}},
        {474, "気分転換", 0x408, 0x100007, 0x40004, {{{0, 1, 1, 0, 1, 0, 1}, {26, 100, 0x520000, 10, 5, kD, 1}}}},
        {478, "堕ちたる聖域", 0x408, 0x100000, 0x404,
         {{{20, 15, 30, 0, 10, 16, 1}, {49, 100, 0, 60, kD, kD, 0x2000000, 100, 0, 1, kD, kD}}}},
        {480, "輝ける聖域", 0x408, 0x180000, 0x10020,
         {{{20, 15, 30, 0, 10, 16, 3}, {0x140F0FFF, 100, 0, 0x400004, 100, 0, 60, kD, kD}}}},
        {482, "魔将軍を倒した！", 0x408, 0x200000, 0, {{{0, 19, 1, 6, 8, 0, 0}, {}}}},
        {484, "八十八本足", 0x101, 0, 0x20001, {{{8, 10, 110, 0, 1, 0, 0}, {300, 0x2009E100, 4, 0, 17, 88}}}},
        {485, "レクイエム", 0x1000402, 0x200000, 0x200000002,
         {{{6, 30, 20, 0, 6, 12, 0}, {10, 0x80000, 0x200, 0, 46}},
          {{6, 30, 20, 0, 6, 12, 0}, {20, 0x80000, 0x200, 0, 46}},
          {{6, 30, 20, 0, 6, 12, 0}, {30, 0x80000, 0x200, 0, 46}}}},
        // The last row of the table.
        {486, "重力場", 0x408, 0x140000, 0x10040004,
         {{{0, 40, 10, 0, 999, 12, 1}, {24, 999, 255, 10, kD, kD, 1}}}},
    };
    for (const FullRow& row : rows) ExpectRow(row);
    // The pairs written alike.
    EXPECT_EQ(Row(372).levels[0].mpCost, 10);
    // Rows 372 and 373 have the same class, target, mask and level count; the cost, 10 against 0,
    // sets them apart here.
    EXPECT_EQ(Row(373).levels[0].mpCost, 0);
    // Same layout as row 393 above: enemy index, count and 0 for the launch, then the HP cost and
    // 0.
    EXPECT_EQ(Row(394).levels[0].values, (std::vector<std::int32_t>{293, 3, 0, 3000, 0}));
    EXPECT_EQ(Row(395).levels[0].values, (std::vector<std::int32_t>{294, 2, 0, 4000, 0}));
}

// The whole table once every range is written: 486 is the last record and
// 487 to 511 keep the default one.
TEST(ComSkillRows366To486, NothingIsWrittenAfter486) {
    // Taken before the write below replaces the contents of the global skill table.
    const test::CatalogueSnapshot saved;
    const test::LogCapture log;  // a range missing rows would be logged as a gap
    // The four ranges are passed in ascending order of id and together cover 0 to 486, so the
    // returned count must be 487.
    const std::int32_t written =
        WriteComSkillRanges({ComSkillRows0To121(), ComSkillRows122To243(), ComSkillRows244To365(), Rows()});
    // Fatal, because the lines below read global records that mean nothing if the write stopped
    // early.
    ASSERT_EQ(written, kLastId + 1);
    EXPECT_STREQ(g_ComSkillTable[kLastId].GetText(), "重力場");
    EXPECT_EQ(g_ComSkillTable[kLastId].levelCount, 1);
    // Starts at 487 and runs to the end of the table. An id of -1, an empty name, no levels and no
    // effects together mark a record that was never written.
    for (std::int32_t id = kLastId + 1; id < kComSkillCount; ++id) {
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(id)];
        EXPECT_EQ(skill.id, -1);
        EXPECT_STREQ(skill.GetText(), "");
        EXPECT_EQ(skill.levelCount, 0);
        EXPECT_EQ(skill.effectMask, 0u);
    }
}

}  // namespace com_skill_rows_366_to_486_test
}  // namespace qm
