#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "platform/Files.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/HelpFile.h"

namespace qm {
namespace {

// A folder standing where the game expects one of its files (made by hand, or
// left by a tool) reads as a missing file: the game starts and runs, and each
// such path is named once in the log.
TEST(GameFolderTest, FoldersWhereGameFilesBelongReadAsMissing) {
    test::GameHarness game;
    const std::string help = HelpFileName(0);
    const std::string paths[] = {"save\\global",         "save\\00",         "data_r\\otherimg\\system",
                                 "data_r\\se\\00.wav",   "data_r\\se\\0.ogg", help};
    for (const std::string& path : paths) std::filesystem::create_directories(ResolveGamePath(path.c_str()));

    test::LogCapture log;
    ASSERT_TRUE(game.Start());
    game.Frames(30);
    EXPECT_FALSE(ReadSaveSlotHead(0));
    EXPECT_FALSE(LoadGame(0));
    EXPECT_EQ(LoadHelpEntry(0), kMissingHelpEntry);
    EXPECT_EQ(LoadHelpEntry(0), kMissingHelpEntry);
    game.Frames(2);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        int lines = 0;
        for (const test::LoggedLine& line : log.lines)
            if (line.text == path + " is not a file; taken as missing") ++lines;
        EXPECT_EQ(lines, 1) << log.Text();
    }
    game.Stop();
}

}  // namespace
}  // namespace qm
