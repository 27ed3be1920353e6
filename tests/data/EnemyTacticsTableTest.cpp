#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace enemy_tactics_table_test {

constexpr int kFilledRows = 52;

const CTacticsSet& Row(int row) { return g_EnemyTacticsTable[static_cast<std::size_t>(row)]; }

int EnabledRules(const CTacticsSet& set) {
    int count = 0;
    for (const TacticsSlot& slot : set.slots) count += slot.enabled ? 1 : 0;
    return count;
}

bool IsSkill(std::int32_t action) { return action >= 0 && action < 512; }
bool IsItem(std::int32_t action) { return action >= kFirstUseItemAction && action < kFirstInvalidAction; }
bool IsControl(std::int32_t action) { return action >= kFirstControlAction && action < kFirstTacticsChangeAction; }
bool IsChange(std::int32_t action) { return action >= 3000; }

class EnemyTacticsTable : public ::testing::Test {
protected:
    void SetUp() override {
        InitComSkillTable();
        InitUseItemTable();
        InitEnemyTacticsTable();
    }

    void ExpectRow(int row, const std::vector<TacticsEntry>& rules) {
        const CTacticsSet& set = Row(row);
        for (std::size_t i = 0; i < set.slots.size(); ++i) {
            const TacticsSlot& slot = set.slots[i];
            SCOPED_TRACE(testing::Message() << "row " << row << " rule " << i + 1);
            if (i < rules.size()) {
                EXPECT_EQ(slot.enabled, 1);
                EXPECT_EQ(slot.condition, rules[i].condition);
                EXPECT_EQ(slot.target, rules[i].target);
                EXPECT_EQ(slot.action, rules[i].action);
                EXPECT_EQ(slot.value, rules[i].value);
            } else {
                EXPECT_EQ(slot.enabled, 0);
                EXPECT_EQ(slot.condition, -1);
                EXPECT_EQ(slot.target, -1);
                EXPECT_EQ(slot.action, -1);
                EXPECT_EQ(slot.value, 1);
            }
        }
    }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(EnemyTacticsTable, EachRowHoldsItsStatedNumberOfRulesFromTheFirstSlot) {
    const int counts[kFilledRows] = {16, 16, 16, 2,  10, 9,  4,  6,  6,  5,  8,  7,  8,  11, 4,  14, 15, 15,
                                     16, 16, 15, 14, 16, 15, 14, 14, 14, 13, 16, 16, 16, 16, 12, 11, 11, 10,
                                     12, 13, 10, 15, 16, 16, 16, 16, 16, 8,  13, 16, 16, 5,  11, 10};
    for (int row = 0; row < kEnemyTacticsCount; ++row) {
        const int expected = row < kFilledRows ? counts[row] : 0;
        EXPECT_EQ(EnabledRules(Row(row)), expected) << "row " << row;
        // Enabled rules come first, with no gap.
        for (int i = 0; i < kTacticsSlotCount; ++i)
            EXPECT_EQ(Row(row).slots[static_cast<std::size_t>(i)].enabled, i < expected ? 1 : 0)
                << "row " << row << " slot " << i;
    }
}

TEST_F(EnemyTacticsTable, TheRowsAfter51StayEmpty) {
    for (int row = kFilledRows; row < kEnemyTacticsCount; ++row) ExpectRow(row, {});
}

TEST_F(EnemyTacticsTable, RuleTotalsByKindAndTargetAreTheDesignedOnes) {
    int skills = 0, items = 0, controls = 0, changes = 0, other = 0;
    std::map<std::int32_t, int> targets;
    for (int row = 0; row < kFilledRows; ++row)
        for (const TacticsSlot& slot : Row(row).slots) {
            if (!slot.enabled) continue;
            ++targets[slot.target];
            if (IsSkill(slot.action)) ++skills;
            else if (IsItem(slot.action)) ++items;
            else if (IsControl(slot.action)) ++controls;
            else if (IsChange(slot.action)) ++changes;
            else ++other;
        }
    EXPECT_EQ(skills, 484);
    EXPECT_EQ(items, 9);
    EXPECT_EQ(controls, 90);
    EXPECT_EQ(changes, 53);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(targets, (std::map<std::int32_t, int>{{0, 71}, {1, 356}, {2, 16}, {3, 193}}));
}

// The 90 controls rank as the design gives them: "かつ" most often, then
// "のみ", then "７行目へ", each of the three strictly above every other control.
TEST_F(EnemyTacticsTable, ControlsRankAsDesigned) {
    std::map<std::int32_t, int> controls;
    int total = 0;
    for (int row = 0; row < kFilledRows; ++row)
        for (const TacticsSlot& slot : Row(row).slots)
            if (slot.enabled && IsControl(slot.action)) ++controls[slot.action], ++total;
    EXPECT_EQ(total, 90);
    constexpr std::int32_t kAnd = 2003, kOnly = 2001, kToRule7 = 2021;
    EXPECT_GT(controls[kAnd], controls[kOnly]);
    EXPECT_GT(controls[kOnly], controls[kToRule7]);
    for (const auto& [control, count] : controls)
        if (control != kAnd && control != kOnly && control != kToRule7) {
            EXPECT_LT(count, controls[kToRule7]) << "control " << control;
        }
}

TEST_F(EnemyTacticsTable, NamedSkillsItemsConditionsAndControlsExist) {
    for (int row = 0; row < kFilledRows; ++row)
        for (const TacticsSlot& slot : Row(row).slots) {
            if (!slot.enabled) continue;
            SCOPED_TRACE(testing::Message() << "row " << row << " action " << slot.action);
            EXPECT_GE(slot.condition, 0);
            EXPECT_LT(slot.condition, kNamedTacticsConditionCount);
            EXPECT_GE(slot.target, 0);
            EXPECT_LT(slot.target, kTacticsTargetCount);
            if (IsSkill(slot.action)) {
                const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(slot.action)];
                EXPECT_EQ(skill.id, slot.action) << "a skill with no row";
                EXPECT_GE(slot.value, 1);
                EXPECT_LE(slot.value, skill.levelCount) << "a level the skill does not have";
            } else if (IsItem(slot.action)) {
                const CUseItemData& item = g_UseItemTable[static_cast<std::size_t>(slot.action - kFirstUseItemId)];
                EXPECT_EQ(item.id, slot.action) << "an item with no row";
                EXPECT_EQ(slot.value, 0);
            } else if (IsControl(slot.action)) {
                // 2008 to 2015 are the unnamed control rows.
                EXPECT_TRUE(slot.action < 2008 || slot.action > 2015);
            } else {
                ASSERT_TRUE(IsChange(slot.action));
            }
        }
}

TEST_F(EnemyTacticsTable, ChangesOfTacticsGoWhereThePhasesSay) {
    // Row -> the sets it switches to (64: the enemy's own set).
    const std::map<int, std::set<std::int32_t>> switches = {
        {0, {64}},      {1, {64}},      {2, {64}},      {3, {64}},  {4, {64}},     {5, {64}},  {16, {17}},
        {17, {18}},     {18, {19}},     {20, {21, 22}}, {21, {20, 22}}, {23, {24, 25, 26}},   {24, {23}},
        {25, {23}},     {26, {23}},     {27, {28}},     {28, {29}}, {30, {31}},    {32, {33}}, {33, {34}},
        {34, {35}},     {36, {37}},     {37, {38}},     {38, {39}}, {40, {47}},    {41, {48}}, {42, {64}},
        {43, {64}},     {44, {64}},     {45, {49}},     {46, {64}}, {47, {64}},    {48, {64}}, {49, {50}},
        {50, {49, 64}}, {51, {64}},
    };
    const std::set<std::int32_t> shownNumbers = {3000, 3001, 3002, 3003, 3004, 3008, 3009, 3010, 3011};
    std::set<std::int32_t> used;
    for (int row = 0; row < kFilledRows; ++row) {
        std::set<std::int32_t> sets;
        for (const TacticsSlot& slot : Row(row).slots) {
            if (!slot.enabled || !IsChange(slot.action)) continue;
            sets.insert(slot.value);
            used.insert(slot.action);
            EXPECT_TRUE(shownNumbers.contains(slot.action)) << "row " << row << " action " << slot.action;
            EXPECT_EQ(slot.action == 3000, slot.value == 64) << "row " << row;
        }
        const auto found = switches.find(row);
        EXPECT_EQ(sets, found == switches.end() ? std::set<std::int32_t>{} : found->second) << "row " << row;
    }
    EXPECT_EQ(used, shownNumbers);
}

TEST_F(EnemyTacticsTable, UsableItemsStandInTheirRows) {
    const std::map<int, std::multiset<std::int32_t>> items = {
        {3, {576}}, {4, {587, 599, 600}}, {5, {602}}, {16, {594}}, {17, {593}}, {19, {593, 594}},
    };
    for (int row = 0; row < kFilledRows; ++row) {
        std::multiset<std::int32_t> used;
        for (const TacticsSlot& slot : Row(row).slots)
            if (slot.enabled && IsItem(slot.action)) used.insert(slot.action);
        const auto found = items.find(row);
        EXPECT_EQ(used, found == items.end() ? std::multiset<std::int32_t>{} : found->second) << "row " << row;
    }
}

TEST_F(EnemyTacticsTable, SetsGivenInFull) {
    ExpectRow(0, {{209, 3, 3000, 64},
                  {291, 3, 3000, 64},
                  {334, 2, 2001, 3},
                  {292, 3, 2021, 1},
                  {300, 1, 368, 3},
                  {293, 1, 369, 3},
                  {110, 1, 2000, 3},
                  {187, 3, 2027, 1},
                  {183, 3, 2025, 1},
                  {291, 1, 170, 3},
                  {96, 1, 358, 1},
                  {15, 1, 50, 1},
                  {239, 1, 139, 3},
                  {105, 1, 12, 1},
                  {100, 1, 11, 1},
                  {0, 3, 357, 1}});
    // Row 1 shares rules 1, 2 and 4 to 9 with row 0.
    ExpectRow(1, {{209, 3, 3000, 64},
                  {291, 3, 3000, 64},
                  {335, 2, 2001, 3},
                  {292, 3, 2021, 1},
                  {300, 1, 368, 3},
                  {293, 1, 369, 3},
                  {110, 1, 2000, 3},
                  {187, 3, 2027, 1},
                  {183, 3, 2025, 1},
                  {291, 1, 192, 2},
                  {96, 1, 194, 1},
                  {15, 1, 271, 3},
                  {239, 1, 329, 3},
                  {294, 1, 63, 2},
                  {105, 1, 61, 3},
                  {100, 1, 60, 3}});
    ExpectRow(3, {{187, 3, 3000, 64}, {0, 3, 576, 0}});
    ExpectRow(6, {{293, 1, 411, 3}, {293, 1, 24, 3}, {105, 1, 206, 3}, {0, 1, 19, 3}});
    ExpectRow(17, {{398, 3, 413, 2},
                   {444, 3, 3003, 18},
                   {176, 0, 2000, 1},
                   {334, 2, 2001, 1},
                   {360, 1, 229, 2},
                   {292, 1, 368, 3},
                   {291, 0, 145, 3},
                   {0, 3, 2002, 0},
                   {292, 0, 593, 0},
                   {97, 1, 358, 1},
                   {100, 1, 60, 3},
                   {105, 1, 61, 3},
                   {0, 0, 331, 3},
                   {292, 3, 252, 1},
                   {0, 1, 229, 2}});
}

// The phoenix moves through sets 6 to 15 by the count of its kills: each
// phase uses what a phoenix does, never the kendo strikes, sword arts, the
// black tortoise's shell or the first emperor's ban of the other sets.
TEST_F(EnemyTacticsTable, ThePhoenixPhasesUseAPhoenixsMoves) {
    // Fire breath, lava, feathers, the fire spells (the designed set 6 adds
    // its shots and its frenzy), the phoenix flame, the swift wings.
    const std::set<std::int32_t> phoenix = {209, 411, 186, 94, 98, 114, 171, 176, 24, 206, 19};
    for (int row = 6; row <= 15; ++row)
        for (const TacticsSlot& slot : Row(row).slots)
            if (slot.enabled && IsSkill(slot.action)) {
                EXPECT_TRUE(phoenix.contains(slot.action)) << "row " << row << " skill " << slot.action;
            }
    // Its phases heal and hasten its own side as well as strike.
    std::set<std::int32_t> used;
    for (int row = 7; row <= 15; ++row)
        for (const TacticsSlot& slot : Row(row).slots)
            if (slot.enabled && IsSkill(slot.action)) used.insert(slot.action);
    for (const std::int32_t skill : {209, 411, 186, 171, 176}) EXPECT_TRUE(used.contains(skill)) << skill;
}

TEST_F(EnemyTacticsTable, FillingTwiceGivesTheSameTable) {
    const auto first = g_EnemyTacticsTable;
    InitEnemyTacticsTable();
    for (int row = 0; row < kEnemyTacticsCount; ++row)
        for (int i = 0; i < kTacticsSlotCount; ++i) {
            const TacticsSlot& a = first[static_cast<std::size_t>(row)].slots[static_cast<std::size_t>(i)];
            const TacticsSlot& b = Row(row).slots[static_cast<std::size_t>(i)];
            EXPECT_TRUE(a.enabled == b.enabled && a.condition == b.condition && a.target == b.target &&
                        a.action == b.action && a.value == b.value)
                << "row " << row << " slot " << i;
        }
}

}  // namespace enemy_tactics_table_test
}  // namespace qm
