// Every sample map walked from every tile a walker may stand on to every
// exit, one walker alone on the map's own blocks (its edge blocks and link
// centres as a map change makes them) without the rest of the game: a
// member sent to an exit walks to the exit's foot with an arrival band of two
// tiles, and the exit takes the party once a member stands within three tiles
// of it. Each run stops as soon as the walker is there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/map/MapBlock.h"
#include "field/map/MapDataReader.h"
#include "field/map/MapMode.h"
#include "field/objects/MoveObj.h"
#include "field/objects/MoveRules.h"
#include "SampleAreaMaps.h"
#include "SampleMaps.h"
#include "SampleWorld.h"
#include "SampleWorldBoss.h"

namespace qm {
namespace sample_map_walks {

constexpr double kExitReach = 3.0 * 32.0;  // an exit's reach, in pixels
constexpr double kArrivalBand = 2.0;        // the first member's band round an exit's foot, in tiles

// The harbour is a crossing: the party stands on its landing while the ship
// sails, and its one point leads nowhere.
constexpr std::int32_t kHarbour = 101;

std::vector<std::pair<std::int32_t, tools::MapDataWriter>> AllSampleMaps() {
    auto maps = tools::SampleMaps();
    for (auto* more : {tools::SampleWorldMaps, tools::AreaMapSampleMaps, tools::SampleBossRoadMaps})
        for (auto& place : more()) maps.push_back(std::move(place));
    return maps;
}

// A map mode holding the file's blocks, the four edge blocks and the link
// centres; its exits' points in tiles.
struct LeanMap {
    std::unique_ptr<CMapMode> mode = std::make_unique<CMapMode>();
    std::vector<MapFilePoint> exits;
};

LeanMap Load(const tools::MapDataWriter& writer) {
    std::vector<std::int32_t> tiles(kMapLayers * kMapLayerCells, 0);
    const MapFileContents file = ReadMapData(writer.Bytes(), tiles);
    LeanMap lean;
    CMapMode& map = *lean.mode;
    map.width = file.width;
    map.height = file.height;
    for (const MapFileBlock& b : file.blocks)
        map.AddBlock(b.left, b.right, b.top, b.bottom, b.a, b.b, b.c, b.d, b.targetX, b.targetY, b.type, b.link);
    const std::int32_t w = map.width, h = map.height;
    map.AddBlock(0, w, 0, 1, 0, 0, 0, 0, w * 32 / 2, 0, kBlockMapEdge, -1);
    map.AddBlock(0, w, h - 1, h, 0, 0, 0, 0, w * 32 / 2, h * 32, kBlockMapEdge, -1);
    map.AddBlock(0, 1, 0, h, 0, 0, 0, 0, 0, h * 32 / 2, kBlockMapEdge, -1);
    map.AddBlock(w - 1, w, 0, h, 0, 0, 0, 0, w * 32, h * 32 / 2, kBlockMapEdge, -1);
    map.ComputeLinkCentres();
    for (const MapFilePoint& point : file.points)
        if (point.code >= 0 && point.code < 0x10000) lean.exits.push_back(point);
    return lean;
}

// Walks from the middle of a tile to an exit; whether it came within reach
// of the exit, within `frames`.
bool Reaches(const CMapMode& map, std::int32_t tileX, std::int32_t tileY, const MapFilePoint& exit, int frames) {
    const double goalX = exit.x * 32.0, goalY = exit.y * 32.0;
    CMoveObj walker;
    walker.Init(0, 0, tileX * 32 + 16, tileY * 32 + 16);
    walker.SetGoal(&map, goalX, goalY, kArrivalBand, 0.0);
    auto& running = const_cast<CMapMode&>(map);
    for (int frame = 0; frame < frames; ++frame) {
        if (std::hypot(walker.x - goalX, walker.y - goalY) <= kExitReach) return true;
        walker.Update(0, 0, 1, running, 0);
    }
    return std::hypot(walker.x - goalX, walker.y - goalY) <= kExitReach;
}

// From every tile a walker may stand on (no block within a tile of it), to
// every exit: the way's length in frames at a walker's step, twice over and
// a thousand frames more, is time enough.
TEST(SampleMapWalks, AWalkerFromEveryFreeTileReachesEveryExit) {
    const std::clock_t started = std::clock();
    int runs = 0;
    std::vector<std::string> held;
    for (const auto& [number, writer] : AllSampleMaps()) {
        if (number == kHarbour) continue;
        const LeanMap lean = Load(writer);
        const CMapMode& map = *lean.mode;
        const double step = 3.0 * 32.0 / 60.0;
        for (const MapFilePoint& exit : lean.exits)
            for (std::int32_t x = 0; x < map.width; ++x)
                for (std::int32_t y = 0; y < map.height; ++y) {
                    if (FindBlockAt(map, x * 32 + 16, y * 32 + 16, 0, false) >= 0) continue;
                    const double way = std::abs(x * 32.0 - exit.x * 32.0) + std::abs(y * 32.0 - exit.y * 32.0);
                    const int frames = static_cast<int>(2.0 * way / step) + 1000;
                    ++runs;
                    if (!Reaches(map, x, y, exit, frames))
                        held.push_back("map " + std::to_string(number) + " tile " + std::to_string(x) + "," +
                                       std::to_string(y) + " to exit " + std::to_string(exit.code));
                }
    }
    const double seconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    RecordProperty("runs", runs);
    RecordProperty("cpu_seconds", std::to_string(seconds));
    std::string list;
    for (std::size_t i = 0; i < held.size() && i < 40; ++i) list += held[i] + "\n";
    EXPECT_TRUE(held.empty()) << held.size() << " of " << runs << " runs never arrive:\n" << list;
    EXPECT_GT(runs, 10000);
    std::printf("%d runs, %.1f s of CPU\n", runs, seconds);
}

}  // namespace sample_map_walks
}  // namespace qm
