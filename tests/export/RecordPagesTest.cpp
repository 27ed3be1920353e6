// The record, achievement and member pages as the export writes them from a
// snapshot: the figures and their rounding, achievements looked up by id,
// the roster newest first with its medals and the years it served.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/DataTables.h"
#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/Achievement.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/ExportPageRig.h"

namespace qm {
namespace {

constexpr std::int32_t kYear = 43200;  // ticks a year
constexpr std::int32_t kDay = 7200;

class RecordPagesTest : public ::testing::Test {
protected:
    RecordPagesTest() {
        InitElementTable();  // the month names of the dates
        record->ResetOwnState();
    }

    // Runs a page writer over a snapshot of the record; the page's body.
    std::string Write(void (*writer)(CAdventureDataExporter&), const char* name) {
        rig.reset();  // its game folder goes first, or it would take the new one's place
        rig = std::make_unique<test::ExportPageRig>(*record);
        writer(rig->Exporter());
        return rig->Body(name);
    }

    test::CatalogueSnapshot tables;
    std::unique_ptr<CGameRecord> record = std::make_unique<CGameRecord>();
    std::unique_ptr<test::ExportPageRig> rig;
};

// The figures row by row as a new game shows them (its village is at level 1),
// every second row striped.
TEST_F(RecordPagesTest, ANewGameShowsTheDateAndItsFiguresAtZero) {
    EXPECT_EQ(Cp932ToUtf8(Write(WriteRecordPage, "record.html")), Cp932ToUtf8("<h3>1000年 炎の月</h3>\n<table class='std'>"
              "\n<tr><th>村レベル</th><td class='num'>1</td>"
              "</tr>\n<tr class='even'><th>敵撃破数</th><td class='num'>0 体</td>"
              "</tr>\n<tr><th>討伐モンスター撃破数</th><td class='num'>0 種</td>"
              "</tr>\n<tr class='even'><th>総ダメージ</th><td class='num'>0 万pt</td>"
              "</tr>\n<tr><th>宝箱発見数</th><td class='num'>0 コ</td>"
              "</tr>\n<tr class='even'><th>特殊ドロップ数</th><td class='num'>0 コ</td>"
              "</tr>\n<tr><th>走行距離</th><td class='num'>0 km</td>"
              "</tr>\n<tr class='even'><th>総死者数</th><td class='num'>0 人</td>"
              "</tr>\n<tr><th>総全滅数</th><td class='num'>0 回</td></tr></table>"));
}

TEST_F(RecordPagesTest, EachFigureIsShownInItsUnitCutTowardZero) {
    struct Case {
        const char* what;
        std::function<void(CGameRecord&)> set;
        const char* row;
    };
    const Case cases[] = {
        {"village level 7.9", [](CGameRecord& r) { r.village.level.Set(7.9); }, "<th>村レベル</th><td class='num'>7</td>"},
        {"enemies", [](CGameRecord& r) { r.statistics.enemiesDefeated = 123; },
         "<th>敵撃破数</th><td class='num'>123 体</td>"},
        {"hunted kinds", [](CGameRecord& r) { r.statistics.huntTargetsDefeated = 4; },
         "<th>討伐モンスター撃破数</th><td class='num'>4 種</td>"},
        {"damage 19999", [](CGameRecord& r) { r.statistics.totalDamage = 19999; },
         "<th>総ダメージ</th><td class='num'>1 万pt</td>"},
        {"damage 20000", [](CGameRecord& r) { r.statistics.totalDamage = 20000; },
         "<th>総ダメージ</th><td class='num'>2 万pt</td>"},
        {"damage from a damaged save", [](CGameRecord& r) { r.statistics.totalDamage = -20000; },
         "<th>総ダメージ</th><td class='num'>0 万pt</td>"},
        {"damage at its ceiling", [](CGameRecord& r) { r.statistics.totalDamage = 2147483647; },
         "<th>総ダメージ</th><td class='num'>214748 万pt</td>"},
        {"chests", [](CGameRecord& r) { r.statistics.chestsFound = 5; }, "<th>宝箱発見数</th><td class='num'>5 コ</td>"},
        {"special drops", [](CGameRecord& r) { r.statistics.specialDrops = 2; },
         "<th>特殊ドロップ数</th><td class='num'>2 コ</td>"},
        {"distance 999.9", [](CGameRecord& r) { r.statistics.distanceWalked = 999.9; },
         "<th>走行距離</th><td class='num'>0 km</td>"},
        {"distance 12345.6", [](CGameRecord& r) { r.statistics.distanceWalked = 12345.6; },
         "<th>走行距離</th><td class='num'>12 km</td>"},
        {"distance from a damaged save", [](CGameRecord& r) { r.statistics.distanceWalked = -5000; },
         "<th>走行距離</th><td class='num'>0 km</td>"},
        {"deaths", [](CGameRecord& r) { r.statistics.membersLost = 3; }, "<th>総死者数</th><td class='num'>3 人</td>"},
        {"wipe-outs", [](CGameRecord& r) { r.statistics.partiesWipedOut = 1; },
         "<th>総全滅数</th><td class='num'>1 回</td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record->ResetOwnState();
        c.set(*record);
        const std::string page = Write(WriteRecordPage, "record.html");
        EXPECT_NE(page.find(c.row), std::string::npos) << Cp932ToUtf8(page);
    }
}

// The achievements in catalogue order, numbered as the game numbers them; the
// ending's and those credited by id are left out. A reached one is found by
// its id in the record and shows its name (escaped) and when it was reached.
TEST_F(RecordPagesTest, AchievementsAreLookedUpByIdAndUnreachedOnesHidden) {
    g_AchievementTable = {};
    g_AchievementTriggers.clear();
    const auto add = [](std::int32_t id, std::uint8_t kind, std::uint32_t threshold, std::int32_t number,
                        const char* name) {
        CAchievementData& a = g_AchievementTable[static_cast<std::size_t>(id)];
        a.id = id;
        a.kind = kind;
        a.threshold = threshold;
        a.number = number;
        a.name = name;
        g_AchievementTriggers[AchievementKey(kind, threshold)] = id;
    };
    add(5, 1, 10, 0, "初陣");
    add(2, 1, 20, 1, "<勇者>");
    add(9, CAchievementData::kEndingKind, 0, 2, "終幕");
    add(253, CAchievementData::kCreditedByIdKind, 0, 3, "入隊");
    // Reached: id 2 (its key in the trigger index is another number), in
    // year 1001 on its second day at 06:00.
    record->achievements[2].clock.Set(kYear + kDay);
    EXPECT_EQ(Cp932ToUtf8(Write(WriteAchievementPage, "achievement.html")), Cp932ToUtf8("\n<table class='std'>"
              "\n<tr><th>No.1</th><td><div class='erase'>? ? ?</div></td>"
              "</tr>\n<tr class='even'><th>No.2</th><td>&lt;勇者&gt;</td><td>1001年 光の月 06:00</td></td>"
              "</tr></table>"));
}

TEST_F(RecordPagesTest, ANewGameHidesEveryAchievementAndListsNoMember) {
    InitRegionTable();
    InitAchievementTable();
    int listed = 0;
    ForEachListedAchievement([&listed](const CAchievementData&) { ++listed; });
    ASSERT_GT(listed, 0);
    const std::string page = Write(WriteAchievementPage, "achievement.html");
    int hidden = 0;
    for (std::size_t at = page.find("<div class='erase'>? ? ?</div>"); at != std::string::npos;
         at = page.find("<div class='erase'>? ? ?</div>", at + 1))
        ++hidden;
    EXPECT_EQ(hidden, listed);
    EXPECT_EQ(page.find("年 "), std::string::npos);  // no date anywhere

    EXPECT_EQ(Write(WriteMemberPage, "member.html"), "");
    EXPECT_EQ(rig->Exporter().totalYears, 0);
}

// Three cards, shown newest first: one with a class outside the classes
// (its years count to the total only), one retired with a silver medal, one
// still serving whose name must show as typed.
TEST_F(RecordPagesTest, MembersAreListedNewestFirstWithMedalsYearsAndAchievements) {
    g_PlayerJobTable = {};
    g_PlayerJobTable[1].name = "弓使い";
    g_AchievementTable = {};
    CAchievementData& first = g_AchievementTable[5];
    first.id = 5;
    first.kind = 1;
    first.name = "初陣";
    CAchievementData& joined = g_AchievementTable[253];
    joined.id = 253;
    joined.kind = CAchievementData::kCreditedByIdKind;
    joined.name = "入隊";

    record->clock = 3 * kYear;  // the first tick of year 1003
    CPersonalHistory serving("<&'>", 0, "", 1, 986, 1001, 12);
    // Reached in 1001 at level 8, flagged: drawn subdued in the game.
    serving.results[5].clock.Set(kYear + 500);
    serving.results[5].value.Set(8);
    serving.results[5].flag = 1;
    serving.results[253].clock.Set(kYear);
    serving.results[253].value.Set(1);
    CPersonalHistory retired("ヨハン", 1, "ベル", 1, 980, 1000, 30);
    retired.endYear = 1002;
    retired.icon = 2;
    CPersonalHistory foreign("ゴーレム", 2, "", 30, 990, 1000, 5);
    foreign.endYear = 1003;
    foreign.icon = 1;
    record->roster = {serving, retired, foreign};

    EXPECT_EQ(Cp932ToUtf8(Write(WriteMemberPage, "member.html")), Cp932ToUtf8("<table class='std'><tr><th width='70px'>No.3</th><th class='h' colspan='2'>ゴーレム</th>"
              "<td>1000 ～ 1003</td></tr><tr><th><font color='#840'>★ブロンズ</font></th>"
              "<td width='300px'></td><th width='70px'>最高Lv.</th><td>5</td></tr>"
              "<tr class='bg'><td class='bg' colspan='9'>\n<table class='in' width='640'></table>"
              "</td></tr></table><br>"
              "<table class='std'><tr><th width='70px'>No.2</th><th class='h' colspan='2'>ヨハン・ベル</th>"
              "<td>1000 ～ 1002</td></tr><tr><th><font color='#aaa'>★シルバー</font></th>"
              "<td width='300px'>弓使い</td><th width='70px'>最高Lv.</th><td>30</td></tr>"
              "<tr class='bg'><td class='bg' colspan='9'>\n<table class='in' width='640'></table>"
              "</td></tr></table><br>"
              "<table class='std'><tr><th rowspan='2' width='70px'>No.1</th>"
              "<th class='h' colspan='2'>&lt;&amp;&#39;&gt;</th><td>1001 ～ </td></tr><tr>"
              "<td width='300px'>弓使い</td><th width='70px'>最高Lv.</th><td>12</td></tr>"
              "<tr class='bg'><td class='bg' colspan='9'>\n<table class='in' width='640'>"
              "\n<tr><th>1001 年</th><td>入隊</td>"
              "</tr>\n<tr class='even'><th>1001 年</th><td><div class='erase'>Lv.8で 【初陣】 を達成！</div></td>"
              "</tr></table></td></tr></table><br>"));
    // 1003 - 1001 serving, 1002 - 1000 retired; 3 more of a class past the 25.
    EXPECT_EQ(rig->Exporter().yearsPerClass[1], 4);
    EXPECT_EQ(rig->Exporter().totalYears, 7);
}

}  // namespace
}  // namespace qm
