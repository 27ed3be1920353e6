// Descriptions on the pages follow the snapshot, not the running game: its
// help-text mode picks the passage, its knowledge decides the links.
#include <gtest/gtest.h>

#include <string>

#include "export/AdventureDataExporter.h"
#include "export/SkillPages.h"
#include "game/catalogue/ComSkillData.h"
#include "support/CatalogueFixture.h"
#include "support/HelpFileFixtures.h"
#include "support/TempGameFolder.h"
#include "ui/HelpCategories.h"
#include "ui/HelpText.h"

namespace qm {
namespace {

TEST(ExportDescriptionTest, TheSnapshotsModeAndKnowledgeShapeTheText) {
    test::TempGameFolder folder;
    InitHelpCategories();
    ASSERT_TRUE(test::WriteHelpFile("data_r\\help_r\\cskill00", "heading\n★<hard>H</><easy>E</> <hc12>s</>*"));
    struct Case {
        const char* name;
        int helpOption;  // option word 3: 1 easy
        bool knowsSkill;
        bool lineBreaks;
        std::string html;
    };
    const Case cases[] = {
        {"easy, the skill known", 1, true, true, "<p><b>★E <a href='cskill.html#12'>s</a></b><br></p>"},
        {"hard, the skill not known", 0, false, true, "<p><b>★H s</b><br></p>"},
        {"without line breaks", 0, true, false, "<p><b>★H <a href='cskill.html#12'>s</a></b></p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord record;
        record.ResetOwnState();
        record.OptionWord(3) = c.helpOption;
        record.skillsSeen[12] = c.knowsSkill ? 1 : 0;
        CAdventureDataExporter exporter(TakeExportSnapshot(record));
        // What the running game knows changes nothing once the snapshot is taken.
        record.OptionWord(3) = 1 - c.helpOption;
        record.skillsSeen[12] = c.knowsSkill ? 0 : 1;
        CExportPage page;
        WriteDescription(exporter, page, 0, 1, c.lineBreaks);
        EXPECT_EQ(page.text, c.html);
    }
    InitHelpCategories();
}

// A skill's generated description (the text under its figures) is written in
// the snapshot's help-text mode and shows the pet-rule note by the snapshot's
// knowledge, whatever the running game's option and record say meanwhile.
TEST(ExportDescriptionTest, SkillDescriptionsFollowTheSnapshotNotTheRunningGame) {
    test::CatalogueSnapshot tables;
    constexpr std::int32_t kSkill = 30;
    constexpr std::size_t kPetRule = 277;
    CComSkillData& skill = g_ComSkillTable[kSkill];
    skill.skillClass = 0x101;
    skill.levelCount = 1;
    skill.effectMask = 0x1 | 0x4;
    skill.levels[0] = {};
    // A physical attack of 100 pt counted as a pet's; status 0 at 80 % by
    // the user's HP (operand 1).
    skill.levels[0].effectParams[0x1] = {0, {100, 0x10000 | 0x20000000, 0, 0}};
    skill.levels[0].effectParams[0x4] = {4, {0, 80, 1}};
    const std::uint8_t runningPetRule = g_GameRecord.autoSkillsSeen[kPetRule];
    struct Case {
        const char* name;
        bool easy;          // the snapshot's mode; the running game's is the other
        bool knowsPetRule;  // the snapshot's; the running game's is the other
        bool detailed;      // the attack's heading and the success rate
        bool petNote;
    };
    const Case cases[] = {
        {"detailed snapshot, easy game", false, true, true, true},
        {"easy snapshot, detailed game", true, false, false, false},
        {"the pet rule unknown to the snapshot", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord record;
        record.ResetOwnState();
        record.OptionWord(3) = c.easy ? 1 : 0;
        record.autoSkillsSeen[kPetRule] = c.knowsPetRule ? 1 : 0;
        CAdventureDataExporter exporter(TakeExportSnapshot(record));
        HelpTextLinks running;
        running.easyMode = c.easy ? +[] { return false; } : +[] { return true; };
        SetHelpTextLinks(running);
        g_GameRecord.autoSkillsSeen[kPetRule] = c.knowsPetRule ? 0 : 1;
        CExportPage page;
        WriteComSkillLevelRows(exporter, page, kSkill, 1, 0, false);
        SetHelpTextLinks({});
        const std::string& text = page.text;
        EXPECT_EQ(text.find("物理攻撃") != std::string::npos, c.detailed) << text;
        EXPECT_EQ(text.find("成功率: 80％ (") != std::string::npos, c.detailed) << text;
        EXPECT_EQ(text.find("(武器性能無視)") != std::string::npos, !c.detailed) << text;
        EXPECT_EQ(text.find("ペット扱い") != std::string::npos, c.petNote) << text;
    }
    g_GameRecord.autoSkillsSeen[kPetRule] = runningPetRule;
}

}  // namespace
}  // namespace qm
