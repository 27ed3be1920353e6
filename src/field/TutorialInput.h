#pragma once
// The tutorial's scripted input: a CInput whose buttons and cursor come from
// the tutorial's script instead of the devices. While the script holds the
// controls, g_Input points at it, so the game's logic reads its buttons and
// draws its random numbers from its own state; the frame driver still updates
// the global input (g_GlobalInput) from the devices every frame.
#include <array>
#include <cstdint>

#include "platform/Input.h"

namespace qm {

class CTutorialInput : public CInput {
public:
    // As CInput: its own random state, seeded from the calendar time.
    CTutorialInput() = default;

    // One frame of scripted input: the frame counter counts; each button reads
    // 1 while its held byte is set and 0 otherwise (a scripted button never
    // shows a held-frames count or the release value -1); the cursor glides a
    // 1 / (frames left) share of the way to its target.
    void Update() override;
    // The ordinary cursor, then the click marker beside it while
    // (frame counter / 16) is odd.
    void DrawCursor() override;

    // Takes over from the real input: the frame counter restarts, the cursor
    // starts at the global input's position and glides to the middle of the
    // screen in 24 frames; held bytes clear, every button 0.
    void Reset();

    // Button 0..21 reads 1 for this frame only. Other numbers change nothing.
    void Press(std::int32_t button);
    // Button 0..21 held (it reads 1 from the next update on) or let go.
    void Hold(std::int32_t button, bool held);
    // The cursor glides to (x, y) over `frames` updates (1: at once).
    void GlideTo(std::int32_t x, std::int32_t y, std::int32_t frames);

    std::int32_t frame = 0;
    std::int32_t targetX = 0;
    std::int32_t targetY = 0;
    std::int32_t framesLeft = 0;
    std::array<bool, kButtonCount> held{};
};

}  // namespace qm
