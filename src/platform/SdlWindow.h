#pragma once
// Pieces of the SDL window that tests pin without a window: the key table, the
// mapping of client positions to logical pixels and the joystick's axis range.
#include <array>
#include <cstdint>

namespace qm {

// Game key code (DirectInput DIK_* value, 0 = none) of an SDL scancode.
int GameKeyFromScancode(int scancode);

// Logical position of a client position. Windowed: the client position times
// the window scale (g_WindowScale, which divides the window's size), each
// truncated toward zero, as the game's cursor read does. Full screen: through
// the letterbox of the picture in the client area (positions on the bars fall
// outside the logical range; they are not clamped).
void MapClientToLogical(int clientX, int clientY, int clientWidth, int clientHeight,
                        int logicalWidth, int logicalHeight, bool fullScreen, double windowScale,
                        int& x, int& y);

// Client position of a logical position, the inverse of MapClientToLogical:
// the first client pixel that maps onto it (windowed: the logical position
// divided by the window scale, rounded up).
void MapLogicalToClient(int x, int y, int clientWidth, int clientHeight, int logicalWidth, int logicalHeight,
                        bool fullScreen, double windowScale, int& clientX, int& clientY);

// A joystick axis value of SDL (-32768..32767) in the game's range -1000..1000.
int JoystickAxisFromSdl(int sdlValue);

}  // namespace qm
