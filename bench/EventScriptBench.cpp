// Event scripts: loading a 1 MiB script file (read and parsed into commands
// and expressions), and the interpreter's speed in a loop of If, Store and
// Goto (commands per second, shown as items per second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "field/script/EventController.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

using namespace qm;

class BenchController final : public CEventController {
protected:
    std::int32_t ExecuteCommand(CEventThread& /*thread*/, bool& /*wait*/) override { return -1; }
};

void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
}
// Flag[index]
void PutFlag(std::vector<std::uint8_t>& out, std::int32_t index) {
    PutInt(out, -110);
    PutInt(out, index);
    out.push_back(0);
}

// Commands a 1 MiB file holds: Store Flag[i], Flag[i] + 7 * Rand, and every
// eighth a SetMes with a 40-byte text; 16 labels.
std::vector<std::uint8_t> MegabyteScript() {
    std::vector<std::uint8_t> out;
    for (int label = 0; label < 16; ++label) {
        PutInt(out, 2);
        PutInt(out, label);
        PutInt(out, 0);
        PutInt(out, label * 100);
    }
    PutInt(out, 0);
    for (int command = 0; out.size() < (1u << 20) - 64; ++command) {
        if (command % 8 == 7) {
            PutInt(out, 101);
            for (int i = 0; i < 40; ++i) out.push_back(static_cast<std::uint8_t>('a' + i % 26 + 0x40));
            out.push_back(0x40);
            PutInt(out, command);
            out.push_back(0);
            continue;
        }
        PutInt(out, 10);
        PutFlag(out, command % 160);
        out.push_back(0);
        PutFlag(out, command % 160);
        out.push_back(1);
        PutInt(out, 7);
        out.push_back(3);
        PutInt(out, -20);
        out.push_back(0);
    }
    PutInt(out, 0);
    return out;
}

void Quiet(LogLevel, const char*, void*) {}

void BM_LoadMegabyteScript(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillmarch-event-bench";
    std::filesystem::create_directories(folder);
    SetGameFolder(folder);
    const std::vector<std::uint8_t> bytes = MegabyteScript();
    WriteGameFile("data_r\\event\\event0001", bytes);
    BenchController controller;
    for (auto _ : state) {
        const bool loaded = controller.LoadEventScript("data_r\\event\\event0001");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["commands"] = static_cast<double>(controller.Commands().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadMegabyteScript)->Unit(benchmark::kMillisecond);

void BM_IfStoreGotoLoop(benchmark::State& state) {
    // 0: If Flag[0], -1, 0, 3   1: Store Flag[0], Flag[0] + 1   2: Goto 0   3: End
    std::vector<std::uint8_t> out;
    PutInt(out, 0);
    PutInt(out, 5);
    PutFlag(out, 0);
    out.push_back(0);
    for (std::int32_t value : {-1, 0, 3}) {
        PutInt(out, value);
        out.push_back(0);
    }
    PutInt(out, 10);
    PutFlag(out, 0);
    out.push_back(0);
    PutFlag(out, 0);
    out.push_back(1);
    PutInt(out, 1);
    out.push_back(0);
    PutInt(out, 2);
    PutInt(out, 0);
    out.push_back(0);
    PutInt(out, 1);
    PutInt(out, 0);
    SetLogSink(&Quiet, nullptr);  // the budget's one log line
    BenchController controller;
    controller.LoadEventScriptBytes(out, "loop");
    controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
    // Each frame runs the thread until the budget holds it.
    for (auto _ : state) controller.RunScriptThreads();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * CEventController::kCommandBudget);
    SetLogSink(nullptr, nullptr);
}
BENCHMARK(BM_IfStoreGotoLoop)->Unit(benchmark::kMillisecond);

}  // namespace
