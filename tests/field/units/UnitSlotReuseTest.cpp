// A unit object serves one enemy after another. One set up where a flier
// stood is placed by its own body: a walker starts on the ground, not at the
// flier's height, and the click that aims at it finds it where it is drawn.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/EnemyNames.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"

namespace qm {
namespace unit_slot_reuse {

constexpr std::int32_t kField = 5;
constexpr double kFlierLift = 24.0;  // 飛行's height above the ground

class UnitSlotReuse : public ::testing::Test {
protected:
    void TearDown() override { test::ResetGlobals(); }

    // An enemy of the kind named, set up in enemy slot `slot` 3 tiles east
    // of member 0, as the map sets up any enemy; null when it was refused.
    static CEnemyObj* SetUpIn(std::int32_t slot, std::string_view name) {
        const auto& member = dynamic_cast<const CPlayerObj&>(g_MapMode.Unit(0));
        const std::int32_t placed =
            g_MapMode.SpawnEnemy(EnemyIndexByName(name), static_cast<std::int32_t>(member.x) / 32 + 3,
                                 static_cast<std::int32_t>(member.y) / 32, slot, false, true, true);
        if (placed != slot) return nullptr;
        return dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

TEST_F(UnitSlotReuse, AWalkerWhereAFlierStoodStartsOnTheGround) {
    ASSERT_TRUE(game_.StartOnMap(kField, {0}));
    // The last free slot: the field's own enemies take the first ones.
    const std::int32_t slot = kEnemyUnitCount - 1;
    CEnemyObj* bat = SetUpIn(slot, "おおこうもり");
    ASSERT_NE(bat, nullptr);
    game_.Frame();
    ASSERT_EQ(bat->height, kFlierLift) << "the bat flies";
    bat->Deactivate();

    CEnemyObj* slime = SetUpIn(slot, "ブルースライム");
    ASSERT_EQ(slime, bat) << "the same unit object serves the slime";
    double drawX = 0.0, drawY = 0.0;
    slime->GetDrawPosition(drawX, drawY);
    EXPECT_EQ(slime->height, 0.0);
    EXPECT_EQ(drawY, slime->y);
    EXPECT_EQ(slime->GetKind(nullptr), 0);

    // And the other way round: a flier where the walker stood is up at once.
    slime->Deactivate();
    bat = SetUpIn(slot, "おおこうもり");
    ASSERT_EQ(bat, slime);
    EXPECT_EQ(bat->height, kFlierLift);
}

}  // namespace unit_slot_reuse
}  // namespace qm
