// The heaviest of the particle and gathering actions: a burst of 64
// particles on each of 64 enemies (4,096 particles of 32 frames, as the
// widest each-target burst row), and a gathering of 128 particles. Measures
// the constructor and destructor of one action, and a whole burst run frame
// by frame (update and draw on a device that only counts what it is handed).
// Reports the heap allocations per action or per frame and the peak of live
// effects. The hit has no record here: its cost is the resolution's bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

#include "battle/actions/generic/ParticleActions.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/core/Action.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "platform/Framework.h"

namespace qm {
namespace {

constexpr std::int32_t kNumber = 500;  // a skill row the table leaves unused
constexpr std::int32_t kEnemies = 64;

// An actor in slot 0 and 64 enemies on a grid, all gathered as targets.
struct BurstStage {
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    std::array<std::unique_ptr<CEnemyObj>, kEnemies + 1> units;
    CAction prototype;

    BurstStage() {
        map->unitTable.fill(nullptr);
        for (std::int32_t i = 0; i <= kEnemies; ++i) {
            auto& unit = units[static_cast<std::size_t>(i)] = std::make_unique<CEnemyObj>();
            const std::int32_t slot = i == 0 ? 0 : kFirstEnemySlot + i - 1;
            unit->notHostile = i == 0 ? 1 : 0;
            unit->enemy.maxHp.Set(1000);
            unit->enemy.hp.Set(1000);
            unit->InitBattleState(slot, 320 + (i % 10) * 64, 320 + (i / 10) * 64);
            unit->active = 1;
            map->unitTable[static_cast<std::size_t>(slot)] = unit.get();
            if (i > 0) prototype.targets[static_cast<std::size_t>(i - 1)] = unit.get();
        }
        prototype.actor = units[0].get();
        prototype.actionNumber = kNumber;
        prototype.targetSlot = kFirstEnemySlot;
        prototype.targetCount = kEnemies;
    }
};

const EachObjParticleParams kWideBurst{9, 64, 0, 0xff80ff80, 20.0, 0.0};

void BM_EachTargetBurstCreateAndDestroy(benchmark::State& state) {
    BurstStage stage;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        auto action = std::make_unique<CEachObjParticleAction>(stage.prototype, *stage.map, kWideBurst);
        benchmark::DoNotOptimize(action->effects.size());
        action.reset();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_action"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EachTargetBurstCreateAndDestroy)->Unit(benchmark::kMicrosecond);

void BM_GatheringCreateAndDestroy(benchmark::State& state) {
    BurstStage stage;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        auto action = std::make_unique<CSubConcentrateAction>(stage.prototype, *stage.map, SubConcentrateParams{128, 640});
        benchmark::DoNotOptimize(action->effects.size());
        action.reset();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_action"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GatheringCreateAndDestroy)->Unit(benchmark::kMicrosecond);

// One iteration is the burst's whole life (34 updates and draws); the
// counters are per frame.
void BM_EachTargetBurstRun(benchmark::State& state) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    loan.Lend(&counter);
    const bench::DrawCheck drawn(false, counter);
    BurstStage stage;
    long allocations = 0, frames = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto action = std::make_unique<CEachObjParticleAction>(stage.prototype, *stage.map, kWideBurst);
        state.ResumeTiming();
        const long before = bench::AllocationCount();
        for (bool running = true; running; ++frames) {
            peak = std::max(peak, action->effects.size());
            running = action->endCountdown < 0 ? action->Update(*stage.map) : action->CAction::Update(*stage.map);
            action->Draw(0, 0, 1.0, *stage.map);
        }
        allocations += bench::AllocationCount() - before;
        state.PauseTiming();
        action.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_run"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["peak_live_effects"] = static_cast<double>(peak);
    drawn.Require(state);
}
BENCHMARK(BM_EachTargetBurstRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
