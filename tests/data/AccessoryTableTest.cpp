// The accessory table: every row's ids, kinds, recipes, attributes and
// readings against the table's stated ranges and the tables it names, the
// catalogue order, and the rows the design gives in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/AccessoryTable.h"
#include "data/DataTables.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace accessory_table_test {

constexpr std::array kDefaultIds = {322, 327, 343, 344, 345, 354, 377, 393, 408, 425, 432, 440, 441,
                                    443, 446, 450, 455, 467, 470, 471, 474, 475, 479, 486, 487, 495,
                                    503, 504, 519, 528, 529, 534, 535, 540, 541, 546, 556, 557};

const CAccessoryData& Accessory(std::int32_t id) {
    return g_AccessoryTable[static_cast<std::size_t>(id - kFirstAccessoryId)];
}

bool Named(const CItemData* item) { return item != nullptr && item->GetText()[0] != '\0'; }

bool IsHalfWidthKana(const char* reading) {
    const std::string text = reading;
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xa6 && byte <= 0xdf;
    });
}

// A recipe names a material of the material table.
bool NamesExistingMaterial(std::int32_t id) { return id >= 684 && id <= 872 && Named(FindItem(id)); }

// An auto-skill grant names a row of the auto-skill table.
bool NamesExistingAutoSkill(std::int32_t id) {
    return id >= 0 && id <= 297 && g_AutoSkillTable[static_cast<std::size_t>(id)].id == id;
}

// The kind of an id by the ranges the kinds take.
std::uint32_t KindOfId(std::int32_t id) {
    if (id <= 351) return 0x2000;
    if (id <= 383) return 0x4000;
    if (id <= 415) return 0x8000;
    if (id <= 447) return 0x10000;
    if (id <= 469) return 0x20000;
    if (id <= 518) return 0x40000;
    if (id <= 527) return 0x80000;
    return 0x1000;
}

class AccessoryTable : public ::testing::Test {
protected:
    void SetUp() override {
        InitAutoSkillTable();
        InitMaterialTable();
        InitAccessoryTable();
        FillItemTable();
    }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(AccessoryTable, RowsFillTheirIdsAndTheGapsHoldDefaultRecords) {
    std::set<std::int32_t> ids;
    std::map<std::uint32_t, int> kinds;
    for (const AccessoryRow& row : AccessoryRows()) {
        EXPECT_TRUE(ids.insert(row.id).second) << "twice: " << row.id;
        EXPECT_EQ(row.kind, KindOfId(row.id)) << row.id;
        ++kinds[row.kind];
    }
    EXPECT_EQ(ids.size(), 200u);
    const std::map<std::uint32_t, int> expectedKinds = {{0x2000, 27}, {0x4000, 30}, {0x8000, 30}, {0x10000, 26},
                                                        {0x20000, 19}, {0x40000, 39}, {0x80000, 8}, {0x1000, 21}};
    EXPECT_EQ(kinds, expectedKinds);
    for (std::int32_t id = 320; id <= 571; ++id) {
        SCOPED_TRACE(id);
        const CAccessoryData& accessory = Accessory(id);
        EXPECT_EQ(FindItem(id), &accessory);
        const bool isDefault = id >= 558 || std::ranges::count(kDefaultIds, id) != 0;
        EXPECT_EQ(ids.contains(id), !isDefault);
        if (isDefault) {
            // The id that means no item, as in the weapon and armour tables'
            // empty records: 0 would be the bronze sword's id, read back by
            // whatever takes an id from the record it was handed.
            EXPECT_EQ(accessory.id, kNoItem);
            EXPECT_STREQ(accessory.GetText(), "");
            EXPECT_EQ(accessory.sortKey, kUnsortedKey);
            EXPECT_EQ(accessory.kindFlags, 0u);
            EXPECT_TRUE(accessory.attributes.empty());
        } else {
            EXPECT_EQ(accessory.id, id);
            EXPECT_EQ(accessory.kindFlags, KindOfId(id));
        }
    }
}

TEST_F(AccessoryTable, RecipesNameExistingMaterials) {
    int uncraftable = 0;
    for (const AccessoryRow& row : AccessoryRows()) {
        SCOPED_TRACE(row.id);
        const CAccessoryData& accessory = Accessory(row.id);
        uncraftable += accessory.uncraftable;
        EXPECT_EQ(accessory.uncraftable, row.def.recipe.empty() ? 1 : 0);
        EXPECT_LE(accessory.recipe.size(), 7u);
        for (const ItemAmount& pair : accessory.recipe) {
            EXPECT_TRUE(NamesExistingMaterial(pair.itemId)) << pair.itemId;
            EXPECT_GE(pair.count, 2);
            EXPECT_LE(pair.count, 999);
        }
    }
    EXPECT_EQ(uncraftable, 47);
    // The grey mask and the carved charm need nothing and can still be made.
    for (std::int32_t id : {399, 472}) {
        EXPECT_TRUE(Accessory(id).recipe.empty()) << id;
        EXPECT_EQ(Accessory(id).uncraftable, 0) << id;
    }
    EXPECT_EQ(Accessory(346).uncraftable, 1);
}

TEST_F(AccessoryTable, AttributesUseKnownKeysAndGrantExistingAutoSkills) {
    const std::set<std::int32_t> keys = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33, 34, 64, 65, 256};
    int grants = 0;
    for (const AccessoryRow& row : AccessoryRows()) {
        SCOPED_TRACE(row.id);
        const CAccessoryData& accessory = Accessory(row.id);
        EXPECT_GE(accessory.attributes.size(), 1u);
        EXPECT_LE(accessory.attributes.size(), 7u);
        for (const ItemAttribute& attribute : accessory.attributes) {
            EXPECT_TRUE(keys.contains(attribute.key)) << attribute.key;
            if (attribute.key == 34) {
                EXPECT_EQ(attribute.amount & ~0xff0, 0) << "boosts only elements 0x10..0x800";
            }
            if (attribute.key != 256) continue;
            ++grants;
            EXPECT_TRUE(NamesExistingAutoSkill(attribute.amount)) << attribute.amount;
            EXPECT_GE(attribute.value, 0);
            EXPECT_LE(attribute.value, 3);
        }
        EXPECT_EQ(accessory.twoHanded, 0);
    }
    EXPECT_EQ(grants, 80);
}

TEST_F(AccessoryTable, BaseLevelsAndJobMasksFollowTheStatedCounts) {
    std::map<std::int32_t, int> levels;
    for (const AccessoryRow& row : AccessoryRows()) {
        SCOPED_TRACE(row.id);
        ++levels[Accessory(row.id).baseLevel];
        const std::int32_t expectedMask = row.id == 378 ? 4 : row.id == 514 ? 96 : 0;
        EXPECT_EQ(Accessory(row.id).jobMask, expectedMask);
    }
    const std::map<std::int32_t, int> expected = {{0, 34}, {1, 38}, {2, 39}, {3, 42}, {4, 47}};
    EXPECT_EQ(levels, expected);
}

TEST_F(AccessoryTable, EveryReadingIsHalfWidthKanaAndGivesTheSortKey) {
    for (const AccessoryRow& row : AccessoryRows()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(IsHalfWidthKana(row.def.reading)) << Cp932ToUtf8(row.def.reading);
        EXPECT_LT(Accessory(row.id).sortKey, kUnsortedKey);
        EXPECT_STREQ(Accessory(row.id).GetText(), row.def.name);
    }
    // "ｻｲﾑ" has three bytes: the lowest seven bits stay 0.
    EXPECT_EQ(Accessory(348).sortKey, (0x3b << 21) + (0x32 << 14) + (0x51 << 7));
}

TEST_F(AccessoryTable, SoulsListBeforeTheShields) {
    EXPECT_EQ(Accessory(530).GetListOrder(), 320);
    EXPECT_EQ(Accessory(555).GetListOrder(), 345);
    EXPECT_EQ(Accessory(320).GetListOrder(), 348);
    EXPECT_EQ(Accessory(527).GetListOrder(), 555);
    EXPECT_LT(Accessory(555).GetSortKey(kSortByListOrder), Accessory(320).GetSortKey(kSortByListOrder));
}

TEST_F(AccessoryTable, AMixedListSortsByReadingAndByListOrder) {
    // The ribbon, the rock shield, a soul and the carved charm.
    const std::vector<std::int32_t> items = {415, 321, 530, 472};
    const auto sorted = [&](std::int32_t mode) {
        std::vector<std::int32_t> order = items;
        std::ranges::stable_sort(order, {}, [mode](std::int32_t id) { return FindItem(id)->GetSortKey(mode); });
        return order;
    };
    // ｲﾜ < ｷﾎ < ﾁｮ < ﾘﾎ in the kana order of their bytes.
    EXPECT_EQ(sorted(kSortByReading), (std::vector<std::int32_t>{321, 472, 530, 415}));
    EXPECT_EQ(sorted(kSortByListOrder), (std::vector<std::int32_t>{530, 321, 415, 472}));
}

struct FullRowCase {
    std::int32_t id;
    const char* name;
    std::uint32_t kind;
    std::int32_t baseLevel;
    std::int32_t jobMask;
    std::uint8_t uncraftable;
    std::vector<ItemAmount> recipe;
    std::vector<ItemAttribute> attributes;
    const char* reading;
};

TEST_F(AccessoryTable, RowsGivenInFullHaveTheirValues) {
    const std::vector<FullRowCase> cases = {
        {320, "スライムシールド", 0x2000, 0, 0, 0, {{684, 15}}, {{3, 2, 0}, {8, 10, 0}}, "ｽﾗｲﾑｼｰﾙﾄﾞ"},
        {321, "岩の盾", 0x2000, 0, 0, 0, {{704, 10}}, {{3, 5, 0}, {6, -30, 0}, {32, 128, 50}, {32, 64, 125}}, "ｲﾜﾉﾀﾃ"},
        {326, "紅薔薇の盾", 0x2000, 1, 0, 0, {{756, 20}, {757, 5}}, {{3, 9, 0}, {8, 15, 0}, {1, 15, 0}}, "ﾍﾞﾆﾊﾞﾗﾉﾀﾃ"},
        {346, "ガーディアンシールド", 0x2000, 4, 0, 1, {}, {{3, 32, 0}, {64, 524552, 100}}, "ｶﾞｰﾃｨｱﾝｼｰﾙﾄﾞ"},
        {378, "大盗賊の右腕", 0x4000, 4, 4, 1, {}, {{256, 139, 0}, {6, 30, 0}}, "ﾀﾞｲﾄｳｿﾞｸﾉﾐｷﾞｳﾃﾞ"},
        {399, "灰色の仮面", 0x8000, 2, 0, 0, {}, {{5, 20, 0}, {3, 4, 0}, {32, 768, 60}}, "ﾊｲｲﾛﾉｶﾒﾝ"},
        {415, "リボン", 0x8000, 4, 0, 1, {},
         {{256, 196, 0}, {5, 15, 1}, {64, 7, 90}, {64, 24, 90}, {64, 96, 90}, {64, 896, 90}, {64, 983040, 90}},
         "ﾘﾎﾞﾝ"},
        {449, "吸血の矢", 0x20000, 0, 0, 0, {{709, 40}}, {{256, 22, 1}}, "ｷｭｳｹﾂﾉﾔ"},
        {472, "木彫りのお守り", 0x40000, 0, 0, 0, {}, {{3, 1, 0}, {8, 5, 0}}, "ｷﾎﾞﾘﾉｵﾏﾓﾘ"},
        {514, "赤鋼の蹄鉄", 0x40000, 4, 96, 1, {}, {{256, 209, 0}, {10, 20, 0}}, "ｾｯｺｳﾉﾃｲﾃﾂ"},
        {520, "強化装甲プレート", 0x80000, 0, 0, 0, {{826, 20}}, {{256, 47, 0}, {0, 25, 1}, {3, 10, 1}},
         "ｷｮｳｶｿｳｺｳﾌﾟﾚｰﾄ"},
        {525, "廃品回収アーム", 0x80000, 0, 0, 0,
         {{693, 5}, {727, 5}, {735, 5}, {774, 5}, {817, 5}, {846, 5}, {746, 10}},
         {{256, 7, 2}, {256, 11, 2}, {256, 96, 0}}, "ﾊｲﾋﾝｶｲｼｭｳｱｰﾑ"},
        {530, "猪突な闘士の魂", 0x1000, 0, 0, 0, {{744, 5}}, {{256, 37, 0}, {0, 10, 1}, {1, -10, 1}},
         "ﾁｮﾄﾂﾅﾄｳｼﾉﾀﾏｼｲ"},
    };
    for (const FullRowCase& c : cases) {
        SCOPED_TRACE(c.id);
        const CAccessoryData& accessory = Accessory(c.id);
        EXPECT_STREQ(accessory.GetText(), c.name);
        EXPECT_EQ(accessory.kindFlags, c.kind);
        EXPECT_EQ(accessory.baseLevel, c.baseLevel);
        EXPECT_EQ(accessory.jobMask, c.jobMask);
        EXPECT_EQ(accessory.uncraftable, c.uncraftable);
        EXPECT_EQ(accessory.recipe, c.recipe);
        EXPECT_EQ(accessory.attributes, c.attributes);
        EXPECT_EQ(accessory.sortKey, SortKeyFromReading(c.reading));
    }
    // "ﾘﾎﾞ": 0xd8 0xce 0xde 0xdd.
    EXPECT_EQ(Accessory(415).sortKey, (0x58 << 21) + (0x4e << 14) + (0x5e << 7) + 0x5d);
}

TEST_F(AccessoryTable, TellingRowsGrantTheNamedAutoSkills) {
    const std::vector<std::pair<std::int32_t, const char*>> named = {
        {7, "採集"},          {11, "タナボタの加護"},   {22, "吸収攻撃"},         {37, "闘士の魂"},
        {47, "クリティカル回避"}, {96, "レアの香り"},      {139, "ダブルスティール"}, {196, "過剰抗呪作用"},
        {209, "早馬の心得"}};
    for (const auto& [id, name] : named) EXPECT_STREQ(g_AutoSkillTable[static_cast<std::size_t>(id)].GetText(), name) << id;
}

// "不惑なる強者の魂" (551), a find of level 4, has no skill of its own name:
// the strong one grants the fighter's soul (37), the unwavering one resists
// confusion (status 2) in full. Nothing worn grants "不滅の魂" (160), which
// keeps its holder standing at 0 HP for good.
TEST_F(AccessoryTable, TheUnwaveringSoulGrantsWhatItsNameSays) {
    const std::vector<ItemAttribute>& attributes = Accessory(551).attributes;
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(attributes.front(), (ItemAttribute{256, 37, 0}));
    EXPECT_TRUE(std::ranges::find(attributes, ItemAttribute{64, 1 << 2, 100}) != attributes.end());
    for (const AccessoryRow& row : AccessoryRows())
        for (const ItemAttribute& attribute : Accessory(row.id).attributes)
            EXPECT_FALSE(attribute.key == 256 && attribute.amount == 160) << row.id;
}

TEST_F(AccessoryTable, EachSoulGrantsTheAutoSkillOfItsName) {
    for (const AccessoryRow& row : AccessoryRows()) {
        // No auto skill carries the name of the steadfast strong one (551).
        if (row.kind != 0x1000 || row.id == 551) continue;
        SCOPED_TRACE(row.id);
        const ItemAttribute& first = Accessory(row.id).attributes.front();
        ASSERT_EQ(first.key, 256);
        // "…な闘士の魂" grants "闘士の魂": the skill's name ends the item's.
        const std::string item = row.def.name;
        const std::string skill = g_AutoSkillTable[static_cast<std::size_t>(first.amount)].GetText();
        ASSERT_FALSE(skill.empty());
        EXPECT_TRUE(item.ends_with(skill)) << Cp932ToUtf8(item) << " / " << Cp932ToUtf8(skill);
    }
}

// Movement (key 10) counts in tenths of a tile: a job moves 40 to 70 and the
// design's horseshoe (514) adds 20. What changes it changes it by a share a
// player sees, half a tile at least; the shoes and parts named for speed
// add 5 to 20 (they added 1 or 2, a fortieth of a stride).
TEST_F(AccessoryTable, MovementChangesShowOnTheHorseshoesScale) {
    constexpr std::int32_t kMovement = 10, kLeastShown = 5;
    const struct {
        std::int32_t id;
        std::int32_t movement;
    } cases[] = {{514, 20}, {428, 20}, {434, 10}, {442, 10}, {522, 10}, {419, 5}};
    const auto movementOf = [](const CAccessoryData& accessory) {
        std::int32_t sum = 0;
        for (const ItemAttribute& attribute : accessory.attributes)
            if (attribute.key == kMovement) sum += attribute.amount;
        return sum;
    };
    for (const auto& c : cases)
        EXPECT_EQ(movementOf(Accessory(c.id)), c.movement) << c.id << " " << Cp932ToUtf8(Accessory(c.id).GetText());
    for (const AccessoryRow& row : AccessoryRows()) {
        const std::int32_t movement = movementOf(Accessory(row.id));
        EXPECT_TRUE(movement == 0 || std::abs(movement) >= kLeastShown) << row.id << ": " << movement;
    }
}

}  // namespace accessory_table_test
}  // namespace qm
