#pragma once
// A script controller for tests: the base interpreter with a recording
// ExecuteCommand, whose threads the script variables read (through the
// stand-in script world). It writes a per-frame trace: frame, thread id,
// command index, opcode and what the command led to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/script/EventController.h"

namespace qm::test {

class ScriptTestController final : public qm::CEventController {
public:
    ScriptTestController();
    ~ScriptTestController() override;

    // Assembles the source (event assembler) and loads it; fails the test on
    // an assembler error.
    bool LoadSource(std::string_view source);
    // Runs `frames` frames, tracing each.
    void Frames(int frames);

    struct Executed {
        std::int32_t threadId;
        std::int32_t opcode;
        std::string text;
        std::vector<std::int32_t> arguments;
    };
    std::vector<Executed> executed;  // commands handed to ExecuteCommand
    std::int32_t executeResult = -1; // what ExecuteCommand answers
    bool executeWaits = false;       // and whether it sets the wait flag
    std::vector<std::int32_t> endedIds;
    std::string trace;
    bool tracing = true;

protected:
    std::int32_t ExecuteCommand(qm::CEventThread& thread, bool& wait) override;
    void OnThreadEnd(qm::CEventThread& thread, qm::CEventThread* predecessor) override;
    void OnCommandRun(const qm::CEventThread& thread, const qm::CEventCommand& command, Step step,
                      std::int32_t result) override;
};

// Compares `text` with the committed golden file tests/field/script/goldens/NAME,
// or rewrites the file when QM_UPDATE_GOLDENS=1.
void ExpectGolden(const std::string& name, const std::string& text);
// The same for a golden file at a path below tests/; `what` names what the
// golden pins, for the failure's message.
void ExpectGoldenFile(const std::string& relativePath, const std::string& text, const std::string& what = "");

}  // namespace qm::test
