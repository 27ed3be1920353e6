// Writes the help-file reader's seed corpus into the folder given: files made
// by the help-file writer with a few entries of markup, one with gaps, one
// whose last entry has no end mark.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "HelpSeeds.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using qm::tools::HelpEntrySource;
    const std::vector<std::vector<HelpEntrySource>> files = {
        {{0, "one", {"plain line"}}},
        {{0, "a", {"<hc12>link</> and <c#f80>colour", "", "<comment>x</>y"}},
         {1, "b", {"<i3=p>level</><pp/>"}},
         {5, "c", {"<oc1a2i3>more</>"}}},
    };
    const auto stored = qm::fuzz::WriteHelpSeeds(argv[1], files);
    if (!stored) return 1;
    std::vector<std::uint8_t> cut = (*stored)[1];  // the second without its last end mark
    cut.pop_back();
    qm::fuzz::WriteSeed(std::filesystem::path(argv[1]) / "seed-cut", cut);
    return 0;
}
