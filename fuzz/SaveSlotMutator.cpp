#include "SaveSlotMutator.h"

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "game/record/Number.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace qm::fuzz {
namespace {

constexpr std::size_t kNumberBytes = 9;  // the held value, then the factor
// The largest number a game keeps: village experience stays below ten million.
constexpr double kLargestKept = 1e7;

constexpr double kHostileValues[] = {
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    -1.0,
    0.0,
    0.5,
    100.0,
    3e9,
    2147483648.0,
    -2147483649.0,
    1e300,
    -1e300,
};

std::uint64_t HeldBitsAt(const std::uint8_t* bytes) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
    return bits;
}

// The value of the nine bytes when they are most likely a stored number a
// writer made.
std::optional<double> StoredNumberAt(const std::uint8_t* bytes) {
    const SavedNumber saved{HeldBitsAt(bytes), static_cast<std::int8_t>(bytes[8])};
    if (saved.factor == 0) return std::nullopt;  // a writer never draws 0
    CNumber number;
    number.Load(saved);
    const double value = number.Get();
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > kLargestKept) return std::nullopt;
    return value;
}

void WriteNumber(std::uint8_t* bytes, double value) {
    CNumber number;
    number.Set(value);
    const SavedNumber saved = number.SaveForm();
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(saved.heldBits >> (8 * i));
    bytes[8] = static_cast<std::uint8_t>(saved.factor);
}

}  // namespace

std::size_t MutateSaveSlot(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // Most of a slot's numbers are the 0 of an empty stock entry or an
    // unlearned skill; the others (levels, years, experience, CP, counts)
    // are taken as often as all of those.
    std::vector<std::size_t> zeros;
    std::vector<std::size_t> others;
    for (std::size_t offset = 0; offset + kNumberBytes <= size; ++offset)
        if (const std::optional<double> value = StoredNumberAt(data + offset))
            (*value == 0 ? zeros : others).push_back(offset);
    const std::vector<std::size_t>& numbers = others.empty() || (!zeros.empty() && random() % 2 == 0) ? zeros : others;
    if (numbers.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t offset = numbers[random() % numbers.size()];
    WriteNumber(data + offset, kHostileValues[random() % std::size(kHostileValues)]);
    return size;
}

}  // namespace qm::fuzz
