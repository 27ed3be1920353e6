#include <array>
#include <cstddef>
#include <iomanip>
#include <string_view>

#include "TableDumps.h"
#include "game/catalogue/PersonNameSet.h"
#include "platform/Cp932.h"

namespace qm::dump {
namespace {

constexpr std::array<std::string_view, kPersonNameListCount> kListRoles = {"male given", "female given", "family"};

}  // namespace

// One name a line: set, list, position from 1 in drawing order, the list's
// role and the name; an empty list shows as one line without a name, since
// sets 6 to 9 make their names by rule.
void PrintPersonNames(std::ostream& out) {
    out << "set list  pos  role          name\n";
    for (const CPersonNameSet& set : g_PersonNameSets) {
        for (std::size_t list = 0; list < set.lists.size(); ++list) {
            const std::string_view role = kListRoles[list];
            if (set.lists[list].empty()) {
                out << std::setw(3) << set.setNumber << std::setw(5) << list << "    -  " << std::left << std::setw(14)
                    << role << std::right << "(empty)\n";
                continue;
            }
            std::size_t position = 0;
            for (std::string_view name : set.lists[list]) {
                out << std::setw(3) << set.setNumber << std::setw(5) << list << std::setw(5) << ++position << "  "
                    << std::left << std::setw(14) << role << std::right << Cp932ToUtf8(name) << '\n';
            }
        }
    }
}

}  // namespace qm::dump
