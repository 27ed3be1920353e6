// The armour table: every row's ids, stages, recipes, attributes and readings
// against the table's stated ranges and the tables it names, and the rows the
// design gives in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ArmorTable.h"
#include "data/DataTables.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace armor_table_test {

constexpr std::array kDefaultIds = {230, 236, 237, 243, 254, 260, 262, 268, 269, 275, 281, 286, 298, 299, 319};
constexpr std::array kFullArmourIds = {231, 235, 241, 248, 249, 251, 255, 311};
constexpr std::array kGivenIds = {224, 225, 226, 227, 256, 257, 258, 259, 288, 289, 290, 291};
constexpr std::array kFoundIds = {250, 251, 252, 253, 255, 282, 283, 284, 285, 287, 312, 313, 314, 315, 316, 317, 318};
constexpr std::array kFallingIds = {239, 252, 265, 267};
constexpr std::array kDesignRowIds = {224, 225, 229, 250, 282, 283, 291, 312, 313};
constexpr std::int32_t kSturdy = 46;
constexpr std::int32_t kFullArmour = 26;

const CArmorData& Armor(std::int32_t id) { return g_ArmorTable[static_cast<std::size_t>(id - kFirstArmorId)]; }

template <std::size_t N>
bool Contains(const std::array<int, N>& ids, std::int32_t id) {
    return std::ranges::count(ids, id) != 0;
}

bool IsHalfWidthKana(const char* reading) {
    const std::string text = reading;
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xa6 && byte <= 0xdf;
    });
}

std::string Utf8(const std::string& cp932) { return Cp932ToUtf8(cp932); }

// A recipe names a material of the material table.
bool NamesExistingMaterial(std::int32_t id) {
    return id >= kFirstMaterialId && id < kFirstHuntEntryId && FindItem(id)->GetText()[0] != '\0';
}

// An auto-skill grant names a row of the auto-skill table.
bool NamesExistingAutoSkill(std::int32_t id) {
    return id >= 0 && id <= 297 && g_AutoSkillTable[static_cast<std::size_t>(id)].id == id;
}

class ArmorTable : public ::testing::Test {
protected:
    void SetUp() override {
        InitAutoSkillTable();
        InitMaterialTable();
        InitAccessoryTable();
        InitArmorTable();
        InitWeaponTable();
        FillItemTable();
    }
    void TearDown() override { g_GameRecord.upgradeLevels[229].Set(0); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(ArmorTable, RowsFillTheirIdsAndTheGapsHoldDefaultRecords) {
    std::set<std::int32_t> ids;
    for (const ArmorRow& row : ArmorRows()) {
        EXPECT_GE(row.id, 224);
        EXPECT_LE(row.id, 319);
        EXPECT_TRUE(ids.insert(row.id).second) << "twice: " << row.id;
    }
    EXPECT_EQ(ids.size(), 81u);
    for (std::int32_t id = 224; id <= 319; ++id) {
        SCOPED_TRACE(id);
        const CArmorData& armor = Armor(id);
        EXPECT_EQ(FindItem(id), &armor);
        if (Contains(kDefaultIds, id)) {
            EXPECT_FALSE(ids.contains(id));
            EXPECT_EQ(armor.id, kNoItem);
            EXPECT_STREQ(armor.GetText(), "");
            EXPECT_EQ(armor.sortKey, kUnsortedKey);
            EXPECT_TRUE(armor.stages.empty());
        } else {
            EXPECT_TRUE(ids.contains(id));
            EXPECT_EQ(armor.id, id);
            EXPECT_STRNE(armor.GetText(), "");
        }
    }
}

TEST_F(ArmorTable, KindsFollowTheIdRanges) {
    for (const ArmorRow& row : ArmorRows()) {
        SCOPED_TRACE(row.id);
        const std::uint32_t expected = row.id == 291 ? 0x800u : row.id < 256 ? 0x100u : row.id < 288 ? 0x200u : 0x400u;
        EXPECT_EQ(Armor(row.id).kindFlags, expected);
    }
}

TEST_F(ArmorTable, StagesStayWithinTheStatedRanges) {
    std::map<std::size_t, int> stageCounts;
    for (const ArmorRow& row : ArmorRows()) {
        SCOPED_TRACE(row.id);
        const CArmorData& armor = Armor(row.id);
        ++stageCounts[armor.stages.size()];
        std::int32_t previousDefence = 0;
        std::int32_t mostActive = 0;
        for (std::size_t s = 0; s < armor.stages.size(); ++s) {
            const UpgradeStage& stage = armor.stages[s];
            EXPECT_GE(stage.mainValue, previousDefence) << "stage " << s;
            EXPECT_LE(stage.mainValue, 128);
            EXPECT_GE(stage.activeAttributes, 0);
            EXPECT_LE(stage.activeAttributes, static_cast<std::int32_t>(armor.attributes.size()));
            mostActive = std::max(mostActive, stage.activeAttributes);
            previousDefence = stage.mainValue;
            if (s > 0) {
                EXPECT_FALSE(stage.recipe.empty()) << "stage " << s;
            }
            EXPECT_LE(stage.recipe.size(), 5u);
        }
        EXPECT_EQ(mostActive, static_cast<std::int32_t>(armor.attributes.size()));
        const bool falls = std::ranges::adjacent_find(armor.stages, std::greater{}, &UpgradeStage::activeAttributes) !=
                           armor.stages.end();
        EXPECT_EQ(falls, Contains(kFallingIds, row.id));
    }
    const std::map<std::size_t, int> expected = {{1, 32}, {2, 35}, {3, 7}, {4, 6}, {5, 1}};
    EXPECT_EQ(stageCounts, expected);
}

TEST_F(ArmorTable, RecipesNameExistingItems) {
    for (const ArmorRow& row : ArmorRows()) {
        SCOPED_TRACE(row.id);
        const CArmorData& armor = Armor(row.id);
        const bool given = Contains(kGivenIds, row.id);
        const bool found = Contains(kFoundIds, row.id);
        EXPECT_EQ(armor.uncraftable, found ? 1 : 0);
        if (given || found) {
            EXPECT_TRUE(armor.recipe.empty());
        }
        if (given) {
            EXPECT_EQ(row.def.stages[0].recipe, (std::vector<ItemAmount>{{kNoItem, 0}}));
        }
        for (const UpgradeStage& stage : armor.stages) {
            for (const ItemAmount& pair : stage.recipe) {
                SCOPED_TRACE(pair.itemId);
                EXPECT_GE(pair.count, 1);
                EXPECT_LE(pair.count, 800);
                const bool material = pair.itemId >= 684 && pair.itemId <= 872 && NamesExistingMaterial(pair.itemId);
                const bool valuable = pair.itemId == 623 || pair.itemId == 629;
                const bool robe = pair.itemId >= 288 && pair.itemId <= 290 && row.id == 318;
                const bool mask = pair.itemId == 399 && row.id == 274 && FindItem(399)->GetText()[0] != '\0';
                EXPECT_TRUE(material || valuable || robe || mask);
            }
        }
    }
}

TEST_F(ArmorTable, AttributesUseKnownKeysAndGrantExistingAutoSkills) {
    const std::set<std::int32_t> keys = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 32, 34, 64, 256};
    int grants = 0;
    int sturdyRows = 0;
    std::vector<std::int32_t> fullArmourRows;
    for (const ArmorRow& row : ArmorRows()) {
        SCOPED_TRACE(row.id);
        const CArmorData& armor = Armor(row.id);
        EXPECT_LE(armor.attributes.size(), 8u);
        bool sturdy = false;
        bool fullArmour = false;
        for (const ItemAttribute& attribute : armor.attributes) {
            EXPECT_TRUE(keys.contains(attribute.key)) << attribute.key;
            if (attribute.key != 256) continue;
            ++grants;
            EXPECT_TRUE(NamesExistingAutoSkill(attribute.amount)) << attribute.amount;
            EXPECT_GE(attribute.value, 0);
            EXPECT_LE(attribute.value, 3);
            sturdy |= attribute.amount == kSturdy;
            fullArmour |= attribute.amount == kFullArmour;
        }
        sturdyRows += sturdy ? 1 : 0;
        if (fullArmour) fullArmourRows.push_back(row.id);
        EXPECT_EQ(armor.twoHanded, fullArmour ? 1 : 0);
    }
    EXPECT_EQ(grants, 65);
    EXPECT_EQ(sturdyRows, 21);
    EXPECT_EQ(fullArmourRows, std::vector<std::int32_t>(kFullArmourIds.begin(), kFullArmourIds.end()));
}

TEST_F(ArmorTable, BaseLevelsAndJobMasksFollowTheStatedCounts) {
    std::map<std::int32_t, int> levels;
    for (const ArmorRow& row : ArmorRows()) {
        SCOPED_TRACE(row.id);
        const CArmorData& armor = Armor(row.id);
        ++levels[armor.baseLevel];
        const std::int32_t expectedMask = row.id == 282 ? 2048 : row.id == 312 ? 256 : row.id == 313 ? 0x800000 : 0;
        EXPECT_EQ(armor.jobMask, expectedMask);
    }
    const std::map<std::int32_t, int> expected = {{0, 10}, {1, 16}, {2, 25}, {3, 26}, {4, 4}};
    EXPECT_EQ(levels, expected);
}

TEST_F(ArmorTable, EveryReadingIsHalfWidthKanaAndGivesTheSortKey) {
    for (const ArmorRow& row : ArmorRows()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(IsHalfWidthKana(row.def.reading)) << Utf8(row.def.reading);
        EXPECT_LT(Armor(row.id).sortKey, kUnsortedKey);
        EXPECT_STREQ(Armor(row.id).GetText(), row.def.name);
    }
}

// The rows given in full, stage by stage.
struct StageCase {
    std::int32_t defence;
    std::int32_t active;
    std::vector<ItemAmount> recipe;
};
struct FullRowCase {
    std::int32_t id;
    const char* name;
    std::uint32_t kind;
    std::int32_t baseLevel;
    std::int32_t jobMask;
    std::uint8_t uncraftable;
    std::vector<StageCase> stages;
    std::vector<ItemAttribute> attributes;
    const char* reading;
};

TEST_F(ArmorTable, RowsGivenInFullHaveTheirValues) {
    const std::vector<FullRowCase> cases = {
        {224, "ブロンズアーマー", 0x100, 0, 0, 0, {{8, 0, {}}}, {}, "ﾌﾞﾛﾝｽﾞｱｰﾏｰ"},
        {225, "アイアンアーマー", 0x100, 1, 0, 0, {{18, 1, {}}}, {{256, 46, 1}}, "ｱｲｱﾝｱｰﾏｰ"},
        {229, "ジョウモンアーマー", 0x100, 0, 0, 0,
         {{10, 0, {{700, 20}}}, {18, 1, {{700, 30}, {701, 20}, {715, 10}}}}, {{32, 128, 50}}, "ｼﾞｮｳﾓﾝｱｰﾏｰ"},
        {250, "千年皇帝の鎧", 0x100, 1, 0, 1,
         {{24, 2, {}}, {40, 2, {{826, 15}}}, {55, 2, {{721, 15}}}, {62, 3, {{623, 1}, {629, 1}, {837, 20}}},
          {65, 3, {{735, 500}, {744, 200}}}},
         {{256, 46, 3}, {32, 7, 80}, {256, 47, 0}}, "ｾﾝﾈﾝｺｳﾃｲﾉﾖﾛｲ"},
        {282, "海神の藻屑鎧", 0x200, 2, 2048, 1,
         {{26, 1, {}}, {38, 2, {{775, 20}, {802, 10}}}, {42, 3, {{623, 1}, {771, 15}, {790, 15}}},
          {46, 3, {{773, 250}, {775, 200}}}},
         {{256, 131, 0}, {32, 16, 0}, {32, 32, 0}}, "ﾜﾀﾞﾂﾐﾉﾓｸｽﾞﾖﾛｲ"},
        {283, "ロゼッタアーマー", 0x200, 2, 0, 1,
         {{30, 2, {}}, {42, 5, {{855, 20}}}, {44, 8, {{623, 1}, {862, 20}}}, {48, 8, {{766, 250}, {863, 250}}}},
         {{0, 5, 1}, {1, 5, 1}, {4, 5, 1}, {5, 5, 1}, {6, 5, 1}, {7, 5, 0}, {8, 5, 0}, {9, 5, 0}}, "ﾛｾﾞｯﾀｱｰﾏｰ"},
        {291, "小人の服", 0x800, 0, 0, 0, {{1, 0, {}}}, {}, "ｺﾋﾞﾄﾉﾌｸ"},
        {312, "血吸い悪魔", 0x400, 2, 256, 1,
         {{0, 2, {}}, {0, 3, {{820, 20}, {709, 15}}}, {0, 4, {{623, 1}, {867, 15}}},
          {5, 5, {{709, 200}, {852, 200}, {867, 100}}}},
         {{0, -50, 1}, {34, 240, 50}, {5, 10, 0}, {5, 10, 0}, {5, 10, 0}}, "ﾁｽｲｱｸﾏ"},
        {313, "銀幕のスターライト", 0x400, 3, 8388608, 1,
         {{0, 2, {}}, {0, 4, {{623, 1}, {730, 20}, {811, 20}}}, {0, 5, {{730, 500}}}},
         {{256, 136, 0}, {3, -100, 1}, {32, 256, 25}, {34, 256, 15}, {34, 256, 15}}, "ｷﾞﾝﾏｸﾉｽﾀｰﾗｲﾄ"},
    };
    for (const FullRowCase& c : cases) {
        SCOPED_TRACE(c.id);
        const CArmorData& armor = Armor(c.id);
        EXPECT_STREQ(armor.GetText(), c.name);
        EXPECT_EQ(armor.kindFlags, c.kind);
        EXPECT_EQ(armor.baseLevel, c.baseLevel);
        EXPECT_EQ(armor.jobMask, c.jobMask);
        EXPECT_EQ(armor.uncraftable, c.uncraftable);
        ASSERT_EQ(armor.stages.size(), c.stages.size());
        for (std::size_t s = 0; s < c.stages.size(); ++s) {
            EXPECT_EQ(armor.stages[s].mainValue, c.stages[s].defence) << "stage " << s;
            EXPECT_EQ(armor.stages[s].activeAttributes, c.stages[s].active) << "stage " << s;
            EXPECT_EQ(armor.stages[s].recipe, c.stages[s].recipe) << "stage " << s;
        }
        EXPECT_EQ(armor.recipe, c.stages[0].recipe);
        EXPECT_EQ(armor.attributes, c.attributes);
        EXPECT_EQ(armor.sortKey, SortKeyFromReading(c.reading));
        EXPECT_EQ(armor.twoHanded, 0);
    }
}

TEST_F(ArmorTable, SortKeysComeFromTheFirstFourReadingBytes) {
    // "ﾌﾞﾛﾝ": 0xcc 0xde 0xdb 0xdd, low seven bits 0x4c 0x5e 0x5b 0x5d.
    EXPECT_EQ(Armor(224).sortKey, (0x4c << 21) + (0x5e << 14) + (0x5b << 7) + 0x5d);
    // "ｺﾋﾞﾄ": 0xba 0xcb 0xde 0xc4.
    EXPECT_EQ(Armor(291).sortKey, (0x3a << 21) + (0x4b << 14) + (0x5e << 7) + 0x44);
}

TEST_F(ArmorTable, StageZeroGivesTheFirstStagesDefenceAndAttributes) {
    // Iron armour: defence 18 and its one attribute; bronze: 8 and nothing.
    EXPECT_EQ(Armor(225).ParameterValue(3), 18);
    EXPECT_EQ(Armor(225).ParameterValue(2), 0);
    EXPECT_EQ(Armor(224).ParameterValue(3), 8);
    // The clay armour's attribute comes on with its first upgrade.
    EXPECT_EQ(Armor(229).stages[0].activeAttributes, 0);
    g_GameRecord.upgradeLevels[229].Set(1);
    EXPECT_EQ(Armor(229).ParameterValue(3), 18);
    EXPECT_EQ(Armor(229).Level(), 1);
}

// The design's defences run up to 128: the late finds reach it, and a
// level's worth grows with the level. Worked by hand from the defence rule:
// heavy 8 + 10 L + 5 L², light 6 + 10 L + L², clothes 3 + 10 L + L².
TEST_F(ArmorTable, TheLateArmourReachesTheTopOfTheDesignsDefences) {
    std::int32_t top = 0;
    for (const ArmorRow& row : ArmorRows())
        for (const UpgradeStage& stage : Armor(row.id).stages) top = std::max(top, stage.mainValue);
    EXPECT_EQ(top, 128);
    const std::pair<std::int32_t, std::int32_t> firstStages[] = {
        {255, 128},  // 大鎧「不動」, heavy, level 4
        {248, 128},  // 自動機鎧メカニカル, heavy, level 4
        {227, 83},   // ミスリルアーマー, heavy, level 3
        {226, 48},   // シルバーアーマー, heavy, level 2
        {259, 45},   // ミスリルの胸当て, light, level 3
        {290, 27},   // 銀糸のローブ, clothes, level 2
    };
    for (const auto& [id, defence] : firstStages) EXPECT_EQ(Armor(id).stages.front().mainValue, defence) << id;
}

// Every piece the design leaves to us starts where the other pieces of its
// kind and level start and rises by its kind's one step, the pieces written
// stage by stage as well: no level-3 heavy armour at 38 beside the others'
// 83 and the level-2 silver armour's 48. Worked by hand for those pieces:
// heavy level 3 8 + 30 + 45 = 83, then +8; light level 2 6 + 20 + 4 = 30,
// then +6; light level 3 45; clothes level 3 3 + 30 + 9 = 42, then +4.
TEST_F(ArmorTable, PiecesOfAKindAndLevelShareTheirDefences) {
    std::map<std::pair<std::uint32_t, std::int32_t>, std::int32_t> firstByKindAndLevel;
    std::map<std::uint32_t, std::int32_t> stepByKind;
    for (const ArmorRow& row : ArmorRows()) {
        if (Contains(kDesignRowIds, row.id)) continue;
        SCOPED_TRACE(row.id);
        const CArmorData& armor = Armor(row.id);
        const auto [first, fresh] =
            firstByKindAndLevel.try_emplace({armor.kindFlags, armor.baseLevel}, armor.stages.front().mainValue);
        EXPECT_EQ(armor.stages.front().mainValue, first->second);
        for (std::size_t s = 1; s < armor.stages.size(); ++s) {
            const std::int32_t step = armor.stages[s].mainValue - armor.stages[s - 1].mainValue;
            EXPECT_EQ(step, stepByKind.try_emplace(armor.kindFlags, step).first->second) << "stage " << s;
        }
    }
    const std::pair<std::int32_t, std::vector<std::int32_t>> mended[] = {
        {239, {83, 91, 99}},  // 金満の鎧
        {252, {83, 91, 99}},  // 移し身のドッペル
        {265, {30, 36, 42}},  // 魔障の胸当て
        {274, {45}},          // Ｎ．Ｐ．Ｅ
        {318, {42, 46}},      // 千枚単
    };
    for (const auto& [id, defences] : mended) {
        std::vector<std::int32_t> got;
        for (const UpgradeStage& stage : Armor(id).stages) got.push_back(stage.mainValue);
        EXPECT_EQ(got, defences) << id;
    }
}

// No worn item keeps on its wearer a status that takes it out of play for
// good: hidden ("隠遁": no enemy picks it, nor its own party's heals) or
// shut off from blows or spells ("物理遮断", "魔力遮断"). "ホワイトミスト"
// once granted "霧隠れ" and "彩無" "無の障壁" with the magic ward.
TEST_F(ArmorTable, NoWornItemKeepsAStatusThatTakesItsWearerOutOfPlay) {
    InitStatusTable();
    std::set<int> outOfPlay;
    for (std::size_t s = 0; s < g_StatusTable.size(); ++s) {
        const std::string name = g_StatusTable[s].GetText();  // CP932, as the literals
        if (name == "隠遁" || name == "物理遮断" || name == "魔力遮断") outOfPlay.insert(static_cast<int>(s));
    }
    ASSERT_EQ(outOfPlay, (std::set<int>{49, 84, 85}));
    int grantsSeen = 0;
    for (std::int32_t id = 0; id < kFirstMaterialId; ++id) {
        const auto* item = dynamic_cast<const CEquipmentData*>(FindItem(id));
        if (item == nullptr) continue;
        for (const ItemAttribute& attribute : item->attributes) {
            if (attribute.key != 256) continue;
            ++grantsSeen;
            const CAutoSkillData& skill = g_AutoSkillTable[static_cast<std::size_t>(attribute.amount)];
            const int level = std::max(attribute.value, 1);
            const std::int32_t first = skill.QueryState(CAutoSkillData::kQueryFirst, level);
            const std::int32_t second = skill.QueryState(CAutoSkillData::kQuerySecond, level);
            for (const int status : outOfPlay) {
                bool kept = false;
                // 0x9f00 keeps statuses 0 to 63 in its two words, 0xa000 64 to 95 in its first.
                if (skill.effectKey == 0x9f00 && status < 32) kept = ((first >> status) & 1) != 0;
                if (skill.effectKey == 0x9f00 && status >= 32 && status < 64)
                    kept = ((second >> (status - 32)) & 1) != 0;
                if (skill.effectKey == 0xa000) kept = status >= 64 && ((first >> (status - 64)) & 1) != 0;
                EXPECT_FALSE(kept) << id << " " << Utf8(item->GetText()) << " keeps status " << status;
            }
        }
    }
    EXPECT_GT(grantsSeen, 65);  // the armour's own grants and more: the tables were read
}

TEST_F(ArmorTable, TellingRowsGrantTheNamedAutoSkills) {
    const std::vector<std::pair<std::int32_t, const char*>> named = {
        {46, "頑強"}, {47, "クリティカル回避"}, {131, "海神の声"}, {136, "おとり"}, {26, "全身鎧"}};
    for (const auto& [id, name] : named) EXPECT_STREQ(g_AutoSkillTable[static_cast<std::size_t>(id)].GetText(), name) << id;
}

// Movement (key 10) counts in tenths of a tile, where a job moves 40 to 70
// and the design's prairie knife (weapon 7) adds 20: armour and weapons
// change it by half a tile at least. The ranger's leather adds 5, the
// immovable great armour takes 10 (they moved a member by 1, a fortieth of
// its stride).
TEST_F(ArmorTable, MovementChangesShowOnTheKnifesScale) {
    constexpr std::int32_t kMovement = 10, kLeastShown = 5;
    const auto movementOf = [](const CEquipmentData& item) {
        std::int32_t sum = 0;
        for (const ItemAttribute& attribute : item.attributes)
            if (attribute.key == kMovement) sum += attribute.amount;
        return sum;
    };
    const struct {
        std::int32_t id;
        std::int32_t movement;
    } cases[] = {{278, 5}, {255, -10}};
    for (const auto& c : cases) EXPECT_EQ(movementOf(Armor(c.id)), c.movement) << c.id;
    EXPECT_EQ(movementOf(g_WeaponTable[7]), 20) << "the prairie knife";
    for (const CArmorData& armour : g_ArmorTable) {
        const std::int32_t movement = movementOf(armour);
        EXPECT_TRUE(movement == 0 || std::abs(movement) >= kLeastShown) << armour.id << ": " << movement;
    }
    for (const CWeaponData& weapon : g_WeaponTable) {
        const std::int32_t movement = movementOf(weapon);
        EXPECT_TRUE(movement == 0 || std::abs(movement) >= kLeastShown) << weapon.id << ": " << movement;
    }
}

// Nothing worn keeps "護り" on its wearer: kept for good it halves every hit
// the wearer takes, where the strongest pieces take 30 to 40
// percent off blows alone (251, 349, both of level 4). "減衰" (197) keeps it,
// and the attenuating chain mail (280), a craft of level 2, granted it.
TEST_F(ArmorTable, NothingWornKeepsAGuardOnItsWearer) {
    constexpr std::int32_t kKeptStatuses = 0x9f00;
    constexpr std::uint32_t kGuard = 1u << (43 - 32);  // the second value holds statuses 32 to 63
    int grants = 0;
    const auto check = [&grants](const CEquipmentData& item) {
        for (const ItemAttribute& attribute : item.attributes) {
            if (attribute.key != 256 || attribute.amount < 0 || attribute.amount >= kAutoSkillCount) continue;
            ++grants;
            const CAutoSkillData& held = g_AutoSkillTable[static_cast<std::size_t>(attribute.amount)];
            if (held.effectKey != kKeptStatuses) continue;
            for (const AutoSkillLevel& level : held.levels)
                EXPECT_EQ(static_cast<std::uint32_t>(level.second) & kGuard, 0u)
                    << item.id << " " << Cp932ToUtf8(item.GetText()) << " keeps 護り through auto skill "
                    << attribute.amount;
        }
    };
    for (const CWeaponData& weapon : g_WeaponTable) check(weapon);
    for (const CArmorData& armour : g_ArmorTable) check(armour);
    for (const CAccessoryData& accessory : g_AccessoryTable) check(accessory);
    EXPECT_GT(grants, 65) << "the grants of every table were read";
}

}  // namespace armor_table_test
}  // namespace qm
