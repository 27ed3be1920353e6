#pragma once
// The raw input layer: once a frame, what the window's events say is held down
// becomes the framework's hold counters (frames held, -1 on the frame after
// release, then 0). Everything reads 0 while the window has no focus.

namespace qm {

void UpdateInputDevices();

// One step of a hold counter.
constexpr int StepHoldCounter(int counter, bool down) {
    if (down) return counter + 1;
    return counter > 0 ? -1 : 0;
}

}  // namespace qm
