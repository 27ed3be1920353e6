// The help-file tool, run as it is: UTF-8 source in, a file the game's own
// reader takes entry by entry; and text the reader would misread refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempGameFolder.h"
#include "ui/HelpFile.h"

namespace qm {
namespace {

// The tool reads UTF-8; narrow literals here are CP932.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

int RunWriter(const std::filesystem::path& folder, const std::string& source, const char* stem) {
    const std::filesystem::path path = folder / "source.txt";
    std::ofstream(path, std::ios::binary) << source;
    const std::string command = std::string("'") + QM_HELP_WRITER_TOOL + "' '" + path.string() + "' '" +
                                folder.string() + "' " + stem + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(HelpWriterTest, TheGameReadsEveryEntryWhereTheSourcePutIt) {
    test::TempGameFolder folder;
    const std::string source =
        "notes before the first entry are left out\n"
        "## 0 slash\n"
        + Utf8(u8"★前方の敵を<hb2>攻撃力</>で斬る。\n") +
        "\n"
        "second line\n"
        "\n"
        "## 3 heal\r\n"
        + Utf8(u8"回復する。\r\n");
    ASSERT_EQ(RunWriter(folder.Path(), source, "cskill01"), 0);
    EXPECT_EQ(LoadHelpEntry(32), "slash\n★前方の敵を<hb2>攻撃力</>で斬る。\n\nsecond line\n");
    EXPECT_EQ(LoadHelpEntry(33), "-\n");  // left out: empty, keeping the numbers after it
    EXPECT_EQ(LoadHelpEntry(35), "heal\n回復する。\n");
    EXPECT_EQ(LoadHelpEntry(36), "\n - - - \n");
}

TEST(HelpWriterTest, TextTheReaderWouldMisreadIsRefused) {
    test::TempGameFolder folder;
    const char* refused[] = {
        "## 0 a\nwhat?\n",            // '?' would be stored as the end of the file
        "## 0 a\n5*3\n",              // '*' ends an entry
        "## 2 a\nx\n## 1 b\ny\n",     // out of order
        "## 32 a\nx\n",               // 32 entries a file
        "## a\nx\n",                  // no entry number
    };
    for (const char* source : refused) EXPECT_NE(RunWriter(folder.Path(), source, "cskill00"), 0) << source;
    EXPECT_NE(RunWriter(folder.Path(), "## 0 a\n" + std::string(4095, 'x') + "\n", "cskill00"), 0);
    EXPECT_EQ(RunWriter(folder.Path(), "## 0 a\n" + std::string(4092, 'x') + "\n", "cskill00"), 0);
    EXPECT_EQ(LoadHelpEntry(0), "a\n" + std::string(4092, 'x') + "\n");
}

}  // namespace
}  // namespace qm
