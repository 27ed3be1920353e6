// export_record GAME-FOLDER SLOT [easy|detailed]: writes the adventure
// record of save slot SLOT (0..9) of the game folder as the game's export
// menu does, without the game's window, for the checks over the exported
// site. The help texts are written as the slot's help option has them, or
// in the mode named: "detailed" adds a skill's times, range, area and
// target rows, which the easy mode leaves out. Exit status 0 when every file
// was written, 1 when some were not (named on standard error), 2 on bad
// arguments or a slot that cannot be read.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GlobalObjects.h"
#include "export/AdventureDataExporter.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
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

// A steady clock for the figure printed (the export itself reads no clock).
double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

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
    const auto bytes = qm::ReadGameFile(qm::SaveSlotName(slot).c_str());
    if (!bytes) {
        std::fprintf(stderr, "save slot %d cannot be read\n", slot);
        qm::ReleaseGlobalObjects();
        return 2;
    }
    std::string error;
    std::unique_ptr<qm::CGameRecord> record = qm::ReadSaveFile(*bytes, error);
    if (!record) {
        std::fprintf(stderr, "save slot %d is broken: %s\n", slot, error.c_str());
        qm::ReleaseGlobalObjects();
        return 2;
    }
    // The slot is loaded as the game loads it before its menu can export:
    // the load settles what a save does not keep (the orders' bonuses, the
    // years served, the counted results), which the pages show. The pages
    // then read the snapshot alone.
    if (!qm::LoadGame(slot)) {
        std::fprintf(stderr, "save slot %d cannot be loaded\n", slot);
        qm::ReleaseGlobalObjects();
        return 2;
    }
    // As if the player had set the help option before opening the menu.
    if (helpMode >= 0) qm::g_GameRecord.OptionWord(qm::kHelpTextOptionWord) = helpMode;
    const double start = Milliseconds();
    int steps = 0;
    double longestStep = 0;
    bool allWritten = false;
    {
        qm::CAdventureDataExporter exporter(qm::TakeExportSnapshot());
        // Each step is one frame of the game's export menu: the longest is
        // the worst frame the player sees meanwhile.
        bool done = false;
        while (!done) {
            const double stepStart = Milliseconds();
            done = exporter.Step();
            ++steps;
            longestStep = std::max(longestStep, Milliseconds() - stepStart);
        }
        allWritten = exporter.AllWritten();
        for (const std::string& name : exporter.Files().failed) std::fprintf(stderr, "not written: %s\n", name.c_str());
        std::printf("%d files written", exporter.Files().written);
    }
    const double milliseconds = Milliseconds() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(" in %d steps, %.1f ms (longest step %.1f ms); peak memory %ld KiB\n", steps, milliseconds,
                longestStep, usage.ru_maxrss);
    qm::ReleaseGlobalObjects();
    return allWritten ? 0 : 1;
}
