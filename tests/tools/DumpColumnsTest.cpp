// The catalogue dump's columns: widths as a terminal shows the text, and a
// name longer than its column still leaves a space before the next one.
#include <gtest/gtest.h>

#include <string>

#include "../../tools/catalogue_dump/DumpColumns.h"

namespace qm::dump {
namespace {

// UTF-8 text (u8 literals stay UTF-8 whatever the narrow charset).
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(DumpColumns, WidthCountsFullWidthCharactersTwice) {
    EXPECT_EQ(Utf8Width(""), 0u);
    EXPECT_EQ(Utf8Width("name"), 4u);
    EXPECT_EQ(Utf8Width(U8(u8"切り裂く")), 8u);
    EXPECT_EQ(Utf8Width(U8(u8"[ボツ]44")), 8u);          // 2 + 4 + 2 for the brackets and digits
    EXPECT_EQ(Utf8Width(U8(u8"ｱｲｳ")), 3u);               // half-width kana
    EXPECT_EQ(Utf8Width(U8(u8"ＨＰ↑ × ∞")), 12u);        // full-width letters, arrow, sign, infinity
    EXPECT_EQ(Utf8Width(U8(u8"Lv.1 攻撃・技")), 13u);
}

TEST(DumpColumns, ColumnsPadToTheirWidthAndNeverTouchTheNext) {
    struct Case {
        const char* cp932;  // narrow literals are CP932
        std::size_t width;
        const char8_t* utf8;
    };
    const Case cases[] = {
        {"abc", 6, u8"abc   "},
        {"剣", 6, u8"剣    "},
        {"ヘビーショット", 14, u8"ヘビーショット "},   // exactly 14 columns: one space more
        {"ヘビーショット", 10, u8"ヘビーショット "},   // too long: still one space
        {"ｱｲ", 4, u8"ｱｲ  "},
        {"", 3, u8"   "},
    };
    for (const Case& c : cases) EXPECT_EQ(Column(c.cp932, c.width), U8(c.utf8)) << c.width;
}

}  // namespace
}  // namespace qm::dump
