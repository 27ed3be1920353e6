/*
 * Tallies worn items per id, then tests each tally against the room left under the stock cap,
 * changing neither member nor stock.
 */
#include "game/record/EquipmentReturn.h"

#include <algorithm>

#include "game/catalogue/ItemIds.h"
#include "game/record/Stock.h"

namespace qm {

void CountWorn(const CPlayerCharacter& member, WornCounts& worn) {
    for (const std::int32_t item : member.equipment.items)
        if (IsItemId(item)) ++worn[item];
}

bool WornFitsInStock(const CGameRecord& record, const WornCounts& worn) {
    // Copies are tested together: with a cap of 999 and 998 stored, one worn copy fits but two do
    // not.
    return std::ranges::all_of(
        worn, [&](const auto& back) { return GetStoredCount(record, back.first) + back.second <= kMaxStockCount; });
}

bool EquipmentFitsInStock(const CGameRecord& record, const CPlayerCharacter& member) {
    WornCounts worn;
    CountWorn(member, worn);
    return WornFitsInStock(record, worn);
}

}  // namespace qm
