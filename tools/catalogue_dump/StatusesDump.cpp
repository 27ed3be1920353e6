#include <cstdio>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/StatusData.h"

namespace qm::dump {

// Statuses by id: id, kind (bad, good, special), flag word, colour,
// duration in seconds, the two default values, name ("-" none) and pop-up text.
void PrintStatuses(std::ostream& out) {
    constexpr const char* kKinds[] = {"bad", "good", "special"};
    for (std::size_t row = 0; row < g_StatusTable.size(); ++row) {
        const CStatusData& status = g_StatusTable[row];
        const std::uint32_t kind = status.Kind();
        char head[160];
        std::snprintf(head, sizeof head, "%2zu %3d %-7s flags %08x colour %08x %5ds %3d %3d ", row, status.id,
                      kind < 3 ? kKinds[kind] : "?", static_cast<unsigned>(status.statusFlags),
                      static_cast<unsigned>(status.colour), status.duration, status.power, status.thirdValue);
        out << head << Column(status.GetText()[0] != '\0' ? status.GetText() : "-", 12)
            << Cp932ToUtf8(status.description) << '\n';
    }
}

}  // namespace qm::dump
