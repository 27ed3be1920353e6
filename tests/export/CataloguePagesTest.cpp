// The equipment and material pages of the adventure record on a small seeded
// catalogue: kind headings and blocks, what can be made or upgraded now,
// class rows, and what each material is used for and where it comes from.
// Links only lead to blocks some page writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "export/AdventureDataExporter.h"
#include "export/ExportCatalogue.h"
#include "export/ExportPages.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "platform/Input.h"
#include "support/GameRecordDump.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// "冒険データ" as the folder is named on disk (UTF-8).
const std::string kCataloguePagesFolder = "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";

constexpr std::int32_t kIron = 700;    // material record 96, listed
constexpr std::int32_t kCopper = 701;  // material record 97, listed
constexpr std::int32_t kStone = 650;   // material record 46: before the listed ones
constexpr std::int32_t kSwordA = 0;
constexpr std::int32_t kSwordB = 1;
constexpr std::int32_t kSpear = 2;
constexpr std::int32_t kAxe = 3;
constexpr std::int32_t kCharm = 320;
constexpr std::int32_t kGoblinRow = 8;  // enemy id 40

class CataloguePagesTest : public ::testing::Test {
protected:
    CataloguePagesTest() {
        // The rows set below are the whole catalogue: a test before this one
        // may have left the game's own rows (a start-up fills them).
        g_MaterialTable = {};
        g_WeaponTable = {};
        g_ArmorTable = {};
        g_AccessoryTable = {};
        g_UseItemTable = {};
        g_MaterialTable[96].Set(kIron, "ﾃﾂ", "鉄", 5);
        g_MaterialTable[97].Set(kCopper, "ﾄﾞｳ", "銅", 1);
        g_MaterialTable[46].Set(kStone, "ｲｼ", "石", 0);
        // Sword A: attack 12.5, upgradable once for a copper.
        WeaponDef swordA{.name = "剣A", .reading = "ｹﾝA", .kindFlags = 0x1, .minRange = 1, .maxRange = 1};
        swordA.stages = {{.mainValue = 125, .recipe = {{kIron, 2}}}, {.mainValue = 150, .recipe = {{kCopper, 1}}}};
        g_WeaponTable[kSwordA].Set(kSwordA, swordA);
        // Sword B: one stage only, for classes 0 and 2.
        WeaponDef swordB{.name = "剣B", .reading = "ｹﾝB", .kindFlags = 0x1, .jobMask = 0b101, .maxRange = 2};
        swordB.stages = {{.mainValue = 100, .recipe = {{kStone, 1}}}};
        g_WeaponTable[kSwordB].Set(kSwordB, swordB);
        // The spear needs mine level 5.
        WeaponDef spear{.name = "槍", .reading = "ﾔﾘ", .kindFlags = 0x2, .baseLevel = 5};
        spear.stages = {{.mainValue = 80, .recipe = {{kCopper, 3}}}, {.mainValue = 90, .recipe = {{kCopper, 1}}}};
        g_WeaponTable[kSpear].Set(kSpear, spear);
        WeaponDef axe{.name = "斧", .reading = "ｵﾉ", .kindFlags = 0x4};
        axe.stages = {{.mainValue = 90, .recipe = {{kCopper, 4}}}};
        g_WeaponTable[kAxe].Set(kAxe, axe);
        g_AccessoryTable[0].Set(kCharm, 0x40000, {.name = "護符A", .reading = "ｺﾞﾌ", .recipe = {{kIron, 1}}});
        g_PlayerJobTable[0].name = "戦士";
        g_EnemyJobTable[kGoblinRow].name = "ゴブリン";
        FillItemTable();
        record.ResetOwnState();
        record.mineLevel.Set(3);
        record.jobUnlocked.fill(0);
        record.jobUnlocked[0] = 1;
        for (std::int32_t item : {kIron, kCopper, kStone}) Know(item);
    }
    void Know(std::int32_t item) { record.obtainedFlags[static_cast<std::size_t>(item)] = 1; }
    std::string Body(const char* name) const {
        std::ifstream file(folder.Path() / kCataloguePagesFolder / name, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const std::size_t start = text.find("</head><body>");
        const std::size_t end = text.rfind("\n</body></html>");
        if (start == std::string::npos || end == std::string::npos) return "(no page)";
        return text.substr(start + 13, end - start - 13);
    }

    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    CGameRecord record;
};

// The exporter with its folder made, ready for the pages.
struct StartedExport {
    explicit StartedExport(const CGameRecord& record, bool easy = false) : exporter(Snapshot(record, easy)) {
        exporter.Step();
    }
    static CExportSnapshot Snapshot(const CGameRecord& record, bool easy) {
        CExportSnapshot snapshot = TakeExportSnapshot(record);
        snapshot.easyMode = easy;
        return snapshot;
    }
    CAdventureDataExporter exporter;
};

TEST_F(CataloguePagesTest, KnownItemsAreGroupedUnderTheirKindHeadings) {
    for (std::int32_t item : {kSwordA, kSwordB, kSpear}) Know(item);
    StartedExport run(record);
    WriteEquipPage(run.exporter);
    run.exporter.AwaitFiles();
    EXPECT_EQ(Body("equip_i.html"),
              "\n<table class='index'>\n<tr><td><a href='equip.html#c_1' target='main'>武器-剣</a></td>"
              "</tr>\n<tr class='even'><td><a href='equip.html#c_2' target='main'>武器-槍</a></td></tr></table>");
    const std::string page = Body("equip.html");
    const std::string swordA =
        "<a name='c_1'></a><h3>武器-剣</h3>"
        "<a name='0'></a><table class='std'><tr><th class='h' colspan='10'>剣A</th></tr><tr class='bg'><td class='bg'>"
        "<table class='in' width='400'><tr><th>攻撃倍率</th><td>12.5</td><th>射程</th><td>1 ～ 1</td></tr>"
        "<tr><th>属性</th><td colspan='3'>無し</td></tr></table></td>"
        "<td class='bg' rowspan='2'>\n<table class='in' width='240'>\n<tr><th>作成</th></tr>"
        "\n<tr class='even'><td><a href='mat.html#96'>鉄</a> × 2</td></tr></table>"
        "</td><td class='bg' rowspan='2'>\n<table class='in' width='240'>\n<tr><th>強化</th></tr>"
        "\n<tr class='even'><td><a href='mat.html#97'>銅</a> × 1</td></tr></table></td></tr></table>";
    EXPECT_EQ(page.substr(0, swordA.size()), swordA);
    struct Piece {
        const char* what;
        std::string text;
    };
    // In this order after sword A.
    const Piece pieces[] = {
        {"sword B's class row: class 0 opened, class 2 not",
         "<a name='1'></a><table class='std'><tr><th class='h' colspan='10'>剣B</th>"},
        {"", "<tr><th>専用装備</th><td colspan='3'><a href='class.html#0'>戦士</a> ,???" "</tr></table></td>"
             "<td class='bg' rowspan='3'>"},
        {"a material before the listed ones is named without a link", "<td>石 × 1</td>"},
        {"no stage after the last", "<td><div class='erase'>これ以上強化できません！</div></td>\n"},
        {"one heading per kind, apart", "</table><br><br><a name='c_2'></a><h3>武器-槍</h3><a name='2'></a>"},
        {"the spear needs a deeper mine to be made, yet its recipe shows", "<td><a href='mat.html#97'>銅</a> × 3</td>"},
        {"", "<td><div class='erase'>今は強化できません！</div></td>\n"},
    };
    std::size_t at = swordA.size();
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.what);
        const std::size_t found = page.find(piece.text, at);
        ASSERT_NE(found, std::string::npos) << page.substr(at);
        at = found + piece.text.size();
    }
    EXPECT_EQ(page.find("<h3>", at), std::string::npos);
    EXPECT_EQ(page.find("斧"), std::string::npos);  // not known: no block
}

TEST_F(CataloguePagesTest, AKnownAccessoryHasNoFiguresAndNoUpgradeColumn) {
    Know(kCharm);
    StartedExport run(record);
    WriteEquipPage(run.exporter);
    run.exporter.AwaitFiles();
    EXPECT_EQ(Body("equip.html"),
              "<a name='c_19'></a><h3>装飾品-護符</h3>"
              "<a name='320'></a><table class='std'><tr><th class='h' colspan='10'>護符A</th></tr>"
              "<tr class='bg'><td class='bg'><table class='in' width='400'><tr></table></td><td class='bg'>"
              "\n<table class='in' width='240'>\n<tr><th>作成</th></tr>"
              "\n<tr class='even'><td><a href='mat.html#96'>鉄</a> × 1</td></tr></table></td></tr></table>");
}

TEST_F(CataloguePagesTest, MaterialsListTheirUsesAndSourcesInSortOrder) {
    for (std::int32_t item : {kSwordA, kSpear}) Know(item);
    StartedExport run(record);
    WriteEquipPage(run.exporter);
    run.exporter.AwaitFiles();
    // A normal and a rare drop of the same enemy, as the enemy page finds them.
    const std::size_t iron = kIron - kFirstExportMaterial;
    run.exporter.materialSources[iron].push_back({kGoblinRow + kFirstEnemyId, 13});
    run.exporter.materialSources[iron].push_back({kGoblinRow + kFirstEnemyId, 15});
    WriteMaterialPage(run.exporter);
    run.exporter.AwaitFiles();
    // Copper sorts first; the unknown axe and charm could be made now and are
    // told by their kinds; the known spear needs copper though the mine is
    // not deep enough to make it yet; the goblin's block is not written, so
    // it is not linked.
    EXPECT_EQ(Body("mat.html"),
              "<a name='97'></a><table class='std'><tr><th class='h' colspan='2'>銅</th></tr>"
              "<tr><th>用途</th><th>入手手段</th></tr><tr class='bg'><td class='bg'>"
              "\n<table class='in' width='400'>"
              "\n<tr><td><a href='equip.html#0'>剣A</a></td><td><div class='ug'>強化</div></td>\n<td>× 1</td>\n"
              "</tr>\n<tr class='even'><td><a href='equip.html#2'>槍</a></td><td><div class='make'>作成</div></td>\n"
              "<td>× 3</td>\n"
              "</tr>\n<tr><td>？【武器-斧】</td><td><div class='make'>作成</div></td>\n<td>× 4</td>\n"
              "</tr></table></td><td class='bg'>\n<table class='in' width='400'>"
              "\n<tr><td><div class='erase'>不明</div></td>\n</tr></table></td></tr></table>"
              "<a name='96'></a><table class='std'><tr><th class='h' colspan='2'>鉄</th></tr>"
              "<tr><th>用途</th><th>入手手段</th></tr><tr class='bg'><td class='bg'>"
              "\n<table class='in' width='400'>"
              "\n<tr><td><a href='equip.html#0'>剣A</a></td><td><div class='make'>作成</div></td>\n<td>× 2</td>\n"
              "</tr>\n<tr class='even'><td>？【装飾品-護符】</td><td><div class='make'>作成</div></td>\n<td>× 1</td>\n"
              "</tr></table></td><td class='bg'>\n<table class='in' width='400'>"
              "\n<tr><td>ゴブリン</td><td><div class='nd'>通常</div></td>\n"
              "</tr>\n<tr class='even'><td>ゴブリン</td><td><div class='rd'>レア</div></td>\n"
              "</tr></table></td></tr></table>");
}

TEST_F(CataloguePagesTest, HuntRewardsAreSourcesOnlyWhenHeldAndTheTargetDefeated) {
    const ItemAmount copper[] = {{kCopper, 1}, {kSwordA, 1}};
    const ItemAmount moreCopper[] = {{kCopper, 2}};
    const ItemAmount iron[] = {{kIron, 1}};
    g_RareInfoTable[0].Set(928, kGoblinRow, nullptr, 0, copper);      // held, defeated
    g_RareInfoTable[1].Set(929, kGoblinRow + 1, nullptr, 0, moreCopper);  // held, never defeated
    g_RareInfoTable[2].Set(930, kGoblinRow, nullptr, 0, iron);        // not held
    Know(928);
    Know(929);
    record.enemyInfo[kGoblinRow].defeatCount = 1;
    StartedExport run(record);
    CollectRareDropSources(run.exporter);
    const auto& copperSources = run.exporter.materialSources[kCopper - kFirstExportMaterial];
    ASSERT_EQ(copperSources.size(), 1u);
    EXPECT_EQ(copperSources[0].enemy, 40);
    EXPECT_EQ(copperSources[0].kind, 512);
    EXPECT_TRUE(run.exporter.materialSources[kIron - kFirstExportMaterial].empty());
}

TEST_F(CataloguePagesTest, EquipmentBecomesASourceOfTheSkillsItGives) {
    WeaponDef blade{.name = "魔剣", .reading = "ﾏｹﾝ", .kindFlags = 0x1, .minRange = 1, .maxRange = 1,
                    .weaponSkill = 5, .weaponSkillLevel = 2};
    blade.stages = {{.mainValue = 100, .activeAttributes = 2, .recipe = {{kIron, 1}}}};
    blade.attributes = {{.key = 0x100, .amount = 7, .value = 3},  // grants auto skill 7 at level 3
                        {.key = 128, .amount = 1, .value = 0}};   // drowning damage
    g_WeaponTable[4].Set(4, blade);
    g_ComSkillTable[5].text = "斬撃";
    FillItemTable();
    Know(4);
    StartedExport run(record);
    WriteEquipPage(run.exporter);
    run.exporter.AwaitFiles();
    const std::string page = Body("equip.html");
    EXPECT_NE(page.find("<tr><th>武器固有技</th><td colspan='3'><a href='cskill.html#5'>斬撃</a> Lv.2</td>"),
              std::string::npos);
    // Each special effect is a line of the block's effect row.
    EXPECT_NE(page.find("水没ダメージ（ 20 ％）<br></td></tr>"), std::string::npos);
    const auto& weaponSkill = run.exporter.skillSources[5];
    ASSERT_EQ(weaponSkill.size(), 1u);
    EXPECT_EQ(weaponSkill[0].source, 1028);
    EXPECT_EQ(weaponSkill[0].level, 2);
    EXPECT_EQ(run.exporter.comSkillOrder[5].levelMask, 0b101u);  // listed, level 2 only
    const auto& autoSkill = run.exporter.skillSources[512 + 7];
    ASSERT_EQ(autoSkill.size(), 1u);
    EXPECT_EQ(autoSkill[0].source, 1028);
    EXPECT_EQ(autoSkill[0].level, 3);
}

// A usable item shows its skill's rows with its consumption for the MP; the
// time and reach rows only outside easy mode.
TEST_F(CataloguePagesTest, AUsableItemShowsItsSkillRows) {
    CComSkillData& skill = g_ComSkillTable[5];
    skill.levelCount = 1;
    skill.levels[0].chargeTime = 5;
    skill.levels[0].actionTime = 10;
    g_UseItemTable[1].Set(573, 0, "ｸｽﾘ", {.name = "薬", .action = 5, .useCost = 30, .recipe = {{kIron, 1}}});
    FillItemTable();
    Know(573);
    for (const bool easy : {false, true}) {
        SCOPED_TRACE(easy ? "easy" : "detailed");
        StartedExport run(record, easy);
        WriteEquipPage(run.exporter);
        run.exporter.AwaitFiles();
        const std::string page = Body("equip.html");
        EXPECT_NE(page.find("<a name='c_21'></a><h3>消耗品</h3><a name='573'></a>"), std::string::npos);
        EXPECT_NE(page.find("<th>消費</th><td class='cs'>30 ％</td>"), std::string::npos);
        const bool timed = page.find("</tr>\n<tr class='even'><th>実行時間</th><td class='cs'>1.5</td>"
                                     "<th>CT</th><td class='cs'>0.5</td><th>AT</th><td class='cs'>1.0</td></td>") !=
                           std::string::npos;
        EXPECT_EQ(timed, !easy);
        EXPECT_EQ(page.find("<th>射程</th>") != std::string::npos, !easy);
        // The effect cell holds the effect lines only: no second kind or reach line.
        const std::size_t effects = page.find("<tr><td colspan='6'>");
        ASSERT_NE(effects, std::string::npos);
        EXPECT_EQ(page.find("系統: ", effects), std::string::npos);
        EXPECT_EQ(page.find("射程: ", effects), std::string::npos);
    }
}

// The pages read the snapshot only: the running game's record and the
// random generator are as they were.
TEST_F(CataloguePagesTest, ThePagesLeaveTheRecordAndTheRandomStateAlone) {
    for (std::int32_t item : {kSwordA, kSwordB, kSpear, kCharm, 928}) Know(item);
    const ItemAmount copper[] = {{kCopper, 1}};
    g_RareInfoTable[0].Set(928, kGoblinRow, nullptr, 0, copper);
    record.enemyInfo[kGoblinRow].defeatCount = 1;
    const CGameRecord saved = g_GameRecord;
    g_GameRecord = record;
    CInput input;
    CInput* const previousInput = g_Input;
    g_Input = &input;
    const DsfmtState random = input.random;
    const test::RecordDump before = test::DumpGameRecord(g_GameRecord);
    {
        StartedExport run(g_GameRecord);
        WriteEquipPage(run.exporter);
        run.exporter.AwaitFiles();
        CollectRareDropSources(run.exporter);
        WriteMaterialPage(run.exporter);
        run.exporter.AwaitFiles();
    }
    EXPECT_EQ(test::DumpGameRecord(g_GameRecord), before);
    EXPECT_TRUE(input.random == random);
    g_Input = previousInput;
    g_GameRecord = saved;
}

}  // namespace
}  // namespace qm
