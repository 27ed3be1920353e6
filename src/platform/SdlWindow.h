#pragma once
// Pieces of the SDL window that tests pin without a window: the key table and
// the mapping of client positions to logical pixels.
#include <array>
#include <cstdint>

namespace qm {

// Game key code (DirectInput DIK_* value, 0 = none) of an SDL scancode.
int GameKeyFromScancode(int scancode);

// Logical position of a client position. Windowed: scaled by logical / client
// size. Full screen: through the letterbox of the picture in the client area
// (positions on the bars fall outside the logical range; they are not clamped).
void MapClientToLogical(int clientX, int clientY, int clientWidth, int clientHeight,
                        int logicalWidth, int logicalHeight, bool fullScreen, int& x, int& y);

}  // namespace qm
