#pragma once
// Merit earned on the map: the member's unit shows the points it earned.
#include <cstdint>

namespace qm {

// The pop-up "_POINTS" at the unit of the member in party slot `slot` and its
// unit-log line, when that unit is placed on the running map; nothing
// otherwise.
void ShowMeritOnMap(int slot, std::int32_t points);

}  // namespace qm
