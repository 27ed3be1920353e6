// The map-data tool, run as it is: text in, a file the map mode loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "field/map/MapMode.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

int RunWriter(const std::filesystem::path& folder, const std::string& source, int map,
              const char* errors = "/dev/null") {
    const std::filesystem::path path = folder / "map.txt";
    std::ofstream(path, std::ios::binary) << source;
    const std::string command = std::string("'") + QM_MAP_WRITER_TOOL + "' '" + path.string() + "' '" +
                                folder.string() + "' " + std::to_string(map) + " > /dev/null 2>'" + errors + "'";
    return std::system(command.c_str());
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(MapWriterTest, TheMapModeLoadsWhatTheTextSays) {
    test::TempGameFolder folder;
    const std::string source =
        "# a small yard\n"
        "size 12 9\n"
        "fill 0 0 0 12 9 5\n"
        "cell 1 3 4 300   # a roof chip\n"
        "block 2 4 2 3 3 6\n"
        "enemy 1 5 5\n"
        "exit 3 6 7\n"
        "chest 9 8 2\n";
    ASSERT_EQ(RunWriter(folder.Path(), source, 5), 0);
    auto map = std::make_unique<CMapMode>();
    map->Setup(false);
    EXPECT_EQ(map->LoadMapData(5, 3, false), 4);
    EXPECT_EQ(map->width, 12);
    EXPECT_EQ(map->height, 9);
    EXPECT_EQ(map->Tile(0, 11, 8), 5);
    EXPECT_EQ(map->Tile(1, 3, 4), 300);
    EXPECT_EQ(map->blocks[0], (CMapBlock{64, 128, 64, 96, 3, 6, 96, 80, 0, 0, 0, 0}));
    EXPECT_EQ(map->startX, 6);
    EXPECT_EQ(map->startY, 7);
    EXPECT_NE(map->objects[220], nullptr);
}

TEST(MapWriterTest, UnreadableLinesAreRefused) {
    test::TempGameFolder folder;
    EXPECT_NE(RunWriter(folder.Path(), "fill 0 0 0 1 1 5\n", 5), 0);  // before the size
    EXPECT_NE(RunWriter(folder.Path(), "size 4 4\nblock 1 2\n", 5), 0);
    EXPECT_NE(RunWriter(folder.Path(), "size 4 4\ntree 1 2\n", 5), 0);
    EXPECT_NE(RunWriter(folder.Path(), "size 4 4\ncell 0 1 x 2\n", 5), 0);
}

// What the tool cannot write is an error with a message naming the line and
// the reason, a non-zero status and no file, rather than a crash, a write
// past its cells, an abort or a chip wrapped to 16 bits.
TEST(MapWriterTest, WhatItCannotWriteIsAnErrorWithAMessage) {
    struct Case {
        const char* source;
        const char* reason;
    };
    const Case cases[] = {
        {"size -4 4\n", "1 or more"},
        {"size 4 4 0\n", "1 or more"},
        {"size 40000 40000\n", "more cells than the tool holds"},
        {"size 4 4\ncell 0 4 0 1\n", "outside the map"},
        {"size 4 4\ncell 0 0 -1 1\n", "outside the map"},
        {"size 4 4\ncell 2 0 0 1\n", "layer beyond"},
        {"size 4 4 1\nfill 1 0 0 4 4 1\n", "layer beyond"},
        {"size 4 4\nfill 0 0 0 5 4 1\n", "outside the map"},
        {"size 4 4\ncell 0 1 1 32768\n", "chip outside"},
        {"size 4 4\nfill 0 0 0 2 2 -32769\n", "chip outside"},
        {"size 4 4\nblock 2000000000 2000000000 0 1 3\n", "32 bits"},
    };
    for (const Case& c : cases) {
        test::TempGameFolder folder;
        const std::filesystem::path errors = folder.Path() / "errors.txt";
        EXPECT_NE(RunWriter(folder.Path(), c.source, 5, errors.c_str()), 0) << c.source;
        const std::string message = ReadText(errors);
        EXPECT_NE(message.find("line "), std::string::npos) << c.source << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.source << message;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data_r" / "mapdata" / "005")) << c.source;
    }
}

// The edges themselves are written: the last cell, the 16-bit extremes, an
// empty fill anywhere, and a damaged width the game must cope with.
TEST(MapWriterTest, TheEdgesOfWhatItHoldsAreWritten) {
    test::TempGameFolder folder;
    ASSERT_EQ(RunWriter(folder.Path(),
                        "size 300 2 1\n"
                        "cell 0 299 1 -32768\n"
                        "cell 0 0 0 32767\n"
                        "fill 0 500 500 500 600 9\n",
                        5),
              0);
    auto map = std::make_unique<CMapMode>();
    map->Setup(false);
    map->LoadMapData(5, 0, false);
    EXPECT_EQ(map->width, 256);  // held to what the map mode has
    EXPECT_EQ(map->Tile(0, 0, 0), 32767);
    EXPECT_EQ(map->Tile(0, 255, 1), 0);  // column 299 lies beyond what is held
}

}  // namespace
}  // namespace qm
