/*
 * Records a requested change of mode or map and later carries it out. ChangeMap only fills in the
 * shared request, so a mode can call it from its own Update without being deleted there.
 * ApplyModeChange frees the old heap mode, then makes g_MapMode or a new heap mode current.
 */
#include "game/Mode.h"

#include "field/MapMode.h"
#include "field/Tutorial.h"
#include "game/EndingMode.h"
#include "game/GameRecord.h"
#include "game/OPDemoMode.h"
#include "game/TitleMode.h"
#include "platform/Log.h"

namespace qm {

CMode* g_CurrentMode = nullptr;
CMode* g_HeapMode = nullptr;
CModeChangeRequest g_ModeChangeRequest;

void ChangeMap(std::int32_t target, std::int32_t source, std::int32_t entryArgument) {
    Log(LogLevel::Debug, "ChangeMap");
    CModeChangeRequest& request = g_ModeChangeRequest;
    request.sourceMap = source;
    request.target = target;
    request.entryArgument = entryArgument;
    request.pending = true;
    if (target < 0) {
        request.fadeCounter = 0;
        return;
    }
    // At 40 or more the last fade is over and a full one starts; a counter at 25 goes back to 19
    // instead.
    if (request.fadeCounter >= kFadeLength) {
        request.fadeCounter = 0;
        request.quickChange = false;
    } else {
        // A fade is still running: change in the next frame.
        request.fadeCounter = kFadeMidpoint - 1;
        request.quickChange = true;
    }
}

void ApplyModeChange(CModeChangeRequest& request, int phase) {
    // Cleared before the delete so that it does not point at freed memory.
    if (g_CurrentMode == g_HeapMode) g_CurrentMode = nullptr;
    delete g_HeapMode;
    g_HeapMode = nullptr;

    if (request.target >= 0) {
        g_GameRecord.macroRunState.mapEntered = 1;
        // A quick change enters the map in phase 1, a normal one in phase 0.
        if (static_cast<int>(request.quickChange) != phase) return;
        g_MapMode.EnterMap(request.target, request.entryArgument);
        g_CurrentMode = &g_MapMode;
        return;
    }

    // A heap mode shows at once from the darkest frame, without a fade-in.
    request.pending = false;
    // Being past kFadeLength, this lets the next map request start a full fade.
    request.fadeCounter = 255;
    switch (request.target) {
    case kTargetEnding:
        g_HeapMode = new CEndingMode();
        break;
    case kTargetOpeningDemo:
        delete g_Tutorial;
        g_Tutorial = nullptr;
        g_HeapMode = new COPDemoMode();
        break;
    case kTargetTitle:
        g_HeapMode = new CTitleMode();
        break;
    default:
        Log(LogLevel::Warning, "mode change to unknown target %d", request.target);
        break;
    }
    // Null after an unknown target.
    g_CurrentMode = g_HeapMode;
}

}  // namespace qm
