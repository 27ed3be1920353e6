// The material page of the adventure record ("mat.html"): a block per known
// material with what needs it (collected by the equipment page) and where it
// comes from (the enemy page's drops and the rare-enemy hunts' rewards).
#include <algorithm>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "export/ExportCatalogue.h"
#include "export/ExportLinks.h"
#include "export/ExportPages.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"

namespace qm {

namespace {

// Each label is a complete table cell with its trailing newline, so the caller appends it as it
// stands. An unknown kind yields an empty string, which leaves that row one cell short but still
// writes it.
const char* SourceLabel(std::int32_t kind) {
    switch (kind) {
    case kNormalDropSource: return "<td><div class='nd'>通常</div></td>\n";
    case kSpecialDropSource: return "<td><div class='sd'>特殊</div></td>\n";
    case kRareDropSource: return "<td><div class='rd'>レア</div></td>\n";
    case kHuntRewardSource: return "<td><div class='qd'>討伐</div></td>\n";
    default: return "";
    }
}

// The range is half-open, so an item that passes gives a slot from 0 to kExportMaterialCount - 1
// once kFirstExportMaterial is subtracted.
bool IsMaterial(std::int32_t item) {
    return item >= kFirstExportMaterial && item < kFirstExportMaterial + kExportMaterialCount;
}

// Takes the zero-based slot, not the item id, and uses it unchecked as an index into the collected
// uses.
void WriteUses(const CAdventureDataExporter& exporter, CExportPage& page, int slot) {
    WriteTableOpen(page, "in", 400);
    const std::vector<MaterialUse>& uses = exporter.materialUses[static_cast<std::size_t>(slot)];
    // An unused material still gets one row saying so; the loop below then adds nothing.
    if (uses.empty()) {
        WriteRowOpen(page);
        page.text += "<td><div class='erase'>無し</div></td>\n";
    }
    for (const MaterialUse& use : uses) {
        WriteRowOpen(page);
        page.text += "<td>";
        // The name and link appear only if the equipment has an anchor to jump to. When neither
        // branch applies the name cell stays empty, yet the row keeps its purpose and amount.
        if (EquipAnchorWritten(exporter.Record(), use.equipment)) {
            WriteItemLink(page, exporter.Record(), use.equipment);
        } else if (IsItemId(use.equipment) && use.equipment < kFirstHuntEntryId) {
            // Not known yet: only its kind is told.
            const CItemData* item = g_ItemTable[static_cast<std::size_t>(use.equipment)];
            // A null table entry counts as kind 0, for which no hint is written.
            const int kind = item != nullptr ? FirstItemKindIndexIn(item->kindFlags) : 0;
            if (kind != 0) AppendFormat(page, "？【%s】", ItemKindHeading(kind));
        }
        page.text += "</td>";
        page.text += use.upgrade ? "<td><div class='ug'>強化</div></td>\n" : "<td><div class='make'>作成</div></td>\n";
        AppendFormat(page, "<td>× %d</td>\n", use.amount);
    }
    WriteTableClose(page);
}

void WriteSources(const CAdventureDataExporter& exporter, CExportPage& page, int slot) {
    WriteTableOpen(page, "in", 400);
    const std::vector<MaterialSource>& sources = exporter.materialSources[static_cast<std::size_t>(slot)];
    if (sources.empty()) {
        WriteRowOpen(page);
        page.text += "<td><div class='erase'>不明</div></td>\n";
    }
    // Rows follow the order of collection and are not merged, so an enemy entered under two kinds
    // takes two rows.
    for (const MaterialSource& source : sources) {
        WriteRowOpen(page);
        page.text += "<td>";
        WriteEnemyLink(page, exporter.Record(), source.enemy);
        page.text += "</td>";
        page.text += SourceLabel(source.kind);
    }
    WriteTableClose(page);
}

void WriteMaterialBlock(const CAdventureDataExporter& exporter, CExportPage& page, const CMaterialData& material) {
    // The slot serves as index into both collected lists and as anchor name: id
    // kFirstExportMaterial + 5 gives slot 5 and anchor 5. Links to this page must therefore use
    // the slot, and the id must lie in the exported range.
    const int slot = material.id - kFirstExportMaterial;
    AppendFormat(page, "<a name='%d'></a>", slot);
    page.text += "<table class='std'><tr>";
    page.text += "<th class='h' colspan='2'>";
    AppendEscaped(page, material.GetText());
    page.text += "</th></tr>";
    page.text += "<tr><th>用途</th><th>入手手段</th></tr>";
    page.text += "<tr class='bg'><td class='bg'>";
    WriteUses(exporter, page, slot);
    page.text += "</td><td class='bg'>";
    WriteSources(exporter, page, slot);
    page.text += "</td></tr></table>";
}

}  // namespace

// Appends to the exporter's lists without clearing them, so it has to run once per export and
// before WriteMaterialPage, or hunt rewards are doubled or absent.
void CollectRareDropSources(CAdventureDataExporter& exporter) {
    const CGameRecord& record = exporter.Record();
    for (const CRareInfoData& hunt : g_RareInfoTable) {
        // Checked first because the id indexes obtainedFlags on the next line.
        if (!IsItemId(hunt.id) || hunt.id < kFirstHuntEntryId) continue;
        if (record.obtainedFlags[static_cast<std::size_t>(hunt.id)] == 0 || !hunt.TargetDefeated(record)) continue;
        for (const ItemAmount& reward : hunt.Rewards()) {
            // Also keeps the subtraction below inside materialSources.
            if (!IsMaterial(reward.itemId)) continue;
            // The hunt holds an enemy index, while a source stores an enemy id, hence the added
            // kFirstEnemyId.
            exporter.materialSources[static_cast<std::size_t>(reward.itemId - kFirstExportMaterial)].push_back(
                {hunt.enemyIndex + kFirstEnemyId, kHuntRewardSource});
        }
    }
}

void WriteMaterialPage(CAdventureDataExporter& exporter) {
    CExportPage page = exporter.OpenPage("mat.html", true);
    const CGameRecord& record = exporter.Record();
    // Pointers into g_MaterialTable: sorting reorders these and leaves the table alone.
    std::vector<const CMaterialData*> listed;
    for (int index = kFirstListedMaterial; index < kMaterialCount; ++index) {
        const CMaterialData& material = g_MaterialTable[static_cast<std::size_t>(index)];
        if (MaterialAnchorWritten(record, material.id)) listed.push_back(&material);
    }
    // Stable, so materials with equal sort keys stay in table order.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const CMaterialData* a, const CMaterialData* b) { return a->GetSortKey(0) < b->GetSortKey(0); });
    for (const CMaterialData* material : listed) WriteMaterialBlock(exporter, page, *material);
    exporter.ClosePage(page);
}

}  // namespace qm
