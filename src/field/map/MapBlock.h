#pragma once
// A block of the map: a rectangle of tiles that restricts movement. The map
// mode keeps them in a vector, a block's number being its index.
#include <cstdint>

namespace qm {

// Block types as the event scripts name them; other values are kept as given.
inline constexpr std::int32_t kBlockWater = 0;
inline constexpr std::int32_t kBlockHole = 1;
inline constexpr std::int32_t kBlockFlying = 2;
inline constexpr std::int32_t kBlockImpassable = 3;
inline constexpr std::int32_t kBlockMapEdge = 99;

// Targets beyond the top or left edge, and beyond the bottom or right edge.
inline constexpr std::int32_t kBeforeEdgeMark = -16777215;  // 0xff000001
inline constexpr std::int32_t kBeyondEdgeMark = 16777215;   // 0xffffff

struct CMapBlock {
    // In pixels: left and top inclusive, right and bottom exclusive.
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int32_t type = 0;
    std::int32_t link = -1;
    std::int32_t targetX = 0;
    std::int32_t targetY = 0;
    // Side values, carried for the movement code: a left, b right, c up, d down.
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t d = 0;

    bool operator==(const CMapBlock&) const = default;
};

}  // namespace qm
