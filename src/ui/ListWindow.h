#pragma once
// The scrolling list of the menus: a window of element rows with a selection,
// a scroll offset that eases towards its target row, a draggable scroll bar,
// key stepping with auto-repeat, paging, the wheel and the mouse.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/Element.h"
#include "ui/PlaneWindow.h"

namespace qm {

// The resting mouse point lies inside the window at its current position.
bool IsMouseOverWindow(const CPlaneWindow& window);
// Sets `hover` to whether the mouse lies in [left, right) x [top, bottom),
// with the hover sound when it becomes set; true when hovered and clicked.
bool CheckHoverClick(std::uint8_t& hover, int left, int right, int top, int bottom);

// A clickable row that a menu places itself, relative to a window's interior.
class CSelectElement {
public:
    virtual ~CSelectElement() = default;

    // The hover box under the row while hovered; nothing without an element.
    void Draw(const CPlaneWindow& window, Colour colour) const;
    // True when the row is clicked in this frame; without mouse input it is not hovered.
    bool CheckClick(const CPlaneWindow& window, bool mouseEnabled);

    CElement* element = nullptr;  // null: the row is inert
    std::int32_t x = 0, y = 0, width = 0;
    std::uint32_t data = 0;
    std::uint8_t hover = 0;
};

class CListWindow : public CPlaneWindow {
public:
    // Rows of an element array: row i shows elements[index[i]], or elements[i]
    // without an index; an entry outside the array shows the placeholder.
    // Row i takes data word data[i], or 0 beyond the data.
    template <class E>
    void Open(std::int32_t atX, std::int32_t atY, std::int32_t fullWidth, std::span<E> elements,
              std::span<const std::int32_t> index, std::int32_t count, std::int32_t shownRows,
              std::span<const std::uint32_t> data, bool usePageKeys) {
        Initialise(atX, atY, fullWidth, count > 0 ? PickElement(elements, index, 0) : nullptr, count, shownRows,
                   data, usePageKeys);
        SetRowsFrom(elements, index, count, data);
    }
    // Rows of a pointer array, picked as by Open; a null pointer shows the placeholder.
    void OpenWithPointers(std::int32_t atX, std::int32_t atY, std::int32_t fullWidth,
                          std::span<CElement* const> pointers, std::span<const std::int32_t> index,
                          std::int32_t count, std::int32_t shownRows, std::span<const std::uint32_t> data,
                          bool usePageKeys);

    // Refill in place, keeping the window; a selection beyond the rows moves to the last one.
    void SetRows(std::int32_t count, std::span<CElement* const> pointers, std::span<const std::int32_t> index,
                 std::span<const std::uint32_t> data);
    // Every element of `list` in order, with data words 0.
    void SetRowsFromList(std::span<CElement* const> list) {
        SetRows(static_cast<std::int32_t>(list.size()), list, {}, {});
    }
    template <class E>
    void SetRowsFrom(std::span<E> elements, std::span<const std::int32_t> index, std::int32_t count,
                     std::span<const std::uint32_t> data) {
        if (AllocRows(count)) {
            for (std::int32_t i = 0; i < count; ++i) rows[Index(i)] = PickElement(elements, index, i);
        }
        FinishFill(count, data);
    }
    // Room for max(count, 1) rows; an empty list gets the empty-list row and false.
    bool AllocRows(std::int32_t count);

    void SetSelection(std::int32_t row);
    // One frame of input (also the window's Update); the new selection, or -1
    // when it did not change.
    virtual std::int32_t HandleInput(bool enabled, bool upDownKeys, bool wheel, bool leftRightKeys);
    // The row chosen in this frame, or -1: the highlighted row on the first
    // frame of the Space key (when `keyboardAllowed`), or on the first frame of
    // a click inside the row area the row under the pointer, which becomes
    // the highlight. The row area runs from x + 16 to x + width - 10 (30
    // further left beside a scroll bar) and from y + 16 to y + height -
    // `bottomInset`, the far ends outside.
    std::int32_t GetDecidedRow(bool keyboardAllowed, std::int32_t bottomInset = kRowAreaBottomInset);
    // Selects the row under a screen y, the rows shifted by `scrollOffset`, or
    // by the list's own scroll for kOwnScroll (or below).
    void SelectRowAtY(std::int32_t screenY, double scrollOffset);
    // Null when the selection lies beyond the rows.
    CElement* GetSelectedElement() const;

    void Draw(Colour colour) override;
    // Extra space above a row (headings of sectioned lists).
    virtual std::int32_t GetRowOffset(std::int32_t row) const;
    // The row at a y measured from the first row's top; -1 for none.
    virtual std::int32_t RowAtY(std::int32_t y) const;

    std::int32_t RowCount() const { return static_cast<std::int32_t>(rows.size()); }

    static constexpr double kOwnScroll = -1000.0;
    // The row area's bottom inset: most lists stop clicks 16 pixels above the
    // bottom edge, the tight ones 10.
    static constexpr std::int32_t kRowAreaBottomInset = 16;
    static constexpr std::int32_t kTightRowAreaBottomInset = 10;
    static constexpr std::int32_t kScrollBarZone = 40;

    std::vector<CElement*> rows;  // elements not owned
    std::vector<std::uint32_t> rowData;
    std::int32_t rowHeight = kOneLineRowHeight;
    std::int32_t visibleRows = 1;
    std::int32_t selection = 0;
    std::uint8_t showSelection = 0;  // set by the owning menu
    std::int32_t scrollTop = 0;      // first row of the scroll target
    double scroll = -10.0;           // pixels; eases towards scrollTop x rowHeight - 10
    std::uint8_t pageKeys = 0;       // left and right page by visibleRows
    std::uint8_t dragging = 0;       // the scroll-bar knob is held

private:
    // Where row i comes from in an array of `size` entries, or -1 when outside it.
    static std::int64_t SourceOf(std::size_t size, std::span<const std::int32_t> index, std::int32_t i);
    template <class E>
    static CElement* PickElement(std::span<E> elements, std::span<const std::int32_t> index, std::int32_t i) {
        const std::int64_t at = SourceOf(elements.size(), index, i);
        return at >= 0 ? &elements[static_cast<std::size_t>(at)] : &g_PlaceholderElement;
    }
    static CElement* PickPointer(std::span<CElement* const> pointers, std::span<const std::int32_t> index,
                                 std::int32_t i);
    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

    void Initialise(std::int32_t atX, std::int32_t atY, std::int32_t fullWidth, const CElement* first,
                    std::int32_t count, std::int32_t shownRows, std::span<const std::uint32_t> data,
                    bool usePageKeys);
    void FinishFill(std::int32_t count, std::span<const std::uint32_t> data);

    bool HasScrollBar() const { return RowCount() > visibleRows; }
    std::int32_t LastRow() const { return RowCount() - 1; }
    std::int32_t ClampToRows(std::int32_t row) const { return std::max(0, std::min(row, LastRow())); }
    void ClampScrollTop();
    void BringSelectionIntoView();
    bool StepByKeys(bool upDownKeys, bool leftRightKeys);
    void StepWrapping(std::int32_t delta);
    void Page(std::int32_t direction);
    void ScrollByWheel();
    void DragScrollBar();
    void SelectRowUnderMouse(bool wheelTurned);
    void DrawScrollBar() const;
};

// Opens the yes / no pair in `list`, two rows shown, with page keys.
void OpenYesNoList(CListWindow& list, std::int32_t x, std::int32_t y, std::int32_t width);

}  // namespace qm
