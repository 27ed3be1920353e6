// The achievement list of a history card for an adventurer who reached all
// 254 achievements of the table, the later ids first in time (the sort has
// the most to move), two ids on each tick.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "data/DataTables.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/HistoryAchievements.h"

namespace {

using namespace qm;

void BM_HistoryAchievements(benchmark::State& state) {
    InitAchievementTable();
    CGameRecord& record = g_GameRecord;
    record.roster.assign(1, CPersonalHistory("語り部", 0, "", 0, 980, 1000, 1));
    for (std::int32_t id = 0; id < kAchievementSlotCount; ++id)
        if (g_AchievementTable[static_cast<std::size_t>(id)].id == id)
            RecordAchievement(record.roster[0].results, id, (kAchievementSlotCount - id) / 2 * 1000, 40);
    std::array<CAchievementData*, kAchievementSlotCount> records{};
    std::array<std::uint32_t, kAchievementSlotCount> keys{};
    int count = 0;
    for (auto _ : state) {
        count = CollectHistoryAchievements(record, 0, records, keys);
        benchmark::DoNotOptimize(records.data());
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["achievements"] = count;
    record.roster.clear();
}
BENCHMARK(BM_HistoryAchievements)->Unit(benchmark::kMicrosecond);

}  // namespace
