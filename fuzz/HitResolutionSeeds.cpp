// Writes the hit-resolution target's seed corpus into the folder given: action
// rows of the usual kinds (a plain hit, a hit with a status, a heal, a cure,
// costs, a one-target hit, a reflected and a covered hit, a summon and a
// launch, a field effect, a hit on the user), each followed by bytes for the
// units.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KindRows.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using qm::fuzz::KindRow;
    const std::vector<std::pair<std::string, KindRow>> rows = {
        {"hit", {0x101, 0x1, {100, 0xc000, 0, 0, 0}}},
        {"hit-status", {0x101, 0x1 | 0x4, {120, 0x4100, 16, 0, 2, 3, 100, 0, 30, 0, 0}}},
        {"heal", {0x0, 0x8, {50, 0x41, 0}}},
        {"cure", {0x0, 0x20, {0xff, 0}}},
        {"costs", {0x101, 0x1 | 0x80 | (1ull << 32), {80, 0x100, 0, 0, 0, 10, 20, 30}}},
        {"one-target", {0x101, 0x1 | 0x2000000, {10, 0x40000, 0, 0x4, 0}}},
        {"reflect-cover", {0x103, 0x1 | 0x1000000, {999, 0x20000, 2, 0x40, 1}}},
        {"summon", {0x0, 0x100, {77, 3}}},
        {"launch", {0x0, 0x80000000, {5, 2, 1}}},
        {"field", {0x0, 0x40000000, {0x8000000}}},
        {"on-user", {0x10, 0x1 | 0x4000 | 0x100000 | 0x20000000, {0x7fffffff, 0xf03, 0, 0x200000, 0}}},
        {"short", {0x101, 0x1 | 0x2 | 0x40 | 0x200000, {1}}},
    };
    for (const auto& [name, row] : rows) {
        std::vector<std::uint8_t> bytes = qm::fuzz::WriteKindRow(row);
        for (int i = 0; i < 96; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 37 + name.size()));
        std::ofstream(std::filesystem::path(argv[1]) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
