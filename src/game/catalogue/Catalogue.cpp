#include "game/catalogue/Catalogue.h"

#include <algorithm>

namespace qm {
namespace {

// Points the ids from `firstId` on at the records of one kind's table.
template <typename Record, std::size_t N>
void PointItemsAt(std::array<Record, N>& records, std::int32_t firstId) {
    std::ranges::transform(records, g_ItemTable.begin() + firstId, [](Record& record) -> CItemData* { return &record; });
}

}  // namespace

void ResetCatalogueTables() {
    ForEachCatalogueTable([](auto& table) { table = {}; });
}

void FillItemTable() {
    g_ItemTable.fill(nullptr);
    PointItemsAt(g_WeaponTable, 0);
    PointItemsAt(g_ArmorTable, kFirstArmorId);
    PointItemsAt(g_AccessoryTable, kFirstAccessoryId);
    PointItemsAt(g_UseItemTable, kFirstUseItemId);
    PointItemsAt(g_MaterialTable, kFirstMaterialId);
    // Empty request slots stay null, so no lookup by item id finds them.
    for (CRareInfoData& request : g_RareInfoTable)
        if (request.IsWritten()) g_ItemTable[static_cast<std::size_t>(request.id)] = &request;
}

}  // namespace qm
