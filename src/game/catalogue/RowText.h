#pragma once
// printf-style formatting of the short texts that list rows show.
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

// The x that right-aligned window text (TextFormat::Right) takes to end at
// the right end of the row from `x`, `width` wide.
inline int RowRightMargin(const CPlaneWindow& window, int x, int width) { return window.width - 24 - (x + width); }

}  // namespace qm
