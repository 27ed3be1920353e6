#include <cstdio>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/ElementData.h"

namespace qm::dump {

// Elements by bit number: the bit, the name and the English name.
void PrintElements(std::ostream& out) {
    for (std::size_t bit = 0; bit < g_ElementTable.size(); ++bit) {
        const CElementData& element = g_ElementTable[bit];
        char head[48];
        std::snprintf(head, sizeof head, "%2zu 0x%08x ", bit, static_cast<unsigned>(element.id));
        out << head << Column(element.GetText(), 10) << Cp932ToUtf8(element.secondText) << '\n';
    }
}

}  // namespace qm::dump
