#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace {

// Every folder this program syncs, with the names it held at that moment: the
// game's writer calls the C library's fsync, and this program's own fsync
// comes first, records, and passes the call on.
struct SyncedFolder {
    std::filesystem::path folder;
    std::set<std::string> names;
};
std::vector<SyncedFolder> g_syncedFolders;

}  // namespace

extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        std::error_code error;
        const auto folder = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        SyncedFolder synced{folder, {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            synced.names.insert(entry.path().filename().string());
        g_syncedFolders.push_back(std::move(synced));
    }
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return next(descriptor);
}

namespace qm {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetReportedGameFiles();  // the counts of missing files start at zero
        std::filesystem::create_directories(root_ / "Data_R" / "OtherImg");
        std::ofstream(root_ / "Data_R" / "OtherImg" / "System", std::ios::binary) << "png";
    }

    test::TempGameFolder folder_;
    const std::filesystem::path& root_ = folder_.Path();
};

TEST_F(FilesTest, ResolvesBackslashNamesIgnoringCase) {
    EXPECT_EQ(ResolveGamePath("data_r\\otherimg\\system"), root_ / "Data_R" / "OtherImg" / "System");
    const auto bytes = ReadGameFile("DATA_R\\OTHERIMG\\SYSTEM");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "png");
}

TEST_F(FilesTest, MissingFileReadsAsNothingAndKeepsItsSpelling) {
    EXPECT_FALSE(ReadGameFile("data_r\\otherimg\\light"));
    EXPECT_EQ(ResolveGamePath("data_r\\otherimg\\light"), root_ / "Data_R" / "OtherImg" / "light");
    EXPECT_EQ(ResolveGamePath("save\\global"), root_ / "save" / "global");
}

TEST_F(FilesTest, TwoByteCharacterEndingIn5CIsNotASeparator) {
    // "表" is 0x95 0x5C in CP932: its second byte must not split the name.
    const char name[] = {'s', 'a', 'v', 'e', '\\', '\x95', '\x5c', 'x', '\0'};
    EXPECT_EQ(ResolveGamePath(name), root_ / "save" / std::string("\x95\x5cx"));
}

// A log line names a file as a player finds it: from the game folder, each
// part that exists in its own case, with slashes.
TEST_F(FilesTest, ALogLineNamesAFileAsTheFileSystemHasIt) {
    const struct {
        const char* gameName;
        std::string shown;
    } cases[] = {
        {"data_r\\otherimg\\system", "Data_R/OtherImg/System"},
        {"save\\02", "save/02"},                              // not there: as spelt
        {"save\\\x95\x5cx", std::string("save/\x95\x5cx")},  // "表" keeps its second byte
        {"/tmp/shot.png", "/tmp/shot.png"},                    // a file-system path stays
    };
    for (const auto& c : cases) EXPECT_EQ(ShownGamePath(c.gameName), c.shown) << c.gameName;
}

TEST_F(FilesTest, WriteCreatesFoldersAndReplacesWholeFile) {
    const std::uint8_t first[] = {1, 2, 3};
    const std::uint8_t second[] = {9};
    ASSERT_TRUE(WriteGameFile("save\\global", first));
    ASSERT_TRUE(WriteGameFile("save\\global", second));
    const auto bytes = ReadGameFile("save\\global");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::vector<std::uint8_t>{9});
    EXPECT_FALSE(std::filesystem::exists(root_ / "save" / "global.tmp"));
}

// Whatever stands at the temporary name (left by a crash, or planted) is
// never written through: a link to a file outside the game folder, a hard
// link sharing such a file, a link to a name not yet made. The file outside
// stays as it was, and the write either replaces only the game file or
// fails and says so.
TEST_F(FilesTest, WriteNeverWritesThroughWhatStandsAtTheTemporaryName) {
    const test::TempGameFolder outside;  // made after the game's, so it is no longer the game folder
    SetGameFolder(root_);
    const std::filesystem::path victim = outside.Path() / "victim";
    const std::filesystem::path temporary = root_ / "save" / "global.tmp";
    const struct {
        const char* what;
        void (*plant)(const std::filesystem::path& to, const std::filesystem::path& at);
        bool victimExists;
    } cases[] = {
        {"a symbolic link to a file outside",
         [](const auto& to, const auto& at) { std::filesystem::create_symlink(to, at); }, true},
        {"a hard link to a file outside",
         [](const auto& to, const auto& at) { std::filesystem::create_hard_link(to, at); }, true},
        {"a symbolic link to a name outside not yet made",
         [](const auto& to, const auto& at) { std::filesystem::create_symlink(to, at); }, false},
        {"a stale temporary file",
         [](const auto&, const auto& at) { std::ofstream(at, std::ios::binary) << "stale"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(victim);
        std::filesystem::remove(root_ / "save" / "global");
        std::filesystem::create_directories(root_ / "save");
        if (c.victimExists) std::ofstream(victim, std::ios::binary) << "outside";
        c.plant(victim, temporary);
        const std::uint8_t bytes[] = {7, 8, 9};
        test::LogCapture log;
        const bool written = WriteGameFile("save\\global", bytes);

        if (c.victimExists) {
            std::ifstream in(victim, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside");
        } else {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(victim))) << "made outside";
        }
        if (written) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(root_ / "save" / "global")));
            EXPECT_EQ(ReadGameFile("save\\global"), std::vector<std::uint8_t>({7, 8, 9}));
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot write")) << log.Text();
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        std::filesystem::remove(temporary);
    }
}

// The rename that replaces the file is only durable once the folder holding
// it is synced too.
TEST_F(FilesTest, WriteSyncsTheFolderAfterTheRename) {
    const std::uint8_t bytes[] = {1, 2, 3};
    g_syncedFolders.clear();
    ASSERT_TRUE(WriteGameFile("save\\03", bytes));
    const auto synced = std::ranges::find(g_syncedFolders, std::filesystem::canonical(root_ / "save"),
                                          &SyncedFolder::folder);
    ASSERT_NE(synced, g_syncedFolders.end()) << "the save folder was not synced";
    EXPECT_TRUE(synced->names.contains("03"));
    EXPECT_FALSE(synced->names.contains("03.tmp")) << "synced before the rename";
}

// A folder (or anything else that is no regular file) where a game file is
// expected reads as missing, reported once however often it is read.
TEST_F(FilesTest, AFolderWhereAFileIsExpectedReadsAsMissingWithOneLine) {
    std::filesystem::create_directories(root_ / "save" / "global");
    test::LogCapture log;
    EXPECT_FALSE(ReadGameFile("save\\global"));
    EXPECT_FALSE(ReadGameFile("save\\global", "picture"));
    EXPECT_EQ(OpenGameFile("save\\global"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << log.Text();
    EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines[0].text, "save/global is not a file; taken as missing") << log.Text();
}

// A missing file is named once at debug level; the default level gets one
// line a kind, with the count of its files missing so far, when the missing
// files are next summed up, and for that kind again only once its count has
// grown.
TEST_F(FilesTest, AMissingFileIsNamedOnceAtDebugLevelAndCountedUnderItsKind) {
    test::LogCapture log;
    EXPECT_FALSE(ReadGameFile("save\\07"));
    ReportMissingGameFiles();
    EXPECT_TRUE(log.lines.empty()) << log.Text();  // a slot not yet written is nothing to report
    EXPECT_FALSE(ReadGameFile("data_r\\otherimg\\light", "picture"));
    EXPECT_FALSE(ReadGameFile("data_r\\otherimg\\light", "picture"));
    EXPECT_EQ(OpenGameFile("data_r\\otherimg\\light", "picture"), nullptr);
    EXPECT_FALSE(ReadGameFile("data_r\\otherimg\\op_demo", "picture"));
    EXPECT_EQ(OpenGameFile("data_r\\se\\00.wav", "sound"), nullptr);
    ASSERT_EQ(log.lines.size(), 3u) << log.Text();
    EXPECT_EQ(log.lines[0].level, LogLevel::Debug);
    // Named as the file system has it: the folders there in their own case.
    EXPECT_EQ(log.lines[0].text, "picture Data_R/OtherImg/light is missing");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Info), 0u) << log.Text();

    ReportMissingGameFiles();
    ReportMissingGameFiles();
    const std::vector<std::string> summaries = {"2 picture files are missing (QM_DEBUG_OUTPUT=1 names each)",
                                                "1 sound file is missing (QM_DEBUG_OUTPUT=1 names each)"};
    std::vector<std::string> infoLines;
    for (const test::LoggedLine& line : log.lines)
        if (line.level >= LogLevel::Info) infoLines.push_back(line.text);
    EXPECT_EQ(infoLines, summaries) << log.Text();

    // Later: a kind whose count has grown gets its line again with the new
    // count, a new kind gets its first, an unchanged kind stays quiet; summed
    // up again with nothing new, nothing more is said.
    EXPECT_FALSE(ReadGameFile("data_r\\otherimg\\sticon", "picture"));
    EXPECT_FALSE(ReadGameFile("data_r\\mapdata\\559", "Map data"));
    ReportMissingGameFiles();
    ReportMissingGameFiles();
    infoLines.clear();
    for (const test::LoggedLine& line : log.lines)
        if (line.level >= LogLevel::Info) infoLines.push_back(line.text);
    const std::vector<std::string> later = {summaries[0], summaries[1],
                                            "3 picture files are missing (QM_DEBUG_OUTPUT=1 names each)",
                                            "1 Map data file is missing (QM_DEBUG_OUTPUT=1 names each)"};
    EXPECT_EQ(infoLines, later) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "picture Data_R/OtherImg/sticon is missing"));

    std::FILE* file = OpenGameFile("data_r\\otherimg\\system");
    ASSERT_NE(file, nullptr);
    char text[4] = {};
    EXPECT_EQ(std::fread(text, 1, 3, file), 3u);
    std::fclose(file);
    EXPECT_STREQ(text, "png");
}

}  // namespace
}  // namespace qm
