// Writes the help-file reader's seed corpus into the folder given: files made
// by the help-file writer with a few entries of markup, one with gaps, one
// whose last entry has no end mark.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HelpFileWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using qm::tools::HelpEntrySource;
    const std::vector<std::vector<HelpEntrySource>> files = {
        {{0, "one", {"plain line"}}},
        {{0, "a", {"<hc12>link</> and <c#f80>colour", "", "<comment>x</>y"}},
         {1, "b", {"<i3=p>level</><pp/>"}},
         {5, "c", {"<oc1a2i3>more</>"}}},
    };
    int n = 0;
    for (const std::vector<HelpEntrySource>& entries : files) {
        std::vector<std::uint8_t> stored;
        std::string error;
        if (!qm::tools::BuildHelpFile(entries, stored, error)) return 1;
        std::ofstream(std::filesystem::path(argv[1]) / ("seed" + std::to_string(n++)), std::ios::binary)
            .write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
        if (n == 2) {  // the same without its last end mark
            stored.pop_back();
            std::ofstream(std::filesystem::path(argv[1]) / "seed-cut", std::ios::binary)
                .write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
        }
    }
    return 0;
}
