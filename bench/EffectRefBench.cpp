// The action base's effect bookkeeping under a crowd: an action holding N
// effects, each added with a reference, of staggered lives so that about a
// 64th of them ends every frame while as many new ones join and a handful of
// references are looked up. Measures the main thread's CPU time of one such
// frame's update (effects that only count their frames, no drawing), for N
// about the dark blast's peak (1,264) and four times that.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "battle/core/Action.h"
#include "field/map/MapMode.h"

namespace {

using namespace qm;

double CpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

class CountingEffect final : public CActionEffect {
public:
    explicit CountingEffect(std::int32_t frames) { life = frames; }
    void Draw(double, double, double) override {}
};

// Keeps `crowd` effects alive: the ones that end are replaced by new ones, and
// every frame asks after the references it holds.
class CrowdAction final : public CAction {
public:
    CrowdAction(std::int32_t crowd, std::int32_t lookups) : lookups_(lookups) {
        for (std::int32_t i = 0; i < crowd; ++i) Add(i % 64 + 1);
    }
    bool Update(CMapMode& map) override {
        const std::size_t before = effects.size();
        const bool alive = CAction::Update(map);
        for (std::size_t i = effects.size(); i < before; ++i) Add(64);
        for (std::int32_t k = 0; k < lookups_; ++k) found += Resolve(refs_[refs_.size() - 1 - k]) != nullptr ? 1 : 0;
        return alive;
    }
    long found = 0;

private:
    void Add(std::int32_t frames) { refs_.push_back(AddEffect(std::make_unique<CountingEffect>(frames))); }
    std::int32_t lookups_;
    std::vector<EffectRef<CountingEffect>> refs_;
};

void BM_EffectCrowdFrame(benchmark::State& state) {
    const auto crowd = static_cast<std::int32_t>(state.range(0));
    auto map = std::make_unique<CMapMode>();
    double micros = 0.0;
    std::size_t live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CrowdAction action(crowd, 8);
        // Past the first lives, so every frame ends and adds about crowd / 64.
        for (int f = 0; f < 70; ++f) action.Update(*map);
        state.ResumeTiming();
        const double start = CpuMicroseconds();
        action.Update(*map);
        micros += CpuMicroseconds() - start;
        live += action.effects.size();
        benchmark::DoNotOptimize(action.found);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["update_cpu_us"] = micros / frames;
    state.counters["live_effects"] = static_cast<double>(live) / frames;
}

BENCHMARK(BM_EffectCrowdFrame)->Arg(1264)->Arg(5056)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
