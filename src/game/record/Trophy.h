#pragma once
// Spoils bags: what an expedition carries home, and what a fallen party left
// behind on a map.
#include <cstdint>
#include <map>

#include "game/record/Number.h"

namespace qm {

class CTrophy {
public:
    // Total 0 and no entries.
    void Clear() {
        total.Set(0);
        entries.clear();
    }

    std::map<std::int32_t, CNumber> entries;  // item id to count (0..999), ascending by id
    CNumber total;                            // the experience collected
};

// Lost property: a bag lying on a map, at most one per map.
class CLegacy : public CTrophy {
public:
    std::int32_t mapNumber = 0;
    std::int32_t x = 0;  // map coordinates where it lies
    std::int32_t y = 0;
    std::int32_t clock = 0;  // when it was left or last added to
};

}  // namespace qm
