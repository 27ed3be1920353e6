#include "field/TutorialInput.h"

#include "platform/InputDevices.h"

namespace qm {

void CTutorialInput::Update() {
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = StepHoldCounter(buttons[i], scripted[i] != 0);
}

void CTutorialInput::Reset() {
    frame = 0;
    mouseX = g_GlobalInput.mouseX;
    mouseY = g_GlobalInput.mouseY;
    scripted.fill(0);
    targetX = 512;
    targetY = 384;
    stepCount = 24;
    buttons.fill(0);
}

}  // namespace qm
