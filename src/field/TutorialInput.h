#pragma once
// The tutorial's scripted input: a CInput whose buttons come from
// the tutorial's script instead of the devices. While the tutorial runs,
// g_Input points at it, so the game's logic reads its buttons and draws its
// random numbers from its own state; the frame driver still updates the global
// input (g_GlobalInput) from the devices every frame.
#include <array>
#include <cstdint>

#include "platform/Input.h"

namespace qm {

class CTutorialInput : public CInput {
public:
    // As CInput: its own random state, seeded from the calendar time.
    CTutorialInput() = default;

    // The minimal scripted update: each of the 22 scripted bytes drives its
    // button as a key drives its hold counter (a non-zero byte counts as held:
    // 1 on the first frame, then 2, 3...; when it drops to 0 the button shows
    // -1 for one frame, then 0). Nothing else changes: the frame counter, the
    // target point, the step count and the cursor are left to the tutorial.
    void Update() override;

    // Prepares the scripted input: frame counter 0, position = the global
    // input's position, scripted bytes 0, target (512, 384), step count 24,
    // all 22 buttons 0.
    void Reset();

    std::int32_t frame = 0;
    std::array<std::uint8_t, kButtonCount> scripted{};
    std::int32_t targetX = 512;
    std::int32_t targetY = 384;
    std::int32_t stepCount = 24;
};

}  // namespace qm
