// The battle effects' frame: one action's update and draw of 2,400 burst
// particles, of lightning kept at 600 bolts (roots of length 8, each growing
// into 55 bolts), or of 114 whirlwind trails, each kind topped up as its
// effects end. Once on the real GL device (Mesa llvmpipe when headless: the
// software renderer), once on a device that only counts what it is handed.
// Reports per frame the live effects, the heap allocations (a counting
// operator new) and the effect images looked up by name.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

#include "battle/core/Action.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/TrailEffects.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/TextureCache.h"

namespace {

using namespace qm;

enum class Load { Particles, Lightning, Tornadoes };

// Tops the action up to its load. Particles live 40 frames, so about 60 are
// replaced a frame. A lightning root of length 8 grows to 55 bolts and is gone
// after 26 frames; a bolt tree averages some 37 bolts over its life, so
// sixteen roots, spread over the 26 frames and each started again when its
// bolts have gone, keep some 600 bolts running.
void TopUp(CAction& action, Load load, int frame) {
    auto& effects = action.effects;
    switch (load) {
        case Load::Particles:
            while (effects.size() < 2400)
                effects.push_back(std::make_unique<CParticleEffect>(5, 300 + (frame * 7) % 400, 300, 40, 2, 0xffffffff,
                                                                    4.0, 0.1));
            break;
        case Load::Lightning:
            for (int root = 0; root < 16; ++root)
                if (frame % 26 == root * 26 / 16)
                    effects.push_back(std::make_unique<CThunderEffect>(action, 100 + (frame * 13) % 800, 0, 8.0));
            break;
        case Load::Tornadoes:
            while (effects.size() < 114)
                effects.push_back(std::make_unique<CTornadeEffect>(200 + (frame * 11) % 600, 500, frame * 0.1, 96));
            break;
    }
}

void BM_EffectFrame(benchmark::State& state, Load load, bool software) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    if (!bench::UseBenchDevice(state, loan, software, counter)) return;
    const bench::DrawCheck drawn(software, counter);
    // The particles' image, registered under its game name so the loader finds it cached.
    TextureSlot image = nullptr;
    std::vector<Colour> texels(128 * 128, 0xffc0c0ff);
    AddTexture(image, g_Framework.device->CreateTexture(128, 128, texels), "data_r\\battleeffect\\005", 128, 128,
               false, kBattleEffectColourKey);
    ForgetBattleEffectImages();

    auto map = std::make_unique<CMapMode>();
    CAction action;
    int frame = 0;
    // Warm up into the steady state: every effect of the first generation has ended.
    for (; frame < 120; ++frame) {
        action.Update(*map);
        TopUp(action, load, frame);
    }
    const long allocationsBefore = bench::AllocationCount();
    const std::int64_t lookupsBefore = BattleEffectImageNameLookups();
    long live = 0;
    for (auto _ : state) {
        if (software) BeginFrame();
        action.Update(*map);
        TopUp(action, load, frame++);
        action.Draw(0, 0, 1.0, *map);
        live += static_cast<long>(action.effects.size());
        if (software) {
            EndFrame();
            bench::SharedBenchDevice()->Finish();
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["live_effects"] = static_cast<double>(live) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / frames;
    state.counters["name_lookups_per_frame"] =
        static_cast<double>(BattleEffectImageNameLookups() - lookupsBefore) / frames;
    if (!software) state.counters["quads_per_frame"] = static_cast<double>(counter.quads) / frames;

    action.effects.clear();
    ReleaseTexture(image, nullptr);
    ForgetBattleEffectImages();
    drawn.Require(state);
}

BENCHMARK_CAPTURE(BM_EffectFrame, particles_software, Load::Particles, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_EffectFrame, particles_counting, Load::Particles, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EffectFrame, lightning_software, Load::Lightning, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_EffectFrame, lightning_counting, Load::Lightning, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EffectFrame, tornadoes_software, Load::Tornadoes, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_EffectFrame, tornadoes_counting, Load::Tornadoes, false)->Unit(benchmark::kMillisecond);

}  // namespace
