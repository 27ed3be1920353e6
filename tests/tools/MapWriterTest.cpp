// The map-data tool, run as it is: text in, a file the map mode loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "field/map/MapMode.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

int RunWriter(const std::filesystem::path& folder, const std::string& source, int map) {
    const std::filesystem::path path = folder / "map.txt";
    std::ofstream(path, std::ios::binary) << source;
    const std::string command = std::string("'") + QM_MAP_WRITER_TOOL + "' '" + path.string() + "' '" +
                                folder.string() + "' " + std::to_string(map) + " > /dev/null 2>&1";
    return std::system(command.c_str());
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

}  // namespace
}  // namespace qm
