/*
 * Picks status icons: by element, id 3 from source 2 gives 703.
 */
#include "game/StatusData.h"

namespace qm {

std::array<CStatusData, kStatusCount> g_StatusTable;

int CStatusData::IconFor(std::uint32_t source) const {
    if ((statusFlags & kIconByElement) == 0) return id;
    return id + static_cast<int>((source & 0xff) + 5) * 100;
}

}  // namespace qm
