#pragma once
// A menu standing open, measured a frame at a time on the shared GL device.
#include <benchmark/benchmark.h>

#include "platform/GlGraphicsDevice.h"
#include "ui/MenuData.h"

namespace qm::bench {

// The calling thread's CPU time so far, in milliseconds.
double ThreadCpuMs();

// Lets the menu's windows open, then runs one update and one draw an
// iteration, finished by the renderer. The main thread's CPU a frame goes
// into the counter "main_thread_cpu_ms"; a run that drew nothing fails.
void RunMenuFrames(benchmark::State& state, GlGraphicsDevice* gl, CMenuData& menu);

}  // namespace qm::bench
