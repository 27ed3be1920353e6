/*
 * Holds the 122 rows that ComSkillRows0To121() returns to their design: first the shape and the
 * words of each row, then the rows given in full, then rules that run across rows, such as how
 * costs and powers step from level to level. The tests share one list, built on first use, and
 * find a row by taking its id as its position, so the check that ids run in order carries the
 * others. A level is read as seven level fields and as a flat list of values, from which Params
 * takes the run that belongs to one effect kind. Broad loops accept any step from a list; separate
 * expectations pin which row has which.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/EnemyNames.h"
#include "platform/Cp932.h"
#include "support/ComSkillRowChecks.h"

namespace qm {
namespace com_skill_rows_0_to_121_test {

using Triple = std::array<std::int32_t, 3>;

// The list is built on the first call and kept until the program ends, so the references that
// RowOf and the tests hold into it stay valid. Nothing here may change it, since all tests read
// the same copy.
const std::vector<ComSkillRow>& Rows() {
    static const std::vector<ComSkillRow> rows = ComSkillRows0To121();
    return rows;
}

// Takes the id as a position in the list, which holds because IdsRunInOrderWithOneOrThreeLevels
// checks that row n has id n. An id outside the list makes at() throw, a negative one too, as the
// cast turns it into a huge index.
const ComSkillRow& RowOf(int id) { return Rows().at(static_cast<std::size_t>(id)); }

// Serves the trace and failure messages, so that a row's name is readable there. The name checks
// in these tests compare the row's own bytes with the literal and do not go through this
// conversion.
std::string Utf8(std::string_view cp932) { return Cp932ToUtf8(cp932); }

using namespace test;  // the checks shared by the row ranges

// The low four bits of the class word. Row 11's 0x10101 gives 1 and row 94's 0x10102 gives 2; the
// tests take 1 as a technique, 2 as a spell, 4 as an item use and 8 as a special.
std::int32_t ClassMedium(const ComSkillRow& row) { return static_cast<std::int32_t>(row.classWord & 0xf); }
// Bits 16 to 23 of the class word: 0x60102 gives 6, and 0x101 gives 0, a row without a school.
std::int32_t School(const ComSkillRow& row) { return static_cast<std::int32_t>((row.classWord >> 16) & 0xff); }

// Both ends of a run belong to it, so {7, 7} gives one id and {0, 5} gives six. Runs that overlap
// collapse in the set, and a run whose end lies before its start adds nothing.
std::set<int> Ids(std::initializer_list<std::pair<int, int>> runs) {
    std::set<int> ids;
    for (auto [from, to] : runs)
        for (int id = from; id <= to; ++id) ids.insert(id);
    return ids;
}

// Establishes what the other tests lean on: 122 rows, each at the position of its id, with either
// one or three levels. A row inserted or dropped in the middle shifts all later ids and shows up
// here first.
TEST(ComSkillRows0To121, IdsRunInOrderWithOneOrThreeLevels) {
    ASSERT_EQ(Rows().size(), 122u);
    const std::set<int> oneLevel = Ids({{0, 5}, {7, 7}, {27, 34}, {84, 84}});
    // A check of the list above rather than of the rows: 6 + 1 + 8 + 1 ids make 16, so a mistyped
    // or overlapping run is noticed before it is used.
    EXPECT_EQ(oneLevel.size(), 16u);
    for (int id = 0; id < 122; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(RowOf(id).id, id);
        EXPECT_FALSE(std::string_view(RowOf(id).name).empty());
        EXPECT_EQ(RowOf(id).levels.size(), oneLevel.contains(id) ? 1u : 3u);
    }
}

TEST(ComSkillRows0To121, EveryLevelHoldsExactlyWhatItsKindsTake) {
    for (const ComSkillRow& row : Rows()) {
        ExpectLevelsHoldTheirKinds(row);
        // The mask is tested apart from the parameter count, because a stray 0x800 bit is to be
        // reported whatever the level's values look like.
        EXPECT_EQ(row.effectMask & 0x800, 0u) << Describe(row) << ": kind 0x800 is set by no row";
    }
}

// ---- Every row's words ------------------------------------------------------

constexpr std::uint64_t kBit35 = std::uint64_t{1} << 35;

// Read off the design's row list: category, medium, school and the "が" bit;
// who may be chosen, the side, fallen or petrified only; the kinds in bit
// order; the number of levels. The target word as the writer stores it, with
// its side.
const RowWords kWords[] = {
    {0, 0x10101, 0x200000, 0x1, 1},           {1, 0x20101, 0x200000, 0x1, 1},
    {2, 0x30101, 0x200000, 0x1, 1},           {3, 0x40101, 0x200000, 0x1, 1},
    {4, 0x101, 0x200000, 0x1, 1},             {5, 0x101, 0x200000, 0x1, 1},
    {6, 0x110, 0x200000, 0x1, 3},             {7, 0x101, 0x200000, 0x1, 1},
    {8, 0x408, 0x100007, 0x4, 3},             {9, 0x408, 0x100007, 0x4, 3},
    {10, 0x408, 0x100007, 0x4, 3},            {11, 0x10101, 0x200000, 0x5, 3},
    {12, 0x10101, 0x200000, 0x5, 3},          {13, 0x10101, 0x200000, 0x5, 3},
    {14, 0x101, 0x200000, 0x5, 3},            {15, 0x408, 0x20000d, 0x4, 3},
    {16, 0x408, 0x20000d, 0x4, 3},            {17, 0x201, 0x100007, 0x8, 3},
    {18, 0x40101, 0x200000, 0x1, 3},          {19, 0x40101, 0x200000, 0x1, 3},
    {20, 0x40101, 0x200000, 0x1, 3},          {21, 0x40101, 0x200000, 0x1, 3},
    {22, 0x40101, 0x200000, 0x5, 3},          {23, 0x40101, 0x200000, 0x5, 3},
    {24, 0x40101, 0x200000, 0x5, 3},          {25, 0x40101, 0x200000, 0x5, 3},
    {26, 0x40101, 0x200000, 0x1, 3},          {27, 0x204, 0x100000, 0x1008, 1},
    {28, 0x104, 0x200000, 0x1001, 1},         {29, 0x204, 0x100000, 0x1020, 1},
    {30, 0x104, 0x200000, 0x1001, 1},         {31, 0x404, 0x20000d, 0x1200, 1},
    {32, 0x204, 0x120000, 0x1020, 1},         {33, 0x204, 0x100000, 0x1008, 1},
    {34, 0x204, 0x110006, 0x1008, 1},         {35, 0x408, 0x20000d, 0x4, 3},
    {36, 0x408, 0x20000d, 0x4, 3},            {37, 0x108, 0x200000, 0x1, 3},
    {38, 0x408, 0x200000, 0x4, 3},            {39, 0x408, 0x200000, 0x4, 3},
    {40, 0x408, 0x100006, 0x4, 3},            {41, 0x30402, 0x100008, 0xc0, 3},
    {42, 0x101, 0x200000, 0x5, 3},            {43, 0x10101, 0x200000, 0x1, 3},
    {44, 0x408, 0x100006, 0x4004, 3},         {45, 0x108, 0x200000, 0x1, 3},
    {46, 0x108, 0x200000, kBit35 | 0x20044001, 3},{47, 0x101, 0x200000, 0x1, 3},
    {48, 0x101, 0x200000, 0x5, 3},            {49, 0x101, 0x200000, 0x1, 3},
    {50, 0x101, 0x200000, 0x1, 3},            {51, 0x101, 0x200000, 0x5, 3},
    {52, 0x101, 0x200000, 0x1, 3},            {53, 0x201, 0x100007, 0x8, 3},
    {54, 0x408, 0x100007, 0x10, 3},           {55, 0x401, 0x100007, 0x400, 3},
    {56, 0x408, 0x100007, 0x4, 3},            {57, 0x408, 0x100007, 0x400, 3},
    {58, 0x20101, 0x200000, 0x1, 3},          {59, 0x30101, 0x200000, 0x1, 3},
    {60, 0x20101, 0x200000, 0x5, 3},          {61, 0x20101, 0x200000, 0x5, 3},
    {62, 0x20101, 0x200000, 0x5, 3},          {63, 0x20101, 0x200000, 0x5, 3},
    {64, 0x20101, 0x200000, 0x2, 3},          {65, 0x20101, 0x200000, 0x4, 3},
    {66, 0x20401, 0x100000, 0x400, 3},        {67, 0x108, 0x200000, 0x5, 3},
    {68, 0x101, 0x200000, 0x1, 3},            {69, 0x101, 0x200000, 0x1, 3},
    {70, 0x101, 0x200000, 0x5, 3},            {71, 0x30402, 0x200000, 0x4, 3},
    {72, 0x50202, 0x100000, 0x8, 3},          {73, 0x50202, 0x100000, 0x8, 3},
    {74, 0x50202, 0x100000, 0x8, 3},          {75, 0x50202, 0x100000, 0x8, 3},
    {76, 0x50202, 0x100000, 0x8, 3},          {77, 0x50202, 0x100000, 0x20, 3},
    {78, 0x50202, 0x100000, 0x20, 3},         {79, 0x50202, 0x100000, 0x20, 3},
    {80, 0x50202, 0x100000, 0x20, 3},         {81, 0x50202, 0x100000, 0x20, 3},
    {82, 0x50202, 0x120000, 0x20, 3},         {83, 0x50202, 0x100000, 0x20, 3},
    {84, 0x101, 0x200000, 0x1, 1},            {85, 0x101, 0x200000, 0x201, 3},
    {86, 0x60102, 0x20000d, 0x9, 3},          {87, 0x60102, 0x20000d, 0x12, 3},
    {88, 0x408, 0x100007, 0x100, 3},          {89, 0x101, 0x200000, 0x1, 3},
    {90, 0x101, 0x200000, 0x1, 3},            {91, 0x208, 0x100007, 0x8, 3},
    {92, 0x20402, 0x200000, 0x4, 3},          {93, 0x102, 0x200000, 0x1, 3},
    {94, 0x10102, 0x200000, 0x1, 3},          {95, 0x20102, 0x200000, 0x1, 3},
    {96, 0x30102, 0x200000, 0x1, 3},          {97, 0x40102, 0x200000, 0x1, 3},
    {98, 0x10102, 0x200000, 0x1, 3},          {99, 0x20102, 0x200000, 0x1, 3},
    {100, 0x30102, 0x200000, 0x1, 3},         {101, 0x40102, 0x200000, 0x1, 3},
    {102, 0x10102, 0x200000, 0x1, 3},         {103, 0x20102, 0x200000, 0x1, 3},
    {104, 0x30102, 0x200000, 0x1, 3},         {105, 0x40102, 0x200000, 0x1, 3},
    {106, 0x50402, 0x100000, 0x4, 3},         {107, 0x60402, 0x200000, 0x4, 3},
    {108, 0x10402, 0x100000, 0x4, 3},         {109, 0x20402, 0x100000, 0x4, 3},
    {110, 0x30402, 0x100000, 0x4, 3},         {111, 0x40402, 0x100000, 0x4, 3},
    {112, 0x402, 0x200000, 0x4, 3},           {113, 0x408, 0x100007, 0x100, 3},
    {114, 0x10102, 0x200000, 0x5, 3},         {115, 0x101, 0x200000, 0x5, 3},
    {116, 0x408, 0x100007, 0x100, 3},         {117, 0x101, 0x200008, 0x1004409, 3},
    {118, 0x60102, 0x200000, 0x5, 3},         {119, 0x408, 0x100007, 0x4, 3},
    {120, 0x30101, 0x200000, 0x1, 3},         {121, 0x30101, 0x200000, 0x1, 3},
};

// The target word as the writer stores it: a word without a side takes the
// enemies' for an attack and the allies' for a recovery. "Allies" has two
// codes (6 and 14) that choose alike; the rows given in full pin which.
std::uint32_t Stored(const ComSkillRow& row) {
    // Works on a copy, so the row keeps its unresolved word; other tests compare that raw word
    // directly, such as 117's 0x8.
    std::uint32_t word = row.targetWord;
    // The side sits in bits 20 to 23 and is filled in only when they are all zero. Row 117 has
    // target 0x8 and class 0x101, an attack, and becomes 0x200008; row 83 has target 0 and class
    // 0x50202, a recovery, and becomes 0x100000. The attack bit is looked at first, and a class
    // with neither bit leaves the word without a side.
    if ((word & 0xf00000) == 0) word |= (row.classWord & 0x100) ? 0x200000u : (row.classWord & 0x200) ? 0x100000u : 0u;
    // Only the low 16 bits are compared and replaced, so the side and the bits between survive:
    // row 44's 0x10000e becomes 0x100006, the value kWords lists.
    if ((word & 0xffff) == 0xe) word = (word & ~0xffffu) | 0x6u;
    return word;
}

// Compares each row with its line in kWords, using the target word after Stored has filled in the
// side. The raw word would not match for rows such as 0, which hold 0 where kWords lists 0x200000.
TEST(ComSkillRows0To121, EveryRowHasItsListedWords) {
    ASSERT_EQ(std::size(kWords), 122u);
    std::set<std::string> names;
    for (const RowWords& words : kWords) {
        const ComSkillRow& row = RowOf(words.id);
        ExpectWords(row, words, Stored(row));
        names.insert(row.name);
    }
    // Together with the 122 entries counted above, this also proves that kWords covers every row:
    // an id listed twice would bring its name twice and leave fewer than 122 different names.
    EXPECT_EQ(names.size(), 122u) << "no name stands twice";
}

// ---- Rows given in full ---------------------------------------------------------

TEST(ComSkillRows0To121, RowsGivenInFull) {
    // The seven numbers are MP, CT, AT, least range, greatest range, area size and area shape, in
    // the order that Fields returns them. A range of -1 takes the user's own reach.
    const std::vector<std::int32_t> usersReach = {0, 40, 10, -1, -1, 0, 0};  // the plain attacks' one level
    // An item costs no MP, waits 5, acts in 45 and reaches from 0 to 4. The other item rows below
    // write their fields out, because they differ in a number: 28 and 31 act in 30, 33 has area 6
    // and 34 acts in 55.
    const std::vector<std::int32_t> itemUse = {0, 5, 45, 0, 4, 0, 0};
    // Each entry gives id, name, class word, target word, effect mask and levels. The target word
    // is the row's own, before Stored, so 117 has 0x8 here and 0x200008 in kWords. A level's
    // values follow one another kind by kind from the lowest mask bit: 11, with mask 0x5, has five
    // for 0x1 and then six for 0x4. Three gives the same seven level fields to all three levels,
    // so rows whose fields change spell their levels out.
    const FullRow rows[] = {
        {0, "切り裂く", 0x10101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 16}}}},
        {1, "突き刺す", 0x20101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 19}}}},
        {2, "叩っ切る", 0x30101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 19}}}},
        {3, "射抜く", 0x40101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 20}}}},
        {4, "叩く", 0x101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 17}}}},
        {5, "反撃", 0x101, 0, 0x1, {{usersReach, {100, 0x109f100, 0x10000000, 0, 17}}}},
        {6, "転落した", 0x110, 0, 0x1,
         {{{0, 0, 5, 0, 1, 0, 0}, {20, 0x21c0f41, 0, 0, 36}},
          {{0, 0, 5, 0, 1, 0, 0}, {50, 0x21c0f41, 0x10, 0, 24}},
          {{0, 0, 5, 0, 1, 0, 0}, {100, 0x21c0f41, 0, 0x8, 35}}}},
        {7, "暴れる", 0x101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 17}}}},
        {8, "がまん", 0x408, 0x100007, 0x4,
         {{{5, 25, 10, 0, 1, 0, 1}, {42, 100, 0, 30, 20, kD}},
          {{4, 25, 10, 0, 1, 0, 1}, {42, 100, 0, 45, 20, kD}},
          {{3, 25, 10, 0, 1, 0, 1}, {42, 100, 0, 60, 20, kD}}}},
        {11, "面打ち", 0x10101, 0, 0x5,
         Three({5, 40, 10, -1, -1, 0, 0}, {100, 0x9f100, 0x10000004, 0, 17, 2, 45, 5, kD, kD, kD},
               {100, 0x9f100, 0x10000004, 0, 17, 2, 55, 5, kD, kD, kD},
               {100, 0x9f100, 0x10000004, 0, 17, 2, 65, 5, kD, kD, kD})},
        {14, "吹き飛ばし", 0x101, 0, 0x5,
         Three({2, 20, 30, -1, -1, 0, 0}, {100, 0x9f100, 0x10000004, 0, 24, 25, 100, 5, 1, 5, kD},
               {100, 0x9f100, 0x10000004, 0, 24, 25, 100, 5, 1, 10, kD},
               {100, 0x9f100, 0x10000004, 0, 24, 25, 100, 5, 1, 15, kD})},
        {15, "挑発", 0x408, 0x20000d, 0x4,
         {{{0, 15, 25, 0, 4, 0, 0}, {26, 100, 0, kD, kD, kD}},
          {{0, 15, 25, 0, 6, 0, 0}, {26, 100, 0, kD, kD, kD}},
          {{0, 15, 25, 0, 8, 0, 0}, {26, 100, 0, kD, kD, kD}}}},
        {16, "大声", 0x408, 0x20000d, 0x4,
         {{{2, 20, 25, 0, 4, 1, 0}, {26, 75, 0, kD, kD, kD}},
          {{2, 20, 25, 0, 6, 1, 0}, {26, 75, 0, kD, kD, kD}},
          {{2, 20, 25, 0, 8, 2, 0}, {26, 75, 0, kD, kD, kD}}}},
        {17, "応急手当", 0x201, 0x100007, 0x8, Three({1, 45, 5, 0, 1, 0, 1}, {300, 5}, {400, 5}, {500, 5})},
        {27, "ライフリカバリー", 0x204, 0, 0x1008, {{itemUse, {0, 0x20000000, 0, 255}}}},
        {28, "投石", 0x104, 0, 0x1001, {{{0, 5, 30, 0, 4, 0, 0}, {100, 0x9e100, 0x4, 0, 17, 0, 255}}}},
        {31, "アナライズ", 0x404, 0x20000d, 0x1200, {{{0, 5, 30, 0, 4, 0, 0}, {0, 100, 0, kD, kD, kD, 0, 4}}}},
        {33, "エリアヒール", 0x204, 0, 0x1008, {{{0, 5, 45, 0, 4, 6, 0}, {0, 0x20000000, 0, 255}}}},
        {34, "リザレクション", 0x204, 0x110006, 0x1008, {{{0, 5, 55, 0, 4, 0, 0}, {0, 0x22000000, 0, 255}}}},
        {41, "ラピッドラビット", 0x30402, 0x100008, 0xc0,
         Three({0, 2, 33, 0, 8, 0, 0}, {100, 100, 128, 0, 150, 15}, {100, 100, 128, 0, 125, 15},
               {100, 100, 128, 0, 100, 15})},
        {44, "[ボツ]44", 0x408, 0x10000e, 0x4004,
         Three({10, 35, 15, 0, 6, 0, 0}, {48, 100, 0, 20, kD, kD}, {48, 100, 0, 30, kD, kD},
               {48, 100, 0, 40, kD, kD})},
        {46, "モーモーラッシュ", 0x108, 0, kBit35 | 0x20044001,
         Three({20, 10, 40, 0, 6, 5, 0}, {5000, 0x3009e100, 0x4, 0x200000, 24, 12},
               {7500, 0x3009e100, 0x4, 0x200000, 24, 12}, {10000, 0x3009e100, 0x4, 0x200000, 24, 12})},
        {59, "振り回し", 0x30101, 0, 0x1,
         Three({3, 35, 15, 0, -1, -1, 1}, {80, 0x9f100, 0x10000000, 0, 19}, {100, 0x9f100, 0x10000000, 0, 19},
               {120, 0x9f100, 0x10000000, 0, 19})},
        {64, "マインドブレイク", 0x20101, 0, 0x2,
         Three({8, 10, 30, -1, -1, 0, 0}, {16, 0x84000, 0x200, 0, 19}, {20, 0x84000, 0x200, 0, 19},
               {24, 0x84000, 0x200, 0, 19})},
        {83, "万能の癒", 0x50202, 0, 0x20,
         {{{12, 15, 10, 0, 8, 0, 0}, {0x100f037f, 100, 0}},
          {{9, 15, 10, 0, 8, 0, 0}, {0x100f037f, 100, 0}},
          {{6, 15, 10, 0, 8, 0, 0}, {0x100f037f, 100, 0}}}},
        {84, "噛み付く", 0x101, 0, 0x1, {{usersReach, {100, 0x89f100, 0x10000000, 0, 19}}}},
        {86, "ライフスティール", 0x60102, 0x20000d, 0x9,
         {{{6, 55, 10, 0, 8, 0, 0}, {600, 0xa0200, 0x200, 0x40, 19, 100, 0x30200040}},
          {{6, 45, 10, 0, 8, 0, 0}, {900, 0xa0200, 0x200, 0x40, 19, 100, 0x30200040}},
          {{6, 35, 10, 0, 8, 0, 0}, {1200, 0xa0200, 0x200, 0x40, 19, 100, 0x30200040}}}},
        {88, "毒蛇召喚", 0x408, 0x100007, 0x100,
         {{{0, 20, 10, 0, 4, 0, 0}, {16, 1, 0}},
          {{0, 20, 10, 0, 4, 0, 0}, {16, 10, 0}},
          {{0, 40, 10, 0, 4, 0, 0}, {73, 2, 0}}}},
        {105, "メテオストライク", 0x40102, 0, 0x1,
         Three({90, 400, 40, 0, 8, 0, 0}, {80000, 0xa0200, 0x2080, 0, 40}, {100000, 0xa0200, 0x2080, 0, 40},
               {120000, 0xa0200, 0x2080, 0, 40})},
        {115, "ストームブレス", 0x101, 0, 0x5,
         Three({16, 55, 10, 0, 3, 120, 2}, {4000, 0x2009e100, 0x40, 0, 45, 19, 45, 6, kD, kD, kD},
               {7000, 0x2009e100, 0x40, 0, 45, 19, 55, 6, kD, kD, kD},
               {10000, 0x2009e100, 0x40, 0, 45, 19, 65, 6, kD, kD, kD})},
        {117, "捕食", 0x101, 0x8, 0x1004409,
         Three({0, 30, 20, -1, -1, 0, 0},
               {100, 0x9f100, 0x10000000, 0x200000, 19, 500, 64, 7, 100, 0x400000, kD, 1, kD},
               {150, 0x9f100, 0x10000000, 0x200000, 19, 500, 64, 7, 100, 0x400000, kD, 2, kD},
               {200, 0x9f100, 0x10000000, 0x200000, 19, 500, 64, 7, 100, 0x400000, kD, 3, kD})},
        {121, "トマホーク", 0x30101, 0, 0x1,
         Three({2, 35, 15, 0, 5, 0, 0}, {100, 0x9f100, 0x10000000, 0, 19}, {115, 0x9f100, 0x10000000, 0, 19},
               {130, 0x9f100, 0x10000000, 0, 19})},
    };
    for (const FullRow& expected : rows) ExpectFullRow(RowOf(expected.id), expected);
}

// The largest numbers of the range are 105's.
TEST(ComSkillRows0To121, MeteorStrikeIsTheHeaviestSpell) {
    // These are upper limits for all rows, taken from 105's MP 90, CT 400 and top power 120000.
    // That 105 really reaches them is checked by RowsGivenInFull, so a new row with larger numbers
    // fails here while a weakened 105 fails there.
    for (const ComSkillRow& other : Rows())
        for (const ComSkillLevelRow& l : other.levels) {
            SCOPED_TRACE(Utf8(other.name));
            EXPECT_LE(l.mpCost, 90);
            EXPECT_LE(l.chargeTime, 400);
            // Kinds 0x1 and 0x2 are the attacks, and no row in kWords has both, so the masked
            // value is a single kind bit that Params can look up. Rows without an attack have no
            // power to compare.
            if (other.effectMask & 0x3) {
                EXPECT_LE(Params(other, 0, other.effectMask & 0x3).at(0), 120000);
            }
        }
}

// Ties the enemy numbers written in the rows to the name list, so that a change in the order of
// the enemies cannot quietly make a call bring something else.
TEST(ComSkillRows0To121, SummonsNameTheirEnemiesByName) {
    const std::int32_t snake = EnemyIndexByName("ポイズンスネイク");
    const std::int32_t viper = EnemyIndexByName("ベノムヴァイパー");
    // 48 - 32 is 16, the number in the first two levels of row 88; 105 - 32 is 73, the number in
    // its third. If the name list shifts, these two lines fail although the row itself has not
    // changed.
    EXPECT_EQ(snake, 48 - 32);
    EXPECT_EQ(viper, 105 - 32);
    const ComSkillRow& row = RowOf(88);
    EXPECT_EQ(std::string_view(row.name), "毒蛇召喚");
    EXPECT_EQ(row.effectMask, 0x100u);
    EXPECT_EQ(row.targetWord, 0x100007u);
    ASSERT_EQ(row.levels.size(), 3u);
    // Each entry starts with the enemy's index and the count: one snake, then ten snakes, then two
    // vipers. The third level changes the enemy as well as the count, and its CT doubles from 20
    // to 40.
    const std::vector<std::int32_t> summons[] = {{16, 1, 0}, {16, 10, 0}, {73, 2, 0}};
    const std::int32_t chargeTimes[] = {20, 20, 40};
    for (int lv = 0; lv < 3; ++lv) {
        const ComSkillLevelRow& l = row.levels[static_cast<std::size_t>(lv)];
        EXPECT_EQ(Fields(l), (std::vector<std::int32_t>{0, chargeTimes[lv], 10, 0, 4, 0, 0}));
        EXPECT_EQ(l.values, summons[lv]);
    }

    // The other calls: the user's own kind first, then the named enemies.
    struct Called {
        int id;
        const char* second;
        std::int32_t secondCount;
        const char* third;
        std::int32_t thirdCount;
        // One range for the whole row: the loop at the end compares it with all three levels, 3
        // for row 113 and 2 for row 116.
        std::int32_t maxRange;
    };
    for (const Called& c : {Called{113, "ポイズンスネイク", 3, "おおかみ", 16, 3},
                            Called{116, "マッドマン", 4, "アカシオン", 2, 2}}) {
        const ComSkillRow& call = RowOf(c.id);
        SCOPED_TRACE(Utf8(call.name));
        // Has to stop the test on failure, since the lines below index levels 0 to 2 without a
        // check of their own.
        ASSERT_EQ(call.levels.size(), 3u);
        // The first level is held to a lower bound and a count of 1 and is not looked up in
        // EnemyNames(); the two later levels are checked by name.
        EXPECT_GE(call.levels[0].values.at(0), 352);
        EXPECT_EQ(call.levels[0].values.at(1), 1);
        const std::int32_t second = call.levels[1].values.at(0);
        const std::int32_t third = call.levels[2].values.at(0);
        // A negative number would become a huge index in the casts below, so the test must end
        // here and at the next line rather than carry on to the lookup.
        ASSERT_GE(second, 0);
        ASSERT_GE(third, 0);
        EXPECT_EQ(EnemyNames()[static_cast<std::size_t>(second)], c.second);
        EXPECT_EQ(call.levels[1].values.at(1), c.secondCount);
        EXPECT_EQ(EnemyNames()[static_cast<std::size_t>(third)], c.third);
        EXPECT_EQ(call.levels[2].values.at(1), c.thirdCount);
        for (const ComSkillLevelRow& l : call.levels) {
            EXPECT_EQ(l.areaShape, 0);
            EXPECT_EQ(l.maxRange, c.maxRange);
        }
    }
}


TEST(ComSkillRows0To121, TellingRowsKeepTheirGivenColumns) {
    // 26 is given with four attack values a level; the fifth, the hit sound,
    // must be one of the bow shots' sounds. Its level fields are given whole:
    // MP 10, CT 55, AT 10, the user's reach, area 4 around the target.
    const ComSkillRow& rain = RowOf(26);
    EXPECT_EQ(std::string_view(rain.name), "アローレイン");
    const std::int32_t rainPowers[] = {100, 120, 140};
    for (int lv = 0; lv < 3; ++lv) {
        EXPECT_EQ(Fields(rain.levels.at(static_cast<std::size_t>(lv))),
                  (std::vector<std::int32_t>{10, 55, 10, -1, -1, 4, 0}))
            << "level " << lv + 1;
        const auto& values = rain.levels.at(static_cast<std::size_t>(lv)).values;
        // Guards both the range that ends at begin() + 4 and the read of values[4]; with fewer
        // values they would run past the end.
        ASSERT_EQ(values.size(), 5u);
        EXPECT_EQ((std::vector<std::int32_t>(values.begin(), values.begin() + 4)),
                  (std::vector<std::int32_t>{rainPowers[lv], 0x9f100, 0x10000000, 0}));
        EXPECT_TRUE(values[4] == 20 || values[4] == 24) << values[4];
    }
    // 44 is a placeholder yet a whole three-level record.
    EXPECT_EQ(std::string_view(RowOf(44).name), "[ボツ]44");
    // The two kinds share six values, all of them the status parameters of 0x4; kind 0x4000 adds
    // none, which is why the list on the next line is no longer than that of a plain status row.
    EXPECT_EQ(RowOf(44).effectMask, 0x4004u);
    EXPECT_EQ(RowOf(44).levels.at(2).values, (std::vector<std::int32_t>{48, 100, 0, 40, 0x7fffffff, 0x7fffffff}));
    // 59 reaches and spreads by the user's own parameters, around the user.
    const ComSkillLevelRow& swing = RowOf(59).levels.at(0);
    // Least range 0, then -1 for both the greatest range and the area size, and shape 1, which
    // puts the area around the user. Rows such as 26 use shape 0, around the target.
    EXPECT_EQ((std::array<std::int32_t, 4>{swing.minRange, swing.maxRange, swing.areaSize, swing.areaShape}),
              (std::array<std::int32_t, 4>{0, -1, -1, 1}));
    // 115 is a fan of 120 degrees, the widest area.
    const ComSkillLevelRow& breath = RowOf(115).levels.at(0);
    EXPECT_EQ(breath.areaShape, 2);
    EXPECT_EQ(breath.areaSize, 120);
    for (const ComSkillRow& row : Rows())
        for (const ComSkillLevelRow& l : row.levels) EXPECT_LE(l.areaSize, 120) << Utf8(row.name);
    // 117: attack, recovery, statuses 32 to 34 growing 1, 2, 3, hand-on, defeat only.
    const ComSkillRow& prey = RowOf(117);
    // This is the row's own word, without a side. Stored adds 0x200000 for the attack, so the same
    // row stands in kWords as 0x200008.
    EXPECT_EQ(prey.targetWord, 0x8u);
    // Thirteen values at level 2: five for the attack, two for the recovery (500, 64) and six for
    // the statuses, whose value 1 is the 2 near the end. The hand-on and defeat-only kinds in the
    // mask 0x1004409 take no values.
    EXPECT_EQ(prey.levels.at(1).values,
              (std::vector<std::int32_t>{150, 0x9f100, 0x10000000, 0x200000, 19, 500, 64, 7, 100, 0x400000,
                                         0x7fffffff, 2, 0x7fffffff}));
    // 31 reads the item's two values into the status mask and value 1.
    EXPECT_EQ(RowOf(31).levels.at(0).values,
              (std::vector<std::int32_t>{0, 100, 0, 0x7fffffff, 0x7fffffff, 0x7fffffff, 0, 4}));
    // 41: CT change, then the extra HP cost falling by level.
    EXPECT_EQ(RowOf(41).levels.at(2).values, (std::vector<std::int32_t>{100, 100, 128, 0, 100, 15}));
    // 83 cures 0 to 6, 8, 9, 16 to 19 and 28.
    EXPECT_EQ(RowOf(83).levels.at(0).values, (std::vector<std::int32_t>{0x100f037f, 100, 0}));
}

// Covers ids 27 to 34, the eight rows whose medium is 4. They share cost, wait, range and the kind
// 0x1000, while action time may lie anywhere from 30 to 70 and the other effect kinds differ.
TEST(ComSkillRows0To121, ItemUsesShareTheirForm) {
    for (int id = 27; id <= 34; ++id) {
        const ComSkillRow& row = RowOf(id);
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_EQ(row.classWord & 0xf, 0x4u);
        ASSERT_EQ(row.levels.size(), 1u);
        const ComSkillLevelRow& l = row.levels[0];
        EXPECT_EQ((Triple{l.mpCost, l.chargeTime, l.minRange}), (Triple{0, 5, 0}));
        EXPECT_EQ(l.maxRange, 4);
        EXPECT_GE(l.actionTime, 30);
        EXPECT_LE(l.actionTime, 70);
        // Params is asked for kind 0x1000 next, so a row without that bit has to end the test
        // first.
        ASSERT_TRUE(row.effectMask & 0x1000);
        const std::vector<std::int32_t> positions = Params(row, 0, 0x1000);
        // The numbers are positions among the row's parameters. Row 31 names 0 and 4, which in its
        // six status parameters are the mask and value 1; the other seven rows name position 0 and
        // hold 255 as the second.
        EXPECT_EQ(positions, (std::vector<std::int32_t>{0, id == 31 ? 4 : 255}));
    }
    EXPECT_EQ(RowOf(33).levels[0].areaSize, 6);
    EXPECT_EQ(RowOf(34).levels[0].actionTime, 55);
    EXPECT_EQ(RowOf(34).targetWord, 0x110006u);
}

// Works from the target word to the lists: a row with 0x100007 that is in neither set fails, so a
// new one must be sorted into one of them. A listed row whose target word changes is passed over
// here and caught by EveryRowHasItsListedWords.
TEST(ComSkillRows0To121, RowsActingOnTheUserStayOnTheUser) {
    const std::set<int> self = {8, 9, 10, 17, 53, 54, 55, 56, 57, 91, 119};
    const std::set<int> summons = {88, 113, 116};
    for (const ComSkillRow& row : Rows()) {
        if (row.targetWord != 0x100007u) continue;
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_TRUE(self.contains(row.id) || summons.contains(row.id));
        for (const ComSkillLevelRow& l : row.levels) {
            // A call has the same target word but sets its enemies down at a distance, so it keeps
            // a range above 1 and shape 0, and the numbers asked of the other rows below do not
            // apply.
            if (summons.contains(row.id)) {
                EXPECT_EQ(l.areaShape, 0);
                continue;
            }
            // In order: least range 0, greatest range 1, area size 0 and shape 1, around the user.
            // Row 8's fields {5, 25, 10, 0, 1, 0, 1} end in just these four.
            EXPECT_EQ((std::array<std::int32_t, 4>{l.minRange, l.maxRange, l.areaSize, l.areaShape}),
                      (std::array<std::int32_t, 4>{0, 1, 0, 1}));
        }
    }
}

// Across its levels a row changes one or two columns (level fields or
// parameters), except the fall 6 and the snake call 88, which the design
// gives with more.
TEST(ComSkillRows0To121, LevelsChangeOneOrTwoColumns) {
    // Row 8 changes two columns, MP 5, 4, 3 and duration 30, 45, 60; row 105 changes one, its
    // power. The exempt row 6 changes four and 88 changes three.
    for (const ComSkillRow& row : Rows()) {
        if (row.levels.size() != 3 || row.id == 6 || row.id == 88) continue;
        SCOPED_TRACE(Utf8(row.name));
        auto columns = [](const ComSkillLevelRow& l) {
            // Level fields and values are joined into one list, so that a cost and a parameter
            // count alike as columns.
            std::vector<std::int32_t> c = Fields(l);
            c.insert(c.end(), l.values.begin(), l.values.end());
            return c;
        };
        const auto a = columns(row.levels[0]), b = columns(row.levels[1]), c = columns(row.levels[2]);
        // The loop below indexes b and c by the length of a, so unequal lengths must stop the
        // test.
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(a.size(), c.size());
        int changing = 0;
        // Comparing the second and third level with the first is enough: if both equal it, all
        // three are equal. A column such as 20, 20, 40 counts once, through its third value.
        for (std::size_t i = 0; i < a.size(); ++i) changing += (a[i] != b[i] || a[i] != c[i]) ? 1 : 0;
        EXPECT_GE(changing, 1);
        EXPECT_LE(changing, 2);
    }
}

// Takes a pointer to a member, so one function serves MP, CT, range and area. It reads three
// levels without a check, so callers pass rows that have three; the loops skip the one-level rows
// beforehand.
Triple Column(const ComSkillRow& row, std::int32_t ComSkillLevelRow::*field) {
    return {row.levels[0].*field, row.levels[1].*field, row.levels[2].*field};
}

// Each column that changes has to match a whole listed triple, in order, and a column that stays
// the same passes unseen. A new step must therefore be added to its set before a row can use it.
TEST(ComSkillRows0To121, CostsWaitsAndReachMoveByTheStatedSteps) {
    // MP falls by a fixed step; 83's 12, 9, 6 is given in full.
    const std::set<Triple> mpFalls = {{5, 4, 3}, {10, 8, 6}, {20, 16, 12}, {2, 1, 0}, {12, 9, 6}};
    // CT falls; 86's 55, 45, 35 and 88's 20, 20, 40 are given in full.
    const std::set<Triple> ctSteps = {{25, 20, 15}, {40, 30, 20}, {130, 90, 50}, {55, 45, 35}, {20, 20, 40}};
    const std::set<Triple> reachSteps = {{4, 6, 8}, {4, 8, 16}};
    const std::set<Triple> areaSteps = {{0, 2, 4}, {1, 1, 2}};  // 16's 1, 1, 2 is given in full
    for (const ComSkillRow& row : Rows()) {
        if (row.levels.size() != 3) continue;
        SCOPED_TRACE(Utf8(row.name));
        const Triple mp = Column(row, &ComSkillLevelRow::mpCost);
        // A constant column is no step at all and would be missing from the sets, so it is left
        // out before the lookup.
        if (mp[0] != mp[1] || mp[0] != mp[2]) {
            EXPECT_TRUE(mpFalls.contains(mp));
        }
        const Triple ct = Column(row, &ComSkillLevelRow::chargeTime);
        if (ct[0] != ct[1] || ct[0] != ct[2]) {
            EXPECT_TRUE(ctSteps.contains(ct));
        }
        const Triple reach = Column(row, &ComSkillLevelRow::maxRange);
        if (reach[0] != reach[1] || reach[0] != reach[2]) {
            EXPECT_TRUE(reachSteps.contains(reach));
        }
        const Triple area = Column(row, &ComSkillLevelRow::areaSize);
        if (area[0] != area[1] || area[0] != area[2]) {
            EXPECT_TRUE(areaSteps.contains(area));
        }
    }
    // The loop above accepts any listed CT step for any row; this pins 40, 30, 20 to these five
    // rows, so that a swap with another allowed step, or a CT that stays constant, is noticed.
    for (int id : {20, 22, 23, 24, 25})
        EXPECT_EQ(Column(RowOf(id), &ComSkillLevelRow::chargeTime), (Triple{40, 30, 20})) << id;
    EXPECT_EQ(Column(RowOf(82), &ComSkillLevelRow::chargeTime), (Triple{130, 90, 50}));
    for (int id : {77, 78, 79, 80, 81, 112})
        EXPECT_EQ(Column(RowOf(id), &ComSkillLevelRow::areaSize), (Triple{0, 2, 4})) << id;
    const ComSkillRow& miracle = RowOf(76);
    // Either column may carry the growth here. AMiracleIsTheStrongestSingleHeal narrows it to the
    // range, with the area at 0.
    EXPECT_TRUE(Column(miracle, &ComSkillLevelRow::maxRange) == (Triple{4, 8, 16}) ||
                Column(miracle, &ComSkillLevelRow::areaSize) == (Triple{4, 8, 16}));
}

// A parameter that grows with the level takes the step the design states
// for it: power 200, 250, 300 (the schools' magic by its own quarter and
// half, checked below), status success 45, 55, 65, duration 30, 45, 60,
// value 1 5, 10, 15, recovery 300, 400, 500. Beside them only the rows the
// design gives in full, and 54's MP focus of 10, 15, 20 (a flat MP
// recovery on a fighter's pool, where 300 to 500 would fill any pool).
TEST(ComSkillRows0To121, ParametersGrowByTheStatedSteps) {
    // The sets hold whole triples and do not say which row uses which, so a row may take another
    // row's step and still pass. The rows given in full are pinned by RowsGivenInFull.
    const std::set<Triple> powers = {{200, 250, 300},
                                     // given in full: 6, 26, 46, 59, 64, 86, 105, 115, 117, 121
                                     {20, 50, 100},     {100, 120, 140},  {5000, 7500, 10000},
                                     {80, 100, 120},    {16, 20, 24},     {600, 900, 1200},
                                     {80000, 100000, 120000}, {4000, 7000, 10000}, {100, 150, 200},
                                     {100, 115, 130}};
    const std::set<Triple> successes = {{45, 55, 65}};
    const std::set<Triple> durations = {{30, 45, 60}, {20, 30, 40}};  // 44's 20, 30, 40 is given in full
    const std::set<Triple> firstValues = {{5, 10, 15}, {1, 2, 3}};    // 117's 1, 2, 3 is given in full
    const std::set<Triple> amounts = {{300, 400, 500}, {10, 15, 20}};
    const auto column = [](const ComSkillRow& row, std::uint64_t kind, std::size_t index) {
        return Triple{Params(row, 0, kind).at(index), Params(row, 1, kind).at(index), Params(row, 2, kind).at(index)};
    };
    // A column that changes with the level must be one of the stated steps.
    const auto expectStep = [](const std::set<Triple>& steps, const Triple& t, const char* what) {
        // Many parameters do not grow, such as a power of 100 at all levels; only a column that
        // changes is looked up.
        if (t[0] == t[1] && t[0] == t[2]) return;
        EXPECT_TRUE(steps.contains(t)) << what << " " << t[0] << ", " << t[1] << ", " << t[2];
    };
    for (const ComSkillRow& row : Rows()) {
        // column reads levels 0, 1 and 2 through Params, so the one-level rows have to be left
        // out, among them 31 with its status kind.
        if (row.levels.size() != 3) continue;
        SCOPED_TRACE(Describe(row));
        for (std::uint64_t kind : {0x1ull, 0x2ull}) {
            // Rows 94 to 104 grow by a quarter and a half from powers of their own, 94 from 12000
            // to 15000 and 18000, which SchoolMagicGrowsByAQuarterAndAHalf checks. Row 105 is not
            // skipped, since its powers are in the set.
            if (!(row.effectMask & kind) || (row.id >= 94 && row.id <= 104)) continue;
            expectStep(powers, column(row, kind, 0), "power");
        }
        // The three status kinds lay out their six parameters alike, so one set of indices serves
        // them: 1 is success, 3 duration and 4 value 1.
        for (std::uint64_t kind : {0x4ull, 0x200ull, 0x400ull}) {
            if (!(row.effectMask & kind)) continue;
            expectStep(successes, column(row, kind, 1), "success");
            expectStep(durations, column(row, kind, 3), "duration");
            expectStep(firstValues, column(row, kind, 4), "value 1");
        }
        for (std::uint64_t kind : {0x8ull, 0x10ull}) {
            if (!(row.effectMask & kind)) continue;
            expectStep(amounts, column(row, kind, 0), "recovery");
        }
    }
    // The loop would also let 54 have 300, 400, 500, as both triples are in the same set; this
    // line fixes the small one.
    EXPECT_EQ(column(RowOf(54), 0x10, 0), (Triple{10, 15, 20}));
}

TEST(ComSkillRows0To121, CuresAndStatusesNameTheListedStatuses) {
    // Bit n of the mask stands for status n, so 77's 0x18 cures 3 and 4. Row 83's mask is the
    // masks of 77 to 81 put together, 0xf037f, with bit 28 added; 82's status 10 is not in it.
    const std::map<int, std::int32_t> cured = {{77, 0x18},   {78, 0x7},   {79, 0x300}, {80, 0x60},
                                               {81, 0xf0000}, {82, 0x400}, {83, 0x100f037f}};
    for (auto [id, mask] : cured)
        for (std::size_t lv = 0; lv < 3; ++lv) EXPECT_EQ(Params(RowOf(id), lv, 0x20).at(0), mask) << id;
    // One status by id: the listed status at every level.
    const std::map<int, std::int32_t> statuses = {
        {8, 42},  {9, 44},  {10, 58},  {11, 2},   {12, 5},   {13, 8},   {14, 25},  {15, 26},  {16, 26},
        {22, 3},  {23, 4},  {24, 8},   {25, 9},   {35, 29},  {36, 30},  {38, 18},  {39, 6},   {40, 50},
        {42, 7},  {44, 48}, {48, 11},  {51, 19},  {56, 52},  {60, 16},  {61, 17},  {62, 18},  {63, 19},
        {65, 20}, {67, 19}, {70, 9},   {71, 3},   {92, 0},   {106, 54}, {107, 6},  {108, 32}, {109, 33},
        {110, 34}, {111, 36}, {112, 28}, {114, 5}, {115, 19}, {118, 6},  {119, 51}};
    // The two loops check the map from both sides: a row with kind 0x4 must be listed, and a
    // listed row must have the kind and the same status at each level. A new status row therefore
    // needs an entry above.
    for (const ComSkillRow& row : Rows())
        if (row.effectMask & 0x4) {
            EXPECT_TRUE(statuses.contains(row.id)) << row.id;
        }
    for (auto [id, status] : statuses) {
        ASSERT_TRUE(RowOf(id).effectMask & 0x4) << id;
        for (std::size_t lv = 0; lv < RowOf(id).levels.size(); ++lv)
            EXPECT_EQ(Params(RowOf(id), lv, 0x4).at(0), status) << id;
    }
    // Status masks: 85 毒 and 麻痺; 55, 57, 117 statuses 32 to 34; 66 32 and 33.
    EXPECT_EQ(Params(RowOf(85), 0, 0x200).at(0), 0x18);
    // The mask of kind 0x400 counts from status 32, so 0x7 is 32, 33 and 34, and 0x3 in the next
    // line is 32 and 33. The mask of 0x200 counts from 0, where row 85's 0x18 means statuses 3 and
    // 4.
    for (int id : {55, 57, 117}) EXPECT_EQ(Params(RowOf(id), 0, 0x400).at(0), 0x7) << id;
    EXPECT_EQ(Params(RowOf(66), 0, 0x400).at(0), 0x3);
}

// Heals go by who heals: the healing magic by the healer's magic (operand 6),
// so a mage heals more as its magic grows and not by its arm; the body's own
// heals by strength (operand 5), as first aid does; the fighter's focus gives
// a flat 10, 15, 20 MP (operand 0), within a fighter's 30.
TEST(ComSkillRows0To121, HealsGoByWhoHeals) {
    // The kind is part of each case because 54 restores MP through 0x10 while the others restore
    // HP through 0x8; both have the same two parameters, amount and operand.
    const struct {
        int id;
        std::uint64_t kind;
        Triple amounts;
        std::int32_t operand;
    } cases[] = {
        {72, 0x8, {300, 300, 300}, 6},    {73, 0x8, {600, 600, 600}, 6},    {74, 0x8, {1200, 1200, 1200}, 6},
        {75, 0x8, {300, 400, 500}, 6},    {76, 0x8, {2400, 2400, 2400}, 6}, {17, 0x8, {300, 400, 500}, 5},
        {53, 0x8, {300, 400, 500}, 5},    {91, 0x8, {300, 400, 500}, 5},    {54, 0x10, {10, 15, 20}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(RowOf(c.id)));
        for (std::size_t lv = 0; lv < 3; ++lv) {
            const std::vector<std::int32_t> heal = Params(RowOf(c.id), lv, c.kind);
            ASSERT_EQ(heal.size(), 2u);
            EXPECT_EQ(heal[0], c.amounts[lv]) << "level " << lv + 1;
            // The operand code is the low byte; the bits above it carry flags, which this test
            // leaves open.
            EXPECT_EQ(heal[1] & 0xff, c.operand) << "level " << lv + 1;
        }
    }
}

// "奇跡" is the strongest single heal: at every level it heals more than any
// other heal of one target in these rows (救い's 1200 the next), one target
// at a time, its reach growing 4, 8, 16 as the design gives it.
TEST(ComSkillRows0To121, AMiracleIsTheStrongestSingleHeal) {
    // The comparison is made level by level, against rows that have the level and an area of 0. A
    // heal that covers an area may be stronger without breaking the rule.
    const ComSkillRow& miracle = RowOf(76);
    const Triple reach = {4, 8, 16};
    for (std::size_t lv = 0; lv < 3; ++lv) {
        EXPECT_EQ(Params(miracle, lv, 0x8).at(0), 2400) << "level " << lv + 1;
        EXPECT_EQ(miracle.levels[lv].areaSize, 0) << "level " << lv + 1;
        EXPECT_EQ(miracle.levels[lv].maxRange, reach[lv]) << "level " << lv + 1;
        for (const ComSkillRow& row : Rows()) {
            // One-level rows such as the item heals take part at the first level only; without the
            // size check, the next line would index past their levels. Item heals store an amount
            // of 0, so they pass the comparison.
            if (row.id == 76 || !(row.effectMask & 0x8) || lv >= row.levels.size()) continue;
            if (row.levels[lv].areaSize != 0) continue;
            EXPECT_LT(Params(row, lv, 0x8).at(0), 2400) << Utf8(row.name) << " level " << lv + 1;
        }
    }
}

// A spell lays its status through the spell's chance code (6), as the
// designed spells with a status do; a blow through the strikes' 5.
TEST(ComSkillRows0To121, ASpellsStatusTakesTheSpellsChanceCode) {
    // The list names rows of both sorts, spells with code 6 and blows with code 5, and checks them
    // at all three levels. The loop after it applies the spell half of the rule to whatever rows
    // have medium 2, so a spell added later is covered without a new entry.
    const struct {
        int id;
        std::int32_t code;
    } cases[] = {{92, 6}, {114, 6}, {118, 6}, {11, 5}, {12, 5}, {42, 5}, {70, 5}};
    for (const auto& c : cases)
        for (std::size_t lv = 0; lv < 3; ++lv)
            EXPECT_EQ(Params(RowOf(c.id), lv, 0x4).at(2) & 0xff, c.code) << Utf8(RowOf(c.id).name);
    for (const ComSkillRow& row : Rows()) {
        if (ClassMedium(row) != 2 || !(row.effectMask & 0x4)) continue;
        const auto status = Params(row, 0, 0x4);
        // With a success of 100 the code in the operand is left open, so such spells are not held
        // to 6.
        if (status.at(1) == 100) continue;  // a sure status takes no contest
        EXPECT_EQ(status.at(2) & 0xff, 6) << Utf8(row.name);
    }
}

// 48 "秘孔突き" lays death at the design's 45, 55, 65 at its face (no
// operand), at any MP. Through the chance of the user's spent MP (7), read
// once the cost is paid, it landed half of that at full MP and killed for
// sure once MP ran low (975 percent on a third use from 30 MP); through the
// strikes' contest of speed (5) it would kill a slow foe up to 97.5 percent
// of the time.
TEST(ComSkillRows0To121, APressurePointKillsAtItsSuccessAtAnyMp) {
    const Triple success = {45, 55, 65};
    for (std::size_t lv = 0; lv < 3; ++lv) {
        const std::vector<std::int32_t> death = Params(RowOf(48), lv, 0x4);
        ASSERT_EQ(death.size(), 6u);
        EXPECT_EQ(death[0], 11) << "level " << lv + 1;
        EXPECT_EQ(death[1], success[lv]) << "level " << lv + 1;
        // The whole operand is compared, not just its low byte as in the test before, so flags in
        // the upper bits would fail too.
        EXPECT_EQ(death[2], 0) << "level " << lv + 1;
    }
}

// Counts pairs of row and status kind at the first level. Row 8 with 100 and 0 is plain; 11 with
// 45 and 5 is not, nor is 117, whose success is 100 but whose operand is 0x400000.
TEST(ComSkillRows0To121, MostStatusesSucceedAtHundredWithNoOperand) {
    int plain = 0;
    int total = 0;
    for (const ComSkillRow& row : Rows())
        for (std::uint64_t kind : {0x4ull, 0x200ull, 0x400ull}) {
            if (!(row.effectMask & kind)) continue;
            const auto values = Params(row, 0, kind);
            ++total;
            if (values.at(1) == 100 && values.at(2) == 0) ++plain;
        }
    // Doubling the count asks for more than half without a division, which would round: exactly
    // half fails.
    EXPECT_GT(plain * 2, total) << plain << " of " << total;
}

// Sorts the attacks by medium and holds each group to its own set of flags. Media other than 1, 2
// and 8, such as the fall 6 and the thrown stone 28, have no flags or element to match here beyond
// being an attack.
TEST(ComSkillRows0To121, AttackFlagsAndElementsFollowTheKindOfAttack) {
    const std::set<int> strikes = {11, 12, 13, 14};
    const std::map<int, std::int32_t> schoolElement = {{1, 0x10}, {2, 0x20}, {3, 0x40}, {4, 0x80}, {6, 0x200}};
    const std::map<int, std::int32_t> familyBit = {{102, 0x80000}, {103, 0x1000000}, {104, 0x1000}, {105, 0x2000}};
    for (const ComSkillRow& row : Rows()) {
        const std::uint64_t attackKind = row.effectMask & 0x3;
        if (!attackKind) continue;
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_TRUE(IsAttack(row));
        for (std::size_t lv = 0; lv < row.levels.size(); ++lv) {
            const auto attack = Params(row, lv, attackKind);
            const std::int32_t flags = attack.at(1);
            const std::int32_t element = attack.at(2);
            // Bit 0x10000 tells the two apart: 0x9f100 has it, while the spells' 0xa0200 and row
            // 64's 0x84000 do not.
            const bool physical = flags & 0x10000;
            if (ClassMedium(row) == 2) {
                const std::set<std::int32_t> magic = {0xa0200, 0x2a0200, 0x4a0200};
                EXPECT_TRUE(magic.contains(flags)) << std::hex << flags;
                if (schoolElement.contains(School(row))) {
                    const std::int32_t family = familyBit.contains(row.id) ? familyBit.at(row.id) : 0;
                    // The family bit is added to the school's element. For row 105 that is 0x80
                    // for school 4 with 0x2000, giving 0x2080, the element in its full row.
                    // Schools missing from the map, such as 0 for row 93, are not checked.
                    EXPECT_EQ(element, schoolElement.at(School(row)) | family);
                }
            } else if (ClassMedium(row) == 1 && row.id != 64 && row.id != 115) {
                // Every technique attack takes the weapon's element, thrown or
                // struck (64 and 115 are given with elements of their own).
                EXPECT_EQ(element, strikes.contains(row.id) ? 0x10000004 : 0x10000000);
                if (physical) {
                    const std::set<std::int32_t> technique = {0x9f100, 0x89f100, 0x109f100, 0x9b100};
                    EXPECT_TRUE(technique.contains(flags)) << std::hex << flags;
                    // Works both ways: 21 must have 0x9b100, and no other physical technique may
                    // have it.
                    EXPECT_EQ(flags == 0x9b100, row.id == 21);
                }
            } else if (ClassMedium(row) == 8 && physical) {
                const std::set<std::int32_t> special = {0x9e100, 0x2009e100, 0x3009e100};
                EXPECT_TRUE(special.contains(flags)) << std::hex << flags;
            }
        }
    }
    EXPECT_EQ(Params(RowOf(87), 0, 0x2).at(1), 0x2a0200);
    EXPECT_EQ(Params(RowOf(93), 0, 0x1).at(1), 0x4a0200);
}

TEST(ComSkillRows0To121, SchoolMagicGrowsByAQuarterAndAHalf) {
    EXPECT_EQ(Params(RowOf(94), 0, 0x1).at(0), 12000);
    for (int id = 94; id <= 105; ++id) {
        const std::int32_t first = Params(RowOf(id), 0, 0x1).at(0);
        // Written as products so that no rounding can hide an error: 15000 * 4 equals 12000 * 5,
        // and for the third level 18000 * 2 equals 12000 * 3. Row 105 keeps to it as well, with
        // 80000, 100000 and 120000.
        EXPECT_EQ(Params(RowOf(id), 1, 0x1).at(0) * 4, first * 5) << id;
        EXPECT_EQ(Params(RowOf(id), 2, 0x1).at(0) * 2, first * 3) << id;
    }
}

// The sound is the fifth attack parameter. Uses are counted per level, so a three-level row weighs
// three times as much as a one-level row in the ranking below.
TEST(ComSkillRows0To121, HitSoundsComeFromTheRangesSet) {
    std::map<std::int32_t, int> uses;
    for (const ComSkillRow& row : Rows()) {
        const std::uint64_t attackKind = row.effectMask & 0x3;
        if (!attackKind) continue;
        for (std::size_t lv = 0; lv < row.levels.size(); ++lv)
            ++uses[Params(row, lv, attackKind).at(4)];
    }
    std::set<std::int32_t> used;
    for (auto [sound, count] : uses) used.insert(sound);
    // The sets must be equal, so the test fails for a sound that is not listed and also for a
    // listed one that no attack uses any more.
    EXPECT_EQ(used, (std::set<std::int32_t>{5, 16, 17, 19, 20, 24, 28, 35, 36, 37, 40, 45, 48, 128}));
    std::vector<std::pair<int, std::int32_t>> byUse;
    for (auto [sound, count] : uses) byUse.emplace_back(count, sound);
    // Sorts by count from the top, and equal counts by the higher sound number. The first three
    // are then compared as a set, so their order among themselves does not matter.
    std::ranges::sort(byUse, std::greater<>());
    ASSERT_GE(byUse.size(), 4u);
    EXPECT_EQ((std::set<std::int32_t>{byUse[0].second, byUse[1].second, byUse[2].second}),
              (std::set<std::int32_t>{19, 24, 17}));
}

}  // namespace com_skill_rows_0_to_121_test
}  // namespace qm
