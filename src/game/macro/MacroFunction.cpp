#include "game/macro/MacroFunction.h"

#include <algorithm>

namespace qm {

void CMacroFunction::Reset() {
    enabled = true;
    function = 0;
    ClearParams();
}

void CMacroFunction::ClearParams() {
    firstParameter = 0;
    secondParameter = 0;
}

void CSchedule::Reset() {
    CMacroFunction::Reset();
    alarm = 0;
    macroOnStart = -1;
    macroOnEnd = -1;
    pauseOnStart = false;
}

void CSchedule::ClearParams() {
    CMacroFunction::ClearParams();
    lastState = false;
    alarmSounding = 0;
    alarmTimer = -1;
}

bool CMacro::NeedsConfirmation() const {
    return confirmBeforeRunning &&
           std::ranges::any_of(functions, [](const CMacroFunction& f) { return f.enabled && f.function != 0; });
}

void CMacro::Reset() {
    confirmBeforeRunning = false;
    for (CMacroFunction& function : functions) function.Reset();
}

}  // namespace qm
