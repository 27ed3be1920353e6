#pragma once
// The usable-item rows as the table writes them. The records keep only the
// sort key of a reading, so the readings are kept here for the catalogue dump
// and the tests.
#include <cstdint>
#include <span>

#include "game/catalogue/ItemData.h"

namespace qm {

struct UseItemRow {
    std::int32_t id;
    std::int32_t grade;   // 0..3: the icon row and the level a carried stock is refilled to
    const char* reading;  // half-width katakana
    UseItemDef item;
};

// Every written row, in id order.
std::span<const UseItemRow> UseItemRows();

}  // namespace qm
