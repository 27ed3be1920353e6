// The statuses that auto skills keep, in the running game on its own tables:
// a berserker's fury keeps it berserk, not asleep; the last boss's rune
// spells keep its casting quick, not its mind confused.
#include <gtest/gtest.h>

#include <cstdint>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "support/CatalogueFixture.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace kept_statuses_on_the_map {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kBerserker = 16;
constexpr std::int32_t kBerserkerJobLevel = 35;
constexpr std::int32_t kLastBoss = 166;
constexpr std::int32_t kFirstEnemyId = 32;  // enemy index = id - 32

constexpr std::int32_t kSleep = 0, kBerserk = 1, kConfusion = 2, kParalysis = 4, kQuickCast = 51;

class KeptStatusesOnTheMap : public ::testing::Test {
protected:
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// A new berserker comes on the field berserk and awake, and stays so.
TEST_F(KeptStatusesOnTheMap, ANewBerserkerIsBerserkNotAsleep) {
    ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kField, kBerserkerJobLevel, kBerserker));
    game_.Frames(2);
    const CPlayerObj& member = Member();
    EXPECT_TRUE(member.HasStatus(kBerserk));
    EXPECT_TRUE(member.character->HasAutoStatus(kBerserk));
    EXPECT_FALSE(member.HasStatus(kSleep));
    EXPECT_FALSE(member.HasStatus(kParalysis));
}

// The last boss set up on the field casts quickly and keeps its wits.
TEST_F(KeptStatusesOnTheMap, TheLastBossIsNotConfused) {
    ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kField, 20, 0));
    const CPlayerObj& member = Member();
    const std::int32_t slot = g_MapMode.SpawnEnemy(kLastBoss - kFirstEnemyId, static_cast<std::int32_t>(member.x) / 32 + 4,
                                                   static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
    ASSERT_GE(slot, 0);
    const auto* boss = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->HasStatus(kConfusion));
    EXPECT_TRUE(boss->HasStatus(kQuickCast));
    EXPECT_TRUE(boss->character->HasAutoStatus(kQuickCast));
}

}  // namespace kept_statuses_on_the_map
}  // namespace qm
