// Special conditions: one map event heard by 64 listening enemies (their
// appearance conditions of a kind that reacts to it), and the text of every
// type. Reports the heap allocations an event makes.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "battle/conditions/SpCond.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/record/GameRecord.h"

namespace qm {
namespace {

void BM_SpCondEventTo64(benchmark::State& state) {
    auto map = std::make_unique<CMapMode>();
    std::array<std::unique_ptr<CEnemyObj>, kEnemyUnitCount> enemies;
    const SpCondWorld world{map.get(), &g_GameRecord, SpCondWorld::Mode::kPlay, -1};
    map->spCondListeners.clear();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        auto& enemy = enemies[i] = std::make_unique<CEnemyObj>();
        // Alternately an action-kind condition and an enemy-kind one: both read the event's value.
        enemy->appearCondition = i % 2 == 0 ? CreateSpCond(13, enemy.get(), 0x102, 0, world)
                                            : CreateSpCond(23, enemy.get(), 5, 0, world);
        map->spCondListeners.push_back(enemy.get());
    }
    long allocations = 0;
    long events = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        map->NotifySpCondEvent(0, 0x101);
        allocations += bench::AllocationCount() - before;
        ++events;
    }
    state.counters["allocs_per_event"] = events > 0 ? static_cast<double>(allocations) / static_cast<double>(events) : 0.0;
}
BENCHMARK(BM_SpCondEventTo64)->Unit(benchmark::kMicrosecond);

void BM_SpCondDescribeEveryType(benchmark::State& state) {
    for (auto _ : state)
        for (std::int32_t type = 0; type < kSpCondTypeCount; ++type)
            benchmark::DoNotOptimize(SpCondTextLines(type, 0x30, 2));
}
BENCHMARK(BM_SpCondDescribeEveryType)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
