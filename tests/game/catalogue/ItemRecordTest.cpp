/*
 * Checks how item records derive their fields and sort keys from what the writers are given. A
 * test writes records into the global kind tables through their Set methods, sets upgrade levels,
 * stock or marks in the game record where the answer depends on them, and reads back fields, icons
 * and keys. A smaller key sorts earlier, so higher counts and values are subtracted from a base.
 * The fixture holds a catalogue snapshot and clears the game record after each test, because both
 * the tables and the record are globals that outlive a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

// The snapshot member is built before the test body runs, so it precedes the body's writes to the
// tables. GoogleTest calls TearDown before it destroys the fixture, so the game record is emptied
// first and the snapshot goes afterwards.
class ItemRecordTest : public ::testing::Test {
protected:
    void TearDown() override { g_GameRecord = {}; }

    // The levels are indexed by item id, not by the slot in the kind table: the armour in slot 0
    // is found at 224. The level counts upgrades made, so 0 is the first stage and 1 the second.
    static void SetUpgradeLevel(std::int32_t itemId, int level) {
        g_GameRecord.upgradeLevels[static_cast<std::size_t>(itemId)].Set(level);
    }

    test::CatalogueSnapshot catalogue_;
};

// Four bytes of seven bits fill 28 bits, so the highest key a reading can give is 0x0fffffff. The
// 0x7fffffff for an empty or null reading lies above that, so an item without a reading cannot tie
// with one that has any.
TEST(ItemSortKey, ComesBytewiseFromTheReading) {
    struct Case {
        const char* reading;
        std::int32_t expected;
    };
    // Seven bits a byte, the first byte highest: "AB" is 0x41 at bit 21 and
    // 0x42 at bit 14, 0x08200000 + 0x00108000.
    const Case cases[] = {
        {"A", 0x08200000},
        {"", 0x7fffffff},
        {nullptr, 0x7fffffff},
        {"AB", 0x08308000},
        {"ABCDE", 0x0830a1c4},        // four bytes only: + 0x43 at bit 7 (0x2180) + 0x44
        {"\x83\x41\x83\x43", 0x007041c3},  // two kana: 0x83 keeps its low 7 bits, 0x03
        {"\xb1\xb2", 0x062c8000},       // half-width kana: 0x31 and 0x32
        {"\xff\xff\xff\xff", 0x0fffffff},
    };
    for (const Case& c : cases) EXPECT_EQ(SortKeyFromReading(c.reading), c.expected) << (c.reading ? c.reading : "null");
}

// A byte the reading lacks counts as zero, which puts a prefix before its longer forms: "A" is
// 0x08200000, "AB" 0x08308000, and "B" follows at 0x08400000.
TEST(ItemSortKey, OrdersReadingsAsADictionaryAndLeavesNoReadingLast) {
    std::vector<const char*> readings{"B", "", "ABC", "A", "AB", "BA"};
    std::stable_sort(readings.begin(), readings.end(), [](const char* a, const char* b) {
        return SortKeyFromReading(a) < SortKeyFromReading(b);
    });
    EXPECT_EQ(readings, (std::vector<const char*>{"A", "AB", "ABC", "B", "BA", ""}));
}

// A slot is the id less the first id of its range, so the cases take both ends of the ranges: 319
// - 224 is armour slot 95, 571 - 320 accessory slot 251, 603 - 572 use item slot 31 and 927 - 604
// material slot 323.
TEST_F(ItemRecordTest, ItemTablePointsEachIdRangeAtItsKindTable) {
    // One written hunt request; the other request slots stay empty.
    g_RareInfoTable = {};
    g_RareInfoTable[0].Set(928, 4, nullptr, 0, {});
    // The request is written before the table is filled, since a request slot left empty gets a
    // null entry: 928 points at its record while 1023 stays null.
    FillItemTable();
    struct Case {
        std::int32_t id;
        const CItemData* expected;
    };
    const Case cases[] = {
        {0, &g_WeaponTable[0]},       {223, &g_WeaponTable[223]},     {224, &g_ArmorTable[0]},
        {319, &g_ArmorTable[95]},     {320, &g_AccessoryTable[0]},    {571, &g_AccessoryTable[251]},
        {572, &g_UseItemTable[0]},    {603, &g_UseItemTable[31]},     {604, &g_MaterialTable[0]},
        {927, &g_MaterialTable[323]}, {928, &g_RareInfoTable[0]},     {1023, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g_ItemTable[static_cast<std::size_t>(c.id)], c.expected) << c.id;
        EXPECT_EQ(FindItem(c.id), c.expected) << c.id;
    }
    // kNoItem is a valid id with a record of its own, but ids outside the table, on either side,
    // give null. Code that takes ids from elsewhere has to handle both answers.
    EXPECT_EQ(FindItem(kNoItem), &g_NoItemRecord);
    EXPECT_EQ(FindItem(-1), nullptr);
    EXPECT_EQ(FindItem(kItemCount), nullptr);
}

// The writer takes no kind: kindFlags and the valuable mark are derived together and have to
// agree. The last argument is the place in the list, counted from 604, so 7 gives 611 whatever the
// id.
TEST_F(ItemRecordTest, MaterialWriterSetsOrderKindAndSortKey) {
    g_MaterialTable[10].Set(614, "A", "ore", 7);
    g_MaterialTable[90].Set(694, "", "dust", 3);
    const CMaterialData& valuable = g_MaterialTable[10];
    EXPECT_EQ(valuable.id, 614);
    EXPECT_STREQ(valuable.text, "ore");
    EXPECT_EQ(valuable.GetListOrder(), 611);
    EXPECT_EQ(valuable.kindFlags, CMaterialData::kValuableKind);
    EXPECT_EQ(valuable.valuable, 1);
    EXPECT_EQ(valuable.sortKey, 0x08200000);  // "A"
    const CMaterialData& plain = g_MaterialTable[90];
    EXPECT_EQ(plain.kindFlags, CMaterialData::kMaterialKind);
    EXPECT_EQ(plain.valuable, 0);
    EXPECT_EQ(plain.sortKey, 0x7fffffff);
}

TEST_F(ItemRecordTest, SortKeysByListOrderReadingCountAndNewness) {
    g_MaterialTable[0].Set(604, "B", "held once", 5);
    g_MaterialTable[1].Set(605, "A", "held three times", 5);
    g_GameRecord.stock[604].Set(1);
    g_GameRecord.stock[605].Set(2);
    g_GameRecord.spoilsBag.entries[605].Set(1);  // what an expedition carries counts as held
    g_GameRecord.newItemMarks[605] = 1;
    const CItemData& once = g_MaterialTable[0];
    const CItemData& thrice = g_MaterialTable[1];
    // Added to the key of a record that the mode does not select, which moves it behind the
    // selected ones. 609 + kOutside is 0x7fffffff - 9391, so it still fits 32 bits and stays ahead
    // of the no-item record's 0x7fffffff. That holds as long as the list order is below 10000.
    constexpr std::int32_t kOutside = 0x7fffffff - 10000;
    struct Case {
        std::int32_t mode;
        std::int32_t once;
        std::int32_t thrice;
    };
    // Both records share list order 609, so differences come from the mode alone. Each piece held
    // takes 10000 off the key: one piece gives 609 - 10000, three give 609 - 30000. The newly
    // obtained mode leaves the marked record at its plain 609 and pushes the unmarked one outside.
    const Case cases[] = {
        {kSortByListOrder, 609, 609},
        {kSortByReading, 0x08400000, 0x08200000},  // "B", "A"
        {kSortByCountHeld | 0x12, 609 - 10000 + kOutside, 609 - 30000 + kOutside},
        {kSortByNewlyObtained, 609 + kOutside, 609},
        {0x1000, 609 + kOutside, 609 + kOutside},
        {kSortByAddedStatus, 609 + kOutside, 609 + kOutside},  // plain items know no attributes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(once.GetSortKey(c.mode), c.once) << std::hex << c.mode;
        EXPECT_EQ(thrice.GetSortKey(c.mode), c.thrice) << std::hex << c.mode;
        EXPECT_EQ(g_NoItemRecord.GetSortKey(c.mode), 0x7fffffff) << std::hex << c.mode;
    }
    // Without the kind bits in the mode, the two pieces of difference are still worth 2 x 10000.
    // Comparing the difference keeps the check independent of an offset common to both keys.
    EXPECT_EQ(once.GetSortKey(kSortByCountHeld) - thrice.GetSortKey(kSortByCountHeld), 20000);
}

// The first stage doubles as the creation stage: its recipe becomes the weapon's own recipe, and
// having one keeps uncraftable at 0. The second stage is reached by raising the upgrade level in
// the game record, without writing the weapon again.
TEST_F(ItemRecordTest, WeaponWriterKeepsStagesRecipesAndAttributes) {
    g_WeaponTable[5].Set(5, {.name = "sword", .reading = "A", .kindFlags = 0x1, .jobMask = 3, .minRange = 1,
                             .maxRange = 2, .weaponSkill = 40, .weaponSkillLevel = 2, .baseLevel = 1,
                             .stages = {{.mainValue = 100, .activeAttributes = 1, .elements = 0x10,
                                         .recipe = {{604, 2}, {kNoItem, 0}, {605, 1}}},
                                        {.mainValue = 130, .activeAttributes = 2, .elements = 0x30, .recipe = {{606, 4}}}},
                             .attributes = {{2, 5, 0}, {256, 87, 0}}});
    const CWeaponData& weapon = g_WeaponTable[5];
    EXPECT_EQ(weapon.id, 5);
    EXPECT_STREQ(weapon.text, "sword");
    EXPECT_EQ(weapon.sortKey, 0x08200000);  // "A"
    ASSERT_EQ(weapon.stages.size(), 2u);
    ASSERT_EQ(weapon.recipe.size(), 2u);  // the placeholder pair is dropped
    EXPECT_EQ(weapon.recipe[1].itemId, 605);
    EXPECT_EQ(weapon.stages[1].recipe.size(), 1u);
    EXPECT_EQ(weapon.uncraftable, 0);
    EXPECT_EQ(weapon.attributes.size(), 2u);
    EXPECT_EQ(weapon.GetOneHandOnlyLevel(), 1);  // a level of 0 counts as 1

    // The stage's main value answers for parameter 2 by itself; the attribute {2, 5, 0} does not
    // add its 5 here. ElementMask keeps the stage's elements that are also in the argument, so
    // 0x30 asked with 0x20 gives 0x20.
    EXPECT_EQ(weapon.ParameterValue(2), 100);
    EXPECT_EQ(weapon.ElementMask(0xff), 0x10u);
    EXPECT_EQ(weapon.QueryState(0, 0), 0);
    SetUpgradeLevel(5, 1);
    EXPECT_EQ(weapon.ParameterValue(2), 130);
    EXPECT_EQ(weapon.ParameterValue(3), 0);
    EXPECT_EQ(weapon.ElementMask(0x20), 0x20u);
    EXPECT_EQ(weapon.QueryState(0, 0), 1);
    // The stored level may exceed the stages written, so the stage is held at the last one, index
    // 1. Level adds the stage to the base level: 1 + 1 = 2.
    SetUpgradeLevel(5, 9);  // beyond the last stage: the last stage
    EXPECT_EQ(weapon.CurrentStage(), 1);
    EXPECT_EQ(weapon.Level(), 2);
}

// Input beyond a limit is cut off, not refused: 12 recipe pairs become 9, 70 attributes 64 and 8
// stages 6. Repeated pairs of the same item are kept as separate entries, so the 9 left all name
// item 604.
TEST_F(ItemRecordTest, WriterLimitsRecipesStagesAndAttributes) {
    std::vector<ItemAmount> longRecipe(12, ItemAmount{604, 1});
    std::vector<ItemAttribute> manyAttributes(70, ItemAttribute{0, 1, 0});
    std::vector<UpgradeStageDef> manyStages(8, UpgradeStageDef{.mainValue = 5, .activeAttributes = 0, .recipe = {}});
    g_AccessoryTable[0].Set(320, 0x2000, {.recipe = longRecipe, .attributes = manyAttributes});
    g_ArmorTable[0].Set(224, {.kindFlags = 0x100, .stages = manyStages});
    EXPECT_EQ(g_AccessoryTable[0].recipe.size(), 9u);
    EXPECT_EQ(g_AccessoryTable[0].attributes.size(), 64u);
    EXPECT_EQ(g_ArmorTable[0].stages.size(), 6u);
    EXPECT_EQ(g_ArmorTable[0].uncraftable, 1);  // no creation recipe at all
}

// An attribute of kind 256 that grants skill 21 or 26 marks the item two-handed, wherever it
// stands in the list. A weapon also needs kind 0x1, while armour takes the flag under 0x8 too. The
// same slots are written again for each case, so the writer has to set the flag anew: the third
// case finds the weapon's 1 from the second and must leave 0.
TEST_F(ItemRecordTest, TwoHandedFlagFromAutoSkillGrants) {
    struct Case {
        std::uint32_t kind;
        std::int32_t grantedSkill;
        std::uint8_t weaponFlag;
        std::uint8_t armourFlag;
    };
    const Case cases[] = {
        {0x1, 21, 1, 1}, {0x1, 26, 1, 1}, {0x8, 21, 0, 1}, {0x1, 22, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<ItemAttribute> grant = {{7, 1, 0}, {256, c.grantedSkill, 1}};
        g_WeaponTable[1].Set(1, {.kindFlags = c.kind, .stages = {{.mainValue = 1}}, .attributes = grant});
        g_ArmorTable[1].Set(225, {.kindFlags = c.kind, .stages = {{.mainValue = 1}}, .attributes = grant});
        EXPECT_EQ(g_WeaponTable[1].twoHanded, c.weaponFlag) << c.kind << " " << c.grantedSkill;
        EXPECT_EQ(g_ArmorTable[1].twoHanded, c.armourFlag) << c.kind << " " << c.grantedSkill;
    }
}

// A weapon's icon is its level plus an offset for its kind, 10 for kind 0x4 and none for 0x1, so
// an upgrade changes the icon. Records whose kind gives no icon of their own share 69 with the
// no-item record.
TEST_F(ItemRecordTest, IconsByKindLevelAndColumn) {
    const std::vector<UpgradeStageDef> twoStages = {{.mainValue = 1, .recipe = {{604, 1}}}, {.mainValue = 2}};
    g_WeaponTable[0].Set(0, {.kindFlags = 0x4, .baseLevel = 1, .stages = twoStages});
    g_WeaponTable[1].Set(1, {.kindFlags = 0x1, .baseLevel = 4, .stages = twoStages});
    g_WeaponTable[2].Set(2, {.kindFlags = 0x1, .baseLevel = 4, .stages = {{.mainValue = 1}, {.mainValue = 2}}});
    g_ArmorTable[0].Set(224, {.kindFlags = 0, .stages = {{.mainValue = 1}}});
    g_AccessoryTable[0].Set(320, 0x2000, {});
    g_AccessoryTable[1].Set(321, 0x1000 | 0x8000, {});
    g_AccessoryTable[2].Set(322, 0x1, {});
    g_UseItemTable[0].Set(572, 1, "", {.iconColumn = 7});
    g_UseItemTable[1].Set(573, 1, "", {.iconColumn = 3});
    g_MaterialTable[0].Set(604, "", "", 0);
    EXPECT_EQ(g_WeaponTable[0].GetIcon(), 1 + 10);
    SetUpgradeLevel(0, 1);
    EXPECT_EQ(g_WeaponTable[0].GetIcon(), 2 + 10);
    EXPECT_EQ(g_WeaponTable[1].GetIcon(), 4);
    // Both weapons now stand at level 4 + 1 = 5. They differ just in the recipe of their first
    // stage, so that recipe alone chooses between 604 and 504.
    SetUpgradeLevel(1, 1);
    SetUpgradeLevel(2, 1);
    EXPECT_EQ(g_WeaponTable[1].GetIcon(), 604);  // craftable, beyond level 4
    EXPECT_EQ(g_WeaponTable[2].GetIcon(), 504);  // found only, beyond level 4
    EXPECT_EQ(g_ArmorTable[0].GetIcon(), 69);
    EXPECT_EQ(g_AccessoryTable[0].GetIcon(), 61);
    EXPECT_EQ(g_AccessoryTable[1].GetIcon(), 60);
    EXPECT_EQ(g_AccessoryTable[2].GetIcon(), 69);
    EXPECT_EQ(g_UseItemTable[0].GetIcon(), 7);
    EXPECT_EQ(g_UseItemTable[1].GetIcon(), 303);
    EXPECT_EQ(g_MaterialTable[0].GetIcon(), 59);
    EXPECT_EQ(g_NoItemRecord.GetIcon(), 69);
}

// The mode's low byte names a parameter, or 0xff to sort by the item's own kind, with the group
// placed from bit 28 up so that values cannot cross groups. The value is subtracted from
// 0x1800000: the armour's 40 plus its attribute's 10 gives 0x1800000 - 50. A percentage counts
// from 0x800000 instead, and a negative one lands above that middle, so -20 becomes 0x800014 and
// is lifted behind the positive ones.
TEST_F(ItemRecordTest, KindValueKeysPutHigherValuesFirstWithinKindGroups) {
    g_WeaponTable[0].Set(0, {.kindFlags = 0x1, .stages = {{.mainValue = 120}}});
    g_ArmorTable[0].Set(224, {.kindFlags = 0x100, .stages = {{.mainValue = 40}}, .attributes = {{3, 10, 0}}});
    g_AccessoryTable[0].Set(320, 0x4000, {.attributes = {{4, 20, 1}, {5, 7, 0}}});
    g_AccessoryTable[1].Set(321, 0x4000, {.attributes = {{4, -20, 1}}});
    g_AccessoryTable[2].Set(322, 0, {.attributes = {{4, 20, 0}}});
    struct Case {
        const CItemData* record;
        std::int32_t mode;
        std::int32_t expected;
    };
    const Case cases[] = {
        {&g_WeaponTable[0], 0x4ff, 0x017fff88},                           // 0x1800000 - 120
        {&g_ArmorTable[0], 0x4ff, 0x117fffce},                            // group 1 at bit 28, 0x1800000 - 50
        {&g_AccessoryTable[0], 0x4ff, 0x307fffec},  // group 3, 0x7fffec: a percentage drops the top bits
        {&g_AccessoryTable[1], 0x4ff, 0x32800014},  // group 3, 0x800014 past the middle: lifted by 0x2000000
        {&g_AccessoryTable[2], 0x4ff, 0x7fffffff},                          // no kind to sort by
        {&g_AccessoryTable[0], 0x405, 0x017ffff9},                          // parameter chosen: group 0, 0x1800000 - 7
        {&g_WeaponTable[0], 0x403, 0x1800000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record->GetSortKey(c.mode), c.expected) << c.record->id << " " << std::hex << c.mode;
}

// The figure weighs 100 and the number of covered statuses or elements 1, the sum times 100:
// amount 30 on one status gives 3001 x 100. Element figures carry another 10000, so 50 on two
// elements gives 15002. With 255 for any, 49 less the lowest covered number is taken off as well:
// status 3 gives 46, element 1 gives 48. With one number chosen the coverage counts as 1 and a
// fixed 50 is taken off, as 0x3fffffcd is 0x3fffffff - 50. No match leaves 0x3fffffff, behind
// every match.
TEST_F(ItemRecordTest, AttributeKeysRankByFigureAndCoverage) {
    g_AccessoryTable[0].Set(320, 0x2000, {.attributes = {{65, 0x8, 30}}});
    g_AccessoryTable[1].Set(321, 0x2000, {.attributes = {{32, 0x6, 50}}});
    // Two attributes of the same kind are joined: their masks cover numbers 0 and 1 together, but
    // the smaller amount, 10, is the figure, which gives 10 x 100 + 2 = 1002.
    g_AccessoryTable[2].Set(322, 0x2000, {.attributes = {{64, 0x1, 10}, {64, 0x3, 40}}});
    g_WeaponTable[0].Set(0, {.kindFlags = 0x1, .stages = {{.mainValue = 1, .elements = 0x4}}});
    struct Case {
        const CItemData* record;
        std::int32_t mode;
        std::int32_t expected;
    };
    const Case cases[] = {
        {&g_AccessoryTable[0], kSortByAddedStatus | 3, 0x3fffffcd - 3001 * 100},
        {&g_AccessoryTable[0], kSortByAddedStatus | 255, 0x3fffffff - 3001 * 100 - 46},
        {&g_AccessoryTable[0], kSortByAddedStatus | 2, 0x3fffffff},
        {&g_AccessoryTable[0], kSortByStatusResistance | 255, 0x3fffffff},    // no attribute of that key
        {&g_AccessoryTable[0], kSortByAddedStatus | 200, 0x3fffffff},         // no status that high
        {&g_AccessoryTable[1], kSortByElementDefence | 255, 0x3fffffff - 15002 * 100 - 48},
        {&g_AccessoryTable[1], kSortByElementDefence | 1, 0x3fffffcd - 15001 * 100},
        {&g_AccessoryTable[2], kSortByStatusResistance | 255, 0x3fffffff - 1002 * 100 - 49},  // the smallest figure
        {&g_WeaponTable[0], kSortByElementAttack | 2, 0x3fffffcd - 10001 * 100},  // its own element
        {&g_WeaponTable[0], kSortByElementAttack | 0, 0x3fffffff},
        {&g_WeaponTable[0], kSortByElementStrength | 255, 0x3fffffff},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record->GetSortKey(c.mode), c.expected) << c.record->id << " " << std::hex << c.mode;
}

}  // namespace
}  // namespace qm
