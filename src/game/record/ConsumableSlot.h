#pragma once
// An item carried on expeditions, used up by charges rather than by count.
#include <cstdint>

#include "game/catalogue/ItemIds.h"
#include "game/record/Number.h"

namespace qm {

inline constexpr double kFullCharge = 100;

class CConsumableSlot {
public:
    CConsumableSlot() = default;
    // Holds the item fully charged.
    explicit CConsumableSlot(std::int32_t item) : itemId(item) { charge.Set(kFullCharge); }

    std::int32_t itemId = kNoItem;
    CNumber charge;  // percent
};

}  // namespace qm
