#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "platform/Files.h"
#include "support/FifoTraps.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/HelpFile.h"

namespace qm {
namespace {

// A game file and the name a log line gives it (as the file system has it).
struct GameFile {
    std::string name;
    std::string shown;
};

// Each file is named once in the log as refused, whatever stands there.
template <std::size_t N>
void ExpectOneRefusalEach(const test::LogCapture& log, const GameFile (&files)[N]) {
    for (const GameFile& file : files) {
        SCOPED_TRACE(file.shown);
        const auto lines = std::count_if(log.lines.begin(), log.lines.end(), [&file](const test::LoggedLine& line) {
            return line.text == file.shown + " is not a file; taken as missing";
        });
        EXPECT_EQ(lines, 1) << log.Text();
    }
}

// A folder standing where the game expects one of its files (made by hand, or
// left by a tool) reads as a missing file: the game starts and runs, and each
// such path is named once in the log.
TEST(GameFolderTest, FoldersWhereGameFilesBelongReadAsMissing) {
    test::GameHarness game;
    const GameFile paths[] = {{"save\\global", "save/global"},
                              {"save\\00", "save/00"},
                              {"data_r\\otherimg\\system", "data_r/otherimg/system"},
                              {"data_r\\se\\00.wav", "data_r/se/00.wav"},
                              {"data_r\\se\\0.ogg", "data_r/se/0.ogg"},
                              {HelpFileName(0), "data_r/help_r/cskill00"}};
    for (const GameFile& path : paths) std::filesystem::create_directories(ResolveGamePath(path.name.c_str()));

    test::LogCapture log;
    ASSERT_TRUE(game.Start());
    game.Frames(30);
    EXPECT_FALSE(ReadSaveSlotHead(0));
    EXPECT_FALSE(LoadGame(0));
    EXPECT_EQ(LoadHelpEntry(0), kMissingHelpEntry);
    EXPECT_EQ(LoadHelpEntry(0), kMissingHelpEntry);
    game.Frames(2);
    ExpectOneRefusalEach(log, paths);
    game.Stop();
}

// A FIFO (or any file that is not a regular one) where the game expects a
// file must not stop the game: opening a FIFO to read waits for a writer
// that never comes. Every reader of game files (the global save and a slot,
// the load list's head of a slot, pictures, sounds, help, a map's data and
// its script) refuses it without waiting, with one line each.
TEST(GameFolderTest, FifosWhereGameFilesBelongAreRefusedWithoutWaiting) {
    test::GameHarness game;
    const GameFile paths[] = {{"save\\global", "save/global"},
                              {"save\\00", "save/00"},
                              {"data_r\\otherimg\\system", "data_r/otherimg/system"},
                              {"data_r\\se\\00.wav", "data_r/se/00.wav"},
                              {"data_r\\se\\0.ogg", "data_r/se/0.ogg"},
                              {HelpFileName(0), "data_r/help_r/cskill00"},
                              {"data_r\\mapdata\\005", "data_r/mapdata/005"},
                              {"data_r\\event\\event0005", "data_r/event/event0005"}};
    std::vector<std::filesystem::path> files;
    for (const GameFile& path : paths) files.push_back(ResolveGamePath(path.name.c_str()));
    test::FifoTraps traps(files);
    ASSERT_TRUE(traps.Made());

    test::LogCapture log;
    ASSERT_TRUE(game.Start());
    game.Frames(30);
    EXPECT_FALSE(ReadSaveSlotHeader(0));
    EXPECT_FALSE(ReadSaveSlotHead(0));
    EXPECT_FALSE(LoadGame(0));
    EXPECT_EQ(LoadHelpEntry(0), kMissingHelpEntry);
    g_MapMode.EnterMap(5, 0);
    game.Frames(2);
    EXPECT_EQ(traps.Released(), "") << "the game waited on these";
    ExpectOneRefusalEach(log, paths);
    game.Stop();
}

// The lines at the default level that speak of missing files.
std::vector<std::string> MissingLinesShown(const test::LogCapture& log) {
    std::vector<std::string> lines;
    for (const test::LoggedLine& line : log.lines)
        if (line.level >= LogLevel::Info && line.text.find("missing") != std::string::npos) lines.push_back(line.text);
    return lines;
}

// A newcomer's empty folder misses hundreds of pictures and sounds: start-up
// sums them up in one line a kind, and names each file only at debug level.
// A kind is summed up again, once, when more of its files go missing later:
// the opening's music, looked for when the opening starts to play.
TEST(GameFolderTest, AnEmptyFolderSumsUpItsMissingFilesInOneLineAKind) {
    test::GameHarness game;
    test::LogCapture log;
    ASSERT_TRUE(game.Start());
    // The 128 effects "se\00.wav".."se\127.wav" and the 4 jingles "se\0.ogg".."se\3.ogg".
    const std::string sounds = "132 sound files are missing (QM_DEBUG_OUTPUT=1 names each)";
    std::vector<std::string> shown = MissingLinesShown(log);
    EXPECT_NE(std::find(shown.begin(), shown.end(), sounds), shown.end()) << log.Text();

    game.Frames(30);
    game.Click();  // the opening demo gives way to the title
    game.Frames(60);
    shown = MissingLinesShown(log);
    const auto linesOf = [&shown](const char* kind) {
        std::vector<std::string> of;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(of),
                     [kind](const std::string& line) { return line.find(kind) != std::string::npos; });
        return of;
    };
    EXPECT_EQ(linesOf(" picture files are missing").size(), 1u) << log.Text();
    EXPECT_EQ(linesOf(" sound files are missing"),
              (std::vector<std::string>{sounds, "133 sound files are missing (QM_DEBUG_OUTPUT=1 names each)"}))
        << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "sound data_r/bgm/35.ogg is missing"));
    for (const std::string& line : shown)
        EXPECT_EQ(line.find("data_r"), std::string::npos) << "a file named at the default level: " << line;
    for (const char* file : {"sound data_r/se/00.wav is missing", "sound data_r/se/127.wav is missing",
                             "picture data_r/otherimg/system is missing"}) {
        SCOPED_TRACE(file);
        const auto named = std::find_if(log.lines.begin(), log.lines.end(),
                                        [file](const test::LoggedLine& line) { return line.text == file; });
        ASSERT_NE(named, log.lines.end()) << log.Text();
        EXPECT_EQ(named->level, LogLevel::Debug);
    }
    game.Stop();
}

}  // namespace
}  // namespace qm
