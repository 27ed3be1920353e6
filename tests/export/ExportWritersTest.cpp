// The exporter's shared writers and tables: striped rows, switchable blocks
// and their buttons, skill sources with their level masks, both sort keys,
// and the order the steps run in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "export/AdventureDataExporter.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "support/CatalogueFixture.h"
#include "support/Polling.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// The record dies when this returns, so the snapshot must not lean on it: every test below builds
// its exporter from a snapshot whose record is already gone.
CExportSnapshot NewGameSnapshot() {
    CGameRecord record;
    record.ResetOwnState();
    return TakeExportSnapshot(record);
}

// Opening a row also closes the one before it, and closing the table closes the last, so callers
// write only cell content between the calls.
TEST(ExportWritersTest, TablesStripeEverySecondRowAndCountAfresh) {
    CExportPage page;
    WriteTableOpen(page, "std");
    WriteRowOpen(page);
    page.text += "a";
    WriteRowOpen(page);
    page.text += "b";
    // The third row comes out plain again, so the stripe alternates instead of staying on after
    // the second row.
    WriteRowOpen(page);
    WriteTableClose(page);
    WriteTableOpen(page, "in", 640);
    // Three rows precede this one on the page. A count carried over from the first table would
    // make it the fourth and give it class='even'.
    WriteRowOpen(page);
    WriteTableClose(page);
    WriteIndexTableOpen(page);
    EXPECT_EQ(page.text,
              "\n<table class='std'>\n<tr>a</tr>\n<tr class='even'>b</tr>\n<tr></tr></table>"
              "\n<table class='in' width='640'>\n<tr></tr></table>\n<table class='index'>");
}

// Opening a variant notes its number in the exporter; the bar turns the noted numbers into buttons
// and clears them. Block c_7_2 pairs with button b_7_2 and change(7,2), the ids the site's script
// looks up, while the label is the number plus one, here 3.
TEST(ExportWritersTest, ButtonBarsSwitchTheVariantsShown) {
    struct Case {
        const char* name;
        std::vector<int> variants;
        std::string html;
    };
    const Case cases[] = {
        {"a single variant has no bar", {0}, "<div id='c_7_0'>x</div>"},
        {"variant 0 starts lit and reads 1",
         {0, 2},
         "<div id='c_7_0'>x</div><div id='c_7_2' style = 'display: none;'>x</div>"
         "<table class='button'><tr><th>Lv</th>"
         "<td style='background-color: #80ffb0;' id='b_7_0'><a href='#-1' onClick=\"change(7,0); return false;\">"
         "[ 1 ]</a></td>"
         "<td id='b_7_2'><a href='#-1' onClick=\"change(7,2); return false;\">[ 3 ]</a></td></tr></table>"},
        {"a bar from variant 1 lights no button",
         {1, 3},
         "<div id='c_7_1'>x</div><div id='c_7_3' style = 'display: none;'>x</div>"
         "<table class='button'><tr><th>Lv</th>"
         "<td id='b_7_1'><a href='#-1' onClick=\"change(7,1); return false;\">[ 2 ]</a></td>"
         "<td id='b_7_3'><a href='#-1' onClick=\"change(7,3); return false;\">[ 4 ]</a></td></tr></table>"},
    };
    test::TempGameFolder folder;
    CAdventureDataExporter exporter(NewGameSnapshot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExportPage page;
        // The flag, not the number, decides what is visible: with variants 1 and 3, block 1 is
        // shown although it is not variant 0.
        bool first = true;
        for (const int v : c.variants) {
            WriteVariantOpen(exporter, page, 7, v, first);
            page.text += "x";
            WriteVariantClose(page);
            first = false;
        }
        // The bar has to follow the blocks, since its buttons come from the variants they left
        // behind.
        WriteButtonBar(exporter, page, 7, "Lv");
        EXPECT_EQ(page.text, c.html);
        // The list must be emptied even when a lone variant yields no bar, or that variant would
        // turn up in the next category's bar.
        EXPECT_TRUE(exporter.variants.empty());
    }
}

TEST(ExportWritersTest, SkillSourcesMarkTheLevelsTheyGive) {
    struct Case {
        const char* name;
        bool isAuto;
        std::int32_t source;
        std::int32_t level;
        std::uint32_t mask;
        std::int32_t storedLevel;
    };
    // Level n sets bit n, and a source sets bit 0 as well. A class at level 3 gives 2 + 4 + 8 + 1
    // = 0xF, while equipment at level 2 gives only 4 + 1 = 0x5. Level 9 is first held to 3, giving
    // 8 + 1 = 0x9.
    const Case cases[] = {
        {"a class at level 3 teaches levels 1 to 3", false, 4, 3, 0xF, 3},
        {"equipment at level 2 gives level 2 only", false, 1024 + 77, 2, 0x5, 2},
        {"a class at level 1", true, 0, 1, 0x3, 1},
        {"a level below 1 counts as 1", false, 1024 + 3, 0, 0x3, 1},
        {"a level above 3 is held to 3", false, 1024 + 3, 9, 0x9, 3},
        {"a negative class level is held to 1", true, 2, -5, 0x3, 1},
    };
    test::TempGameFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Listings and sources pile up in an exporter, so each case needs a fresh one for the
        // counts of 1 to hold.
        CAdventureDataExporter exporter(NewGameSnapshot());
        AddSkillSource(exporter, 40, c.isAuto, c.source, c.level);
        const SkillOrderEntry& entry = c.isAuto ? exporter.autoSkillOrder[40] : exporter.comSkillOrder[40];
        EXPECT_EQ(entry.id, 40);
        EXPECT_EQ(entry.levelMask, c.mask);
        // Both kinds of skill share one source table, automatic ones starting at 512: automatic
        // skill 40 is found at 552.
        const auto& sources = exporter.skillSources[c.isAuto ? 512 + 40 : 40];
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0].source, c.source);
        EXPECT_EQ(sources[0].level, c.storedLevel);
        EXPECT_EQ(c.isAuto ? exporter.autoSkillsListed : exporter.comSkillsListed, 1);
    }
}

TEST(ExportWritersTest, ASkillIsListedOnceAndGathersItsLevels) {
    test::TempGameFolder folder;
    CAdventureDataExporter exporter(NewGameSnapshot());
    EXPECT_EQ(exporter.comSkillOrder[9].id, -1);
    // An unlisted entry holds the largest possible key, so in ascending order it cannot come
    // before a listed skill.
    EXPECT_EQ(exporter.comSkillOrder[9].key, ~std::uint64_t{0});
    MarkSkill(exporter, 9, false, SkillLevelBit(3));  // an enemy's skill
    AddSkillSource(exporter, 9, false, 1024 + 5, 1);
    MarkSkill(exporter, 30, false, SkillLevelBit(2));
    // The enemy's level 3 gives 8 and the source at level 1 gives 0x3; together they make 0xB.
    EXPECT_EQ(exporter.comSkillOrder[9].levelMask, 0xBu);
    // The low nine bits of the key hold the listing number. Skill 9 keeps 0 when its source is
    // added later, so skill 30 gets 1 and the count stays at 2.
    EXPECT_EQ(exporter.comSkillOrder[9].key & 0x1ff, 0u);   // listed first
    EXPECT_EQ(exporter.comSkillOrder[30].key & 0x1ff, 1u);  // then second
    EXPECT_EQ(exporter.comSkillsListed, 2);
    // A level from a damaged table is held to 1..3 before the shift.
    const std::pair<std::int32_t, std::uint32_t> bits[] = {{-7, 2}, {0, 2}, {1, 2}, {2, 4}, {3, 8}, {4, 8}, {40, 8}};
    for (const auto& [level, bit] : bits) EXPECT_EQ(SkillLevelBit(level), bit) << level;
    // Ids beyond the tables change nothing.
    MarkSkill(exporter, 512, false, 2);
    AddSkillSource(exporter, 320, true, 0, 1);
    EXPECT_EQ(exporter.comSkillsListed, 2);
    EXPECT_EQ(exporter.autoSkillsListed, 0);
}

TEST(ExportWritersTest, SortKeysOrderSkillsByKindCostAndSource) {
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    CComSkillData& sourceless = g_ComSkillTable[5];
    sourceless.skillClass = 0x00030201;
    sourceless.effectMask = 0x9;  // bits 0 and 3
    sourceless.levelCount = 3;
    sourceless.levels[0].mpCost = 10;
    sourceless.levels[1].mpCost = 20;
    CComSkillData& taught = g_ComSkillTable[6];
    taught.skillClass = 0;
    taught.effectMask = 0x40024;  // bits 2, 5 and 18
    taught.levelCount = 2;
    taught.levels[0].mpCost = 3;
    taught.levels[1].mpCost = 99;  // only a skill of three levels sorts by its second cost
    g_AutoSkillTable[9].effectKey = 0x1700;

    CAdventureDataExporter exporter(NewGameSnapshot());
    // The lower half can be followed by hand: first cost 10 << 24 is 0x0A000000, second cost 20 <<
    // 12 is 0x14000, and listing number 7 sits at the bottom, giving 0x0A014007. The top bit is
    // set because the skill has no source.
    EXPECT_EQ(ComSkillSortKey(exporter, 5, 7), 0xA13A80000A014007u);
    exporter.skillSources[6].push_back({2, 1});
    // With a source the top bit is clear. Two levels leave the cost of 99 out, so the lower half
    // is just 3 << 24.
    EXPECT_EQ(ComSkillSortKey(exporter, 6, 0), 0x000D000003000000u);
    // The effect key 0x1700 << 20 gives 0x170000000, with listing number 2 in the lowest bits.
    EXPECT_EQ(AutoSkillSortKey(exporter, 9, 2), 0x8000000170000902u);
    exporter.skillSources[512 + 9].push_back({0, 1});
    // Adding a source clears the top bit and changes nothing else, so in ascending order skills
    // with a source precede those without.
    EXPECT_EQ(AutoSkillSortKey(exporter, 9, 2), 0x0000000170000902u);
}

// A page, or a step, a frame: the fixed files first, then the pages in their
// order, the total years raised to 1 before the class page divides by it.
// The files reach the disk on the writer's thread: a step's file is waited
// for, and the run is done only once the last one is there.
TEST(ExportWritersTest, StepsRunOnePageAFrameInOrder) {
    // Declared before the exporter and therefore destroyed after it, so the folder object outlives
    // the exporter that writes there.
    test::TempGameFolder folder;
    const std::filesystem::path site = folder.Path() / "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
    CAdventureDataExporter exporter(NewGameSnapshot());
    // The null entry is a step after which no file is waited for; it still counts as one of the
    // eleven.
    const char* const expected[] = {"style.css", "record.html", "achievement.html", "member.html", "class.html",
                                    "equip.html", "enemy.html", nullptr, "mat.html", "cskill.html", "askill.html"};
    int steps = 0;
    for (const char* file : expected) {
        SCOPED_TRACE(steps);
        EXPECT_FALSE(exporter.Done());
        const bool done = exporter.Step();
        ++steps;
        // The eleventh result is left open: it depends on whether the writer's thread has already
        // caught up.
        if (steps < 11) {
            EXPECT_FALSE(done);
        }
        if (file != nullptr) {
            EXPECT_TRUE(test::PollUntil([&] { return std::filesystem::exists(site / file); },
                                        test::kThreadPatience));
        }
        if (steps == 3) {
            EXPECT_FALSE(std::filesystem::exists(site / "member.html"));
        }
        if (steps == 4) {
            // A new game has no members, so the member page leaves the total at 0; the class step
            // then raises it to 1.
            EXPECT_EQ(exporter.totalYears, 0);
        }
        if (steps == 5) {
            EXPECT_EQ(exporter.totalYears, 1);
        }
    }
    // Step is called again until it returns true, since the last files may still be on their way
    // to the disk.
    EXPECT_TRUE(test::PollUntil([&] { return exporter.Step(); }, test::kThreadPatience));
    EXPECT_TRUE(exporter.Done());
    EXPECT_TRUE(exporter.AllWritten());
}

}  // namespace
}  // namespace qm
