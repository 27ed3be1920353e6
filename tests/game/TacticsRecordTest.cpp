/*
 * Pins down the byte form of a tactics set and the rules for filling and changing its slots, then
 * the codes that actions map to and the order of the category lists. The set tests compare the
 * bytes of a save with a written-out layout, then feed such bytes back through a reader, once
 * whole and once cut short. The code and category tests use fixed numbers, so a shifted range
 * boundary or a reordered list fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "game/BinaryIO.h"
#include "game/TacticsData.h"
#include "game/TacticsSet.h"

namespace qm {
namespace {

std::vector<std::uint8_t> Saved(const CTacticsSet& set) {
    BinaryWriter writer;
    set.Save(writer);
    return writer.Bytes();
}

// An empty slot has a value of 1, not 0, so a slot filled with zeros does not count as empty.
bool IsEmpty(const TacticsSlot& slot) {
    return slot.enabled == 0 && slot.condition == -1 && slot.target == -1 && slot.action == -1 && slot.value == 1;
}

TEST(TacticsSetTest, ANewSetSavesSixteenEmptySlots) {
    // Three words of -1, the value 1 as a word and a zero enabled byte make 17 bytes a slot.
    const std::vector<std::uint8_t> emptySlot = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00};
    std::vector<std::uint8_t> expected;
    for (int i = 0; i < kTacticsSlotCount; ++i) expected.insert(expected.end(), emptySlot.begin(), emptySlot.end());
    EXPECT_EQ(Saved(CTacticsSet{}), expected);
    EXPECT_EQ(expected.size(), static_cast<std::size_t>(kTacticsSetSaveSize));
}

TEST(TacticsSetTest, SlotBytesAreLittleEndianWordsThenTheEnabledByte) {
    CTacticsSet set;
    // The enabled flag comes first in the struct but last in the bytes. The value 2033 is 0x07F1,
    // so it is saved as F1 07 00 00, and -2 as FE FF FF FF.
    set.slots[0] = {.enabled = 1, .condition = 0x01020304, .target = 3, .action = -2, .value = 2033};
    const std::vector<std::uint8_t> bytes = Saved(set);
    const std::vector<std::uint8_t> first(bytes.begin(), bytes.begin() + kTacticsSlotSaveSize);
    EXPECT_EQ(first, (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01, 0x03, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF,
                                                0xFF, 0xF1, 0x07, 0x00, 0x00, 0x01}));
}

TEST(TacticsSetTest, LoadReadsBackWhatWasSavedAndAnyNonZeroByteEnables) {
    CTacticsSet set;
    set.SetFromList({{3, 0, 10, 2}, {40, 1, 2001, 1}, {7, 3, 2034, 5}});
    std::vector<std::uint8_t> bytes = Saved(set);
    // The last byte of slot 0 is its enabled byte; 0x7F must load as exactly 1.
    bytes[kTacticsSlotSaveSize - 1] = 0x7F;

    CTacticsSet loaded;
    BinaryReader reader(bytes);
    loaded.Load(reader);
    ASSERT_FALSE(reader.Failed());
    EXPECT_EQ(loaded.slots[0].enabled, 1);
    for (std::size_t i = 0; i < set.slots.size(); ++i) {
        EXPECT_EQ(loaded.slots[i].condition, set.slots[i].condition);
        EXPECT_EQ(loaded.slots[i].action, set.slots[i].action);
        EXPECT_EQ(loaded.slots[i].value, set.slots[i].value);
        EXPECT_EQ(loaded.slots[i].enabled, set.slots[i].enabled);
    }
}

TEST(TacticsSetTest, AShortReadLeavesTheSetAsItWas) {
    const std::vector<std::uint8_t> bytes = Saved(CTacticsSet{});
    CTacticsSet set;
    set.SetFromList({{3, 0, 10, 2}});
    // Only the last slot's enabled byte is missing, so slot 0 could be read in full. It must still
    // keep condition 3, which shows that a failed load changes nothing there.
    BinaryReader reader(std::span<const std::uint8_t>(bytes).first(bytes.size() - 1));
    set.Load(reader);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(set.slots[0].condition, 3);
    EXPECT_EQ(set.slots[0].enabled, 1);
}

TEST(TacticsSetTest, SetFromListFillsSlotsInOrderAndStopsAtSixteen) {
    CTacticsSet set;
    // A slot beyond the new list is switched on first, to show that filling also empties the slots
    // the list does not reach.
    set.slots[5].enabled = 1;
    set.SetFromList({{1, 0, 10, 2}, {2, 1, 11, 3}, {3, 2, 12, 4}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(set.slots[i].enabled, 1);
        EXPECT_EQ(set.slots[i].condition, i + 1);
        EXPECT_EQ(set.slots[i].target, i);
        EXPECT_EQ(set.slots[i].action, 10 + i);
        EXPECT_EQ(set.slots[i].value, 2 + i);
    }
    EXPECT_TRUE(std::all_of(set.slots.begin() + 3, set.slots.end(), IsEmpty));

    // Seventeen entries are given: the one with condition 15 lands in the last slot and the one
    // with 16 is dropped.
    set.SetFromList({{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16}});
    EXPECT_EQ(set.slots[15].condition, 15);
}

TEST(TacticsSetTest, SetSkillValueChangesSkillAndEmptySlotsOnly) {
    CTacticsSet set;
    set.SetFromList({{1, 0, 0, 1}, {1, 0, 571, 1}, {1, 0, 572, 1}, {1, 0, 580, 1}, {1, 0, 2000, 1}, {1, 0, 2032, 1}});
    set.SetSkillValue(9);
    // Actions 0 and 571 take the 9, while 572 and above keep their 1. The seventh entry is a slot
    // the list left empty, with action -1, and it takes the 9 too.
    const std::vector<std::int32_t> expected = {9, 9, 1, 1, 1, 1, 9};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(set.slots[i].value, expected[i]) << "slot " << i;
    EXPECT_EQ(set.slots[15].value, 9);
}

TEST(TacticsElementCodeTest, EachActionRangeHasItsCode) {
    struct Case {
        std::int32_t action;
        std::int32_t value;
        std::int32_t code;
        std::int32_t codeValue;
    };
    // Up to 571, and for -1, action and value pass through unchanged. From 573 the code is 4096
    // plus the action (573 gives 4669), from 2000 it is 20480 plus the distance from 2000 (2031
    // gives 20511), and from 2032 it is 32768 plus the value (2 gives 32770).
    for (const Case& c : {Case{0, 3, 0, 3}, Case{571, 2, 571, 2}, Case{-1, 4, -1, 4}, Case{572, 2, -1, 0},
                          Case{573, 2, 4669, 0}, Case{580, 2, 4676, 0}, Case{603, 2, 4699, 0},
                          Case{2000, 2, 20480, 0}, Case{2031, 2, 20511, 0}, Case{2032, 2, 32770, 0},
                          Case{2040, 0, 32768, 0}}) {
        const TacticsElementCode result = GetTacticsElementCode({.action = c.action, .value = c.value});
        EXPECT_EQ(result.code, c.code) << "action " << c.action;
        EXPECT_EQ(result.value, c.codeValue) << "action " << c.action;
    }
}

TEST(TacticsCategoryTest, CategoriesListTheirConditionsAndCategoryZeroListsThemAll) {
    InitTacticsCategoryTable();
    InitTacticsCategoryTable();  // a second fill starts afresh
    const auto& table = g_TacticsCategoryTable;
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].id, static_cast<std::int32_t>(i));
    EXPECT_EQ(table[0].name, "全て");
    // The order is part of the check: 178 stands between 175 and 176.
    EXPECT_EQ(table[9].conditions, (std::vector<std::int32_t>{170, 171, 172, 173, 174, 175, 178, 176, 177, 179}));
    EXPECT_EQ(table[12].conditions, (std::vector<std::int32_t>{150, 469}));
    // The exact sizes would double if the second fill added to the first.
    EXPECT_EQ(table[3].conditions.size(), 34u);
    EXPECT_EQ(table[10].conditions.size(), 12u + 5 + 1 + 1 + 12 + 5 + 2);

    std::vector<std::int32_t> joined;
    for (std::size_t i = 1; i < table.size(); ++i)
        joined.insert(joined.end(), table[i].conditions.begin(), table[i].conditions.end());
    EXPECT_EQ(table[0].conditions, joined);
    const auto at = [&](std::int32_t condition) { return std::ranges::find(table[0].conditions, condition); };
    // Category order decides, not the number: 329 comes before 170. A missing 329 would also fail,
    // as the search would return the end.
    EXPECT_LT(at(329), at(170));
}

}  // namespace
}  // namespace qm
