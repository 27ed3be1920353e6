/*
 * Draws one centred text and requests the title on Decide, unless a change is pending, whose fade
 * would restart.
 */
#include "game/OPDemoMode.h"

#include "platform/Input.h"
#include "platform/Text.h"

namespace qm {

void COPDemoMode::Update() {
    if (g_Input->buttons[Button::Decide] == 1 && !g_ModeChangeRequest.pending)
        ChangeMap(kTargetTitle, 0, 0);
}

void COPDemoMode::Draw() { DrawString(4, 0, 300, 1024, 100, "Quillmarch", TextFormat::Centre, 0xffffffff); }

}  // namespace qm
