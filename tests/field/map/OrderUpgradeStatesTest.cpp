// The order-wide upgrades switch on the order state that their name says,
// and the two whose state stands for a map feature change the map: more
// enemies with their warning, more gathering points. Played on the game as
// it starts, with its own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"
#include "ui/InformationWindow.h"

namespace qm {
namespace {

constexpr std::int32_t kOrderFeatureField = 5;  // a field, not a village
constexpr std::int32_t kOrderFeatureVillage = 1;
constexpr std::int32_t kOrderGatheringPoint = 0x10000;  // a map point of kind 1

// Holds only the upgrade named `name`: its group's highest order, every
// other upgrade switched off; the states are counted again as the order
// menus count them.
void HoldOnly(const char* name) {
    std::int32_t id = -1;
    for (std::int32_t s = kFirstOrderAutoSkill; s < kFirstOrderAutoSkill + kOrderJobGroupCount * kOrderTierCount; ++s)
        if (std::string(g_AutoSkillTable[static_cast<std::size_t>(s)].GetText()) == name) id = s;
    ASSERT_GE(id, 0) << "no upgrade of that name";
    const std::int32_t index = id - kFirstOrderAutoSkill;
    g_GameRecord.orderCounts.fill(0);
    g_GameRecord.orderFlags.fill(1);
    g_GameRecord.orderCounts[static_cast<std::size_t>(index / kOrderTierCount * kOrderTierCount + 2)] = 1;
    g_GameRecord.orderFlags[static_cast<std::size_t>(index)] = 0;
    g_GameRecord.orderStatus.Recalculate(g_GameRecord);
}

void EnterOrderFeatureField(test::GameHarness& game) {
    ChangeMap(kOrderFeatureField, kOrderFeatureVillage, 0);
    for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game.Frame();
    ASSERT_EQ(g_CurrentMode, &g_MapMode);
    ASSERT_EQ(g_MapMode.areaNumber, kOrderFeatureField);
}

// The record ids of the map's enemy units that are on it, by slot.
std::vector<std::int32_t> EnemiesOnTheMap() {
    std::vector<std::int32_t> records;
    for (std::int32_t slot = 0; slot < kEnemyUnitCount; ++slot) {
        const CMoveObj& unit = g_MapMode.Unit(kFirstEnemySlot + slot);
        if (unit.active != 0) records.push_back(g_MapMode.unitSeam->EnemyRecordId(unit));
    }
    return records;
}

class OrderUpgradeStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g_ModeChangeRequest.fadeCounter = 255;
        g_GameRecord.Reset();
    }
    void TearDown() override { test::ResetGlobals(); }

    void EnterField() { EnterOrderFeatureField(game); }

    test::GameHarness game;
};

TEST_F(OrderUpgradeStatesTest, EachUpgradeSwitchesOnTheStateItsNameSays) {
    struct Case {
        const char* upgrade;
        int state;
    };
    const Case cases[] = {
        {"両手武器の法則", 1},  // attack up with two-handed weapons
        {"重装の法則", 2},      // defence up in full armour
        {"徒手空拳の助言", 4},  // the unarmed bonus
        {"裸一貫の法則", 5},    // the no-armour bonus
        {"孤高の定理", 6},      // protection while more than three are down
        {"超回復の定理", 12},   // HP above the maximum
        {"疾風迅雷の定理", 13}, // speed over the cap goes to hit and critical
        {"望遠の法則", 15},     // +2 range
        {"殲滅の助言", 16},     // wider attack areas
        {"救護の助言", 17},     // wider recovery areas
        {"精霊魔術の定理", 25}, // stronger element boosts
        {"免疫不全の法則", 28}, // enemies regenerate less
        {"不死鳥の法則", 29},   // 不死鳥 on setting out
        {"誘導の法則", 31},
        {"お色直しの法則", 36}, // a shorter equipment lock
        {"荒野の助言", 41},     // terrain slows half as much
        {"詰め込みの法則", 45}, // consumables charged to 125
        {"携行栽培の定理", 46}, // consumables topped up on each map
        {"不朽の助言", 55},     // a longer life
        {"受勲の助言", 56},     // orders cost less
        {"名誉の法則", 57},     // orders cost less again
        {"栄光の定理", 58},     // order counts as parameters
        {"採集の助言", 10},     // more gathering points
        {"炙り出しの定理", 20}, // more enemies
        // The medal effects and the turn's switches.
        {"撃墜の定理", OrderState::kIgnoreFlyingEvasion},
        {"収集の助言", OrderState::kSpecialDropExperience},
        {"先取りの法則", OrderState::kChargeOutOfRange},
        {"神聖の定理", OrderState::kHealUp},
        {"森羅万象の定理", OrderState::kHalfTerrainDamage},
        {"船頭の助言", OrderState::kDoubleSpeedAtPeace},
        {"水泳の助言", OrderState::kHalfDrowning},
        {"迷彩の法則", OrderState::kAilmentsTakenDown},
        {"大学の定理", OrderState::kExperiencePlus15},
        {"背教の助言", OrderState::kMpDamageUp},
        {"制心の助言", OrderState::kHalfConfusedDamage},
        {"快心の法則", OrderState::kCriticalTakenMp},
        {"一刀両断の定理", OrderState::kCriticalIgnoresDefence},
        {"蠱毒の助言", OrderState::kCurseBrew},
        {"竜鱗の助言", OrderState::kCriticalTakenHalved},
        {"調教の法則", OrderState::kPetBoost},
        {"神啓の法則", OrderState::kExperiencePlus50},
        {"復活の定理", OrderState::kReviveInvincible},
        {"身嗜みの助言", OrderState::kIdleHealUp},
        // Those that read another order's rule.
        {"成金の定理", OrderState::kPromotedToGold},
        {"複製の定理", OrderState::kReplicatedSlots},
        {"堕落の法則", OrderState::kCorruption},
        {"伝説の定理", OrderState::kLegend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        HoldOnly(c.upgrade);
        std::set<int> on;
        for (int state = 0; state < kOrderStateCount; ++state)
            if (g_GameRecord.orderStatus.IsOn(state)) on.insert(state);
        EXPECT_EQ(on, std::set<int>{c.state});
    }
}

// No order is listed doing nothing: each of the 75 rows either adds to a
// parameter or sets a state that a rule of the game reads, and every state
// the table sets is set by one order alone, so the trait it shows is its own.
TEST_F(OrderUpgradeStatesTest, EveryOrderSetsAParameterOrAStateARuleReads) {
    const std::set<int> read = {
        // Read by the members' parameters, the map and the record.
        0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 13, 15, 16, 17, 18, 19, 20, 25, 26, 28, 29, 32, 35, 36, 38, 41, 45, 46, 49,
        52, 54, 55, 56, 57, 58,
        // The medal effects and switches, and the four that read another's rule.
        8, 9, 11, 14, 21, 22, 23, 24, 27, 30, 31, 33, 34, 37, 39, 40, 42, 43, 44, 47, 48, 50, 51, 53};
    std::set<int> set;
    int parameterRows = 0;
    for (std::int32_t s = kFirstOrderAutoSkill; s < kFirstOrderAutoSkill + kOrderJobGroupCount * kOrderTierCount; ++s) {
        const CAutoSkillData& row = g_AutoSkillTable[static_cast<std::size_t>(s)];
        SCOPED_TRACE(row.GetText());
        if (row.effectKey < 256) {
            ++parameterRows;
            continue;
        }
        const int state = row.levels[0].first;
        EXPECT_TRUE(read.contains(state)) << state;
        EXPECT_TRUE(set.insert(state).second) << "state " << state << " set twice";
    }
    EXPECT_EQ(parameterRows, 16);
    EXPECT_EQ(set.size(), 59u);
}

TEST_F(OrderUpgradeStatesTest, DrawingOutBringsMoreEnemiesOnAFieldWithItsWarning) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        g_InfoTicker.queue.clear();
        if (held) HoldOnly("炙り出しの定理");
        else HoldOnly("採集の助言");
        EnterField();
        bool warned = false;
        for (const std::int32_t code : g_InfoTicker.queue) warned = warned || code == Notice::kExposureWarning;
        EXPECT_EQ(warned, held);
    }
}

// The sample field places its three enemies, each by its 70 percent chance.
// With the upgrade, each enemy the field placed brings another of its kind
// beside it: n draws among the n placed, and each pick, an ordinary kind,
// brings one more, so the field holds 2n. Both entries start a new game from
// the same random state, so the field places the same n enemies in both.
TEST(OrderUpgradeExtraEnemiesTest, DrawingOutDoublesTheEnemiesTheFieldPlaces) {
    std::vector<std::int32_t> without, with;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles(kOrderFeatureField));
        g_ModeChangeRequest.fadeCounter = 255;
        g_GameRecord.Reset();
        if (held) HoldOnly("炙り出しの定理");
        EnterOrderFeatureField(game);
        (held ? with : without) = EnemiesOnTheMap();
    }
    const std::size_t n = without.size();
    ASSERT_GE(n, 1u);
    ASSERT_LE(n, 3u);
    ASSERT_EQ(with.size(), 2 * n);
    for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(with[k], without[k]) << "the field's own enemy " << k;
    for (std::size_t k = n; k < 2 * n; ++k)
        EXPECT_NE(std::ranges::find(without, with[k]), without.end()) << "an extra of a kind the field placed";
}

// 100 gathering points placed on the running map by a party that gathers:
// about half of them are kept, three in four with the gathering upgrade.
TEST_F(OrderUpgradeStatesTest, GatheringKeepsThreeGatheringPointsInFourInsteadOfOneInTwo) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        HoldOnly(held ? "採集の助言" : "炙り出しの定理");
        EnterField();
        g_MapMode.gatheringFlag = 1;  // a member holds 採集
        int kept = 0;
        std::int32_t slot = kLastHeapSlot;
        for (std::int32_t i = 0; i < 100; ++i) {
            const std::int32_t placed = g_MapMode.PlaceMapPoint(slot, kOrderGatheringPoint, 10 + i % 20, 5 + i / 20, -1);
            if (placed != slot) ++kept;
            slot = placed;
        }
        if (held) EXPECT_GT(kept, 63);
        else EXPECT_LT(kept, 63);
        EXPECT_GT(kept, 30);
    }
}

}  // namespace
}  // namespace qm
