/*
 * Runs grids of check boxes. HandleInput offers the mouse to the boxes in order, and the first one
 * clicked has already flipped its byte when OnBoxChecked gets its index. The single-choice window
 * uses that hook to clear the old choice and set the new one. The column settings must be in place
 * before AddBox, which fixes positions, and Layout belongs after the last AddBox because it sizes
 * the window from the box count.
 */
#include "ui/CheckBoxWindow.h"

#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

constexpr int kCheckBoxInterior = 16;  // interior origin from the window's corner
// The box marks on the system sheet: clear, then set, one cell below.
constexpr int kMarkSourceX = 208;
constexpr int kMarkClearY = 32;
constexpr int kMarkSetY = 48;
constexpr int kMarkSize = 16;
constexpr int kMarkInset = 4;
constexpr int kLabelIndent = 24;

int CheckBoxFontHeight(int slot) {
    return slot >= 0 && slot < kFontSlotCount ? g_Framework.fontSlots[static_cast<std::size_t>(slot)].height : 0;
}

}  // namespace

void CPointerCheckBox::Draw(const CPlaneWindow& window) const {
    if (label == nullptr) return;
    if (hover != 0) FillWindowRect(window, x, y, width, kRowHeight, kHoverBoxColour);
    DrawWindowImage(window, g_SystemTexture, 0, kMarkSourceX, IsSet() ? kMarkSetY : kMarkClearY, kMarkSize,
                    kMarkSize, x + kMarkInset, y + kMarkInset, kUntinted);
    DrawWindowText(window, fontSlot, label, x + kLabelIndent, y + (kRowHeight - CheckBoxFontHeight(fontSlot)) / 2, 0,
                   TextFormat::Left);
}

bool CPointerCheckBox::CheckClick(const CPlaneWindow& window, bool mouseEnabled) {
    if (label == nullptr) return false;
    if (!mouseEnabled) {
        hover = 0;
        return false;
    }
    // The hit test uses screen coordinates while x and y count from the interior: a window at x
    // 100 puts a box with x 0 at 116.
    const int left = static_cast<int>(window.x) + x + kCheckBoxInterior;
    const int top = static_cast<int>(window.y) + y + kCheckBoxInterior;
    if (!CheckHoverClick(hover, left, left + width, top, top + kRowHeight)) return false;
    PlayMenuSound(kSoundDecide);
    if (flag != nullptr) *flag = *flag == 0 ? 1 : 0;
    return true;
}

// With 2 columns of width 100, box 3 lands at x 100, y 26. The box joins the list before
// OnBoxChecked runs, since the single-choice override refuses an index not below BoxCount(). Only
// the label pointer is kept, so its text must outlive the box.
void CStdCheckBoxWindow::AddBox(const char* label, bool initialState) {
    const std::int32_t i = BoxCount();
    auto box = std::make_unique<CCheckBox>();
    box->label = label;
    box->ownFlag = initialState ? 1 : 0;
    box->index = i;
    box->x = columnWidth * (i % ColumnCount());
    box->y = i / ColumnCount() * kRowPitch;
    box->width = columnWidth;
    boxes.push_back(std::move(box));
    if (initialState) OnBoxChecked(i);
}

std::int32_t CStdCheckBoxWindow::HandleInput(bool mouseEnabled) {
    Update();
    if (!mouseEnabled) return -1;
    for (const auto& box : boxes) {
        if (!box->CheckClick(*this, true)) continue;
        OnBoxChecked(box->index);
        return box->index;
    }
    return -1;
}

void CStdCheckBoxWindow::OnBoxChecked(std::int32_t) {}

// A partly filled last row still gets its room.
void CStdCheckBoxWindow::Layout() {
    // Rounds up: 5 boxes in 2 columns make (5 + 2 - 1) / 2 = 3 rows, 110 high with both insets.
    const std::int32_t rows = (BoxCount() + ColumnCount() - 1) / ColumnCount();
    Setup(homeX, homeY, ColumnCount() * columnWidth + 2 * kCheckBoxInterior, rows * kRowPitch + 2 * kCheckBoxInterior);
}

void CStdCheckBoxWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    for (const auto& box : boxes)
        if (box->flag != nullptr) box->Draw(*this);
}

bool CStdCheckBoxWindow::IsBoxSet(std::int32_t index) const {
    return index >= 0 && index < BoxCount() && boxes[static_cast<std::size_t>(index)]->IsSet();
}

void CSingleCheckBoxWindow::AddBox(const char* label, bool initialState) {
    // selected is still -1 for the first box, so that one is set whatever initialState says.
    CStdCheckBoxWindow::AddBox(label, initialState || selected < 0);
}

void CSingleCheckBoxWindow::OnBoxChecked(std::int32_t index) {
    if (index < 0 || index >= BoxCount()) return;
    // Clear first, then set: a click on the chosen box has just toggled it to 0, and the last
    // write brings it back to 1.
    if (selected >= 0 && selected < BoxCount()) {
        std::uint8_t* previous = boxes[static_cast<std::size_t>(selected)]->flag;
        if (previous != nullptr) *previous = 0;
    }
    selected = index;
    if (std::uint8_t* chosen = boxes[static_cast<std::size_t>(index)]->flag; chosen != nullptr) *chosen = 1;
}

}  // namespace qm
