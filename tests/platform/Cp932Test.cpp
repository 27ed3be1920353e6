#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "support/LogCapture.h"

namespace qm {
namespace {

// Each test starts as the program does, with no text reported yet.
class Cp932Test : public ::testing::Test {
protected:
    void SetUp() override { ForgetReportedCp932Texts(); }
};

// Narrow literals are CP932 bytes; U literals are the code points we expect.
TEST_F(Cp932Test, DecodesTheCharactersOtherTablesGetWrong) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } const cases[] = {
        {"～", U"\uFF5E"},          // 81 60: a fullwidth tilde, not the wave dash U+301C
        {"･", U"\uFF65"},           // A5: halfwidth katakana middle dot
        {"∞", U"\u221E"},           // 81 87
        {"表", U"\u8868"},          // 95 5C: 5C is a trail byte here, not a backslash
        {"ソ", U"\u30BD"},          // 83 5C
        {"\\", U"\\"},              // 5C alone is a backslash, not a yen sign
        {"－", U"\uFF0D"},          // 81 7C: fullwidth hyphen-minus, not U+2212
        {"①", U"\u2460"},           // 87 40: NEC row 13
        {"ⅰ", U"\u2170"},           // FA 40: IBM extension
        {"Lv.表示 99", U"Lv.\u8868\u793A 99"},
        {"", U""},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeCp932(c.bytes), c.expected) << Cp932ToUtf8(c.bytes);
}

TEST_F(Cp932Test, SkipsInvalidBytesAndKeepsTheRest) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } const cases[] = {
        {"a\x80" "b", U"ab"},                 // 80, A0 and FD..FF are not CP932
        {"\xA0表\xFF", U"\u8868"},
        {"表\x81", U"\u8868"},                // a lead byte that ends the text
        {"\x81\x20" "a", U" a"},              // a lead byte before a byte that cannot trail it
        {"\xFD\xFE\xFF", U""},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(DecodeCp932(c.bytes), c.expected);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "not CP932"));
    }
}

// Text written where it must decode whole (the exported pages): each byte
// that is no part of a CP932 character stands as the stand-in, the rest as
// it was, and nothing is logged (the caller says what it replaced).
TEST_F(Cp932Test, WritesEachByteThatIsNotCp932AsTheStandIn) {
    struct Case {
        std::string bytes;
        std::string expected;
    } const cases[] = {
        {"表示 ①ⅰ～", "表示 ①ⅰ～"},       // CP932 throughout: unchanged
        {"", ""},
        {"a\x80" "b", "a?b"},                 // 80, A0 and FD..FF are not CP932
        {"\xA0表\xFF", "?表?"},
        {"表\x81", "表?"},                    // a lead byte that ends the text
        {"\x81\x20" "a", "? a"},             // a lead byte before a byte that cannot trail it
        {"\x81\x81\x45", "＝E"},             // 81 81 is a character: the next 45 stands alone
        {"\x85\x40表", "?@表"},              // 85 40 is a pair the table leaves empty
        {"\xFD\xFE\xFF", "???"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(WithCp932StandIns(c.bytes, '?'), c.expected) << Cp932ToUtf8(c.bytes);
        EXPECT_EQ(IsCp932Text(c.bytes), c.bytes == c.expected) << Cp932ToUtf8(c.bytes);
        EXPECT_TRUE(log.lines.empty()) << log.Text();
    }
}

TEST_F(Cp932Test, ReportsAnInvalidTextOnlyOnce) {
    test::LogCapture log;
    const std::string drawnEveryFrame = "HP\x80 100";
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(DecodeCp932(drawnEveryFrame), U"HP 100");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Cp932Test, DecodingReusesTheCallersBuffer) {
    std::u32string out = U"left over from a longer string";
    DecodeCp932("表示", out);
    EXPECT_EQ(out, U"\u8868\u793A");
    DecodeCp932("ok", out);
    EXPECT_EQ(out, U"ok");
}

TEST_F(Cp932Test, ConvertsToUtf8) {
    EXPECT_EQ(Cp932ToUtf8("Quillmarch　[縮小表示 (解除-F5)]"),
              reinterpret_cast<const char*>(u8"Quillmarch　[縮小表示 (解除-F5)]"));
    EXPECT_EQ(Cp932ToUtf8("～\\"), reinterpret_cast<const char*>(u8"\uFF5E\\"));
    EXPECT_EQ(Cp932ToUtf8("a\x80" "b"), "ab");
}

}  // namespace
}  // namespace qm
