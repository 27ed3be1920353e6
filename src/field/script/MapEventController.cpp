/*
 * Starts the tutorial script for opcode 133 and lets other opcodes pass without effect, noting
 * each in the log once.
 */
#include "field/script/MapEventController.h"

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "platform/Log.h"

namespace qm {

std::int32_t CMapEventController::ExecuteCommand(CEventThread& thread, bool&) {
    const std::int32_t opcode = thread.current != nullptr ? thread.current->opcode : -1;
    if (opcode == 133) {  // SetTutorial
        CEventCommand& command = *thread.current;
        StartTutorialScript(g_MapMode, command.Argument(0), command.Argument(1), command.Argument(2));
        return -1;
    }
    // insert tells whether the opcode is new, so a script that loops on it logs a single line.
    if (unbuilt_.insert(opcode).second)
        Log(LogLevel::Info, "event: map command %d is not built yet; it does nothing", static_cast<int>(opcode));
    return -1;
}

}  // namespace qm
