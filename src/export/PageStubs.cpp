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

void WriteEnemyPage(CAdventureDataExporter& exporter) {
    WriteEmptyPage(exporter, "enemy.html", true);
    WriteEmptyPage(exporter, "enemy_i.html", false);
}

}  // namespace qm
