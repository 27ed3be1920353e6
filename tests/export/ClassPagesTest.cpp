// The class pages through a whole export of a record that is not the running
// game's (a snapshot describes only itself): a block and an index row per
// opened class, the years the member page summed, the medals, a recruit's
// figures at the village level without weapons, and the skills the class
// teaches recorded as sources for the skill pages. The export takes nothing
// from the shared random numbers, leaves every record as it was, and does not
// see the running game change after its snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataTables.h"
#include "export/AdventureDataExporter.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/character/OrderStatus.h"
#include "platform/Random.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/ExportPageRig.h"
#include "support/GameRecordDump.h"

namespace qm {
namespace {

constexpr std::int32_t kTicksAYear = 43200;
constexpr int kTaught = 1;    // opened, with years, medals and skills
constexpr int kUnused = 3;    // opened, never served in
constexpr int kClosed = 0;    // teaches a learned skill, but not opened

// A class whose figures can be worked by hand. From job level 0 a member of
// level 10 aged 15 grows as at level 13 (10 + 3); the targets are chosen so
// that each growth rate is 1: HP 100 + (29² - 16²) = 685, strength
// 10 + 4.3 × 13 = 65.9 → 65, magic 20 + 55.9 → 75. (Aged 16 it would grow as
// at 14: HP 744.) No equipment kinds, so no default weapon or armour.
PlayerJobDefinition HandWorkedJob(std::int32_t id, const char* name) {
    return {.id = id,
            .name = name,
            .picture = {},
            .sexAndClass = 0x100,
            .jobLevel = 0,
            .base = {100, 10, 20},
            .target = {5619.5, 549.5, 559.5},
            .baseMp = 30,
            .speed = 120,
            .movement = 4.5,
            .equipmentMask = 0};
}

class ClassPagesTest : public ::testing::Test {
protected:
    ClassPagesTest() {
        g_Input = &g_GlobalInput;
        g_PlayerJobTable = {};
        g_ComSkillTable = {};
        g_AutoSkillTable = {};
        g_WeaponTable = {};
        g_ArmorTable = {};
        g_AccessoryTable = {};
        g_PlayerJobTable[kTaught] = CPlayerJobData(HandWorkedJob(kTaught, "弓使い"),
                                                   {{.skillId = 10}, {.skillId = 11}, {.skillId = 2050}, {.skillId = 600}});
        g_PlayerJobTable[kUnused] = CPlayerJobData(HandWorkedJob(kUnused, "盗賊"), {});
        g_PlayerJobTable[kClosed] = CPlayerJobData(HandWorkedJob(kClosed, "戦士"), {{.skillId = 12}});
        g_ComSkillTable[10].text = "斬撃";
        g_ComSkillTable[11].text = "突き";
        g_AutoSkillTable[2].text = "見切り";

        // The running game is a new game: nothing of it may reach the pages.
        g_GameRecord.ResetOwnState();
        record.ResetOwnState();
        record.jobUnlocked.fill(0);
        record.jobUnlocked[kTaught] = 1;
        record.jobUnlocked[kUnused] = 1;
        SetLearned(record, kTaught, {3, 0, 2, 1});  // skill 11 not learned; 600 is no command skill of the page
        SetLearned(record, kClosed, {1});
        record.village.level.Set(10.6);
        record.clock = 3 * kTicksAYear;
        record.orderCounts[3 * kTaught + 0] = 2;
        record.orderCounts[3 * kTaught + 1] = 1;
        CPersonalHistory retired("ヨハン", 0, "", kTaught, 980, 1000, 30);
        retired.endYear = 1002;
        CPersonalHistory other("ハンナ", 1, "", 2, 985, 1000, 20);
        other.endYear = 1001;
        record.roster = {retired, other};  // 2 years of class 1 in a total of 3
    }
    ~ClassPagesTest() override { g_GameRecord = *std::make_unique<CGameRecord>(); }

    static void SetLearned(CGameRecord& into, int job, std::initializer_list<double> levels) {
        std::vector<CNumber>& learned = into.skillLevels[static_cast<std::size_t>(job)];
        learned.assign(levels.size(), CNumber());
        std::size_t at = 0;
        for (const double level : levels) learned[at++].Set(level);
    }

    // The record the pages describe (large: on the heap).
    std::unique_ptr<CGameRecord> described = std::make_unique<CGameRecord>();
    CGameRecord& record = *described;
    test::CatalogueSnapshot tables;
};

TEST_F(ClassPagesTest, EachOpenedClassShowsItsYearsMedalsRecruitAndSkills) {
    test::ExportPageRig rig(record);
    rig.Exporter().Export();
    EXPECT_EQ(Cp932ToUtf8(rig.Body("class.html")), Cp932ToUtf8("<a name='1'></a><h3>弓使い</h3>\n<table class='std'>"
              "\n<tr><th colspan='2'>延べ使用年数</th><td colspan='2'>2 年 (66.7 ％)</td>"
              "</tr>\n<tr class='even'><th colspan='1' rowspan='3'>勲章</th>"
              "<th colspan='2' >ブロンズ</th><td class='num'>2 コ</td >"
              "</tr>\n<tr><th colspan='2' >シルバー</th><td class='num'>1 コ</td >"
              "</tr>\n<tr class='even'><th colspan='2' >ゴールド</th><td class='num'>0 コ</td >"
              "</tr>\n<tr><th>最大HP</th><td class='num'>685</td ><th>命中</th><td class='num'>100 ％</td >"
              "</tr>\n<tr class='even'><th>最大MP</th><td class='num'>30</td ><th>回避</th><td class='num'>0 ％</td >"
              "</tr>\n<tr><th>腕力</th><td class='num'>65</td ><th>CRT</th><td class='num'>10 ％</td >"
              "</tr>\n<tr class='even'><th>魔力</th><td class='num'>75</td ><th>移動力</th><td class='num'>4.5</td >"
              "</tr>\n<tr><th>素早さ</th><td class='num' >120</td><th>アクセサリ</th><td  class='num'>2 コ</td>"
              "</tr></table>"
              "<br><table class='std'><tr><th>技・魔法・特殊</th><th>オートスキル</th></tr><tr class='bg'><td class='bg'>"
              "\n<table class='in'>\n<tr><td><a href='cskill.html#10'>斬撃</a></td><td>Lv.3</td></tr></table>"
              "</td><td class='bg'>"
              "\n<table class='in'>\n<tr><td><a href='askill.html#2'>見切り</a></td><td>Lv.2</td></tr></table>"
              "</td></tr></table><br>"
              "<a name='3'></a><h3>盗賊</h3>\n<table class='std'>"
              "\n<tr><th colspan='2'>延べ使用年数</th><td colspan='2'>0 年 (0.0 ％)</td>"
              "</tr>\n<tr class='even'><th colspan='1' rowspan='3'>勲章</th>"
              "<th colspan='2' >ブロンズ</th><td class='num'>0 コ</td >"
              "</tr>\n<tr><th colspan='2' >シルバー</th><td class='num'>0 コ</td >"
              "</tr>\n<tr class='even'><th colspan='2' >ゴールド</th><td class='num'>0 コ</td >"
              "</tr>\n<tr><th>最大HP</th><td class='num'>685</td ><th>命中</th><td class='num'>100 ％</td >"
              "</tr>\n<tr class='even'><th>最大MP</th><td class='num'>30</td ><th>回避</th><td class='num'>0 ％</td >"
              "</tr>\n<tr><th>腕力</th><td class='num'>65</td ><th>CRT</th><td class='num'>10 ％</td >"
              "</tr>\n<tr class='even'><th>魔力</th><td class='num'>75</td ><th>移動力</th><td class='num'>4.5</td >"
              "</tr>\n<tr><th>素早さ</th><td class='num' >120</td><th>アクセサリ</th><td  class='num'>2 コ</td>"
              "</tr></table>"
              "<br><table class='std'><tr><th>技・魔法・特殊</th><th>オートスキル</th></tr><tr class='bg'><td class='bg'>"
              "\n<table class='in'></table></td><td class='bg'>\n<table class='in'></table>"
              "</td></tr></table><br>"));
    EXPECT_EQ(Cp932ToUtf8(rig.Body("class_i.html")), Cp932ToUtf8("\n<table class='index'>"
              "\n<tr><td><a href='class.html#1' target='main'>弓使い</a></td>"
              "</tr>\n<tr class='even'><td><a href='class.html#3' target='main'>盗賊</a></td></tr></table>"));
}

// A class teaches every level up to its own: level 3 gives bits 1 to 3 with
// the listed bit 0. Only learned skills of opened classes become sources.
TEST_F(ClassPagesTest, TaughtSkillsBecomeSourcesWithTheirLevels) {
    SetLearned(record, kTaught, {7, 0, 2, 1});  // a damaged level past the last is held at 3
    test::ExportPageRig rig(record);
    rig.Exporter().Export();
    const CAdventureDataExporter& exporter = rig.Exporter();
    struct Case {
        const char* what;
        const SkillOrderEntry& entry;
        std::uint32_t mask;
        std::size_t sourceList;
        std::int32_t level;  // of its one source, class 1; 0: no source
    };
    const Case cases[] = {
        {"command skill 10 at level 3", exporter.comSkillOrder[10], 0xF, 10, 3},
        {"command skill 11 not learned", exporter.comSkillOrder[11], 0, 11, 0},
        {"command skill 12 of a closed class", exporter.comSkillOrder[12], 0, 12, 0},
        {"auto skill 2 at level 2", exporter.autoSkillOrder[2], 0x7, 512 + 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entry.levelMask, c.mask);
        const std::vector<SkillSource>& sources = exporter.skillSources[c.sourceList];
        if (c.level == 0) {
            EXPECT_TRUE(sources.empty());
            EXPECT_EQ(c.entry.id, -1);
            continue;
        }
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0].source, kTaught);
        EXPECT_EQ(sources[0].level, c.level);
    }
    EXPECT_NE(rig.Body("class.html").find("<td>Lv.3</td>"), std::string::npos);
}

// No name is drawn for the recruits (the name lists are there to draw
// from), and the export leaves the described record and the running one as
// they were.
TEST_F(ClassPagesTest, TheExportLeavesTheRecordsAndTheRandomNumbersAlone) {
    InitPersonNameLists();
    const test::RecordDump describedBefore = test::DumpGameRecord(record);
    const test::RecordDump runningBefore = test::DumpGameRecord(g_GameRecord);
    const DsfmtState random = g_Input->random;
    test::ExportPageRig rig(record);
    rig.Exporter().Export();
    EXPECT_EQ(test::DifferingFields(describedBefore, test::DumpGameRecord(record)), "");
    EXPECT_EQ(test::DifferingFields(runningBefore, test::DumpGameRecord(g_GameRecord)), "");
    EXPECT_TRUE(g_Input->random == random);
    EXPECT_NE(rig.Body("class.html").find("<h3>盗賊</h3>"), std::string::npos);
}

// The running game goes on between the snapshot and the class step (the menu
// writes a page a frame): a year passes, the class learns more, an order
// bonus and the bare-handed order come in, medals are won, the armour is
// upgraded. The recruits are worked from the snapshot alone, so the page is
// byte for byte the one of the unchanged game; taken after the changes, the
// snapshot shows them.
TEST_F(ClassPagesTest, TheRunningGameChangingAfterTheSnapshotLeavesThePageAlone) {
    g_PlayerJobTable[kTaught] = CPlayerJobData(
        [] {
            PlayerJobDefinition armoured = HandWorkedJob(kTaught, "弓使い");
            armoured.equipmentMask = 0x100;  // the first armour kind: wears armour 224 by default
            return armoured;
        }(),
        {{.skillId = 10}, {.skillId = 11}, {.skillId = 2050}, {.skillId = 600}});
    // Upgraded once, the armour adds 12 to evasion.
    g_ArmorTable[0].Set(224, {.kindFlags = 0x100,
                              .stages = {{.mainValue = 5}, {.mainValue = 9, .activeAttributes = 1}},
                              .attributes = {{ModifierKey::kEvasion, 12, 0}}});
    g_GameRecord = record;
    const std::string unchanged = [] {
        test::ExportPageRig rig(g_GameRecord);
        rig.Exporter().Export();
        return rig.Read("class.html");
    }();

    const auto changeTheRunningGame = [] {
        CGameRecord& running = g_GameRecord;
        running.clock += kTicksAYear;
        SetLearned(running, kTaught, {3, 3, 3, 1});
        running.orderStatus.maxHp.Set(50);
        running.orderStatus.states[OrderState::kUnarmedBonus] = 1;
        running.orderStatus.states[OrderState::kOrderCountParams] = 1;
        running.orderCounts[3 * kTaught + 0] = 9;
        running.upgradeLevels[224].Set(1);
        running.soulSlotOpen = 1;
        running.fallenCount = 4;
    };
    test::ExportPageRig rig(g_GameRecord);
    changeTheRunningGame();
    rig.Exporter().Export();
    EXPECT_EQ(Cp932ToUtf8(rig.Read("class.html")), Cp932ToUtf8(unchanged));

    test::ExportPageRig after(g_GameRecord);
    after.Exporter().Export();
    EXPECT_NE(Cp932ToUtf8(after.Read("class.html")), Cp932ToUtf8(unchanged));
}

}  // namespace
}  // namespace qm
