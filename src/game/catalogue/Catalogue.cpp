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
    g_ItemTable.fill(nullptr);  // the hunt entries stay null until they exist
    PointItemsAt(g_WeaponTable, 0);
    PointItemsAt(g_ArmorTable, kFirstArmorId);
    PointItemsAt(g_AccessoryTable, kFirstAccessoryId);
    PointItemsAt(g_UseItemTable, kFirstUseItemId);
    PointItemsAt(g_MaterialTable, kFirstMaterialId);
}

}  // namespace qm
