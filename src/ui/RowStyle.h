#pragma once
// The look every list row shares: its text colours, the hover box and row
// marker, the fonts, and where icons and text sit in a row. Catalogue records,
// list windows and menus all draw with these, so that one list reads like the
// next and a colour changes in one place.
#include "platform/Drawing.h"

namespace qm {

// --- Colours -----------------------------------------------------------------

// Plain row text.
inline constexpr Colour kRowTextColour = 0xff000000;
// A row that cannot be chosen now (greyed names, nothing held).
inline constexpr Colour kRowGreyedColour = 0xffb0b0b0;
// A darker grey: an achievement met at a lower level, section heading lines.
inline constexpr Colour kRowSubduedColour = 0xff808080;
// Accent colours of labels and tags.
inline constexpr Colour kRowGreenColour = 0xff008000;   // new, made, usual, control labels
inline constexpr Colour kRowRedColour = 0xffff0000;     // raised, rare, defeated
inline constexpr Colour kRowBlueColour = 0xff0000ff;    // marked items, hunt targets
inline constexpr Colour kRowOrangeColour = 0xffff8000;  // upgraded, special
inline constexpr Colour kRowPinkColour = 0xffff8080;
inline constexpr Colour kRowPurpleColour = 0xff800080;  // tactics changes
// Icons and pictures drawn as they are.
inline constexpr Colour kUntinted = 0xffffffff;

// A row's icon in the colour its list draws it with. The lists draw in 0, the
// default colour, which a window frame reads as its own colour: an icon reads
// it as its own colours too, where taken as a tint its zero alpha would hide it.
constexpr Colour RowIconColour(Colour listColour) { return listColour == 0 ? kUntinted : listColour; }

// The translucent box under a hovered or selected row.
inline constexpr Colour kHoverBoxColour = 0x8080ffb0;
// The line under a row and the bar on its left edge.
inline constexpr Colour kRowMarkerColour = 0xffddbb44;

// --- Fonts -------------------------------------------------------------------

inline constexpr int kRowFont = 0;       // row text
inline constexpr int kRowSmallFont = 2;  // labels and units beside it ("Lv.", "MP", tags)

// --- Geometry ----------------------------------------------------------------

inline constexpr int kOneLineRowHeight = 32;
inline constexpr int kRowLineHeight = 16;  // one line of row text, centred in its row
// Text from the row's left end, without and after an icon.
inline constexpr int kRowTextIndent = 6;
inline constexpr int kRowIconTextIndent = 32;
// The text's top in a one-line row.
inline constexpr int kRowTextTop = 8;
// Icon cells of the icon sheets, and the badge cells below them.
inline constexpr int kIconCellSize = 24;
inline constexpr int kBadgeCellSize = 16;

}  // namespace qm
