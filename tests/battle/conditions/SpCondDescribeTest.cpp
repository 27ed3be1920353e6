#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <thread>
#include <vector>

#include "battle/conditions/SpCond.h"
#include "data/DataTables.h"
#include "game/record/GameRecord.h"
#include "game/save/SaveGame.h"
#include "platform/Input.h"
#include "support/BattleUnitFixture.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

class SpCondDescribeTest : public test::BattleUnitFixture {
protected:
    SpCondDescribeTest() {
        InitElementTable();
        g_GameRecord.clock = 5 * 43200;  // a lost angel would be due, and take the month
        g_GameRecord.lostAngelMonth = 3;
    }
};

constexpr std::int32_t kParams[][2] = {
    {0, 0}, {1, 1}, {-1, -1}, {5000, 70000}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {0x7fff7fff, -0x10000},
};

// Every type, with parameters inside and far outside their tables: a text,
// and nothing drawn, written or made.
TEST_F(SpCondDescribeTest, EveryTypeDescribesWithoutTouchingTheGame) {
    test::ScriptDraws({{0, 2}});
    const std::int32_t drawsBefore = g_GlobalInput.random.idx;
    const std::vector<std::uint8_t> recordBefore = MakeSaveFile(g_GameRecord);
    for (std::int32_t type = -2; type <= kSpCondTypeCount + 1; ++type) {
        for (const auto& p : kParams) {
            const std::vector<std::string> lines = SpCondTextLines(type, p[0], p[1]);
            ASSERT_FALSE(lines.empty()) << type;
            EXPECT_LE(lines.size(), 2u) << type;
        }
    }
    EXPECT_EQ(g_GlobalInput.random.idx, drawsBefore);
    EXPECT_EQ(g_GameRecord.lostAngelMonth, 3);
    EXPECT_EQ(MakeSaveFile(g_GameRecord), recordBefore);
}

TEST_F(SpCondDescribeTest, DisplayAnswersReadAndNeverWrite) {
    test::ScriptDraws({{0, 100}});
    EXPECT_TRUE(SpCondDisplayAnswer(33, 0, 0, 5, map.get(), g_GameRecord));
    EXPECT_EQ(g_GameRecord.lostAngelMonth, 3) << "the lost angel only compares";
    EXPECT_FALSE(SpCondDisplayAnswer(66, 100, 0, 5, map.get(), g_GameRecord));
    EXPECT_EQ(g_GlobalInput.random.idx, 0) << "chance draws nothing and answers no";
    g_GameRecord.enemyInfo[5].defeatCount = 2;
    EXPECT_TRUE(SpCondDisplayAnswer(60, 3, 0, 5, map.get(), g_GameRecord));
    g_GameRecord.clock = 3600;
    EXPECT_TRUE(SpCondDisplayAnswer(70, 1, 0, 5, map.get(), g_GameRecord));
}

// The export describes on its worker thread while the game runs: conditions
// made, notified and asked on the main thread, the lost angel writing the
// record and chance drawing from the pool.
TEST_F(SpCondDescribeTest, DescribesOnAWorkerWhileTheGamePlays) {
    std::atomic<bool> done{false};
    std::size_t lines = 0;
    std::thread worker([&] {
        for (int round = 0; round < 20; ++round)
            for (std::int32_t type = -1; type <= kSpCondTypeCount; ++type)
                for (const auto& p : kParams) lines += SpCondTextLines(type, p[0], p[1]).size();
        done = true;
    });
    const SpCondWorld world{map.get(), &g_GameRecord, SpCondWorld::Mode::kPlay, -1};
    std::int32_t frames = 0;
    while (!done || frames < 100) {
        ++frames;
        // The clock moves on, wrapping before it could overflow however long a
        // slow (sanitized) worker keeps the loop going.
        g_GameRecord.clock = 7200 * 6 * (frames % 10000);
        g_GameRecord.enemyInfo[7].defeatCount = frames;
        const auto angel = CreateSpCond(33, &enemy, 0, 0, world);
        const auto chance = CreateSpCond(66, &enemy, 50, 0, world);
        const auto regional = CreateSpCond(18, &enemy, 7, 2, world);
        map->NotifySpCondEvent(4, 7);
        angel->IsSatisfied();
        regional->IsSatisfied();
    }
    worker.join();
    EXPECT_GT(lines, 0u);
}

}  // namespace
}  // namespace qm
