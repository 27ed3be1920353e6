#pragma once
// The weapon rows as InitWeaponTable writes them. The records keep only the
// sort key of a reading; the rows keep the reading itself for the tests and
// the catalogue dump.
#include <cstdint>
#include <span>

#include "game/catalogue/ItemData.h"

namespace qm {

struct WeaponRow {
    std::int32_t id = 0;
    WeaponDef def;
};

// Every written row, in id order.
std::span<const WeaponRow> WeaponRows();

}  // namespace qm
