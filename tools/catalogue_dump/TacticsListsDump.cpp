#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/TacticsData.h"

namespace qm::dump {
namespace {

std::string Head(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The categories that list a condition, by id ("-" for none).
std::string CategoriesOf(std::int32_t condition) {
    std::string text;
    for (std::size_t category = 1; category < g_TacticsCategoryTable.size(); ++category)
        for (std::int32_t listed : g_TacticsCategoryTable[category].conditions)
            if (listed == condition) text += (text.empty() ? "" : ",") + std::to_string(category);
    return text.empty() ? "-" : text;
}

}  // namespace

// Condition rows: id, type, the two parameters (also in hex), the categories
// that list the row, and its name; the default rows as "(default)".
void PrintConditions(std::ostream& out) {
    for (std::size_t row = 0; row < g_TacticsDataTable.size(); ++row) {
        const CTacticsData& condition = g_TacticsDataTable[row];
        const auto id = static_cast<std::int32_t>(row);
        out << Head("%3d type %2d  A %10d (0x%08X)  B %8d  cat %-6s ", id, condition.conditionType,
                    condition.parameters[0], static_cast<std::uint32_t>(condition.parameters[0]),
                    condition.parameters[1], CategoriesOf(id).c_str())
            << (condition.name.empty() ? "(default)" : Cp932ToUtf8(condition.name)) << '\n';
    }
}

// Target rows: id and name.
void PrintTargets(std::ostream& out) {
    for (const CTacticsTarget& target : g_TacticsTargetTable)
        out << Head("%d  ", target.id) << Cp932ToUtf8(target.name) << '\n';
}

// Control rows: action id, flags and name ("-" for the unnamed ones).
void PrintControls(std::ostream& out) {
    for (const CTacticsControl& control : g_TacticsControlTable)
        out << Head("%d  flags %3d  ", control.id, control.flags)
            << (control.name.empty() ? "-" : Cp932ToUtf8(control.name)) << '\n';
}

// Categories: id, name, how many conditions and which, in listing order.
void PrintCategories(std::ostream& out) {
    for (const CTacticsCategory& category : g_TacticsCategoryTable)
        out << Head("%2d  ", category.id) << Column(category.name, 24)
            << Head("%3zu  ", category.conditions.size()) << Runs(category.conditions) << '\n';
}

}  // namespace qm::dump
