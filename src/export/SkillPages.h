#pragma once
// The figures of one command-skill level as table rows: the skill pages show
// one such table per level, the equipment page one per usable item.
#include <cstdint>

namespace qm {

class CAdventureDataExporter;
struct CExportPage;

// Rows of skill `skill` at `level` (1..3) into the open table. `useItem` 0
// shows the MP cost, a usable item its consumption instead; without header
// rows only the range row (unless easy) and the effect text are written.
void WriteComSkillLevelRows(const CAdventureDataExporter& exporter, CExportPage& page, std::int32_t skill,
                            std::int32_t level, std::int32_t useItem, bool headerRows);

}  // namespace qm
