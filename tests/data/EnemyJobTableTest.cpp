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
#include <vector>
#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <set>
#include <span>

#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "data/MaterialTable.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/TacticsData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace enemy_job_table_test {

constexpr std::int32_t kFirstHuntItem = 928;
constexpr std::uint32_t kCreatureBits = 0x0ffff000;
constexpr std::uint32_t kWeakBits = 0x3f7;  // slash .. dark

class EnemyJobTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        test::InitEnemyJobTableAndItsSources();
        InitPlayerJobTable();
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
    // Every placed unit that drops anything: the two obelisks too, which
    // stand on the party's side like the rest and whose defeat gives nothing.
    EXPECT_EQ(placedWith684, 13);
    // As designed but for those two: they carry the never-met condition (20
    // rows where 18 were designed) in place of a finishing kind of action (46:
    // 9 where 10) and of the mimicry kept (64), which only a unit on the
    // party's side meets.
    const std::map<std::int32_t, int> designed = {
        {42, 74}, {59, 58}, {17, 32}, {49, 27}, {41, 24}, {1, 20}, {39, 11}, {46, 9},  {54, 10}, {56, 9},
        {0, 9},   {63, 8},  {61, 7},  {57, 5},  {62, 5},  {65, 5}, {51, 4},  {53, 4},  {8, 3},   {43, 3},
        {70, 3},  {29, 2},  {40, 2},  {55, 2},  {60, 2},  {66, 2}, {67, 2},  {68, 2},  {10, 1},  {47, 1},
        {52, 1},  {58, 1},  {69, 1}};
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


// ---- The patterns of the numeric columns, over every row ----

std::vector<const CEnemyJobData*> Rows() {
    std::vector<const CEnemyJobData*> rows;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) rows.push_back(&g_EnemyJobTable[static_cast<std::size_t>(slot)]);
    return rows;
}

template <typename T>
double Median(std::vector<T> values) {
    std::ranges::sort(values);
    const std::size_t n = values.size();
    if (n == 0) return 0.0;
    return n % 2 == 1 ? static_cast<double>(values[n / 2])
                      : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2.0;
}

bool IsOrdinary(const CEnemyJobData& enemy) { return enemy.appearance.type == kAppearOrdinary; }

TEST_F(EnemyJobTable, SheetsCellsAndSpriteFlags) {
    std::map<std::int32_t, int> bySheet, flagRows;
    std::vector<std::int32_t> dragons144;
    for (const CEnemyJobData* enemy : Rows()) {
        if (enemy->id == 308) {
            EXPECT_EQ(enemy->sprite, 0);  // the test row
        } else {
            EXPECT_GE(enemy->sprite, 100) << enemy->id;
            EXPECT_LE(enemy->sprite, 303) << enemy->id;
            ++bySheet[enemy->sprite];
        }
        EXPECT_TRUE(enemy->sheetX == 0 || enemy->sheetX == 128 || enemy->sheetX == 256) << enemy->id;
        EXPECT_EQ(enemy->sheetY, 0) << enemy->id;
        const std::int32_t cell = enemy->imageCode & 0xfff, magnification = (enemy->imageCode >> 12) & 7;
        EXPECT_TRUE(std::ranges::count(std::array{32, 48, 64, 96, 128, 144, 192, 256}, cell) == 1) << enemy->id;
        EXPECT_TRUE(magnification == 0 || magnification == 2 || magnification == 3 || magnification == 4) << enemy->id;
        // A unit's sprite layout cuts sheet cells of 32, 48 and 64 pixels
        // only; any other makes the unit a dot.
        const std::int32_t times = std::max(magnification, 1);
        EXPECT_EQ(cell % times, 0) << enemy->id;
        EXPECT_EQ(std::ranges::count(std::array{32, 48, 64}, cell / times), 1) << enemy->id << ": " << cell << " / " << times;
        if (cell == 144) dragons144.push_back(enemy->id);
        for (std::int32_t bit = 15; bit < 31; ++bit)
            if ((enemy->imageCode >> bit) & 1) ++flagRows[1 << bit];
    }
    const std::map<std::int32_t, int> designed = {
        {0x10000, 1},  {0x20000, 2},    {0x40000, 1},     {0x80000, 2},     {0x100000, 7},    {0x200000, 37},
        {0x400000, 9}, {0x800000, 8},   {0x8000000, 11},  {0x10000000, 13}, {0x20000000, 2},  {0x40000000, 1}};
    EXPECT_EQ(flagRows, designed);
    // The level-60 dragons, the only 144-pixel kinds.
    EXPECT_EQ(dragons144, (std::vector<std::int32_t>{177, 180, 206, 213, 319, 336}));
    // Every sheet from 100 to 303 is drawn, and none carries a crowd.
    EXPECT_EQ(bySheet.size(), 204u);
    for (const auto& [sheet, kinds] : bySheet) EXPECT_LE(kinds, 6) << "sheet " << sheet;
}

TEST_F(EnemyJobTable, ParametersStayInTheirRanges) {
    for (const CEnemyJobData* enemy : Rows()) {
        EXPECT_GE(enemy->maxHp, 1.0) << enemy->id;
        EXPECT_LE(enemy->maxHp, 50112200.0) << enemy->id;
        EXPECT_GE(enemy->strength, 0.0) << enemy->id;
        EXPECT_LE(enemy->strength, 777.0) << enemy->id;
        EXPECT_GE(enemy->magic, 0.0) << enemy->id;
        EXPECT_LE(enemy->magic, 999.0) << enemy->id;
        EXPECT_GE(enemy->maxMp, 0) << enemy->id;
        EXPECT_LE(enemy->maxMp, IsOrdinary(*enemy) ? 5000 : 99999) << enemy->id;
        EXPECT_GE(enemy->speed, 50) << enemy->id;
        EXPECT_LE(enemy->speed, 255) << enemy->id;
        EXPECT_GE(enemy->move, 0.5) << enemy->id;
        EXPECT_LE(enemy->move, 16.0) << enemy->id;
        EXPECT_GE(enemy->hit, 0.0) << enemy->id;
        EXPECT_LE(enemy->hit, 999.0) << enemy->id;
        EXPECT_GE(enemy->evasion, 0) << enemy->id;
        EXPECT_LE(enemy->evasion, 255) << enemy->id;
        EXPECT_GE(enemy->range, 1) << enemy->id;
        EXPECT_LE(enemy->range, 25) << enemy->id;
    }
}

// Ordinary kinds by level band: HP's middle (or its range at 60), strength and
// magic in the first band and the fifties, and HP varying within each band.
TEST_F(EnemyJobTable, OrdinaryHpStrengthAndMagicGrowWithTheLevelBand) {
    std::map<std::int32_t, std::vector<double>> hp, strength, magic;
    for (const CEnemyJobData* enemy : Rows()) {
        if (!IsOrdinary(*enemy)) continue;
        const std::int32_t band = std::clamp(enemy->recommendedLevel, 0, 60) / 10;
        hp[band].push_back(enemy->maxHp);
        strength[band].push_back(enemy->strength);
        magic[band].push_back(enemy->magic);
    }
    EXPECT_DOUBLE_EQ(Median(hp[0]), 190.0);
    EXPECT_DOUBLE_EQ(*std::ranges::min_element(hp[0]), 25.0);
    EXPECT_DOUBLE_EQ(*std::ranges::max_element(hp[0]), 2000.0);
    EXPECT_DOUBLE_EQ(Median(hp[1]), 450.0);
    EXPECT_DOUBLE_EQ(Median(hp[2]), 1200.0);
    EXPECT_NEAR(Median(hp[3]), 9300.0, 9300.0 * 0.05);
    EXPECT_DOUBLE_EQ(Median(hp[4]), 12000.0);
    EXPECT_NEAR(Median(hp[5]), 64000.0, 64000.0 * 0.05);
    EXPECT_DOUBLE_EQ(*std::ranges::min_element(hp[6]), 167000.0);
    EXPECT_DOUBLE_EQ(*std::ranges::max_element(hp[6]), 2560000.0);
    EXPECT_NEAR(Median(strength[0]), 14.0, 1.0);
    EXPECT_NEAR(Median(magic[0]), 11.0, 1.0);
    EXPECT_NEAR(Median(strength[5]), 125.0, 125.0 * 0.1);
    EXPECT_NEAR(Median(magic[5]), 125.0, 125.0 * 0.1);
    for (auto& [band, values] : hp) {
        std::ranges::sort(values);
        const auto distinct = std::ranges::distance(values.begin(), std::ranges::unique(values).begin());
        EXPECT_GE(distinct * 10, static_cast<std::ptrdiff_t>(values.size()) * 9) << "band " << band;
    }
}

TEST_F(EnemyJobTable, UniquesAndBossesOutlastTheirBand) {
    std::map<std::int32_t, std::vector<double>> ordinaryHp;
    for (const CEnemyJobData* enemy : Rows())
        if (IsOrdinary(*enemy)) ordinaryHp[std::clamp(enemy->recommendedLevel, 0, 60) / 10].push_back(enemy->maxHp);
    // Band by band, the unique kinds' middle HP is five times the ordinary
    // kinds' or more.
    std::map<std::int32_t, std::vector<double>> uniqueHp;
    for (const CEnemyJobData* enemy : Rows())
        if (enemy->uniqueNumber >= 0 && enemy->maxHp > 1.0)
            uniqueHp[std::clamp(enemy->recommendedLevel, 0, 60) / 10].push_back(enemy->maxHp);
    for (const auto& [band, values] : uniqueHp)
        EXPECT_GE(Median(values), 5.0 * Median(ordinaryHp[band])) << "band " << band;
    const std::vector<const CEnemyJobData*> rows = Rows();
    const auto top = std::ranges::max_element(rows, {}, [](const CEnemyJobData* e) { return e->maxHp; });
    EXPECT_EQ((*top)->id, 246);  // the world tree's spirit, above even the test row
    EXPECT_DOUBLE_EQ(Enemy(246).maxHp, 50112200.0);
    for (const std::int32_t id : {235, 273, 324, 325, 326}) EXPECT_DOUBLE_EQ(Enemy(id).maxHp, 1.0) << id;
}

TEST_F(EnemyJobTable, SpeedMoveHitEvasionCriticalAndMp) {
    std::vector<double> speed, move;
    int sureHits = 0, plainHits = 0, critical = 0, ordinary = 0, ordinaryLowMp = 0;
    std::int32_t topMp = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        speed.push_back(enemy->speed);
        move.push_back(enemy->move);
        if (enemy->hit == 999.0) ++sureHits;
        if (enemy->hit >= 1.0 && enemy->hit <= 50.0) ++plainHits;
        if (enemy->critical != 0) {
            ++critical;
            EXPECT_EQ(std::ranges::count(std::array{2, 3, 4, 6}, enemy->critical), 1) << enemy->id;
        }
        if (IsOrdinary(*enemy)) {
            ++ordinary;
            if (enemy->maxMp < 250) ++ordinaryLowMp;
        }
        topMp = std::max(topMp, enemy->maxMp);
    }
    EXPECT_NEAR(Median(speed), 100.0, 10.0);
    EXPECT_NEAR(Median(move), 4.5, 0.5);
    EXPECT_DOUBLE_EQ(*std::ranges::min_element(move), 0.5);
    EXPECT_DOUBLE_EQ(*std::ranges::max_element(move), 16.0);
    EXPECT_EQ(sureHits, 3);
    EXPECT_GT(plainHits * 10, kEnemyKindCount * 8);  // mostly 1.0 .. 50.0
    EXPECT_EQ(critical, 16);
    EXPECT_GT(ordinaryLowMp * 2, ordinary);
    EXPECT_EQ(topMp, 99999);
    // Not one value for all: at least ten different speeds and moves.
    std::ranges::sort(speed);
    std::ranges::sort(move);
    EXPECT_GE(std::ranges::distance(speed.begin(), std::ranges::unique(speed).begin()), 10);
    EXPECT_GE(std::ranges::distance(move.begin(), std::ranges::unique(move).begin()), 10);
}

TEST_F(EnemyJobTable, RangeCounts) {
    std::map<std::int32_t, int> byRange;
    for (const CEnemyJobData* enemy : Rows()) ++byRange[enemy->range];
    EXPECT_EQ(byRange[1], 211);
    EXPECT_EQ(byRange[2], 99);
    EXPECT_EQ(byRange.rbegin()->first, 25);
}

TEST_F(EnemyJobTable, ExperienceArguments) {
    int ordinary = 0, usualBase = 0, usualFloor = 0, usualKills = 0, uniqueThousand = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, int> killPairs;
    for (const EnemyJobDefinition& row : EnemyJobArguments()) {
        EXPECT_GE(row.floorKills, row.fullExperienceKills) << row.id;
        const CEnemyJobData& enemy = Enemy(row.id);
        if (enemy.appearance.type == kAppearPlaced && row.id != 324 && row.id != 325 && row.id != 326) {
            EXPECT_EQ((std::array{row.experienceBase, row.experienceFloorBase, row.fullExperienceKills, row.floorKills}),
                      (std::array{100, 10, 5, 10})) << row.id;
        }
        if (row.id >= 324 && row.id <= 326) {
            EXPECT_EQ((std::array{row.experienceBase, row.experienceFloorBase, row.fullExperienceKills, row.floorKills}),
                      (std::array{10, 5, 1, 5})) << row.id;
        }
        if (enemy.uniqueNumber >= 0) {
            if (row.experienceBase == 1000 && row.experienceFloorBase == 500) ++uniqueThousand;
            if (IsBoss(enemy.appearance.type)) {
                EXPECT_EQ(row.experienceBase, 5000) << row.id;
                EXPECT_TRUE(row.experienceFloorBase == 500 || row.experienceFloorBase == 2000) << row.id;
                EXPECT_EQ(row.fullExperienceKills, 1) << row.id;
            }
        }
        if (!IsOrdinary(enemy)) continue;
        ++ordinary;
        EXPECT_GE(row.experienceBase, 50) << row.id;
        EXPECT_LE(row.experienceBase, 950) << row.id;
        EXPECT_GE(row.experienceFloorBase, 5) << row.id;
        EXPECT_LE(row.experienceFloorBase, 750) << row.id;
        EXPECT_GE(row.fullExperienceKills, 5) << row.id;
        EXPECT_LE(row.fullExperienceKills, 60) << row.id;
        EXPECT_GE(row.floorKills, 10) << row.id;
        EXPECT_LE(row.floorKills, 800) << row.id;
        if (row.experienceBase >= 100 && row.experienceBase <= 200) ++usualBase;
        if (row.experienceFloorBase >= 15 && row.experienceFloorBase <= 75) ++usualFloor;
        if (row.fullExperienceKills == 10 || row.fullExperienceKills == 20) ++usualKills;
        ++killPairs[{row.fullExperienceKills, row.floorKills}];
    }
    EXPECT_GT(usualBase * 2, ordinary);
    EXPECT_GT(usualFloor * 2, ordinary);
    EXPECT_GT(usualKills * 2, ordinary);
    for (const auto& pair : {std::pair{10, 20}, std::pair{20, 60}, std::pair{10, 30}}) EXPECT_GT(killPairs[pair], 0);
    EXPECT_EQ(uniqueThousand, 74);
}

TEST_F(EnemyJobTable, AttributeListsAndTheMostFrequentAutoSkills) {
    int withAttack = 0, severalRatings = 0, withResistance = 0;
    std::map<std::int32_t, int> autoSkills;
    std::size_t shortest = 64, longest = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        shortest = std::min(shortest, enemy->attributes.size());
        longest = std::max(longest, enemy->attributes.size());
        int ratings = 0, resistances = 0;
        bool attack = false;
        for (const FieldAttribute& attribute : enemy->attributes) {
            if (attribute.kind == 32) ++ratings;
            if (attribute.kind == 64) ++resistances;
            if (attribute.kind == 33) attack = true;
            if (attribute.kind == 256) ++autoSkills[attribute.value];
        }
        if (attack) ++withAttack;
        else EXPECT_TRUE(std::ranges::count(std::array{90, 140, 158, 315, 293, 324, 325, 326}, enemy->id) == 1) << enemy->id;
        if (ratings >= 2) ++severalRatings;
        if (resistances >= 1) ++withResistance;
    }
    EXPECT_EQ(shortest, 2u);
    EXPECT_LE(longest, 39u);
    EXPECT_EQ(withAttack, kEnemyKindCount - 8);
    EXPECT_GT(severalRatings * 2, kEnemyKindCount);
    EXPECT_GT(withResistance * 2, kEnemyKindCount);
    // The eight designed as the most frequent are the eight most frequent, each
    // held by more rows than any other auto skill (flight, given to every
    // flier, holds a higher place among them than the design's list order).
    std::vector<std::pair<int, std::int32_t>> ranked;
    for (const auto& [skill, rows] : autoSkills) ranked.push_back({-rows, skill});
    std::ranges::sort(ranked);
    ASSERT_GE(ranked.size(), 9u);
    std::vector<std::int32_t> topEight;
    for (std::size_t i = 0; i < 8; ++i) topEight.push_back(ranked[i].second);
    std::ranges::sort(topEight);
    EXPECT_EQ(topEight, (std::vector<std::int32_t>{18, 24, 25, 31, 32, 57, 64, 192}));
    EXPECT_GT(-ranked[7].first, -ranked[8].first) << "the ninth, " << ranked[8].second << ", ties the eighth";
}

bool HoldsAutoSkill(const CEnemyJobData& enemy, std::int32_t autoSkill) {
    return std::ranges::any_of(enemy.attributes, [autoSkill](const FieldAttribute& attribute) {
        return attribute.kind == 256 && attribute.value == autoSkill;
    });
}

// Every kind of the flying family flies (auto skill 18), whatever its level,
// and no other kind does: the bats, birds and fairies met first cross water
// and holes as the balloon does, and the walkers stay on the ground.
TEST_F(EnemyJobTable, FliersFlyAndWalkersWalk) {
    constexpr std::int32_t kFlight = 18;
    constexpr std::uint32_t kFlyingFamily = 0x1000;
    // おおこうもり (6), 痺れ毒蛾 (4), 水の妖精 (8), ゴーストウィザード (14),
    // シーバード (16), ガーゴイル (26), フリーズドラゴン (40), the launched three.
    for (const std::int32_t id : {47, 41, 53, 69, 74, 98, 119, 324, 325, 326})
        EXPECT_TRUE(HoldsAutoSkill(Enemy(id), kFlight)) << id;
    // 暴れ馬, マッドマン, ポイズンスネイク, ドラゴンパピー (a dragon without wings).
    for (const std::int32_t id : {38, 42, 48, 186}) EXPECT_FALSE(HoldsAutoSkill(Enemy(id), kFlight)) << id;
    const std::span<const EnemyTags> tags = EnemyJobTags();
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        if (enemy.id == 248) continue;  // the golden cockscomb's row is typed without it, as designed
        const bool flier = (tags[static_cast<std::size_t>(slot)].creature & kFlyingFamily) != 0;
        EXPECT_EQ(HoldsAutoSkill(enemy, kFlight), flier) << enemy.id << " " << enemy.GetText();
    }
}

bool Drops(const CEnemyJobData& enemy, std::int32_t item) {
    return enemy.normalDrop == item || enemy.rareDrop == item || enemy.specialDrop == item;
}

// Kinds drop what their creature is made of, not what another creature is.
TEST_F(EnemyJobTable, MaterialsComeFromTheCreatureNamed) {
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> drops, never;
    } cases[] = {
        {34, {689, 688}, {722}},       // ワイルドチキン: チキンソテー, 白い羽; no 燃える牙
        {38, {692}, {710}},            // 暴れ馬: 飼い葉; no 火竜のツノ
        {40, {696}, {}},               // 家ねずみ: ねずみの尻尾
        {41, {698}, {}},               // 痺れ毒蛾: 毒蛾の粉
        {42, {700}, {698, 709}},       // マッドマン: 泥; no 毒蛾の粉, 吸血の牙
        {47, {708}, {}},               // おおこうもり: 蝙蝠の翼
        {50, {712}, {}},               // 空飛ぶトマト: トマトの種
        {55, {722, 723}, {}},          // ファイアフォックス: 燃える牙, 燃える毛皮
        {74, {752}, {}},               // シーバード: 海鳥の羽
        {116, {797}, {}},              // ユキダルマン: 雪だま
        {204, {709}, {}},              // ヴァンパイア: 吸血の牙
        {319, {703}, {802}},           // ボルカサウルス of the volcano: 火竜の鱗, no 氷竜の鱗
        {177, {850}, {802}},           // グランドドラゴン: 地竜の鱗
        {213, {779}, {802}},           // スカイドラゴン: 風竜の鱗
        {267, {779}, {802}},           // 青龍, of the east wind: 風竜の鱗
        {268, {814}, {771}},           // 朱雀: 紅蓮の羽, no 深緑の毛皮
        {47, {}, {688}},               // おおこうもり: no 白い羽
        {83, {}, {688}},               // 空飛ぶ魔本: no 白い羽
        {34, {}, {686}},               // ワイルドチキン: no 獣の牙
        {74, {}, {686}},               // シーバード: no 獣の牙
        {233, {807}, {842}},           // 海賊王ドレイク: 難破船の錨, no 腐った内臓
        {153, {837}, {}},              // 千年亀: 千年甲羅
    };
    for (const auto& c : cases) {
        for (const std::int32_t item : c.drops) EXPECT_TRUE(Drops(Enemy(c.kind), item)) << c.kind << " " << item;
        for (const std::int32_t item : c.never) EXPECT_FALSE(Drops(Enemy(c.kind), item)) << c.kind << " " << item;
    }
    // A dragon's scale or horn of an element drops from kinds of that
    // element, weak to the one it opposes: fire fears ice, ice fire, wind
    // earth, earth wind.
    const struct {
        std::int32_t scale, horn;
        std::uint32_t weakness;
    } parts[] = {{703, 710, qm::elements::kIce}, {802, 803, qm::elements::kFire}, {779, 780, qm::elements::kEarth},
                 {850, 851, qm::elements::kWind}};
    for (const CEnemyJobData* enemy : Rows()) {
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(enemy->id - kFirstEnemyId)];
        for (const auto& part : parts)
            if (Drops(*enemy, part.scale) || Drops(*enemy, part.horn)) {
                EXPECT_NE(tags.weak & part.weakness, 0u) << enemy->id << " drops " << part.scale;
            }
    }
}

// A kind a party meets again and again: no unique (a hunt target, a boss or
// a general falls once), met where regions list it, on no condition of its
// own (the debug scarecrow waits on one that never holds).
bool MetAgainAndAgain(const CEnemyJobData& enemy) {
    const std::int32_t type = enemy.appearance.type;
    return enemy.uniqueNumber < 0 && !enemy.regions.empty() &&
           (type == kAppearOrdinary || type == kAppearAlways || type == kAppearPlaced);
}

// The kinds met again and again that drop `item`.
std::vector<std::int32_t> RepeatableDroppers(std::int32_t item) {
    std::vector<std::int32_t> kinds;
    for (const CEnemyJobData* enemy : Rows())
        if (MetAgainAndAgain(*enemy) && Drops(*enemy, item)) kinds.push_back(enemy->id);
    return kinds;
}

std::string ItemName(std::int32_t item) {
    const CItemData* found = FindItem(item);
    return found != nullptr ? Cp932ToUtf8(found->GetText()) : std::string("?");
}

// Every material that some recipe asks for can be gathered: some kind a
// party meets again and again drops it, for a recipe asks for tens of one
// material over its stages.
TEST_F(EnemyJobTable, EveryMaterialARecipeNeedsDropsSomewhere) {
    std::set<std::int32_t> materials;
    for (const MaterialRow& row : MaterialRows())
        if (row.orderValue > 0 && row.orderValue < 8000) materials.insert(row.id);  // valuables lie from 8000
    std::set<std::int32_t> needed;
    const auto need = [&](const std::vector<ItemAmount>& recipe) {
        for (const ItemAmount& pair : recipe)
            if (materials.count(pair.itemId) != 0) needed.insert(pair.itemId);
    };
    for (const CWeaponData& weapon : g_WeaponTable)
        for (const UpgradeStage& stage : weapon.stages) need(stage.recipe);
    for (const CArmorData& armour : g_ArmorTable)
        for (const UpgradeStage& stage : armour.stages) need(stage.recipe);
    for (const CAccessoryData& accessory : g_AccessoryTable) need(accessory.recipe);
    for (const CUseItemData& useItem : g_UseItemTable) need(useItem.recipe);
    ASSERT_GT(needed.size(), 150u);
    for (const std::int32_t item : {689, 696, 712}) EXPECT_EQ(needed.count(item), 1u) << item;
    for (const std::int32_t item : needed)
        EXPECT_FALSE(RepeatableDroppers(item).empty()) << item << " " << ItemName(item) << " drops from no kind met again";
}

// What the kinds met again and again stand for: the scarecrow of the debug
// map, a hunt target, a general and the demon king are no such kind; the
// first field's slime and the demon patrol are.
TEST_F(EnemyJobTable, KindsMetAgainAndAgain) {
    const struct {
        std::int32_t id;
        bool again;
    } cases[] = {
        {308, false},  // ■デバッグかかし: waits on a condition that never holds
        {286, false},  // 太古の剣聖: a hunt target
        {49, false},   // 第六魔将軍マーモムンド: a general
        {166, false},  // 魔王
        {32, true},    // ブルースライム
        {162, true},   // デモンズパトロール
    };
    for (const auto& c : cases) EXPECT_EQ(MetAgainAndAgain(Enemy(c.id)), c.again) << c.id;
}

// The materials a recipe asks for whose only droppers were met once (or
// never), each from the ordinary kind its name points to.
TEST_F(EnemyJobTable, MaterialsOfOneTimeKindsAlsoDropFromKindsMetAgain) {
    const struct {
        std::int32_t material, kind;
    } cases[] = {
        {822, 162},  // 束縛の鎖 from デモンズパトロール, who takes captives
        {772, 68},   // 苔むした剣 from スケルトンナイト
        {772, 104},  // and from ダークスケルトン
        {872, 117},  // 白銀の毛皮 from 雪うさぎ
        {865, 330},  // 導きの羽 from ヤタガラス, the guiding crow
        {705, 97},   // 男爵の紋章 from 銀の伯爵, a noble
        {859, 58},   // 赤茶けた化石 from グリーンサウルス, a saurian
        {814, 127},  // 紅蓮の羽 from デザートイーグル, a bird of fire
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Drops(Enemy(c.kind), c.material)) << c.kind << " " << ItemName(c.material);
        EXPECT_TRUE(MetAgainAndAgain(Enemy(c.kind))) << c.kind;
    }
}

// Whether a party can come by `item` without the kind `waiting`: some other
// kind met again and again drops it, or the smith makes it.
bool HadWithout(std::int32_t item, std::int32_t waiting) {
    const std::vector<std::int32_t> droppers = RepeatableDroppers(item);
    if (std::ranges::any_of(droppers, [waiting](std::int32_t id) { return id != waiting; })) return true;
    const auto* made = dynamic_cast<const CCreateItemData*>(FindItem(item));
    return made != nullptr && made->uncraftable == 0 && !made->recipe.empty();
}

// No kind that waits for an item held or worn needs what only it gives: 朱雀
// waits for five 紅蓮の羽, which only it dropped, so its hunt never opened.
TEST_F(EnemyJobTable, NoWaitingKindNeedsWhatOnlyItGives) {
    constexpr std::int32_t kHolding = 12, kWearing = 28;
    int waiting = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        const SpecialCondition& a = enemy->appearance;
        if (a.type != kHolding && a.type != kWearing) continue;
        ++waiting;
        EXPECT_TRUE(HadWithout(a.first, enemy->id))
            << enemy->id << " " << Cp932ToUtf8(enemy->GetText()) << " waits for " << ItemName(a.first);
    }
    EXPECT_EQ(waiting, 10 + 2);  // the design's ten holders, and two who wait for gear worn
}

// Equipment drops follow the kind's level: early kinds drop early pieces, the
// pieces' base level rises band by band, the top pieces wait for strong kinds,
// and many different pieces can be won.
TEST_F(EnemyJobTable, EquipmentDropsScaleWithTheLevel) {
    std::map<std::int32_t, std::pair<int, int>> byBand;  // band: (drops, sum of base levels)
    std::set<std::int32_t> pieces;
    for (const CEnemyJobData* enemy : Rows())
        for (const std::int32_t drop : {enemy->normalDrop, enemy->rareDrop, enemy->specialDrop}) {
            if (drop < 0 || drop >= 320) continue;  // weapons and armour
            const auto* piece = dynamic_cast<const CCreateItemData*>(FindItem(drop));
            ASSERT_NE(piece, nullptr) << enemy->id;
            pieces.insert(drop);
            const std::int32_t level = std::max(enemy->recommendedLevel, 0);
            if (piece->baseLevel == 4) {
                EXPECT_GE(level, 36) << enemy->id << " drops the top piece " << drop;
            }
            auto& [drops, sum] = byBand[level / 10];
            ++drops;
            sum += piece->baseLevel;
        }
    // 修練官 (level 4), 教官 (5), 岩男 (6) and 山亀 (10) drop a piece each, of
    // the first base level.
    for (const std::int32_t id : {37, 46, 57, 215}) {
        const auto* piece = dynamic_cast<const CCreateItemData*>(FindItem(Enemy(id).specialDrop));
        ASSERT_NE(piece, nullptr) << id;
        EXPECT_EQ(piece->baseLevel, 0) << id;
    }
    double previous = -1.0;
    for (const auto& [band, totals] : byBand) {
        const double mean = static_cast<double>(totals.second) / totals.first;
        EXPECT_GT(mean, previous) << "band " << band;
        previous = mean;
    }
    EXPECT_GE(pieces.size(), 100u);
}

TEST_F(EnemyJobTable, MaterialsVaryAmongKindsOfOneLevel) {
    std::map<std::int32_t, std::map<std::int32_t, int>> materialsByLevel;
    std::map<std::int32_t, int> kindsByLevel;
    for (const CEnemyJobData* enemy : Rows()) {
        ++kindsByLevel[enemy->recommendedLevel];
        for (const std::int32_t drop : {enemy->normalDrop, enemy->rareDrop, enemy->specialDrop})
            if (drop >= 604 && drop <= 927) ++materialsByLevel[enemy->recommendedLevel][drop];
    }
    // At the crowded level 55 no material is dropped by more than a tenth of the kinds.
    ASSERT_GE(kindsByLevel[55], 100);
    for (const auto& [material, kinds] : materialsByLevel[55]) EXPECT_LE(kinds * 10, kindsByLevel[55]) << material;
    EXPECT_GE(materialsByLevel[55].size(), 30u);
}

// Whether a skill some member's job learns, by a job open at `level`, or a
// usable item's action lays `status` on the enemy side.
bool APartyLays(std::int32_t status, std::int32_t level) {
    const auto lays = [status](const CComSkillData& skill) {
        if ((skill.targetRule & CComSkillData::kSideBits) != CComSkillData::kSideEnemies) return false;
        for (const CComSkillLevel& skillLevel : skill.levels)
            for (const auto& [kind, effect] : skillLevel.effectParams) {
                if (effect.params.empty()) continue;
                const std::int32_t value = effect.params[0];
                if (kind == 0x4 && value == status) return true;  // one status
                if (kind == 0x200 && status < 32 && (value >> status & 1) != 0) return true;
                if (kind == 0x400 && status >= 32 && status < 64 && (value >> (status - 32) & 1) != 0) return true;
            }
        return false;
    };
    for (const CPlayerJobData& job : g_PlayerJobTable) {
        if (job.jobLevel > std::max(level, 5)) continue;
        for (const JobSkillEntry& entry : job.skills)
            if (entry.skillId >= 0 && entry.skillId < kComSkillCount &&
                lays(g_ComSkillTable[static_cast<std::size_t>(entry.skillId)]))
                return true;
    }
    return std::ranges::any_of(g_UseItemTable, [&lays](const CUseItemData& item) {
        return item.action >= 0 && item.action < kComSkillCount &&
               lays(g_ComSkillTable[static_cast<std::size_t>(item.action)]);
    });
}

// A special drop won by defeating a kind under a status, or by laying one on
// it, asks for a status some party lays on an enemy by then: the strength the
// allies' cheers raise is never one.
TEST_F(EnemyJobTable, StatusConditionsAskForStatusesAPartyLays) {
    int conditions = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        const SpecialCondition& d = enemy->specialDropCondition;
        std::vector<std::int32_t> statuses;
        if (d.type == 49 || d.type == 51)
            for (std::int32_t bit = 0; bit < 32; ++bit)
                if ((d.first >> bit & 1) != 0) statuses.push_back((d.type == 51 ? 32 : 0) + bit);
        if (d.type == 52) statuses.push_back(d.first);
        if (d.type != 49 && d.type != 51 && d.type != 52) continue;
        ++conditions;
        ASSERT_FALSE(statuses.empty()) << enemy->id;
        const std::int32_t level = enemy->recommendedLevel;
        EXPECT_TRUE(std::ranges::any_of(statuses, [level](std::int32_t status) { return APartyLays(status, level); }))
            << enemy->id << " type " << d.type << " mask " << d.first;
    }
    EXPECT_EQ(conditions, 27 + 4 + 1);
}

// A body with arms to wound: people and riders, the demons' own folk (no
// family), angels (the divine that are no beasts), machines, lizards with
// blades, and the walking bodies of matter (no soft body, nor a floating,
// magical or shelled thing). Beasts, birds, bats, snakes and turtles,
// dragons, insects, fish, plants and soft bodies have none.
bool BodyWithArms(const EnemyTags& tags) {
    namespace e = qm::elements;
    const auto is = [&tags](std::uint32_t family) { return (tags.creature & family) != 0; };
    if (is(e::kHuman) || is(e::kMounted) || is(e::kMachine) || tags.creature == 0) return true;
    if (is(e::kDivine) && !is(e::kBeast)) return true;
    if (is(e::kReptile) && !is(e::kDragon) && (tags.attack & e::kSlash) != 0) return true;
    return is(e::kMatter) && !is(e::kSoftBody) && !is(e::kMagical) && !is(e::kFlying) && !is(e::kReptile);
}

// "腕負傷" (status 8) is asked for only on a body with arms: no wolf, hawk,
// 麒麟, turtle or bat among them.
TEST_F(EnemyJobTable, AnArmWoundIsAskedOnlyOfABodyWithArms) {
    std::set<std::int32_t> asked;
    for (const CEnemyJobData* enemy : Rows()) {
        const SpecialCondition& d = enemy->specialDropCondition;
        if ((d.type == 49 && (d.first & 0x100) != 0) || (d.type == 52 && d.first == 8)) asked.insert(enemy->id);
    }
    ASSERT_GE(asked.size(), 20u);
    for (const std::int32_t id : asked) {
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(id - kFirstEnemyId)];
        EXPECT_TRUE(BodyWithArms(tags)) << id << " " << Cp932ToUtf8(Enemy(id).GetText()) << " has no arm to wound";
    }
    // おおかみ, ゴールデンホーク, 麒麟, 山亀, おおこうもり, 灰色狼, 千年亀, ロック鳥 have none;
    // 岩男, スケルトンナイト's kin, the machines and the riders have.
    for (const std::int32_t id : {33, 188, 238, 57, 47, 95, 153, 189}) {
        EXPECT_FALSE(BodyWithArms(EnemyJobTags()[static_cast<std::size_t>(id - kFirstEnemyId)])) << id;
        EXPECT_EQ(asked.count(id), 0u) << id;
    }
    for (const std::int32_t id : {46, 85, 168, 323, 340})
        EXPECT_TRUE(BodyWithArms(EnemyJobTags()[static_cast<std::size_t>(id - kFirstEnemyId)])) << id;
}

// Whether some job learns a command skill `fits` accepts, or (auto skills)
// learns or wears auto skill `autoSkill`.
bool AJobLearns(const std::function<bool(std::int32_t)>& fits) {
    return std::ranges::any_of(g_PlayerJobTable, [&fits](const CPlayerJobData& job) {
        return std::ranges::any_of(job.skills, [&fits](const JobSkillEntry& entry) { return fits(entry.skillId); });
    });
}
bool APartyHoldsAutoSkill(std::int32_t autoSkill) {
    if (AJobLearns([autoSkill](std::int32_t id) { return id == kFirstAutoSkillId + autoSkill; })) return true;
    const auto grants = [autoSkill](const CEquipmentData& item) {
        return std::ranges::any_of(item.attributes, [autoSkill](const ItemAttribute& a) {
            return a.key == 256 && a.amount == autoSkill;
        });
    };
    return std::ranges::any_of(g_WeaponTable, grants) || std::ranges::any_of(g_ArmorTable, grants) ||
           std::ranges::any_of(g_AccessoryTable, grants);
}
bool AJobLearnsSkillNamed(std::string_view part) {
    return AJobLearns([part](std::int32_t id) {
        return id >= 0 && id < kComSkillCount &&
               std::string_view(g_ComSkillTable[static_cast<std::size_t>(id)].GetText()).find(part) !=
                   std::string_view::npos;
    });
}
// A weapon a member can wield strikes with one of `elements`.
bool AWeaponStrikesWith(std::uint32_t elements) {
    return std::ranges::any_of(g_WeaponTable, [elements](const CWeaponData& weapon) {
        return std::ranges::any_of(weapon.stageElements, [elements](std::uint32_t e) { return (e & elements) != 0; });
    });
}

bool IsStrongRow(const CEnemyJobData& enemy) { return enemy.uniqueNumber >= 0; }
bool ListedIn(const CEnemyJobData& enemy, std::initializer_list<std::int32_t> regions) {
    return std::ranges::any_of(regions, [&enemy](std::int32_t region) {
        return std::ranges::count(enemy.regions, region) != 0;
    });
}
constexpr std::int32_t kFlightSkill = 18;  // the auto skill "飛行"

// Every special drop a kind offers can be won by some party: what a
// condition names (a job, a skill, an auto skill, a status, an element, the
// kind's own moves, its MP, its numbers) is something a party has or a kind
// does; the conditions that name nothing (a first kill, a month, the night,
// a chance, a blow's size) hold for any party. A type not listed fails, so a
// new one is looked at.
TEST_F(EnemyJobTable, EverySpecialDropConditionIsOneAPartyCanMeet) {
    constexpr std::int32_t kStone = 10;
    constexpr std::int32_t kEndlessRebirth = 195;
    constexpr std::int32_t kMagicKind = 0x2;
    for (const CEnemyJobData* enemy : Rows()) {
        const SpecialCondition& d = enemy->specialDropCondition;
        if (d.type == 1 || enemy->specialDrop == kNoDrop) continue;  // nothing to win
        SCOPED_TRACE(testing::Message() << enemy->id << " " << Cp932ToUtf8(enemy->GetText()) << " type " << d.type
                                        << " (" << d.first << ", " << d.second << ")");
        // Won on a foe: a placed unit stands on the party's side and its
        // defeat gives nothing.
        EXPECT_NE(enemy->appearance.type, kAppearPlaced);
        const std::int32_t level = enemy->recommendedLevel;
        switch (d.type) {
        case 17: {  // a job in the party: a job a member can hold
            for (const std::int32_t job : {d.first, d.second})
                if (job != 0 || d.first == 0) {
                    ASSERT_GE(job, 0);
                    ASSERT_LT(static_cast<std::size_t>(job), g_PlayerJobTable.size());
                    EXPECT_FALSE(std::string_view(g_PlayerJobTable[static_cast<std::size_t>(job)].GetText()).empty());
                }
            break;
        }
        case 39: EXPECT_TRUE(AJobLearnsSkillNamed("盗")); break;  // felled by a theft
        case 40: EXPECT_TRUE(APartyLays(kStone, level)); break;   // petrified
        case 42: EXPECT_TRUE(AWeaponStrikesWith(static_cast<std::uint32_t>(d.first))); break;  // the finishing element
        case 46:  // the finishing kind of action: magic is cast by some job
            EXPECT_EQ(d.first, kMagicKind);
            EXPECT_TRUE(AJobLearns([](std::int32_t id) {
                return id >= 0 && id < kComSkillCount &&
                       (g_ComSkillTable[static_cast<std::size_t>(id)].skillClass & kMagicKind) != 0;
            }));
            break;
        case 47: EXPECT_TRUE(AJobLearns([&d](std::int32_t id) { return id == d.first; })); break;  // the killing skill
        case 49:
        case 51: {  // defeated under a status
            bool some = false;
            for (std::int32_t bit = 0; bit < 32; ++bit)
                if ((d.first >> bit & 1) != 0) some = some || APartyLays((d.type == 51 ? 32 : 0) + bit, level);
            EXPECT_TRUE(some);
            break;
        }
        case 52: EXPECT_TRUE(APartyLays(d.first, level)); break;  // a status laid once
        case 10:  // a chain of its own kind, and the hundredth of its kind: met again and
        case 60:  // again, or reborn where it falls ("永遠の輪廻", the phoenix as designed)
            EXPECT_TRUE(MetAgainAndAgain(*enemy) || HoldsAutoSkill(*enemy, kEndlessRebirth));
            break;
        case 61: EXPECT_GT(enemy->maxMp, 0); break;  // an MP share: it has MP
        case 62:
        case 63: {  // a move it makes, or is kept from making: one of its tactics
            const CTacticsSet& set = enemy->tactics;
            EXPECT_TRUE(std::ranges::any_of(set.slots, [&d](const auto& slot) { return slot.enabled && slot.action == d.first; }));
            break;
        }
        case 69: EXPECT_TRUE(APartyHoldsAutoSkill(d.first)); break;  // an auto skill a member holds
        case 57:
        case 58:  // felled without damage: the strong shrug off what would do it
            EXPECT_FALSE(IsStrongRow(*enemy));
            break;
        case 65: EXPECT_TRUE(ListedIn(*enemy, {29, 38})); break;  // the ground burns: the great desert, the volcano
        case 67: EXPECT_TRUE(ListedIn(*enemy, {27})); break;      // crushed by an ice block: the ice field
        case 68:  // knocked down a fall: a walker of the sea, the coast, the sunken ruins or the isles
            EXPECT_TRUE(ListedIn(*enemy, {18, 20, 22, 28}));
            EXPECT_FALSE(HoldsAutoSkill(*enemy, kFlightSkill));
            break;
        case 0: case 8: case 29: case 41: case 43: case 53: case 54: case 55: case 56:
        case 59: case 66: case 70:
            break;  // name nothing a party must have
        default: ADD_FAILURE() << "a condition type no party was checked against";
        }
    }
}

// Equipment a hunting request pays is won by the hunt only (the rows typed in
// full keep their designed drops).
TEST_F(EnemyJobTable, NoKindDropsAHuntPrize) {
    std::set<std::int32_t> prizes;
    for (const CRareInfoData& request : g_RareInfoTable)
        for (const ItemAmount& reward : request.Rewards())
            if (reward.itemId < 604) prizes.insert(reward.itemId);
    ASSERT_GE(prizes.size(), 40u);
    EXPECT_EQ(prizes.count(204), 1u) << "皇帝剣インペリアル, the emperor's hunt";
    const std::set<std::int32_t> typed = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};  // as designed
    for (const CEnemyJobData* enemy : Rows())
        for (const std::int32_t drop : {enemy->normalDrop, enemy->rareDrop, enemy->specialDrop})
            if (typed.count(enemy->id) == 0) {
                EXPECT_EQ(prizes.count(drop), 0u) << enemy->id << " drops the prize " << drop;
            }
}

// Gear drops from those who carry it: the armed kinds drop a piece, the
// plants, soft bodies, insects and fish none; and the few pieces of the top base
// level are each dropped by a handful of kinds, not by eight or nine.
TEST_F(EnemyJobTable, GearDropsFromTheArmedAndTheTopPiecesAreSpread) {
    const auto dropsGear = [](const CEnemyJobData& enemy) {
        return std::ranges::any_of(std::array{enemy.rareDrop, enemy.specialDrop},
                                   [](std::int32_t drop) { return drop >= 0 && drop < 320; });
    };
    // 野盗の弓使い, 浪人, 抜け忍, バッカニア, 人斬り, キラーマシン, サジタリウス, 野盗の剣士, 馬賊,
    // リザードソルジャー, ドラコフェンサー
    for (const std::int32_t id : {81, 151, 152, 305, 306, 198, 192, 80, 94, 64, 337}) EXPECT_TRUE(dropsGear(Enemy(id))) << id;
    // アサルトフィッシュ, シーバード, ファイナルトマト, 地獄ねずみ, 火鼠, 暴れ馬, 家ねずみ, おおこうもり
    for (const std::int32_t id : {72, 74, 182, 205, 317, 38, 40, 47}) EXPECT_FALSE(dropsGear(Enemy(id))) << id;
    // Plants, soft bodies, insects and fish (water creatures that are no
    // people) have nothing to carry gear in, whatever their rank.
    namespace e = qm::elements;
    const auto gearless = [](std::uint32_t creature) {
        return (creature & (e::kPlant | e::kSoftBody | e::kInsect)) != 0 ||
               ((creature & e::kAquatic) != 0 && (creature & e::kHuman) == 0);
    };
    const std::set<std::int32_t> typed = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};  // as designed
    std::map<std::int32_t, int> topPieces;
    for (const CEnemyJobData* enemy : Rows()) {
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(enemy->id - kFirstEnemyId)];
        if (gearless(tags.creature) && typed.count(enemy->id) == 0) {
            EXPECT_FALSE(dropsGear(*enemy)) << enemy->id << " " << Cp932ToUtf8(enemy->GetText());
        }
        for (const std::int32_t drop : {enemy->rareDrop, enemy->specialDrop}) {
            const auto* piece = drop >= 0 && drop < 320 ? dynamic_cast<const CCreateItemData*>(FindItem(drop)) : nullptr;
            if (piece != nullptr && piece->baseLevel == 4) ++topPieces[drop];
        }
    }
    ASSERT_GE(topPieces.size(), 8u);
    for (const auto& [piece, kinds] : topPieces) EXPECT_LE(kinds, 6) << piece;
}

// The piece a kind drops fits it: a weapon of the blows its attack carries
// (a bow for an archer), never one made to slay a family its own blows are
// not made for; an armour for its body, so no machine, rider, dragon, beast
// or hard body of matter leaves a dress or a robe, and no caster a suit of
// plate. Named cases: the machines drop no furisode, the dragons no
// showgirl's dress, the drowned body no dragon-slayer.
TEST_F(EnemyJobTable, PiecesFitTheKindsAttackAndBody) {
    namespace e = qm::elements;
    constexpr std::uint32_t kBow = 0x8, kStaff = 0x10, kHeavy = 0x100, kClothes = 0x400;
    constexpr std::uint32_t kBlows = e::kSlash | e::kPierce | e::kBlunt;
    constexpr std::uint32_t kFamilies = 0x0ffff000;
    const std::set<std::int32_t> typed = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};  // as designed
    int weapons = 0, armour = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        if (typed.count(enemy->id) != 0) continue;
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(enemy->id - kFirstEnemyId)];
        const std::uint32_t c = tags.creature;
        SCOPED_TRACE(testing::Message() << enemy->id << " " << Cp932ToUtf8(enemy->GetText()));
        for (const std::int32_t drop : {enemy->rareDrop, enemy->specialDrop}) {
            if (const auto* weapon = dynamic_cast<const CWeaponData*>(FindItem(drop)); weapon != nullptr && drop < 224) {
                ++weapons;
                const std::uint32_t elements = weapon->stageElements[0];
                EXPECT_EQ(elements & kFamilies & ~tags.attack, 0u) << "slays a family: " << ItemName(drop);
                const bool archer = (tags.attack & e::kFlying) != 0;
                EXPECT_EQ((weapon->kindFlags & kBow) != 0, archer) << ItemName(drop);
                if ((weapon->kindFlags & kStaff) == 0) {
                    EXPECT_NE(elements & kBlows & tags.attack, 0u) << "strikes otherwise: " << ItemName(drop);
                }
            }
            if (const auto* piece = dynamic_cast<const CArmorData*>(FindItem(drop)); piece != nullptr) {
                ++armour;
                const bool hard = (c & (e::kMachine | e::kMounted | e::kDragon | e::kBeast)) != 0 ||
                                  ((c & e::kMatter) != 0 && (c & (e::kSoftBody | e::kMagical)) == 0);
                if (hard) {
                    EXPECT_EQ(piece->kindFlags & kClothes, 0u) << "a dress: " << ItemName(drop);
                }
                if ((c & (e::kMagical | e::kDivine)) != 0 && (c & (e::kMachine | e::kMounted | e::kMatter)) == 0) {
                    EXPECT_EQ(piece->kindFlags & kHeavy, 0u) << "plate for a caster: " << ItemName(drop);
                }
            }
        }
    }
    EXPECT_GE(weapons, 60);
    EXPECT_GE(armour, 60);
}

// The strong leave the great end of their family's materials: the black
// dragon (a unique of level 50) leaves no young dragon's scale.
TEST_F(EnemyJobTable, TheStrongLeaveNoYoungMaterials) {
    constexpr std::int32_t kYoungDragonScale = 702;  // 幼竜の鱗
    const struct {
        std::int32_t id;
        bool young;
    } cases[] = {
        {269, false},  // 黒竜: a unique dragon of level 50
        {232, false},  // 邪眼竜ファフニール: a unique dragon of level 50
        {186, true},   // ドラゴンパピー: a pup, by its name
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drops(Enemy(c.id), kYoungDragonScale), c.young) << c.id << " " << Cp932ToUtf8(Enemy(c.id).GetText());
}

// Every kind that waits on a condition, with the parameters that name what it
// waits for; 0 names a real thing (the captain's call, a warrior, men), so
// each is pinned.
TEST_F(EnemyJobTable, WaitingKindsAndWhatTheyWaitFor) {
    struct Waiting {
        std::int32_t id, type, first, second;
    };
    const std::vector<Waiting> expected = {
        {36, 8, 0x20, 0},          // ジャイアントスライム: the month of ice, as designed
        {39, 13, 2, 0},            // マジックハンター: magic cast
        {43, 18, 42 - 32, 10},     // マッドキング: ten マッドマン
        {54, 23, 53 - 32, 0},      // オンディーナ: the 水の妖精 wiped out
        {59, 8, 0x10, 0},          // バーサークウォーリア: fire
        {86, 16, 0x10, 0},         // スプリンクラーの司書: fire used
        {87, 16, 0x10, 0},         // 補助消火ユニット: with it
        {131, 8, 0x10 | 0x80, 0},  // デザートタイラント: fire and earth
        {149, 17, 7, 19},          // 白銀の邪教神官: 白魔術師 or 巫女
        {150, 17, 8, 14},          // 黒鉄の邪教神官: 黒魔術師 or 賢者
        {164, 38, 0, 0},           // デモンズジェネラル: the captain's call (event text 0)
        {216, 18, 33 - 32, 30},    // フェンリル: thirty おおかみ
        {217, 25, 0, 0},
        {218, 17, 15, 0},  // ワルプルギス: a 魔女
        {219, 29, 0, 0},
        {220, 32, 0, 0},
        {221, 8, 0x80, 0},                                    // アトラス: earth
        {222, 38, 9, 0},                                      // ナイアーラ: the torches
        {223, 26, 70 - 32, 0},                                // ノクレーン: ルカイム felled
        {224, 8, 0x20, 0},                                    // リバイアサン: ice
        {225, 25, 0, 0},
        {226, 34, 1, 0},                                      // レ・トゥルグ・エイ: one member
        {227, 26, (219 - 32) | (239 - 32) << 16, 0},          // ルシファー: his two kin
        {229, 24, 326 - 32, 0},                               // トリュフ: the launched balloon
        {230, 38, 3, 0},
        {231, 38, 4, 0},
        {232, 23, 119 - 32, 0},                               // ファフニール: フリーズドラゴン
        {233, 38, 5, 0},
        {234, 28, 395, 0},                                    // バビロニア: 砂塵のターバン worn
        {235, 37, 0, 0},
        {237, 38, 10, 0},
        {239, 29, 0, 0},
        {240, 14, 209, 0},
        {242, 8, 0x40, 0},                                    // エヴァ: wind
        {243, 25, 0, 0},
        {244, 26, (271 - 32) | (272 - 32) << 16, 0},          // サキ: the two winged angels
        {245, 36, 10, 0},
        {246, 25, 0, 0},
        {247, 38, 8, 0},
        {248, 9, 5, 7},                                       // 黄金トサカ: 5 to 7 o'clock, as designed
        {249, 18, 38 - 32, 10},                               // セキト: ten 暴れ馬
        {250, 8, 0x80, 0},
        {251, 22, 0, 0},
        {252, 19, 30, 0},
        {254, 17, 10, 11},                                    // クラーケン: 海賊 or タコ魔術師
        {255, 15, 0, 0},
        {258, 38, 1, 0},
        {259, 27, 0, 0},                                      // 雪女: men only
        {260, 38, 2, 0},
        {261, 30, 224, 0},                                    // 亡霊船長: from 廃船の一室
        {263, 28, 248, 0},                                    // 八十五式浄殺機兵: 自動機鎧メカニカル worn
        {265, 12, 762, 10},  {266, 12, 837, 5}, {267, 12, 779, 5}, {268, 12, 814, 5},  // the four gods
        {269, 8, 0x200, 0},                                   // 黒竜: darkness
        {271, 23, 194 - 32, 0},                               // 白翼の天使: ホーリーラビット
        {272, 23, 195 - 32, 0},                               // 黒翼の天使: エンジェルナイト
        {274, 12, 711, 5},   {275, 12, 847, 5},
        {276, 8, 0x40, 0},
        {277, 25, 0, 0},
        {278, 27, 1, 0},                                      // ネロ: women only
        {279, 17, 22, 10},                                    // ビスマルク: 機動戦士 or 海賊
        {280, 12, 785, 10},
        {281, 17, 3, 0},                                      // パチャクティ: a 農家
        {282, 8, 0x200, 0},
        {283, 12, 848, 5},   {284, 12, 749, 3},
        {285, 11, 636, 0},                                    // アグリアス: 鉄鉱山の権利書
        {286, 12, 817, 1},
        {287, 17, 17, 18},                                    // プロトファスマ: 侍 or 忍者
        {288, 9, 21, 2},                                      // 月下美人: 21 to 2 o'clock
        {289, 31, 3, 0},                                      // 臆病イーター: 農家 only
        {290, 8, 0x80, 0},
        {352, 17, 15, 0},                                     // 祭典の小悪魔: a 魔女
        {378, 38, 10, 0},
    };
    std::vector<Waiting> actual;
    for (const CEnemyJobData* enemy : Rows())
        if (enemy->appearance.type >= 8)
            actual.push_back({enemy->id, enemy->appearance.type, enemy->appearance.first, enemy->appearance.second});
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(actual[k].id, expected[k].id);
        EXPECT_EQ(actual[k].type, expected[k].type) << expected[k].id;
        EXPECT_EQ(actual[k].first, expected[k].first) << expected[k].id;
        EXPECT_EQ(actual[k].second, expected[k].second) << expected[k].id;
    }
}

}  // namespace enemy_job_table_test
}  // namespace qm
