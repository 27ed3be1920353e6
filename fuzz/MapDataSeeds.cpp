// Writes the map-data reader's seed corpus into the folder given: maps made by
// the map-data writer, a plain one and one of each kind of damage (width 300,
// three layers, move point 9, chips -1 and 0x7fff), and the plain one cut in
// the middle of each section.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MapDataWriter.h"

namespace {

qm::tools::MapDataWriter Plain(std::int32_t width, std::int32_t height, std::int32_t layers) {
    qm::tools::MapDataWriter writer(width, height, layers);
    writer.Fill(0, 0, 0, width < 256 ? width : 256, height, 5);
    if (layers > 1) writer.Fill(1, 1, 1, 3, 3, 300);
    writer.AddBlock({1, 3, 1, 2, 0, 0, 0, 0, 40, 40, 2, 3});
    writer.AddBlock({4, 5, 1, 3, 1, 2, 3, 4, 10, 900, 2, 0});
    writer.AddEnemy(3, 2, 2);
    writer.AddMovePoint(0, 1, 2);
    writer.AddGatheringPoint(3, 3);
    writer.AddChest(7, 4, 4);
    return writer;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
    const std::vector<std::uint8_t> plain = Plain(8, 6, 2).Bytes();
    seeds.emplace_back("plain", plain);
    seeds.emplace_back("width300", Plain(300, 4, 1).Bytes());
    seeds.emplace_back("layers3", Plain(5, 5, 3).Bytes());
    qm::tools::MapDataWriter point9 = Plain(8, 6, 2);
    point9.AddMovePoint(9, 2, 2);
    seeds.emplace_back("point9", point9.Bytes());
    qm::tools::MapDataWriter chips = Plain(8, 6, 2);
    chips.SetCell(0, 2, 2, -1);
    chips.SetCell(1, 3, 3, 0x7fff);
    seeds.emplace_back("chips", chips.Bytes());
    for (std::size_t cut : {std::size_t{10}, std::size_t{30}, plain.size() - 90, plain.size() - 30, plain.size() - 6})
        seeds.emplace_back("cut" + std::to_string(cut), std::vector<std::uint8_t>(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(cut)));
    for (const auto& [name, bytes] : seeds)
        std::ofstream(std::filesystem::path(argv[1]) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return 0;
}
