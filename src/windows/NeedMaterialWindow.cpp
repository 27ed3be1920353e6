#include "windows/NeedMaterialWindow.h"

#include <algorithm>
#include <limits>

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "game/record/Upgrades.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

constexpr int kRowPitch = 32;
constexpr int kRowWidthLess = 40;
// A material row shows the count needed after the count held.
constexpr std::uint32_t kHeldOverNeededWord = 16;
constexpr std::int32_t kItemHelpBase = 4096;
// The rule under the title, in the colour of the screens' other rules.
constexpr int kRuleWidth = 200, kRuleHeight = 2, kRuleGap = 2;
constexpr Colour kRuleColour = 0xffb08040;

// The rows as one list: an item named twice is needed in both counts at once.
std::vector<ItemAmount> NeededTotals(const CNeedMaterialWindow& window) {
    std::vector<ItemAmount> totals;
    for (const CNeedMaterialWindow::Row& row : window.rows) {
        auto same = std::ranges::find(totals, row.need.item, &ItemAmount::itemId);
        if (same == totals.end()) {
            totals.push_back({row.need.item, std::max(row.need.count, 0)});
            continue;
        }
        const std::int64_t sum = std::int64_t{same->count} + std::max(row.need.count, 0);
        same->count = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    }
    return totals;
}

}  // namespace

void CNeedMaterialWindow::SetMaterialRows(std::span<const MaterialNeed> needs) {
    rows.clear();
    for (const MaterialNeed& need : needs) AddMaterialRow(need);
}

void CNeedMaterialWindow::AddMaterialRow(const MaterialNeed& need) {
    Row row{need, {}};
    const std::int32_t i = static_cast<std::int32_t>(rows.size());
    // An id the item table does not know stays on the list as an inert row.
    CItemData* record = FindItem(need.item);
    row.select.element = record != nullptr ? static_cast<CElement*>(record) : &g_PlaceholderElement;
    row.select.x = 0;
    row.select.y = kFirstRowY + kRowPitch * i;
    row.select.width = width - kRowWidthLess;
    row.select.data = static_cast<std::uint32_t>(need.count) * 256 + kHeldOverNeededWord;
    rows.push_back(row);
}

bool CNeedMaterialWindow::UpdateMaterialRows(bool mouseEnabled) {
    Update();
    for (Row& row : rows) {
        if (!row.select.CheckClick(*this, mouseEnabled)) continue;
        if (FindItem(row.need.item) != nullptr) OpenHelp(&g_MenuRoot, row.need.item + kItemHelpBase, 0);
        return true;
    }
    return false;
}

void CNeedMaterialWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    DrawWindowText(*this, kRowFont, "必要なアイテム", 0, 0, 0, TextFormat::Left);
    DrawWindowText(*this, kRowSmallFont, "所持数/必要数", 0, 8, 0, TextFormat::Right);
    FillWindowRect(*this, 0, g_Framework.fontSlots[kRowFont].height + kRuleGap, kRuleWidth, kRuleHeight, kRuleColour);
    for (const Row& row : rows) row.select.Draw(*this, 0);
}

bool HasNeededMaterials(const CNeedMaterialWindow& window, bool take) {
    return ConsumeMaterials(g_GameRecord, take, NeededTotals(window)) == kMaterialsHeld;
}

}  // namespace qm
