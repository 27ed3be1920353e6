#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/save/GlobalSave.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

TEST(GlobalSaveTest, ParsesWhatTheFileHolds) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::int32_t music, se;
    } const cases[] = {
        {"binary", {100, 0, 0, 0, 0, 0, 0, 0}, 100, 0},
        {"binary with a 0x0A byte", {10, 0, 0, 0, 50, 0, 0, 0}, 10, 50},
        {"binary 13 then 10", {13, 0, 0, 0, 10, 0, 0, 0}, 13, 10},
        {"text mode: 0A stored as 0D 0A", {0x0d, 0x0a, 0, 0, 0, 0x0d, 0x0a, 0, 0, 0}, 10, 10},
        {"empty", {}, 100, 100},
        {"second volume cut short", {30, 0, 0, 0, 40, 0}, 30, 100},
        {"out of range is clamped", {0xff, 0xff, 0xff, 0xff, 0x10, 0x27, 0, 0}, 0, 100},
    };
    for (const Case& c : cases) {
        const GlobalSettings s = ParseGlobalSave(c.bytes);
        EXPECT_EQ(s.musicVolume, c.music) << c.name;
        EXPECT_EQ(s.seVolume, c.se) << c.name;
    }
}

// A damaged file is held to the volume range as before, but reported: one
// line for the file, none for a sound one. A file far larger than the global
// save can be is not read at all (the defaults stay), also with one line.
TEST(GlobalSaveTest, ADamagedOrOversizedFileIsReportedOnce) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::int32_t music, se;
        std::size_t lines;
    } const cases[] = {
        {"sound", {30, 0, 0, 0, 0, 0, 0, 0}, 30, 0, 0},
        {"negative music mutes", {0xfb, 0xff, 0xff, 0xff, 50, 0, 0, 0}, 0, 50, 1},
        {"both out of range", {0xff, 0xff, 0xff, 0xff, 0x10, 0x27, 0, 0}, 0, 100, 1},
        {"5000 bytes", std::vector<std::uint8_t>(5000, 0), 100, 100, 1},
    };
    for (const Case& c : cases) {
        test::TempGameFolder folder;
        ASSERT_TRUE(WriteGameFile("save\\global", c.bytes));
        test::LogCapture log;
        const GlobalSettings s = ReadGlobalSave();
        EXPECT_EQ(s.musicVolume, c.music) << c.name;
        EXPECT_EQ(s.seVolume, c.se) << c.name;
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), c.lines) << c.name << "\n" << log.Text();
    }
}

TEST(GlobalSaveTest, WritesEightBinaryBytesAndReadsThemBack) {
    test::TempGameFolder folder;
    EXPECT_EQ(ReadGlobalSave().musicVolume, 100);  // missing file: defaults
    ASSERT_TRUE(WriteGlobalSave({10, 0}));
    const auto bytes = ReadGameFile("save\\global");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{10, 0, 0, 0, 0, 0, 0, 0}));
    const GlobalSettings s = ReadGlobalSave();
    EXPECT_EQ(s.musicVolume, 10);
    EXPECT_EQ(s.seVolume, 0);
}

}  // namespace
}  // namespace qm
