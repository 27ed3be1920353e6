// The export's files reach the disk off the thread that builds the pages:
// in the order they were made, with no step waiting for the disk, the run
// done only once the last file is written, a failed file still reported, and
// an export dropped midway waiting for nothing (its files not begun dropped,
// its writer joined later).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "export/ExportFileWriter.h"
#include "support/ExportDiskGate.h"
#include "support/LogCapture.h"
#include "support/Polling.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// "冒険データ" as UTF-8 bytes: the name the folder and the frameset carry on disk.
const std::string kWriterSiteOnDisk = "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
constexpr auto kPatience = test::kThreadPatience;
constexpr long kQuickStepMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(test::ExportDiskGate::kQuickStep).count();

long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

CExportSnapshot WriterTestSnapshot() {
    CGameRecord record;
    record.ResetOwnState();
    return TakeExportSnapshot(record);
}

std::string InWriterSite(const char* name) { return kWriterSiteOnDisk + "\\" + name; }

class ExportFileWriterTest : public ::testing::Test {
protected:
    std::filesystem::path OnDisk(const char* name) const { return folder.Path() / kWriterSiteOnDisk / name; }

    test::TempGameFolder folder;
};

// The fixed files as the frame files come (the frameset beside the folder),
// then each page as its step ends it; the index pages of the skills before
// their pages, the others after.
TEST_F(ExportFileWriterTest, FilesAreWrittenOffTheMainThreadInTheOrderMade) {
    test::ExportDiskGate disk(true);
    {
        CAdventureDataExporter exporter(WriterTestSnapshot());
        exporter.Export();
        EXPECT_TRUE(exporter.AllWritten());
        EXPECT_EQ(exporter.Files().written, 19);
    }
    const std::vector<std::string> expected = {
        kWriterSiteOnDisk + ".html",  InWriterSite("top.html"),     InWriterSite("blank.html"),  InWriterSite("style.css"),
        InWriterSite("change.js"),    InWriterSite("record.html"),  InWriterSite("achievement.html"),
        InWriterSite("member.html"),  InWriterSite("class.html"),   InWriterSite("class_i.html"), InWriterSite("equip.html"),
        InWriterSite("equip_i.html"), InWriterSite("enemy.html"),   InWriterSite("enemy_i.html"), InWriterSite("mat.html"),
        InWriterSite("cskill_i.html"), InWriterSite("cskill.html"), InWriterSite("askill_i.html"), InWriterSite("askill.html"),
    };
    EXPECT_EQ(disk.Names(), expected);
    EXPECT_EQ(disk.OnMakersThread(), 0);
    EXPECT_TRUE(std::filesystem::exists(OnDisk("askill.html")));
}

// With the disk held, every step returns at once and the run is not done;
// once the disk lets the files through, it is, with every file written.
TEST_F(ExportFileWriterTest, NoStepWaitsForTheDiskAndTheRunEndsWithTheLastFile) {
    test::ExportDiskGate disk(false);
    CAdventureDataExporter exporter(WriterTestSnapshot());
    for (int step = 0; step < 11; ++step) {
        SCOPED_TRACE(step);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(exporter.Step());
        EXPECT_LT(MillisecondsSince(start), kQuickStepMs);
    }
    EXPECT_FALSE(exporter.Step());
    EXPECT_FALSE(exporter.Done());
    EXPECT_FALSE(std::filesystem::exists(OnDisk("askill.html")));
    disk.Open();
    EXPECT_TRUE(test::PollUntil([&] { return exporter.Step(); }, kPatience));
    EXPECT_TRUE(exporter.AllWritten());
    EXPECT_EQ(exporter.Files().written, 19);
    EXPECT_TRUE(std::filesystem::exists(OnDisk("askill.html")));
}

// A file the disk refuses is named in the log and counted as failed; the
// others are written all the same.
TEST_F(ExportFileWriterTest, AFailedFileIsStillReported) {
    test::ExportDiskGate disk(true);
    disk.Fail("record.html");
    test::LogCapture log;
    CAdventureDataExporter exporter(WriterTestSnapshot());
    exporter.Export();
    EXPECT_FALSE(exporter.AllWritten());
    EXPECT_EQ(exporter.Files().failed, std::vector<std::string>{InWriterSite("record.html")});
    EXPECT_EQ(exporter.Files().written, 18);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "record.html was not written")) << log.Text();
}

// Dropped while the disk holds its first file, the export waits for nothing:
// the file being written is finished later, the others are never begun.
TEST_F(ExportFileWriterTest, AnExportDroppedMidwayWaitsForNothing) {
    test::ExportDiskGate disk(false);
    auto exporter = std::make_unique<CAdventureDataExporter>(WriterTestSnapshot());
    for (int step = 0; step < 4; ++step) exporter->Step();
    ASSERT_TRUE(test::PollUntil([&] { return !disk.Names().empty(); }, kPatience));
    const auto start = std::chrono::steady_clock::now();
    exporter.reset();
    EXPECT_LT(MillisecondsSince(start), kQuickStepMs);
    disk.Open();
    // Left to itself, the dropped run's writer begins nothing more.
    EXPECT_FALSE(test::PollUntil([&] { return disk.Names().size() > 1; }, std::chrono::milliseconds(300)));
    JoinExportFileWriters();
    EXPECT_EQ(disk.Names(), std::vector<std::string>{kWriterSiteOnDisk + ".html"});
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (kWriterSiteOnDisk + ".html")));
    EXPECT_FALSE(std::filesystem::exists(OnDisk("record.html")));
}

}  // namespace
}  // namespace qm
