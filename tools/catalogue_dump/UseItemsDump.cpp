#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "data/UseItemTable.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"

namespace qm::dump {
namespace {

std::string MaterialName(std::int32_t itemId) {
    const CItemData* item = FindItem(itemId);
    return item != nullptr && item->GetText()[0] != '\0' ? item->GetText() : "#" + std::to_string(itemId);
}

// "薬草 x5, ..." in CP932, or "-".
std::string RecipeText(const CUseItemData& record) {
    std::string text;
    for (const ItemAmount& pair : record.recipe)
        text += (text.empty() ? "" : ", ") + MaterialName(pair.itemId) + " x" + std::to_string(pair.count);
    return text.empty() ? "-" : text;
}

}  // namespace

// Usable items by item id: name, reading and sort key, grade and icon cell,
// the command skill used with the item's two values, the stock one use takes
// and the recipe. The default record (590) is left out.
void PrintUseItems(std::ostream& out) {
    out << "  id  " << Column("name", 20) << Column("reading", 16) << "key         grade icon  "
        << Column("skill", 26) << "power        second  cost  recipe\n";
    for (const UseItemRow& row : UseItemRows()) {
        const CUseItemData& record = g_UseItemTable[static_cast<std::size_t>(row.id - kFirstUseItemId)];
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(record.action)];
        char key[32];
        std::snprintf(key, sizeof key, "0x%08x  %d     %3d   ", static_cast<unsigned>(record.sortKey), record.grade,
                      record.GetIcon());
        char values[64];
        std::snprintf(values, sizeof values, "%-11d  %6d  %3d%%  ", record.power, record.secondValue, record.useCost);
        char id[8];
        std::snprintf(id, sizeof id, "%4d  ", record.id);
        char action[8];
        std::snprintf(action, sizeof action, "%3d ", record.action);
        // The weapon-skill row stands for whatever the unit would do itself.
        const std::string skillText = action + std::string(row.id == kFirstUseItemId ? "(自分の行動)" : skill.GetText());
        out << id << Column(record.GetText(), 20) << Column(row.reading, 16) << key << Column(skillText, 26) << values
            << Cp932ToUtf8(RecipeText(record)) << '\n';
    }
}

}  // namespace qm::dump
