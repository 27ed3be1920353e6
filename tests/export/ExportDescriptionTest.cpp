// Descriptions on the pages follow the snapshot, not the running game: its
// help-text mode picks the passage, its knowledge decides the links.
#include <gtest/gtest.h>

#include <string>

#include "export/AdventureDataExporter.h"
#include "support/HelpFileFixtures.h"
#include "support/TempGameFolder.h"
#include "ui/HelpCategories.h"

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

}  // namespace
}  // namespace qm
