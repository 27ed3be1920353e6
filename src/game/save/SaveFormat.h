#pragma once
// What the save writer, the save reader and the test dump of the record
// share: the record's size they were last checked against, and the one safe
// way to take a whole number from a stored double.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace qm {

// sizeof(CGameRecord) when its every field was last written by MakeSaveFile,
// read by LoadGame and shown by the test dump. A new field changes the size and
// stops the build at each of the three until it is handled there.
inline constexpr std::size_t kCheckedGameRecordSize = 234720;

// A stored value truncated toward zero; values past the int range are held at
// its ends and NaN gives 0, as a damaged file may hold anything.
inline std::int32_t TruncatedToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

}  // namespace qm
