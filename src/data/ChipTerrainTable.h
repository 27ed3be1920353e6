#pragma once
// The terrain kind of every map-chip cell: [sheet][row][column] of the chip
// number sheet * 256 + row * 16 + column.
#include <cstdint>

namespace qm {

inline constexpr int kChipSheetCount = 17;
inline constexpr int kChipCount = kChipSheetCount * 256;  // chips 0..4351

extern const std::int8_t g_ChipTerrainTable[17][16][16];

}  // namespace qm
