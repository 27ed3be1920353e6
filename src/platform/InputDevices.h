#pragma once
// The raw input layer: once a frame, what the window's events say is held down
// becomes the framework's hold counters (frames held, -1 on the frame after
// release, then 0), and the joystick the window reports is read into its 36
// counters. Everything reads 0 while the window has no focus.
#include <array>

namespace qm {

struct JoystickState;

void UpdateInputDevices();

// One step of a hold counter.
constexpr int StepHoldCounter(int counter, bool down) {
    if (down) return counter + 1;
    return counter > 0 ? -1 : 0;
}

inline constexpr int kJoystickPseudoButtons = 36;
inline constexpr int kJoystickAxisThreshold = 500;

// The joystick's pseudo-buttons: 0 x below -500, 1 y below -500, 2 x above 500,
// 3 y above 500, 4..35 buttons 0..31.
std::array<bool, kJoystickPseudoButtons> JoystickPseudoButtons(const JoystickState& state);

}  // namespace qm
