// The exported site on disk: the fixed files byte for byte, the names in
// UTF-8, the pages rewritten by every run while a fixed file is written only
// where it is missing, and every failed file reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "support/ExportDiskGate.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// "冒険データ" as UTF-8 bytes: the name the folder and the frameset carry on disk.
const std::string kFolderOnDisk = "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class ExportFilesTest : public ::testing::Test {
protected:
    void Export() {
        CGameRecord record;
        record.ResetOwnState();
        CAdventureDataExporter exporter(TakeExportSnapshot(record));
        exporter.Export();
        allWritten = exporter.AllWritten();
        failed = exporter.Files().failed;
        written = exporter.Files().written;
    }
    std::filesystem::path InFolder(const char* name) const { return folder.Path() / kFolderOnDisk / name; }
    std::filesystem::path Frameset() const { return folder.Path() / (kFolderOnDisk + ".html"); }
    // Every fixed file in place, byte for byte.
    void ExpectFixedFiles() const;

    test::TempGameFolder folder;
    bool allWritten = false;
    std::vector<std::string> failed;
    int written = 0;
};

constexpr char kDoctypeLine[] =
    "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Frameset//EN' 'http://www.w3.org/TR/html4/frameset.dtd'> "
    "\n<html>\n<head>\n<meta http-equiv='Content-Type' content='text/html; charset=shift_jis'>\n";

// The fixed files byte for byte: the frameset beside the folder, then the
// menu bar, the empty index, the style sheet and the script in it.
struct FixedFile {
    std::filesystem::path path;  // in the game folder
    std::string bytes;
};
std::vector<FixedFile> FixedFiles() {
    const std::filesystem::path site = kFolderOnDisk;
    return {
        {kFolderOnDisk + ".html",
         std::string(kDoctypeLine) +
             "<title>冒険データ</title></head><frameset rows='120,*' border='0'><frame src='冒険データ/top.html'>"
             "<frameset  cols='200,*'><frame src='冒険データ/blank.html' name='index'>"
             "<frame src='冒険データ/record.html' name='main'></frameset></frameset></html>"},
        {site / "top.html",
         std::string(kDoctypeLine) +
             "<link rel='stylesheet' type='text/css' href='style.css'><script type='text/javascript'>"
             "function jump(left,right){parent.main.location.href = right;parent.index.location.href = left;}"
             "</script></head><body><center><table class='std'><tr>\n<td class='top'><i>目次</i></td>"
             "<td class='top'><a href='#' onClick=\"jump('blank.html','record.html'); return false;\">一般データ</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('blank.html','achievement.html'); return false;\">冒険の記録</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('blank.html','member.html'); return false;\">冒険者名簿</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('class_i.html','class.html'); return false;\">クラス</a></td>"
             "</tr>"
             "<td class='top'><a href='#' onClick=\"jump('cskill_i.html','cskill.html'); return false;\">技・魔法・特殊</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('blank.html','askill.html'); return false;\">オートスキル</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('equip_i.html','equip.html'); return false;\">装備</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('blank.html','mat.html'); return false;\">素材</a></td>"
             "<td class='top'><a href='#' onClick=\"jump('enemy_i.html','enemy.html'); return false;\">敵</a></td>"
             "</tr></table></center>"
             "<div class='notes'>※このページでは、JavaScriptがちょっと使われてます。</div>\n</body></html>"},
        {site / "blank.html",
         std::string(kDoctypeLine) +
             "<link rel='stylesheet' type='text/css' href='style.css'>\n</head><body>\n</body></html>"},
        {site / "style.css",
         "html\t\t{background-color:#b08040;}\n"
         "body\t\t{background-color:#f8dd60;\tmargin:5px;padding:10px;}\n"
         "a\t\t{color: #804020;text-decoration: underline;}\n"
         "a:hover\t{background-color:#80ffb0;}\n"
         "h3\t\t{background-color:#ffffb0;border-style: solid; border-width: 0px 0px 3px 8px;border-color: #b08040;"
         "font-size: x-large;}\n"
         "h4\t\t{background-color:#ffffb0;padding:3px;margin:0px;border-style: solid; border-width: 2px;"
         "border-color: #b08040;font-size: large;}\n"
         "table.in\t{padding:0px;margin:0px;border-width:0px;}\n"
         "table.std\t{background-color:#b08040;margin-bottom:6px;}\n"
         "table.button\t{background-color:#b08040;}\n"
         "table.index\t{background-color:#b08040;width:150px;margin-left: auto;margin-right: auto;}\n"
         "tr\t\t{background-color:#ffffb0;}\n"
         "tr.bg\t{background-color:#ddbb44;border-width:0px;margin:0px;padding:0px;}\n"
         "tr.even\t{background-color:#eedd80;}\n"
         "th\t\t{vertical-align:center;padding:3px 7px ;color:#804020;border-style: solid; "
         "border-width: 0px 0px 0px 5px;border-color: #b08040;text-align: left;font-weight: bold;font-size: small;}\n"
         "th.h\t\t{color:#000000;border-width: 0px 0px 2px 12px;font-weight: bold;font-size: large;}\n"
         "td\t\t{vertical-align:center;padding:3px 7px ;vertical-align:top;}\n"
         "td.bg\t{background-color:#ddbb44;padding:0px ;border-width:0px;margin:0px;}\n"
         "td.cap\t{margin-right:10px ;border-style: solid; border-width: 0px 0px 0px 4px;border-color: #ddbb44;"
         "font-weight: bold; }\n"
         "td.top\t{text-align: center;\twidth:120px;font-size: large;font-weight: bold; }\n"
         "td.num\t{text-align: right; }\n"
         "td.cs\t{text-align: right; font-size: small;}\n"
         "div.notes{text-align: right; font-size: x-small; }\n"
         "div.year{text-align: right; display: inline; font-size: small;}\n"
         "div.erase{color:#808080; }\n"
         "div.make {color:#008000;font-weight: bold;font-size: small; }\n"
         "div.ug\t{color:#ff8000;font-weight: bold;font-size: small; }\n"
         "div.search{color:#0000ff;font-weight: bold;font-size: small; }\n"
         "div.nd\t{color:#00bb00;font-weight: bold;font-size: small; }\n"
         "div.sd\t{color:#ff8000;font-weight: bold;font-size: small; }\n"
         "div.rd\t{color:#ff0000;font-weight: bold;font-size: small; }\n"
         "div.qd\t{color:#0000ff;font-weight: bold;font-size: small; }\n"
         "p\t\t{margin:0px 0px 10px 0px; padding:0px; }\n"},
        {site / "change.js",
         "function change(ctg,no) {for (i = 0; i < 20; i = i +1){var box = document.getElementById('c_'+ctg+'_'+i);"
         "if(box == null)\tcontinue;box.style.display =  'none';"
         "var button = document.getElementById('b_'+ctg+'_'+i);button.style.backgroundColor  =  '#ffffb0';}"
         "var show_box = document.getElementById('c_'+ctg+'_'+no);show_box.style.display =  'inline';"
         "var show_button = document.getElementById('b_'+ctg+'_'+no);"
         "show_button.style.backgroundColor  =  '#80ffb0';}"},
    };
}

void ExportFilesTest::ExpectFixedFiles() const {
    for (const FixedFile& file : FixedFiles()) {
        SCOPED_TRACE(file.path.filename().string());
        const std::filesystem::path path = folder.Path() / file.path;
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(ReadBytes(path), file.bytes);
    }
}

TEST_F(ExportFilesTest, AFirstExportWritesTheFixedFilesExactly) {
    Export();
    ASSERT_TRUE(allWritten);
    ExpectFixedFiles();
    // The page bytes are CP932: "冒険データ" inside the frameset is 96 60 8C AF ...
    EXPECT_NE(ReadBytes(Frameset()).find("\x96\x60\x8C\xAF\x83\x66\x81\x5B\x83\x5E/top.html"), std::string::npos);
}

// A fixed file that is there is the player's to change; one that is
// missing is written again, so the pages never link to nothing.
TEST_F(ExportFilesTest, ASecondExportKeepsTheFixedFilesWritesAMissingOneAndRewritesEveryPage) {
    Export();
    const int firstRun = written;
    std::ofstream(InFolder("style.css"), std::ios::binary) << "mine";
    std::ofstream(Frameset(), std::ios::binary) << "mine too";
    std::filesystem::remove(InFolder("change.js"));
    const char* const pages[] = {"record.html", "achievement.html", "member.html", "class.html", "class_i.html",
                                 "equip.html", "equip_i.html", "enemy.html", "enemy_i.html", "mat.html",
                                 "cskill.html", "cskill_i.html", "askill.html", "askill_i.html"};
    for (const char* page : pages) std::ofstream(InFolder(page), std::ios::binary) << "old";
    Export();
    EXPECT_TRUE(allWritten);
    EXPECT_EQ(firstRun, 19);
    EXPECT_EQ(written, 15);  // the pages and the script
    EXPECT_EQ(ReadBytes(InFolder("style.css")), "mine");
    EXPECT_EQ(ReadBytes(Frameset()), "mine too");
    EXPECT_EQ(ReadBytes(InFolder("change.js")), FixedFiles().back().bytes);
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        EXPECT_EQ(ReadBytes(InFolder(page)).rfind(kDoctypeLine, 0), 0u);
    }
}

// A disk that fills up midway leaves the folder made and the style sheet
// and the script unwritten: the next export, with room again, writes them and
// only then reports the site whole.
TEST_F(ExportFilesTest, AnExportAfterAFullDiskMakesTheSiteWhole) {
    test::LogCapture log;
    {
        test::ExportDiskGate disk(true);
        disk.FillAfter(3);  // the frameset, the menu bar, the empty index
        Export();
    }
    EXPECT_FALSE(allWritten);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(failed.size(), 16u);
    ASSERT_TRUE(std::filesystem::is_directory(folder.Path() / kFolderOnDisk));
    EXPECT_FALSE(std::filesystem::exists(InFolder("style.css")));

    Export();
    EXPECT_TRUE(allWritten);
    EXPECT_EQ(written, 16);  // the style sheet, the script and the pages
    ExpectFixedFiles();
    EXPECT_TRUE(std::filesystem::is_regular_file(InFolder("askill.html")));
}

// Failure is never reported as success: every file is still attempted, and
// each one not written is named.
TEST_F(ExportFilesTest, FilesThatCannotBeWrittenAreNamedAndTheOthersStillWritten) {
    // A folder in the place of one page, and of the style sheet: no style
    // sheet the pages could use.
    std::filesystem::create_directories(InFolder("member.html"));
    std::filesystem::create_directories(InFolder("style.css"));
    test::LogCapture log;
    Export();
    EXPECT_FALSE(allWritten);
    EXPECT_EQ(failed, (std::vector<std::string>{kFolderOnDisk + "\\style.css", kFolderOnDisk + "\\member.html"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "member.html was not written")) << log.Text();
    EXPECT_TRUE(std::filesystem::is_regular_file(InFolder("achievement.html")));
    EXPECT_TRUE(std::filesystem::is_regular_file(InFolder("askill.html")));
}

TEST_F(ExportFilesTest, AFolderThatCannotBeMadeFailsEveryPage) {
    // A file where the folder should be: nothing can be written inside.
    std::ofstream(folder.Path() / kFolderOnDisk) << "x";
    test::LogCapture log;
    Export();
    EXPECT_FALSE(allWritten);
    EXPECT_EQ(failed.size(), 14u);  // the content pages; no fixed files without the folder
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "record.html was not written")) << log.Text();
}

}  // namespace
}  // namespace qm
