#include "menus/farm/GetCropMenu.h"

#include <algorithm>
#include <span>

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

constexpr std::int32_t kGetCropListX = 680, kGetCropListY = 120, kGetCropListWidth = 220;
constexpr std::int32_t kGetCropHelpRight = 680, kGetCropHelpTop = 120;

}  // namespace

// The window has room for every slot in use; the count does not change
// while the farm is open.
CGetCropMenu::CGetCropMenu(std::int32_t) {
    FillRows();
    const auto count = static_cast<std::int32_t>(rows_.size());
    list_.OpenWithPointers(kGetCropListX, kGetCropListY, kGetCropListWidth, std::span<CElement* const>(rows_), {}, count, count, {},
                           false);
    const CPlaneWindow::Size size = help_.GetDefaultSize();
    help_.OpenAt(kGetCropHelpRight - size.width, kGetCropHelpTop, true, false);
    ShowSelectedHelp();
}

// An empty slot, or one holding an id outside the items, shows the no-item row.
void CGetCropMenu::FillRows() {
    const std::int32_t count = std::clamp(g_GameRecord.consumableSlotsInUse, 0, kConsumableSlotCount);
    rows_.clear();
    for (std::int32_t slot = 0; slot < count; ++slot) {
        CItemData* item = FindItem(g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)].itemId);
        rows_.push_back(item != nullptr ? item : &g_NoItemRecord);
    }
}

void CGetCropMenu::OnFocus() {
    FillRows();
    list_.SetRows(static_cast<std::int32_t>(rows_.size()), std::span<CElement* const>(rows_), {}, {});
    ShowSelectedHelp();
}

void CGetCropMenu::ShowSelectedHelp() {
    const CElement* item = list_.GetSelectedElement();
    help_.SetEntry(item != nullptr ? item->id : kNoItem, 0);
}

bool CGetCropMenu::Update() {
    const bool focus = CMenuData::Update();
    const std::int32_t moved = list_.HandleInput(focus, true, true, false);
    help_.UpdateLinks(focus);
    if (!focus) return false;
    if (moved >= 0) ShowSelectedHelp();
    if (CloseOnCancel(*this)) return true;
    // The empty list's row stands for no slot.
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row >= 0 && row < static_cast<std::int32_t>(rows_.size())) OpenMenu(this, kSelectCropMenuId, row);
    return true;
}

// While the crop choice is open above, the slot's help stays out of the
// picture under it: the choice's item list stands where the help is, and the
// choice shows the help of the crop it would put in.
void CGetCropMenu::Draw() {
    list_.Draw(0);
    if (next == nullptr || next->state > 0) help_.Draw(0);
}

void CGetCropMenu::Close() {
    list_.Close();
    help_.Close();
    CMenuData::Close();
}

}  // namespace qm
