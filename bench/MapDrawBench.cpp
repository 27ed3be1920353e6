// One map frame's drawing on the real GL device (Mesa llvmpipe when headless):
// a 64 x 64 map with both tile layers filled from all 17 chip sheets, at zoom
// 1.0, on a map with light. Reports the main thread's CPU time per frame, the
// whole process's (the renderer's threads too) as process_cpu_ms and, from a
// pass through a counting device, the quads and texture binds a frame. The
// view stands still, so the layers come from their kept picture; the
// TileByTile variant draws them tile by tile every frame, as a moving view does.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <span>
#include <vector>

#include "BenchSupport.h"
#include "data/ChipTerrainTable.h"
#include "field/map/MapMode.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/TextureCache.h"

namespace {

using namespace qm;

void FillMap(CMapMode& map) {
    map.width = 64;
    map.height = 64;
    map.cameraX = 32 * 32;
    map.cameraY = 32 * 32;
    for (std::int32_t x = 0; x < 64; ++x)
        for (std::int32_t y = 0; y < 64; ++y) {
            map.tiles[TileIndex(0, x, y)] = (x * 7 + y * 13) % kChipCount;
            map.tiles[TileIndex(1, x, y)] = 1 + (x * 11 + y * 5) % (kChipCount - 1);
        }
}

void LoadSheets(CMapMode& map) {
    std::vector<Colour> texels(256 * 256, 0xff808080);
    for (TextureSlot& sheet : map.mapChips)
        AddTexture(sheet, g_Framework.device->CreateTexture(256, 256, texels), "bench chips", 256, 256, false, 0);
}

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void RunBothLayers(benchmark::State& state, bool tileByTile) {
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    if (gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    bench::DeviceLoan loan;
    auto map = std::make_unique<CMapMode>();
    FillMap(*map);

    // The counting pass.
    bench::CountingDevice counter;
    loan.Lend(&counter);
    LoadSheets(*map);
    map->Draw();
    for (TextureSlot& sheet : map->mapChips) ReleaseTexture(sheet, nullptr);
    loan.Lend(gl);
    if (counter.quads == 0) {
        map->ResetToStart();
        state.SkipWithError("the map drew nothing on the counting device");
        return;
    }

    LoadSheets(*map);
    map->tileCache.enabled = !tileByTile;
    const bench::DrawCheck drawn(gl);
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        BeginFrame();
        map->Draw();
        EndFrame();
        gl->Finish();
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter(ProcessCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
    state.counters["quads_per_frame"] = static_cast<double>(counter.quads);
    state.counters["binds_per_frame"] = static_cast<double>(counter.binds);
    map->ResetToStart();
    drawn.Require(state);
}

void BM_MapFrameBothLayers(benchmark::State& state) { RunBothLayers(state, false); }
void BM_MapFrameBothLayersTileByTile(benchmark::State& state) { RunBothLayers(state, true); }

BENCHMARK(BM_MapFrameBothLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameBothLayersTileByTile)->Unit(benchmark::kMillisecond);

}  // namespace
