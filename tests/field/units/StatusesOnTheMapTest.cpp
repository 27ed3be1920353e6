// What putting a status on a unit does, in the running game on its own
// tables: trying an ailment shows the target's resistance to it.
#include <gtest/gtest.h>

#include "battle/resolution/StatusResolution.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/EnemyCharacter.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace statuses_on_the_map {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kSlime = 0;
constexpr std::int32_t kWarrior = 0;

class StatusesOnTheMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kField, 20, kWarrior)); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    CEnemyObj* SpawnBeside() {
        const CPlayerObj& unit = UnitOf();
        const std::int32_t slot = g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(unit.x) / 32 + 2,
                                                       static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
        if (slot < 0) return nullptr;
        return dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// A member's try at poison (1) and at sleep (0) on the slime opens the
// slime's resistance rows to those two statuses, 87 + 1 and 87 + 0, and no
// other resistance row.
TEST_F(StatusesOnTheMap, TryingAnAilmentShowsTheTargetsResistanceToIt) {
    CEnemyObj* slime = SpawnBeside();
    ASSERT_NE(slime, nullptr);
    const auto* kind = static_cast<const CEnemyCharacter*>(slime->character)->enemyRecord;
    ASSERT_NE(kind, nullptr);
    const CEnemyOpenData& info = g_GameRecord.enemyInfo[static_cast<std::size_t>(kind->EnemyNumber())];
    for (std::int32_t row = 87; row <= 118; ++row) ASSERT_FALSE(info.IsOpen(row)) << row;

    for (const std::int32_t status : {1, 0}) ResolveStatus(g_MapMode, nullptr, &UnitOf(), *slime, status, 100, 0, 0, 0, 0, 0);
    for (std::int32_t row = 87; row <= 118; ++row) EXPECT_EQ(info.IsOpen(row), row == 87 || row == 88) << row;
}

}  // namespace statuses_on_the_map
}  // namespace qm
