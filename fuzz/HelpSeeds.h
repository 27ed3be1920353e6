#pragma once
// Help files made by the help-file writer, written as the seeds of a corpus;
// shared by the seed writers of the targets that read help files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HelpFileWriter.h"

namespace qm::fuzz {

inline void WriteSeed(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Builds each list of entries into a stored help file and writes it into the
// folder as seed0, seed1, ...; the files written, or nothing once one does
// not build.
inline std::optional<std::vector<std::vector<std::uint8_t>>> WriteHelpSeeds(
    const std::filesystem::path& folder, const std::vector<std::vector<tools::HelpEntrySource>>& files) {
    std::vector<std::vector<std::uint8_t>> written;
    for (const std::vector<tools::HelpEntrySource>& entries : files) {
        std::vector<std::uint8_t> stored;
        std::string error;
        if (!tools::BuildHelpFile(entries, stored, error)) return std::nullopt;
        WriteSeed(folder / ("seed" + std::to_string(written.size())), stored);
        written.push_back(std::move(stored));
    }
    return written;
}

}  // namespace qm::fuzz
