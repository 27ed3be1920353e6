#pragma once
// The command-skill table's fill, open to tests: the rows go in range by
// range through the record's writer.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/ComSkillRows.h"

namespace qm {

// Resets the table to its default rows, then writes `ranges` one after the
// other, each row at its id. Ids must run from 0 without a gap: the first row
// out of place is logged and nothing from it on is written. Returns how many
// rows were written (the table's slots 0 to the result - 1).
std::int32_t WriteComSkillRanges(std::initializer_list<std::vector<ComSkillRow>> ranges);

}  // namespace qm
