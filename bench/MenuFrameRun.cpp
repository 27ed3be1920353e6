/*
 * Brings a menu to its open state with unmeasured updates, then times whole frames while a draw
 * check and a thread CPU reading span the loop.
 */
#include "MenuFrameRun.h"

#include <ctime>

#include "BenchSupport.h"
#include "platform/Device.h"

namespace qm::bench {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 500,000 ns give 2000.5 ms.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void RunMenuFrames(benchmark::State& state, GlGraphicsDevice* gl, CMenuData& menu) {
    constexpr int kOpeningFrames = 8;  // every window fully open
    for (int frame = 0; frame < kOpeningFrames; ++frame) menu.Update();
    const DrawCheck drawn(gl);
    const double cpuBefore = ThreadCpuMs();
    for (auto _ : state) {
        BeginFrame();
        menu.Update();
        menu.Draw();
        EndFrame();
        // Keeps the frame's rendering inside its own iteration instead of spilling into the next.
        gl->Finish();
    }
    state.counters["main_thread_cpu_ms"] =
        benchmark::Counter((ThreadCpuMs() - cpuBefore) / static_cast<double>(state.iterations()));
    drawn.Require(state);
}

}  // namespace qm::bench
