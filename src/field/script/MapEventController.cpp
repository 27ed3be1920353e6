#include "field/script/MapEventController.h"

#include "platform/Log.h"

namespace qm {

std::int32_t CMapEventController::ExecuteCommand(CEventThread& thread, bool&) {
    const std::int32_t opcode = thread.current != nullptr ? thread.current->opcode : -1;
    if (unbuilt_.insert(opcode).second)
        Log(LogLevel::Info, "event: map command %d is not built yet; it does nothing", static_cast<int>(opcode));
    return -1;
}

}  // namespace qm
