// The event-script loader and interpreter on any bytes: load, evaluate every
// argument of every command, start a thread at every label and one at the
// first command, and run 64 frames. Nothing may read outside the file or the
// records, loop without end or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <span>

#include "field/script/EventController.h"
#include "field/script/ScriptWorld.h"
#include "platform/Log.h"

namespace {

class FuzzController final : public qm::CEventController {
protected:
    std::int32_t ExecuteCommand(qm::CEventThread& thread, bool& wait) override {
        for (std::size_t i = 0; i < thread.current->arguments.size(); ++i) thread.current->Argument(i);
        wait = (thread.current->opcode & 1) != 0 && thread.waitCounter < 2;
        return -1;
    }
};

void Quiet(qm::LogLevel, const char*, void*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::SetLogSink(&Quiet, nullptr);
    FuzzController controller;
    controller.commandBudget = 512;
    controller.threadRecordCap = 64;
    qm::g_StandInScriptWorld.controller = &controller;
    if (controller.LoadEventScriptBytes(std::span<const std::uint8_t>(data, size), "fuzz input")) {
        for (const qm::CEventCommand& command : controller.Commands())
            for (std::size_t i = 0; i < command.arguments.size(); ++i)
                const_cast<qm::CEventCommand&>(command).Argument(i);
        for (const qm::CEventLabel& label : controller.Labels())
            controller.StartEventByTrigger(label.kind, label.number, nullptr);
        controller.SpawnScriptThread(nullptr, 0, 1, 2, nullptr);
        for (int frame = 0; frame < 64; ++frame) controller.RunScriptThreads();
    }
    qm::g_StandInScriptWorld.controller = nullptr;
    return 0;
}
