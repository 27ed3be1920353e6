#pragma once
// The armour rows as InitArmorTable writes them. The records keep only the
// sort key of a reading; the rows keep the reading itself for the tests and
// the catalogue dump.
#include <cstdint>
#include <span>

#include "game/catalogue/ItemData.h"

namespace qm {

struct ArmorRow {
    std::int32_t id = 0;
    ArmorDef def;
};

// Every written row, in id order.
std::span<const ArmorRow> ArmorRows();

}  // namespace qm
