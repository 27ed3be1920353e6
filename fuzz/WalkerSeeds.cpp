// Writes the walker target's seed corpus into the folder given: a few inputs
// that give an open map, a map with a wall of linked blocks between the
// walkers and their goals, and a crowd with keep-away on a small map.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
    std::vector<std::uint8_t> open(64, 0x40);
    seeds.emplace_back("open", open);
    std::vector<std::uint8_t> wall = {1, 2, 3, 4, 20, 20, 3, 10, 2, 1, 8, 3, 1, 10, 10, 1, 8, 3, 1,
                                      10, 18, 1, 8, 3, 1, 2, 0, 0, 0, 0, 1, 1, 1, 0x80, 0x80};
    wall.resize(400, 0x11);
    seeds.emplace_back("wall", wall);
    std::vector<std::uint8_t> crowd(300);
    for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i] = static_cast<std::uint8_t>(i * 37 + 11);
    seeds.emplace_back("crowd", crowd);
    for (const auto& [name, bytes] : seeds)
        std::ofstream(std::filesystem::path(argv[1]) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return 0;
}
