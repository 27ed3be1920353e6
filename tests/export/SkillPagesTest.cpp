// The skill pages: sections in sort order with the enemies' own skills last,
// one switchable variant per level a source gives, and the figures of a level
// as the easy or the detailed help-text mode shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "export/SkillPages.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/save/SaveGame.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

CExportSnapshot SkillPageSnapshot(bool easy) {
    CGameRecord record;
    record.ResetOwnState();
    record.OptionWord(3) = easy ? 1 : 0;
    return TakeExportSnapshot(record);
}

std::string ReadSkillPage(const test::TempGameFolder& folder, const char* name) {
    // "冒険データ" in UTF-8, as the folder is named on disk.
    const std::filesystem::path site = folder.Path() / "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
    std::ifstream in(site / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every "<a name='...'>" and every "href='page#...'" of a page, in order.
std::vector<std::string> Matches(const std::string& text, const char* pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

void SetSkill(std::int32_t id, const char* name, std::uint32_t kind, std::int32_t levels, std::int32_t mp) {
    CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(id)];
    skill.text = name;
    skill.skillClass = kind;
    skill.levelCount = levels;
    skill.effectMask = 0;
    for (auto& level : skill.levels) level.mpCost = mp;
}

// Skills whose kind words differ only in bits the key does not order by (the
// "が" bit 0x10) stay one section; the skills no class or equipment gives come
// last under "敵専用", even where the key's source bit (shared with kind bit
// 11) alone would sort one before a given skill of that kind.
TEST(SkillPagesTest, SectionsFollowTheSortAndEnemySkillsComeLast) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    SetSkill(13, "enemy", 0x001, 1, 1);  // its key below skill 15's
    SetSkill(15, "odd", 0x801, 1, 50);
    SetSkill(10, "a", 0x101, 1, 5);
    SetSkill(11, "b", 0x111, 1, 10);
    SetSkill(12, "c", 0x101, 1, 20);
    SetSkill(14, "heal", 0x202, 1, 3);
    g_PlayerJobTable[1].name = "job";
    CAdventureDataExporter exporter(SkillPageSnapshot(false));
    exporter.Step();  // the folder
    MarkSkill(exporter, 13, false, SkillLevelBit(1));
    for (const std::int32_t skill : {12, 11, 10, 14, 15}) AddSkillSource(exporter, skill, false, 1, 1);
    WriteComSkillPage(exporter);
    exporter.AwaitFiles();

    const std::string page = ReadSkillPage(folder, "cskill.html");
    EXPECT_EQ(Matches(page, "<a name='([^']*)'>"),
              (std::vector<std::string>{"c_257", "10", "11", "12", "c_514", "14", "c_2049", "15", "c_2147483647", "13"}));
    EXPECT_NE(page.find("<br><br><a name='c_257'></a><h3>攻撃・技</h3><a name='10'>"), std::string::npos);
    EXPECT_NE(page.find("<br><br><a name='c_2147483647'></a><h3>敵専用</h3><a name='13'>"), std::string::npos);
    const std::string index = ReadSkillPage(folder, "cskill_i.html");
    EXPECT_EQ(Matches(index, "href='cskill.html#([^']*)'"),
              (std::vector<std::string>{"c_257", "c_514", "c_2049", "c_2147483647"}));
    EXPECT_NE(index.find("<td><a href='cskill.html#c_514' target='main'>回復・魔法</a></td>"), std::string::npos);
    // The enemy's skill has no "使用手段"; each of the others names its class.
    EXPECT_EQ(Matches(page, "(使用手段)").size(), 5u);
    EXPECT_NE(page.find("<td><a href='class.html#1'>job</a></td><td>Lv.1</th>"), std::string::npos);
}

// A class at level 3 teaches three levels, each its own division and button;
// a weapon giving level 2 shows that level alone, without a bar.
TEST(SkillPagesTest, EachGivenLevelIsAVariant) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    SetSkill(20, "taught", 0x101, 3, 1);
    SetSkill(21, "swung", 0x101, 3, 1);
    g_PlayerJobTable[0].name = "job";
    CWeaponData sword;
    sword.text = "sword";
    CItemData* const saved = g_ItemTable[5];
    g_ItemTable[5] = &sword;
    CAdventureDataExporter exporter(SkillPageSnapshot(false));
    exporter.Step();
    AddSkillSource(exporter, 20, false, 0, 3);
    AddSkillSource(exporter, 21, false, 1024 + 5, 2);
    WriteComSkillPage(exporter);
    exporter.AwaitFiles();
    g_ItemTable[5] = saved;

    const std::string page = ReadSkillPage(folder, "cskill.html");
    const std::size_t second = page.find("<a name='21'>");
    ASSERT_NE(second, std::string::npos);
    const std::string taught = page.substr(0, second);
    const std::string swung = page.substr(second);
    EXPECT_EQ(Matches(taught, "<div id='(c_20_\\d)'>"), (std::vector<std::string>{"c_20_0"}));
    EXPECT_EQ(Matches(taught, "<div id='(c_20_\\d)' style = 'display: none;'>"),
              (std::vector<std::string>{"c_20_1", "c_20_2"}));
    EXPECT_NE(taught.find("<table class='button'><tr><th>SLv.</th>"), std::string::npos);
    EXPECT_EQ(Matches(taught, "onClick=\"change\\(20,\\d\\); return false;\">\\[ (\\d) \\]"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Matches(swung, "<div id='(c_21_\\d)'"), (std::vector<std::string>{"c_21_1"}));
    EXPECT_EQ(swung.find("class='button'"), std::string::npos);
    EXPECT_NE(swung.find("<td><a href='equip.html#5'>sword</a></td><td>Lv.2</th>"), std::string::npos);
    EXPECT_NE(taught.find("<td><a href='class.html#0'>job</a></td><td>Lv.3</th>"), std::string::npos);
}

// The rows of a level up to its effect text: the easy mode keeps only the
// kind and the cost; MP from 1024 on is unlimited; a usable item shows what
// it consumes instead of MP.
TEST(SkillPagesTest, LevelRowsFollowTheModeAndTheCost) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    CComSkillData& skill = g_ComSkillTable[30];
    skill.skillClass = 0x101;
    skill.levelCount = 2;
    skill.targetRule = 13;
    skill.levels[1] = {};
    skill.levels[1].chargeTime = 15;
    skill.levels[1].actionTime = 5;
    skill.levels[1].minRange = 1;
    skill.levels[1].maxRange = 3;
    skill.levels[1].areaShape = 3;
    g_UseItemTable[4].useCost = 25;
    struct Case {
        const char* name;
        bool easy;
        std::int32_t mp;
        std::int32_t useItem;
        bool header;
        std::string rows;
    };
    const std::string time =
        "</tr>\n<tr class='even'><th>実行時間</th><td class='cs'>2.0</td><th>CT</th><td class='cs'>1.5</td>"
        "<th>AT</th><td class='cs'>0.5</td></td>";
    const std::string range =
        "</tr>\n<tr><th>射程</th><td class='cs'>1 ～ 3</td><th>範囲</th><td class='cs'>全て</td>"
        "<th>対象</th><td class='cs'>敵限定</td>";
    const Case cases[] = {
        {"detailed", false, 12, 0, true,
         "\n<tr><th>系統</th><td class='cs'>攻撃・技</td><th>MP</th><td class='cs'>12</td>" + time + range},
        {"easy: no time, no range", true, 12, 0, true,
         "\n<tr><th>系統</th><td class='cs'>攻撃・技</td><th>MP</th><td class='cs'>12</td>"},
        {"MP 1024 is unlimited", true, 1024, 0, true,
         "\n<tr><th>系統</th><td class='cs'>攻撃・技</td><th>MP</th><td class='cs'>∞</td>"},
        {"MP 1023 is a number", true, 1023, 0, true,
         "\n<tr><th>系統</th><td class='cs'>攻撃・技</td><th>MP</th><td class='cs'>1023</td>"},
        {"a usable item's consumption", true, 12, 4, true,
         "\n<tr><th>系統</th><td class='cs'>攻撃・技</td><th>消費</th><td class='cs'>25 ％</td>"},
        {"without header rows only the range", false, 12, 0, false,
         "\n<tr><th>射程</th><td class='cs'>1 ～ 3</td><th>範囲</th><td class='cs'>全て</td>"
         "<th>対象</th><td class='cs'>敵限定</td>"},
        {"easy without header rows: the text alone", true, 12, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skill.levels[1].mpCost = c.mp;
        CAdventureDataExporter exporter(SkillPageSnapshot(c.easy));
        CExportPage page;
        WriteComSkillLevelRows(exporter, page, 30, 2, c.useItem, c.header);
        const std::size_t text = page.text.find("<tr><td colspan='6'>");
        ASSERT_NE(text, std::string::npos);
        EXPECT_EQ(page.text.substr(0, text), c.rows);
        EXPECT_EQ(page.text.substr(page.text.size() - 5), "</td>");
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// An auto skill's block: its sources, none for one only enemies hold, and the
// figures of the command skill a granting skill gives; the index has no rows.
TEST(SkillPagesTest, AutoSkillsShowTheirSourcesAndGrantedSkills) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    SetSkill(40, "granted", 0x101, 2, 7);
    g_AutoSkillTable[3].text = "grant";
    g_AutoSkillTable[3].effectKey = 0x4700;
    g_AutoSkillTable[3].levels[0] = {40, 2};
    g_AutoSkillTable[4].text = "held";
    g_AutoSkillTable[4].effectKey = 0x10;
    g_PlayerJobTable[2].name = "job";
    CAdventureDataExporter exporter(SkillPageSnapshot(false));
    exporter.Step();
    MarkSkill(exporter, 4, true, SkillLevelBit(1));  // an enemy's
    AddSkillSource(exporter, 3, true, 2, 1);
    WriteAutoSkillPage(exporter);
    exporter.AwaitFiles();

    const std::string page = ReadSkillPage(folder, "askill.html");
    // The given skill first, then the enemy's.
    EXPECT_EQ(Matches(page, "<a name='([^']*)'>"), (std::vector<std::string>{"3", "4"}));
    const std::size_t second = page.find("<a name='4'>");
    const std::string grant = page.substr(0, second);
    const std::string held = page.substr(second);
    EXPECT_NE(grant.find("<table class='std'><tr><th class='h' colspan='2'>grant</th></tr><tr class='bg'>"
                         "<td class='bg'>\n<table class='in' width='500'>\n<tr><td colspan='6'>"),
              std::string::npos);
    // The granted skill's range row without its header rows.
    EXPECT_NE(grant.find("<th>射程</th>"), std::string::npos);
    EXPECT_EQ(grant.find("<th>MP</th>"), std::string::npos);
    EXPECT_NE(grant.find("<td><a href='class.html#2'>job</a></td><td>Lv.1</th>"), std::string::npos);
    EXPECT_NE(held.find("\n<table class='in' width='500'>\n<tr><td>"), std::string::npos);
    EXPECT_EQ(held.find("<th>射程</th>"), std::string::npos);
    EXPECT_EQ(held.find("使用手段"), std::string::npos);
    const std::string index = ReadSkillPage(folder, "askill_i.html");
    EXPECT_NE(index.find("\n<table class='index'></tr></table>"), std::string::npos);
    EXPECT_EQ(index.find("<tr"), std::string::npos);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The pages only read: the exporter's copy of the record, the running game's
// record and the random state are as they were before them.
TEST(SkillPagesTest, ThePagesLeaveTheRecordsAndTheRandomStateAsTheyWere) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    SetSkill(50, "taught", 0x101, 3, 4);
    g_ComSkillTable[50].effectMask = 0x1;
    g_AutoSkillTable[5].text = "grant";
    g_AutoSkillTable[5].effectKey = 0x1700;
    g_AutoSkillTable[5].levels[0] = {50, 3};
    g_GameRecord.ResetOwnState();
    SeedRandomState(g_GlobalInput.random, 4711);
    const DsfmtState random = g_GlobalInput.random;
    const std::vector<std::uint8_t> running = MakeSaveFile(g_GameRecord);
    CAdventureDataExporter exporter(SkillPageSnapshot(false));
    const std::vector<std::uint8_t> copy = MakeSaveFile(exporter.Record());
    exporter.Step();
    AddSkillSource(exporter, 50, false, 3, 3);
    MarkSkill(exporter, 5, true, SkillLevelBit(2));
    WriteComSkillPage(exporter);
    exporter.AwaitFiles();
    WriteAutoSkillPage(exporter);
    exporter.AwaitFiles();
    EXPECT_NE(ReadSkillPage(folder, "askill.html").find("<a name='5'>"), std::string::npos);
    EXPECT_EQ(MakeSaveFile(exporter.Record()), copy);
    EXPECT_EQ(MakeSaveFile(g_GameRecord), running);
    EXPECT_TRUE(g_GlobalInput.random == random);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// With the game's own tables, an auto skill that acts a command skill shows
// that skill's first level under its help: the lure the decoy's taunt
// ("挑発"), the heavy field the gravity ("重力"), reactive armour the blast of
// "インパルス" at level 1, "威力: 1,500 pt" (2,500 is its level 2).
TEST(SkillPagesTest, TheGrantingAutoSkillsShowTheCommandSkillTheyAct) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    InitAutoSkillTable();
    InitComSkillTable();
    InitStatusTable();
    InitElementTable();
    CAdventureDataExporter exporter(SkillPageSnapshot(false));
    exporter.Step();
    for (const std::int32_t skill : {136, 146, 296}) MarkSkill(exporter, skill, true, SkillLevelBit(1));
    WriteAutoSkillPage(exporter);
    exporter.AwaitFiles();

    const std::string page = ReadSkillPage(folder, "askill.html");
    const auto block = [&page](int skill) {
        const std::size_t at = page.find("<a name='" + std::to_string(skill) + "'>");
        if (at == std::string::npos) return std::string();
        return page.substr(at, page.find("<a name='", at + 1) - at);
    };
    EXPECT_NE(block(136).find("挑発"), std::string::npos);
    EXPECT_NE(block(296).find("重力"), std::string::npos);
    EXPECT_NE(block(146).find("威力: 1,500 pt"), std::string::npos);
    EXPECT_EQ(block(146).find("2,500"), std::string::npos);
}

}  // namespace
}  // namespace qm
