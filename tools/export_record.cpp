// export_record GAME-FOLDER SLOT [easy|detailed]: writes the adventure
// record of save slot SLOT (0..9) of the game folder as the game's export
// menu does, without the game's window, for the checks over the exported
// site. The help texts are written as the slot's help option has them, or
// in the mode named: "detailed" adds a skill's times, range, area and
// target rows, which the easy mode leaves out. Exit status 0 when every file
// was written, 1 when some were not (named on standard error), 2 on bad
// arguments or a slot that cannot be read. It prints the files written,
// the frames the export took at 60 a second (one step a frame, as the
// game's menu takes them), its time, its longest step and the peak memory.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GlobalObjects.h"
#include "export/AdventureDataExporter.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "platform/Files.h"
#include "windows/HelpSources.h"

namespace {

bool ParseSlot(const char* text, int& slot) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 9) return false;
    slot = static_cast<int>(value);
    return true;
}

// The help option's word for the mode named (the option's easy mode is any
// word but 0), or -1 for a name that is neither.
int ParseHelpMode(const char* text) {
    const std::string mode = text;
    if (mode == "easy") return 1;
    if (mode == "detailed") return 0;
    return -1;
}

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t kFrameNanoseconds = kNanosecondsPerSecond / 60;

// A steady clock for the frames and the figures printed (the export itself
// reads no clock).
std::int64_t Nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

void SleepUntil(std::int64_t nanoseconds) {
    const timespec until{.tv_sec = static_cast<time_t>(nanoseconds / kNanosecondsPerSecond),
                         .tv_nsec = static_cast<long>(nanoseconds % kNanosecondsPerSecond)};
    // A signal ends the sleep early: sleep on to the same moment.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {}
}

double Milliseconds(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    int slot = 0;
    const int helpMode = argc == 4 ? ParseHelpMode(argv[3]) : -1;
    if (argc < 3 || argc > 4 || !ParseSlot(argv[2], slot) || (argc == 4 && helpMode < 0)) {
        std::fprintf(stderr, "usage: %s GAME-FOLDER SLOT (0..9) [easy|detailed]\n", argv[0]);
        return 2;
    }
    if (!std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "%s: no such folder\n", argv[1]);
        return 2;
    }
    qm::SetGameFolder(argv[1]);
    qm::ConstructGlobalObjects();
    qm::FillCatalogue();
    // The slot is loaded as the game loads it before its menu can export:
    // the load settles what a save does not keep (the orders' bonuses, the
    // years served, the counted results), which the pages show. The pages
    // then read the snapshot alone. The load reads the slot once, and says
    // once what it held in range and, refusing a slot, why.
    if (!qm::LoadGame(slot)) {
        std::fprintf(stderr, "save slot %d cannot be loaded\n", slot);
        qm::ReleaseGlobalObjects();
        return 2;
    }
    // As if the player had set the help option before opening the menu.
    if (helpMode >= 0) qm::g_GameRecord.OptionWord(qm::kHelpTextOptionWord) = helpMode;
    const std::int64_t start = Nanoseconds();
    int frames = 0;
    std::int64_t longestStep = 0;
    bool allWritten = false;
    {
        qm::CAdventureDataExporter exporter(qm::TakeExportSnapshot());
        // Each step is one frame of the game's export menu, 60 a second: the
        // longest is the worst frame the player sees meanwhile. Once the
        // pages are made, a frame that finds the writer's thread still at the
        // disk waits for the next, as the menu does, instead of asking again
        // at once.
        bool done = false;
        while (!done) {
            const std::int64_t stepStart = Nanoseconds();
            done = exporter.Step();
            ++frames;
            longestStep = std::max(longestStep, Nanoseconds() - stepStart);
            if (!done) SleepUntil(start + frames * kFrameNanoseconds);
        }
        allWritten = exporter.AllWritten();
        for (const std::string& name : exporter.Files().failed) std::fprintf(stderr, "not written: %s\n", name.c_str());
        std::printf("%d files written", exporter.Files().written);
    }
    const std::int64_t elapsed = Nanoseconds() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(" in %d frames, %.1f ms (longest step %.1f ms); peak memory %ld KiB\n", frames,
                Milliseconds(elapsed), Milliseconds(longestStep), usage.ru_maxrss);
    qm::ReleaseGlobalObjects();
    return allWritten ? 0 : 1;
}
