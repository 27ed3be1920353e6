/*
 * Checks the making of person names, from picking out of a list to choosing a name set and
 * retrying names already in use. Most tests script the random draws as pairs of result and range,
 * so a name can be traced draw by draw and a change in the number or order of draws shows up. The
 * later tests append a sentinel draw and take it afterwards to prove that the rule used exactly
 * its script. Names are compared as Shift-JIS bytes, two for a full-width kana, and one test runs
 * the seeded generator to check shapes instead of values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/PersonNameSet.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

using test::ScriptDraws;

std::string NameBytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::vector<std::string_view> kNames = {"アル", "ベナ", "シド"};

// The index is drawn over the size of the list, hence the range 3. An empty list offers no index,
// so it gives an empty name that callers have to expect.
TEST(PersonNameTest, PicksFromTheListOrGivesEmpty) {
    ScriptDraws({{2, 3}});
    EXPECT_EQ(RandomName(kNames), "シド");
    EXPECT_EQ(RandomName({}), "");
}

// The first draw gives "ベナ". The next two name it again and are thrown away, and the fourth gives
// "アル", so the first part stays while the second is drawn anew.
TEST(PersonNameTest, TwoPartNameRedrawsARepeatAndJoinsWithTheHalfWidthDot) {
    ScriptDraws({{1, 3}, {1, 3}, {1, 3}, {0, 3}});
    EXPECT_EQ(RandomTwoPartName(kNames), std::string("ベナ") + '\xA5' + "アル");
}

// Names are compared by their text, not by their index: two equal entries can never give two
// parts. The redrawing therefore has to end by itself, and the first name then stands alone
// without the dot.
TEST(PersonNameTest, TwoPartNameEndsOnListsWithoutTwoDifferentNames) {
    const std::vector<std::string_view> same = {"アル", "アル"};
    EXPECT_EQ(RandomTwoPartName(same), "アル");
    EXPECT_EQ(RandomTwoPartName({}), "");
}

// The trail byte is 0x40 plus the draw, and just the one sum that hits 0x7F, from draw 63, moves
// up to 0x80. Later draws are not shifted, so draw 64 gives 0x80 as well and draw 85 ends at 0x95.
TEST(PersonNameTest, KatakanaCodesFollowTheDrawsAndSkip7F) {
    struct Case {
        int trailDraw;
        unsigned char trail;
    };
    for (const Case& c : {Case{0, 0x40}, Case{62, 0x7E}, Case{63, 0x80}, Case{64, 0x80}, Case{85, 0x95}}) {
        ScriptDraws({{0, 1}, {c.trailDraw, 86}});
        EXPECT_EQ(RandomKatakana(1, 1), NameBytes({0x83, c.trail})) << "draw " << c.trailDraw;
    }
}

// The maximum comes first in the arguments and the minimum second. For 4 and 2 the length is drawn
// over 4 - 2 + 1 = 3 values, and draw 2 gives 2 + 2 = 4 characters. A length is drawn even when
// both bounds are equal; zero or negative bounds give an empty name.
TEST(PersonNameTest, KatakanaLengthRunsFromMinimumToMaximum) {
    ScriptDraws({{2, 3}, {1, 86}, {2, 86}, {3, 86}, {4, 86}});
    EXPECT_EQ(RandomKatakana(4, 2), NameBytes({0x83, 0x41, 0x83, 0x42, 0x83, 0x43, 0x83, 0x44}));
    ScriptDraws({{0, 1}});
    EXPECT_EQ(RandomKatakana(0, 0), "");
    EXPECT_EQ(RandomKatakana(-1, -3), "");
}

// The first draw, of 3, is added to 4 for the length; each later draw, of 6, picks from パ, ピ, プ,
// ペ, ポ and ル in that order.
TEST(PersonNameTest, SyllableNameTakesFourToSixSyllables) {
    ScriptDraws({{0, 3}, {0, 6}, {1, 6}, {4, 6}, {5, 6}});
    EXPECT_EQ(RandomSyllableName(), "パピポル");
    ScriptDraws({{2, 3}, {2, 6}, {2, 6}, {3, 6}, {3, 6}, {5, 6}, {5, 6}});
    EXPECT_EQ(RandomSyllableName(), "ププペペルル");
}

// Each of the twelve bytes is 32 plus a draw of 224, which spans 32 to 255. Draw 95 would be 127
// and becomes 126, so here the code moves down, where the katakana rule moves it up.
TEST(PersonNameTest, ByteStringNeverHoldsDelete) {
    ScriptDraws({{0, 224}, {94, 224}, {95, 224}, {96, 224}, {223, 224}, {1, 224},
                 {1, 224}, {1, 224}, {1, 224}, {1, 224}, {1, 224}, {1, 224}});
    EXPECT_EQ(RandomByteString(), NameBytes({32, 126, 126, 128, 255, 33, 33, 33, 33, 33, 33, 33}));
}

TEST(PersonNameTest, SeededGeneratorsKeepTheirShapes) {
    // The input pointer is set and the generator seeded before the first draw; the fixed seed
    // makes the 200 rounds the same in every run.
    g_Input = &g_GlobalInput;
    DsfmtInitGenRand(g_GlobalInput.random, 20260101);
    const std::vector<std::string_view> names = {"アル", "ベナ"};
    for (int i = 0; i < 200; ++i) {
        const std::string twoPart = RandomTwoPartName(names);
        // With two different names in the list and repeats redrawn, the two orders are the only
        // possible results.
        EXPECT_TRUE(twoPart == std::string("アル") + '\xA5' + "ベナ" || twoPart == std::string("ベナ") + '\xA5' + "アル");
        EXPECT_EQ(RandomKatakana(3, 3).size(), 6u);
        const std::size_t syllableBytes = RandomSyllableName().size();
        EXPECT_TRUE(syllableBytes >= 8 && syllableBytes <= 12) << syllableBytes;
        for (char byte : RandomKatakana(5, 1)) EXPECT_NE(static_cast<unsigned char>(byte), 0x7F);
    }
}

// Set 3 is spoiled first, so a reset that does nothing would fail. The snapshot is taken before
// that. A set's number has to equal its index, because a chosen set number is what selects the
// entry in this table.
TEST(PersonNameSetTableTest, ANewOrResetTableNumbersItsSetsAndLeavesTheListsEmpty) {
    test::CatalogueSnapshot saved;
    g_PersonNameSets[3].setNumber = 99;
    g_PersonNameSets[3].lists[kFamilyNameList] = {"アル"};
    ResetCatalogueTables();
    ASSERT_EQ(g_PersonNameSets.size(), 10u);
    std::int32_t expected = 0;
    for (const CPersonNameSet& set : g_PersonNameSets) {
        EXPECT_EQ(set.setNumber, expected++);
        for (const PersonNameList& list : set.lists) EXPECT_TRUE(list.empty()) << "set " << set.setNumber;
    }
}

using Weights = std::array<std::int32_t, kPersonNameSetCount>;
// With no weight above 20, no set has a share and mixing never opens, so the preferred set is kept
// whatever the first draw is. Tests of the name rules use this to fix the set.
constexpr Weights kNewGameWeights = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::pair<int, int> kSentinel = {777, 1000};

// After the scripted draws comes kSentinel: a rule that draws once too often
// takes it and leaves the test something else.
void ScriptDrawsThenSentinel(std::vector<std::pair<int, int>> draws) {
    draws.push_back(kSentinel);
    ScriptDraws(draws);
}

// Takes the next draw itself: 777 shows that the rule stopped right after its script. Range 1000
// appears in no scripted rule here, so the sentinel cannot pass for an ordinary draw. It has to
// follow the rule at once, before new draws are scripted.
void ExpectEveryDrawTaken() {
    EXPECT_EQ(RandInt(kSentinel.second), kSentinel.first) << "the rule drew too few or too many";
}

// The first draw, of 256, opens mixing when it is at most the preferred set's weight less 20:
// weight 128 mixes up to draw 108. A second draw then falls on the shares, each the part of a
// weight above 20, so weights 128 and 40 give 108 and 20. It is made over their total, and not
// made at all when that total is 0.
TEST(NameSetChoiceTest, PreferredSetUnlessTheDrawOpensMixingByTheWeightsAbove20) {
    struct Case {
        const char* what;
        std::uint32_t nameWord;
        Weights weights;
        std::vector<std::pair<int, int>> draws;
        std::int32_t set;
    };
    const Case cases[] = {
        {"new game: the preferred set", 0x103, kNewGameWeights, {{0, 256}}, 3},
        {"the gender bits do not move the set", 0x304, kNewGameWeights, {{255, 256}}, 4},
        {"weight 20, draw 0 mixes; set 2 has the only share", 1, {0, 20, 30}, {{0, 256}, {0, 10}}, 2},
        {"weight 20, draw 1 keeps the preferred set", 1, {0, 20, 30}, {{1, 256}}, 1},
        {"mixing without any share keeps the preferred set", 4, {1, 0, 0, 0, 20}, {{0, 256}}, 4},
        // shares 108 and 20 of a total 128
        {"weight 128, draw 108 mixes; share draw 107 is set 0's", 0, {128, 0, 0, 40}, {{108, 256}, {107, 128}}, 0},
        {"weight 128, draw 108 mixes; share draw 108 is set 3's", 0, {128, 0, 0, 40}, {{108, 256}, {108, 128}}, 3},
        {"weight 128, draw 109 keeps the preferred set", 3, {128, 0, 0, 128}, {{109, 256}}, 3},
        {"a set of weight 0 is kept whatever the others weigh", 7, {128, 128}, {{0, 256}}, 7},
        {"preferred bits above 9 count as set 0", 0x10C, kNewGameWeights, {{255, 256}}, 0},
    };
    for (const Case& c : cases) {
        ScriptDrawsThenSentinel(c.draws);
        EXPECT_EQ(ChooseNameSet(c.nameWord, c.weights), c.set) << c.what;
        ExpectEveryDrawTaken();
    }
}

// Small lists in place of the game's: set 0 with two names in each given
// list and one family name, set 5 with men's names only.
class NameDrawTest : public ::testing::Test {
protected:
    // The lists stand in the order men's given, women's given and family names. The snapshot
    // member is constructed before this body runs, so it holds the tables as they were before
    // these small lists.
    NameDrawTest() {
        g_PersonNameSets[0].lists = {PersonNameList{"アル", "ベナ"}, PersonNameList{"シダ", "ミナ"}, PersonNameList{"ロウ"}};
        g_PersonNameSets[5].lists[kMaleGivenNameList] = {"ハサン", "アリー"};
    }

    // The callback says whether a candidate is taken and counts how often it is asked, which lets
    // a test tell a retry after a taken name from one after an empty name.
    std::string Given(std::uint32_t nameWord, std::int32_t machineCounter = 1) {
        return GenerateGivenName(nameWord, kNewGameWeights, machineCounter, [this](std::string_view name) {
            ++namesChecked;
            return std::ranges::find(namesInUse, name) != namesInUse.end();
        });
    }

    test::CatalogueSnapshot saved;
    std::vector<std::string> namesInUse;
    int namesChecked = 0;
};

// The gender is drawn just when both bits are set, between the set choice and the index. A rule
// that drew it for a single bit would use up the index draw and reach the sentinel.
TEST_F(NameDrawTest, GivenNameListFollowsTheGenderBits) {
    struct Case {
        std::uint32_t nameWord;
        std::vector<std::pair<int, int>> draws;  // set choice, [gender,] index
        const char* name;
    };
    const Case cases[] = {
        {0x000, {{0, 256}, {1, 2}}, "ベナ"},          // no bit: male
        {0x100, {{0, 256}, {1, 2}}, "ベナ"},          // male
        {0x200, {{0, 256}, {1, 2}}, "ミナ"},          // female
        {0x300, {{0, 256}, {1, 2}, {0, 2}}, "シダ"},  // both: the draw says female
        {0x300, {{0, 256}, {0, 2}, {0, 2}}, "アル"},  // both: the draw says male
    };
    for (const Case& c : cases) {
        ScriptDrawsThenSentinel(c.draws);
        EXPECT_EQ(Given(c.nameWord), c.name) << std::hex << c.nameWord;
        ExpectEveryDrawTaken();
    }
}

// A retry starts over from the set choice, not from the index, so each try uses two draws here:
// "アル" is refused twice before the third try gives "ベナ".
TEST_F(NameDrawTest, GivenNameInUseIsDrawnAgainWithANewSetChoice) {
    namesInUse = {"アル"};
    ScriptDrawsThenSentinel({{0, 256}, {0, 2}, {0, 256}, {0, 2}, {0, 256}, {1, 2}});
    EXPECT_EQ(Given(0x100), "ベナ");
    ExpectEveryDrawTaken();
    EXPECT_EQ(namesChecked, 3);
}

// These sets have no lists in the table. Set 7 takes its serial from the machine counter, 12 here,
// and draws nothing beyond the set choice. Set 9 gives twelve single bytes, where draw 33 is 32 +
// 33 = 65, the letter A.
TEST_F(NameDrawTest, MaleGivenNamesOfSetsSixToNineAreMadeByRule) {
    struct Case {
        std::uint32_t nameWord;
        std::vector<std::pair<int, int>> draws;
        std::string name;
    };
    const Case cases[] = {
        // three to six katakana: length draw 0 of 4 gives three
        {6, {{0, 256}, {0, 4}, {0, 86}, {1, 86}, {2, 86}}, "ァアィ"},
        {7, {{0, 256}}, "12号機"},
        {8, {{0, 256}, {0, 3}, {0, 6}, {1, 6}, {2, 6}, {5, 6}}, "パピプル"},
        {9,
         {{0, 256}, {33, 224}, {34, 224}, {35, 224}, {36, 224}, {37, 224}, {38, 224}, {39, 224}, {40, 224}, {41, 224},
          {42, 224}, {43, 224}, {44, 224}},
         "ABCDEFGHIJKL"},
    };
    for (const Case& c : cases) {
        ScriptDrawsThenSentinel(c.draws);
        EXPECT_EQ(Given(c.nameWord, 12), c.name) << "set " << c.nameWord;
        ExpectEveryDrawTaken();
    }
}

// The serial depends on the counter alone, so drawing again cannot free it. The limit of 32 tries
// ends the loop, and the name is returned although it is in use: the result is not guaranteed to
// be unique.
TEST_F(NameDrawTest, AFixedMachineSerialInUseEndsAfter32TriesWithThatName) {
    namesInUse = {"3号機"};
    ScriptDrawsThenSentinel(std::vector<std::pair<int, int>>(32, {0, 256}));
    EXPECT_EQ(Given(7, 3), "3号機");
    ExpectEveryDrawTaken();
    EXPECT_EQ(namesChecked, 32);
}

TEST_F(NameDrawTest, EmptyGivenNameListsGiveTheFallbackAfter32Tries) {
    // Set 5 has no women's names: every try is empty, and no list is indexed.
    ScriptDrawsThenSentinel(std::vector<std::pair<int, int>>(32, {0, 256}));
    // Each failed try costs the set-choice draw alone, since an empty list has nothing to index.
    // An empty name is not passed to the callback either, so namesChecked stays 0.
    EXPECT_EQ(Given(0x205), "ナナシ");
    ExpectEveryDrawTaken();
    EXPECT_EQ(namesChecked, 0);

    // A set of no lists at all.
    g_PersonNameSets[0].lists = {};
    ScriptDrawsThenSentinel(std::vector<std::pair<int, int>>(32, {0, 256}));
    EXPECT_EQ(Given(0x100), "ナナシ");
    ExpectEveryDrawTaken();
}

TEST_F(NameDrawTest, TheLastTryDecidesBetweenANameInUseAndTheFallback) {
    namesInUse = {"ハサン"};
    // Both genders with set 5: a man's try finds "ハサン" taken, a woman's is empty.
    const std::vector<std::pair<int, int>> manInUse = {{0, 256}, {0, 2}, {0, 2}};
    // The gender is drawn before the list is found empty, so a woman's try takes two draws and a
    // man's three.
    const std::vector<std::pair<int, int>> womanEmpty = {{0, 256}, {1, 2}};
    std::vector<std::pair<int, int>> draws;
    for (int i = 0; i < 31; ++i) draws.insert(draws.end(), manInUse.begin(), manInUse.end());
    draws.insert(draws.end(), womanEmpty.begin(), womanEmpty.end());
    ScriptDrawsThenSentinel(draws);
    // The 31 earlier finds of "ハサン" are not remembered: the last try is empty, so the fallback is
    // returned.
    EXPECT_EQ(Given(0x305), "ナナシ");
    ExpectEveryDrawTaken();

    draws.clear();
    for (int i = 0; i < 31; ++i) draws.insert(draws.end(), womanEmpty.begin(), womanEmpty.end());
    draws.insert(draws.end(), manInUse.begin(), manInUse.end());
    ScriptDrawsThenSentinel(draws);
    // The reverse order: 31 empty tries and then a taken name give that taken name, not the
    // fallback.
    EXPECT_EQ(Given(0x305), "ハサン");
    ExpectEveryDrawTaken();
}

// No callback is passed, so a family name may repeat one in use. Set 5 has no family list and
// builds a two-part name from its men's names. Sets 7 and 8 give no family name, and an empty
// result is returned as it is, without the fallback that given names have.
TEST_F(NameDrawTest, FamilyNameByTheChosenSetWithoutRetry) {
    struct Case {
        std::uint32_t nameWord;
        std::vector<std::pair<int, int>> draws;
        std::string name;
    };
    const Case cases[] = {
        {0x100, {{0, 256}, {0, 1}}, "ロウ"},
        {0x200, {{0, 256}, {0, 1}}, "ロウ"},  // the gender does not matter
        // set 5: two different men's names, a repeat drawn again
        {0x105, {{0, 256}, {1, 2}, {1, 2}, {0, 2}}, std::string("アリー") + '\xA5' + "ハサン"},
        // four to eight katakana: length draw 1 of 5 gives five
        {6, {{0, 256}, {1, 5}, {0, 86}, {0, 86}, {0, 86}, {0, 86}, {0, 86}}, "ァァァァァ"},
        {7, {{0, 256}}, ""},
        {8, {{0, 256}}, ""},
        {9,
         {{0, 256}, {33, 224}, {33, 224}, {33, 224}, {33, 224}, {33, 224}, {33, 224}, {33, 224}, {33, 224}, {33, 224},
          {33, 224}, {33, 224}, {34, 224}},
         "AAAAAAAAAAAB"},
        {0x101, {{0, 256}}, ""},  // set 1 is empty here: the empty family name stands
    };
    for (const Case& c : cases) {
        ScriptDrawsThenSentinel(c.draws);
        EXPECT_EQ(GenerateFamilyName(c.nameWord, kNewGameWeights), c.name) << std::hex << c.nameWord;
        ExpectEveryDrawTaken();
    }
}

}  // namespace
}  // namespace qm
