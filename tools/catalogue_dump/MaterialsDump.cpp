#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "data/MaterialTable.h"
#include "game/catalogue/ItemData.h"

namespace qm::dump {

// Materials and valuables by item id: the list they show in, the list order,
// the name, the reading (quoted: a trailing blank counts) and the sort key
// made from it. Default records are left out.
void PrintMaterials(std::ostream& out) {
    out << "  id  kind    order  " << Column("name", 26) << Column("reading", 32) << "key\n";
    for (const MaterialRow& row : MaterialRows()) {
        const CMaterialData& record = g_MaterialTable[static_cast<std::size_t>(row.id - kFirstMaterialId)];
        char numbers[48];
        std::snprintf(numbers, sizeof numbers, "%4d  %s  %5d  ", record.id, record.valuable ? "貴重品" : "素材  ",
                      record.listOrder);
        char key[16];
        std::snprintf(key, sizeof key, "0x%08x", static_cast<unsigned>(record.sortKey));
        const std::string quoted = '"' + std::string(row.reading) + '"';
        out << Cp932ToUtf8(numbers) << Column(record.GetText(), 26) << Column(quoted, 32) << key << '\n';
    }
}

}  // namespace qm::dump
