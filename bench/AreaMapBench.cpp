// The area map on the real GL device (Mesa llvmpipe when headless): building
// the plan of a 256 x 256 place every cell of which has been seen, blocks of
// every kind scattered over it (65,000 cells classified against their four
// neighbours, two pixels a cell), and one frame of the area map menu over
// such a place loaded into the menu's own map object. The frame reports the
// main thread's CPU time and, as heap_kib, what the menu's second map object
// holds on the heap once set up and loaded (its tables, units and windows;
// its chip sheets live in the renderer).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "MenuFrameRun.h"
#include "field/map/MapMode.h"
#include "field/map/MiniMap.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "MapDataWriter.h"
#include "menus/maps/AreaMapMenu.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/TextureCache.h"

namespace {

using namespace qm;

constexpr std::int32_t kPlace = 300;
constexpr std::int32_t kSide = 256;

std::vector<std::uint8_t> WidePlace() {
    tools::MapDataWriter writer(kSide, kSide, 2);
    for (std::int32_t i = 0; i < 400; ++i) {
        const std::int32_t x = (i * 37) % 250, y = (i * 53) % 250;
        writer.AddBlock({x, x + 5, y, y + 4, 0, 0, 0, 0, x * 32, y * 32, -1, i % 8});
    }
    for (std::int32_t k = 0; k < 8; ++k) writer.AddMovePoint(k, 10 + 30 * k, 20);
    return writer.Bytes();
}

// A game folder with the wide place, its grid all seen, the catalogue filled.
class WidePlaceGame {
    bench::TempGame game_;

public:
    WidePlaceGame() {
        WriteGameFile(MakeDataPath("mapdata\\300").c_str(), WidePlace());
        PlaceMap& seen = g_GameRecord.placeMaps[kPlace].emplace();
        seen.width = seen.height = (kSide + 4) / 5;
        seen.cells.assign(static_cast<std::size_t>(seen.width * seen.height), 1);
    }
};

WidePlaceGame& Game() {
    static WidePlaceGame game;
    return game;
}

void BM_AreaPlan256(benchmark::State& state) {
    Game();
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    if (gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    bench::DeviceLoan loan;
    loan.Lend(gl);
    auto map = std::make_unique<CMapMode>();
    map->areaNumber = kPlace;
    map->LoadMapData(kPlace, 0, false);
    TextureSlot texture = nullptr;
    CreateRenderTexture(texture, 512, 512);
    const bench::DrawCheck drawn(gl);
    for (auto _ : state) {
        DrawAreaMap(texture, map->width, map->height, 2, false, kPlace, *map);
        gl->Finish();
    }
    ReleaseTexture(texture, nullptr);
    drawn.Require(state);
}
BENCHMARK(BM_AreaPlan256)->Unit(benchmark::kMillisecond);

void BM_AreaMapFrame(benchmark::State& state) {
    Game();
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    if (gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    bench::DeviceLoan loan;
    loan.Lend(gl);
    g_MapMode.areaNumber = -1;
    const std::size_t heapBefore = mallinfo2().uordblks;
    auto menu = std::make_unique<CAreaMapMenu>(kPlace);
    const std::size_t heapAfter = mallinfo2().uordblks;
    bench::RunMenuFrames(state, gl, *menu);
    state.counters["heap_kib"] = static_cast<double>(heapAfter - heapBefore) / 1024.0;
}
BENCHMARK(BM_AreaMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
