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
// line for the file, none for a sound one, naming the file as the file system
// has it. A file far larger than the global save can be is not read at all
// (the defaults stay), also with one line.
TEST(GlobalSaveTest, ADamagedOrOversizedFileIsReportedOnce) {
    struct Case {
        const char* name;
        const char* folder;  // the save folder as it stands on disk
        std::vector<std::uint8_t> bytes;
        std::int32_t music, se;
        const char* line;  // the one warning, or none
    } const cases[] = {
        {"sound", "save", {30, 0, 0, 0, 0, 0, 0, 0}, 30, 0, nullptr},
        {"negative music mutes", "save", {0xfb, 0xff, 0xff, 0xff, 50, 0, 0, 0}, 0, 50,
         "save/global is damaged (music volume -5, sound-effect volume 50); held to 0..100"},
        {"both out of range", "SAVE", {0xff, 0xff, 0xff, 0xff, 0x10, 0x27, 0, 0}, 0, 100,
         "SAVE/global is damaged (music volume -1, sound-effect volume 10000); held to 0..100"},
        {"short", "Save", {30, 0, 0, 0, 40, 0}, 30, 100, "Save/global is short (6 bytes); using default volumes"},
        {"5000 bytes", "save", std::vector<std::uint8_t>(5000, 0), 100, 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempGameFolder folder;
        std::filesystem::create_directory(folder.Path() / c.folder);
        ASSERT_TRUE(WriteGameFile("save\\global", c.bytes));
        test::LogCapture log;
        const GlobalSettings s = ReadGlobalSave();
        EXPECT_EQ(s.musicVolume, c.music);
        EXPECT_EQ(s.seVolume, c.se);
        if (c.bytes.size() > 4096) {
            EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();  // refused unread
        } else if (c.line == nullptr) {
            EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0u) << log.Text();
        } else {
            ASSERT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.line)) << log.Text();
        }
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
