// Two costs of the map's commands. BM_BlockScriptFrame: a whole map frame
// (update and draw, on the real GL device; run with LP_NUM_THREADS=2) of the
// sample hill while a script adds a block every frame, so that the corner
// map is drawn anew each frame. BM_SearchMapChip256: one SearchMapChip over a
// 256 x 256 map that holds no such chip, so that every tile is read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/script/ScriptWorld.h"
#include "game/record/GameRecord.h"
#include "MapDataWriter.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "SampleMaps.h"

namespace {

using namespace qm;

constexpr std::int32_t kHillMap = 6;
constexpr std::int32_t kWideMap = 7;
constexpr int kMiniMapOption = 20;

void Quiet(LogLevel, const char*, void*) {}

// A map of the given sample (or a 256 x 256 one) entered in a folder of its
// own, with the script loaded and one thread at its first command.
class ScriptedMap {
public:
    ScriptedMap(std::int32_t number, const std::string& script) {
        SetLogSink(&Quiet, nullptr);
        folder_ = std::filesystem::temp_directory_path() / "qm-map-commands-bench";
        std::filesystem::create_directories(folder_);
        SetGameFolder(folder_);
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
        if (number == kWideMap) {
            tools::MapDataWriter wide(256, 256, 1);
            wide.Fill(0, 0, 0, 256, 256, 1);
            WriteGameFile(MakeDataPath(name).c_str(), wide.Bytes());
        } else {
            for (const auto& [sample, writer] : tools::SampleMaps())
                if (sample == number) WriteGameFile(MakeDataPath(name).c_str(), writer.Bytes());
        }
        g_Input = &g_GlobalInput;
        g_Input->mouseX = 512;
        g_Input->mouseY = 384;
        map_ = std::make_unique<CMapMode>();
        map_->Setup(false);
        map_->EnterMap(number, 0);
        map_->eventController.soundHook = [](std::int32_t) {};
        const tools::AsmResult assembled = tools::AssembleEventScript(script);
        map_->eventController.LoadEventScriptBytes(assembled.bytes, "bench");
    }
    ~ScriptedMap() {
        map_.reset();
        g_GameRecord = *std::make_unique<CGameRecord>();
        std::filesystem::remove_all(folder_);
        SetLogSink(nullptr, nullptr);
    }
    CMapMode& Map() { return *map_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<CMapMode> map_;
};

void BM_BlockScriptFrame(benchmark::State& state) {
    if (bench::SharedBenchDevice() == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    bench::DeviceLoan loan;
    loan.Lend(bench::SharedBenchDevice());
    g_GameRecord.OptionWord(kMiniMapOption) = 1;
    ScriptedMap scene(kHillMap, "top: Store Flag[1], Rand % 36 + 2\n"
                                "Store Flag[2], Rand % 36 + 2\n"
                                "SetBlock 3, Flag[1], Flag[2], Flag[1], Flag[2]\n"
                                "Wait 1\nGoto top\n");
    CMapMode& map = scene.Map();
    // The set piece of the entry, if any, is over: the corner map is drawn.
    map.entryTimer = 0;
    map.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
    const auto blocksBefore = static_cast<std::int64_t>(map.blocks.size());
    const bench::DrawCheck drawn(bench::SharedBenchDevice());
    std::int64_t redraws = 0;
    for (auto _ : state) {
        map.Update();
        const bool changed = map.blocksChanged != 0;
        BeginFrame();
        map.Draw();
        EndFrame();
        redraws += changed && map.blocksChanged == 0 ? 1 : 0;
        bench::SharedBenchDevice()->Finish();
    }
    state.counters["blocks_added"] = static_cast<double>(static_cast<std::int64_t>(map.blocks.size()) - blocksBefore);
    state.counters["minimap_redraws"] = static_cast<double>(redraws);
    drawn.Require(state);
}

void BM_SearchMapChip256(benchmark::State& state) {
    ScriptedMap scene(kWideMap, "Store Flag[1], 0\nStore Flag[2], 0\nSearchMapChip 999, 0, Flag[1], Flag[2], -1\n");
    CMapMode& map = scene.Map();
    for (auto _ : state) {
        map.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
        map.eventController.RunScriptThreads();
    }
    state.counters["tiles"] = static_cast<double>(map.width) * map.height;
}

BENCHMARK(BM_BlockScriptFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchMapChip256)->Unit(benchmark::kMicrosecond);

}  // namespace
