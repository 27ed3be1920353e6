#pragma once
// The hit-resolution target's input: one action record row (flag word, kind
// mask, the level's value list) followed by free bytes for the units. The
// seed writer and the target share this form, so the seeds are rows the
// target reads back as written.
#include <cstdint>
#include <vector>

namespace qm::fuzz {

inline constexpr std::size_t kMostKindValues = 64;

struct KindRow {
    std::uint32_t flagWord = 0;
    std::uint64_t mask = 0;
    std::vector<std::int32_t> values;
};

inline void PutWord(std::vector<std::uint8_t>& out, std::uint64_t word, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

// flag word (4 bytes), mask (8), value count (1), values (4 each), little end first.
inline std::vector<std::uint8_t> WriteKindRow(const KindRow& row) {
    std::vector<std::uint8_t> out;
    PutWord(out, row.flagWord, 4);
    PutWord(out, row.mask, 8);
    const std::size_t count = row.values.size() < kMostKindValues ? row.values.size() : kMostKindValues;
    out.push_back(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) PutWord(out, static_cast<std::uint32_t>(row.values[i]), 4);
    return out;
}

}  // namespace qm::fuzz
