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
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemIds.h"
#include "support/FieldStart.h"

namespace qm {
namespace {

constexpr std::int32_t kSungField = 5;
constexpr std::int32_t kDresser = 23;          // "着飾り家", who sings
constexpr std::int32_t kSongOfSorrow = 275;    // "悲哀の歌": lays "我慢" on enemies
constexpr std::int32_t kEndurance = 42;        // "我慢"
constexpr std::int32_t kStatusFrom32 = 51;     // defeated under a status, the mask from status 32
constexpr std::int32_t kPlainStrike = 0;

// The first ordinary kind whose special drop asks for a status from 32.
std::int32_t AKindThatAsksForAState() {
    for (std::int32_t kind = 0; kind < kEnemyJobCount; ++kind) {
        const CEnemyJobData& row = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        if (row.specialDropCondition.type == kStatusFrom32 && IsItemId(row.specialDrop) &&
            row.appearance.type == kAppearOrdinary)
            return kind;
    }
    return -1;
}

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
    const std::int32_t kind = AKindThatAsksForAState();
    ASSERT_GE(kind, 0);
    const CPlayerObj& member = Member();
    const std::int32_t slot = g_MapMode.SpawnEnemy(kind, static_cast<std::int32_t>(member.x) / 32 + 2,
                                                   static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto* enemy = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(enemy, nullptr);
    for (int frame = 0; frame < 120 && enemy->active == 0; ++frame) game_.Frame();
    ASSERT_NE(enemy->active, 0);

    ASSERT_NE(CreateAction(g_MapMode, &Member(), kSongOfSorrow, 1, enemy->index, 0, 0, 0), nullptr);
    for (int frame = 0; frame < 240 && !enemy->HasStatus(kEndurance); ++frame) game_.Frame();
    ASSERT_TRUE(enemy->HasStatus(kEndurance)) << "the song lays its state";

    enemy->enemy.hp.Set(1);  // any blow fells it
    const std::uint64_t before = g_MapMode.popups.Added();
    for (int tries = 0; tries < 20 && enemy->GetHP() > 0; ++tries) {
        ASSERT_NE(CreateAction(g_MapMode, &Member(), kPlainStrike, 1, enemy->index, 0, 0, 0), nullptr);
        for (int frame = 0; frame < 40 && enemy->GetHP() > 0; ++frame) game_.Frame();
    }
    ASSERT_LE(enemy->GetHP(), 0) << "a strike landed";
    for (int frame = 0; frame < 60; ++frame) game_.Frame();
    ASSERT_EQ(g_MapMode.lastDefeatedKind, kind);
    EXPECT_EQ(SpecialDropsSince(before), 1);
}

}  // namespace
}  // namespace qm
