// Reads arbitrary bytes as a stored help file and asks it for entries. An
// entry comes back whole or as the no-entry text: never longer than an entry
// may be, closed by its line feed, holding no end mark, and nothing is read
// past the end of the file.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "ui/HelpFile.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> stored(data, size);
    for (const std::int32_t code : {0, 1, 2, 31, 32 + 5, 2047, -1, 32768}) {
        const std::string entry = qm::ReadHelpEntry(stored, code);
        if (entry == qm::kMissingHelpEntry) continue;
        Require(!entry.empty() && entry.back() == '\n');
        Require(entry.size() <= static_cast<std::size_t>(qm::kMaxHelpEntryBytes) + 1);
        Require(entry.find('*') == std::string::npos);
        Require(entry.size() <= size);
    }
    return 0;
}
