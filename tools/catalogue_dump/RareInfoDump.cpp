/*
 * Prints the hunting request table, one line per slot, unwritten slots included. Small helpers
 * turn the flags, the target and the rewards into text, and PrintRareInfo joins them in a fixed
 * column order. Enemy and item numbers are looked up in their own tables, and a failed lookup
 * prints "?" beside the number instead of dropping the entry.
 */
#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "data/EnemyNames.h"
#include "game/catalogue/RareInfoData.h"

namespace qm::dump {
namespace {

// "I" information, "R" report notice, "H" hidden region, "C" counter; "-" unset.
std::string Flags(const CRareInfoData& request) {
    std::string flags;
    flags += request.informationFlag ? 'I' : '-';
    flags += request.reportFlag ? 'R' : '-';
    flags += request.hiddenRegionFlag ? 'H' : '-';
    flags += request.counterFlag ? 'C' : '-';
    return flags;
}

// The index is checked for both ends before the cast, so -1 prints as " -1 ?". Column converts the
// name and pads it, which keeps the title after it in place.
std::string Target(std::int32_t enemy) {
    const auto names = EnemyNames();
    const bool known = enemy >= 0 && static_cast<std::size_t>(enemy) < names.size();
    char number[16];
    std::snprintf(number, sizeof number, "%3d ", enemy);
    return number + Column(known ? names[static_cast<std::size_t>(enemy)] : "?", 28);
}

// Gives text such as "604 name x3, 700 name x1". Names are converted here because the caller
// writes the result without Column.
std::string Rewards(const CRareInfoData& request) {
    if (request.Rewards().empty()) return "-";
    std::string text;
    for (const ItemAmount& reward : request.Rewards()) {
        const CItemData* item = FindItem(reward.itemId);
        // The null test must come first: an unknown item has no text to read.
        const char* name = item != nullptr && item->GetText()[0] != '\0' ? item->GetText() : "?";
        if (!text.empty()) text += ", ";
        text += std::to_string(reward.itemId) + ' ' + Cp932ToUtf8(name) + " x" + std::to_string(reward.count);
    }
    return text;
}

}  // namespace

// Hunting requests by slot: item id, flags, target enemy (index and name),
// own title ("-" none), the sort key of the empty reading, and the rewards.
void PrintRareInfo(std::ostream& out) {
    for (std::size_t slot = 0; slot < g_RareInfoTable.size(); ++slot) {
        const CRareInfoData& request = g_RareInfoTable[slot];
        char head[48];
        std::snprintf(head, sizeof head, "%2zu %4d %s ", slot, request.id, Flags(request).c_str());
        char key[24];
        std::snprintf(key, sizeof key, "key %08x  ", static_cast<unsigned>(request.sortKey));
        // An unwritten slot still shows its id, flags and key, but its target and rewards are not
        // read.
        if (!request.IsWritten()) {
            out << head << "(empty)  " << key << '\n';
            continue;
        }
        out << head << Target(request.enemyIndex) << Column(request.HasOwnName() ? request.text : "-", 26) << key
            << Rewards(request) << '\n';
    }
}

}  // namespace qm::dump
