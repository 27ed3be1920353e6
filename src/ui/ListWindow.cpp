/*
 * Keeps a column of element pointers with a selection and a scroll position, and turns keys, wheel
 * and mouse into changes of both. Opening sizes the window from the first row, then fills rows and
 * rowData to equal length. On each frame HandleInput moves selection and scrollTop, the target
 * row, and lets scroll, in pixels, glide after it. GetDecidedRow reports a choice separately, and
 * Draw paints from scroll. Drawing and hit testing share the same offsets, so a change to one
 * needs the matching change in the other.
 */
#include "ui/ListWindow.h"

#include <algorithm>

#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "ui/MenuData.h"

namespace qm {

namespace {

constexpr int kInterior = 16;          // the interior's inset from the window's corner
constexpr int kDecideRightInset = 10;  // clicks reach this close to the right edge without a bar
constexpr double kTopScroll = -10.0;   // the scroll offset that shows the first row at the top
constexpr Colour kScrollTrackColour = 0xffb08040;
constexpr int kKnobSize = 16;

// A button's value counts the frames it has been held: 1 is the frame of the press, 0 means up.
bool ListButtonPressed(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }
bool Held(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] > 0; }

// The first frame, then every third frame once held for more than 20.
bool Repeats(int button) {
    const std::int32_t held = g_Input->buttons[static_cast<std::size_t>(button)];
    // After frame 1 the next hits are 21, 24, 27 and so on.
    return held == 1 || (held > 20 && held % 3 == 0);
}

// Rounds towards zero, so a value between -1 and 0 becomes 0.
int Truncate(double value) { return static_cast<int>(value); }

std::uint32_t DataWord(std::span<const std::uint32_t> data, std::size_t row) {
    return row < data.size() ? data[row] : 0;
}

}  // namespace

bool IsMouseOverWindow(const CPlaneWindow& window) {
    const int left = Truncate(window.x), top = Truncate(window.y);
    return g_Input->restingX >= left && g_Input->restingX < left + window.width && g_Input->restingY >= top &&
           g_Input->restingY < top + window.height;
}

// The caller keeps `hover` between frames: its old value is what limits the sound to the frame of
// entry.
bool CheckHoverClick(std::uint8_t& hover, int left, int right, int top, int bottom) {
    const bool wasHovered = hover != 0;
    hover = g_Input->IsMouseInRect(left, right, top, bottom) ? 1 : 0;
    if (hover != 0 && !wasHovered) PlayMenuSound(kSoundHover);
    return hover != 0 && ListButtonPressed(Button::Decide);
}

void CSelectElement::Draw(const CPlaneWindow& window, Colour colour) const {
    if (element == nullptr) return;
    if (hover != 0) FillWindowRect(window, x, y, width, kOneLineRowHeight, kHoverBoxColour);
    element->Draw(window, x, y, width, data, colour);
}

bool CSelectElement::CheckClick(const CPlaneWindow& window, bool mouseEnabled) {
    if (element == nullptr) return false;
    if (!mouseEnabled) {
        // Forgetting the hover makes the sound play again if the mouse is still on the row when
        // input returns.
        hover = 0;
        return false;
    }
    // x and y count from the interior, so the inset is added to reach screen coordinates.
    const int left = Truncate(window.x) + x + kInterior, top = Truncate(window.y) + y + kInterior;
    return CheckHoverClick(hover, left, left + width, top, top + kOneLineRowHeight);
}

void CListWindow::OpenWithPointers(std::int32_t atX, std::int32_t atY, std::int32_t fullWidth,
                                   std::span<CElement* const> pointers, std::span<const std::int32_t> index,
                                   std::int32_t count, std::int32_t shownRows, std::span<const std::uint32_t> data,
                                   bool usePageKeys) {
    // Row 0 is picked ahead of the fill because its height sets the spacing of every row and the
    // height of the window.
    Initialise(atX, atY, fullWidth, count > 0 ? PickPointer(pointers, index, 0) : nullptr, count, shownRows, data, usePageKeys);
    SetRows(count, pointers, index, data);
}

// Keeps rowHeight and visibleRows from opening, so refilled rows of another height are still drawn
// at the old spacing. scrollTop may lie past a shorter list until the next enabled HandleInput
// clamps it.
void CListWindow::SetRows(std::int32_t count, std::span<CElement* const> pointers,
                          std::span<const std::int32_t> index, std::span<const std::uint32_t> data) {
    if (AllocRows(count)) {
        for (std::int32_t i = 0; i < count; ++i) rows[Index(i)] = PickPointer(pointers, index, i);
    }
    FinishFill(count, data);
}

// A count of zero or less still yields one row, so RowCount() is never 0 after a fill and
// StepWrapping can divide by it. The result, not RowCount(), tells whether there are real rows.
bool CListWindow::AllocRows(std::int32_t count) {
    const std::size_t size = Index(std::max(count, 1));
    rows.assign(size, nullptr);
    rowData.assign(size, 0);
    if (count > 0) return true;
    rows[0] = &g_EmptyListElement;
    return false;
}

// Moves only the target; scroll is left to glide there over the following HandleInput calls.
void CListWindow::SetSelection(std::int32_t row) {
    selection = ClampToRows(row);
    ClampScrollTop();
    BringSelectionIntoView();
}

std::int32_t CListWindow::HandleInput(bool enabled, bool upDownKeys, bool wheel, bool leftRightKeys) {
    if (active == 0 || rows.empty()) return -1;
    Update();
    const std::int32_t before = selection;
    if (enabled) {
        const bool moved = StepByKeys(upDownKeys, leftRightKeys);
        const bool wheelTurned = wheel && g_Framework.mouseWheel != 0;
        if (wheelTurned) ScrollByWheel();
        // Paging and the wheel change scrollTop without a bounds check, so it is clamped here
        // before anything reads it.
        ClampScrollTop();
        if (moved) {
            PlayMenuSound(kSoundHover);
            // Done for key steps only, so the wheel can scroll the selection out of view.
            BringSelectionIntoView();
        }
        if (HasScrollBar()) DragScrollBar();
        SelectRowUnderMouse(wheelTurned);
    } else {
        dragging = 0;
    }
    // Covers a quarter of the remaining distance per frame, even while input is disabled. With
    // rows 20 high and scrollTop going from 0 to 1, the target is 10 and scroll runs -10, -5,
    // -1.25.
    scroll -= (scroll - scrollTop * rowHeight - kTopScroll) * 0.25;
    return selection != before ? selection : -1;
}

std::int32_t CListWindow::GetDecidedRow(bool keyboardAllowed, std::int32_t bottomInset) {
    if (active == 0) return -1;
    if (keyboardAllowed && ListButtonPressed(Button::DecideKey)) return selection;
    if (!ListButtonPressed(Button::Decide)) return -1;
    // With a scroll bar, clicks stop where its zone begins.
    const int right =
        Truncate(x + width - kDecideRightInset) - (HasScrollBar() ? kScrollBarZone - kDecideRightInset : 0);
    if (!g_Input->IsMouseInRect(Truncate(x + kInterior), right, Truncate(y + kInterior),
                                Truncate(y + height - bottomInset)))
        return -1;
    // A click in blank space below the last row chooses the last row, since SelectRowAtY clamps.
    SelectRowAtY(g_Input->mouseY, kOwnScroll);
    return selection;
}

void CListWindow::SelectRowAtY(std::int32_t screenY, double scrollOffset) {
    const double offset = scrollOffset <= kOwnScroll ? Truncate(scroll) : scrollOffset;
    // Reverses the placement in Draw, where a row's screen top is y + 16 - 8 + row * rowHeight -
    // scroll. At the top, scroll is -10 and row 0 starts at y + 18, which gives -10 - 8 + 18 = 0.
    const std::int32_t row = RowAtY(Truncate(offset - y - 8.0 + screenY));
    // A negative row, such as an override's -1 for no row, keeps the current selection.
    if (row >= 0) selection = row;
    selection = ClampToRows(selection);
}

CElement* CListWindow::GetSelectedElement() const {
    return selection >= 0 && selection < RowCount() ? rows[Index(selection)] : nullptr;
}

void CListWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    if (rows.empty()) return;
    if (HasScrollBar()) DrawScrollBar();
    const int scrolled = Truncate(scroll);
    const std::int32_t first = Truncate(scroll / rowHeight);
    const int rowWidth = width - kScrollBarZone;
    // Two rows beyond visibleRows cover the partly shown ones while the list glides; numbers
    // outside the list are skipped below.
    for (std::int32_t row = first; row < first + visibleRows + 2; ++row) {
        const int rowY = rowHeight * row - scrolled + GetRowOffset(row) - 8;
        // Filled before the element is drawn, so the row's text lies over the box.
        if (row == selection && showSelection != 0)
            FillWindowRect(*this, 0, rowY, rowWidth, rowHeight, kHoverBoxColour);
        if (row >= 0 && row < RowCount()) rows[Index(row)]->Draw(*this, 0, rowY, rowWidth, rowData[Index(row)], drawColour);
    }
}

// Draw places rows by this and the mouse finds them by RowAtY, so an override of one needs a
// matching override of the other.
std::int32_t CListWindow::GetRowOffset(std::int32_t) const { return 0; }

std::int32_t CListWindow::RowAtY(std::int32_t rowY) const { return rowY / rowHeight; }

// An empty index means row i takes entry i. With index {4, 9} and 6 entries, row 0 gives 4, while
// row 1 (9 is outside) and row 2 (past the index) give -1.
std::int64_t CListWindow::SourceOf(std::size_t size, std::span<const std::int32_t> index, std::int32_t i) {
    const std::int64_t at = index.empty() ? i : (Index(i) < index.size() ? index[Index(i)] : -1);
    return at >= 0 && at < static_cast<std::int64_t>(size) ? at : -1;
}

CElement* CListWindow::PickPointer(std::span<CElement* const> pointers, std::span<const std::int32_t> index,
                                   std::int32_t i) {
    const std::int64_t at = SourceOf(pointers.size(), index, i);
    CElement* element = at >= 0 ? pointers[static_cast<std::size_t>(at)] : nullptr;
    // Never null, so Draw can call each filled row without a test.
    return element != nullptr ? element : &g_PlaceholderElement;
}

void CListWindow::Initialise(std::int32_t atX, std::int32_t atY, std::int32_t fullWidth, const CElement* first,
                             std::int32_t count, std::int32_t shownRows, std::span<const std::uint32_t> data,
                             bool usePageKeys) {
    // A row height or row count below one would leave nothing to divide by.
    rowHeight = count > 0 && first != nullptr ? std::max(first->GetRowHeight(DataWord(data, 0)), 1) : kOneLineRowHeight;
    visibleRows = std::max(shownRows, 1);
    // The 32 is the interior's inset of 16 at top and bottom: 5 rows of 20 make a window 132 high.
    Setup(atX, atY, fullWidth, visibleRows * rowHeight + 32);
    selection = 0;
    scrollTop = 0;
    // Starts at its resting value, so a newly opened list does not glide.
    scroll = kTopScroll;
    pageKeys = usePageKeys ? 1 : 0;
    dragging = 0;
}

void CListWindow::FinishFill(std::int32_t count, std::span<const std::uint32_t> data) {
    // An empty list keeps the data word 0 that AllocRows gave its single row.
    if (count > 0) {
        for (std::size_t row = 0; row < rowData.size(); ++row) rowData[row] = DataWord(data, row);
    }
    if (selection >= RowCount()) selection = LastRow();
}

// The outer max handles lists shorter than the view, where RowCount() - visibleRows is negative.
void CListWindow::ClampScrollTop() { scrollTop = std::max(0, std::min(scrollTop, RowCount() - visibleRows)); }

void CListWindow::BringSelectionIntoView() {
    // With 5 rows visible from 0, selection 7 gives scrollTop 3, showing rows 3 to 7.
    if (selection >= scrollTop + visibleRows) scrollTop = selection - visibleRows + 1;
    if (selection < scrollTop) scrollTop = selection;
}

bool CListWindow::StepByKeys(bool upDownKeys, bool leftRightKeys) {
    bool moved = false;
    const auto acts = [&moved](int button) {
        const bool repeats = Repeats(button);
        // Records the key, not a change of selection, so the sound plays even when a step lands on
        // the same row.
        moved |= repeats;
        return repeats;
    };
    if (upDownKeys) {
        if (acts(Button::Up)) StepWrapping(-1);
        if (acts(Button::Down)) StepWrapping(1);
        if (HasScrollBar() && pageKeys != 0) {
            if (acts(Button::Left)) Page(-1);
            if (acts(Button::Right)) Page(1);
        }
    }
    if (leftRightKeys) {
        if (acts(Button::Left)) StepWrapping(-1);
        if (acts(Button::Right)) StepWrapping(1);
    }
    return moved;
}

void CListWindow::StepWrapping(std::int32_t delta) {
    const std::int32_t count = RowCount();
    // The added count keeps the result from going negative: in 5 rows, -1 % 5 is -1, and -1 + 5
    // gives row 4.
    selection = ((selection + delta) % count + count) % count;
}

// Pages move the view with the selection and stop at the ends.
void CListWindow::Page(std::int32_t direction) {
    // With 10 rows, 4 visible and selection 2 at the top, a page down gives selection 6 and
    // scrollTop 4. A second gives selection 9 and scrollTop 8, which ClampScrollTop cuts to 6.
    selection = ClampToRows(selection + direction * visibleRows);
    scrollTop += direction * visibleRows;
}

// Uses only the sign, so a frame scrolls one row however far the wheel turned.
void CListWindow::ScrollByWheel() { scrollTop += g_Framework.mouseWheel > 0 ? -1 : 1; }

void CListWindow::DragScrollBar() {
    const int right = Truncate(x + width);
    const bool inZone = g_Input->IsMouseInRect(right - kScrollBarZone, right, Truncate(y), Truncate(y + height));
    // A drag begins only with a press inside the zone, but then goes on outside it until the
    // button is up.
    if (inZone || dragging != 0) {
        if (ListButtonPressed(Button::Decide))
            dragging = 1;
        else if (!Held(Button::Decide))
            dragging = 0;
    }
    if (dragging == 0) return;
    const int track = std::max(height - 32, 1);
    const int along = std::clamp(Truncate(g_Input->mouseY - y - 16.0), 0, track);
    // Adding 0.5 rounds to the nearest row. With 10 rows, 5 visible and a track of 100, 40 pixels
    // along gives 2.5, so row 2. `along` is clamped, so the result stays in range.
    scrollTop = Truncate(static_cast<double>(RowCount() - visibleRows) * along / track + 0.5);
}

void CListWindow::SelectRowUnderMouse(bool wheelTurned) {
    // A mouse at rest must not take the selection back from the keys; the wheel counts as movement
    // because it shifts the rows beneath.
    if ((g_Input->movement == 0 && !wheelTurned) || dragging != 0) return;
    if (!g_Input->IsMouseInRect(Truncate(x + kInterior), Truncate(x + width - kScrollBarZone), Truncate(y + kInterior),
                                Truncate(y + height - kInterior)))
        return;
    const std::int32_t before = selection;
    // After a wheel turn the row is looked up at the scroll target, so the highlight goes to the
    // row that will lie there once the glide ends.
    SelectRowAtY(g_Input->restingY, wheelTurned ? scrollTop * rowHeight + kTopScroll : kOwnScroll);
    if (selection != before) PlayMenuSound(kSoundHover);
}

void CListWindow::DrawScrollBar() const {
    FillWindowRect(*this, width - 32, 0, 2, height - 32, kScrollTrackColour);
    // Above zero only because Draw calls this with more rows than fit; it is the divisor below.
    const double scrollRange = static_cast<double>(RowCount() - visibleRows) * rowHeight;
    // Subtracting 8, half the knob, centres it on its point: with 10 rows of 20, 5 visible and
    // scroll 30, it is 40 * 100 / 100 - 8 = 32.
    const int knobY = Truncate((scroll - kTopScroll) * (height - 32) / scrollRange - 8.0);
    DrawWindowImage(*this, g_SystemTexture, 0, 16, dragging != 0 ? 48 : 32, kKnobSize, kKnobSize,
                    width - kScrollBarZone, knobY, kUntinted);
}

void OpenYesNoList(CListWindow& list, std::int32_t x, std::int32_t y, std::int32_t width) {
    // Both rows fit, so there is no scroll bar and the page keys have no effect.
    list.Open(x, y, width, std::span<CElement>(g_YesNoElements), {}, 2, 2, {}, true);
}

}  // namespace qm
