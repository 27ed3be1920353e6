// The enemy pages of the adventure record on a small seeded catalogue: one
// block per found enemy under the first region it was found in, only what the
// player has learned of it, its tactics as switchable variants, and its drops
// as sources on the material page. The pages only read.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsData.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/ExportPageRig.h"
#include "support/GameRecordDump.h"
#include "ui/HelpCategories.h"
#include "ui/HelpTypeKnown.h"

namespace qm {
namespace {

// Seeds the global catalogue tables and one player record, then compares the HTML the exporter
// writes with exact strings. The constructor runs afresh for each test and sets up two opposite
// enemies: a slime whose pieces of knowledge are largely opened and a golem that is found but
// otherwise unknown. A test first adjusts the tables or the record, then builds a rig on that
// record, has it write one or more pages and reads them back by file name. The order matters,
// because the export works from a snapshot of the record. Expected figures follow from the seeds,
// so changing a seed means changing the strings too.
class EnemyPagesTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kIron = 700;    // material record 96
    static constexpr std::int32_t kSlime = 8;     // enemy id 40
    static constexpr std::int32_t kGolem = 9;     // enemy id 41
    static constexpr std::int32_t kSlash = 10;    // command skill
    static constexpr std::int32_t kWounded = 52;  // auto skill: enters battle with HP lowered
    static constexpr std::int32_t kDrained = 86;  // auto skill: the same for MP

    // Catalogue numbers are signed while the tables are indexed by std::size_t. A negative number
    // would turn into a huge index, so only valid rows may be passed.
    static constexpr std::size_t Row(std::int32_t number) { return static_cast<std::size_t>(number); }

    EnemyPagesTest() {
        // The three regions are reset first, so that no field left over in the global table can
        // reach the pages beside the few fields set below.
        for (int region : {12, 15, 20}) g_RegionTable[static_cast<std::size_t>(region)] = CRegionData();
        g_RegionTable[12].name = "草原";
        g_RegionTable[12].enemies = {kSlime};
        g_RegionTable[15].name = "湿原";
        // The order of this list matters: the record's marks for the region are matched to it by
        // position, golem first and slime second.
        g_RegionTable[15].enemies = {kGolem, kSlime};
        g_RegionTable[20].name = "洞窟";  // never reached
        g_RegionTable[20].enemies = {kSlime};
        g_MaterialTable[96].Set(kIron, "ﾃﾂ", "鉄", 5);
        FillItemTable();
        g_ComSkillTable[kSlash].text = "斬撃";
        // The slime carries this skill at level 1 and the next one at level 2, which pick 30 and
        // 25 from the rows of values. Its page must therefore show 500 less 30 per cent as 350 HP,
        // and 40 less 25 per cent as 30 MP.
        g_AutoSkillTable[kWounded].Set("手負い", kWounded, 0, 0x3400, {{{30, 0}, {40, 0}, {50, 0}}});
        g_AutoSkillTable[kDrained].Set("枯渇", kDrained, 0, 0x5600, {{{10, 0}, {25, 0}, {40, 0}}});
        // The position in the table is the element's bit in an effect mask: 1 << 5 in the slime's
        // effects means the entry at 5, 氷. Statuses work the same way with the table filled below.
        g_ElementTable[1].text = "突";
        g_ElementTable[3].text = "炎";
        g_ElementTable[5].text = "氷";
        g_ElementTable[6].text = "雷";
        g_ElementTable[12].text = "聖";
        const char* const statuses[] = {"眠り", "混乱", "毒", "麻痺", "石化", "沈黙", "気絶"};
        for (std::size_t status = 0; status < std::size(statuses); ++status) g_StatusTable[status].text = statuses[status];
        g_TacticsDataTable[0].name = "常に";
        g_TacticsDataTable[1].name = "ＨＰ＜50％";
        g_TacticsTargetTable[0].name = "敵";
        g_TacticsTargetTable[3].name = "自分";
        // The slime's own tactics switch to shared set 5 (shown as tactics 2),
        // whose slot switches to set 7 (tactics 4); a switch back to its own
        // set is no shared set, and tactics 21 is past what the script switches.
        g_EnemyTacticsTable[5].SetFromList({{0, 0, 3003, 7}});
        // A slot holds a condition, a target, an action and a value, so this one uses the slash at
        // level 1. Actions from 3000 up switch tactics, and the value then names the set: 3003
        // with 7 shows set 7 as tactics 4 and calls change(40,3), since the script counts from 0
        // and the page from 1.
        g_EnemyTacticsTable[7].SetFromList({{0, 0, kSlash, 1}});
        // The third list holds effects as kind, mask or skill, and value. The mask 0b1111011
        // covers statuses 0 to 6 except 2, giving 40 per cent to each of them, while status 2 gets
        // 100 from its own entry. Element 3 has no entry here although its piece is opened below,
        // which lets a test check that a known but neutral value is left out.
        g_EnemyJobTable[Row(kSlime)].Set(
            {.name = "スライム", .id = 40, .maxHp = 500, .strength = 30, .magic = 20, .maxMp = 40, .speed = 120,
             .move = 1.5, .experienceBase = 100, .fullExperienceKills = 10, .floorKills = 20, .normalDrop = kIron,
             .rareDrop = kIron, .specialDropCondition = {40, 0, 0}, .appearance = {2, 0, 0}},
            {{0, 0, kSlash, 2}, {1, 3, 3001, 5}, {0, 3, 3000, 64}, {0, 3, 3020, 6}},
            {{256, kWounded, 1}, {256, kDrained, 2}, {33, 1 << 1, 0}, {130, 1 << 5, 150}, {130, 1 << 6, 50}, {32, 1 << 12, 100},
             {34, 1 << 5, 20}, {65, 1 << 4, 30}, {64, 0b1111011, 40}, {64, 1 << 2, 100}});
        // Unlike the slime, the golem sets uniqueNumber and a recommended level, and its block
        // carries the star and level 25. Its EXP cell shows 300 for a base of 200, where the
        // slime's shows its plain base of 100. With no tactics and no effects, the tables for them
        // come out empty.
        g_EnemyJobTable[Row(kGolem)].Set({.name = "ゴーレム", .id = 41, .maxHp = 900, .experienceBase = 200,
                                     .fullExperienceKills = 10, .floorKills = 20, .uniqueNumber = 0,
                                     .recommendedLevel = 25, .appearance = {2, 0, 0}},
                                    {}, {});
        record.ResetOwnState();
        record.obtainedFlags[kIron] = 1;
        record.rareDropsShown = 1;
        record.regionFlags[12] = 1;
        record.regionFlags[15] = 1;
        // Marks are stored from region 10 on, hence the subtraction: region 12 is entry 2. Inside
        // an entry each mark belongs to the enemy at the same position in the region's list.
        record.regionEnemyMarks[12 - 10] = {1};
        record.regionEnemyMarks[15 - 10] = {1, 1};
        // Region 20 has its enemy marked as found but no region flag, so it must stay off the page
        // even though the mark is set.
        record.regionEnemyMarks[20 - 10] = {1};
        CEnemyOpenData& slime = record.enemyInfo[Row(kSlime)];
        slime.defeatCount = 3;
        // Pieces are numbered in runs. The sums give the start of a run plus the element or status
        // number, so 19 + 5 opens the effectiveness of element 5. Pieces 119 to 122 open the
        // slime's four own tactics slots. Pieces left out, such as those for magic and speed, must
        // show as question marks.
        for (int piece : {0, 1, 4, 7, 11, 12, 13, 14, 15, 16, 18, 19 + 3, 19 + 5, 19 + 6, 19 + 12, 47 + 1, 55 + 4, 119, 120,
                          121, 122, 135})
            slime.Set(piece);
        for (int status = 0; status < 7; ++status) slime.Set(87 + status);
        // Shared sets keep their own knowledge, with the first slot again at 119. Set 7 gets none,
        // so its slot is written but stays hidden, although the slime's own tactics are all open.
        record.subTacticsInfo[5].Set(119);
    }

    // Declared before the record and therefore built before the constructor's body writes to the
    // global tables, and destroyed only after the test has run.
    test::CatalogueSnapshot tables;
    CGameRecord record;
};

// The part of `text` from `from` up to (not including) `to`; all of it to the
// end without `to`.
std::string EnemyPageBetween(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    // A missing start gives a readable marker instead of an empty string, so the comparison that
    // follows fails and names what was not found.
    if (start == std::string::npos) return "(no " + from + ")";
    // The search for the end begins behind the whole start text, so an end that also occurs inside
    // the start cannot cut the result short. The start itself is part of what is returned.
    const std::size_t end = to.empty() ? std::string::npos : text.find(to, start + from.size());
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(EnemyPagesTest, EachFoundEnemyHasOneBlockUnderTheFirstRegionItWasFoundIn) {
    test::ExportPageRig rig(record);
    WriteEnemyPage(rig.Exporter());
    EXPECT_EQ(rig.Body("enemy_i.html"),
              "\n<table class='index'>\n<tr><td><a href='enemy.html#r_12' target='main'>草原</a></td>"
              "</tr>\n<tr class='even'><td><a href='enemy.html#r_15' target='main'>湿原</a></td></tr></table>");
    const std::string page = rig.Body("enemy.html");
    // Searching backwards from position 0 can match only at the very beginning, which makes this a
    // test for the page's first characters.
    EXPECT_EQ(page.rfind("<a name='r_12'></a><h3>草原</h3><a name='40'></a>", 0), 0u);
    // Region 15 holds the golem's block and a heading that leads to the slime's.
    EXPECT_EQ(EnemyPageBetween(page, "</table><br><br>", "<a name='41'>"), "</table><br><br><br><a name='r_15'></a><h3>湿原</h3>");
    const std::string end = "</table><br><h4><a href='#40'>スライム (@ 草原)</a></h4><br>";
    // The slime was found in both regions, so under region 15 it gets only this heading, naming
    // the region that holds its block. Nothing may follow it on the page.
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
    EXPECT_EQ(page.find("洞窟"), std::string::npos);
    // The second search starts one character past the first match, so it finds only a repeated
    // block. The check on the page's beginning has already shown that there is a first one.
    EXPECT_EQ(page.find("<a name='40'>", page.find("<a name='40'>") + 1), std::string::npos);
}

// An enemy nothing is known of: its whole block, every value hidden.
TEST_F(EnemyPagesTest, AnEnemyNothingIsKnownOfShowsOnlyItsNameAndExperience) {
    test::ExportPageRig rig(record);
    WriteEnemyPage(rig.Exporter());
    EXPECT_EQ(EnemyPageBetween(rig.Body("enemy.html"), "<a name='41'>", "<h4>"),
              "<a name='41'></a><table class='std'><tr><th class='h' rowspan='2'>★ ゴーレム</th>"
              "<th>推奨Lv</th><td class='num'>25</td></tr><tr><th>撃破数</th><td class='num'>0</td></tr>"
              "<tr class='bg'><td class='bg' colspan='3'>\n<table class='in' width='840'>"
              "\n<tr><th>最大HP</th><td class='num' colspan='3'>?\?\?</td><th>最大MP</th><td class='num'>?\?\?</td>"
              "<th>EXP</th><td class='num'>300</td>"
              "</tr>\n<tr class='even'><th>腕力</th><td class='num'>?\?\?</td><th>魔力</th><td class='num'>?\?\?</td>"
              "<th>素早さ</th><td class='num'>?\?\?</td>"
              "</tr>\n<tr><th>命中</th><td class='num'>?\?\? ％</td><th>回避</th><td class='num'>?\?\? ％</td>"
              "<th>CRT</th><td class='num'>?\?\? ％</td><th>移動力</th><td class='num'>?\?\?</td></tr></table></td></tr>"
              "<tr class='bg'><td class='bg' colspan='3'>\n<table class='in' width='840'>"
              "\n<tr><th>通常ドロップ</th><td>? ? ? </td><th>レアドロップ</th><td>? ? ? </td>"
              "</tr>\n<tr class='even'><th rowspan='2'>特殊ドロップ</th><td>? ? ? </td>"
              "<tr class='even'><td colspan='3'>? ? ?</td>"
              "</tr>\n<tr><th>出現条件</th><td colspan='3'>? ? ?</td></tr></table></td></tr>"
              "<tr><th>作戦</th><th colspan='2'>オートスキル</th></tr><tr class='bg'><td class='bg'>"
              "<div id='c_41_0'>\n<table class='in' width='600'></table></div>"
              "</td><td class='bg' colspan='2'>\n<table class='in'></table></td></tr>"
              "<tr class='bg'><td class='bg' colspan='3'>\n<table class='in'>"
              "\n<tr><th>攻撃属性</th><td colspan='6'>? ? ?</td></tr></table></td></tr></table><br>");
}

// A boss's header names it with its star but without a recommended level.
TEST_F(EnemyPagesTest, ABossHeaderHasNoRecommendedLevel) {
    // The golem keeps its recommended level of 25 throughout, so the type alone must remove the
    // level cell, and with it the rowspan on the name.
    for (const std::int32_t type : {4, 5, 6}) {
        SCOPED_TRACE(type);
        g_EnemyJobTable[Row(kGolem)].appearance.type = type;
        test::ExportPageRig rig(record);
        WriteEnemyPage(rig.Exporter());
        EXPECT_NE(rig.Body("enemy.html").find("<a name='41'></a><table class='std'><tr><th class='h'>★ ゴーレム</th>"
                                              "<th>撃破数</th><td class='num'>0</td></tr>"),
                  std::string::npos);
    }
}

TEST_F(EnemyPagesTest, WhatIsKnownOfAnEnemyIsShown) {
    test::ExportPageRig rig(record);
    WriteEnemyPage(rig.Exporter());
    // The slice runs up to the next region's anchor, so a match cannot come from the golem's
    // block. Known but absent values differ from unknown ones here: the slime has no special drop,
    // so that cell shows dashes and not question marks.
    const std::string slime = EnemyPageBetween(rig.Body("enemy.html"), "<a name='40'>", "<br><a name='r_15'>");
    struct Case {
        const char* what;
        std::string text;
    };
    // In this order within the block.
    const Case cases[] = {
        {"no star and no level", "<th class='h'>スライム</th><th>撃破数</th><td class='num'>3</td></tr>"},
        {"HP 500 less 30 per cent, MP 40 less 25 per cent",
         "<th>最大HP</th><td class='num' colspan='3'>350</td><th>最大MP</th><td class='num'>30</td>"
         "<th>EXP</th><td class='num'>100</td>"},
        {"", "<th>腕力</th><td class='num'>30</td><th>魔力</th><td class='num'>?\?\?</td>"
             "<th>素早さ</th><td class='num'>?\?\?</td>"},
        {"an unknown hit rate keeps its unit",
         "<th>命中</th><td class='num'>?\?\? ％</td><th>回避</th><td class='num'>0 ％</td>"
         "<th>CRT</th><td class='num'>10 ％</td><th>移動力</th><td class='num'>1.5</td>"},
        {"drops link to the material's block; the condition's markup is laid out",
         "\n<tr><th>通常ドロップ</th><td><a href='mat.html#96'>鉄</a></td>"
         "<th>レアドロップ</th><td><a href='mat.html#96'>鉄</a></td>"
         "</tr>\n<tr class='even'><th rowspan='2'>特殊ドロップ</th><td>- - - </td>"
         "<tr class='even'><td colspan='3'>石化させる</td></tr></table>"},
        {"the own tactics; a switch to a shared set and the one back to the own set linked, one past the "
         "script's twenty variants not",
         "<div id='c_40_0'>\n<table class='in' width='600'>"
         "\n<tr><th>1</th><td>常に</td><td>敵</td><td><a href='cskill.html#10'>斬撃</a>　Lv.2</td>"
         "</tr>\n<tr class='even'><th>2</th><td>ＨＰ＜50％</td><td>自分</td>"
         "<td><a href='#-1' onClick=\"change(40,1); return false;\">作戦 2 に変更</a></td>"
         "</tr>\n<tr><th>3</th><td>常に</td><td>自分</td>"
         "<td><a href='#-1' onClick=\"change(40,0); return false;\">作戦 1 に変更</a></td>"
         "</tr>\n<tr class='even'><th>4</th><td>常に</td><td>自分</td><td>作戦 21 に変更</td></tr></table></div>"},
        {"set 5 as tactics 2, revealed through its own knowledge",
         "<div id='c_40_1' style = 'display: none;'>\n<table class='in' width='600'>"
         "\n<tr><th>1</th><td>常に</td><td>敵</td>"
         "<td><a href='#-1' onClick=\"change(40,3); return false;\">作戦 4 に変更</a></td></tr></table></div>"},
        {"set 7 as tactics 4, nothing known",
         "<div id='c_40_3' style = 'display: none;'>\n<table class='in' width='600'>"
         "\n<tr><th>1</th><td>? ? ?</td><td>? ? ?</td><td>? ? ?</td></tr></table></div>"},
        {"", "<table class='button'><tr><th>作戦</th>"
             "<td style='background-color: #80ffb0;' id='b_40_0'><a href='#-1' onClick=\"change(40,0); return false;\">"
             "[ 1 ]</a></td><td id='b_40_1'><a href='#-1' onClick=\"change(40,1); return false;\">[ 2 ]</a></td>"
             "<td id='b_40_3'><a href='#-1' onClick=\"change(40,3); return false;\">[ 4 ]</a></td></tr></table>"},
        {"the first auto skill known, the second not",
         "\n<table class='in'>\n<tr><td><a href='askill.html#52'>手負い</a></td><td> Lv.1</td>"
         "</tr>\n<tr class='even'><td>? ? ?</td><td> Lv.?</td></tr></table>"},
        {"", "<th>攻撃属性</th><td colspan='6'>突</td>"},
        {"element 3 at 100 hidden; element 12 at 100 is no longer neutral",
         "\n<tr class='even'><th>属性有効度</th><th>氷</th><td><font color='red'>150 ％</font></td>"
         "<th>雷</th><td><font color='blue'>50 ％</font></td><th>聖</th><td><font color='red'>100 ％</font></td>"},
        {"", "\n<tr><th>属性ブースト</th><th>氷</th><td><font color='red'>20 ％</font></td>"
             "</tr>\n<tr class='even'><th>追加効果</th><th>石化</th><td>30 ％</td>"},
        {"six cells to a row",
         "\n<tr><th>異常耐性</th><th>眠り</th><td>40 ％</td><th>混乱</th><td>40 ％</td>"
         "<th>毒</th><td><font color='red'>100 ％</font></td><th>麻痺</th><td>40 ％</td>"
         "<th>石化</th><td>40 ％</td><th>沈黙</th><td>40 ％</td>"
         "</tr>\n<tr class='even'><td class='bg'></td><th>気絶</th><td>40 ％</td></tr></table></td></tr></table><br>"},
    };
    // Each search starts where the previous match ended, so the cases must appear in the listed
    // order and without overlap. Moving a case in the list breaks the test even if its text is
    // still on the page.
    std::size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t found = slime.find(c.text, at);
        // This has to stop the test, because the position for the next search is computed from the
        // match. The message prints what remains of the block.
        ASSERT_NE(found, std::string::npos) << slime.substr(at);
        at = found + c.text.size();
    }
    // Neutral element 3 must be missing altogether, not shown as question marks, because its piece
    // is open.
    EXPECT_EQ(slime.find("炎"), std::string::npos);
    // The golem's block has this row even with nothing known, while the slime's has none at all.
    EXPECT_EQ(slime.find("出現条件"), std::string::npos);
    // The skills it was seen to use are listed for the skill pages, at their levels.
    EXPECT_EQ(rig.Exporter().comSkillOrder[kSlash].levelMask, 0b101u);
    // The bit number is the level, and bit 0 is set as well: 0b11 for level 1 here, 0b101 for the
    // slash at level 2. Bit 1 stays clear for the slash, since its level 1 use is in the hidden
    // set 7.
    EXPECT_EQ(rig.Exporter().autoSkillOrder[kWounded].levelMask, 0b11u);
    // The second auto skill is not revealed, so it must not be listed for the skill pages, even
    // though its effect is already counted in the MP shown.
    EXPECT_EQ(rig.Exporter().autoSkillOrder[kDrained].id, -1);
}

TEST_F(EnemyPagesTest, RevealedDropsBecomeMaterialSourcesAndTheRareOneNeedsItsFlag) {
    for (const bool rareShown : {true, false}) {
        SCOPED_TRACE(rareShown ? "rare drops shown" : "rare drops hidden");
        record.rareDropsShown = rareShown ? 1 : 0;
        test::ExportPageRig rig(record);
        WriteEnemyPage(rig.Exporter());
        // The enemy page comes first, as in a full export, and the material page then lists the
        // drops it revealed.
        WriteMaterialPage(rig.Exporter());
        // With the flag off the rare drop's column disappears completely. It is not shown as
        // question marks, which would give away that there is one.
        EXPECT_EQ(rig.Body("enemy.html").find("レアドロップ") != std::string::npos, rareShown);
        const std::string sources =
            EnemyPageBetween(rig.Body("mat.html"), "<td><a href='enemy.html#40'>", "</table></td></tr></table>");
        const std::string normal = "<td><a href='enemy.html#40'>スライム</a></td><td><div class='nd'>通常</div></td>\n";
        const std::string rare = "</tr>\n<tr class='even'><td><a href='enemy.html#40'>スライム</a></td>"
                                 "<td><div class='rd'>レア</div></td>\n</tr>";
        // Both drops are the same material, so the slime fills two rows when rare drops are shown
        // and one when they are not. Being found in two regions adds no further rows.
        EXPECT_EQ(sources, rareShown ? normal + rare : normal + "</tr>");
    }
}

// Help texts link an enemy only where its block is written, by its id.
TEST_F(EnemyPagesTest, EnemyLinksLeadOnlyToWrittenBlocks) {
    // Position 0 in region 15 is the golem; the slime's mark stays set in both regions.
    record.regionEnemyMarks[15 - 10] = {0, 1};  // the golem not found
    test::ExportPageRig rig(record);
    const CHelpTypeKnown* enemies = rig.Exporter().KnownChecker(kEnemyHelpCategory);
    ASSERT_NE(enemies, nullptr);
    EXPECT_TRUE(enemies->IsKnown(kSlime));
    EXPECT_FALSE(enemies->IsKnown(kGolem));
    record.regionFlags[12] = 0;
    record.regionFlags[15] = 0;  // found, but in regions the page does not list
    // The marks are unchanged, so the slime still counts as found. A new rig is built on the
    // changed record to show that without a listed region there is no block to link to.
    test::ExportPageRig unlisted(record);
    EXPECT_FALSE(unlisted.Exporter().KnownChecker(kEnemyHelpCategory)->IsKnown(kSlime));
}

// The export reads its snapshot only: the running game's record and the
// random state stay as they were, and a second export writes the same bytes.
TEST_F(EnemyPagesTest, TwoExportsOfARecordAreTheSameAndLeaveItAlone) {
    // The running game's record and input are globals, so both are put aside here and put back at
    // the end. The checks in between do not stop the test on failure, which ensures that the
    // restoring lines are reached.
    const CGameRecord saved = g_GameRecord;
    g_GameRecord = record;
    CInput input;
    CInput* const previousInput = g_Input;
    g_Input = &input;
    const DsfmtState random = input.random;
    const test::RecordDump before = test::DumpGameRecord(g_GameRecord);
    std::string pages[2];
    for (std::string& text : pages) {
        // A new rig for each pass makes the second export start from nothing, so equal pages
        // cannot come from state kept by the first.
        test::ExportPageRig rig(g_GameRecord);
        rig.Exporter().Export();
        for (const char* name : {"enemy.html", "enemy_i.html", "mat.html", "cskill.html", "askill.html"})
            text += rig.Read(name);
    }
    // Without this, two exports that both wrote nothing would compare as equal.
    EXPECT_NE(pages[0].find("<a name='40'>"), std::string::npos);
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_EQ(test::DumpGameRecord(g_GameRecord), before);
    EXPECT_TRUE(input.random == random);
    // The pointer leads to a local object and must be reset before that object goes out of scope.
    g_Input = previousInput;
    g_GameRecord = saved;
}

}  // namespace
}  // namespace qm
