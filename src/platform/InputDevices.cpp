#include "platform/InputDevices.h"

#include "platform/Framework.h"
#include "platform/Window.h"

namespace qm {
namespace {

template <typename Counters, typename Down>
void StepAll(Counters& counters, const Down& down) {
    for (std::size_t i = 0; i < counters.size(); ++i) counters[i] = StepHoldCounter(counters[i], down[i]);
}

// The held count every press reaches before its release frame: what acts on a
// button's second held frame (a map message closes there) must answer the
// shortest press too.
constexpr int kShortestPressCount = 2;

// Steps the counters of keys or buttons that are held, or were pressed and
// have not yet counted up to the shortest press.
template <typename Counters, typename Flags, typename Latches>
void StepLatched(Counters& counters, const Flags& held, Latches& latched) {
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] = StepHoldCounter(counters[i], held[i] || latched[i]);
        latched[i] = latched[i] && counters[i] < kShortestPressCount;
    }
}

template <typename Flags, typename Latches>
void Note(Flags& held, Latches& latched, int index, bool down) {
    if (index < 0 || index >= static_cast<int>(held.size())) return;
    held[static_cast<std::size_t>(index)] = down;
    if (down) latched[static_cast<std::size_t>(index)] = true;
}

void ClearAll(CFramework& fw) {
    fw.keyCounters.fill(0);
    fw.mouseCounters.fill(0);
    fw.joystickCounters.fill(0);
    fw.keyPressLatch.fill(false);
    fw.mousePressLatch.fill(false);
    fw.mouseWheel = 0;
    fw.wheelAccumulated = 0;
}

}  // namespace

std::array<bool, kJoystickPseudoButtons> JoystickPseudoButtons(const JoystickState& state) {
    std::array<bool, kJoystickPseudoButtons> down{};
    down[0] = state.x < -kJoystickAxisThreshold;
    down[1] = state.y < -kJoystickAxisThreshold;
    down[2] = state.x > kJoystickAxisThreshold;
    down[3] = state.y > kJoystickAxisThreshold;
    for (int i = 0; i < 32; ++i) down[static_cast<std::size_t>(4 + i)] = ((state.buttons >> i) & 1U) != 0;
    return down;
}

void NoteKeyEvent(int key, bool down) {
    // Key code 0 is no key.
    if (key != 0) Note(g_Framework.keyDown, g_Framework.keyPressLatch, key, down);
}

void NoteMouseButtonEvent(int button, bool down) {
    Note(g_Framework.mouseDown, g_Framework.mousePressLatch, button, down);
}

void ReleaseHeldInput() {
    CFramework& fw = g_Framework;
    fw.keyDown.fill(false);
    fw.mouseDown.fill(false);
    fw.keyPressLatch.fill(false);
    fw.mousePressLatch.fill(false);
}

void PlaceSystemCursor(int x, int y) {
    if (g_Framework.window != nullptr) g_Framework.window->PlaceCursor(x, y);
}

void UpdateInputDevices() {
    CFramework& fw = g_Framework;
    switch (fw.inputFocusState) {
    case InputFocus::Inactive:
        ClearAll(fw);
        return;
    case InputFocus::JustActivated:
        fw.inputFocusState = InputFocus::Active;
        break;
    case InputFocus::Active:
        break;
    }
    StepLatched(fw.keyCounters, fw.keyDown, fw.keyPressLatch);
    StepLatched(fw.mouseCounters, fw.mouseDown, fw.mousePressLatch);
    fw.mouseWheel = fw.wheelAccumulated;
    fw.wheelAccumulated = 0;
    if (fw.window != nullptr) fw.window->ClientToLogical(fw.clientCursorX, fw.clientCursorY, fw.cursorX, fw.cursorY);
    // The joystick is read as a state, not from events. Without one (or once
    // it is unplugged) every pseudo-button counts as up, so held counters end
    // with their release frame.
    JoystickState joystick;
    if (fw.window == nullptr || !fw.window->ReadJoystick(joystick)) joystick = JoystickState{};
    StepAll(fw.joystickCounters, JoystickPseudoButtons(joystick));
}

}  // namespace qm
