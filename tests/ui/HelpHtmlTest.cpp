// Help markup written as HTML: paragraphs, links to record pages, level
// labels and values, and text and colours written so that every line is
// valid HTML whatever the markup holds.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "support/HelpFileFixtures.h"
#include "support/TempGameFolder.h"
#include "ui/HelpCategories.h"
#include "ui/HelpHtml.h"
#include "ui/HelpTypeKnown.h"

namespace qm {
namespace {

class HelpHtmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitHelpCategories();
        skillsKnown[12] = 1;
        g_HelpCategories[kComSkillHelpCategory].known = std::make_unique<CArrayHTKnown>(skillsKnown);
    }
    void TearDown() override { InitHelpCategories(); }

    std::string Write(const std::string& line, HelpPen pen = {}) {
        html.out.clear();
        html.Layout(100, pen, line, true, true);
        return html.out;
    }

    std::array<std::uint8_t, 512> skillsKnown{};
    COutputHelpText html;
};

TEST_F(HelpHtmlTest, LinesBecomeHtml) {
    struct Case {
        const char* name;
        std::string line;
        std::string html;
    };
    const Case cases[] = {
        {"a starred line opens a bold paragraph around a link", "★<hc12>斬撃</>",
         "<p><b>★<a href='cskill.html#12'>斬撃</a></b>"},
        {"an unknown skill is only its text", "<hc13>x</>", "x"},
        {"tactics have no page", "<ht5>x</>", "x"},
        {"items below 604 are equipment, the others materials", "<hi3>a</><hi610>b</>",
         "<a href='equip.html#3'>a</a><a href='mat.html#6'>b</a>"},
        // An enemy's entry is its number; its anchor is its id, 32 more.
        {"classes and enemies", "<hj2>a</><he7>b</>", "<a href='class.html#2'>a</a><a href='enemy.html#39'>b</a>"},
        {"a lenticular bracket makes the line italic", "【注】", "<i>【注】</i>"},
        {"comments are left out", "a<comment>b</>c", "ac"},
        {"the running game's help-text mode chooses the passage (easy mode off)", "<hard>H</><easy>E</>", "H"},
        {"level labels name the level compared with", "<ip=3>a</><ip)2>b</><ip(1>c</><i5>d</>",
         "<small>【Lv.3】</small>a<small>【Lv.＞2】</small>b<small>【Lv.＜1】</small>cd"},
        {"a value the same at every level", "<p7>", " 7"},
        {"a value by level", "<pp>", "【<small>(Lv.1)</small> 1、<small>(Lv.2)</small> 2、<small>(Lv.3)</small> 3】"},
        {"colours as three digits", "<c#f80>a<c>b", "<font color='#f80'>a</font>b"},
        // Written safely whatever the markup holds.
        {"text is escaped", "R&D \"x\" 'y' a > b", "R&amp;D &quot;x&quot; &#39;y&#39; a &gt; b"},
        {"a link left open is closed at the line end", "<hc12>a", "<a href='cskill.html#12'>a</a>"},
        {"a colour left open is closed at the line end", "<c#00d>a", "<font color='#00d'>a</font>"},
        {"a colour replacing another closes it first", "<c#f00>a<c#00f>b",
         "<font color='#f00'>a</font><font color='#00f'>b</font>"},
        {"a cut or capital colour gives valid digits", "<c#F8>a", "<font color='#080'>a</font>"},
        {"a '<' with no '>'", "a<b", "a"},
        {"pen moves write nothing", "<x40>a<br/>b", "ab"},
    };
    for (const Case& c : cases) {
        html.paragraphOpen = false;
        EXPECT_EQ(Write(c.line), c.html) << c.name;
    }
}

// A page is written with the state it is given, not the running game's:
// its help-text mode picks one passage, its checkers decide the links and the
// "known" conditions.
TEST_F(HelpHtmlTest, AGivenStateOverridesTheRunningGame) {
    std::array<std::uint8_t, 512> snapshotSkills{};
    snapshotSkills[13] = 1;  // the page knows 13, the running game 12
    const CArrayHTKnown snapshotKnown(snapshotSkills);
    HtmlHelpState state;
    state.known[kComSkillHelpCategory] = &snapshotKnown;
    html.state = &state;
    struct Case {
        const char* name;
        bool easy;
        std::string line;
        std::string html;
    };
    const Case cases[] = {
        {"easy mode writes the easy passage only", true, "<hard>H</><easy>E</>", "E"},
        {"hard mode writes the hard passage only", false, "<hard>H</><easy>E</>", "H"},
        {"a skill the page knows is a link", false, "<hc13>x</>", "<a href='cskill.html#13'>x</a>"},
        {"a skill only the running game knows is text", false, "<hc12>x</>", "x"},
        {"a known value reads the page's checker", false, "<pfc13><pfc12>", " 1 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.easyMode = c.easy;
        EXPECT_EQ(Write(c.line), c.html);
    }
}

TEST_F(HelpHtmlTest, ParagraphsIndentsAndLineBreaks) {
    html.lineBreaks = true;
    EXPECT_EQ(Write("★A"), "<p><b>★A</b><br>");
    EXPECT_EQ(Write("★B"), "</p><p><b>★B</b><br>");  // the open paragraph ends first
    EXPECT_EQ(Write("C", {17, 0}), "　　C<br>");      // 17 / 8 spaces
}

TEST_F(HelpHtmlTest, AnEntryIsWrittenLineByLineAfterItsHeading) {
    test::TempGameFolder folder;
    ASSERT_TRUE(test::WriteHelpFile("data_r\\help_r\\cskill00", "heading\none\n<hc12>two</>*"));
    html.lineBreaks = true;
    html.WriteEntry(0, 0);
    EXPECT_EQ(html.out, "one<br><a href='cskill.html#12'>two</a><br>");
}

}  // namespace
}  // namespace qm
