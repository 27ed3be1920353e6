// Parsing a full map-data file: 256 x 256 tiles in two layers, every cell a
// run of its own (the worst the run-length coding can do: 131072 pairs,
// 512 KiB), with a few hundred blocks and map points. "Read" is the reader
// alone; "Load" is the map mode's whole load from the game folder (file read,
// layers emptied, blocks added, points placed, edges added).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "MapDataWriter.h"
#include "platform/Files.h"

namespace {

using namespace qm;

std::vector<std::uint8_t> FullMap() {
    tools::MapDataWriter writer(256, 256, 2);
    for (std::int32_t layer = 0; layer < 2; ++layer)
        for (std::int32_t y = 0; y < 256; ++y)
            for (std::int32_t x = 0; x < 256; ++x) writer.SetCell(layer, x, y, (layer * 7 + x + y * 3) % 4352);
    for (std::int32_t i = 0; i < 300; ++i)
        writer.AddBlock({i % 250, i % 250 + 4, i % 200, i % 200 + 3, 0, 0, 0, 0, 100, 100, i % 20, i % 4});
    for (std::int32_t i = 0; i < 8; ++i) writer.AddMovePoint(i, 10 + i, 20);
    for (std::int32_t i = 0; i < 100; ++i) writer.AddChest(i, i, i);
    return writer.Bytes();
}

void ReadFullMap(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = FullMap();
    std::vector<std::int32_t> tiles(kMapLayerCells * kMapLayers, 0);
    for (auto _ : state) {
        MapFileContents file = ReadMapData(bytes, tiles);
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadFullMap)->Unit(benchmark::kMillisecond);

void LoadFullMap(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qm-map-bench";
    SetGameFolder(folder);
    WriteGameFile(MakeDataPath("mapdata\\001").c_str(), FullMap());
    auto map = std::make_unique<CMapMode>();
    for (auto _ : state) {
        map->ClearMap();
        benchmark::DoNotOptimize(map->LoadMapData(1, 0, false));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadFullMap)->Unit(benchmark::kMillisecond);

}  // namespace
