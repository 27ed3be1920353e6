#pragma once
// The terrain kind of every map chip: what a tile drawn with the chip is to
// the units that stand on it (a row of the terrain-kind table).
#include <cstdint>

namespace qm {

inline constexpr int kChipSheetCount = 17;
inline constexpr int kChipsPerSheet = 256;  // 16 rows of 16 columns
inline constexpr std::int32_t kChipCount = kChipSheetCount * kChipsPerSheet;

// By sheet, row and column; chip number = sheet * 256 + row * 16 + column.
extern const std::int8_t g_ChipTerrainTable[17][16][16];

// The terrain kind of a chip number; a number outside 0 .. 4351 has none
// and reads kind 0.
inline std::int32_t ChipTerrainKind(std::int32_t chip) {
    if (chip < 0 || chip >= kChipCount) return 0;
    return g_ChipTerrainTable[chip / kChipsPerSheet][chip / 16 % 16][chip % 16];
}

// One word per chip sheet; bits 20 to 23 give how far apart an animated
// chip's three frames lie on its sheet (the map draws chip + step * ((frame /
// 32) mod 3)); the other bits are not read by the map. Only sheets 6 (step 4)
// and 7 (step 1) animate.
inline constexpr std::uint32_t kChipSheetFlags[kChipSheetCount] = {
    0x0, 0x1, 0x45000030, 0x26, 0x5, 0x4, 0x400005, 0x100004, 0x4,
    0x26, 0x1, 0x4, 0x26, 0x4, 0x4, 0x1, 0x0,
};

inline constexpr int ChipSheetAnimationStep(int sheet) {
    return sheet >= 0 && sheet < kChipSheetCount ? static_cast<int>(kChipSheetFlags[sheet] >> 20 & 0xf) : 0;
}

}  // namespace qm
