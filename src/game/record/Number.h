#pragma once
// Stored numbers: every value a player might be tempted to change with a
// memory editor (stock, levels, experience, CP, parameters, hit points) is held
// in a guarded form rather than as a plain double. Callers only Get and Set.
//
// The guard XORs the value's bits with a mask chosen by a one-byte factor.
// That is exact for every double (fractions, negatives, -0, infinities) and
// needs nothing but the factor to undo, so a number saved in one run reads
// back in the next.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {

class INumber {
public:
    virtual ~INumber() = default;
    virtual double Get() const = 0;
    virtual void Set(double value) = 0;
};

// A number's save form: the held bits exactly as held, then the factor.
struct SavedNumber {
    std::uint64_t heldBits = 0;
    std::int8_t factor = 0;
};

class CNumber final : public INumber {
public:
    double Get() const override;
    // Stores the value under a freshly drawn factor, so the held bits change
    // with every call, even when the value does not.
    void Set(double value) override;

    SavedNumber SaveForm() const { return {heldBits_, factor_}; }
    // Takes the saved value and holds it under a fresh factor.
    void Load(const SavedNumber& saved);

private:
    std::uint64_t heldBits_ = 0;  // a new number holds 0 unmasked (factor 0 masks nothing)
    std::int8_t factor_ = 0;
};

// Puts the factors' generator back to its state at start-up, so that a run
// after it draws the same factors (and writes the same save bytes) as the
// first run of a program.
void ResetNumberFactors();

// A sum or difference worked wide, held within the int range: what a damaged
// save's years, clocks and counts can still reach.
inline std::int32_t HeldToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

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

// The whole part of a stored value: how counts, levels and points are shown
// and compared.
inline std::int32_t WholeOf(const INumber& number) { return TruncatedToInt(number.Get()); }

// A stored number with one fixed mask and no save form: the characters' hit points.
class CLNumber final : public INumber {
public:
    CLNumber();
    double Get() const override;
    void Set(double value) override;

private:
    std::uint64_t heldBits_;
};

}  // namespace qm
