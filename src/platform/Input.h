#pragma once
// The game's view of input: 22 logical buttons, each fed by up to two keys
// (and, for the first four, a mouse button), the cursor in logical pixels and
// the game's random-number state. The joystick's counters stay in the raw layer
// (g_Framework.joystickCounters): no logical button reads them.
#include <array>
#include <cstdint>

#include "platform/Random.h"

namespace qm {

inline constexpr int kButtonCount = 22;

// Logical buttons with a meaning of their own.
namespace Button {
inline constexpr int Decide = 0;       // left click, C
inline constexpr int Cancel = 1;       // right click, Z
inline constexpr int Left = 4, Up = 5, Right = 6, Down = 7;
inline constexpr int DecideKey = 8;    // Space
inline constexpr int Escape = 9;
inline constexpr int FirstMacro = 10;  // 1..9, 0 and the keypad digits
inline constexpr int Shift = 20;
inline constexpr int Ctrl = 21;
}  // namespace Button

// The pointer's last column and row: it never leaves the 1024 x 768 screen.
inline constexpr std::int32_t kCursorRight = 1023;
inline constexpr std::int32_t kCursorBottom = 767;

class CInput {
public:
    // Seeds the random state from the calendar time (seconds, low 32 bits) and
    // discards 500,000 draws; movement threshold 8.
    CInput();
    virtual ~CInput() = default;
    CInput(const CInput&) = default;
    CInput& operator=(const CInput&) = default;

    // The 22 buttons from the key table and the raw counters, then the cursor
    // clamped to 0..1023 x 0..767 and the movement of this frame.
    virtual void Update();
    // The cursor picture (system texture, source (32, 0), 32 x 32) at the mouse position.
    virtual void DrawCursor();

    void UpdateMouseMove(int oldX, int oldY);
    // x0 <= x < x1 and y0 <= y < y1 on the clamped position.
    bool IsMouseInRect(int x0, int x1, int y0, int y1) const;

    std::int32_t reserved = 0;
    std::array<std::int32_t, kButtonCount> buttons{};
    DsfmtState random;  // drawn from by RandInt and RandDouble while g_Input points here
    std::int32_t movementThreshold = 8;
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    std::int32_t movement = 0;  // squared distance moved last frame; -1 in the frame it stopped
    std::int32_t restingX = 0;
    std::int32_t restingY = 0;
};

extern CInput g_GlobalInput;  // the one real input object
extern CInput* g_Input;       // the current input (the tutorial may substitute its own)

// The real input as at program start (nothing held, a freshly seeded random
// state) and current again.
void ResetInput();

}  // namespace qm
