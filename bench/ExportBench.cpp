// The adventure-record export of a full record: every class opened with
// every skill of its list learned to the top, every item, request and
// status known, every enemy found in every region it lives in with every
// piece of it revealed. Each page is a step of the export menu, one frame
// of the game: its time is that frame's, and the most heap it held at once
// beyond what was held before it is what the step adds to the game's
// memory. The whole run is measured too, from the snapshot on; and the
// sample game's export as the menu runs it, for its longest main-thread step.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "app/GlobalObjects.h"
#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/save/LoadGame.h"
#include "platform/Files.h"
#include "platform/Cp932.h"

namespace {

using namespace qm;

constexpr int kJobHelpFlag = 260;  // help flag 260 + class: the class is known

void FillFullRecord(CGameRecord& record) {
    record.ResetOwnState();
    record.clock = 5 * 43200;  // the start of year 1005
    for (int job = 0; job < kPlayerJobCount; ++job) {
        record.jobUnlocked[static_cast<std::size_t>(job)] = 1;
        record.helpFlags[static_cast<std::size_t>(kJobHelpFlag + job)] = 1;
        UpdateJobSkills(record, job);
        for (CNumber& level : record.skillLevels[static_cast<std::size_t>(job)]) level.Set(kSkillLevelCount);
    }
    record.obtainedFlags.fill(1);
    record.skillsSeen.fill(1);
    record.autoSkillsSeen.fill(1);
    record.statusesSeen.fill(1);
    record.regionFlags.fill(1);
    for (std::vector<std::uint8_t>& marks : record.regionEnemyMarks) marks.assign(marks.size(), 1);
    for (std::size_t enemy = 0; enemy < g_EnemyJobTable.size(); ++enemy) {
        CEnemyOpenData& info = record.enemyInfo[enemy];
        info.OpenAll();
        info.defeatCount = 20;
        info.defeatPoints = 3 * g_EnemyJobTable[enemy].highThreshold + 1;
    }
    for (CEnemySubTactOpenData& set : record.subTacticsInfo) set.flags.fill(1);
    record.soulCraftOpen = 1;
    record.partsCraftOpen = 1;
    record.rareDropsShown = 1;
}

// The steps of the export, in its order: each page only reads what the
// pages before it collected.
struct PageStep {
    const char* name;
    void (*write)(CAdventureDataExporter&);
};
constexpr PageStep kPages[] = {
    {"record", WriteRecordPage},         {"achievement", WriteAchievementPage},
    {"member", WriteMemberPage},         {"class", WriteClassPage},
    {"equip", WriteEquipPage},           {"enemy", WriteEnemyPage},
    {"rare drops", CollectRareDropSources}, {"mat", WriteMaterialPage},
    {"cskill", WriteComSkillPage},       {"askill", WriteAutoSkillPage},
};

class ExportBench {
public:
    ExportBench() { FillFullRecord(g_GameRecord); }
    ~ExportBench() { g_GameRecord.ResetOwnState(); }

    // A new folder, so the frame files are written as on a first export.
    static void RemoveFolder() {
        std::error_code error;
        std::filesystem::remove_all(GameFolder() / Cp932ToUtf8(kExportFolderName), error);
    }

private:
    bench::TempGame game_;
};

void ReportHeap(benchmark::State& state, long peakBytes, long allocations) {
    state.counters["peak_heap_KiB"] = static_cast<double>(peakBytes) / 1024.0;
    state.counters["allocs"] = static_cast<double>(allocations);
}

// One page: the exporter stepped to it unmeasured (the folder first), then
// the page alone.
void BM_ExportPage(benchmark::State& state) {
    const auto page = static_cast<std::size_t>(state.range(0));
    ExportBench fixture;
    state.SetLabel(kPages[page].name);
    long peak = 0, allocations = 0;
    std::optional<CAdventureDataExporter> exporter;
    for (auto _ : state) {
        state.PauseTiming();
        exporter.reset();
        ExportBench::RemoveFolder();
        exporter.emplace(TakeExportSnapshot(g_GameRecord));
        exporter->Step();  // the folder and the frame files
        for (std::size_t before = 0; before < page; ++before) kPages[before].write(*exporter);
        const long held = bench::HeldHeapBytes();
        const long allocated = bench::AllocationCount();
        bench::ResetPeakHeldHeapBytes();
        state.ResumeTiming();
        kPages[page].write(*exporter);
        state.PauseTiming();
        peak = bench::PeakHeldHeapBytes() - held;
        allocations = bench::AllocationCount() - allocated;
        state.ResumeTiming();
    }
    ReportHeap(state, peak, allocations);
}
BENCHMARK(BM_ExportPage)->DenseRange(0, std::size(kPages) - 1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole run as the menu makes it: the snapshot, then every step; the
// heap figure includes the snapshot's copy of the record.
void BM_ExportFullRecord(benchmark::State& state) {
    ExportBench fixture;
    long peak = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ExportBench::RemoveFolder();
        const long held = bench::HeldHeapBytes();
        const long allocated = bench::AllocationCount();
        bench::ResetPeakHeldHeapBytes();
        state.ResumeTiming();
        {
            CAdventureDataExporter exporter(TakeExportSnapshot(g_GameRecord));
            exporter.Export();
            benchmark::DoNotOptimize(exporter.Files().written);
        }
        state.PauseTiming();
        peak = bench::PeakHeldHeapBytes() - held;
        allocations = bench::AllocationCount() - allocated;
        state.ResumeTiming();
    }
    ReportHeap(state, peak, allocations);
}
BENCHMARK(BM_ExportFullRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The sample game's export as the menu runs it, a step a frame: the frame
// of "はい" takes the snapshot, each later one builds a page (and hands it to
// the writer's thread), then the frames wait for the last file to reach the
// disk. "longest_step_ms" is the longest of these on the main thread, the
// frame the player sees held the longest; the time is the whole run, frames
// of 1/60 s included.
void BM_ExportSampleLongestStep(benchmark::State& state) {
    bench::TempGame game;
    const std::string command =
        std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + GameFolder().string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("the sample game cannot be written");
        return;
    }
    // The sample's catalogue, then its first slot loaded as the game loads it.
    ConstructGlobalObjects();
    FillCatalogue();
    if (!LoadGame(0)) {
        state.SkipWithError("the sample game's first slot does not load");
        return;
    }
    const auto frame = std::chrono::microseconds(16667);
    double longest = 0;
    long frames = 0;
    long longestFrame = 0;  // 0: the snapshot's, 1: the folder's, 2: the record page's...
    // The same on the main thread's own clock: what the step itself costs,
    // without the time a busy machine gives other threads meanwhile (nor the
    // time it would wait for the disk).
    double longestCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ExportBench::RemoveFolder();
        state.ResumeTiming();
        double runLongest = 0;
        long runFrames = 0;
        auto next = std::chrono::steady_clock::now();
        const auto timed = [&](auto&& step) {
            const double cpuStart = ThreadCpuMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            const bool done = step();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longestCpu = std::max(longestCpu, ThreadCpuMilliseconds() - cpuStart);
            if (took.count() > runLongest) {
                runLongest = took.count();
                if (runLongest > longest) longestFrame = runFrames;
            }
            ++runFrames;
            return done;
        };
        std::unique_ptr<CAdventureDataExporter> exporter;
        timed([&exporter] {
            exporter = std::make_unique<CAdventureDataExporter>(TakeExportSnapshot());
            return false;
        });
        for (bool done = false; !done;) {
            next += frame;
            std::this_thread::sleep_until(next);
            done = timed([&exporter] { return exporter->Step(); });
        }
        if (!exporter->AllWritten()) {
            state.SkipWithError("some of the sample's files were not written");
            break;
        }
        longest = std::max(longest, runLongest);
        frames = runFrames;
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["longest_step_cpu_ms"] = longestCpu;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["longest_at_frame"] = static_cast<double>(longestFrame);
    JoinExportFileWriters();
}
BENCHMARK(BM_ExportSampleLongestStep)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
