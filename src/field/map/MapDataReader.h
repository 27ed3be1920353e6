#pragma once
// The map-data file: four integers (unused, width, height, layer count), the
// run-length coded tile layers, then blocks, enemies and map points, each
// section ended by a negative integer. All little-endian. The file is
// untrusted: it is read by its own sizes, only what fits the map mode's
// 256 x 256 x 2 cells is stored, and every loop is bounded by the file's
// length.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qm {

inline constexpr std::int32_t kMapSide = 256;
inline constexpr std::int32_t kMapLayers = 2;
inline constexpr std::size_t kMapLayerCells = static_cast<std::size_t>(kMapSide) * kMapSide;

// Index of a tile cell in the map mode's tile layers.
constexpr std::size_t TileIndex(std::int32_t layer, std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(layer) * kMapLayerCells + static_cast<std::size_t>(x) * kMapSide +
           static_cast<std::size_t>(y);
}

struct MapFileBlock {  // in the file's order, rectangle in tiles
    std::int32_t left, right, top, bottom, a, b, c, d, targetX, targetY, link, type;
};
struct MapFileEnemy {
    std::int32_t enemyIndex, unused, x, y;
};
struct MapFilePoint {
    std::int32_t code, x, y;
};

struct MapFileContents {
    // As the file gives them.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t layerCount = 0;
    std::vector<MapFileBlock> blocks;
    std::vector<MapFileEnemy> enemies;
    std::vector<MapFilePoint> points;
    // The first thing found outside what the map holds; empty when none.
    std::string problem;
};

// Reads a map-data file. Cells go into `tiles` (2 x 65536, see TileIndex),
// which the caller has filled with 0: cells the file does not reach stay 0.
MapFileContents ReadMapData(std::span<const std::uint8_t> bytes, std::span<std::int32_t> tiles);

// Width or height as the map holds it: 1..256.
std::int32_t HoldMapSide(std::int32_t side);

}  // namespace qm
