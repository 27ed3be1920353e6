// The sample world's whole play-through (the new game, the recruits, the
// first fields, the save, the load, the road to the last boss, its fall and
// the ending: about 20,000 frames) played as its test plays it, through the whole game on the test doubles:
// headless with the update only, and drawn on the software renderer.
// "x_real_time" is the game time played (1000 / 60 ms a frame) over the
// wall time taken; "frames" the frames of one run.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "support/GameHarness.h"
#include "support/PlayThrough.h"

namespace qm {
namespace {

bool WriteSampleWorld(const std::filesystem::path& folder) {
    const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

void PlayThroughRun(benchmark::State& state, bool software) {
    GlGraphicsDevice* gl = software ? bench::SharedBenchDevice() : nullptr;
    if (software && gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    bench::DeviceLoan loan;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<test::GameHarness>(gl);
        if (!WriteSampleWorld(game->folder.Path()) || !game->Start()) {
            state.SkipWithError("the sample world's game does not start");
            break;
        }
        state.ResumeTiming();
        test::PlayThroughOptions options;
        options.draw = software;
        options.openingScript = QM_PLAYTHROUGH_SCRIPT;
        const test::PlayThroughResult result = test::PlayThrough(*game, options).Run();
        state.PauseTiming();
        if (!result.failure.empty()) {
            state.SkipWithError(result.failure.c_str());
            break;
        }
        frames += result.frames;
        game.reset();
        state.ResumeTiming();
    }
    if (state.iterations() == 0) return;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(PlayThroughRun, update_only, false)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(PlayThroughRun, software, true)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace qm
