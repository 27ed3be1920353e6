/*
 * Holds the one platform object and the window globals, and puts each back to its program-start
 * values. The two resets are separate: CFramework::Reset leaves the window globals alone, and
 * ResetWindowGlobals leaves the object alone.
 */
#include "platform/Framework.h"

namespace qm {

CFramework g_Framework;

double g_WindowScale = 1.0;
bool g_TopmostWindow = false;
int g_ScreenWidth = 640;
int g_ScreenHeight = 480;

// Repeats the initialisers above by hand, so a changed default must be changed in both places.
void ResetWindowGlobals() {
    g_WindowScale = 1.0;
    g_TopmostWindow = false;
    g_ScreenWidth = 640;
    g_ScreenHeight = 480;
}

// The header's initialiser leaves these colours zero, hence the fill here and again in Reset.
CFramework::CFramework() { textColours.fill(0xff000000); }

CFramework::~CFramework() = default;

// Assigns field by field, so a member added to the class keeps its old value unless it is added
// here too.
void CFramework::Reset() {
    window = nullptr;
    device = nullptr;
    fontEngine = nullptr;
    clock = nullptr;
    VertexDepth = 0.5f;
    renderTarget = nullptr;
    renderWidth = renderHeight = 0;
    drawingStateWord = 0;
    renderState = RenderState{};
    for (CFontSlot& slot : fontSlots) slot = CFontSlot{};
    textColours.fill(0xff000000);
    // No slot has an open batch; one still open is forgotten here, not ended through EndTextBatch.
    currentFontSlot = -1;
    keyCounters.fill(0);
    mouseCounters.fill(0);
    mouseWheel = cursorX = cursorY = 0;
    joystickCounters.fill(0);
    keyDown.fill(false);
    mouseDown.fill(false);
    keyPressLatch.fill(false);
    mousePressLatch.fill(false);
    wheelAccumulated = clientCursorX = clientCursorY = 0;
    deviceReady = false;
    fullScreen = false;
    systemCursorShown = true;
    gamePointerDrawn = true;
    fontsUsable = true;
    windowActive = true;
    inputFocusState = InputFocus::Active;
    SceneSnapshotValid = false;
}

}  // namespace qm
