// The heaviest fire and wind spells from their first frame to their end: the
// fire star with its jets (about 2,900 flames at the peak) and the tornadoes
// (128 whirls of up to 80 segments). Each iteration runs one whole action,
// update and draw every frame, once on the real GL device (Mesa llvmpipe when
// headless: the software renderer) and once on a device that only counts what
// it is handed. Reports the worst frame's update and draw main-thread CPU time, the peak
// of live effects and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "battle/actions/magic/FireIceActions.h"
#include "battle/actions/magic/WindEarthActions.h"
#include "battle/core/Action.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/TextureCache.h"

namespace {

using namespace qm;

enum class Spell { FireStar, Tornadoes };

constexpr std::int32_t kActorSlot = 3;
constexpr std::int32_t kTargetSlot = 21;

std::unique_ptr<CAction> Make(Spell spell, const CAction& prototype, CMapMode& map) {
    if (spell == Spell::FireStar) return std::make_unique<CAction_BM_Fire3>(prototype);
    return std::make_unique<CAction_BM_Wind3>(prototype, map);
}

// The thread's CPU time in microseconds (<chrono> does not build with the
// game's execution character set).
double CpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_MagicActionRun(benchmark::State& state, Spell spell, bool software) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    if (!bench::UseBenchDevice(state, loan, software, counter)) return;
    const bench::DrawCheck drawCheck(software, counter);
    // The flames' and the cuts' images, registered under their game names.
    std::vector<TextureSlot> images(2, nullptr);
    const std::vector<Colour> texels(128 * 128, 0xffc0c0ff);
    AddTexture(images[0], g_Framework.device->CreateTexture(128, 128, texels), "data_r\\battleeffect\\013", 128, 128,
               false, kBattleEffectColourKey);
    AddTexture(images[1], g_Framework.device->CreateTexture(128, 128, texels), "data_r\\battleeffect\\056", 128, 128,
               false, kBattleEffectColourKey);
    ForgetBattleEffectImages();

    auto map = std::make_unique<CMapMode>();
    map->unitTable.fill(nullptr);
    CEnemyObj actor, target;
    actor.notHostile = 1;
    actor.InitBattleState(kActorSlot, 320, 400);
    target.InitBattleState(kTargetSlot, 640, 400);
    actor.active = target.active = 1;
    map->unitTable[kActorSlot] = &actor;
    map->unitTable[kTargetSlot] = &target;
    CAction prototype;
    prototype.actor = &actor;
    prototype.actionNumber = spell == Spell::FireStar ? 102 : 104;
    prototype.targetSlot = kTargetSlot;
    prototype.targets[0] = &target;
    prototype.targetCount = 1;

    double worstUpdate = 0, worstDraw = 0;
    long peak = 0, frames = 0, allocations = 0;
    for (auto _ : state) {
        auto action = Make(spell, prototype, *map);
        for (bool alive = true; alive; ++frames) {
            if (software) BeginFrame();
            const long before = bench::AllocationCount();
            const double start = CpuMicroseconds();
            alive = action->endCountdown < 0 ? action->Update(*map) : action->CAction::Update(*map);
            const double updated = CpuMicroseconds();
            action->Draw(0, 0, 1.0, *map);
            const double drawn = CpuMicroseconds();
            allocations += bench::AllocationCount() - before;
            worstUpdate = std::max(worstUpdate, updated - start);
            worstDraw = std::max(worstDraw, drawn - updated);
            peak = std::max(peak, static_cast<long>(action->effects.size()));
            if (software) {
                EndFrame();
                bench::SharedBenchDevice()->Finish();
            }
        }
    }
    state.counters["worst_update_us"] = worstUpdate;
    state.counters["worst_draw_us"] = worstDraw;
    state.counters["peak_live_effects"] = static_cast<double>(peak);
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;

    map->unitTable.fill(nullptr);
    for (TextureSlot& image : images) ReleaseTexture(image, nullptr);
    ForgetBattleEffectImages();
    drawCheck.Require(state);
}

BENCHMARK_CAPTURE(BM_MagicActionRun, fire_star_software, Spell::FireStar, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_MagicActionRun, fire_star_counting, Spell::FireStar, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MagicActionRun, tornadoes_software, Spell::Tornadoes, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_MagicActionRun, tornadoes_counting, Spell::Tornadoes, false)->Unit(benchmark::kMillisecond);

}  // namespace
