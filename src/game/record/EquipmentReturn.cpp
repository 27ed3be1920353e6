#include "game/record/EquipmentReturn.h"

#include <algorithm>

#include "game/catalogue/ItemIds.h"
#include "game/record/Stock.h"

namespace qm {

bool EquipmentFitsInStock(const CGameRecord& record, const CPlayerCharacter& member) {
    const auto& worn = member.equipment.items;
    for (const std::int32_t item : worn) {
        if (!IsItemId(item)) continue;
        const auto copies = static_cast<std::int32_t>(std::ranges::count(worn, item));
        if (GetStoredCount(record, item) + copies > kMaxStockCount) return false;
    }
    return true;
}

}  // namespace qm
