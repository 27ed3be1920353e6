#pragma once
// The accessory rows as InitAccessoryTable writes them. The records keep only
// the sort key of a reading; the rows keep the reading itself for the tests
// and the catalogue dump.
#include <cstdint>
#include <span>

#include "game/catalogue/ItemData.h"

namespace qm {

struct AccessoryRow {
    std::int32_t id = 0;
    std::uint32_t kind = 0;
    AccessoryDef def;
};

// Every written row, in id order.
std::span<const AccessoryRow> AccessoryRows();

}  // namespace qm
