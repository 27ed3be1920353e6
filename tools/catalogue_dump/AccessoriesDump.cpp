#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "ItemColumns.h"
#include "TableDumps.h"
#include "data/AccessoryTable.h"

namespace qm::dump {
namespace {

const char* Kind(std::uint32_t kind) {
    switch (kind) {
    case 0x1000: return "soul";
    case 0x2000: return "shield";
    case 0x4000: return "gloves";
    case 0x8000: return "hat";
    case 0x10000: return "shoes";
    case 0x20000: return "arrows";
    case 0x40000: return "amulet";
    default: return "part";
    }
}

}  // namespace

// Accessories by id: name, reading with its sort key, kind, base level, job
// mask, list order, recipe ("found" when it cannot be made) and attributes.
void PrintAccessories(std::ostream& out) {
    for (const AccessoryRow& row : AccessoryRows()) {
        const CAccessoryData& record = g_AccessoryTable[static_cast<std::size_t>(row.id - kFirstAccessoryId)];
        char head[16];
        std::snprintf(head, sizeof head, "%3d  ", row.id);
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, "%08x  %-6s L%d job %-3d order %3d  ", static_cast<unsigned>(record.sortKey),
                      Kind(record.kindFlags), record.baseLevel, record.jobMask, record.GetListOrder());
        const std::string recipe = record.uncraftable ? "found" : ItemAmounts(row.def.recipe);
        out << head << Column(record.GetText(), 22) << Column(row.def.reading, 20) << numbers << '[' << recipe << "]  "
            << ItemAttributes(record.attributes) << '\n';
    }
}

}  // namespace qm::dump
