#pragma once
// What one unit's support action lends another: extra HP, statuses granted,
// statuses guarded against and a same-side flag. A unit holds two: the set it
// has received and the set its own pending action grants.
#include <bitset>
#include <cstdint>

namespace qm {

class CModifierSet {
public:
    static constexpr int kEntryCount = 96;

    // Adds another set: values sum, entries, guard bits and flag are joined.
    void Add(const CModifierSet& other);
    // Takes another set off: entries and guard bits it holds go, its value is
    // subtracted and its flag clears ours.
    void Subtract(const CModifierSet& other);
    void Clear();
    bool IsEmpty() const;

    std::int32_t value = 0;                // counts as extra HP on the receiver
    std::bitset<kEntryCount> entries;      // statuses granted, by number
    std::uint32_t guardMask = 0;           // bit s: status s (0..31) is warded off
    std::uint8_t sameSideHeal = 0;
};

}  // namespace qm
