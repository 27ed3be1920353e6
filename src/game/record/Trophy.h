#pragma once
// Spoils bags: what an expedition carries home, and what a fallen party left
// behind on a map.
#include <cstdint>
#include <limits>
#include <map>

#include "game/record/FieldHold.h"
#include "game/record/Number.h"

namespace qm {

class BinaryReader;
class BinaryWriter;

// No bag holds more than this of one item.
inline constexpr std::int32_t kMaxBagCount = 999;
// The experience a bag may carry: it is shown, and handed out, as an int.
inline constexpr double kMostBagTotal = std::numeric_limits<std::int32_t>::max();

// The holds of the bags read from one save file: each field is named once
// for all of them.
struct BagHolds {
    FieldHold item{"a spoils bag's item"};
    FieldHold count{"a spoils bag's count"};
    FieldHold total{"a spoils bag's total"};
};

class CTrophy {
public:
    virtual ~CTrophy() = default;

    // Total 0 and no entries.
    void Clear() {
        total.Set(0);
        entries.clear();
    }

    // Adds `count` (which may be negative) to the item's entry, kept within
    // 0..999; an item without an entry gets one. The total is not touched.
    void Add(std::int32_t itemId, std::int32_t count);
    // The item's count, 0 when it has no entry.
    std::int32_t GetCount(std::int32_t itemId) const;
    // Adds experience to the total, held within 0..kMostBagTotal as a loaded
    // bag is (fractions kept): a bag at the top stays there.
    void AddToTotal(double amount);

    // The total, the entry count, then each entry's id and count by id.
    virtual void Save(BinaryWriter& writer) const;
    // Reads that form on top of what the bag holds: an item already held
    // keeps its count. An entry whose id names no item is left out (it could
    // never be emptied into the stock); counts are held within 0..999 and the
    // total to 0 or more, each noted in `holds`. False when the data ran
    // short or its entry count cannot be right.
    virtual bool Load(BinaryReader& reader, BagHolds& holds);

    std::map<std::int32_t, CNumber> entries;  // item id to count (0..999), ascending by id
    CNumber total;                            // the experience collected
};

// Lost property: a bag lying on a map, at most one per map.
class CLegacy : public CTrophy {
public:
    CLegacy() = default;
    // The bag's entries and total; the caller places it.
    explicit CLegacy(const CTrophy& bag) : CTrophy(bag) {}

    // The bag's form, then map number, x, y and clock.
    void Save(BinaryWriter& writer) const override;
    bool Load(BinaryReader& reader, BagHolds& holds) override;

    std::int32_t mapNumber = 0;
    std::int32_t x = 0;  // map pixels where it lies
    std::int32_t y = 0;
    std::int32_t clock = 0;  // when it was left or last added to
};

}  // namespace qm
