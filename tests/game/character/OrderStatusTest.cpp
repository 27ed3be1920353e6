/*
 * Checks how COrderStatus turns the orders held in a game record into parameter bonuses and on/off
 * states. The fixture writes the effects into g_AutoSkillTable, a test sets counts and flags in
 * its own record, and Recalculate rebuilds the totals from both, so a change to the record shows
 * after the next call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/catalogue/AutoSkillData.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

// Job group 3 has three orders: tier 0 gives +5 strength, tier 1 switches on
// order state 13, tier 2 gives +20 accuracy. Group 0's tier 0 gives +2 critical.
class OrderStatusTest : public ::testing::Test {
protected:
    OrderStatusTest() {
        g_AutoSkillTable = {};
        SetOrderSkill(3, 0, {4, 5, 0});
        SetOrderSkill(3, 1, {256, 13, 0});
        SetOrderSkill(3, 2, {7, 20, 0});
        SetOrderSkill(0, 0, {9, 2, 0});
    }

    static void SetOrderSkill(int group, int tier, ModifierRecord modifier) {
        // Orders use the table rows from 216 on, three per group: group 3, tier 2 is 216 + 9 + 2 =
        // 227. The record's counts and flags use the same index without the 216, here 11.
        CAutoSkillData& skill = g_AutoSkillTable[static_cast<std::size_t>(216 + 3 * group + tier)];
        skill.effectKey = modifier.key;
        skill.levels[0] = {modifier.value, modifier.mode};
        skill.levels[1] = {999, 999};  // only the first level counts
    }
    void Hold(int group, int tier, int count) { record->orderCounts[static_cast<std::size_t>(3 * group + tier)] = count; }
    void Disable(int group, int tier) { record->orderFlags[static_cast<std::size_t>(3 * group + tier)] = 1; }

    test::CatalogueSnapshot tables;
    std::unique_ptr<CGameRecord> record = std::make_unique<CGameRecord>();
    COrderStatus orders;
};

TEST_F(OrderStatusTest, AHigherTierBringsTheLowerTiersWithIt) {
    Hold(3, 2, 1);
    orders.Recalculate(*record);
    EXPECT_EQ(orders.strength.Get(), 5);
    EXPECT_TRUE(orders.IsOn(13));
    EXPECT_EQ(orders.accuracy.Get(), 20);  // the start value 100 is taken off
    EXPECT_EQ(orders.critical.Get(), 0);   // and 10 from critical
}

TEST_F(OrderStatusTest, ALowerTierDoesNotBringTheHigherOnes) {
    // A count of 2 still gives +5, not +10: what matters is that the order is held, not how often.
    Hold(3, 0, 2);
    Hold(0, 0, 1);
    orders.Recalculate(*record);
    EXPECT_EQ(orders.strength.Get(), 5);
    EXPECT_FALSE(orders.IsOn(13));
    EXPECT_EQ(orders.accuracy.Get(), 0);
    EXPECT_EQ(orders.critical.Get(), 2);
}

TEST_F(OrderStatusTest, DisabledOrdersGiveNothing) {
    Hold(3, 2, 1);
    Hold(0, 0, 1);
    // Disabling the middle tier stops tier 1 alone; tier 2 still brings tier 0 with it.
    Disable(3, 1);
    orders.Recalculate(*record);
    EXPECT_EQ(orders.strength.Get(), 5);
    EXPECT_FALSE(orders.IsOn(13));
    EXPECT_EQ(orders.accuracy.Get(), 20);

    record->orderFlags.fill(1);
    orders.Recalculate(*record);
    EXPECT_EQ(orders.strength.Get(), 0);
    EXPECT_EQ(orders.accuracy.Get(), 0);
    EXPECT_EQ(orders.critical.Get(), 0);
    for (int state = 0; state < kOrderStateCount; ++state) EXPECT_FALSE(orders.IsOn(state)) << state;
}

TEST_F(OrderStatusTest, RecalculatingForgetsOrdersNoLongerHeld) {
    Hold(3, 2, 1);
    orders.Recalculate(*record);
    // Recalculate must not add to its earlier totals, or the +5 and state 13 would outlive the
    // order.
    Hold(3, 2, 0);
    orders.Recalculate(*record);
    EXPECT_EQ(orders.strength.Get(), 0);
    EXPECT_FALSE(orders.IsOn(13));
}

TEST_F(OrderStatusTest, StatesOutsideTheSixtyFourAreRefusedNotWritten) {
    EXPECT_TRUE(orders.ApplyModifier({256, 63, 0}));
    EXPECT_TRUE(orders.IsOn(63));
    for (int state : {64, 200, -1}) {
        EXPECT_FALSE(orders.ApplyModifier({300, state, 0})) << state;
        EXPECT_FALSE(orders.IsOn(state)) << state;
    }
    // State 63 was switched on above, so the loop stops at 62 to show that the refused numbers
    // changed no other state.
    for (int state = 0; state < 63; ++state) EXPECT_FALSE(orders.IsOn(state)) << state;
}

}  // namespace
}  // namespace qm
