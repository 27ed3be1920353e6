/*
 * Checks the usable items in two forms: the written rows that UseItemRows yields, and the records
 * that InitUseItemTable leaves in g_UseItemTable. The row tests are plain TESTs that need no
 * filled table, while the record tests use the UseItemTable fixture, whose SetUp fills the skill,
 * material and item tables before each body. Record finds a filled record by id, and RowsById
 * finds the row to compare it with. Ids run from 572 to 603 with no row for 590, whose record must
 * keep its default values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "data/DataTables.h"
#include "data/UseItemTable.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace use_item_table_test {

constexpr std::int32_t kFirstId = 572;
constexpr std::int32_t kLastId = 603;
constexpr std::int32_t kSkippedId = 590;
constexpr std::int32_t kWeaponSkillRow = 572;  // the unit's own choice, not an item
constexpr std::int32_t kLastComSkill = 486;
constexpr std::int32_t kFirstMaterial = 684;
constexpr std::int32_t kLastMaterial = 927;

// The table starts at id 572, so 573 is element 1 and 603 is element 31. The index is not checked,
// so an id outside 572 to 603 must not be passed.
const CUseItemData& Record(std::int32_t itemId) { return g_UseItemTable[static_cast<std::size_t>(itemId - kFirstId)]; }

// The map holds the addresses of the rows, not copies, so the rows must outlive it. Were an id
// repeated, emplace would keep the first row.
std::map<std::int32_t, const UseItemRow*> RowsById() {
    std::map<std::int32_t, const UseItemRow*> rows;
    for (const UseItemRow& row : UseItemRows()) rows.emplace(row.id, &row);
    return rows;
}

::testing::AssertionResult IsHalfWidthKana(std::string_view reading) {
    // The loop below would accept an empty reading without testing a single byte.
    if (reading.empty()) return ::testing::AssertionFailure() << "empty reading";
    for (const char c : reading) {
        // Plain char may be signed, and then 0xa6 would read as -90 and fail the range test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0xa6 || byte > 0xdf)
            return ::testing::AssertionFailure() << "\"" << Cp932ToUtf8(reading) << "\" is not half-width kana";
    }
    return ::testing::AssertionSuccess();
}

// The usable items with the command skills and materials they name.
class UseItemTable : public ::testing::Test {
protected:
    void SetUp() override {
        InitComSkillTable();
        InitMaterialTable();
        InitUseItemTable();
    }

private:
    test::CatalogueSnapshot saved_;
};

TEST(UseItemRows, IdsRiseThroughTheRangeLeavingOut590) {
    // Starting one below 572 lets the first row pass the strict comparison.
    std::int32_t previous = kFirstId - 1;
    for (const UseItemRow& row : UseItemRows()) {
        EXPECT_GT(row.id, previous) << "ids out of order or repeated";
        EXPECT_LE(row.id, kLastId);
        EXPECT_NE(row.id, kSkippedId);
        previous = row.id;
    }
    // 572 to 603 is 32 ids, and less 590 that leaves 31. As the ids rise strictly inside the
    // range, this count proves that no other id is missing.
    EXPECT_EQ(UseItemRows().size(), 31u);
}

TEST(UseItemRows, ColumnsWithinTheirRanges) {
    for (const UseItemRow& row : UseItemRows()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(IsHalfWidthKana(row.reading));
        // A row with a reading must sort ahead of a record that keeps the default key.
        EXPECT_LT(SortKeyFromReading(row.reading), kUnsortedKey);
        EXPECT_GE(row.grade, 0);
        EXPECT_LE(row.grade, 3);
        EXPECT_GE(row.item.iconColumn, 31);
        EXPECT_LE(row.item.iconColumn, 36);
        // Comparing two truth values tests both directions: row 572 has icon column 36, and no
        // other row has it.
        EXPECT_EQ(row.item.iconColumn == 36, row.id == kWeaponSkillRow);
        EXPECT_GE(row.item.useCost, row.id == kWeaponSkillRow ? 0 : 1);
        EXPECT_LE(row.item.useCost, 100);
        EXPECT_EQ(row.item.recipe.empty(), row.id == kWeaponSkillRow);
        EXPECT_LE(row.item.recipe.size(), 9u);
    }
}

TEST_F(UseItemTable, WrittenRowsAndTheDefaultRecordOf590) {
    const std::map<std::int32_t, const UseItemRow*> rows = RowsById();
    // Walking the ids rather than the rows brings 590 into the check.
    for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        const CUseItemData& record = Record(id);
        if (id == kSkippedId) {
            EXPECT_EQ(record.id, kNoItem);
            EXPECT_STREQ(record.GetText(), "");
            EXPECT_EQ(record.kindFlags, 0u);
            EXPECT_EQ(record.sortKey, kUnsortedKey);
            EXPECT_TRUE(record.recipe.empty());
            EXPECT_EQ(record.grade, 0);
            EXPECT_EQ(record.action, 0);
            EXPECT_EQ(record.power, 0);
            EXPECT_EQ(record.secondValue, 0);
            continue;
        }
        // For an id without a row, at throws and so fails the test instead of giving a null
        // pointer to read through.
        const UseItemRow& row = *rows.at(id);
        EXPECT_EQ(record.id, id);
        EXPECT_STREQ(record.GetText(), row.item.name);
        EXPECT_EQ(record.kindFlags, 0x100000u);
        EXPECT_EQ(record.jobMask, 0);
        EXPECT_EQ(record.uncraftable, 0) << "listed as craftable, with or without a recipe";
        EXPECT_EQ(record.sortKey, SortKeyFromReading(row.reading));
    }
}

TEST_F(UseItemTable, ItemsPerformExistingItemSkills) {
    for (const UseItemRow& row : UseItemRows()) {
        SCOPED_TRACE(row.id);
        const std::int32_t action = Record(row.id).action;
        // These two bounds end the test before a bad action can index outside the skill table.
        ASSERT_GE(action, 0);
        ASSERT_LE(action, kLastComSkill);
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(action)];
        EXPECT_EQ(skill.id, action);
        // An item's values reach the skill through its item-use entry.
        if (row.id != kWeaponSkillRow) {
            EXPECT_NE(skill.effectMask & kEffectItemUse, 0u) << "skill " << action;
        }
    }
}

TEST_F(UseItemTable, RecipesNameExistingMaterials) {
    for (const UseItemRow& row : UseItemRows()) {
        SCOPED_TRACE(row.id);
        for (const ItemAmount& pair : Record(row.id).recipe) {
            EXPECT_GT(pair.count, 0);
            ASSERT_GE(pair.itemId, kFirstMaterial);
            ASSERT_LE(pair.itemId, kLastMaterial);
            const CMaterialData& material = g_MaterialTable[static_cast<std::size_t>(pair.itemId - kFirstMaterialId)];
            EXPECT_EQ(material.id, pair.itemId);
            EXPECT_STRNE(material.GetText(), "");
        }
    }
}

TEST_F(UseItemTable, RowsGivenInFull) {
    struct Known {
        std::int32_t id;
        const char* name;
        std::int32_t grade, icon, action, power, second, cost;
        std::vector<ItemAmount> recipe;
        // In these rows the cell is 200, plus 100 times the grade, plus the icon column: grade 3
        // with column 31 gives 531. Row 572 is the exception, its cell being the bare column 36.
        std::int32_t iconCell;
    };
    const Known known[] = {
        {572, "【 武器固有技 】", 0, 36, 0, 0, 0, 0, {}, 36},
        {573, "薬草", 0, 31, 27, 200, 0, 20, {{684, 5}}, 231},
        {576, "神秘のキノコ", 3, 31, 27, 99999, 0, 20, {{836, 10}}, 531},
        {582, "元気の草", 2, 32, 29, 269419519, 0, 20, {{806, 2}, {837, 5}}, 432},
        {589, "特爆トマト", 3, 33, 30, 15000, 0, 20, {{691, 10}}, 533},
        {592, "反撃サボテン", 1, 34, 278, 60, 100, 20, {{701, 10}, {815, 5}}, 334},
        {602, "石枯の花", 3, 35, 288, 0, 0, 30, {{818, 5}, {837, 5}}, 535},
        {603, "めがね草", 0, 34, 31, -1073741824, 2, 5, {{700, 5}, {718, 1}}, 234},
    };
    for (const Known& row : known) {
        SCOPED_TRACE(row.id);
        const CUseItemData& record = Record(row.id);
        EXPECT_EQ(Cp932ToUtf8(record.GetText()), Cp932ToUtf8(row.name));
        EXPECT_EQ(record.grade, row.grade);
        EXPECT_EQ(record.iconColumn, row.icon);
        EXPECT_EQ(record.action, row.action);
        EXPECT_EQ(record.power, row.power);
        EXPECT_EQ(record.secondValue, row.second);
        EXPECT_EQ(record.useCost, row.cost);
        ASSERT_EQ(record.recipe.size(), row.recipe.size());
        for (std::size_t i = 0; i < row.recipe.size(); ++i) {
            EXPECT_EQ(record.recipe[i].itemId, row.recipe[i].itemId);
            EXPECT_EQ(record.recipe[i].count, row.recipe[i].count);
        }
        EXPECT_EQ(record.GetIcon(), row.iconCell);
    }
    // 603's power is the bit pattern 0xc0000000.
    EXPECT_EQ(static_cast<std::uint32_t>(Record(603).power), 0xc0000000u);
}

// The first byte of a reading weighs most, so comparing two keys compares the readings byte by
// byte. The four places of seven bits fill 28 bits, and a voicing mark takes up a place of its
// own.
TEST_F(UseItemTable, SortKeysOfReadings) {
    // "ﾔｸｿｳ": 0x54, 0x38, 0x3f, 0x33 at bits 21, 14, 7 and 0.
    EXPECT_EQ(Record(573).sortKey, 0xa8e1fb3);
    // "ｲｼｺﾛ" (585) sorts after "ｲｼｶﾞﾚﾉﾊﾅ" (602): third bytes ｺ 0x3a and ｶ 0x36.
    EXPECT_GT(Record(585).sortKey, Record(602).sortKey);
    // Only the first four bytes of "ｶﾞﾗｽﾉﾊﾅ" count: ｶ 0x36, ﾞ 0x5e, ﾗ 0x57, ｽ 0x3d.
    EXPECT_EQ(Record(594).sortKey, 0x6d7abbd);
}

}  // namespace use_item_table_test
}  // namespace qm
