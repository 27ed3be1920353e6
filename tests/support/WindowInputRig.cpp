/*
 * Prepares the shared global state that window tests read, binding the rig's own recording device
 * to the framework, and resets it at both ends of the rig's life.
 */
#include "support/WindowInputRig.h"

#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/GameHarness.h"

namespace qm::test {

WindowInputRig::WindowInputRig() {
    // The reset runs first, so it cannot undo the settings below.
    ResetGlobals();
    g_SeVolumeOption = 0;
    g_Framework.device = &device;
    g_Framework.VertexDepth = 1.0f;
    AddTexture(g_SystemTexture, device.CreateTexture(256, 256, {}), "system", 256, 256, false, 0);
    PlaceMouse(0, 0);
}

WindowInputRig::~WindowInputRig() { ResetGlobals(); }

void PlaceMouse(int x, int y, int movement) {
    g_Input->mouseX = g_Input->restingX = x;
    g_Input->mouseY = g_Input->restingY = y;
    g_Input->movement = movement;
}

}  // namespace qm::test
