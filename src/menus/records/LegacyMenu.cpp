/*
 * Shows the bags in the game record's lostProperty, newest first, with the items and experience of
 * the selected one. The constructor builds one row per bag, each pointing at the bag in the
 * record, and opens the lists on them. SelectedBag turns the highlight back into a bag: FillItems
 * uses it to rebuild the item list when the highlight moves, while Draw asks again each time for
 * the experience figure. Deciding on a bag opens its region map, and deciding on an item opens its
 * help.
 */
#include "menus/records/LegacyMenu.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kBagListX = 102, kBagListY = 30, kBagListWidth = 500;
constexpr std::int32_t kBagRows = 10, kEmptyBagRows = 20, kBagRowHeight = 64;
constexpr std::int32_t kExpX = 602, kLegacyExpY = 30, kExpWidth = 240, kExpHeight = 64;
// The figure ends 32 inside the window's width from the interior's left, 8
// short of the interior's own right edge.
constexpr int kExpRightInset = 8;
constexpr std::int32_t kLegacyItemListX = 602, kLegacyItemListY = 94, kLegacyItemListWidth = 320, kItemRows = 18;
constexpr std::int32_t kLegacyItemHelpBase = 0x1000;
constexpr int kLegacyFont = 0;
constexpr int kDateX = 6, kDateY = 6, kRegionX = 30, kNamesY = 36, kPlaceX = 200;

// The place's record, or null for a place beyond the table.
const CAreaData* LegacyPlaceOf(std::int32_t place) {
    return place >= 0 && place < kPlaceCount ? &g_AreaTable[static_cast<std::size_t>(place)] : nullptr;
}

// Accepts null, so the result of LegacyPlaceOf can be passed in unchecked. A region number outside
// the table also gives null.
const CRegionData* RegionOf(const CAreaData* area) {
    if (area == nullptr || area->region < 0 || area->region >= kRegionCount) return nullptr;
    return &g_RegionTable[static_cast<std::size_t>(area->region)];
}

}  // namespace

// Each lookup that fails ends or shortens the row: without a bag only "エラー" appears, without a
// place only the date, and without a region the place name still stands.
void CLegacyElement::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t, Colour) {
    DrawRowMarker(window, x, y, width, kBagRowHeight);
    if (legacy == nullptr) {
        DrawWindowText(window, kLegacyFont, "エラー", x + kDateX, y + kDateY, 0, TextFormat::Left);
        return;
    }
    DrawWindowText(window, kLegacyFont, FormatGameDate(legacy->clock), x + kDateX, y + kDateY, 0, TextFormat::Left);
    // A bag lying where no place is (a damaged save) names nothing.
    const CAreaData* area = LegacyPlaceOf(id);
    if (area == nullptr) return;
    if (const CRegionData* region = RegionOf(area))
        DrawWindowText(window, kLegacyFont, region->GetText(), x + kRegionX, y + kNamesY, 0, TextFormat::Left);
    DrawWindowText(window, kLegacyFont, area->GetText(), x + kPlaceX, y + kNamesY, 0, TextFormat::Left);
}

// Has to agree with the marker height used in Draw, or the highlight would not match the row.
std::int32_t CLegacyElement::GetRowHeight(std::uint32_t) const { return kBagRowHeight; }

CLegacyMenu::CLegacyMenu(std::int32_t) {
    elements_.reserve(g_GameRecord.lostProperty.size());
    // The rows keep the address of each bag and not a copy, so the record's entries must stay in
    // place while the menu is open.
    for (const auto& [place, bag] : g_GameRecord.lostProperty) elements_.emplace_back(place, &bag);
    // Later clocks come first, and bags with the same clock keep the record's order. Every row got
    // a bag's address above, so the pointers need no check. The sorting is finished before the
    // list receives its span over elements_.
    std::stable_sort(elements_.begin(), elements_.end(), [](const CLegacyElement& a, const CLegacyElement& b) {
        return a.legacy->clock > b.legacy->clock;
    });
    const auto count = static_cast<std::int32_t>(elements_.size());
    bagList_.Open(kBagListX, kBagListY, kBagListWidth, std::span<CLegacyElement>(elements_), {}, count,
                  count > 0 ? kBagRows : kEmptyBagRows, {}, true);
    bagList_.showSelection = 1;  // the bag whose items are shown
    expWindow_.Setup(kExpX, kLegacyExpY, kExpWidth, kExpHeight);
    // Opened empty; FillItems supplies the rows and needs bagList_ open already, because it reads
    // its selection.
    itemList_.OpenWithPointers(kLegacyItemListX, kLegacyItemListY, kLegacyItemListWidth, {}, {}, 0, kItemRows, {}, true);
    FillItems();
}

// Gives null when there are no bags or nothing is selected. The dynamic_cast passes a null element
// through as null.
const CLegacy* CLegacyMenu::SelectedBag() const {
    if (elements_.empty()) return nullptr;
    const auto* row = dynamic_cast<const CLegacyElement*>(bagList_.GetSelectedElement());
    return row != nullptr ? row->legacy : nullptr;
}

// itemRows_ and itemData_ are filled in step, so the same index means the same item in both.
// Without a bag both stay empty and the list is cleared.
void CLegacyMenu::FillItems() {
    itemRows_.clear();
    itemData_.clear();
    if (const CLegacy* bag = SelectedBag()) {
        for (const auto& [item, count] : bag->entries) {
            itemRows_.push_back(FindItem(item));
            // The count sits above the low byte, which is fixed at 128: three of an item give 3 *
            // 256 + 128 = 896.
            itemData_.push_back(static_cast<std::uint32_t>(static_cast<std::int32_t>(count.Get())) * 256u + 128u);
        }
    }
    itemList_.SetRows(static_cast<std::int32_t>(itemRows_.size()), itemRows_, {}, itemData_);
}

bool CLegacyMenu::Update() {
    const bool focus = CMenuData::Update();
    // The mouse belongs to one list at a time: the item list gets it from kItemListMouseX
    // rightwards while itemListTakesMouse is set, otherwise the bag list has it.
    const bool itemsHaveMouse = itemListTakesMouse && g_Input->mouseX >= kItemListMouseX;
    const std::int32_t moved = bagList_.HandleInput(focus, true, !itemsHaveMouse, false);
    itemList_.HandleInput(focus && itemsHaveMouse, false, true, false);
    expWindow_.Update();
    if (!focus) return false;
    if (moved >= 0) FillItems();
    // Cancel is tested before any decision, so a menu that is closing does not open another one.
    if (CloseOnCancel(*this)) return true;
    if (bagList_.active != 0 && bagList_.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset) >= 0) {
        // Refilled before acting, so the item pane matches the bag whose map is opened.
        FillItems();
        ActOnBag();
        // Leaving here keeps the item list from opening help in the same frame.
        return true;
    }
    if (itemList_.active != 0 && itemList_.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset) >= 0) {
        const CElement* item = itemList_.GetSelectedElement();
        // The id check keeps the code in the items' own range: item 5 asks for 0x1005.
        if (item != nullptr && item->id >= 0 && item->id < kItemCount) OpenHelp(this, kLegacyItemHelpBase + item->id, 0);
    }
    return true;
}

// A bag opens the region map of its place; a bag lying nowhere known (a
// damaged save) opens nothing, with no sound.
void CLegacyMenu::ActOnBag() {
    const auto* row = dynamic_cast<const CLegacyElement*>(bagList_.GetSelectedElement());
    const CAreaData* area = row != nullptr && row->legacy != nullptr ? LegacyPlaceOf(row->id) : nullptr;
    // Both lookups have to succeed, because area->region is passed on as the map's parameter and
    // must be a valid region.
    if (area == nullptr || RegionOf(area) == nullptr) return;
    OpenMenu(this, kRegionMapMenuId, area->region);
}

void CLegacyMenu::Draw() {
    bagList_.Draw(0);
    expWindow_.Draw(0);
    itemList_.Draw(0);
    DrawWindowText(expWindow_, kLegacyFont, "経験値", 0, 0, 0, TextFormat::Left);
    // With no bag selected the label stands alone, without a figure.
    if (const CLegacy* bag = SelectedBag()) {
        const std::string value = FormatRowText("%d", WholeOf(bag->total));
        DrawWindowText(expWindow_, kLegacyFont, value.c_str(), kExpRightInset, 0, 0, TextFormat::Right);
    }
}

void CLegacyMenu::Close() {
    bagList_.Close();
    expWindow_.Close();
    itemList_.Close();
    CMenuData::Close();
}

}  // namespace qm
