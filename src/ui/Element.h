#pragma once
// A row of a list: catalogue records, save and log rows, option rows and plain
// text all derive from CElement and draw themselves into a window row.
#include <array>
#include <cstdint>

#include "ui/PlaneWindow.h"
#include "ui/RowStyle.h"

namespace qm {

class CElement {
public:
    CElement() = default;
    CElement(const char* rowText, std::int32_t rowId) : text(rowText), id(rowId) {}
    virtual ~CElement() = default;

    // The row marker and the text, vertically placed for this row's height.
    virtual void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour);
    virtual std::int32_t GetRowHeight(std::uint32_t data) const;
    virtual std::int32_t GetTextYOffset(std::uint32_t data) const;
    virtual const char* GetText() const;
    virtual std::int32_t QueryState(std::int32_t kind, std::int32_t value) const;

    const char* text = "";
    std::int32_t id = -1;
};

// Stands in for a missing row.
extern CElement g_PlaceholderElement;
// The single row of an empty list.
extern CElement g_EmptyListElement;
// "Yes" (id 0) and "No" (id 1).
extern std::array<CElement, 2> g_YesNoElements;

// A line along the bottom of a row and a bar on the lower half of its left edge.
void DrawRowMarker(const CPlaneWindow& window, int x, int y, int width, int rowHeight);
// Icon `number` of a ten-column sheet of icon cells; from 100 up, also the
// badge number / 100 from the badge cells below them. Window-relative (inset
// by 4) when a window is given, on the screen otherwise.
void DrawIcon(TextureSlot texture, const CPlaneWindow* window, int number, int x, int y, Colour colour);

}  // namespace qm
