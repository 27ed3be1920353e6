#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/catalogue/PersonNameSet.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace qm {
namespace {

// Each pair (k, n) makes the next RandInt(n) give k, by placing the middle of
// k's interval as the next doubles of the current input's state.
void ScriptDraws(std::initializer_list<std::pair<int, int>> draws) {
    g_Input = &g_GlobalInput;
    DsfmtState& state = g_GlobalInput.random;
    state.idx = 0;
    std::size_t i = 0;
    for (const auto& [k, n] : draws) state.status[i++] = std::bit_cast<std::uint64_t>(1.0 + (k + 0.5) / n);
}

std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::vector<std::string_view> kNames = {"アル", "ベナ", "シド"};

TEST(PersonNameTest, PicksFromTheListOrGivesEmpty) {
    ScriptDraws({{2, 3}});
    EXPECT_EQ(RandomName(kNames), "シド");
    EXPECT_EQ(RandomName({}), "");
}

TEST(PersonNameTest, TwoPartNameRedrawsARepeatAndJoinsWithTheHalfWidthDot) {
    ScriptDraws({{1, 3}, {1, 3}, {1, 3}, {0, 3}});
    EXPECT_EQ(RandomTwoPartName(kNames), std::string("ベナ") + '\xA5' + "アル");
}

TEST(PersonNameTest, TwoPartNameEndsOnListsWithoutTwoDifferentNames) {
    const std::vector<std::string_view> same = {"アル", "アル"};
    EXPECT_EQ(RandomTwoPartName(same), "アル");
    EXPECT_EQ(RandomTwoPartName({}), "");
}

TEST(PersonNameTest, KatakanaCodesFollowTheDrawsAndSkip7F) {
    struct Case {
        int trailDraw;
        unsigned char trail;
    };
    for (const Case& c : {Case{0, 0x40}, Case{62, 0x7E}, Case{63, 0x80}, Case{64, 0x80}, Case{85, 0x95}}) {
        ScriptDraws({{0, 1}, {c.trailDraw, 86}});
        EXPECT_EQ(RandomKatakana(1, 1), Bytes({0x83, c.trail})) << "draw " << c.trailDraw;
    }
}

TEST(PersonNameTest, KatakanaLengthRunsFromMinimumToMaximum) {
    ScriptDraws({{2, 3}, {1, 86}, {2, 86}, {3, 86}, {4, 86}});
    EXPECT_EQ(RandomKatakana(4, 2), Bytes({0x83, 0x41, 0x83, 0x42, 0x83, 0x43, 0x83, 0x44}));
    ScriptDraws({{0, 1}});
    EXPECT_EQ(RandomKatakana(0, 0), "");
    EXPECT_EQ(RandomKatakana(-1, -3), "");
}

TEST(PersonNameTest, SyllableNameTakesFourToSixSyllables) {
    ScriptDraws({{0, 3}, {0, 6}, {1, 6}, {4, 6}, {5, 6}});
    EXPECT_EQ(RandomSyllableName(), "パピポル");
    ScriptDraws({{2, 3}, {2, 6}, {2, 6}, {3, 6}, {3, 6}, {5, 6}, {5, 6}});
    EXPECT_EQ(RandomSyllableName(), "ププペペルル");
}

TEST(PersonNameTest, ByteStringNeverHoldsDelete) {
    ScriptDraws({{0, 224}, {94, 224}, {95, 224}, {96, 224}, {223, 224}, {1, 224},
                 {1, 224}, {1, 224}, {1, 224}, {1, 224}, {1, 224}, {1, 224}});
    EXPECT_EQ(RandomByteString(), Bytes({32, 126, 126, 128, 255, 33, 33, 33, 33, 33, 33, 33}));
}

TEST(PersonNameTest, SeededGeneratorsKeepTheirShapes) {
    g_Input = &g_GlobalInput;
    DsfmtInitGenRand(g_GlobalInput.random, 20260101);
    const std::vector<std::string_view> names = {"アル", "ベナ"};
    for (int i = 0; i < 200; ++i) {
        const std::string twoPart = RandomTwoPartName(names);
        EXPECT_TRUE(twoPart == std::string("アル") + '\xA5' + "ベナ" || twoPart == std::string("ベナ") + '\xA5' + "アル");
        EXPECT_EQ(RandomKatakana(3, 3).size(), 6u);
        const std::size_t syllableBytes = RandomSyllableName().size();
        EXPECT_TRUE(syllableBytes >= 8 && syllableBytes <= 12) << syllableBytes;
        for (char byte : RandomKatakana(5, 1)) EXPECT_NE(static_cast<unsigned char>(byte), 0x7F);
    }
}

}  // namespace
}  // namespace qm
