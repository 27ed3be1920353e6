/*
 * Prints one line per armour row, joining the row, which gives the id, reading and first recipe,
 * with the table record at index id less kFirstArmorId, so rows and records must share one
 * numbering.
 */
#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "ItemColumns.h"
#include "TableDumps.h"
#include "data/ArmorTable.h"

namespace qm::dump {
namespace {

std::string Kind(std::uint32_t kind) {
    // The whole value is matched, not single bits, so a mix such as 0x300 falls through to the
    // default.
    switch (kind) {
    case 0x100: return "heavy";
    case 0x200: return "light";
    case 0x400: return "clothes";
    default: return "dwarf";
    }
}

}  // namespace

// Armour by id: name, reading with its sort key, kind, base level, job mask,
// then each stage as defence/active attributes [recipe] and the attributes.
void PrintArmour(std::ostream& out) {
    for (const ArmorRow& row : ArmorRows()) {
        const CArmorData& record = g_ArmorTable[static_cast<std::size_t>(row.id - kFirstArmorId)];
        char head[96];
        std::snprintf(head, sizeof head, "%3d  ", row.id);
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, "%08x  %-7s L%d job %-7d%s", static_cast<unsigned>(record.sortKey),
                      Kind(record.kindFlags).c_str(), record.baseLevel, record.jobMask, record.uncraftable ? " found" : "");
        out << head << Column(record.GetText(), 22) << Column(row.def.reading, 18) << numbers;
        for (std::size_t s = 0; s < record.stages.size(); ++s) {
            const UpgradeStage& stage = record.stages[s];
            // The first stage's recipe comes from the row's definition, later ones from the
            // record. Recipes are listed even when the line says found.
            out << (s == 0 ? "  | " : " / ") << stage.mainValue << '/' << stage.activeAttributes << " ["
                << ItemAmounts(s == 0 ? row.def.stages[0].recipe : stage.recipe) << ']';
        }
        out << "  | " << ItemAttributes(record.attributes) << '\n';
    }
}

}  // namespace qm::dump
