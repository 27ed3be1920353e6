// Writes a map-data file of the game from text:
//
//   map_writer <source.txt> <game-folder> <map-number>
//
// writes <game-folder>/data_r/mapdata/<NNN>. The source holds one command a
// line ('#' starts a comment):
//
//   size W H [LAYERS]                     first; LAYERS 2 when left out
//   fill LAYER X0 Y0 X1 Y1 CHIP           cells X0 <= x < X1, Y0 <= y < Y1
//   cell LAYER X Y CHIP
//   block LEFT RIGHT TOP BOTTOM TYPE [LINK [TARGETX TARGETY [A B C D]]]
//                                         tiles; LINK -1, target the block's
//                                         centre in pixels, A..D 0 by default
//   enemy INDEX X Y
//   exit N X Y                            move point N (0..7)
//   gather X Y                            gathering point
//   chest N X Y                           treasure chest N
//
// Sizes, blocks and points are written as given, so damaged maps can be
// written too (a width of 300, a block beyond the edge). What the tool itself
// cannot write is refused with a message and exit status 1: a size below 1 or
// larger than it holds, a cell outside the map or on a layer beyond the count,
// a chip that does not fit the file's 16 bits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MapDataWriter.h"

namespace {

// The cells the tool keeps in memory at most (W x H x LAYERS): 64 times a
// whole map of the game, room for any damaged size worth writing.
constexpr std::int64_t kMaxCells = std::int64_t{256} * 256 * 2 * 64;

bool Fail(int lineNumber, const std::string& line) {
    std::fprintf(stderr, "line %d: cannot read \"%s\"\n", lineNumber, line.c_str());
    return false;
}

bool Refuse(int lineNumber, const std::string& line, const char* why) {
    std::fprintf(stderr, "line %d: \"%s\": %s\n", lineNumber, line.c_str(), why);
    return false;
}

struct MapSize {
    std::int32_t width = 0, height = 0, layers = 0;
};

const char* SizeProblem(const MapSize& size) {
    if (size.width < 1 || size.height < 1 || size.layers < 1) return "width, height and layer count must be 1 or more";
    if (std::int64_t{size.width} * size.height * size.layers > kMaxCells) return "more cells than the tool holds";
    return nullptr;
}

// A cell the tool can store: on a layer of the count, inside the map, and a
// chip the file's 16-bit value can carry.
const char* CellProblem(const MapSize& size, std::int32_t layer, std::int32_t x, std::int32_t y, std::int32_t chip) {
    if (layer < 0 || layer >= size.layers) return "layer beyond the layer count";
    if (x < 0 || x >= size.width || y < 0 || y >= size.height) return "cell outside the map";
    if (chip < -32768 || chip > 32767) return "chip outside -32768..32767";
    return nullptr;
}

bool Translate(std::istream& in, std::unique_ptr<qm::tools::MapDataWriter>& writer) {
    MapSize size;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        std::vector<std::int32_t> v;
        for (std::int32_t n = 0; words >> n;) v.push_back(n);
        if (!words.eof()) return Fail(lineNumber, line);
        const auto count = v.size();
        if (command == "size" && (count == 2 || count == 3) && !writer) {
            size = {v[0], v[1], count == 3 ? v[2] : 2};
            if (const char* why = SizeProblem(size)) return Refuse(lineNumber, line, why);
            writer = std::make_unique<qm::tools::MapDataWriter>(size.width, size.height, size.layers);
            continue;
        }
        if (!writer) return Fail(lineNumber, line);
        if (command == "fill" && count == 6) {
            if (v[1] < v[3] && v[2] < v[4]) {  // an empty rectangle fills nothing, wherever it lies
                if (const char* why = CellProblem(size, v[0], v[1], v[2], v[5])) return Refuse(lineNumber, line, why);
                if (const char* why = CellProblem(size, v[0], v[3] - 1, v[4] - 1, v[5]))
                    return Refuse(lineNumber, line, why);
            }
            writer->Fill(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (command == "cell" && count == 4) {
            if (const char* why = CellProblem(size, v[0], v[1], v[2], v[3])) return Refuse(lineNumber, line, why);
            writer->SetCell(v[0], v[1], v[2], v[3]);
        } else if (command == "block" && (count == 5 || count == 6 || count == 8 || count == 12)) {
            qm::MapFileBlock block{};
            block.left = v[0];
            block.right = v[1];
            block.top = v[2];
            block.bottom = v[3];
            block.type = v[4];
            block.link = count > 5 ? v[5] : -1;
            const std::int64_t centreX = (std::int64_t{v[0]} + v[1]) * 16;
            const std::int64_t centreY = (std::int64_t{v[2]} + v[3]) * 16;
            if (count <= 6 && (centreX != static_cast<std::int32_t>(centreX) || centreY != static_cast<std::int32_t>(centreY)))
                return Refuse(lineNumber, line, "the block's centre in pixels needs more than 32 bits: give the target");
            block.targetX = count > 6 ? v[6] : static_cast<std::int32_t>(centreX);
            block.targetY = count > 6 ? v[7] : static_cast<std::int32_t>(centreY);
            if (count == 12) {
                block.a = v[8];
                block.b = v[9];
                block.c = v[10];
                block.d = v[11];
            }
            writer->AddBlock(block);
        } else if (command == "enemy" && count == 3) {
            writer->AddEnemy(v[0], v[1], v[2]);
        } else if (command == "exit" && count == 3) {
            writer->AddMovePoint(v[0], v[1], v[2]);
        } else if (command == "gather" && count == 2) {
            writer->AddGatheringPoint(v[0], v[1]);
        } else if (command == "chest" && count == 3) {
            writer->AddChest(v[0], v[1], v[2]);
        } else {
            return Fail(lineNumber, line);
        }
    }
    if (!writer) std::fprintf(stderr, "no size line\n");
    return writer != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <source.txt> <game-folder> <map-number>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::unique_ptr<qm::tools::MapDataWriter> writer;
    if (!Translate(in, writer)) return 1;
    char name[16];
    std::snprintf(name, sizeof name, "%03d", std::atoi(argv[3]));
    const std::filesystem::path path = std::filesystem::path(argv[2]) / "data_r" / "mapdata" / name;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::vector<std::uint8_t> bytes = writer->Bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        return 1;
    }
    return 0;
}
