/*
 * Decides whether an item or enemy name is written as a link or as plain text. WriteItemLink and
 * WriteEnemyLink ask the matching anchor test, which combines the table limits with the flags and
 * marks of the record. These tests must agree with what the pages really write: a condition
 * changed on one side only gives links without a target.
 */
#include "export/ExportLinks.h"

#include "export/AdventureDataExporter.h"
#include "export/ExportCatalogue.h"
#include "export/ExportPage.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

// Null for an id out of range, an empty table slot, a record without an id or one without a name,
// so callers can use GetText on the result unchecked.
const CItemData* NamedItem(std::int32_t item) {
    if (!IsItemId(item)) return nullptr;
    const CItemData* record = g_ItemTable[static_cast<std::size_t>(item)];
    if (record == nullptr || record->id == kNoItem || record->GetText() == nullptr || record->GetText()[0] == '\0')
        return nullptr;
    return record;
}

bool Known(const CGameRecord& record, std::int32_t item) {
    return IsItemId(item) && record.obtainedFlags[static_cast<std::size_t>(item)] != 0;
}

const CEnemyJobData* EnemyRecord(std::int32_t enemyId) {
    const std::int32_t row = enemyId - kFirstEnemyId;
    // Refuses ids on both sides of the table: the id just below kFirstEnemyId gives row -1.
    if (row < 0 || row >= kEnemyJobCount) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(row)];
}

}  // namespace

bool EquipAnchorWritten(const CGameRecord& record, std::int32_t item) {
    if (item < 0 || item >= kFirstMaterialId || item == kSkippedEquipItem) return false;
    const CItemData* data = NamedItem(item);
    if (data == nullptr || !Known(record, item) || (data->kindFlags & kUnlistedEquipKinds) != 0) return false;
    // The kind flags alone do not settle it: the record must also be of the CCreateItemData type.
    return dynamic_cast<const CCreateItemData*>(data) != nullptr;
}

bool MaterialAnchorWritten(const CGameRecord& record, std::int32_t item) {
    // With the first listed material at item 684 and an offset of 80, materials start at 604; item
    // 684 is therefore linked as mat.html#80.
    if (item < kFirstMaterialId + kFirstListedMaterial || item >= kFirstMaterialId + kExportMaterialCount) return false;
    return NamedItem(item) != nullptr && Known(record, item);
}

bool EnemyRegionListed(const CGameRecord& record, int region) {
    return region >= kFirstMarkedRegion && region < kRegionCount &&
           record.regionFlags[static_cast<std::size_t>(region)] != 0;
}

bool EnemyFoundAt(const CGameRecord& record, int region, std::size_t position) {
    if (region < kFirstMarkedRegion || region >= kRegionCount) return false;
    // The marks start at the first marked region, not at region 0: with regions from 10, region 12
    // reads entry 2.
    const std::vector<std::uint8_t>& marks =
        record.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    // The marks may be shorter than the region's enemy list; a position past their end counts as
    // not found.
    return position < marks.size() && marks[position] != 0;
}

bool EnemyAnchorWritten(const CGameRecord& record, std::int32_t enemyId) {
    if (EnemyRecord(enemyId) == nullptr) return false;
    // The region lists hold table rows, not enemy ids: with ids from 32, enemy 40 is looked up as
    // 8.
    const std::int32_t number = enemyId - kFirstEnemyId;
    for (int region = kFirstMarkedRegion; region < kRegionCount; ++region) {
        if (!EnemyRegionListed(record, region)) continue;
        const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
        for (std::size_t position = 0; position < listed.size(); ++position)
            if (listed[position] == number && EnemyFoundAt(record, region, position)) return true;
    }
    return false;
}

void WriteItemLink(CExportPage& page, const CGameRecord& record, std::int32_t item) {
    const CItemData* data = NamedItem(item);
    if (data == nullptr) return;
    // The two tests cannot both hold, since equipment lies below kFirstMaterialId and materials
    // above it.
    if (EquipAnchorWritten(record, item)) {
        AppendFormat(page, "<a href='equip.html#%d'>", item);
    } else if (MaterialAnchorWritten(record, item)) {
        AppendFormat(page, "<a href='mat.html#%d'>", item - kFirstMaterialId);
    } else {
        AppendEscaped(page, data->GetText());
        return;
    }
    AppendEscaped(page, data->GetText());
    page.text += "</a>";
}

void WriteEnemyLink(CExportPage& page, const CGameRecord& record, std::int32_t enemyId) {
    const CEnemyJobData* enemy = EnemyRecord(enemyId);
    if (enemy == nullptr) return;
    const bool linked = EnemyAnchorWritten(record, enemyId);
    if (linked) AppendFormat(page, "<a href='enemy.html#%d'>", enemyId);
    AppendEscaped(page, enemy->GetText());
    if (linked) page.text += "</a>";
}

}  // namespace qm
