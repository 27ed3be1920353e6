// A material a recipe asks for, which once only a kind met a single time
// left, is gathered in a fight on the running game with its own tables: a
// member fells an ordinary kind that drops it, and the party's stock of it
// grows.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/record/Stock.h"
#include "support/FieldStart.h"

namespace qm {
namespace {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;

struct Gathered {
    std::int32_t kindId;    // an ordinary kind met again and again
    std::int32_t material;  // the material it drops every time it falls
};

void PrintTo(const Gathered& c, std::ostream* os) { *os << "kind " << c.kindId << " drops " << c.material; }

class GatheredMaterialDrop : public ::testing::TestWithParam<Gathered> {
protected:
    void SetUp() override { ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kField, 50, kWarrior)); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }

    test::GameHarness game_;
};

TEST_P(GatheredMaterialDrop, FellingTheKindAddsTheMaterialToTheStock) {
    const Gathered c = GetParam();
    const std::int32_t kind = c.kindId - kFirstEnemyId;
    CEnemyObj* enemy = test::SpawnEnemyEastOf(game_, Member(), kind, 2);
    ASSERT_NE(enemy, nullptr);
    const std::int32_t before = GetStockCount(g_GameRecord, c.material);

    ASSERT_TRUE(test::FellWithPlainStrikes(game_, Member(), *enemy)) << "a strike landed";
    ASSERT_EQ(g_MapMode.lastDefeatedKind, kind);
    EXPECT_GE(GetStockCount(g_GameRecord, c.material), before + 1);
}

INSTANTIATE_TEST_SUITE_P(OrdinaryKinds, GatheredMaterialDrop,
                         ::testing::Values(Gathered{162, 822},   // デモンズパトロール: 束縛の鎖
                                           Gathered{127, 814},   // デザートイーグル: 紅蓮の羽, which 朱雀 waits for
                                           Gathered{330, 864}),  // ヤタガラス: 漆黒の羽, its own black feather
                         [](const ::testing::TestParamInfo<Gathered>& row) {
                             return "Kind" + std::to_string(row.param.kindId);
                         });

}  // namespace
}  // namespace qm
