// The export tool, run as it is over the sample folder's saves: the seeded
// game's site, a step a frame, a damaged slot refused, files not written
// reported.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/record/BinaryIO.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

const std::string kSite = "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";

// The tool's exit status; what it printed goes to `printed` when given (with
// its standard error when `errors` is set).
int RunExport(const std::filesystem::path& folder, const char* slot, std::string* printed = nullptr,
              bool errors = false) {
    const std::string command = std::string("'") + QM_EXPORT_RECORD_TOOL + "' '" + folder.string() + "' " + slot +
                                (errors ? " 2>&1" : " 2> /dev/null");
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = pclose(pipe);
    if (printed != nullptr) *printed = output;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExportRecordToolTest, ExportsASlotAndReportsWhatItCouldNotDo) {
    test::TempGameFolder folder;
    const std::string sample = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.Path().string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(sample.c_str()), 0);

    std::string printed;
    EXPECT_EQ(RunExport(folder.Path(), "0", &printed), 0);
    // A step a frame at 60 frames a second, as the game's menu runs it: at
    // least the eleven steps (the folder and ten of pages), and no more
    // frames than the time printed holds, however long the disk takes.
    int files = 0;
    int frames = 0;
    double milliseconds = 0;
    ASSERT_EQ(std::sscanf(printed.c_str(), "%d files written in %d frames, %lf ms", &files, &frames, &milliseconds), 3)
        << printed;
    EXPECT_EQ(files, 19);
    EXPECT_GE(frames, 11) << printed;
    EXPECT_LE(frames, milliseconds * 60 / 1000 + 2) << printed;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / (kSite + ".html")));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / kSite / "record.html"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / kSite / "askill.html"));
    // The slot is loaded as the game loads it: the warrior's recruit holds
    // the auto skill its class teaches from the start (skill 2078, free at
    // level 1), which the recruit's rules read from the slot's snapshot.
    std::ifstream classPage(folder.Path() / kSite / "class.html", std::ios::binary);
    const std::string classText((std::istreambuf_iterator<char>(classPage)), std::istreambuf_iterator<char>());
    EXPECT_NE(classText.find("<tr><td><a href='askill.html#30'>"), std::string::npos);

    EXPECT_EQ(RunExport(folder.Path(), "2"), 2);   // the damaged copy
    EXPECT_EQ(RunExport(folder.Path(), "10"), 2);  // no such slot
    EXPECT_EQ(RunExport(folder.Path() / "nowhere", "0"), 2);

    // A page that cannot be written: the others are, and the status says so.
    std::filesystem::remove(folder.Path() / kSite / "member.html");
    std::filesystem::create_directory(folder.Path() / kSite / "member.html");
    EXPECT_EQ(RunExport(folder.Path(), "0"), 1);
}

// The help mode named after the slot is the one the pages are written in:
// the detailed one adds a skill level's times, range, area and target rows,
// which the sample slot's own easy mode leaves out.
TEST(ExportRecordToolTest, WritesThePagesInTheHelpModeNamed) {
    test::TempGameFolder folder;
    const std::string sample = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.Path().string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(sample.c_str()), 0);
    const auto skillPage = [&folder] {
        std::ifstream page(folder.Path() / kSite / "cskill.html", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    };
    const char* const rows[] = {"<th>実行時間</th>", "<th>CT</th>", "<th>AT</th>",
                                "<th>射程</th>",     "<th>範囲</th>", "<th>対象</th>"};
    const struct {
        const char* arguments;
        bool detailed;
    } cases[] = {{"0", false}, {"0 detailed", true}, {"0 easy", false}};  // the slot's own mode is the easy one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        ASSERT_EQ(RunExport(folder.Path(), c.arguments), 0);
        const std::string page = skillPage();
        for (const char* row : rows) EXPECT_EQ(page.find(row) != std::string::npos, c.detailed) << row;
        // The effect cells hold only the effect lines: the kind, range, area
        // and target are the rows above them, never a line of the cell.
        EXPECT_EQ(page.find("系統: "), std::string::npos);
        EXPECT_EQ(page.find("射程: "), std::string::npos);
    }
    EXPECT_EQ(RunExport(folder.Path(), "0 plain"), 2);
}

// A slot holding a number no game writes is exported as the game's load
// holds it, and the tool says so once, as the load does: it reads the slot
// once (it read it twice, and every hold line came twice). The seeded slot's
// clock (the head's int after the version) is set to 0, before any game's
// start, and the checksum made again.
TEST(ExportRecordToolTest, SaysOnceWhatTheLoadHeld) {
    test::TempGameFolder folder;
    const std::string sample = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.Path().string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(sample.c_str()), 0);
    std::ifstream seeded(folder.Path() / "save" / "00", std::ios::binary);
    std::vector<std::uint8_t> body((std::istreambuf_iterator<char>(seeded)), std::istreambuf_iterator<char>());
    ASSERT_GT(body.size(), kChecksumSize + 8);
    body.resize(body.size() - kChecksumSize);
    std::fill(body.begin() + 4, body.begin() + 8, std::uint8_t{0});
    BinaryWriter file;
    file.WriteBytes(body);
    file.AppendChecksum();
    std::ofstream(folder.Path() / "save" / "04", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.Bytes().data()), static_cast<std::streamsize>(file.Bytes().size()));

    std::string printed;
    EXPECT_EQ(RunExport(folder.Path(), "4", &printed, true), 0) << printed;
    std::size_t holds = 0;
    for (std::size_t at = 0; (at = printed.find("save file: the clock:", at)) != std::string::npos; ++at) ++holds;
    EXPECT_EQ(holds, 1u) << printed;
}

}  // namespace
}  // namespace qm
