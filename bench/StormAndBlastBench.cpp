// The worst frames of two named actions: the dark blast (frame 47, when the
// most darkness pours in) and the thunder storm (the frame its bolts peak).
// Each iteration runs a fresh action untimed up to the frame, then measures
// the main thread's CPU time of that frame's update and of its draw, once on
// the real GL device (Mesa llvmpipe when headless: the software renderer),
// once on a device that only counts what it is handed. Reports the effects
// alive after the frame and the heap allocations of its update and draw.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <vector>

#include "battle/actions/ActionMakers.h"
#include "battle/core/Action.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"

namespace {

using namespace qm;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A caster in slot 3 and its target in slot 21, on a fresh map.
struct Field {
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    CBattleCharacter casterCharacter;
    CBattleObj caster;
    CEnemyObj target;

    Field() {
        casterCharacter.hp.Set(100);
        casterCharacter.maxHp.Set(100);
        target.enemy.hp.Set(100);
        target.enemy.maxHp.Set(100);
        caster.character = &casterCharacter;
        target.character = &target.enemy;
        caster.InitBattleState(3, 300, 400);
        target.InitBattleState(21, 600, 400);
        caster.active = 1;
        target.active = 1;
        map->unitTable[3] = &caster;
        map->unitTable[21] = &target;
    }
    ~Field() {
        map->unitTable[3] = nullptr;
        map->unitTable[21] = nullptr;
    }

    // The same draws every time, so every run meets the same worst frame.
    std::unique_ptr<CAction> Make(std::int32_t number) {
        g_Input = &g_GlobalInput;
        SeedRandomState(g_GlobalInput.random, 1);
        const CAction prototype(*map, &caster, number, 1, 21, false, false);
        const ActionRecipeLevel& row = ActionRecipeFor(number).levels[0];
        return MakeMagicAction2(row.cls, row.literals, prototype, *map);
    }
};

// One frame of the action as the map runs it: once its end countdown has
// started, only its effects still run (a storm's last bolts outlive it).
bool Step(CAction& action, CMapMode& map) {
    return action.endCountdown < 0 ? action.Update(map) : action.CAction::Update(map);
}

// The frame that draws the most (quads on a counting device; the live
// effects break ties), found by one run to the action's end. The most live
// effects alone would not do: a storm gathers its bolts unseen first.
std::int32_t WorstFrame(std::int32_t number) {
    bench::CountingDevice counter;
    bench::DeviceLoan loan;
    loan.Lend(&counter);
    Field field;
    auto action = field.Make(number);
    long mostQuads = -1;
    std::size_t mostEffects = 0;
    std::int32_t worst = 0;
    for (bool alive = true; alive && action->frame < 400;) {
        const std::int32_t frame = action->frame;
        alive = Step(*action, *field.map);
        const long before = counter.quads;
        action->Draw(0, 0, 1.0, *field.map);
        const long quads = counter.quads - before;
        if (quads > mostQuads || (quads == mostQuads && action->effects.size() > mostEffects)) {
            mostQuads = quads;
            mostEffects = action->effects.size();
            worst = frame;
        }
    }
    return worst;
}

void BM_ActionWorstFrame(benchmark::State& state, std::int32_t number, bool software) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    if (!bench::UseBenchDevice(state, loan, software, counter)) return;
    const bench::DrawCheck drawn(software, counter);
    // The pouring darkness's picture, registered under its game name.
    TextureSlot image = nullptr;
    std::vector<Colour> texels(64 * 64, 0xff8080c0);
    AddTexture(image, g_Framework.device->CreateTexture(64, 64, texels), "data_r\\battleeffect\\028", 64, 64, false,
               kBattleEffectColourKey);
    ForgetBattleEffectImages();

    const std::int32_t worst = WorstFrame(number);
    double updateSeconds = 0.0, drawSeconds = 0.0;
    long allocations = 0, live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Field field;
        auto action = field.Make(number);
        while (action->frame < worst) Step(*action, *field.map);
        state.ResumeTiming();

        const long allocationsBefore = bench::AllocationCount();
        const double start = ThreadCpuSeconds();
        Step(*action, *field.map);
        const double updated = ThreadCpuSeconds();
        if (software) BeginFrame();
        action->Draw(0, 0, 1.0, *field.map);
        if (software) {
            EndFrame();
            bench::SharedBenchDevice()->Finish();
        }
        drawSeconds += ThreadCpuSeconds() - updated;
        updateSeconds += updated - start;
        allocations += bench::AllocationCount() - allocationsBefore;
        live += static_cast<long>(action->effects.size());

        state.PauseTiming();
        action.reset();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["worst_frame"] = worst;
    state.counters["update_cpu_ms"] = updateSeconds * 1e3 / frames;
    state.counters["draw_cpu_ms"] = drawSeconds * 1e3 / frames;
    state.counters["live_effects"] = static_cast<double>(live) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;

    ReleaseTexture(image, nullptr);
    ForgetBattleEffectImages();
    drawn.Require(state);
}

BENCHMARK_CAPTURE(BM_ActionWorstFrame, dark_blast_software, 297, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ActionWorstFrame, dark_blast_counting, 297, false)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ActionWorstFrame, thunder_storm_software, 347, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ActionWorstFrame, thunder_storm_counting, 347, false)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
