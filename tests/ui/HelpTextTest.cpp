// The help markup laid out into segments with a font of fixed metrics (16
// pixels high; ASCII 8 pixels wide): links, colours, skipped passages,
// conditions, values, pen moves and line heights, and lines whose markup is
// broken.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/FakeFont.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/HelpCategories.h"
#include "ui/HelpMarkup.h"
#include "ui/HelpText.h"
#include "ui/HelpTypeKnown.h"

namespace qm {
namespace {

// Read by the easy-mode callback that SetUp hands to SetHelpTextLinks, so a test can switch modes
// between two layouts without installing the callbacks again.
bool g_Easy = false;

// Each test runs against global state: the framework, the help categories and the help-text
// callbacks. SetUp fills all three and TearDown resets them.
class HelpTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        // The 16 pixel font in slot 0 is where the expected heights come from: a line of text
        // advances the pen by 16 + 8 = 24.
        CreateFontSlot(0, 16, 400, false, nullptr);
        InitHelpCategories();
        skillsKnown.fill(0);
        // Only entry 12 is known, so <hc12> can become a link while <hc13> stays plain text.
        skillsKnown[12] = 1;
        g_HelpCategories[kComSkillHelpCategory].known = std::make_unique<CArrayHTKnown>(skillsKnown);
        g_Easy = false;
        // The first callback tells which passage, hard or easy, is shown. The second supplies the
        // numbers behind v operands as ten times the index, so "pv3" reads 30 and <iv2> tests 20,
        // which is nonzero.
        SetHelpTextLinks({[] { return g_Easy; }, [](std::int32_t index) { return index * 10; }});
    }
    void TearDown() override {
        SetHelpTextLinks({});
        InitHelpCategories();
        EndTextBatch();
        // g_Framework points at device and fonts, which are destroyed with the fixture right after
        // TearDown, so the pointers must be dropped here.
        g_Framework.Reset();
    }

    // Lays one line out from (0, 0) as part of entry `code` with links and colours on.
    HelpPen LayOut(const std::string& line, std::int32_t value = 0, std::int32_t code = 100) {
        // Clears the segments of the previous line, which lets a table of cases share one
        // CHelpText, and sets the value that "pp" prints and that conditions compare with p.
        text.Reset(0, value);
        HelpPen pen;
        // Layout advances the caller's pen in place, so the pen returned below is the position
        // after the line.
        text.Layout(code, pen, line, true, true);
        return pen;
    }

    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    std::array<std::uint8_t, 512> skillsKnown{};
    CHelpText text;
};

// The parts of a HelpSegment the tests compare. A link of -1 means no link, and a colour of 0
// means no colour was set, as opposed to opaque black, 0xff000000.
struct Seg {
    std::string text;
    int x, y, width;
    std::int32_t link;
    Colour colour;
    bool operator==(const Seg&) const = default;
};

std::vector<Seg> SegmentsOf(const CHelpText& text) {
    std::vector<Seg> out;
    for (const HelpSegment& s : text.segments) out.push_back({s.text, s.x, s.y, s.width, s.linkCode, s.colour});
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Seg. std::hex persists on a stream, hence the std::dec after the colour.
void PrintTo(const Seg& s, std::ostream* os) {
    *os << "{\"" << s.text << "\" " << s.x << "," << s.y << " w" << s.width << " link " << s.link << " colour "
        << std::hex << s.colour << std::dec << "}";
}

struct LineCase {
    const char* name;
    std::string line;
    std::int32_t value;
    bool easy;
    std::vector<Seg> segments;
    // A line that added text or a break ends at x 0 and lower down. A line of only pen moves or
    // values keeps its x and adds no height, as <x40> ending at (40, 0) shows.
    HelpPen pen;  // after the line
};

// Widths follow from 8 pixels a character plus 4 for a link: "ABC" ends at 24, the linked "skill"
// takes 5 * 8 + 4 = 44, so "DEF" starts at 68. Codes are category base plus entry, so <ha319>
// gives 2048 + 319 = 2367. With value 3, only 3 = 3 holds among the three comparisons; 3 < 3 and 3
// > 3 hide their passages.
TEST_F(HelpTextTest, LinesLayOutIntoSegments) {
    const LineCase cases[] = {
        {"a known link is 4 wider and the text runs on after it",
         "ABC<hc12>skill</>DEF", 0, false,
         {{"ABC", 0, 0, 24, -1, 0}, {"skill", 24, 0, 44, 12, 0}, {"DEF", 68, 0, 24, -1, 0}}, {0, 24}},
        {"an unknown entry is plain text", "ABC<hc13>skill</>DEF", 0, false,
         {{"ABC", 0, 0, 24, -1, 0}, {"skill", 24, 0, 40, -1, 0}, {"DEF", 64, 0, 24, -1, 0}}, {0, 24}},
        {"a link to the category's last entry", "<ha319>x</>", 0, false, {{"x", 0, 0, 12, 2367, 0}}, {0, 24}},
        {"a comment is skipped", "<comment>note</>text", 0, false, {{"text", 0, 0, 32, -1, 0}}, {0, 24}},
        {"tags inside a comment pair up inside it", "<comment><c#f00>no</>te</>text", 0, false,
         {{"text", 0, 0, 32, -1, 0}}, {0, 24}},
        {"the detailed mode shows the hard passage", "<hard>H</><easy>E</>", 0, false,
         {{"H", 0, 0, 8, -1, 0}}, {0, 24}},
        {"the easy mode shows the easy passage", "<hard>H</><easy>E</>", 0, true,
         {{"E", 0, 0, 8, -1, 0}}, {0, 24}},
        {"lower-case colour digits", "<c#f80>A<c>B", 0, false,
         {{"A", 0, 0, 8, -1, 0xffff8800}, {"B", 8, 0, 8, -1, 0}}, {0, 24}},
        {"capital colour digits count as 0", "<c#F80>A", 0, false, {{"A", 0, 0, 8, -1, 0xff008800}}, {0, 24}},
        {"a pen move alone adds no line", "<x40>", 0, false, {}, {40, 0}},
        {"an empty line is 14 high", "", 0, false, {}, {0, 14}},
        {"a value alone is drawn but adds no line", "<pp>", 7, false, {{" 7", 0, 0, 16, -1, 0}}, {16, 0}},
        {"a value in the current colour, never a link", "<c#00d><hc12>a<p25f>", 0, false,
         {{"a", 0, 0, 12, 12, 0xff0000dd}, {" 2.5", 12, 0, 32, -1, 0xff0000dd}}, {0, 24}},
        {"a line break moves the pen to x 0 of the next line", "<x40>A<br>B", 0, false,
         {{"A", 40, 0, 8, -1, 0}, {"B", 0, 24, 8, -1, 0}}, {0, 48}},
        {"conditions compare with the value", "<i3=p>eq</><i3(p>lt</><i3)p>gt</>", 3, false,
         {{"eq", 0, 0, 16, -1, 0}}, {0, 24}},
        {"a condition without comparison tests for nonzero", "<i5>a</><i0>b</><iv2>c</>", 0, false,
         {{"a", 0, 0, 8, -1, 0}, {"c", 8, 0, 8, -1, 0}}, {0, 24}},
        {"known flags", "<ifc12>k</><ifc13>u</><ifb3>n</>", 0, false,
         {{"k", 0, 0, 8, -1, 0}, {"n", 8, 0, 8, -1, 0}}, {0, 24}},
        // Broken markup: nothing read out of bounds, nothing loops.
        {"a colour tag cut short", "<c#f>A", 0, false, {{"A", 0, 0, 8, -1, 0xffff0000}}, {0, 24}},
        {"a '<' with no '>' ends the line", "AB<cd", 0, false, {{"AB", 0, 0, 16, -1, 0}}, {0, 24}},
        {"an empty tag does nothing", "<>A", 0, false, {{"A", 0, 0, 8, -1, 0}}, {0, 24}},
        {"entries beyond the category are no link", "<hc512>a</><ha320>b</><hz1>c</>", 0, false,
         {{"a", 0, 0, 8, -1, 0}, {"b", 8, 0, 8, -1, 0}, {"c", 16, 0, 8, -1, 0}}, {0, 24}},
        {"a link and a colour end with their line", "<c#f00><hc12>A", 0, false,
         {{"A", 0, 0, 12, 12, 0xffff0000}}, {0, 24}},
    };
    for (const LineCase& c : cases) {
        // Must be set before the layout, which asks for the mode while it picks passages.
        g_Easy = c.easy;
        const HelpPen pen = LayOut(c.line, c.value);
        EXPECT_EQ(SegmentsOf(text), c.segments) << c.name;
        EXPECT_EQ(pen.x, c.pen.x) << c.name;
        EXPECT_EQ(pen.y, c.pen.y) << c.name;
    }
}

// Entry 12 is known and would link from any other entry, as the table above shows from entry 100;
// here the entry being laid out is 12 itself.
TEST_F(HelpTextTest, AnEntryNeverLinksToItself) {
    LayOut("<hc12>me</>", 0, 12);
    ASSERT_EQ(text.segments.size(), 1u);
    EXPECT_EQ(text.segments[0].linkCode, -1);
}

TEST_F(HelpTextTest, LinksAreDisabledForTooltipsAndColoursForPanels) {
    text.Reset(0, 0);
    HelpPen pen;
    text.Layout(100, pen, "<c#f00><hc12>A", false, false);
    ASSERT_EQ(text.segments.size(), 1u);
    EXPECT_EQ(text.segments[0].linkCode, -1);
    EXPECT_EQ(text.segments[0].colour, 0u);
    // 8 and not 12: with links off, the 4 extra pixels of a link are not added either.
    EXPECT_EQ(text.segments[0].width, 8);
}

TEST_F(HelpTextTest, AnOmittedListLinksToTheCodesOfItsTokens) {
    LayOut("<oc1a2i3z4>(more)</>");
    // c1 is 0 + 1, a2 is 2048 + 2 and i3 is 4096 + 3. No category has the letter z, yet its token
    // keeps its place in the list as -1.
    EXPECT_EQ(text.omitList, (std::vector<std::int32_t>{1, 2050, 4099, -1}));
    ASSERT_EQ(text.segments.size(), 1u);
    EXPECT_EQ(text.segments[0].linkCode, kOmittedHelpCode);
    // The list stays until the next omitted-list tag, even across a reset.
    text.Reset(0, 0);
    EXPECT_EQ(text.omitList.size(), 4u);
}

// Heights: lines of text add font height + 8, blank lines 14; the width is
// taken at line ends only.
TEST_F(HelpTextTest, AnEntryLaysOutItsLinesAfterTheHeading) {
    text.Reset(0, 0);
    // LayoutEntryText takes no entry code as an argument, so the code is set on the object
    // beforehand.
    text.code = 100;
    text.LayoutEntryText(0, 30, "heading\nABCD\n\n<comment>\nhidden\n</>AB<br>ABCDEFGH\nA\nafter the last line feed",
                         true);
    EXPECT_EQ(SegmentsOf(text), (std::vector<Seg>{{"ABCD", 0, 30, 32, -1, 0},
                                                  {"AB", 0, 68, 16, -1, 0},
                                                  {"ABCDEFGH", 0, 92, 64, -1, 0},
                                                  {"A", 0, 116, 8, -1, 0}}));
    // 30 + 24 (ABCD) + 14 (blank) + 0 (hidden) + 24 (AB) + 24 (br) + 24 (A).
    EXPECT_EQ(text.height, 140);
    EXPECT_EQ(text.maxWidth, 64);
    // The comment opens on one line and closes two lines later, so open tags carry over from line
    // to line; none may be left at the end.
    EXPECT_TRUE(text.tags.Empty());
    // The segments are joined with nothing between them, not even where a line ended.
    EXPECT_EQ(text.GetText(), "ABCDABABCDEFGHA");
}

// A help file may put the pen anywhere: what its tags ask for is held within
// the pen's limit, and text or a line added to a held position stays there,
// so neither the pen nor the sizes laid out from it run past the int range.
TEST_F(HelpTextTest, PenPositionsAreHeldWithinTheLimit) {
    constexpr int kLimit = kHelpPenLimit;
    text.Reset(0, 0);
    text.code = 100;
    // The first "abc" stays at the limit instead of ending 24 beyond it. The y operand does not
    // even fit in 32 bits and is held all the same. From then on y cannot grow, so the break and
    // the next line return x to 0 but stay at the same y.
    text.LayoutEntryText(0, 30, "heading\n<x2147483647>abc\n<y88888888888>abc\n<x-2147483648>a<br>b\nc\n", true);
    EXPECT_EQ(SegmentsOf(text), (std::vector<Seg>{{"abc", kLimit, 30, 24, -1, 0},
                                                  {"abc", 0, kLimit, 24, -1, 0},
                                                  {"a", -kLimit, kLimit, 8, -1, 0},
                                                  {"b", 0, kLimit, 8, -1, 0},
                                                  {"c", 0, kLimit, 8, -1, 0}}));
    EXPECT_EQ(text.maxWidth, kLimit);
    EXPECT_EQ(text.height, kLimit);

    // A caller's pen beyond the limit is held as the line starts.
    text.Reset(0, 0);
    // The smallest int is written as a subtraction because 2147483648 alone does not fit in an
    // int.
    HelpPen pen{-2147483647 - 1, 2147483647};
    text.Layout(100, pen, "abc", true, true);
    EXPECT_EQ(SegmentsOf(text), (std::vector<Seg>{{"abc", -kLimit, kLimit, 24, -1, 0}}));
    EXPECT_EQ(pen.x, -kLimit);
    EXPECT_EQ(pen.y, kLimit);
}

// A token is a category letter, an entry number and an optional level after p, so "c12p3" gives
// code 12 and level 3. Without digits the entry is 0. The range is checked even when checkKnown is
// false: c512 is refused, while c13 fails only if it has to be known.
TEST_F(HelpTextTest, LinkTokensNameCodesAndLevels) {
    struct Case {
        const char* token;
        bool checkKnown;
        std::int32_t code, sub;
    };
    const Case cases[] = {
        {"c12", true, 12, 0}, {"a3", false, 2051, 0}, {"c12p3", true, 12, 3}, {"z5", false, -1, 0},
        {"c13", true, -1, 0}, {"c13", false, 13, 0},  {"c-1", false, -1, 0},  {"c512", false, -1, 0},
        {"x95", false, 28672 + 95, 0}, {"", false, -1, 0}, {"c", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts at 0 for each case, so a level left by an earlier token cannot pass for this
        // one's.
        std::int32_t sub = 0;
        EXPECT_EQ(ParseHelpRef(c.token, &sub, c.checkKnown), c.code) << c.token;
        EXPECT_EQ(sub, c.sub) << c.token;
    }
}

// The result begins with a space. A trailing f divides by ten, 25 to 2.5, and a trailing % by a
// hundred, 125 to 1.25. Operands that cannot be read or lie out of range come out as 0.
TEST_F(HelpTextTest, ValueTagsFormatTheirOperands) {
    struct Case {
        const char* tag;
        std::int32_t param;
        const char* text;
    };
    const Case cases[] = {
        {"pp", 12, " 12"},   {"p25f", 0, " 2.5"}, {"p125%", 0, " 1.25"}, {"p-7", 0, " -7"},
        {"pv3", 0, " 30"},   {"pv160", 0, " 0"},  {"pv-1", 0, " 0"},     {"pabc", 0, " 0"},
        {"pfc12", 0, " 1"},  {"pfb2", 0, " 1"},   {"pf", 0, " 0.0"},      {"pfc-3", 0, " 0"},
        {"p", 0, " 0"},
        // An entry past its category's count names nothing: not known, with a
        // checker or without one (the basic terms have 96 entries, the options 20).
        {"pfb95", 0, " 1"},  {"pfb96", 0, " 0"},  {"pfo20", 0, " 0"},     {"pfc512", 0, " 0"},
        {"pfb2147483647", 0, " 0"},
    };
    for (const Case& c : cases) {
        text.Reset(0, c.param);
        EXPECT_EQ(text.FormatHelpValue(c.tag, 100), c.text) << c.tag;
    }
}

// Each colour digit is doubled into a byte under full alpha, so 0af becomes 00, aa, ff. Missing
// digits count as 0, which makes "c#" opaque black, while "c" alone gives 0, no colour. An omitted
// token starts at each letter and runs up to the next, so letters without digits stand as tokens
// of their own.
TEST(HelpMarkupTest, ColourDigitsAndOmittedTokens) {
    EXPECT_EQ(HexDigitValue('7'), 7);
    EXPECT_EQ(HexDigitValue('e'), 14);
    EXPECT_EQ(HexDigitValue('E'), 0);
    EXPECT_EQ(HexDigitValue('g'), 0);
    EXPECT_EQ(ColourOfTag("c"), 0u);
    EXPECT_EQ(ColourOfTag("c#"), 0xff000000u);
    EXPECT_EQ(ColourOfTag("c#0af"), 0xff00aaffu);
    const std::vector<std::string_view> tokens = SplitOmittedTokens("s12s3xa");
    EXPECT_EQ(tokens, (std::vector<std::string_view>{"s12", "s3", "x", "a"}));
}

}  // namespace
}  // namespace qm
