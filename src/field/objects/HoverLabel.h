#pragma once
// The name an object of the map shows beside the pointer while the player
// points at it: drawn while the object information window is shown and not
// yet past its opening (white, then black from its sixth frame), and only
// where the text's top-left point lies on the screen.
namespace qm {

class CPlaneWindow;

// Pixels the label's top-left stands left of and above the pointer.
inline constexpr int kHoverLabelLeft = 24;
inline constexpr int kHoverLabelAbove = 44;

// One line of label text whose top-left stands `left` pixels left of and
// `above` pixels above the pointer.
void DrawHoverText(const CPlaneWindow& window, const char* text, int left, int above);
// The height of a label line.
int HoverTextLineHeight(const char* text);

}  // namespace qm
