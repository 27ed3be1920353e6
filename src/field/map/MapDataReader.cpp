/*
 * Decodes a little-endian map file held in memory into a tile array and lists of blocks, enemies
 * and points. One cursor runs through the whole buffer, so the sections must be read in file
 * order: head, tile runs, then the three lists. The first failed read leaves the cursor at the end
 * for good, and each later loop then stops at once. Damage does not abort the read; the result
 * keeps what was decoded, with the first problem noted.
 */
#include "field/map/MapDataReader.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace qm {
namespace {

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // Turns true only when a read fails, not when the last byte is consumed, so a file ending
    // exactly after its final end mark does not count as cut off.
    bool AtEnd() const { return end_; }
    // A 32-bit integer; past the end -1, which ends any record section.
    std::int32_t Int32() {
        if (bytes_.size() - at_ < 4) return Exhausted(-1);
        std::uint32_t v = 0;
        // Goes from the highest byte down: 10 01 00 00 (hex) becomes 0x110, or 272.
        for (int i = 3; i >= 0; --i) v = v << 8 | bytes_[at_ + static_cast<std::size_t>(i)];
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }
    std::int16_t Int16() {
        if (bytes_.size() - at_ < 2) return static_cast<std::int16_t>(Exhausted(0));
        const auto v = static_cast<std::uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return static_cast<std::int16_t>(v);
    }

private:
    std::int32_t Exhausted(std::int32_t value) {
        // Dropping the leftover bytes makes every later read fail too, and keeps at_ within the
        // size so that the unsigned subtractions above cannot wrap.
        at_ = bytes_.size();
        end_ = true;
        return value;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool end_ = false;
};

void Note(MapFileContents& out, const char* what, std::int32_t value) {
    // The first problem wins, so the follow-on cuts reported by later sections do not hide where
    // the trouble began.
    if (!out.problem.empty()) return;
    char text[64];
    std::snprintf(text, sizeof text, "%s %d", what, static_cast<int>(value));
    out.problem = text;
}

// a * b, held at a bound no file can reach (a run gives at most 32767 cells).
std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kBound = std::int64_t{1} << 62;
    if (a <= 0 || b <= 0) return 0;
    // Dividing the bound avoids doing the multiplication that could overflow.
    if (a > kBound / b) return kBound;
    return a * b;
}

// Stores cells [from, to) of the stream (layer-major, then row, then column of
// the file's sizes) that fall inside the map mode's layers.
void StoreRun(std::int64_t from, std::int64_t to, std::int32_t value, std::int32_t width, std::int64_t layerCells,
              std::span<std::int32_t> tiles) {
    std::int64_t at = from;
    while (at < to) {
        const std::int64_t layer = at / layerCells;
        // With a width of 10 and 50 cells per layer, cell 63 is layer 1, row 1, column 3.
        const std::int64_t row = at % layerCells / width;
        const std::int64_t column = at % width;
        if (layer >= kMapLayers) return;
        // Each pass handles one row at most: at width 10, a run over cells 7 to 24 is split at 10
        // and 20.
        const std::int64_t rowEnd = std::min(to, at - column + width);
        if (row < kMapSide) {
            // Columns from 256 on are skipped but still counted, so a wider file keeps its rows
            // aligned.
            const std::int64_t last = std::min<std::int64_t>(column + (rowEnd - at), kMapSide);
            for (std::int64_t x = column; x < last; ++x)
                tiles[TileIndex(static_cast<std::int32_t>(layer), static_cast<std::int32_t>(x),
                                static_cast<std::int32_t>(row))] = value;
            at = rowEnd;
        } else {
            at = (layer + 1) * layerCells;  // nothing more is stored in this layer
        }
    }
}

}  // namespace

std::int32_t HoldMapSide(std::int32_t side) { return std::clamp(side, 1, kMapSide); }

MapFileContents ReadMapData(std::span<const std::uint8_t> bytes, std::span<std::int32_t> tiles) {
    MapFileContents out;
    ByteCursor in(bytes);
    in.Int32();
    out.width = in.Int32();
    out.height = in.Int32();
    out.layerCount = in.Int32();
    if (in.AtEnd()) Note(out, "file shorter than its head, bytes", static_cast<std::int32_t>(bytes.size()));
    if (out.width != HoldMapSide(out.width)) Note(out, "width", out.width);
    if (out.height != HoldMapSide(out.height)) Note(out, "height", out.height);
    if (out.layerCount > kMapLayers) Note(out, "layer count", out.layerCount);

    // A size of zero or less makes the total 0, which skips the tile loop and so keeps StoreRun
    // from dividing by zero.
    const std::int64_t layerCells = SaturatingProduct(out.width, out.height);
    const std::int64_t total = SaturatingProduct(layerCells, out.layerCount);
    std::int64_t done = 0;
    // A file that ends before its last section's end mark is cut off: what
    // it holds loads, and the cut is reported with the section it fell in.
    const auto noteCut = [&](const char* where, std::int64_t count) {
        if (in.AtEnd()) Note(out, where, static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX)));
    };
    while (done < total && !in.AtEnd()) {
        const std::int16_t count = in.Int16();
        const std::int16_t value = in.Int16();
        if (in.AtEnd()) break;  // the rest of the cells stay 0
        // Such a pair covers no cells, yet its four bytes are consumed, so the loop still moves
        // towards the end.
        if (count <= 0) continue;
        // A run longer than the cells left is trimmed, and the blocks are read from right after
        // its pair.
        const std::int64_t to = std::min(total, done + count);
        StoreRun(done, to, value, out.width, layerCells, tiles);
        done = to;
    }
    noteCut("file cut off in the tile stream, after cells", done);

    // The first field doubles as the end mark: a negative value closes the section and no further
    // fields are read for it.
    for (std::int32_t first = in.Int32(); first >= 0; first = in.Int32()) {
        MapFileBlock block{};
        block.left = first;
        block.right = in.Int32();
        block.top = in.Int32();
        block.bottom = in.Int32();
        block.a = in.Int32();
        block.b = in.Int32();
        block.c = in.Int32();
        block.d = in.Int32();
        block.targetX = in.Int32();
        block.targetY = in.Int32();
        block.link = in.Int32();
        block.type = in.Int32();
        // A record with any field missing is dropped whole rather than kept with -1 in the gaps.
        if (in.AtEnd()) break;
        out.blocks.push_back(block);
    }
    noteCut("file cut off in the blocks, after blocks", static_cast<std::int64_t>(out.blocks.size()));
    for (std::int32_t first = in.Int32(); first >= 0; first = in.Int32()) {
        // Braced initialisers are evaluated left to right, so these reads follow the file's order.
        MapFileEnemy enemy{first, in.Int32(), in.Int32(), in.Int32()};
        if (in.AtEnd()) break;
        out.enemies.push_back(enemy);
    }
    noteCut("file cut off in the enemies, after enemies", static_cast<std::int64_t>(out.enemies.size()));
    for (std::int32_t first = in.Int32(); first >= 0; first = in.Int32()) {
        MapFilePoint point{first, in.Int32(), in.Int32()};
        if (in.AtEnd()) break;
        out.points.push_back(point);
    }
    noteCut("file cut off in the map points, after points", static_cast<std::int64_t>(out.points.size()));
    return out;
}

}  // namespace qm
