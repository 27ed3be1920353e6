/*
 * Checks the tactics rules of a character: sets of sixteen slots, each with a condition, a target,
 * an action and a value. The first tests follow a set through saving and loading, where numbers
 * outside the tables are dropped. The later ones turn a slot's action number, whose range decides
 * whether it is a skill, item, control or change of tactics, into an element code, a catalogue
 * row, or the action and target for a unit. Tests that change the global catalogue hold a snapshot
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/record/BinaryIO.h"
#include "support/CatalogueFixture.h"
#include "support/RowDrawingRig.h"

namespace qm {
namespace {

// Gives the exact bytes that Save writes, for comparing layouts and for feeding Load with chosen
// content.
std::vector<std::uint8_t> Saved(const CTacticsSet& set) {
    BinaryWriter writer;
    set.Save(writer);
    return writer.Bytes();
}

// An empty slot is disabled and has -1 for condition, target and action, but its value is 1 and
// not 0, the lowest level a skill can have.
bool IsEmpty(const TacticsSlot& slot) {
    return slot.enabled == 0 && slot.condition == -1 && slot.target == -1 && slot.action == -1 && slot.value == 1;
}

// A slot takes 17 bytes: three words of -1, the word 1 and a zero byte. Sixteen of them make 272,
// which must equal the declared save size; a change to either breaks existing saves.
TEST(TacticsSetTest, ANewSetSavesSixteenEmptySlots) {
    const std::vector<std::uint8_t> emptySlot = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00};
    std::vector<std::uint8_t> expected;
    for (int i = 0; i < kTacticsSlotCount; ++i) expected.insert(expected.end(), emptySlot.begin(), emptySlot.end());
    EXPECT_EQ(Saved(CTacticsSet{}), expected);
    EXPECT_EQ(expected.size(), static_cast<std::size_t>(kTacticsSetSaveSize));
}

// The enabled flag comes first in the struct but last in the saved slot, so the struct cannot be
// copied out as it lies. The condition's four different bytes show the order within a word, and
// 2033 is 0x7F1.
TEST(TacticsSetTest, SlotBytesAreLittleEndianWordsThenTheEnabledByte) {
    CTacticsSet set;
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
    // This is the enabled byte of slot 0, the last of its 17. Load turns any non-zero byte into 1,
    // so later code can compare the flag with 1.
    bytes[kTacticsSlotSaveSize - 1] = 0x7F;

    CTacticsSet loaded;
    BinaryReader reader(bytes);
    TacticsHolds holds;
    loaded.Load(reader, holds);
    ASSERT_FALSE(reader.Failed());
    EXPECT_EQ(loaded.slots[0].enabled, 1);
    for (std::size_t i = 0; i < set.slots.size(); ++i) {
        EXPECT_EQ(loaded.slots[i].condition, set.slots[i].condition);
        EXPECT_EQ(loaded.slots[i].action, set.slots[i].action);
        EXPECT_EQ(loaded.slots[i].value, set.slots[i].value);
        EXPECT_EQ(loaded.slots[i].enabled, set.slots[i].enabled);
    }
}

// Numbers outside every table read as none (they would index past a table);
// the numbers at the tables' ends stay as they were. A value is held to what
// the action takes: a skill's level 1..3 (also for a rule left without an
// action), one of the 64 enemy sets 0..63 for a change of tactics; items and
// controls read none, and keep theirs.
TEST(TacticsSetTest, LoadReadsNumbersOutsideTheTablesAsNoneAndHoldsTheValues) {
    // Accepted conditions are 0 to 511 and 1000 to 1351, targets 0 to 3, and actions 0 to 511, 572
    // to 603 and 2000 upwards. Each number is judged by itself, so a slot may lose its action and
    // stay enabled.
    const struct {
        TacticsSlot saved;
        TacticsSlot loaded;
    } cases[] = {
        {{1, 9999, 4, 560, 3}, {1, -1, -1, -1, 3}},
        {{1, 511, 3, 511, 2}, {1, 511, 3, 511, 2}},
        {{1, 512, -2, 512, 2}, {1, -1, -1, -1, 2}},
        {{1, 1000, 0, 572, 1}, {1, 1000, 0, 572, 1}},
        {{1, 1351, 0, 603, 1}, {1, 1351, 0, 603, 1}},  // the last enemy number, the last usable item
        {{1, 1352, 0, 604, 1}, {1, -1, 0, -1, 1}},
        {{1, 999, 0, 1999, 1}, {1, -1, 0, -1, 1}},
        {{0, -7, 1, 2000, 1}, {0, -1, 1, 2000, 1}},
        {{0, 0, 2, 2040, 7}, {0, 0, 2, 2040, 7}},  // a tactics change
        {{1, 0, 0, -3, 1}, {1, 0, 0, -1, 1}},
        {{1, 0, 0, 10, 0}, {1, 0, 0, 10, 1}},
        {{1, 0, 0, 10, 4}, {1, 0, 0, 10, 3}},
        {{1, 0, 0, 1500, -5}, {1, 0, 0, -1, 1}},
        {{1, 0, 0, 2032, 63}, {1, 0, 0, 2032, 63}},
        {{1, 0, 0, 2032, 2147483647}, {1, 0, 0, 2032, 63}},
        {{1, 0, 0, 3000, -1}, {1, 0, 0, 3000, 0}},
        {{1, 0, 0, 580, 99}, {1, 0, 0, 580, 99}},
        {{1, 0, 0, 2001, -9}, {1, 0, 0, 2001, -9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved.condition << " " << c.saved.target << " " << c.saved.action << " "
                                        << c.saved.value);
        CTacticsSet set;
        // A slot in the middle is used so that a wrong slot size or order of fields would show up
        // as shifted numbers.
        set.slots[5] = c.saved;
        const std::vector<std::uint8_t> bytes = Saved(set);
        CTacticsSet loaded;
        BinaryReader reader(bytes);
        TacticsHolds holds;
        loaded.Load(reader, holds);
        ASSERT_FALSE(reader.Failed());
        const TacticsSlot& slot = loaded.slots[5];
        EXPECT_EQ(slot.enabled, c.loaded.enabled);
        EXPECT_EQ(slot.condition, c.loaded.condition);
        // The value is held according to the action after that has been checked: 1500 first
        // becomes -1, and its value -5 is then raised to 1 as for a skill.
        EXPECT_EQ(slot.target, c.loaded.target);
        EXPECT_EQ(slot.action, c.loaded.action);
        EXPECT_EQ(slot.value, c.loaded.value);
    }
}

TEST(TacticsSetTest, AShortReadLeavesTheSetAsItWas) {
    const std::vector<std::uint8_t> bytes = Saved(CTacticsSet{});
    CTacticsSet set;
    set.SetFromList({{3, 0, 10, 2}});
    // Only the very last byte is missing, so fifteen slots and most of the sixteenth could be
    // read. The set must still keep its old rules, which means that Load may not store anything
    // until the whole set has been read.
    BinaryReader reader(std::span<const std::uint8_t>(bytes).first(bytes.size() - 1));
    TacticsHolds holds;
    set.Load(reader, holds);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(set.slots[0].condition, 3);
    EXPECT_EQ(set.slots[0].enabled, 1);
}

// List entries give condition, target, action and value, and each one used is enabled. Slots after
// the list are reset, as slot 5 shows, which was enabled beforehand.
TEST(TacticsSetTest, SetFromListFillsSlotsInOrderAndStopsAtSixteen) {
    CTacticsSet set;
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

    // Seventeen entries for sixteen slots: the last is ignored and must not be written past the
    // end.
    set.SetFromList({{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16}});
    EXPECT_EQ(set.slots[15].condition, 15);
}

// Actions below 572 take the new value, and so do empty slots with action -1, such as 6 and 15.
// Items, controls and changes of tactics keep theirs, because their value is not a skill level.
TEST(TacticsSetTest, SetSkillValueChangesSkillAndEmptySlotsOnly) {
    CTacticsSet set;
    set.SetFromList({{1, 0, 0, 1}, {1, 0, 571, 1}, {1, 0, 572, 1}, {1, 0, 580, 1}, {1, 0, 2000, 1}, {1, 0, 2032, 1}});
    set.SetSkillValue(9);
    const std::vector<std::int32_t> expected = {9, 9, 1, 1, 1, 1, 9};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(set.slots[i].value, expected[i]) << "slot " << i;
    EXPECT_EQ(set.slots[15].value, 9);
}

// Items are coded as 4096 + action, so 580 gives 4676, but 572 has no code and gives -1. Controls
// give 20480 + (action - 2000). A change of tactics gives 32768 + value, whatever its action
// number. The value is passed on only for skills and empty slots, and is 0 otherwise.
TEST(TacticsElementCodeTest, EachActionRangeHasItsCode) {
    struct Case {
        std::int32_t action;
        std::int32_t value;
        std::int32_t code;
        std::int32_t codeValue;
    };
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
    // The table's lists are appended to while being filled, so a second call that did not clear
    // them first would double every count checked below.
    InitTacticsCategoryTable();
    InitTacticsCategoryTable();  // a second fill starts afresh
    const auto& table = g_TacticsCategoryTable;
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].id, static_cast<std::int32_t>(i));
    EXPECT_EQ(table[0].name, "全て");
    EXPECT_EQ(table[9].conditions, (std::vector<std::int32_t>{170, 171, 172, 173, 174, 175, 178, 176, 177, 179}));
    EXPECT_EQ(table[12].conditions, (std::vector<std::int32_t>{150, 469}));
    EXPECT_EQ(table[3].conditions.size(), 34u);
    EXPECT_EQ(table[10].conditions.size(), 12u + 5 + 1 + 1 + 12 + 5 + 2);

    // Category 0 is the other lists strung together in category order, not sorted by number. That
    // is why condition 329 comes before 170 in the last check.
    std::vector<std::int32_t> joined;
    for (std::size_t i = 1; i < table.size(); ++i)
        joined.insert(joined.end(), table[i].conditions.begin(), table[i].conditions.end());
    EXPECT_EQ(table[0].conditions, joined);
    const auto at = [&](std::int32_t condition) { return std::ranges::find(table[0].conditions, condition); };
    EXPECT_LT(at(329), at(170));
}

TEST(TacticsElementTest, EachActionRangeResolvesToItsRow) {
    const test::CatalogueSnapshot saved;
    // Items not yet in the item table show the placeholder too.
    g_ItemTable[512] = &g_AccessoryTable[512 - kFirstAccessoryId];
    g_ItemTable[572] = &g_UseItemTable[0];
    g_ItemTable[603] = nullptr;
    // All changes of tactics share one row, so the result for 2032 is kept here and its address is
    // compared with that for 9000.
    const CElement& change = ResolveTacticsElement(2032);
    const struct {
        std::int32_t action;
        const CElement* row;
    } cases[] = {
        {-1, &g_PlaceholderElement},
        {0, &g_ComSkillTable[0]},
        {511, &g_ComSkillTable[511]},
        {512, &g_AccessoryTable[512 - kFirstAccessoryId]},
        {572, &g_UseItemTable[0]},
        {603, &g_PlaceholderElement},
        {604, &g_PlaceholderElement},
        {1999, &g_PlaceholderElement},
        {2000, &g_TacticsControlTable[0]},
        {2031, &g_TacticsControlTable[31]},
        {2032, &change},
        {9000, &change},
    };
    // Addresses are compared, since the reference has to be the table's own row and not a copy.
    // Numbers in the gap from 604 to 1999 and item entries that are null give the placeholder, so
    // a caller gets a row for any number.
    for (const auto& c : cases) EXPECT_EQ(&ResolveTacticsElement(c.action), c.row) << c.action;
    EXPECT_NE(&change, &g_PlaceholderElement);
}

// The three skills have different level counts, 2, 1 and 3, so a target taken from a record tells
// which skill it came from. Item 575 is entry 3 of the usable items, counted from 572, and stands
// for action 40.
class TacticsActionTest : public ::testing::Test {
protected:
    TacticsActionTest() {
        g_ComSkillTable[7].levelCount = 2;
        g_ComSkillTable[8].levelCount = 1;
        g_ComSkillTable[9].levelCount = 3;
        g_UseItemTable[3].action = 40;  // item 575
    }

    test::CatalogueSnapshot catalogue_;  // made before the constructor's changes
};

TEST_F(TacticsActionTest, ActionAndTargetForEachKindOfUnit) {
    // The actors differ in two switches: one lets the unit's own action replace skill 7, the other
    // takes the target from the skill's level count. The last has both but no own action, so there
    // is no skill to read and the target stays at 4.
    const TacticsActor ownChoice{.ownChoiceLevel = 1, .ownAction = 9, .ownTarget = 4};
    const TacticsActor recordTargets{.followsSkillTarget = true, .ownAction = 9, .ownTarget = 4};
    const TacticsActor both{.ownChoiceLevel = 1, .followsSkillTarget = true, .ownAction = 9, .ownTarget = 4};
    const TacticsActor bothNoChoice{.ownChoiceLevel = 1, .followsSkillTarget = true, .ownAction = -1, .ownTarget = 4};
    const struct {
        const TacticsActor* actor;
        std::int32_t action, value;
        std::int32_t id, target;
    } cases[] = {
        // No unit: the slot as it stands; the own choice has nothing to give.
        {nullptr, 7, 5, 7, 5},
        {nullptr, 572, 5, -1, 1},
        {nullptr, 575, 5, 40, 1},
        {nullptr, 2005, 5, -1, 1},
        {nullptr, 2040, 5, -1, 1},
        {nullptr, -1, 1, -1, 1},
        // Skill 7 becomes the character's own choice, other skills stay.
        {&ownChoice, 7, 5, 9, 4},
        {&ownChoice, 8, 5, 8, 5},
        {&ownChoice, 572, 5, 9, 4},
        {&ownChoice, 575, 5, 40, 1},
        // Record targets: the skill's highest level replaces the slot's value.
        {&recordTargets, 7, 5, 7, 2},
        {&recordTargets, 8, 5, 8, 1},
        {&recordTargets, 572, 5, 9, 3},
        {&recordTargets, 540, 5, 540, 5},  // names no skill: the value stays
        {&both, 7, 5, 9, 3},
        {&bothNoChoice, 7, 5, -1, 4},
    };
    for (const auto& c : cases) {
        const TacticsSlot slot{.enabled = 1, .condition = 0, .target = 0, .action = c.action, .value = c.value};
        // Both functions resolve the same slot and must agree on the action. For skill 7 with both
        // switches on, the action becomes 9 first, and the target is then the level count of skill
        // 9, which is 3, not that of skill 7.
        EXPECT_EQ(GetTacticsActionId(c.actor, slot), c.id) << "action " << c.action;
        EXPECT_EQ(GetTacticsActionTarget(c.actor, slot), c.target) << "action " << c.action;
    }
}

// With the second argument set, the value of a skill slot is replaced by the skill's level count,
// 3 for skill 9. Action 540 has no skill record, so its 6 stays, and item codes do not change.
TEST_F(TacticsActionTest, TheElementCodeCanCarryTheSkillRecordsTarget) {
    const TacticsElementCode recordValue = GetTacticsElementCode({.action = 9, .value = 1}, true);
    EXPECT_EQ(recordValue.code, 9);
    EXPECT_EQ(recordValue.value, 3);
    EXPECT_EQ(GetTacticsElementCode({.action = 9, .value = 1}).value, 1);
    EXPECT_EQ(GetTacticsElementCode({.action = 540, .value = 6}, true).value, 6);
    EXPECT_EQ(GetTacticsElementCode({.action = 580, .value = 6}, true).code, 4676);
}

// Glyphs are grouped by text colour, so a count tells both what was drawn and in which colour.
// Spaces draw nothing, which is why the tactics change row has eight glyphs.
TEST(TacticsRowTest, TargetControlAndChangeRowsDrawTheirTextsInTheirColours) {
    test::RowDrawingRig rig;
    CTacticsTarget target;
    target.name = "ab";
    EXPECT_EQ(rig.Draw(target, 0)[0xff000000].size(), 2u);
    EXPECT_EQ(rig.Draw(target, CTacticsTarget::kGreyed)[0xffb0b0b0].size(), 2u);
    EXPECT_EQ(rig.ShapesIn(kRowMarkerColour), 0);

    CTacticsControl control;
    control.name = "abc";
    auto glyphs = rig.Draw(control, 0);
    ASSERT_EQ(glyphs[0xff008000].size(), 4u);  // "【制御】"
    ASSERT_EQ(glyphs[0xff000000].size(), 3u);
    // Both texts are measured from their first glyph, so the difference of 54 does not depend on
    // where the row starts.
    EXPECT_FLOAT_EQ(glyphs[0xff000000][0].left - glyphs[0xff008000][0].left, 60 - 6);
    EXPECT_EQ(rig.Draw(control, CTacticsControl::kGreyed)[0xffb0b0b0].size(), 3u);
    EXPECT_EQ(rig.ShapesIn(kRowMarkerColour), 2);

    // "【作戦 3 に変更】" for the third set (value 2).
    EXPECT_EQ(rig.Draw(const_cast<CElement&>(ResolveTacticsElement(2032)), 2)[0xff800080].size(), 8u);
}

}  // namespace
}  // namespace qm
