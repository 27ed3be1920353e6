#include "platform/InputDevices.h"

#include "platform/Framework.h"
#include "platform/Window.h"

namespace qm {
namespace {

template <typename Counters, typename Down>
void StepAll(Counters& counters, const Down& down) {
    for (std::size_t i = 0; i < counters.size(); ++i) counters[i] = StepHoldCounter(counters[i], down[i]);
}

void ClearAll(CFramework& fw) {
    fw.keyCounters.fill(0);
    fw.mouseCounters.fill(0);
    fw.joystickCounters.fill(0);
    fw.mouseWheel = 0;
    fw.wheelAccumulated = 0;
}

}  // namespace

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
    StepAll(fw.keyCounters, fw.keyDown);
    StepAll(fw.mouseCounters, fw.mouseDown);
    fw.mouseWheel = fw.wheelAccumulated;
    fw.wheelAccumulated = 0;
    if (fw.window != nullptr) fw.window->ClientToLogical(fw.clientCursorX, fw.clientCursorY, fw.cursorX, fw.cursorY);
}

}  // namespace qm
