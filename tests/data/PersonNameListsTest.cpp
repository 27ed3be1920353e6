#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/PersonNameSet.h"
#include "platform/Cp932.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace person_name_lists_test {

using test::ScriptDraws;
using Weights = std::array<std::int32_t, kPersonNameSetCount>;
constexpr Weights kNewGameWeights = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const NameInUse kNoNameInUse = [](std::string_view) { return false; };

// The lists as the game fills them; the tables go back to what they were after
// each test.
class PersonNameListsTest : public ::testing::Test {
protected:
    PersonNameListsTest() { InitPersonNameLists(); }

    static const PersonNameList& List(int set, int list) {
        return g_PersonNameSets[static_cast<std::size_t>(set)].lists[static_cast<std::size_t>(list)];
    }

    test::CatalogueSnapshot saved;
};

std::string Utf8(std::string_view cp932) { return Cp932ToUtf8(cp932); }

// Two to nine full-width katakana ("ー" among them), every byte a part of
// one: nothing the decoder had to skip, nothing half-width.
bool IsKatakanaName(std::string_view name) {
    const std::u32string decoded = DecodeCp932(name);
    const bool allKatakana =
        std::ranges::all_of(decoded, [](char32_t c) { return (c >= U'ァ' && c <= U'ヶ') || c == U'ー'; });
    return allKatakana && decoded.size() >= 2 && decoded.size() <= 9 && name.size() == 2 * decoded.size();
}

TEST_F(PersonNameListsTest, TenNumberedSetsHoldTheCountsOfEachList) {
    struct Counts {
        int set;
        std::array<std::size_t, kPersonNameListCount> lists;
    };
    constexpr Counts kCounts[] = {
        {0, {62, 26, 47}}, {1, {46, 38, 38}}, {2, {45, 32, 51}}, {3, {55, 35, 45}}, {4, {39, 17, 10}},
        {5, {113, 0, 0}},  {6, {0, 0, 0}},    {7, {0, 0, 0}},    {8, {0, 0, 0}},    {9, {0, 0, 0}},
    };
    ASSERT_EQ(g_PersonNameSets.size(), std::size(kCounts));
    std::size_t total = 0;
    for (const Counts& counts : kCounts) {
        EXPECT_EQ(g_PersonNameSets[static_cast<std::size_t>(counts.set)].setNumber, counts.set);
        for (int list = 0; list < kPersonNameListCount; ++list) {
            EXPECT_EQ(List(counts.set, list).size(), counts.lists[static_cast<std::size_t>(list)])
                << "set " << counts.set << " list " << list;
            total += List(counts.set, list).size();
        }
    }
    EXPECT_EQ(total, 699u);
}

TEST_F(PersonNameListsTest, EveryNameIsTwoToNineFullWidthKatakanaOfValidCp932) {
    std::set<std::string_view> different;
    for (const CPersonNameSet& set : g_PersonNameSets) {
        for (const PersonNameList& list : set.lists) {
            for (std::string_view name : list) {
                EXPECT_TRUE(IsKatakanaName(name)) << "set " << set.setNumber << ": " << Utf8(name);
                different.insert(name);
            }
        }
    }
    EXPECT_EQ(different.size(), 692u);
}

TEST_F(PersonNameListsTest, EachListRunsFromItsFirstToItsLastName) {
    struct Ends {
        int set;
        int list;
        std::string_view first;
        std::string_view last;
    };
    const Ends kEnds[] = {
        {0, 0, "アウルス", "ググレカス"},   {0, 1, "アリア", "メネーニア"},       {0, 2, "アハーラ", "ナシカ"},
        {1, 0, "アルバート", "ユベール"},   {1, 1, "アン", "ロザリー"},           {1, 2, "アームストロング", "ジョースター"},
        {2, 0, "アルノルト", "レオニード"}, {2, 1, "アーデルハイト", "メルセデス"}, {2, 2, "アイスラー", "プルシェンコ"},
        {3, 0, "ハジメ", "ヨシナカ"},       {3, 1, "サクラ", "ミヅハ"},           {3, 2, "サイトウ", "ムラサキ"},
        {4, 0, "ミカエル", "ウラヌス"},     {4, 1, "ガブリエル", "フォルトゥナ"}, {4, 2, "セラフ", "プリンシパル"},
        {5, 0, "アイマン", "ブルハーン"},
    };
    for (const Ends& ends : kEnds) {
        const PersonNameList& list = List(ends.set, ends.list);
        ASSERT_FALSE(list.empty()) << "set " << ends.set << " list " << ends.list;
        EXPECT_EQ(Utf8(list.front()), Utf8(ends.first)) << "set " << ends.set << " list " << ends.list;
        EXPECT_EQ(Utf8(list.back()), Utf8(ends.last)) << "set " << ends.set << " list " << ends.list;
    }
}

TEST_F(PersonNameListsTest, NamesThatStandTwiceFillBothPlaces) {
    struct Place {
        int set;
        int list;
        std::size_t position;  // from 1
    };
    struct Repeat {
        std::string_view name;
        std::vector<Place> places;
    };
    const Repeat kRepeats[] = {
        {"マリウス", {{0, 0, 9}, {0, 0, 52}}},   {"ヨアヒム", {{2, 0, 22}, {2, 0, 43}}},
        {"ガイア", {{4, 0, 19}, {4, 0, 33}}},     {"カミーユ", {{1, 0, 32}, {1, 1, 27}}},
        {"ローレンス", {{1, 0, 18}, {1, 2, 20}}}, {"ベルナール", {{1, 0, 42}, {1, 2, 31}}},
        {"イザベル", {{1, 1, 24}, {2, 1, 29}}},
    };
    for (const Repeat& repeat : kRepeats) {
        std::size_t count = 0;
        for (const CPersonNameSet& set : g_PersonNameSets)
            for (const PersonNameList& list : set.lists)
                count += static_cast<std::size_t>(std::ranges::count(list, repeat.name));
        EXPECT_EQ(count, repeat.places.size()) << Utf8(repeat.name);
        for (const Place& place : repeat.places) {
            const PersonNameList& list = List(place.set, place.list);
            ASSERT_LE(place.position, list.size());
            EXPECT_EQ(Utf8(list[place.position - 1]), Utf8(repeat.name))
                << "set " << place.set << " list " << place.list << " position " << place.position;
        }
    }
}

TEST_F(PersonNameListsTest, FillingAgainGivesTheSameLists) {
    const CPersonNameSetTable once = g_PersonNameSets;
    InitPersonNameLists();
    for (std::size_t set = 0; set < g_PersonNameSets.size(); ++set) {
        EXPECT_EQ(g_PersonNameSets[set].setNumber, once[set].setNumber);
        EXPECT_EQ(g_PersonNameSets[set].lists, once[set].lists) << "set " << set;
    }
}

// Seed 20260101 gives the doubles 1.5754..., 1.3118..., 1.9753..., 1.3630...,
// 1.7011..., 1.6179..., 1.3337..., 1.6629..., 1.4452..., 1.1516..., 1.6464...,
// 1.6847..., 1.0325..., 1.2363..., 1.2439..., 1.3754..., 1.5318..., 1.9288...
// Worked by hand (index = trunc((d - 1) * n)); with a new game's weights every
// set draw (0..255) keeps the job's own set:
//   0x103 given:  set draw 147, index 17 of 55   -> "トシイエ"
//   0x103 family: set draw 249, index 16 of 45   -> "チョウソカベ"
//   0x200 given:  set draw 179, index 16 of 26   -> "ドミティア"
//   0x200 family: set draw 85, index 31 of 47    -> "フラックス"
//   0x105 given:  set draw 113, index 17 of 113  -> "イサーム"
//   0x105 family: set draw 165, indices 77 and 3 -> "ハーズィム･アズィーズ"
//   0x301 given:  set draw 60, gender 0 (male), index 17 of 46 -> "ローレンス"
//   0x301 family: set draw 136, index 35 of 38   -> "ルブラン"
TEST_F(PersonNameListsTest, SeededRunOfGivenAndFamilyNames) {
    g_Input = &g_GlobalInput;
    DsfmtInitGenRand(g_GlobalInput.random, 20260101);
    struct Member {
        std::uint32_t nameWord;
        std::string given;
        std::string family;
    };
    const Member kMembers[] = {
        {0x103, "トシイエ", "チョウソカベ"},
        {0x200, "ドミティア", "フラックス"},
        {0x105, "イサーム", std::string("ハーズィム") + '\xA5' + "アズィーズ"},
        {0x301, "ローレンス", "ルブラン"},
    };
    for (const Member& member : kMembers) {
        EXPECT_EQ(Utf8(GenerateGivenName(member.nameWord, kNewGameWeights, 1, kNoNameInUse)), Utf8(member.given));
        EXPECT_EQ(Utf8(GenerateFamilyName(member.nameWord, kNewGameWeights)), Utf8(member.family));
    }
}

TEST_F(PersonNameListsTest, ScriptedDrawsPickFromTheGameLists) {
    // A Japanese samurai: index 15 of the men's names, 9 of the family names.
    ScriptDraws({{0, 256}, {15, 55}});
    EXPECT_EQ(Utf8(GenerateGivenName(0x103, kNewGameWeights, 1, kNoNameInUse)), Utf8("ノブナガ"));
    ScriptDraws({{0, 256}, {9, 45}});
    EXPECT_EQ(Utf8(GenerateFamilyName(0x103, kNewGameWeights)), Utf8("オダ"));

    // Set 5's family name: "アフマド" (index 11) twice, then "ハサン" (76).
    ScriptDraws({{0, 256}, {11, 113}, {11, 113}, {76, 113}});
    EXPECT_EQ(Utf8(GenerateFamilyName(0x105, kNewGameWeights)), Utf8(std::string("アフマド") + '\xA5' + "ハサン"));

    // Set 0 at 128 and set 3 at 60 share 108 and 40: set draw 0 mixes, share
    // draw 120 of 148 lands in set 3, so a Roman job gets a Japanese name.
    const Weights mixed = {128, 0, 0, 60};
    ScriptDraws({{0, 256}, {120, 148}, {15, 55}});
    EXPECT_EQ(Utf8(GenerateGivenName(0x100, mixed, 1, kNoNameInUse)), Utf8("ノブナガ"));
}

TEST_F(PersonNameListsTest, WhenEveryNameIsTakenTheThirtySecondTryStands) {
    std::vector<std::pair<int, int>> draws;
    for (int attempt = 0; attempt < 32; ++attempt) {
        draws.emplace_back(0, 256);
        draws.emplace_back(attempt, 55);  // the attempt's position in set 3's men's names
    }
    ScriptDraws(draws);
    std::vector<std::string> checked;
    const std::string name = GenerateGivenName(0x103, kNewGameWeights, 1, [&checked](std::string_view text) {
        checked.emplace_back(text);
        return true;
    });
    EXPECT_EQ(Utf8(name), Utf8("モトチカ"));  // position 32
    ASSERT_EQ(checked.size(), 32u);
    EXPECT_EQ(Utf8(checked.front()), Utf8("ハジメ"));
}

TEST_F(PersonNameListsTest, EveryJobKindEndsWithAllNamesTaken) {
    g_Input = &g_GlobalInput;
    DsfmtInitGenRand(g_GlobalInput.random, 7);
    const Weights everySetMixes = {128, 128, 128, 128, 128, 128, 128, 0, 0, 0};
    for (std::uint32_t gender : {0x000u, 0x100u, 0x200u, 0x300u}) {
        for (std::uint32_t set = 0; set < kPersonNameSetCount; ++set) {
            int tries = 0;
            const std::string name = GenerateGivenName(gender | set, everySetMixes, 5, [&tries](std::string_view) {
                ++tries;
                return true;
            });
            EXPECT_FALSE(name.empty());
            EXPECT_LE(tries, 32) << std::hex << (gender | set);
        }
    }
    // Women of set 5 (no women's names) with a new game's weights: only empty tries.
    EXPECT_EQ(Utf8(GenerateGivenName(0x205, kNewGameWeights, 1, kNoNameInUse)), Utf8("ナナシ"));
}

}  // namespace person_name_lists_test
}  // namespace qm
