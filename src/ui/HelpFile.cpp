#include "ui/HelpFile.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/Files.h"

// This file is also built into the help-file fuzzer by clang, which cannot
// write CP932 literals: it keeps to ASCII and reads the category stems
// through a small table of its own.
namespace qm {

namespace {

// The file stems by category; category 15 has none.
constexpr const char* kFileStems[] = {"cskill", "askill",      "item",    "job",    "status",
                                      "basic",  "tactics",     "region",  "enemy",  "achievement",
                                      "control", "option",     "macro",   "schedule", "explorer"};
constexpr std::int32_t kCodesPerCategory = 2048;
constexpr std::int32_t kFirstCodeWithoutFile = static_cast<std::int32_t>(std::size(kFileStems)) * kCodesPerCategory;

constexpr std::uint8_t kStoredEnd = 0xff;
constexpr std::uint8_t kStoreOffset = 0x40;
constexpr char kEntryEnd = '*';

}  // namespace

std::string HelpFileName(std::int32_t code) {
    if (code < 0 || code >= kFirstCodeWithoutFile) return {};
    char name[64];
    std::snprintf(name, sizeof name, "data_r\\help_r\\%s%02d", kFileStems[code / kCodesPerCategory],
                  code % kCodesPerCategory / kHelpEntriesPerFile);
    return name;
}

// Entries before the wanted one are read through the same bounded buffer, so
// an over-long entry also hides the entries after it.
std::string ReadHelpEntry(std::span<const std::uint8_t> stored, std::int32_t code) {
    const std::int32_t wanted = code % kHelpEntriesPerFile;
    std::int32_t count = 0;
    std::string entry;
    for (const std::uint8_t byte : stored) {
        if (byte == kStoredEnd) break;
        const char c = static_cast<char>(static_cast<std::uint8_t>(byte + kStoreOffset));
        if (c == kEntryEnd) {
            if (count == wanted) return entry + '\n';
            ++count;
            entry.clear();
            continue;
        }
        entry += c;
        if (entry.size() > static_cast<std::size_t>(kMaxHelpEntryBytes)) break;
    }
    return kMissingHelpEntry;
}

std::string LoadHelpEntry(std::int32_t code) {
    const std::string name = HelpFileName(code);
    if (name.empty()) return kMissingHelpEntry;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadGameFile(name.c_str(), nullptr, kMaxHelpFileBytes);
    if (!bytes) return kMissingHelpEntry;
    return ReadHelpEntry(*bytes, code);
}

}  // namespace qm
