#include <cstdio>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/NameLists.h"

namespace qm::dump {
namespace {

void PrintNamedRows(std::ostream& out, const auto& list) {
    for (std::size_t row = 0; row < list.size(); ++row) {
        char head[48];
        std::snprintf(head, sizeof head, "%2zu %3d ", row, list[row].id);
        out << head << Cp932ToUtf8(list[row].GetText()) << '\n';
    }
}

}  // namespace

// Parameter names and basic terms by row: row, id, name.
void PrintParams(std::ostream& out) { PrintNamedRows(out, g_ParamNameList); }

// Trait names by flag number: row, id, name.
void PrintTraits(std::ostream& out) { PrintNamedRows(out, g_TraitNameList); }

}  // namespace qm::dump
