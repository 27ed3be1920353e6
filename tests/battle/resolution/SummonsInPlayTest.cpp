// Summons in the running game, with the game's own enemy table and spawner:
// each unit asked for is placed once, also of a kind that stands in the
// friend slots, whose placement the spawner answers like a refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/resolution/Summons.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "field/map/MapLog.h"

namespace qm {
namespace {

std::int32_t SummonTakenFriendSlots() {
    std::int32_t taken = 0;
    for (std::int32_t i = 0; i < kFriendUnitCount; ++i)
        taken += g_MapMode.Factory().IsFriendUnitFree(g_MapMode.Unit(kFirstFriendSlot + i)) ? 0 : 1;
    return taken;
}

std::int32_t SummonTakenEnemySlots() {
    std::int32_t taken = 0;
    for (std::int32_t i = 0; i < kEnemyUnitCount; ++i)
        taken += g_MapMode.Factory().IsEnemyUnitFree(g_MapMode.Unit(kFirstEnemySlot + i)) ? 0 : 1;
    return taken;
}

std::int32_t FirstSummonKindOf(bool placed) {
    for (std::int32_t e = 1; e < kEnemyJobCount; ++e) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(e)];
        if (kind.id < 0 || kind.rareEntry >= 0) continue;
        if ((kind.appearance.type == kAppearPlaced) == placed) return e;
    }
    return -1;
}

// Two units at reach 2 tiles (64 pixels) from an enemy on an open field: two
// slots taken, two lines "あらわれた", whichever slots the kind stands in.
TEST(SummonsInPlayTest, EachUnitAskedForIsPlacedOnceWhicheverSlotsItsKindTakes) {
    const test::CatalogueSnapshot tables;  // the start fills the catalogue
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "a kind of the friend slots" : "a kind of the enemy slots");
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        g_MapMode.EnterMap(5, 0);
        const std::int32_t summonerKind = FirstSummonKindOf(false);
        const std::int32_t kind = FirstSummonKindOf(placed);
        ASSERT_GE(summonerKind, 0);
        ASSERT_GE(kind, 0);
        const std::int32_t slot = g_MapMode.SpawnEnemy(summonerKind, 12, 12, 0, false, false, true);
        ASSERT_LT(slot, kEnemyUnitCount);
        const CBattleObj* summoner = CBattleObj::UnitInSlot(g_MapMode, kFirstEnemySlot + slot);
        ASSERT_NE(summoner, nullptr);
        const std::int32_t friendsBefore = SummonTakenFriendSlots(), enemiesBefore = SummonTakenEnemySlots();

        test::LogCapture log;
        EXPECT_EQ(SummonEnemies(g_MapMode, 2, nullptr, summoner, kind, 64, 0), 2);
        EXPECT_EQ(SummonTakenFriendSlots() - friendsBefore, placed ? 2 : 0);
        EXPECT_EQ(SummonTakenEnemySlots() - enemiesBefore, placed ? 0 : 2);
        std::int32_t lines = 0;
        for (const CBattleLog& line : g_MapMode.log)
            lines += std::string(line.GetText()).find("があらわれた！") != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 2);
    }
    test::ResetGlobals();
}

}  // namespace
}  // namespace qm
