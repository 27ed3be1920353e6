// A record at the tops a save can hold goes on being played: a defeat with
// its special drop, a pickup of lost property, a wipe-out on lost property
// and the homeward action's set-aside total keep the bags' totals and the
// counts at the largest int, where a load holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

#include "battle/actions/ActionMakers.h"
#include "battle/conditions/SpCond.h"
#include "battle/core/ActionFactory.h"
#include "data/ActionRecipeTable.h"
#include "field/map/MapMode.h"
#include "field/objects/Pickups.h"
#include "field/units/EnemyObj.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "platform/Files.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

constexpr std::int32_t kCapField = 5;
constexpr std::int32_t kCapMaterial = 700;
constexpr std::int32_t kIntTop = std::numeric_limits<std::int32_t>::max();

// The defeated enemy's special-drop condition, met.
class MetDropCondition final : public CSpCond {
public:
    bool IsSatisfied() const override { return true; }
};

class HeldTotalsInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 1, 20, false), 1);
    }
    // A bag at the top lying on the field.
    static void LayTopBag() {
        CLegacy& lying = AddLegacy(g_GameRecord, kCapField, 300, 260);
        lying.Add(kCapMaterial, 999);
        lying.total.Set(kIntTop);
    }

    test::GameHarness game;
};

TEST_F(HeldTotalsInPlay, BagsAndCountsAtTheirTopsStayThereThroughPlay) {
    LayTopBag();
    g_MapMode.EnterMap(kCapField, 0);
    g_GameRecord.spoilsBag.total.Set(kIntTop);
    g_GameRecord.statistics.specialDrops = kIntTop;
    g_GameRecord.statistics.enemiesDefeated = kIntTop;

    // A defeat that pays experience and meets its special drop.
    const std::int32_t slot = g_MapMode.SpawnEnemy(0, 12, 10, 0, false, false, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto* enemy = dynamic_cast<CEnemyObj*>(&g_MapMode.Unit(kFirstEnemySlot + slot));
    ASSERT_NE(enemy, nullptr);
    enemy->dropCondition = std::make_unique<MetDropCondition>();
    enemy->enemy.hp.Set(0);
    ASSERT_TRUE(enemy->OnDefeated(0, 0, 1, g_MapMode));
    EXPECT_EQ(g_GameRecord.statistics.specialDrops, kIntTop);
    EXPECT_EQ(g_GameRecord.statistics.enemiesDefeated, kIntTop);
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), kIntTop);

    // The bag lying there picked up.
    auto* point = dynamic_cast<CLegacyObj*>(g_MapMode.lostProperty);
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(point->Activate(g_MapMode, 0));
    ASSERT_TRUE(g_GameRecord.lostProperty.empty());
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), kIntTop);
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kCapMaterial), 999);

    // The party falls where another such bag lies: both join at the top.
    LayTopBag();
    HandlePartyWipeout(g_GameRecord);
    ASSERT_EQ(g_GameRecord.lostProperty.count(kCapField), 1u);
    EXPECT_EQ(g_GameRecord.lostProperty.at(kCapField).total.Get(), kIntTop);
    EXPECT_EQ(g_GameRecord.lostProperty.at(kCapField).GetCount(kCapMaterial), 999);
    EXPECT_EQ(g_GameRecord.statistics.partiesWipedOut, 1);
}

// The homeward action sets the spoils' total aside: at level 1 the total
// alone, from level 2 the whole bag.
TEST_F(HeldTotalsInPlay, TheSetAsideTotalStaysAtTheTop) {
    g_MapMode.EnterMap(kCapField, 0);
    auto* member = dynamic_cast<CBattleObj*>(&g_MapMode.Unit(0));
    ASSERT_NE(member, nullptr);
    for (const std::int32_t level : {1, 2}) {
        SCOPED_TRACE(level);
        g_GameRecord.setAsideBag.total.Set(kIntTop);
        g_GameRecord.spoilsBag.total.Set(kIntTop);
        CAction prototype(g_MapMode, member, 203, level, 0, false, false);
        const auto action =
            MakeSpecialAction(ActionClass::Action_203, ActionRecipeFor(203).levels[0].literals, prototype, g_MapMode);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->ApplySpecialResult(g_MapMode, *member, *member, level));
        EXPECT_EQ(g_GameRecord.setAsideBag.total.Get(), kIntTop);
        EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 0);
    }
}

// A class's CP and a member's own counts, held at the largest int by a load,
// stay there as the village rises and the member counts on.
TEST_F(HeldTotalsInPlay, AClassesCpAndAMembersCountStayAtTheTop) {
    g_GameRecord.jobUnlocked[0] = 1;  // the class takes the whole share
    g_GameRecord.village.cp[0].Set(kIntTop);
    AddJobCP(g_GameRecord, 0, 1, 500);
    EXPECT_EQ(g_GameRecord.village.cp[0].Get(), kIntTop);

    CPlayerCharacter& member = g_GameRecord.party[0];
    member.values[0].Set(kIntTop);
    member.CountRecord(0, 0);
    EXPECT_EQ(member.values[0].Get(), kIntTop);
}

}  // namespace
}  // namespace qm
