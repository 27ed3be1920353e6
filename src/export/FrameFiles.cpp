#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"

namespace qm {

void WriteFrameFiles(CAdventureDataExporter&) {}

}  // namespace qm
