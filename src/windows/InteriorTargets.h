#pragma once
// Small helpers of the windows that place their content by the interior's
// coordinates: text that ends at an interior x, and whether the mouse is over
// an interior rectangle (hovered boxes and click targets).
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/PlaneWindow.h"

namespace qm {

inline constexpr int kInteriorOffset = 16;  // the interior origin from the window's corner

// Text right-aligned so that it ends at interior x `right`.
inline void DrawWindowTextEndingAt(const CPlaneWindow& window, int fontSlot, const char* text, int right, int y,
                                   Colour colour) {
    DrawWindowText(window, fontSlot, text, window.width - kWindowInteriorInset - right, y, colour,
                   TextFormat::Right);
}

// Whether the mouse lies in the interior rectangle (x, y, w, h).
inline bool MouseInInterior(const CPlaneWindow& window, int x, int y, int w, int h) {
    const int left = static_cast<int>(window.x) + kInteriorOffset + x;
    const int top = static_cast<int>(window.y) + kInteriorOffset + y;
    return g_Input->IsMouseInRect(left, left + w, top, top + h);
}

}  // namespace qm
