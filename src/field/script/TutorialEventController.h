#pragma once
// The tutorial's event controller: runs a tutorial script with the
// control-flow commands of the base and the tutorial's own commands (messages,
// titles, pictures, flash boxes, the scripted cursor and buttons, the camera).
// Every other command, the map's included, does nothing here and the thread
// goes on: a lesson cannot change the game through a map command.
#include <cstdint>

#include "field/script/EventController.h"

namespace qm {

class CTutorial;

class CTutorialEventController final : public CEventController {
public:
    explicit CTutorialEventController(CTutorial& owner) : owner_(owner) {}

protected:
    std::int32_t ExecuteCommand(CEventThread& thread, bool& wait) override;

private:
    // The message waits for the real decide button (never the scripted one).
    void SetMes(CEventThread& thread, bool& wait);

    CTutorial& owner_;
};

}  // namespace qm
