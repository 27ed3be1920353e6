// Pages not written yet: each writes its page's skeleton only.
#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"

namespace qm {

namespace {

void WriteEmptyPage(CAdventureDataExporter& exporter, const char* name, bool withScript) {
    CExportPage page = exporter.OpenPage(name, withScript);
    exporter.ClosePage(page);
}

}  // namespace

void WriteRecordPage(CAdventureDataExporter& exporter) { WriteEmptyPage(exporter, "record.html", false); }

void WriteAchievementPage(CAdventureDataExporter& exporter) { WriteEmptyPage(exporter, "achievement.html", false); }

void WriteMemberPage(CAdventureDataExporter& exporter) { WriteEmptyPage(exporter, "member.html", false); }

void WriteClassPage(CAdventureDataExporter& exporter) {
    WriteEmptyPage(exporter, "class.html", false);
    WriteEmptyPage(exporter, "class_i.html", false);
}

void WriteEquipPage(CAdventureDataExporter& exporter) {
    WriteEmptyPage(exporter, "equip.html", false);
    WriteEmptyPage(exporter, "equip_i.html", false);
}

void WriteEnemyPage(CAdventureDataExporter& exporter) {
    WriteEmptyPage(exporter, "enemy.html", true);
    WriteEmptyPage(exporter, "enemy_i.html", false);
}

void CollectRareDropSources(CAdventureDataExporter&) {}

void WriteMaterialPage(CAdventureDataExporter& exporter) { WriteEmptyPage(exporter, "mat.html", true); }

}  // namespace qm
