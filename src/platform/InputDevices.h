#pragma once
// The raw input layer: once a frame, what the window's events say is held down
// becomes the framework's hold counters (frames held, -1 on the frame after
// release, then 0), and the joystick the window reports is read into its 36
// counters. Everything reads 0 while the window has no focus.
#include <array>

namespace qm {

struct JoystickState;

void UpdateInputDevices();

// Key and mouse-button events as the raw read keeps them (the frame loop's
// event handling feeds them). A press counts on the next read even when its
// release arrives before it: a touchpad tap, a quick key tap on a slow frame
// or a scripted click sends both between two frames, and a read of the held
// state alone would never see it. Such a tap counts as held for that read and
// the next (1, 2, then -1), as the shortest press a hand holds over frames:
// what acts on a button's second held frame (a map message closes there)
// answers a tap too. A press still held at the read counts as it is held.
void NoteKeyEvent(int key, bool down);
void NoteMouseButtonEvent(int button, bool down);
// Lets go of every key and button at once, latched presses included (the
// window lost the focus).
void ReleaseHeldInput();

// Puts the system cursor on a logical point through the window (its scale
// and letterbox), where the next raw read finds it.
void PlaceSystemCursor(int x, int y);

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
