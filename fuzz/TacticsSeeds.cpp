// Writes the tactics target's seed corpus into the folder given: tactics sets
// in their save form, written by the set's own writer (plain rules, the
// controls with their gotos, a change of tactics, use items, enemy-kind
// conditions), each followed by bytes for the units and rows.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/catalogue/TacticsSet.h"
#include "game/record/BinaryIO.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::vector<std::pair<std::string, std::vector<qm::TacticsEntry>>> sets = {
        {"plain", {{0, 1, 7, 1}, {2, 0, 10, 2}, {21, 0, 11, 1}}},
        {"controls", {{110, 1, 2000, 1}, {0, 3, 2002, 0}, {334, 2, 2001, 1}, {4, 1, 2003, 1}, {0, 1, 7, 1}}},
        {"gotos", {{292, 3, 2021, 1}, {0, 1, 2016, 1}, {0, 1, 2031, 1}, {6, 1, 2004, 1}, {7, 1, 2005, 1}, {0, 1, 7, 1}}},
        {"change", {{209, 3, 3000, 64}, {444, 3, 3002, 17}, {0, 1, 7, 1}}},
        {"items", {{291, 0, 573, 0}, {292, 1, 590, 0}, {1000, 1, 7, 1}, {1351, 1, 572, 1}}},
    };
    for (const auto& [name, entries] : sets) {
        qm::CTacticsSet set;
        set.SetFromList(std::span(entries.data(), entries.size()));
        qm::BinaryWriter writer;
        set.Save(writer);
        std::vector<std::uint8_t> bytes = writer.Bytes();
        for (int i = 0; i < 96; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 53 + name.size()));
        std::ofstream(std::filesystem::path(argv[1]) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
