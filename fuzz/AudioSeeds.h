/*
 * Stores each byte vector as a numbered binary file, creating the folder first if needed; with the
 * extension ".wav", the first would be seed0.wav.
 */
#pragma once
// Writes a seed corpus into the folder a seed writer is given.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace qm::fuzz {

inline int WriteSeeds(int argc, char** argv, const std::vector<std::vector<std::uint8_t>>& seeds,
                      const char* extension) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Each stream is a temporary, so its file is flushed and closed before the next one opens.
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / ("seed" + std::to_string(i) + extension), std::ios::binary)
            .write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
    return 0;
}

}  // namespace qm::fuzz
