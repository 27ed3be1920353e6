/*
 * Checks how a skill level's flat value list is cut into parameters per effect kind, and how the
 * records built from it are read back. The mask is walked from its lowest bit, each kind taking a
 * fixed count of values and keeping the offset where they began; the result tells whether the list
 * had the right length. Reading a kind can lay an item's two values over it by position, which
 * depends on those offsets. The remaining tests cover the target word, the merging of value pairs,
 * auto skill levels and icon numbers. Tests that write to global tables use the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

// The one is widened to 64 bits before the shift, because kinds go past bit 31 and shifting a
// narrower integer by its full width or more is undefined. The argument must lie in 0 to 63.
constexpr std::uint64_t Bit(int b) { return std::uint64_t{1} << b; }

// Used where a test writes to the global skill or item tables. The snapshot is constructed before
// the test body and destroyed after it, so its lifetime encloses those writes; tests that only
// build local records do without it.
class SkillRecordTest : public ::testing::Test {
protected:
    test::CatalogueSnapshot catalogue_;
};

// The largest 32-bit value, used as filler in the item tests below: it must come back unchanged
// except at a position that the item-use entry names.
constexpr std::int32_t kDefault = 0x7fffffff;

// Each expected entry is the offset of the kind's first value, then the values themselves. For
// bits 0 and 3 with seven values, bit 0 takes five from offset 0 and bit 3 takes the two left from
// offset 5.
TEST(SkillEffectLevel, CutsTheValuesIntoTheKindsInAscendingBitOrder) {
    struct Case {
        const char* name;
        std::uint64_t mask;
        std::vector<std::int32_t> values;
        std::map<std::uint64_t, SkillEffect> expected;
    };
    const Case cases[] = {
        {"bits 0 and 3", Bit(0) | Bit(3), {1, 2, 3, 4, 5, 6, 7}, {{Bit(0), {0, {1, 2, 3, 4, 5}}}, {Bit(3), {5, {6, 7}}}}},
        {"a kind without parameters has an empty entry where the next one starts", Bit(5) | Bit(14) | Bit(17),
         {1, 2, 3, 9},
         {{Bit(5), {0, {1, 2, 3}}}, {Bit(14), {3, {}}}, {Bit(17), {3, {9}}}}},
        {"the high half of the mask", Bit(2) | Bit(32) | Bit(33), {1, 2, 3, 4, 5, 6, 7, 8},
         {{Bit(2), {0, {1, 2, 3, 4, 5, 6}}}, {Bit(32), {6, {7, 8}}}, {Bit(33), {8, {}}}}},
        {"a negative value ends the list", Bit(3), {4, 5, -1, 6}, {{Bit(3), {0, {4, 5}}}}},
        {"no mask, no effects", 0, {}, {}},
    };
    for (const Case& c : cases) {
        CComSkillLevel level;
        level.effectParams[Bit(40)] = {0, {99}};  // a rebuilt level keeps nothing of before
        // The result is true when the list holds exactly as many values as the mask asks for. A
        // negative value ends the list before it is counted, so {4, 5, -1, 6} is two values and an
        // exact fit for bit 3.
        const bool exact = BuildSkillEffectLevel(
            level, {.mpCost = 12, .chargeTime = 40, .actionTime = 10, .minRange = -1, .maxRange = 999,
                    .areaSize = 120, .areaShape = 2, .values = c.values},
            c.mask);
        EXPECT_TRUE(exact) << c.name;
        EXPECT_EQ(level.effectParams, c.expected) << c.name;
        EXPECT_EQ(level.valueCount, EffectValueCount(c.mask)) << c.name;
        // The plain fields are copied as given. The minimum range of -1 shows that the rule about
        // negative values applies to the value list alone.
        EXPECT_EQ(std::tuple(level.mpCost, level.chargeTime, level.actionTime, level.minRange, level.maxRange,
                             level.areaSize, level.areaShape),
                  std::tuple(12, 40, 10, -1, 999, 120, 2))
            << c.name;
    }
}

// A list of the wrong length still builds what it can: a kind gets the values that exist and no
// filler. Offsets advance by the count each kind should take, not by what it got. With one value
// for bits 5 and 30, bit 5 holds only {4}, yet bit 30 is still placed at 3.
TEST(SkillEffectLevel, AListOfTheWrongLengthIsReportedNotPadded) {
    struct Case {
        const char* name;
        std::uint64_t mask;
        std::vector<std::int32_t> values;
        std::map<std::uint64_t, SkillEffect> expected;
        std::int32_t valueCount;
    };
    const Case cases[] = {
        // An attack that lists four of its five values: the hit sound is missing.
        {"one short", Bit(0), {100, 0x9f100, 0x10000000, 0}, {{Bit(0), {0, {100, 0x9f100, 0x10000000, 0}}}}, 4},
        {"the last kinds get nothing", Bit(5) | Bit(30), {4}, {{Bit(5), {0, {4}}}, {Bit(30), {3, {}}}}, 1},
        {"a value to spare", Bit(3), {1, 2, 3}, {{Bit(3), {0, {1, 2}}}}, 3},
    };
    for (const Case& c : cases) {
        CComSkillLevel level;
        EXPECT_FALSE(BuildSkillEffectLevel(level, {.values = c.values}, c.mask)) << c.name;
        EXPECT_EQ(level.effectParams, c.expected) << c.name;
        // On a mismatch the count is that of the values supplied, not the mask's total: 4 where
        // five were due, and 3 where bit 3 takes only two.
        EXPECT_EQ(level.valueCount, c.valueCount) << c.name;
    }
}

TEST(SkillEffectLevel, KeepsAtMostSixtyFourValues) {
    // Bits 0, 1, 2, 9, 10 and 16 take 5+5+6+6+6+6 = 34; bits 21, 22 and 31 nine more.
    std::uint64_t mask = Bit(0) | Bit(1) | Bit(2) | Bit(9) | Bit(10) | Bit(16) | Bit(21) | Bit(22) | Bit(31);
    for (int b : {3, 4, 6, 7, 8, 11, 12, 13}) mask |= Bit(b);  // 2+2+4+2+3+2+2+3 = 20 more: 63 in all
    mask |= Bit(32);                                             // two more: the 64th and the 65th
    // The list is as long as the mask asks for, 34 + 9 + 20 + 2 = 65, so the false result below
    // comes from the limit of 64 and not from a length mismatch.
    std::vector<std::int32_t> values(65);
    // Every position p holds p + 1, so a stored value tells which position it was read from.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int32_t>(i + 1);
    CComSkillLevel level;
    EXPECT_FALSE(BuildSkillEffectLevel(level, {.values = values}, mask));
    // Bit 32 should take positions 63 and 64. Only position 63, holding 64, is within the limit,
    // so the entry keeps one value and the last is dropped.
    EXPECT_EQ(level.effectParams.at(Bit(32)), (SkillEffect{63, {64}}));
    EXPECT_EQ(level.effectParams.at(Bit(0)), (SkillEffect{0, {1, 2, 3, 4, 5}}));
    EXPECT_EQ(level.valueCount, 64);
}

TEST(SkillEffectLevel, KindsTakeTheirCountsFromTheKindTable) {
    // Worked out from the kind table: attack 5, status 6, recovery 2, cure 3,
    // CT change 4, summon 3, item use 2, hits 1, field effect 1, option launch 3,
    // extra MP cost 2; flags without parameters 0.
    const std::pair<std::uint64_t, int> kinds[] = {
        {0x1, 5},      {0x2, 5},       {0x4, 6},        {0x8, 2},          {0x10, 2},        {0x20, 3},
        {0x40, 4},     {0x80, 2},      {0x100, 3},      {0x200, 6},        {0x400, 6},       {0x800, 2},
        {0x1000, 2},   {0x2000, 3},    {0x4000, 0},     {0x8000, 0},       {0x10000, 6},     {0x20000, 1},
        {0x40000, 1},  {0x80000, 0},   {0x100000, 0},   {0x200000, 3},     {0x400000, 3},    {0x800000, 0},
        {0x1000000, 0}, {0x2000000, 0}, {0x4000000, 0}, {0x8000000, 0},    {0x10000000, 0},  {0x20000000, 0},
        {0x40000000, 1}, {0x80000000, 3}, {Bit(32), 2},  {Bit(33), 0},      {Bit(36), 0},     {Bit(63), 0},
    };
    // A count of 0 is a valid answer for a kind that is a mere flag. Changing any count moves the
    // offsets of all higher kinds in a mask, so the skill data has to change along with it.
    for (const auto& [kind, count] : kinds) EXPECT_EQ(EffectValueCount(kind), count) << std::hex << kind;
    // A mask of several kinds gives the sum of their counts. This one has bits 0, 3, 10, 14 and
    // 24, which makes 13.
    EXPECT_EQ(EffectValueCount(0x1004409), 5 + 2 + 6 + 0 + 0);
}

// Reading stops at the first negative cost or after three levels, whichever comes first. Effect
// 0x8 takes two values, so the short fourth level would turn the result false if it were looked
// at; the expected true shows that it is not.
TEST_F(SkillRecordTest, SetReadsLevelsUntilANegativeCostOrThree) {
    const std::vector<ComSkillLevelDef> one = {{.mpCost = 5, .values = {1, 2}}, {.mpCost = -1, .values = {3, 4}}};
    const std::vector<ComSkillLevelDef> four = {{.mpCost = 1, .values = {5, 6}},
                                                {.mpCost = 2, .values = {5, 6}},
                                                {.mpCost = 3, .values = {5, 6}},
                                                {.mpCost = 4, .values = {5}}};  // never read
    struct Case {
        const std::vector<ComSkillLevelDef>* levels;
        std::int32_t expectedCount;
    };
    // The order of the two cases matters: the longer skill is written first and the shorter one
    // over it in the same slot, so any level that Set failed to clear would still show afterwards.
    for (const Case& c : {Case{&four, 3}, Case{&one, 1}}) {
        CComSkillData& skill = g_ComSkillTable[7];
        EXPECT_TRUE(skill.Set(7, 0x208, 0, "skill", 0x8, *c.levels));
        EXPECT_EQ(skill.levelCount, c.expectedCount);
    }
    // The one-level skill written over the three-level one leaves levels 2 and 3 empty.
    const CComSkillData& skill = g_ComSkillTable[7];
    EXPECT_EQ(skill.levels[0].effectParams.at(0x8), (SkillEffect{0, {1, 2}}));
    for (std::size_t level : {1u, 2u}) {
        EXPECT_EQ(skill.levels[level].mpCost, 0);
        EXPECT_TRUE(skill.levels[level].effectParams.empty());
    }
}

TEST_F(SkillRecordTest, SetStoresTheWordsAndEveryLevel) {
    CComSkillData& skill = g_ComSkillTable[300];
    // Bit 17 (hits) and bit 32 (extra MP cost); the second level lacks a value.
    const bool exact = skill.Set(300, 0x20304, 0x100007, "skill", Bit(17) | Bit(32),
                                 {{.mpCost = 10, .areaShape = 1, .values = {11, 12, 13}},
                                  {.mpCost = 1024, .maxRange = 999, .values = {21, 22}}});
    EXPECT_FALSE(exact);
    EXPECT_EQ(skill.id, 300);
    EXPECT_STREQ(skill.text, "skill");
    EXPECT_EQ(skill.skillClass, 0x20304u);
    EXPECT_EQ(skill.targetRule, 0x100007u);
    EXPECT_EQ(skill.effectMask, Bit(17) | Bit(32));
    EXPECT_EQ(skill.levelCount, 2);
    EXPECT_EQ(skill.levels[0].areaShape, 1);
    EXPECT_EQ(skill.levels[1].maxRange, 999);
    // Without an item argument the parameters come back as they were written.
    EXPECT_EQ(GetSkillEffectParams(skill.levels[0], Bit(17)), (EffectParams{11}));
    EXPECT_EQ(GetSkillEffectParams(skill.levels[0], Bit(32)), (EffectParams{12, 13}));
    // Bit 17 took the first value, so bit 32 starts at offset 1 and finds only 22 there.
    EXPECT_EQ(skill.levels[1].effectParams.at(Bit(32)), (SkillEffect{1, {22}}));
    EXPECT_EQ(skill.levels[1].valueCount, 2);
}

// Bits 20 to 23 of the target word hold the side. Only when all four are clear is one added from
// the class: 0x200000 if the class has 0x100, else 0x100000 if it has 0x200, else none. Class
// 0x204 with word 0x20000 thus gives 0x120000, the given bits being kept.
TEST_F(SkillRecordTest, ATargetWordWithoutASideTakesOneFromTheClass) {
    struct Case {
        std::uint32_t skillClass;
        std::uint32_t given;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0x10101, 0, 0x200000},         // an attack aims at enemies
        {0x201, 0, 0x100000},           // a recovery at allies
        {0x408, 0, 0},                  // a support skill keeps either side
        {0x300, 0, 0x200000},           // attack before recovery
        {0x101, 0x8, 0x200008},         // the chooser word stays
        {0x204, 0x20000, 0x120000},     // so do the flags
        {0x408, 0x100007, 0x100007},    // a side given is kept
        {0x101, 0x200000, 0x200000},
        {0x201, 0x200000, 0x200000},    // even against the class
        {0x101, 0x400000, 0x400000},    // any bit of 20..23 counts as a side given
        {0x101, 0x800000, 0x800000},
    };
    for (const Case& c : cases) {
        CComSkillData& skill = g_ComSkillTable[1];
        // The same slot is written in each round, so the target word has to be replaced and not
        // merged with the one before. The empty level list is valid and leaves a level count of 0.
        skill.Set(1, c.skillClass, c.given, "", 0, {});
        EXPECT_EQ(skill.targetRule, c.expected) << std::hex << c.skillClass << " " << c.given;
        EXPECT_EQ(skill.levelCount, 0);
    }
}

// An id of -1 marks a slot that no skill was written to, since 0 is a usable id. The other words
// and all levels start from zero, so such a slot can be read without a check first.
TEST(ComSkillRecord, AnUnwrittenSlotIsEmpty) {
    const CComSkillData skill;
    EXPECT_EQ(skill.id, -1);
    EXPECT_STREQ(skill.GetText(), "");
    EXPECT_EQ(skill.levelCount, 0);
    EXPECT_EQ(skill.effectMask, 0u);
    EXPECT_EQ(skill.skillClass, 0u);
    EXPECT_EQ(skill.targetRule, 0u);
    for (const CComSkillLevel& level : skill.levels) {
        EXPECT_EQ(level.mpCost, 0);
        EXPECT_EQ(level.maxRange, 0);
        EXPECT_TRUE(level.effectParams.empty());
    }
}

// A usable item's two values go where the level's item-use entry points:
// positions in the level's whole value list, 255 for none.
TEST(SkillEffectParams, AnItemsValuesReplaceTheParametersAtTheItemUsePositions) {
    // The two item-use values name positions counted over the level's whole list, not within one
    // kind. With bits 3, 4 and 12, positions 0 and 1 belong to bit 3, 2 and 3 to bit 4, and 4 and
    // 5 to item use.
    struct Case {
        const char* name;
        std::uint64_t mask;
        std::vector<std::int32_t> values;
        std::uint64_t kind;
        EffectParams expected;
    };
    const Case cases[] = {
        // Statuses 0 to 31 (positions 0..5), item use (6, 7) naming 0 and 4:
        // the mask and value 1.
        {"positions 0 and 4", 0x1200, {0, 100, 0, kDefault, kDefault, kDefault, 0, 4}, 0x200,
         {0x3, 100, 0, kDefault, 7, kDefault}},
        {"the item-use entry itself is not one of them", 0x1200, {0, 100, 0, kDefault, kDefault, kDefault, 0, 4},
         0x1000, {0, 4}},
        // One status (0..5): duration and value 1.
        {"positions 3 and 4", 0x1004, {42, 100, 0, 30, 20, kDefault, 3, 4}, 0x4, {42, 100, 0, 0x3, 7, kDefault}},
        // HP recovery (0, 1), item use (2, 3) naming 0 and 255: only the amount.
        {"position 255 replaces nothing", 0x1008, {0, 0x20000000, 0, 255}, 0x8, {0x3, 0x20000000}},
        // HP recovery (0, 1), MP recovery (2, 3), item use naming 1 and 2: each
        // kind takes the value whose position falls inside it.
        {"positions in two kinds, first", 0x1018, {10, 11, 12, 13, 1, 2}, 0x8, {10, 0x3}},
        {"positions in two kinds, second", 0x1018, {10, 11, 12, 13, 1, 2}, 0x10, {7, 13}},
        {"a level without item use is as written", 0x18, {10, 11, 12, 13}, 0x8, {10, 11}},
        {"a kind the level lacks", 0x1008, {0, 0, 0, 255}, 0x1, {}},
    };
    for (const Case& c : cases) {
        CComSkillLevel level;
        // The list must fit exactly here, because a missing value would leave a named position
        // with nothing to replace.
        ASSERT_TRUE(BuildSkillEffectLevel(level, {.values = c.values}, c.mask)) << c.name;
        // The pair's first value goes to the first named position, the second to the second. A
        // position becomes an index by subtracting the kind's offset: for bit 4 at offset 2, named
        // position 2 is index 0, so {12, 13} becomes {7, 13}.
        EXPECT_EQ(GetSkillEffectParams(level, c.kind, EffectPair{0x3, 7}), c.expected) << c.name;
    }
}

TEST_F(SkillRecordTest, AUsableItemIndexAboveZeroBringsThatItemsValues) {
    // The power is the value for the first named position and the second value is for the other.
    // Item 0 is filled as well, so that an index of 0 taken for a real item would show as 90.
    g_UseItemTable[3].Set(kFirstUseItemId + 3, 0, "", {.power = 70, .secondValue = 80});
    g_UseItemTable[0].Set(kFirstUseItemId, 0, "", {.power = 90, .secondValue = 90});
    CComSkillLevel level;
    // Bits are taken in ascending order however the mask is written: bit 0 has positions 0 to 4,
    // bit 12 has 5 and 6, bit 17 has 7. Item use names 4 and then 0, so the power 70 lands last
    // and 80 first.
    ASSERT_TRUE(BuildSkillEffectLevel(level, {.values = {1, 2, 3, 4, 5, 4, 0, 9}}, Bit(0) | Bit(17) | Bit(12)));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(0), 3), (EffectParams{80, 2, 3, 4, 70}));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(17), 3), (EffectParams{9}));
    // Index 0 stands for no item, and an index just past the table is treated the same way instead
    // of being read.
    EXPECT_EQ(GetSkillEffectParams(level, Bit(0), 0), (EffectParams{1, 2, 3, 4, 5}));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(0), kUseItemCount), (EffectParams{1, 2, 3, 4, 5}));
    EXPECT_TRUE(GetSkillEffectParams(level, Bit(1), 3).empty());
}

// Both halves of a pair are merged separately. Mode 0 keeps the larger, 1 the smaller but skips
// zeros, 2 adds, 3 joins bits, 4 scales by percent, and other modes leave the total alone. Mode 4
// drops fractions at each step: 150 by 33 percent is 49.5, kept as 49. Its product needs more than
// 32 bits, as 1000000 x 100000 does before the division by 100.
TEST(CombineEffectValues, MergesEachSourceByMode) {
    struct Case {
        int mode;
        EffectPair start;
        std::vector<EffectPair> inputs;
        EffectPair expected;
    };
    const Case cases[] = {
        {0, {0, 0}, {{3, -2}, {1, 7}}, {3, 7}},
        {1, {0x7fffffff, 0x7fffffff}, {{0, 5}, {3, 0}}, {3, 5}},
        {1, {0x7fffffff, 0x7fffffff}, {{0, 0}}, {0x7fffffff, 0x7fffffff}},
        {2, {0, 0}, {{3, -2}, {4, 7}}, {7, 5}},
        {3, {0, 0}, {{0x1, 0x10}, {0x4, 0x10}}, {0x5, 0x10}},
        {4, {100, 100}, {{150, 50}}, {150, 50}},
        {4, {100, 100}, {{150, 50}, {33, 99}}, {49, 49}},
        {4, {1000000, 100}, {{100000, 100}}, {1000000000, 100}},  // no overflow in between
        {5, {1, 2}, {{9, 9}}, {1, 2}},
        {-1, {1, 2}, {{9, 9}}, {1, 2}},
    };
    for (const Case& c : cases) {
        // The caller supplies the start, and it has to be neutral for the mode: 0 for the larger,
        // the sum and the bits, the largest integer for the smaller, and 100 for percentages. It
        // remains as the result when no source counts.
        EffectPair acc = c.start;
        for (EffectPair input : c.inputs) CombineEffectValues(c.mode, input, acc);
        EXPECT_EQ(acc.first, c.expected.first) << "mode " << c.mode;
        EXPECT_EQ(acc.second, c.expected.second) << "mode " << c.mode;
    }
}

// The low bits name the kind, and only a single bit from 0 to 5 moves the icon, by 10 for each
// place: bit 2 gives 20 + 2 x 10 = 40. With two bits set, or a higher one, the icon stays at the
// base. The sub-icon does not depend on the kind.
TEST(ComSkillIcons, FollowTheKindAndIconBits) {
    struct Case {
        std::uint32_t flags;
        int icon;
        int subIcon;
    };
    const Case cases[] = {
        {0x140501, 20, 64},  // kind 0: the base
        {0x140504, 40, 64},  // kind 2: base + 20
        {0x140020, 70, 59},  // kind 5: the last kind with its own row
        {0x140040, 20, 59},  // kind 6: the base
        {0x140003, 20, 59},  // two kinds: the base
        {0x000000, 0, 59},
    };
    for (const Case& c : cases) {
        CComSkillData skill;
        skill.skillClass = c.flags;
        EXPECT_EQ(skill.GetIcon(), c.icon) << std::hex << c.flags;
        EXPECT_EQ(skill.GetSubIcon(), c.subIcon) << std::hex << c.flags;
    }
}

TEST_F(SkillRecordTest, AutoSkillQueriesTheLevelPairs) {
    CAutoSkillData& skill = g_AutoSkillTable[14];
    // The text comes first here, unlike in the command skill's Set. Each pair is one level, its
    // first number answering state kind 0 and its second kind 1.
    skill.Set("skill", 14, 2, 0x4600, {{{2, 1}, {4, 0}, {8, 3}}});
    EXPECT_EQ(skill.levelCount, 3);
    EXPECT_EQ(skill.effectKey, 0x4600);
    EXPECT_EQ(skill.category, 2);
    struct Case {
        int kind;
        int level;
        std::int32_t expected;
    };
    // Levels count from 1, so level 3 of kind 0 reads the third pair and gives 8. A level or kind
    // out of range gives 0, which is also a valid stored value, as the second pair shows.
    const Case cases[] = {{0, 1, 2}, {0, 2, 4}, {0, 3, 8}, {1, 1, 1}, {1, 3, 3}, {1, 0, 0},
                          {0, -1, 0}, {0, 4, 0}, {2, 1, 0}, {-1, 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(skill.QueryState(c.kind, c.level), c.expected) << c.kind << "," << c.level;
}

// Ids 216, 217 and 290 have sub-icons of their own whatever the effect key. For the others the key
// decides: the small keys 0 and 31 give 86, whole multiples of 256 give 88, or 87 from 128000 on,
// and keys in between give 89.
TEST(AutoSkillIcons, SubIconByIdThenEffectKey) {
    struct Case {
        std::int32_t id;
        std::int32_t effectKey;
        int subIcon;
    };
    const Case cases[] = {
        {216, 5000, 80}, {217, 0, 81}, {290, 0, 82}, {215, 0, 86},   {291, 31, 86},
        {1, 128000, 87}, {1, 128256, 87}, {1, 32, 89}, {1, 511, 89}, {1, 512, 88},
        {1, 4096, 88},   {1, 4097, 89},  {1, 128001, 89},
    };
    for (const Case& c : cases) {
        CAutoSkillData skill;
        skill.id = c.id;
        skill.effectKey = c.effectKey;
        EXPECT_EQ(skill.GetSubIcon(), c.subIcon) << c.id << " " << c.effectKey;
        EXPECT_EQ(skill.GetIcon(), 90);
    }
}

// The badge is packed into the hundreds as (element + 5) x 100, above the status id. The element
// is taken from the low digit of 0x305, and the 3 has no effect. Element 0 still yields a badge,
// 12 + 500 = 512; without the flag the id is returned alone.
TEST(StatusIcons, ElementStatusesCarryTheSourceElementBadge) {
    CStatusData status;
    status.id = 12;
    EXPECT_EQ(status.IconFor(0x305), 12);
    status.statusFlags = CStatusData::kIconByElement;
    EXPECT_EQ(status.IconFor(0x305), 12 + (5 + 5) * 100);
    EXPECT_EQ(status.IconFor(0), 512);
}

}  // namespace
}  // namespace qm
