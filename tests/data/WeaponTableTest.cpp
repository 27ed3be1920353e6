// The weapon table: which ids hold weapons, the rows designed in full, the
// counts and ranges every row keeps to, the references to other tables, the
// readings and the sort keys they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "data/WeaponTable.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace weapon_table_test {

constexpr int kLastAutoSkill = 297;
// These 32 ids below 207 hold no weapon. Without them, 175 of the ids 0 to 206 remain, which is
// the number the tests count.
const std::set<std::int32_t> kEmptyIds = {6,   14,  22,  23,  30,  31,  46,  54,  62,  63,  70,
                                          71,  86,  94,  102, 103, 111, 127, 135, 139, 143, 144,
                                          151, 152, 158, 160, 167, 175, 183, 184, 190, 201};

// A weapon's id is its index, with no offset to subtract as in the material and accessory tables.
// The index is not checked, so the id must lie from 0 to kWeaponCount - 1.
const CWeaponData& Weapon(std::int32_t id) { return g_WeaponTable[static_cast<std::size_t>(id)]; }

// Ids from 207 up count as empty, since the last weapon is 206. Callers pass ids of 0 or more; a
// negative one would be taken for a weapon.
bool IsWeapon(std::int32_t id) { return id < 207 && !kEmptyIds.contains(id); }

// Gives each test filled auto skill, accessory, material and weapon tables, so that the ids a
// weapon names can be looked up in the tables they refer to.
class WeaponTable : public ::testing::Test {
protected:
    void SetUp() override {
        InitAutoSkillTable();
        InitAccessoryTable();
        InitMaterialTable();
        InitWeaponTable();
        // The upgrade levels belong to the global game record, not to the weapon table. The
        // kind-value sort keys below are worked from first-stage attacks, so every level is set to
        // 0 first.
        for (int id = 0; id < kWeaponCount; ++id) g_GameRecord.upgradeLevels[static_cast<std::size_t>(id)].Set(0);
    }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(WeaponTable, WeaponsFillTheirIdsAndTheRestAreEmpty) {
    int filled = 0;
    for (std::int32_t id = 0; id < kWeaponCount; ++id) {
        SCOPED_TRACE(id);
        const CWeaponData& weapon = Weapon(id);
        if (IsWeapon(id)) {
            ++filled;
            EXPECT_EQ(weapon.id, id);
            EXPECT_NE(std::string(weapon.GetText()), "");
            continue;
        }
        // An id without a weapon keeps the default record. Its uncraftable flag is 0, although a
        // weapon row with no creation recipe gets 1, so the flag alone does not tell an empty id
        // from a craftable weapon.
        EXPECT_EQ(weapon.id, kNoItem);
        EXPECT_STREQ(weapon.GetText(), "");
        EXPECT_EQ(weapon.sortKey, 0x7fffffff);
        EXPECT_TRUE(weapon.stages.empty());
        EXPECT_TRUE(weapon.attributes.empty());
        EXPECT_TRUE(weapon.recipe.empty());
        EXPECT_EQ(weapon.uncraftable, 0);
        EXPECT_EQ(weapon.twoHanded, 0);
    }
    EXPECT_EQ(filled, 175);
    std::vector<std::int32_t> rowIds;
    for (const WeaponRow& row : WeaponRows()) rowIds.push_back(row.id);
    // adjacent_find sees only equal neighbours, so it proves the ids unique only because they are
    // sorted as well.
    EXPECT_TRUE(std::ranges::is_sorted(rowIds));
    EXPECT_EQ(std::ranges::adjacent_find(rowIds), rowIds.end());
    EXPECT_EQ(rowIds.size(), 175u);
}

// The groups divide the weapons by kind, one bit each, and their counts add up to 175. Ids 160 and
// 201 fall between groups and are empty.
TEST_F(WeaponTable, KindsRunInIdGroups) {
    struct Group {
        std::int32_t first, last;
        std::uint32_t kind;
        int count;
    };
    const Group groups[] = {{0, 39, 0x1, 34},    {40, 79, 0x2, 34},    {80, 120, 0x4, 36}, {121, 159, 0x8, 31},
                            {161, 200, 0x10, 35}, {202, 205, 0x20, 4}, {206, 206, 0x40, 1}};
    for (const Group& group : groups) {
        int count = 0;
        for (std::int32_t id = group.first; id <= group.last; ++id) {
            if (!IsWeapon(id)) continue;
            ++count;
            EXPECT_EQ(Weapon(id).kindFlags, group.kind) << id;
        }
        EXPECT_EQ(count, group.count) << group.first;
        // The plain series opens every weapon kind but the last two.
        if (group.kind > 0x10) continue;
        // Five plain weapons open the group in order of level: ids 80 to 84 have base levels 0 to
        // 4. Only the fifth needs a material, one piece of item 623; the others have an empty
        // recipe and are still craftable.
        for (int tier = 0; tier < 5; ++tier) {
            const CWeaponData& plain = Weapon(group.first + tier);
            EXPECT_EQ(plain.baseLevel, tier) << plain.id;
            EXPECT_EQ(plain.stages.size(), 1u) << plain.id;
            EXPECT_EQ(plain.uncraftable, 0) << plain.id;
            if (tier == 4) {
                ASSERT_EQ(plain.recipe.size(), 1u);
                EXPECT_EQ(plain.recipe[0].itemId, 623);
                EXPECT_EQ(plain.recipe[0].count, 1);
            } else {
                EXPECT_TRUE(plain.recipe.empty()) << plain.id;
            }
        }
    }
}

// The rows designed in full, typed from the design.
struct Expected {
    std::int32_t id;
    // Held in the form of a written row, so ExpectWeapon has to work out what the filled record
    // should hold: pairs of kNoItem dropped and the uncraftable flag derived.
    WeaponDef def;
};

// The pair {2048, 0} in a row means made from nothing and must not reach the filled record. Such a
// recipe becomes empty here, while real pairs keep their order.
std::vector<ItemAmount> Kept(const std::vector<ItemAmount>& pairs) {
    std::vector<ItemAmount> kept;
    for (const ItemAmount& pair : pairs)
        if (pair.itemId != kNoItem) kept.push_back(pair);
    return kept;
}

// Order counts as well as content. A size mismatch leaves this function only; the caller goes on
// with its other checks.
void ExpectPairs(const std::vector<ItemAmount>& actual, const std::vector<ItemAmount>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].itemId, expected[i].itemId) << i;
        EXPECT_EQ(actual[i].count, expected[i].count) << i;
    }
}

// Compares a filled record field by field with the row it should come from. The reading is not
// compared here, which is why the designed rows can leave it empty.
void ExpectWeapon(const Expected& e) {
    SCOPED_TRACE(e.id);
    const CWeaponData& w = Weapon(e.id);
    EXPECT_EQ(Cp932ToUtf8(w.GetText()), Cp932ToUtf8(e.def.name));
    EXPECT_EQ(w.kindFlags, e.def.kindFlags);
    EXPECT_EQ(w.jobMask, e.def.jobMask);
    EXPECT_EQ(w.minRange, e.def.minRange);
    EXPECT_EQ(w.maxRange, e.def.maxRange);
    EXPECT_EQ(w.weaponSkill, e.def.weaponSkill);
    EXPECT_EQ(w.weaponSkillLevel, e.def.weaponSkillLevel);
    EXPECT_EQ(w.baseLevel, e.def.baseLevel);
    ASSERT_EQ(w.stages.size(), e.def.stages.size());
    for (std::size_t s = 0; s < w.stages.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(w.stages[s].mainValue, e.def.stages[s].mainValue);
        EXPECT_EQ(w.stages[s].activeAttributes, e.def.stages[s].activeAttributes);
        EXPECT_EQ(w.stageElements[s], e.def.stages[s].elements);
        ExpectPairs(w.stages[s].recipe, Kept(e.def.stages[s].recipe));
    }
    // Elements stand in an array of the weapon, under the index of their stage, and not in the
    // stage itself. The array is longer than most stage lists need, so a weapon of two stages must
    // have 0 from place 2 on.
    for (std::size_t s = w.stages.size(); s < kMaxUpgradeStages; ++s) EXPECT_EQ(w.stageElements[s], 0u);
    // The weapon's own recipe repeats that of stage 0, the one that creates it; the later stages
    // hold the upgrade recipes.
    ExpectPairs(w.recipe, Kept(e.def.stages[0].recipe));
    // The flag depends on the row as written, before Kept. Weapon 32 has no pairs at all and gets
    // 1; weapon 0 has the pair {2048, 0} and gets 0, though both end with an empty recipe.
    EXPECT_EQ(w.uncraftable, e.def.stages[0].recipe.empty() ? 1 : 0);
    ASSERT_EQ(w.attributes.size(), e.def.attributes.size());
    for (std::size_t i = 0; i < w.attributes.size(); ++i) {
        EXPECT_EQ(w.attributes[i].key, e.def.attributes[i].key) << i;
        EXPECT_EQ(w.attributes[i].amount, e.def.attributes[i].amount) << i;
        EXPECT_EQ(w.attributes[i].value, e.def.attributes[i].value) << i;
    }
}

TEST_F(WeaponTable, RowsDesignedInFull) {
    // An empty list marks a weapon that cannot be made, while the single pair in noMaterials marks
    // one made at no cost.
    const std::vector<ItemAmount> none;
    const std::vector<ItemAmount> noMaterials = {{2048, 0}};
    // A row gives name, reading, kind, job mask, least and greatest range, weapon skill and its
    // level, base level, stages and attributes. A stage gives main value, number of active
    // attributes, elements and recipe. Weapon 7 starts with 80 and its first two attributes, and
    // its upgrade to 125 adds the third, {7, 30, 0}.
    const std::vector<Expected> rows = {
        {0, {"ブロンズソード", "", 0x1, 0, 0, 1, -1, 0, 0, {{40, 0, 0x1, noMaterials}}, {}}},
        {4, {"世界樹の剣", "", 0x1, 0, 0, 1, -1, 0, 4, {{210, 0, 0x1, {{623, 1}}}}, {}}},
        {7, {"大草原のナイフ", "", 0x1, 0, 0, 1, 202, 2, 0,
             {{80, 2, 0x1, {{684, 150}, {686, 120}, {688, 80}}}, {125, 3, 0x41, {{685, 50}, {687, 30}, {689, 30}}}},
             {{6, 20, 0}, {10, 20, 0}, {7, 30, 0}}}},
        {13, {"ツヴァイハンダー", "", 0x1, 0, 0, 1, 89, 2, 1,
              {{100, 2, 0x1, {{727, 10}, {729, 10}}}, {140, 3, 0x1, {{727, 10}, {809, 10}}}},
              {{256, 21, 0}, {4, 5, 0}, {4, 5, 0}}}},
        {15, {"アイスソード", "", 0x1, 0, 0, 1, 188, 2, 1,
              {{220, 5, 0x21, {{797, 300}, {718, 200}, {802, 100}}}, {255, 6, 0x21, {{798, 200}, {801, 200}, {803, 100}}}},
              {{256, 21, 0}, {256, 213, 0}, {9, 15, 0}, {32, 0x20, 50}, {65, 0x4000000, 100}, {34, 0x20, 15}}}},
        {32, {"泉の聖剣", "", 0x1, 0x1, 0, 1, -1, 0, 3,
              {{240, 2, 0x101, none}, {300, 3, 0x101, {{623, 1}, {772, 15}, {816, 30}}}, {320, 4, 0x101, {{816, 500}}}},
              {{256, 21, 0}, {256, 55, 1}, {64, 0x380, 100}, {0, 10, 1}}}},
        {79, {"ジャベリン", "", 0x2, 0, 0, 1, -1, 0, 0,
              {{50, 0, 0x2, noMaterials},
               {60, 0, 0x2, {{776, 50}, {757, 30}, {774, 20}, {738, 20}}},
               {75, 0, 0x2, {{818, 50}, {803, 30}, {845, 20}}},
               {100, 0, 0x2, {{690, 20}, {765, 20}, {869, 20}, {871, 20}}},
               {500, 0, 0x2, {{623, 20}}},
               {700, 0, 0x2, {{40, 100}, {41, 100}, {42, 100}, {43, 100}, {44, 100}}}},
              {}}},
        {96, {"レジスタンス", "", 0x4, 0, 0, 2, 56, 2, 2,
              {{110, 0, 0x5, {{820, 10}, {824, 20}}}, {180, 1, 0x5, {{399, 10}}}}, {{3, 12, 0}}}},
        {113, {"大海賊の秘宝", "", 0x4, 0x400, 0, 1, -1, 0, 2,
               {{145, 1, 0x5, none}, {200, 2, 0x5, {{721, 20}}}, {220, 3, 0x5, {{623, 1}, {721, 50}}}, {250, 4, 0x5, {{746, 100}}}},
               {{65, 0x4000000, 40}, {65, 0x4000000, 30}, {65, 0x4000000, 30}, {65, 0x4000000, 30}}}},
        {121, {"ブロンズボウ", "", 0x8, 0, 4, 5, -1, 0, 0, {{50, 1, 0x2, noMaterials}}, {{256, 21, 0}}}},
        {131, {"リトルカタパルト", "", 0x8, 0, 2, 3, -1, 0, 1,
               {{90, 3, 0x4, {{705, 15}, {773, 15}}}, {150, 3, 0x84, {{781, 10}, {800, 10}}}},
               {{256, 21, 0}, {256, 75, 0}, {7, -15, 0}}}},
        {153, {"妖精王のクレセント", "", 0x8, 0x2, 4, 16, -1, 0, 2,
               {{160, 2, 0x2, none}, {220, 3, 0x2, {{717, 15}, {823, 15}}}, {260, 4, 0x2, {{623, 1}, {870, 20}}},
                {290, 5, 0x2, {{821, 200}, {730, 200}, {872, 200}}}},
               {{256, 21, 0}, {7, 50, 0}, {7, 50, 0}, {7, 100, 0}, {11, 4, 0}}}},
        {169, {"ファイアロッド", "", 0x10, 0, 0, 1, 224, 1, 1,
               {{50, 2, 0x4, {{716, 5}, {767, 20}}}, {90, 3, 0x4, {{770, 30}}}},
               {{34, 0x10, 35}, {32, 0x20, 115}, {65, 0x10, 30}}}},
        {182, {"吸魔の杖", "", 0x10, 0, 0, 1, 87, 1, 2,
               {{10, 4, 0x4, {{789, 30}, {808, 30}}}, {10, 3, 0x4, {{852, 30}, {720, 30}}}},
               {{256, 21, 0}, {5, -20, 1}, {32, 0x100, 150}, {5, -10, 1}}}},
        {191, {"大地主の鍬", "", 0x10, 0x8, 0, 1, -1, 0, 0,
               {{50, 1, 0x20006, none}, {60, 2, 0x20006, {{696, 20}, {712, 20}}}, {100, 3, 0x20006, {{758, 40}, {770, 20}}},
                {180, 4, 0x20006, {{753, 100}}}, {220, 5, 0x20006, {{623, 1}, {690, 5}}}, {250, 6, 0x20006, {{700, 500}}}},
               {{256, 23, 0}, {4, 5, 0}, {4, 5, 0}, {4, 5, 0}, {4, 10, 0}, {4, 10, 0}}}},
        {203, {"剣の魔術書", "", 0x20, static_cast<std::int32_t>(0xffdfffadu), 0, 1, -1, 0, 0, {{0, 1, 0xf0, none}},
               {{256, 49, 3}}}},
        {205, {"バランスブレイカー", "", 0x20, 0, 0, 10, -1, 0, 0, {{2550, 14, 0x7, none}},
               {{0, 99999, 0}, {1, 999, 0}, {4, 255, 0}, {5, 255, 0}, {6, 255, 0}, {7, 999, 0}, {9, 100, 0},
                {33, 0x3f0, 0}, {33, 0x3f000, 0}, {33, 0xfc0000, 0}, {33, 0xf000000, 0}, {65, 0xf, 100},
                {65, 0xf0, 100}, {65, 0xb00, 100}}}},
        {206, {"小人のピッケル", "", 0x40, 0x40000000, 0, 1, -1, 0, 0, {{120, 1, 0x2, noMaterials}}, {{65, 0x300, 25}}}},
    };
    for (const Expected& row : rows) ExpectWeapon(row);
}

TEST_F(WeaponTable, FlagsOfTheDesignedRows) {
    struct Case {
        std::int32_t id;
        std::uint8_t uncraftable;
        std::uint8_t twoHanded;
    };
    // In these rows the two-handed flag goes with the attribute {256, 21}, except for bow 121,
    // which has the attribute and yet a flag of 0.
    const Case cases[] = {
        {0, 0, 0},    // made from nothing, still craftable
        {32, 1, 1},   // found only
        {121, 0, 0},  // a bow grants two hands without the flag
        {13, 0, 1},   {15, 0, 1}, {182, 0, 1}, {206, 0, 0}, {205, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Weapon(c.id).uncraftable, c.uncraftable) << c.id;
        EXPECT_EQ(Weapon(c.id).twoHanded, c.twoHanded) << c.id;
    }
    // 182 switches its last attribute off again on its upgrade.
    EXPECT_EQ(Weapon(182).stages[0].activeAttributes, 4);
    // Active attributes are counted from the front, so going from 4 to 3 drops {5, -10, 1} and
    // leaves the first three.
    EXPECT_EQ(Weapon(182).stages[1].activeAttributes, 3);
    // Stage 1 of 96 asks for an accessory; the last stage of 79 for five weapons.
    EXPECT_EQ(Weapon(96).stages[1].recipe[0].itemId, 399);
    EXPECT_EQ(Weapon(79).stages[5].recipe.size(), 5u);
}

TEST_F(WeaponTable, CountsAcrossTheTable) {
    std::map<int, int> baseLevels, stageCounts, minRanges, maxRanges;
    std::map<std::int32_t, int> jobMasks;
    int withSkill = 0, elementsChange = 0, noMaterialCreations = 0, twoHandGrants = 0;
    std::vector<std::int32_t> uncraftable, levelWithoutSkill;
    for (const WeaponRow& row : WeaponRows()) {
        const CWeaponData& w = Weapon(row.id);
        ++baseLevels[w.baseLevel];
        ++stageCounts[static_cast<int>(w.stages.size())];
        ++minRanges[w.minRange];
        ++maxRanges[w.maxRange];
        ++jobMasks[w.jobMask];
        // A weapon skill of -1 means none, so only the others are held to the range 8 to 419. The
        // two weapons with a level but no skill, 108 and 186, are listed apart.
        if (w.weaponSkill >= 0) {
            ++withSkill;
            EXPECT_GE(w.weaponSkill, 8) << row.id;
            EXPECT_LE(w.weaponSkill, 419) << row.id;
        } else if (w.weaponSkillLevel != 0) {
            levelWithoutSkill.push_back(row.id);
        }
        EXPECT_GE(w.weaponSkillLevel, 0);
        EXPECT_LE(w.weaponSkillLevel, 3);
        // Later stages are compared with the first, and the break counts a weapon once however
        // many of its stages differ. A weapon of one stage is not counted.
        for (std::size_t s = 1; s < w.stages.size(); ++s) {
            if (w.stageElements[s] != w.stageElements[0]) {
                ++elementsChange;
                break;
            }
        }
        if (w.uncraftable) uncraftable.push_back(row.id);
        // Taken from the written row, because the filled recipe has already lost the kNoItem pair
        // that marks a creation without materials.
        const auto& creation = row.def.stages[0].recipe;
        if (creation.size() == 1 && creation[0].itemId == kNoItem && creation[0].count == 0) ++noMaterialCreations;
        // This looks at the whole list, active or not, so a grant that comes only with an upgrade
        // counts too.
        const bool grants = std::ranges::any_of(w.attributes, [](const ItemAttribute& a) { return a.key == 256 && a.amount == 21; });
        if (grants) ++twoHandGrants;
        if (w.kindFlags == 0x8) {
            EXPECT_TRUE(grants) << row.id;
        }
        for (const UpgradeStage& stage : w.stages) {
            EXPECT_GE(stage.mainValue, 0);
            EXPECT_LE(stage.mainValue, 2550);
            // The active attributes are a prefix of the list, so their number must not exceed its
            // length.
            EXPECT_LE(stage.activeAttributes, static_cast<std::int32_t>(w.attributes.size())) << row.id;
        }
        EXPECT_LE(w.attributes.size(), 14u);
    }
    EXPECT_EQ(baseLevels, (std::map<int, int>{{0, 20}, {1, 43}, {2, 50}, {3, 51}, {4, 11}}));
    EXPECT_EQ(stageCounts, (std::map<int, int>{{1, 55}, {2, 84}, {3, 16}, {4, 16}, {5, 2}, {6, 2}}));
    EXPECT_EQ(minRanges[0], 144);
    EXPECT_EQ(minRanges[4], 28);
    // With 144 and 28 these three make 175, so no other least range occurs. Reading an absent key
    // merely inserts a 0.
    EXPECT_EQ(minRanges[2] + minRanges[3] + minRanges[5], 3);
    EXPECT_EQ(maxRanges[1], 130);
    EXPECT_EQ(maxRanges[5], 27);
    for (const auto& [range, count] : maxRanges)
        EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 10, 16}).contains(range)) << range;
    EXPECT_EQ(withSkill, 70);
    EXPECT_EQ(levelWithoutSkill, (std::vector<std::int32_t>{108, 186}));
    EXPECT_EQ(elementsChange, 16);
    EXPECT_EQ(noMaterialCreations, 24);
    EXPECT_EQ(twoHandGrants, 73);

    EXPECT_EQ(jobMasks[0], 152);
    // As a signed number this mask is negative, so the loop below passes it over together with 0.
    EXPECT_EQ(jobMasks[static_cast<std::int32_t>(0xffdfffadu)], 2);
    std::set<int> jobBits;
    for (const auto& [mask, count] : jobMasks) {
        if (mask <= 0) continue;
        // Each remaining mask has a single bit and belongs to one weapon, as 0x400 does, which is
        // bit 10. These 21 masks, the 152 zeros and the 2 negative ones make 175.
        EXPECT_EQ(std::popcount(static_cast<std::uint32_t>(mask)), 1) << mask;
        EXPECT_EQ(count, 1) << mask;
        jobBits.insert(std::countr_zero(static_cast<std::uint32_t>(mask)));
    }
    EXPECT_EQ(jobBits, (std::set<int>{0, 1, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30}));

    std::vector<std::int32_t> found;
    // The weapons that cannot be made fill whole id ranges, apart from the empty 158: 8, 7, 9, 6,
    // 10 and 4 make 44. The two lists can be compared directly because both are in id order.
    for (const auto& [first, last] : {std::pair{32, 39}, {72, 78}, {112, 120}, {153, 159}, {191, 200}, {202, 205}})
        for (std::int32_t id = first; id <= last; ++id)
            if (IsWeapon(id)) found.push_back(id);
    EXPECT_EQ(uncraftable, found);
    EXPECT_EQ(found.size(), 44u);
}

// A two-handed weapon leaves its wearer no shield: it strikes harder than
// the one-handed ones of its kind and level. Worked by hand: swords of level
// 1 start at 95, a two-handed one at a fifth more (114, rounded to 115);
// axes of level 2 at 160 and 190 (192); lances of level 3 at 185 and 220
// (222).
TEST_F(WeaponTable, TwoHandedWeaponsStrikeHarderThanOneHandedOnesOfTheirLevel) {
    const std::pair<std::int32_t, std::int32_t> firstStages[] = {
        {5, 95},    // 牙の短剣, one-handed sword, level 1
        {12, 115},  // 岩の大剣, two-handed sword, level 1
        {99, 160},  // 暗闇の斧, one-handed axe, level 2
        {101, 190},  // 坂田金時, two-handed axe, level 2
        {61, 185},  // 宝蔵院, one-handed lance, level 3
        {57, 220},  // ジェネラルランス, two-handed lance, level 3
    };
    for (const auto& [id, attack] : firstStages) EXPECT_EQ(Weapon(id).stages.front().mainValue, attack) << id;
}

// The two weapons that the battle breaks grant the skill that breaks them,
// from their first stage: "硝子の斧" (93) "脆弱" (45), on a critical;
// "冷凍マグロ" (90) "冷凍食品" (44), in fire. No armour grants 44.
TEST_F(WeaponTable, TheGlassAxeAndTheFrozenTunaGrantWhatBreaksThem) {
    for (const auto& [id, skill] : {std::pair{93, 45}, {90, 44}}) {
        SCOPED_TRACE(id);
        const CWeaponData& weapon = Weapon(id);
        // Only the attributes active at stage 0 are searched; a grant that an upgrade switches on
        // would not do. The count given to first must not exceed the list, which
        // CountsAcrossTheTable checks for each stage.
        const auto active = std::span(weapon.attributes).first(static_cast<std::size_t>(weapon.stages[0].activeAttributes));
        EXPECT_TRUE(std::ranges::any_of(active, [skill](const ItemAttribute& a) { return a.key == 256 && a.amount == skill; }));
    }
}

// "ウィザードハンター" (146) hunts casters: from its upgrade its hits may
// silence (status 5, a fifth of the time), where a lowered rate for the
// wizards' own creature family never counted against a hit that also carries
// a blow.
TEST_F(WeaponTable, TheWizardHunterSilencesWhatItHits) {
    const CWeaponData& bow = Weapon(146);
    EXPECT_TRUE(std::ranges::find(bow.attributes, ItemAttribute{65, 1 << 5, 20}) != bow.attributes.end());
    EXPECT_TRUE(std::ranges::none_of(bow.attributes, [](const ItemAttribute& a) { return a.key == 32; }));
}

// Every status a weapon the design leaves to us lays (key 65) or wards off
// (key 64) is the one its name says, and no other weapon carries one: the
// aconite sickle and the corroding spear poison, the cactus mace stuns, the
// staff that cures all halves the common ailments (睡眠 to 暗闇, statuses 0
// to 6). A mask of 0x1 laid sleep for want of a status.
TEST_F(WeaponTable, StatusesLaidOrWardedOffAreTheOnesTheNamesSay) {
    // The same 18 weapons as in RowsDesignedInFull, where their attributes are compared. A weapon
    // added to or taken from that list has to be changed here too.
    const std::set<std::int32_t> fixedIds = {0, 4, 7, 13, 15, 32, 79, 96, 113, 121, 131, 153, 169, 182, 191, 203, 205, 206};
    // Each mask has the bit of its status number: 1 << 3, 1 << 5 and 1 << 7.
    constexpr std::int32_t kPoison = 0x8, kSilence = 0x20, kStun = 0x80;
    const std::map<std::int32_t, std::vector<ItemAttribute>> expected = {
        {75, {{64, kPoison, 100}, {65, kPoison, 30}}},  // レイデの蝕み槍
        {108, {{65, kPoison, 20}}},                     // 烏頭の鎖鎌
        {146, {{65, kSilence, 20}}},                    // ウィザードハンター
        {177, {{65, kStun, 10}}},                       // サボテンメイス
        {194, {{64, 0x7f, 50}}},                        // 万治の杖
    };
    std::map<std::int32_t, std::vector<ItemAttribute>> found;
    for (const WeaponRow& row : WeaponRows()) {
        if (fixedIds.contains(row.id)) continue;
        // An entry of the map is made only when an attribute is stored, so a weapon without one
        // leaves no empty list that would upset the comparison.
        for (const ItemAttribute& a : Weapon(row.id).attributes)
            if (a.key == 64 || a.key == 65) found[row.id].push_back(a);
    }
    EXPECT_EQ(found, expected);
}

// One record with an id other than kNoItem is enough to call the table filled; RecipeItemExists
// then checks the record instead of the id range alone.
bool MaterialTableFilled() {
    return std::ranges::any_of(g_MaterialTable, [](const CMaterialData& m) { return m.id != kNoItem; });
}
bool AccessoryTableFilled() {
    return std::ranges::any_of(g_AccessoryTable, [](const CAccessoryData& a) { return a.id != kNoItem; });
}
bool AutoSkillTableFilled() {
    return std::ranges::any_of(g_AutoSkillTable, [](const CAutoSkillData& a) { return a.id != -1; });
}

// Recipes name materials, the five plain lances or accessory 399; until the
// material and accessory tables are written, their id ranges stand in.
bool RecipeItemExists(std::int32_t itemId) {
    // The last stage of 79 takes these five lances, 100 of each. They are looked up in the weapon
    // table itself, which SetUp has filled.
    if (itemId >= 40 && itemId <= 44) return Weapon(itemId).id == itemId;
    if (itemId == 399) return AccessoryTableFilled() ? g_AccessoryTable[399 - kFirstAccessoryId].id == 399 : true;
    // Turns away ids outside the materials before they become an index; a negative difference cast
    // to size_t would be a huge one.
    if (itemId < kFirstMaterialId || itemId >= kFirstHuntEntryId) return false;
    if (!MaterialTableFilled()) return true;
    const CMaterialData& material = g_MaterialTable[static_cast<std::size_t>(itemId - kFirstMaterialId)];
    return material.id == itemId && material.GetText()[0] != '\0';
}

TEST_F(WeaponTable, RecipesAttributesAndGrantsNameWhatExists) {
    const std::set<std::int32_t> knownKeys = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33, 34, 64, 65, 256};
    for (const WeaponRow& row : WeaponRows()) {
        SCOPED_TRACE(row.id);
        const CWeaponData& w = Weapon(row.id);
        for (const UpgradeStage& stage : w.stages) {
            EXPECT_LE(stage.recipe.size(), 8u);
            for (const ItemAmount& pair : stage.recipe) {
                EXPECT_TRUE(RecipeItemExists(pair.itemId)) << pair.itemId;
                EXPECT_GT(pair.count, 0) << pair.itemId;
            }
        }
        // Only creation, stage 0, may have a pair without an item. The written rows are read here,
        // since the filled stages have had such pairs removed.
        for (std::size_t s = 1; s < row.def.stages.size(); ++s)
            for (const ItemAmount& pair : row.def.stages[s].recipe) EXPECT_NE(pair.itemId, kNoItem);
        for (const ItemAttribute& attribute : w.attributes) {
            EXPECT_TRUE(knownKeys.contains(attribute.key)) << attribute.key;
            // Only key 256 has the number of an auto skill in amount. Under other keys it may be a
            // mask or a negative number, such as the -20 under key 5 of weapon 182.
            if (attribute.key != 256) continue;
            EXPECT_GE(attribute.amount, 0);
            EXPECT_LE(attribute.amount, kLastAutoSkill);
            if (AutoSkillTableFilled()) {
                EXPECT_EQ(g_AutoSkillTable[static_cast<std::size_t>(attribute.amount)].id, attribute.amount);
            }
        }
    }
}

bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xa6 && byte <= 0xdf; }

TEST_F(WeaponTable, ReadingsAreHalfWidthKanaAndGiveTheKeys) {
    for (const WeaponRow& row : WeaponRows()) {
        SCOPED_TRACE(row.id);
        const std::string reading = row.def.reading;
        ASSERT_FALSE(reading.empty());
        for (std::size_t i = 0; i < reading.size(); ++i) {
            const auto byte = static_cast<unsigned char>(reading[i]);
            // 174 "ﾒｲｽ " ends in a blank.
            const bool trailingBlank = row.id == 174 && i + 1 == reading.size() && byte == ' ';
            EXPECT_TRUE(IsHalfWidthKana(byte) || trailingBlank) << i << ": " << Cp932ToUtf8(reading);
        }
        EXPECT_LT(Weapon(row.id).sortKey, 0x7fffffff);
        EXPECT_EQ(Weapon(row.id).sortKey, SortKeyFromReading(row.def.reading));
    }
    // Worked by hand from the kana bytes' low seven bits.
    EXPECT_EQ(Weapon(0).sortKey, 0x997addd);   // ﾌ 4c, ﾞ 5e, ﾛ 5b, ﾝ 5d
    // The blank fills the fourth place with 0x20, where a missing byte would leave 0, as the
    // one-letter reading in the mixed list shows.
    EXPECT_EQ(Weapon(174).sortKey, 0xa4c9ea0);  // ﾒ 52, ｲ 32, ｽ 3d, blank 20
    EXPECT_EQ(Weapon(13).sortKey, 0x84cef27);   // ﾂ 42, ｳ 33, ﾞ 5e, ｧ 27
    EXPECT_EQ(Weapon(121).sortKey, Weapon(0).sortKey);  // the same first four kana
}

// Sorted by the key of `mode`, ids in order.
std::vector<std::int32_t> SortedIds(std::vector<const CItemData*> items, std::int32_t mode) {
    // Each item gives its own key, so weapons, materials and accessories compare through
    // CItemData, and equal keys leave the items in the order given. The vector is a copy, so the
    // caller's order stays.
    std::ranges::stable_sort(items, {}, [mode](const CItemData* item) { return item->GetSortKey(mode); });
    std::vector<std::int32_t> ids;
    for (const CItemData* item : items) ids.push_back(item->id);
    return ids;
}

TEST_F(WeaponTable, MixedListByReadingAndByKindValue) {
    CMaterialData mud;
    mud.Set(700, "ﾄﾞﾛ ", "泥", 1700);
    CAccessoryData gloves;
    gloves.Set(330, 0x4000, {.name = "手袋", .reading = "ｱ", .attributes = {{4, 20, 0}}});
    // Listed in an order that neither sort yields. The items are held by address, so the two local
    // ones must live as long as the list.
    const std::vector<const CItemData*> items = {&Weapon(0), &Weapon(13), &Weapon(205), &Weapon(206), &mud, &gloves};
    // Readings: ｱ 0x6200000, ｺﾋﾞﾄ 0x752ef44, ﾂｳﾞｧ 0x84cef27, ﾄﾞﾛ  0x897ada0,
    // ﾊﾞﾗﾝ 0x957abdd, ﾌﾞﾛﾝ 0x997addd.
    EXPECT_EQ(SortedIds(items, kSortByReading), (std::vector<std::int32_t>{330, 206, 13, 700, 205, 0}));
    // Strongest attack first in the weapon group (0x1800000 less the attack:
    // 2550, 120, 100, 40), then the gloves' group 3 by strength, then the
    // material outside the criterion.
    EXPECT_EQ(SortedIds(items, kSortByKindValue | 0xff), (std::vector<std::int32_t>{205, 206, 13, 0, 330, 700}));
    // 0x1800000 less 2550, which is 0x9f6, gives 0x17ff60a. Subtracting the attack is what puts
    // the strongest first in an ascending sort.
    EXPECT_EQ(Weapon(205).GetSortKey(kSortByKindValue | 0xff), 0x17ff60a);
    // This is 0x31800000 less the strength of 20, or 0x14. Being larger than a weapon's key, it
    // puts the gloves after the weapons.
    EXPECT_EQ(gloves.GetSortKey(kSortByKindValue | 0xff), 0x317fffec);
}

TEST_F(WeaponTable, FillingAgainChangesNothing) {
    // A copy is needed, since Weapon returns a reference into the table and the second fill would
    // change both sides of the comparison.
    const CWeaponData before = Weapon(191);
    // A fill that appended without clearing would show here: the 6 stages and 6 attributes of 191
    // would become 12 each.
    InitWeaponTable();
    EXPECT_EQ(Weapon(191).stages.size(), before.stages.size());
    EXPECT_EQ(Weapon(191).attributes.size(), before.attributes.size());
    EXPECT_EQ(Weapon(191).recipe.size(), before.recipe.size());
}

}  // namespace weapon_table_test
}  // namespace qm
