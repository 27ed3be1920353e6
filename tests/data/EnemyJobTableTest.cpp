// The enemy table: every kind in its slot with the tags it is written from,
// the appearance counts, the hunt entries one to one with the unique kinds
// they name, everything a row names existing, the regions agreeing both
// ways, and the rows typed in full with their derived experience and reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

constexpr std::int32_t kFirstHuntItem = 928;
constexpr std::uint32_t kCreatureBits = 0x0ffff000;
constexpr std::uint32_t kWeakBits = 0x3f7;  // slash .. dark

class EnemyJobTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        InitRegionTable();
        InitRareInfoTable();
        InitAutoSkillTable();
        InitUseItemTable();
        InitWeaponTable();
        InitArmorTable();
        InitAccessoryTable();
        InitMaterialTable();
        FillItemTable();
        InitComSkillTable();
        InitEnemyJobTable();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    static const CEnemyJobData& Enemy(std::int32_t id) {
        return g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)];
    }

    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

bool IsBoss(std::int32_t type) { return type == kAppearBoss || type == kAppearGeneral || type == kAppearFinalBoss; }

TEST_F(EnemyJobTable, EveryIdInItsSlotNamedFromTheNameList) {
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        EXPECT_EQ(enemy.id, slot + 32);
        EXPECT_EQ(std::string_view(enemy.GetText()), EnemyNames()[static_cast<std::size_t>(slot)]) << slot;
    }
    for (std::size_t slot = kEnemyKindCount; slot < g_EnemyJobTable.size(); ++slot) {
        EXPECT_EQ(g_EnemyJobTable[slot].id, -1);
        EXPECT_STREQ(g_EnemyJobTable[slot].GetText(), "");
        EXPECT_EQ(g_EnemyJobTable[slot].imageCode, 32);
    }
}

TEST_F(EnemyJobTable, AppearanceCountsAndUniqueRows) {
    std::map<std::int32_t, int> byType, ordinaryByChance, conditionByType;
    int unique = 0, uniqueConditional = 0, conditional = 0;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        const SpecialCondition& appearance = enemy.appearance;
        ++byType[appearance.type];
        if (appearance.type == kAppearOrdinary) ++ordinaryByChance[appearance.first];
        const bool isConditional = appearance.type >= 7;
        if (isConditional) {
            ++conditionByType[appearance.type];
            ++conditional;
        }
        if (enemy.uniqueNumber >= 0) {
            ++unique;
            if (isConditional) ++uniqueConditional;
        }
        if (IsBoss(appearance.type)) {
            EXPECT_GE(enemy.uniqueNumber, 0) << enemy.id;
        }
    }
    EXPECT_EQ(byType[kAppearOrdinary], 183);
    EXPECT_EQ(ordinaryByChance, (std::map<std::int32_t, int>{{50, 5}, {70, 66}, {80, 45}, {90, 46}, {100, 21}}));
    EXPECT_EQ(byType[kAppearAlways], 56);
    EXPECT_EQ(byType[kAppearPlaced], 17);
    EXPECT_EQ(byType[kAppearGeneral], 7);
    EXPECT_EQ(byType[kAppearBoss], 7);
    EXPECT_EQ(byType[kAppearFinalBoss], 1);
    EXPECT_EQ(conditional, 78);
    const std::pair<std::int32_t, int> frequent[] = {{8, 11}, {38, 10}, {12, 10}, {17, 8}, {25, 5}, {23, 4}, {7, 1}};
    for (const auto& [type, count] : frequent) EXPECT_EQ(conditionByType[type], count) << "condition " << type;
    EXPECT_EQ(unique, 100);
    EXPECT_EQ(uniqueConditional, 74);
    for (const std::int32_t id : {87, 308, 352, 378}) EXPECT_LT(Enemy(id).uniqueNumber, 0) << id;
}

TEST_F(EnemyJobTable, HuntEntriesAndUniqueKindsAreOneToOne) {
    int written = 0;
    for (std::size_t entry = 0; entry < g_RareInfoTable.size(); ++entry) {
        const CRareInfoData& request = g_RareInfoTable[entry];
        if (!request.IsWritten()) continue;
        ++written;
        ASSERT_GE(request.enemyIndex, 0);
        ASSERT_LT(request.enemyIndex, kEnemyKindCount);
        const auto index = static_cast<std::size_t>(request.enemyIndex);
        EXPECT_EQ(g_EnemyJobTable[index].rareEntry, static_cast<std::int32_t>(entry)) << entry;
        EXPECT_EQ(EnemyJobTags()[index].huntItem, kFirstHuntItem + static_cast<std::int32_t>(entry)) << entry;
    }
    EXPECT_EQ(written, 85);
    // Every unique kind that is no boss has its entry; bosses and ordinary
    // kinds have none, not even from the unwritten entries.
    int withEntry = 0;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        const bool hunted = enemy.uniqueNumber >= 0 && !IsBoss(enemy.appearance.type);
        EXPECT_EQ(enemy.rareEntry >= 0, hunted) << enemy.id;
        if (enemy.rareEntry >= 0) ++withEntry;
    }
    EXPECT_EQ(withEntry, 85);
    EXPECT_EQ(Enemy(32).rareEntry, -1);  // the first kind, which the unwritten entries' index 0 would name
    EXPECT_EQ(Enemy(36).rareEntry, 0);
}

TEST_F(EnemyJobTable, RowsAgreeWithTheirTags) {
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(slot)];
        std::uint32_t rated = 0, attack = 0;
        for (const FieldAttribute& attribute : enemy.attributes) {
            if (attribute.kind == 32 && attribute.flag > 100) rated |= static_cast<std::uint32_t>(attribute.value);
            if (attribute.kind == 33) attack |= static_cast<std::uint32_t>(attribute.value);
        }
        EXPECT_EQ(rated & kCreatureBits, tags.creature) << enemy.id;
        EXPECT_EQ(rated & kWeakBits, tags.weak) << enemy.id;
        EXPECT_EQ(attack, tags.attack) << enemy.id;
        EXPECT_EQ(enemy.recommendedLevel, tags.level) << enemy.id;
        EXPECT_EQ(enemy.appearance.type, tags.appearance.type) << enemy.id;
        EXPECT_EQ(enemy.uniqueNumber >= 0, tags.unique) << enemy.id;
    }
}

// The drop kinds and special-drop conditions as designed: materials and
// equipment by kind of row, the rows that drop nothing, and every condition
// type's count.
TEST_F(EnemyJobTable, DropsAndSpecialDropConditionCounts) {
    const auto isMaterial = [](std::int32_t item) { return item >= 604 && item <= 927; };
    const auto isEquipment = [](std::int32_t item) { return item >= 0 && item < 604 && item != kNoDrop; };
    std::map<std::string, int> ordinaryStyles;
    std::map<std::int32_t, int> conditions;
    int rareIsNormal = 0, nothing = 0, placedWith684 = 0;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        ++conditions[enemy.specialDropCondition.type];
        if (enemy.normalDrop == enemy.rareDrop) ++rareIsNormal;
        if (enemy.normalDrop == kNoDrop && enemy.rareDrop == kNoDrop && enemy.specialDrop == kNoDrop) ++nothing;
        if (enemy.appearance.type == kAppearPlaced && enemy.normalDrop == 684 && enemy.rareDrop == 684 &&
            enemy.specialDrop == 684)
            ++placedWith684;
        if (enemy.appearance.type != kAppearOrdinary) continue;
        std::string style;
        for (const std::int32_t drop : {enemy.normalDrop, enemy.rareDrop, enemy.specialDrop})
            style += isMaterial(drop) ? 'm' : isEquipment(drop) ? 'E' : '?';
        ++ordinaryStyles[style];
    }
    EXPECT_EQ(ordinaryStyles, (std::map<std::string, int>{{"mmm", 102}, {"mmE", 75}, {"mEE", 6}}));
    EXPECT_EQ(rareIsNormal, 27);
    EXPECT_EQ(nothing, 7);
    EXPECT_EQ(placedWith684, 11);
    const std::map<std::int32_t, int> designed = {
        {42, 74}, {59, 58}, {17, 32}, {49, 27}, {41, 24}, {1, 18}, {39, 11}, {46, 10}, {54, 10}, {56, 9},
        {0, 9},   {63, 8},  {61, 7},  {57, 5},  {62, 5},  {65, 5}, {51, 4},  {53, 4},  {8, 3},   {43, 3},
        {70, 3},  {29, 2},  {40, 2},  {55, 2},  {60, 2},  {66, 2}, {67, 2},  {68, 2},  {10, 1},  {47, 1},
        {52, 1},  {58, 1},  {64, 1},  {69, 1}};
    EXPECT_EQ(conditions, designed);
    for (const std::int32_t id : {100, 166, 293, 324, 325, 326, 378})
        EXPECT_EQ(Enemy(id).specialDropCondition.type, 1) << id << " drops nothing, so nothing can be won";
}

TEST_F(EnemyJobTable, EverythingARowNamesExists) {
    const auto named = [](const char* text) { return text != nullptr && text[0] != '\0'; };
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        for (const std::int32_t drop : {enemy.normalDrop, enemy.rareDrop, enemy.specialDrop}) {
            if (drop == kNoDrop) continue;
            const CItemData* item = FindItem(drop);
            EXPECT_TRUE(item != nullptr && named(item->GetText())) << enemy.id << " drops " << drop;
        }
        for (const TacticsSlot& rule : enemy.tactics.slots) {
            if (!rule.enabled) continue;
            if (rule.action < 572) {
                const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(rule.action)];
                EXPECT_TRUE(named(skill.GetText())) << enemy.id << " uses skill " << rule.action;
                EXPECT_LE(rule.value, skill.levelCount) << enemy.id << " uses skill " << rule.action;
            } else if (rule.action < 604) {
                EXPECT_NE(FindItem(rule.action), nullptr) << enemy.id << " uses item " << rule.action;
            }
        }
        for (const FieldAttribute& attribute : enemy.attributes)
            if (attribute.kind == 256) {
                ASSERT_LT(attribute.value, kDefinedAutoSkillCount) << enemy.id;
                EXPECT_TRUE(named(g_AutoSkillTable[static_cast<std::size_t>(attribute.value)].GetText())) << enemy.id;
            }
        for (const std::int32_t region : enemy.regions)
            EXPECT_TRUE(named(g_RegionTable[static_cast<std::size_t>(region)].GetText())) << enemy.id;
    }
}

TEST_F(EnemyJobTable, RegionListsAndEnemyRegionsAgree) {
    for (std::int32_t region = kFirstMarkedRegion; region < kRegionCount; ++region)
        for (const std::int32_t index : g_RegionTable[static_cast<std::size_t>(region)].enemies) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, kEnemyKindCount) << "region " << region;
            EXPECT_EQ(std::ranges::count(g_EnemyJobTable[static_cast<std::size_t>(index)].regions, region), 1)
                << "region " << region << " enemy " << index;
        }
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot)
        for (const std::int32_t region : g_EnemyJobTable[static_cast<std::size_t>(slot)].regions)
            EXPECT_EQ(std::ranges::count(g_RegionTable[static_cast<std::size_t>(region)].enemies, slot), 1)
                << "region " << region << " enemy " << slot;
}

TEST_F(EnemyJobTable, ExperienceCurvesOfTheRowsTypedInFull) {
    const struct {
        std::int32_t id, first, floor, low, high;
    } cases[] = {
        {32, 100, 5, 7500, 72878},        {33, 120, 10, 18000, 36075},     {35, 100, 5, 2500, 4953},
        {36, 1100, 390, 5500, 16835},     {49, 6000, 425, 30000, 39000},   {166, 10000, 785, 50000, 65000},
        {243, 2000, 785, 500000, 1102562}, {248, 1300, 460, 6500, 19890},  {293, 10, 5, 50, 260},
        {308, 20000, 1500, 10000000, 13000000}, {380, 100, 5, 2500, 4953},
    };
    for (const auto& c : cases) {
        const CEnemyJobData& enemy = Enemy(c.id);
        EXPECT_EQ(enemy.firstExperience, c.first) << c.id;
        EXPECT_EQ(enemy.floorExperience, c.floor) << c.id;
        EXPECT_EQ(enemy.lowThreshold, c.low) << c.id;
        EXPECT_EQ(enemy.highThreshold, c.high) << c.id;
    }
}

TEST_F(EnemyJobTable, TellingColumnsOfTheRowsTypedInFull) {
    const CEnemyJobData& wolf = Enemy(33);
    EXPECT_EQ(wolf.sheetX, 128);
    EXPECT_DOUBLE_EQ(wolf.move, 4.3);
    EXPECT_DOUBLE_EQ(wolf.hit, 1.2);
    EXPECT_EQ(wolf.specialDrop, 723);
    EXPECT_EQ(wolf.specialDropCondition, (SpecialCondition{41, 3, 0}));

    const CEnemyJobData& giant = Enemy(36);
    EXPECT_EQ(giant.imageCode, 0x3060);
    EXPECT_EQ(giant.uniqueNumber, 9);
    EXPECT_EQ(giant.appearance, (SpecialCondition{8, 32, 0}));
    EXPECT_EQ(giant.attributes.size(), 21u);

    const CEnemyJobData& king = Enemy(166);
    EXPECT_DOUBLE_EQ(king.maxHp, 999999.0);
    EXPECT_EQ(king.normalDrop, kNoDrop);
    for (const TacticsSlot& rule : king.tactics.slots) EXPECT_EQ(rule.enabled, 1);  // all sixteen
    EXPECT_EQ(king.tactics.slots[15].action, 231);

    EXPECT_EQ(Enemy(248).appearance, (SpecialCondition{9, 5, 7}));
    EXPECT_EQ(Enemy(243).tactics.slots[11].value, 15);
    for (const TacticsSlot& rule : Enemy(293).tactics.slots) EXPECT_EQ(rule.enabled, 0);
    EXPECT_EQ(Enemy(308).sprite, 0);
    EXPECT_DOUBLE_EQ(Enemy(308).maxHp, 50000000.0);
    EXPECT_EQ(Enemy(380).imageCode, 0x820040);
}

TEST_F(EnemyJobTable, ReachOfTheRowsTypedInFull) {
    // The wolf's only skill, the plain attack, takes the weapon's range: its
    // reach stays its own range of 1. So does the scarecrow's feint, and the
    // balloon has no tactics at all.
    EXPECT_EQ(Enemy(33).reach, 1);
    EXPECT_EQ(Enemy(308).reach, 1);
    EXPECT_EQ(Enemy(293).reach, 1);
}

}  // namespace
}  // namespace qm
