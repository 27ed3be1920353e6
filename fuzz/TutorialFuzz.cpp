// The tutorial's commands on any arguments: the input becomes a lesson of
// tutorial commands (and a few map commands, which must do nothing) with
// arguments of any size, assembled by the event assembler and run for 120
// frames over the game's map. Nothing may read or write outside the lesson's
// records or the 22 buttons, overflow, or hang; the real input must be
// current again once the lesson is gone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSetup.h"
#include "event_asm/EventAssembler.h"
#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "platform/Input.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

struct Command {
    const char* keyword;
    bool text;
    int arguments;
};

constexpr Command kCommands[] = {
    {"SetMes", true, 1},      {"TExit", false, 0},      {"TTitle", true, 0},        {"TSetMesAS", true, 1},
    {"TSetImg", false, 5},    {"TDelImg", false, 0},    {"TGetCtrl", false, 1},     {"TMouseMove", false, 4},
    {"TMouseClick", false, 1}, {"TFlashBox", false, 5}, {"TDelMes", false, 0},      {"TSetScroll", false, 1},
    {"TSetCamera", false, 2}, {"TMouseMoveObj", false, 2}, {"TEndTutorial", false, 0}, {"TPutKey", false, 2},
    {"TPause", false, 1},     {"GetItem", false, 2},    {"SetBlock", false, 5},     {"Wait", false, 1},
};

std::int32_t AnyArgument(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return in.ConsumeIntegral<std::int32_t>();
    case 1: return in.ConsumeIntegralInRange<std::int32_t>(-2, 30);
    default: return in.ConsumeIntegralInRange<std::int32_t>(-100, 1100);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        qm::fuzz::StartGame();
        return true;
    }();
    (void)started;
    FuzzedDataProvider in(data, size);
    std::string source;
    const int count = in.ConsumeIntegralInRange<int>(1, 48);
    for (int i = 0; i < count; ++i) {
        const Command& command = kCommands[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kCommands) - 1)];
        source += command.keyword;
        source += ' ';
        bool first = true;
        if (command.text) {
            source += '"' + std::string(in.ConsumeIntegralInRange<std::size_t>(0, 80), 'a') + '"';
            first = false;
        }
        for (int a = 0; a < command.arguments; ++a) {
            std::int32_t value = AnyArgument(in);
            // A long wait only slows the run; -1 and 1 give it some way.
            if (std::string(command.keyword) == "Wait") value = value % 8;
            source += (first ? "" : ", ") + std::to_string(value);
            first = false;
        }
        source += '\n';
    }
    source += "End\n";
    const qm::tools::AsmResult script = qm::tools::AssembleEventScript(source);
    if (!script.ok) return 0;

    qm::g_MapMode.zoom = 1.0;
    qm::g_Tutorial = std::make_unique<qm::CTutorial>();
    qm::CTutorial& tutorial = *qm::g_Tutorial;
    tutorial.controller.commandBudget = 512;
    if (tutorial.controller.LoadEventScriptBytes(script.bytes, "fuzz lesson")) {
        tutorial.controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
        for (int frame = 0; frame < 120; ++frame) {
            tutorial.Update();
            for (const std::int32_t button : tutorial.input.buttons) Require(button == 0 || button == 1);
            Require(tutorial.title[qm::CTutorial::kTitleBytes] == '\0');
            Require(qm::g_MapMode.zoom >= 1.0);
        }
    }
    qm::g_Tutorial.reset();
    Require(qm::g_Input == &qm::g_GlobalInput);
    qm::g_MapMode.inputLock = 0;
    qm::g_MapMode.pauseFlag = 0;
    return 0;
}
