// One frame of the skill trees standing open, update and draw, on the
// software renderer: the class with the largest tree, every node shown (each
// at level 1, the secret arts too), the CP enough for every next level so
// that every node pulses, and the pointer on a node so that its help is out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "BenchSupport.h"
#include "MenuFrameRun.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "menus/church/LearnSkillMenu.h"
#include "platform/Device.h"
#include "platform/Input.h"

namespace {

using namespace qm;

// The class whose tree has the most nodes.
std::size_t LargestTree() {
    std::size_t largest = 0;
    for (std::size_t job = 0; job < g_PlayerJobTable.size(); ++job)
        if (g_PlayerJobTable[job].skills.size() > g_PlayerJobTable[largest].skills.size()) largest = job;
    return largest;
}

void BM_SkillTreeFrame(benchmark::State& state) {
    bench::TempGame game;
    bench::DeviceLoan loan;
    bench::CountingDevice counter;
    if (!bench::UseBenchDevice(state, loan, true, counter)) return;
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    const std::size_t job = LargestTree();
    g_GameRecord.jobUnlocked.fill(0);
    g_GameRecord.jobUnlocked[job] = 1;
    auto& levels = g_GameRecord.skillLevels[job];
    levels.resize(std::max(levels.size(), g_PlayerJobTable[job].skills.size()));
    for (CNumber& level : levels) level.Set(1);
    g_GameRecord.village.cp[job].Set(99999);
    auto menu = std::make_unique<CSkillLearnMenu>();
    // The first node's middle: the panel's interior at (406, 36).
    const JobSkillEntry& first = g_PlayerJobTable[job].skills.front();
    g_Input->mouseX = 406 + first.column * 50 + 70;
    g_Input->mouseY = 36 + first.row * 50 + 20;
    bench::RunMenuFrames(state, gl, *menu);
    state.counters["nodes"] = static_cast<double>(g_PlayerJobTable[job].skills.size());
}
BENCHMARK(BM_SkillTreeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
