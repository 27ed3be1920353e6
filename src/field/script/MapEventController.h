#pragma once
// The map's event controller: runs the map's script with the control-flow
// commands of the base. Stand-in until the map commands are built: every
// map opcode does nothing and is done (-1); the first use of each opcode
// number logs that it is not built yet.
#include <cstdint>
#include <set>

#include "field/script/EventController.h"

namespace qm {

class CMapEventController final : public CEventController {
public:
    // The opcodes met so far that have no command yet.
    const std::set<std::int32_t>& UnbuiltOpcodes() const { return unbuilt_; }

protected:
    std::int32_t ExecuteCommand(CEventThread& thread, bool& wait) override;

private:
    std::set<std::int32_t> unbuilt_;
};

}  // namespace qm
