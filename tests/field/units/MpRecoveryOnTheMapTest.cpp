// MP that comes back heals no HP with it, in the running game on its own
// tables: the reserve of a charge that sleep cancels, and the MP a member
// holding "[MP] 攻撃" gains when an enemy's strike lands on it.
#include <gtest/gtest.h>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace mp_recovery_on_the_map {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;
constexpr std::int32_t kRush = 46;       // "モーモーラッシュ", 20 MP at level 1
constexpr std::int32_t kSleep = 0;       // 睡眠: ends a charge
constexpr std::int32_t kMpWhenHit = 29;  // "[MP] 攻撃": 1 MP at level 1 when struck

class MpRecoveryOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior}));
        // Room below both maximums, where a heal would show.
        Member().hp.Set(Member().hp.Get() / 2);
        Member().mp.Set(60);
        Member().maxMp.Set(100);
    }
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    static CPlayerCharacter& Member() { return g_GameRecord.party[0]; }
    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// The spell's cost is held back as it charges; falling asleep gives every
// point of it back, and the HP stays where it was.
TEST_F(MpRecoveryOnTheMap, ACancelledChargeGivesItsMpBackAndNoHp) {
    CPlayerObj& unit = UnitOf();
    const double mp = Member().mp.Get();
    const double hp = Member().hp.Get();
    unit.actionNumber = kRush;
    unit.levelBlock = 1;
    unit.actionState = 1;
    ASSERT_TRUE(unit.PayActionCost(1, true, kRush));
    ASSERT_GT(unit.reservedMp, 0);
    ASSERT_LT(Member().mp.Get(), mp);

    ASSERT_NE(unit.InflictStatusDefault(g_MapMode, kSleep), nullptr);
    EXPECT_EQ(unit.actionState, 0) << "the charge ended";
    EXPECT_EQ(unit.reservedMp, 0);
    EXPECT_EQ(Member().mp.Get(), mp);
    EXPECT_EQ(Member().hp.Get(), hp);
}

// The slime's strike lands for a point or two; the member gains its 1 MP, and
// its HP only falls: no percentage of the maximum HP (24 of 2421 here) comes
// back with the MP.
TEST_F(MpRecoveryOnTheMap, AStruckMemberGainsMpAndNoHp) {
    ASSERT_TRUE(Member().AddAutoSkill(kMpWhenHit, 1));
    CPlayerObj& unit = UnitOf();
    const std::int32_t slot = g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(unit.x) / 32 + 1,
                                                   static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
    ASSERT_GE(slot, 0);
    auto* enemy = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(enemy, nullptr);
    const double hp = Member().hp.Get();
    const double mp = Member().mp.Get();
    for (int tries = 0; tries < 20 && Member().mp.Get() == mp; ++tries) {
        ASSERT_NE(CreateAction(g_MapMode, enemy, 0, 1, unit.index, 0, 0, 0), nullptr);
        game_.Frame();
    }
    EXPECT_EQ(Member().mp.Get(), mp + 1) << "the strike landed";
    EXPECT_LT(Member().hp.Get(), hp);
}

}  // namespace mp_recovery_on_the_map
}  // namespace qm
