// A special drop asked for by a status is won in a fight on the running game
// with its own tables: a dresser sings an enemy into the state its row asks
// for, and felling it so brings its "SP DROP!".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "support/FieldStart.h"

namespace qm {
namespace {

constexpr std::int32_t kSungField = 5;
constexpr std::int32_t kDresser = 23;          // "着飾り家", who sings
constexpr std::int32_t kSongOfSorrow = 275;    // "悲哀の歌": lays "我慢" on enemies
constexpr std::int32_t kEndurance = 42;        // "我慢"
constexpr std::int32_t kStatusFrom32 = 51;     // defeated under a status, the mask from status 32

class SungSpecialDrop : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kSungField, 55, kDresser)); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    int SpecialDropsSince(std::uint64_t added) const {
        int drops = 0;
        const std::uint64_t fresh = g_MapMode.popups.Added() - added;
        const std::size_t live = g_MapMode.popups.size();
        for (std::size_t i = live - std::min<std::size_t>(fresh, live); i < live; ++i)
            if (std::string_view(g_MapMode.popups[i]->text) == "SP DROP!") ++drops;
        return drops;
    }

    test::GameHarness game_;
};

TEST_F(SungSpecialDrop, AKindSungIntoTheStateItsRowAsksForDropsItsSpecialDrop) {
    const std::int32_t kind = test::FirstOrdinaryKindWhoseSpecialDropAsks(kStatusFrom32);
    ASSERT_GE(kind, 0);
    CEnemyObj* enemy = test::SpawnEnemyEastOf(game_, Member(), kind, 2);
    ASSERT_NE(enemy, nullptr);

    ASSERT_NE(CreateAction(g_MapMode, &Member(), kSongOfSorrow, 1, enemy->index, 0, 0, 0), nullptr);
    for (int frame = 0; frame < 240 && !enemy->HasStatus(kEndurance); ++frame) game_.Frame();
    ASSERT_TRUE(enemy->HasStatus(kEndurance)) << "the song lays its state";

    const std::uint64_t before = g_MapMode.popups.Added();
    ASSERT_TRUE(test::FellWithPlainStrikes(game_, Member(), *enemy)) << "a strike landed";
    ASSERT_EQ(g_MapMode.lastDefeatedKind, kind);
    EXPECT_EQ(SpecialDropsSince(before), 1);
}

}  // namespace
}  // namespace qm
