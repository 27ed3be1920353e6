/*
 * Draws list rows and icons. CElement::Draw asks the virtual GetRowHeight, GetText and
 * GetTextYOffset for what it needs, so a derived row can change one of them without replacing
 * Draw; a taller row also recentres its text, because the offset is worked out from GetRowHeight.
 * DrawIcon cuts its cells through DrawCell, which picks window or screen drawing.
 */
#include "ui/Element.h"

#include "platform/Text.h"

namespace qm {

namespace {

constexpr int kIconColumns = 10;
constexpr int kBadgeColumns = 16;
constexpr int kBadgeFirstRow = 14;
constexpr int kWindowIconInset = 4;
constexpr int kMarkerLineHeight = 2;
constexpr int kMarkerBarWidth = 4;

// One square cut from a sheet and where it goes; a single size serves source and target, so cells
// are never scaled.
struct Cell {
    int srcX, srcY, size, x, y;
};

void DrawCell(TextureSlot texture, const CPlaneWindow* window, const Cell& cell, Colour colour) {
    if (window != nullptr)
        DrawWindowImage(*window, texture, 0, cell.srcX, cell.srcY, cell.size, cell.size, cell.x, cell.y, colour);
    else
        DrawTextureRect(texture, 0, cell.srcX, cell.srcY, cell.size, cell.size, cell.x, cell.y, cell.size, cell.size,
                        {colour, colour, colour, colour});
}

}  // namespace

CElement g_PlaceholderElement{" - - - ", -1};
CElement g_EmptyListElement{"項目がありません。", -1};
std::array<CElement, 2> g_YesNoElements{CElement{"はい", 0}, CElement{"いいえ", 1}};

void CElement::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    DrawWindowText(window, kRowFont, GetText(), x + kRowTextIndent, y + GetTextYOffset(data), colour,
                   TextFormat::Left);
}

std::int32_t CElement::GetRowHeight(std::uint32_t) const { return kOneLineRowHeight; }

// Centres one line in the row.
std::int32_t CElement::GetTextYOffset(std::uint32_t data) const {
    return GetRowHeight(data) / 2 - kRowLineHeight / 2;
}

const char* CElement::GetText() const { return text; }

std::int32_t CElement::QueryState(std::int32_t, std::int32_t) const { return 0; }

void DrawRowMarker(const CPlaneWindow& window, int x, int y, int width, int rowHeight) {
    // For a row 24 high the line fills y + 22 to y + 24 and the bar y + 12 to y + 24.
    FillWindowRect(window, x, y + rowHeight - kMarkerLineHeight, width, kMarkerLineHeight, kRowMarkerColour);
    FillWindowRect(window, x, y + rowHeight / 2, kMarkerBarWidth, rowHeight / 2, kRowMarkerColour);
}

void DrawIcon(TextureSlot texture, const CPlaneWindow* window, int number, int x, int y, Colour colour) {
    if (number < 0) return;
    const int inset = window != nullptr ? kWindowIconInset : 0;
    const int left = x + inset, top = y + inset;
    // Only the last two digits choose the icon: 234 gives column 4, row 3.
    const int column = number % kIconColumns, row = number % 100 / kIconColumns;
    DrawCell(texture, window, {column * kIconCellSize, row * kIconCellSize, kIconCellSize, left, top}, colour);
    if (number < 100) return;
    // The badge sits on the lower half of the icon's left edge.
    const int badge = number / 100 - 1;
    // Number 234 gives badge 1, in column 1 of row 14; 1700 gives badge 16, which wraps to column
    // 0 of row 15.
    DrawCell(texture, window,
             {badge % kBadgeColumns * kBadgeCellSize, (kBadgeFirstRow + badge / kBadgeColumns) * kBadgeCellSize,
              kBadgeCellSize, left, top + kIconCellSize / 2},
             colour);
}

}  // namespace qm
