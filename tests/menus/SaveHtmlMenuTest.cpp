// The export menu: the question, the progress text whose dots move while the
// pages are written a step a frame, the sound that tells whether every file
// was written, and leaving mid-export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "export/ExportFileWriter.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/export/SaveHtmlMenu.h"
#include "platform/Input.h"
#include "seed/StateSeeder.h"
#include "support/ExportDiskGate.h"
#include "support/GameRecordDump.h"
#include "support/LogCapture.h"
#include "support/Polling.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

const std::string kSiteOnDisk = "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
constexpr auto kDiskPatience = test::kThreadPatience;
constexpr auto kQuickFrameMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(test::ExportDiskGate::kQuickStep).count();

// Steps the export only every fifth frame, so that it lasts long enough for
// the dots to go round.
class SlowExportMenu final : public CSaveHTMLMenu {
protected:
    bool StepExport() override { return ++calls_ % 5 == 0 ? CSaveHTMLMenu::StepExport() : false; }

private:
    int calls_ = 0;
};

class SaveHtmlMenuTest : public ::testing::Test {
protected:
    std::filesystem::path Site() const { return rig.game.folder.Path() / kSiteOnDisk; }
    int CountDots() const {
        int dots = 0;
        for (const auto* text : rig.game.device.FindTexts(".")) dots += text->y == 268 + 16 ? 1 : 0;
        return dots;
    }
    bool FramesUntilClosed() { return rig.FramesUntilOffChain(rig.menu); }

    ListMenuRig rig;
};

TEST_F(SaveHtmlMenuTest, TheQuestionStandsAboveItsAnswers) {
    rig.Open(kSaveHtmlMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* question = rig.game.device.FindText("ＨＴＭＬに出力しますか？");
    ASSERT_NE(question, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(question->x, 392 + 16);
    EXPECT_EQ(question->y, 268 + 16);
    EXPECT_EQ(question->slot, 0);
    const char* const rows[] = {"はい", "いいえ"};
    for (int row = 0; row < 2; ++row) {
        const auto* text = rig.game.device.FindText(rows[row]);
        ASSERT_NE(text, nullptr) << rows[row];
        EXPECT_EQ(text->x, 392 + 16 + 6);
        EXPECT_EQ(text->y, 320 + 16 + 2 + 8 + 32 * row);
    }
}

TEST_F(SaveHtmlMenuTest, NoAndCancelCloseWithoutWriting) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "いいえ");
        rig.Open(kSaveHtmlMenuId);
        if (cancel) {
            rig.game.Tap(test::kCancelKey);
        } else {
            rig.ClickAt(392 + 40, 320 + 16 + 32 + 10);
        }
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        for (int frame = 0; frame < 60 && rig.OnChain(rig.menu); ++frame) rig.game.Frame();
        EXPECT_FALSE(rig.OnChain(rig.menu)) << "no export to wait for: closed within 60 frames";
        EXPECT_FALSE(std::filesystem::exists(Site()));
    }
}

TEST_F(SaveHtmlMenuTest, YesExportsAFrameAtATimeAndEndsWithOneSuccessSound) {
    rig.Open(kSaveHtmlMenuId);
    rig.game.Tap(Key::Space);  // "はい", the current row
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    auto* menu = static_cast<CSaveHTMLMenu*>(rig.menu);
    ASSERT_TRUE(menu->Exporting());
    rig.game.device.ClearRecord();
    rig.game.Frame();
    EXPECT_NE(rig.game.device.FindText("出力中です"), nullptr) << rig.game.device.TextList();
    EXPECT_EQ(rig.game.device.FindText("ＨＴＭＬに出力しますか？"), nullptr);
    EXPECT_EQ(CountDots(), 1);
    // Not all at once: the first frame has made the fixed files only (which
    // reach the disk on the writer's thread).
    EXPECT_FALSE(std::filesystem::exists(Site() / "askill.html"));
    EXPECT_TRUE(test::PollUntil([&] { return std::filesystem::exists(Site() / "style.css"); }, kDiskPatience));
    EXPECT_TRUE(FramesUntilClosed());
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_TRUE(std::filesystem::exists(Site() / "askill.html"));
    EXPECT_TRUE(std::filesystem::exists(rig.game.folder.Path() / (kSiteOnDisk + ".html")));
}

// The pages are written on the writer's thread: while the disk holds them
// the frames go on quickly with the progress text and no sound; the sound
// comes once the last page is on the disk.
TEST_F(SaveHtmlMenuTest, TheResultWaitsForTheLastPageOnTheDiskButNoFrameDoes) {
    test::ExportDiskGate disk(false);
    rig.Open(kSaveHtmlMenuId);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        rig.game.device.ClearRecord();
        const auto start = std::chrono::steady_clock::now();
        rig.game.Frame();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_LT(took.count(), kQuickFrameMs);
        ASSERT_TRUE(rig.OnChain(rig.menu));
        EXPECT_NE(rig.game.device.FindText("出力中です"), nullptr);
    }
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    EXPECT_FALSE(std::filesystem::exists(Site() / "askill.html"));
    disk.Open();
    EXPECT_TRUE(FramesUntilClosed());
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_TRUE(std::filesystem::exists(Site() / "askill.html"));
    EXPECT_EQ(disk.OnMakersThread(), 0);
}

TEST_F(SaveHtmlMenuTest, TheDotsGrowEveryTwelveFramesAndGoRound) {
    rig.opener->next = std::make_unique<SlowExportMenu>();
    rig.menu = rig.opener->next.get();
    rig.opener->focused = 0;
    rig.game.Frames(7);
    rig.MenuSounds();
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    auto* menu = static_cast<CSaveHTMLMenu*>(rig.menu);
    ASSERT_TRUE(menu->Exporting());
    // Frame counter: 1..11 one dot, 12..23 two, 24..35 three, 36..47 four,
    // then one again (48..59); the first round and the step into the next
    // are checked, however long the disk keeps the export going.
    int frames = 0, counter = 0;
    const auto deadline = std::chrono::steady_clock::now() + kDiskPatience;
    while (rig.OnChain(rig.menu) && menu->Exporting() && std::chrono::steady_clock::now() < deadline) {
        rig.game.device.ClearRecord();
        rig.game.Frame();
        if (!menu->Exporting()) break;
        counter = menu->ExportFrames();
        ++frames;
        if (counter >= 60) continue;
        const int expected = counter < 12 ? 1 : counter < 24 ? 2 : counter < 36 ? 3 : counter < 48 ? 4 : 1;
        EXPECT_EQ(CountDots(), expected) << counter;
        if (expected == 4) {
            // The dots stand 80 pixels right of the message's start, 8 apart.
            const auto* message = rig.game.device.FindText("出力中です");
            ASSERT_NE(message, nullptr);
            std::vector<int> xs;
            for (const auto* text : rig.game.device.FindTexts(".")) xs.push_back(text->x - message->x);
            std::sort(xs.begin(), xs.end());
            EXPECT_EQ(xs, (std::vector<int>{80, 88, 96, 104}));
        }
    }
    ASSERT_GE(frames, 40);
    EXPECT_GE(counter, 48);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
}

// Failure is not reported as success: a folder that cannot be written plays
// the refusal and names the files in the log.
TEST_F(SaveHtmlMenuTest, AnExportWithFilesNotWrittenEndsWithTheRefusal) {
    std::ofstream(Site()) << "in the way";
    test::LogCapture log;
    rig.Open(kSaveHtmlMenuId);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_TRUE(FramesUntilClosed());
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "record.html was not written")) << log.Text();
}

TEST_F(SaveHtmlMenuTest, LeavingMidExportStopsBetweenPages) {
    rig.Open(kSaveHtmlMenuId);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    rig.game.Frame();
    ASSERT_TRUE(test::PollUntil([&] { return std::filesystem::exists(Site() / "style.css"); }, kDiskPatience));
    rig.menu->Close();
    rig.game.Frames(30);
    EXPECT_FALSE(std::filesystem::exists(Site() / "askill.html"));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    // And when the whole chain goes mid-export (back to the title), at once.
    rig.Open(kSaveHtmlMenuId);
    rig.game.Tap(Key::Space);
    rig.game.Frame();
    ResetMenuChain();
    rig.game.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(Site() / "askill.html"));
}

// Left while the disk holds a file, the menu goes at once: the frames that
// close it and drop the export wait for nothing, and nothing more is begun.
TEST_F(SaveHtmlMenuTest, LeavingMidExportWaitsForNoFile) {
    test::ExportDiskGate disk(false);
    rig.Open(kSaveHtmlMenuId);
    rig.game.Tap(Key::Space);
    rig.game.Frames(3);
    ASSERT_TRUE(test::PollUntil([&] { return !disk.Names().empty(); }, kDiskPatience));
    rig.menu->Close();
    for (int frame = 0; frame < 30 && rig.OnChain(rig.menu); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        rig.game.Frame();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_LT(took.count(), kQuickFrameMs) << frame;
    }
    EXPECT_FALSE(rig.OnChain(rig.menu));
    disk.Open();
    JoinExportFileWriters();
    EXPECT_EQ(disk.Names().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Site() / "record.html"));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
}

// The export reads its snapshot only: the record and the random state stay
// as they were. The sample with what the record's pages show has every page
// write blocks.
TEST_F(SaveHtmlMenuTest, AnExportLeavesTheRecordAndTheRandomStateAlone) {
    tools::SeedSampleState(g_GameRecord);
    tools::SeedAdventureRecord(g_GameRecord);
    const test::RecordDump before = test::DumpGameRecord(g_GameRecord);
    ASSERT_NE(g_Input, nullptr);
    const DsfmtState random = g_Input->random;
    CAdventureDataExporter exporter(TakeExportSnapshot());
    exporter.Export();
    EXPECT_TRUE(exporter.AllWritten());
    const test::RecordDump after = test::DumpGameRecord(g_GameRecord);
    EXPECT_EQ(before, after) << test::DifferingFields(before, after);
    EXPECT_TRUE(g_Input->random == random);
}

// The frameset and every file of the site folder, by name, with their bytes.
std::map<std::string, std::string> ReadSite(const std::filesystem::path& site) {
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::map<std::string, std::string> files;
    std::filesystem::path frameset = site;
    frameset += ".html";
    files[frameset.filename().string()] = read(frameset);
    for (const auto& entry : std::filesystem::directory_iterator(site))
        files[entry.path().filename().string()] = read(entry.path());
    return files;
}

// Two exports of one record, each into a new folder, write the same bytes.
TEST_F(SaveHtmlMenuTest, TwoExportsOfOneRecordAreByteIdentical) {
    tools::SeedSampleState(g_GameRecord);
    tools::SeedAdventureRecord(g_GameRecord);
    std::map<std::string, std::string> runs[2];
    for (auto& run : runs) {
        std::filesystem::remove_all(Site());
        CAdventureDataExporter exporter(TakeExportSnapshot());
        exporter.Export();
        EXPECT_TRUE(exporter.AllWritten());
        run = ReadSite(Site());
    }
    ASSERT_TRUE(runs[0].contains("askill.html"));
    EXPECT_EQ(runs[0].size(), runs[1].size());
    for (const auto& [name, bytes] : runs[0]) {
        const auto second = runs[1].find(name);
        ASSERT_NE(second, runs[1].end()) << name;
        EXPECT_TRUE(second->second == bytes) << name << " differs";
    }
}

}  // namespace
}  // namespace qm
