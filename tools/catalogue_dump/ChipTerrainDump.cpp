#include <cstdio>
#include <map>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "data/ChipTerrainTable.h"
#include "game/catalogue/AreaData.h"

namespace qm::dump {

// The terrain kind of every map chip: per sheet a heading with its chip
// numbers and animation, then its sixteen rows of sixteen kinds; last, each
// kind used with its name and how many chips have it.
void PrintChipTerrain(std::ostream& out) {
    std::map<int, int> used;
    char line[96];
    for (int sheet = 0; sheet < kChipSheetCount; ++sheet) {
        const int step = ChipSheetAnimationStep(sheet);
        std::snprintf(line, sizeof line, "sheet %2d  chips %4d-%4d", sheet, sheet * kChipsPerSheet,
                      sheet * kChipsPerSheet + kChipsPerSheet - 1);
        out << line;
        if (step != 0) out << "  animated, frames " << step << " apart";
        out << '\n';
        for (int row = 0; row < 16; ++row) {
            std::snprintf(line, sizeof line, "  row %2d ", row);
            out << line;
            for (const std::int8_t kind : g_ChipTerrainTable[sheet][row]) {
                std::snprintf(line, sizeof line, " %2d", kind);
                out << line;
                ++used[kind];
            }
            out << '\n';
        }
    }
    out << "kinds used\n";
    for (const auto& [kind, chips] : used) {
        const bool named = kind >= 0 && kind < kFieldKindCount;
        std::snprintf(line, sizeof line, "  %2d  ", kind);
        out << line << Column(named ? g_FieldTable[static_cast<std::size_t>(kind)].name : "?", 14) << chips
            << " chips\n";
    }
}

}  // namespace qm::dump
