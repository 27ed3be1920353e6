#pragma once
// Writes map-data files: the four head integers, the cells run-length coded
// (runs of one value split at 32767 cells), then the blocks, enemies and map
// points, each section ended by -1. Tests, fuzz seeds and the sample data
// write their maps through it; `Raw` appends bytes as given, for damaged files.
#include <cstdint>
#include <vector>

#include "field/map/MapDataReader.h"

namespace qm::tools {

class MapDataWriter {
public:
    // The sizes written into the head; cells are kept for exactly these sizes
    // (so a damaged head such as width 300 writes its 300 columns).
    MapDataWriter(std::int32_t width, std::int32_t height, std::int32_t layerCount = 2)
        : width_(width), height_(height), layers_(layerCount),
          cells_(static_cast<std::size_t>(Positive(width) * Positive(height) * Positive(layerCount)), 0) {}

    void SetCell(std::int32_t layer, std::int32_t x, std::int32_t y, std::int32_t chip) {
        cells_[static_cast<std::size_t>((static_cast<std::int64_t>(layer) * height_ + y) * width_ + x)] = chip;
    }
    // Cells x0 <= x < x1, y0 <= y < y1 of one layer.
    void Fill(std::int32_t layer, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
              std::int32_t chip) {
        for (std::int32_t y = y0; y < y1; ++y)
            for (std::int32_t x = x0; x < x1; ++x) SetCell(layer, x, y, chip);
    }
    void AddBlock(const MapFileBlock& block) { blocks_.push_back(block); }
    void AddEnemy(std::int32_t enemyIndex, std::int32_t x, std::int32_t y) { enemies_.push_back({enemyIndex, 0, x, y}); }
    void AddPoint(std::int32_t code, std::int32_t x, std::int32_t y) { points_.push_back({code, x, y}); }
    void AddMovePoint(std::int32_t number, std::int32_t x, std::int32_t y) { AddPoint(number, x, y); }
    void AddGatheringPoint(std::int32_t x, std::int32_t y) { AddPoint(0x10000, x, y); }
    void AddChest(std::int32_t chest, std::int32_t x, std::int32_t y) { AddPoint(0x20000 | (chest & 0xffff), x, y); }
    const std::vector<MapFileEnemy>& Enemies() const { return enemies_; }
    const std::vector<MapFileBlock>& Blocks() const { return blocks_; }
    void SetBlockLink(std::size_t block, std::int32_t link) { blocks_[block].link = link; }

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        Int32(out, 0);
        Int32(out, width_);
        Int32(out, height_);
        Int32(out, layers_);
        for (std::size_t i = 0; i < cells_.size();) {
            std::size_t run = 1;
            while (i + run < cells_.size() && cells_[i + run] == cells_[i] && run < 32767) ++run;
            Int16(out, static_cast<std::int16_t>(run));
            Int16(out, static_cast<std::int16_t>(cells_[i]));
            i += run;
        }
        for (const MapFileBlock& b : blocks_)
            for (std::int32_t v : {b.left, b.right, b.top, b.bottom, b.a, b.b, b.c, b.d, b.targetX, b.targetY, b.link,
                                   b.type})
                Int32(out, v);
        Int32(out, -1);
        for (const MapFileEnemy& e : enemies_)
            for (std::int32_t v : {e.enemyIndex, e.unused, e.x, e.y}) Int32(out, v);
        Int32(out, -1);
        for (const MapFilePoint& p : points_)
            for (std::int32_t v : {p.code, p.x, p.y}) Int32(out, v);
        Int32(out, -1);
        return out;
    }

    static void Int32(std::vector<std::uint8_t>& out, std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    static void Int16(std::vector<std::uint8_t>& out, std::int16_t value) {
        const auto v = static_cast<std::uint16_t>(value);
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }

private:
    static std::int64_t Positive(std::int32_t v) { return v > 0 ? v : 0; }

    std::int32_t width_, height_, layers_;
    std::vector<std::int32_t> cells_;  // layer, then row, then column
    std::vector<MapFileBlock> blocks_;
    std::vector<MapFileEnemy> enemies_;
    std::vector<MapFilePoint> points_;
};

}  // namespace qm::tools
