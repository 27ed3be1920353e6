// Reads arbitrary bytes as a map-data file. No cell may be written outside the
// two 256 x 256 layers (the sanitizer sees the buffer's bounds), the work must
// stay bounded by the input's length whatever sizes its head claims, and no
// record may come from bytes the file does not hold.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "field/map/MapDataReader.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::int32_t> tiles(qm::kMapLayerCells * qm::kMapLayers);
    std::fill(tiles.begin(), tiles.end(), 0);
    const qm::MapFileContents file = qm::ReadMapData(std::span(data, size), tiles);
    const std::size_t recordBytes = file.blocks.size() * 48 + file.enemies.size() * 16 + file.points.size() * 12;
    Require(recordBytes + 16 <= size || recordBytes == 0);
    for (const qm::MapFileBlock& block : file.blocks) Require(block.left >= 0);
    for (const qm::MapFileEnemy& enemy : file.enemies) Require(enemy.enemyIndex >= 0);
    for (const qm::MapFilePoint& point : file.points) Require(point.code >= 0);
    const bool heldSizes = file.width == qm::HoldMapSide(file.width) && file.height == qm::HoldMapSide(file.height) &&
                           file.layerCount <= qm::kMapLayers;
    Require(heldSizes || !file.problem.empty());
    return 0;
}
