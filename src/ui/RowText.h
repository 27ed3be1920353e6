#pragma once
// Text of list rows: printf-style formatting of the short texts rows show, and
// where right-aligned columns of a row land.
#include <cstdio>
#include <string>

#include "ui/PlaneWindow.h"

namespace qm {

template <typename... Arguments>
std::string FormatRowText(const char* format, const Arguments&... arguments) {
    char text[256];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

// Right-aligned window text (TextFormat::Right) ends kWindowInteriorInset + x
// before the window's right edge, so a row's columns are placed from these.

// The x at which right-aligned text ends at the right end of the row from
// `x`, `width` wide.
inline int RowRightMargin(const CPlaneWindow& window, int x, int width) {
    return window.width - kWindowInteriorInset - (x + width);
}
// The base of a row's right-aligned columns: text right-aligned at
// RowRightBase(...) + n ends n + kWindowInteriorInset pixels before the row's right end.
inline int RowRightBase(const CPlaneWindow& window, int x, int width) { return window.width - x - width; }

}  // namespace qm
