#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnemyNames.h"
#include "platform/Cp932.h"

namespace qm {
namespace enemy_names_test {

std::string Utf8(std::string_view cp932) { return Cp932ToUtf8(cp932); }

std::string FromU8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }

// The bytes a code point takes in CP932: one for ASCII and half-width
// katakana, two for the rest. A name whose decoded length in bytes falls short
// of its size had bytes the decoder had to skip.
std::size_t Cp932Size(char32_t c) { return (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2; }

bool IsWholeCp932(std::string_view name) {
    std::size_t bytes = 0;
    for (char32_t c : DecodeCp932(name)) {
        bytes += Cp932Size(c);
    }
    return bytes == name.size();
}

TEST(EnemyNamesTest, EveryKindHasANonEmptyNameOfValidCp932) {
    const auto names = EnemyNames();
    ASSERT_EQ(names.size(), 349u);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kEnemyKindCount));
    for (std::size_t index = 0; index < names.size(); ++index) {
        EXPECT_FALSE(names[index].empty()) << "index " << index;
        EXPECT_TRUE(IsWholeCp932(names[index])) << "index " << index << ": " << Utf8(names[index]);
    }
}

// Known answers by enemy index (id - 32): the first and last rows, the final
// boss, the row with brackets and question marks in its name, the two angels
// the spawner singles out, and the enemies the command skills summon by the
// indexes they state (a wrong line anywhere before one of them shows here).
TEST(EnemyNamesTest, KnownRowsSitAtTheirIndex) {
    struct Known {
        std::int32_t index;
        std::u8string_view name;
    };
    const Known kKnown[] = {
        {0, u8"ブルースライム"},           // id 32
        {1, u8"おおかみ"},                 // id 33, summoned by index 1
        {10, u8"マッドマン"},              // id 42, summoned by index 10
        {16, u8"ポイズンスネイク"},        // id 48, summoned by index 16
        {17, u8"第六魔将軍マーモムンド"},  // id 49
        {73, u8"ベノムヴァイパー"},        // id 105, summoned by index 73
        {77, u8"軍隊ねずみ"},              // id 109, summoned by index 77
        {90, u8"アカシオン"},              // id 122, summoned by index 90
        {134, u8"魔王"},                   // id 166
        {204, u8"名を奪われし王[????]"},   // id 236
        {226, u8"ねずみ大将軍"},           // id 258, called in place of index 77
        {239, u8"白翼の天使"},             // id 271
        {240, u8"黒翼の天使"},             // id 272
        {276, u8"■デバッグかかし"},        // id 308
        {347, u8"第零魔将軍レクダウェル"}, // id 379
        {348, u8"人類の庇護者ルシファー"}, // id 380
    };
    const auto names = EnemyNames();
    ASSERT_EQ(names.size(), 349u);
    for (const Known& known : kKnown) {
        EXPECT_EQ(Utf8(names[static_cast<std::size_t>(known.index)]), FromU8(known.name)) << "index " << known.index;
    }
    // The narrow literals the skill rows write compile to the same bytes.
    EXPECT_EQ(EnemyIndexByName("ブルースライム"), 0);
    EXPECT_EQ(EnemyIndexByName("名を奪われし王[????]"), 204);
    EXPECT_EQ(EnemyIndexByName("人類の庇護者ルシファー"), 348);
}

TEST(EnemyNamesTest, OnlyTheTwoDecoyBalloonsShareAName) {
    std::map<std::string_view, std::vector<std::int32_t>> indexesByName;
    const auto names = EnemyNames();
    for (std::size_t index = 0; index < names.size(); ++index) {
        indexesByName[names[index]].push_back(static_cast<std::int32_t>(index));
    }
    std::map<std::string, std::vector<std::int32_t>> shared;
    for (const auto& [name, indexes] : indexesByName) {
        if (indexes.size() > 1) {
            shared[Utf8(name)] = indexes;
        }
    }
    // Id 293 appears on its own; id 326 is launched by a unit.
    const std::map<std::string, std::vector<std::int32_t>> expected = {{FromU8(u8"デコイバルーン"), {261, 294}}};
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(indexesByName.size(), 348u);
    EXPECT_EQ(EnemyIndexByName("デコイバルーン"), 261);
}

TEST(EnemyNamesTest, EveryNameLooksUpToItsFirstIndex) {
    const auto names = EnemyNames();
    std::map<std::string_view, std::int32_t> first;
    for (std::size_t index = 0; index < names.size(); ++index) {
        first.emplace(names[index], static_cast<std::int32_t>(index));
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        EXPECT_EQ(EnemyIndexByName(names[index]), first.at(names[index])) << Utf8(names[index]);
    }
}

TEST(EnemyNamesTest, UnknownNamesAreNotFound) {
    const std::string_view kUnknown[] = {
        "",
        "スライム",                // a part of a name
        "ブルースライムX",         // a name and more
        "第六魔将軍マーモムンド ", // a trailing space
        "ﾌﾞﾙｰｽﾗｲﾑ",                // half-width katakana
    };
    for (std::string_view name : kUnknown) {
        EXPECT_EQ(EnemyIndexByName(name), -1) << Utf8(name);
    }
}

}  // namespace enemy_names_test
}  // namespace qm
