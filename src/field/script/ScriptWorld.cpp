#include "field/script/ScriptWorld.h"

#include "field/script/EventController.h"
#include "field/script/EventExpr.h"

namespace qm {

CEventThread* CStandInScriptWorld::RunningThread() const {
    return controller != nullptr ? controller->RunningThread() : nullptr;
}

CStandInScriptWorld g_StandInScriptWorld;
IScriptWorld* g_ScriptWorld = &g_StandInScriptWorld;

void ResetScriptRegisters() {
    g_EventRet = 0;
    g_EventCommandIndex = 0;
    // Clearing also drops the controller, so RunningThread gives null afterwards.
    g_StandInScriptWorld.Clear();
    g_ScriptWorld = &g_StandInScriptWorld;
}

}  // namespace qm
