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
// event handling feeds them). However short a press is and whenever it falls,
// it counts as held until its counter has read 2, the shortest press held over
// frames: what acts on a button's second held frame (a map message closes
// there) answers every press. A press and its release can both arrive between
// two frames (a touchpad tap, a quick key tap on a slow frame, a scripted
// click): 1, 2, then -1. A press one read finds held and let go before the
// next: 1, 2, -1. A press on the frame after the same key's release steps up
// from -1: 0, 1, 2, -1. A press held longer counts as it is held. A press
// that comes while an earlier one still counts, before its release frame, is
// the same press: no counter reads 1 again without a -1 or 0 between.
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
