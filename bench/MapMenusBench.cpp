// The world picture built (a 960 x 720 render target, clouds over every
// discovered region, two full pictures over it) and one frame of the world
// and region maps, update and draw, on the software renderer. Without the
// picture files only the target, its clear and the clouds' loop are
// measured; the frame still draws the picture's section, edges, roads and
// markers of every region discovered.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "MenuFrameRun.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "menus/maps/RegionMapMenu.h"
#include "menus/maps/WorldMapMenu.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"

namespace {

using namespace qm;

class EveryRegionKnown {
    bench::TempGame game_;

public:
    EveryRegionKnown() {
        g_GameRecord.regionFlags.fill(1);
        g_GameRecord.placeSeenFlags.fill(1);
        g_GameRecord.mapFlags.fill(1);
    }
};

void EnsureWorld() { static EveryRegionKnown world; }

void GivePictureBack() {
    if (g_MenuPictureTexture != nullptr) ReleaseTexture(g_MenuPictureTexture, nullptr);
    g_MenuPictureReleasePending = false;
}

void BM_WorldPictureBuild(benchmark::State& state) {
    EnsureWorld();
    bench::DeviceLoan loan;
    bench::CountingDevice counter;
    if (!bench::UseBenchDevice(state, loan, true, counter)) return;
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    for (auto _ : state) {
        BeginFrame();
        BuildWorldPicture();
        EndFrame();
        gl->Finish();
        state.PauseTiming();
        GivePictureBack();
        state.ResumeTiming();
    }
}

// One frame of a map menu standing open: its update, then its draw.
template <class Menu>
void RunMapFrame(benchmark::State& state, std::int32_t param) {
    EnsureWorld();
    bench::DeviceLoan loan;
    bench::CountingDevice counter;
    if (!bench::UseBenchDevice(state, loan, true, counter)) return;
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    auto menu = std::make_unique<Menu>(param);
    bench::RunMenuFrames(state, gl, *menu);
    menu.reset();
    GivePictureBack();
}

void BM_WorldMapFrame(benchmark::State& state) { RunMapFrame<CWorldMapMenu>(state, 0); }
void BM_RegionMapFrame(benchmark::State& state) { RunMapFrame<CRegionMapMenu>(state, 12); }

BENCHMARK(BM_WorldPictureBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
