#include <gtest/gtest.h>

#include <string>

// Narrow literals are the game's CP932 bytes; these characters are the ones
// that other encodings (or another Shift-JIS table) get wrong.
TEST(CharsetTest, NarrowLiteralsAreCp932) {
    struct Case {
        std::string literal;
        std::string bytes;
    } const cases[] = {
        {"～", "\x81\x60"},
        {"･", "\xA5"},
        {"∞", "\x81\x87"},
        {"表", "\x95\x5C"},
        {"ソ", "\x83\x5C"},
        {"\\", "\x5C"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.literal, c.bytes) << "bytes " << c.bytes.size();
}
