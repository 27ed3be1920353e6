/*
 * Checks the option menu's table: what each row shows, which option word of the game record it
 * edits, and how its choices turn into stored values. The fixture fills g_OptionTable before each
 * test, and Row and WordOf read it, the latter by comparing a row's pointer with the addresses of
 * the record's words. Rows 0 to 18 are settings and row 19 is a default row. The two
 * OptionSettingData tests build single rows by hand for layouts the table need not contain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace option_setting_table_test {

// Also the number of real rows, so loops over the settings stop before it and loops over the whole
// table include it.
constexpr int kDefaultRow = 19;

const COptionSettingData& Row(int row) { return g_OptionTable[static_cast<std::size_t>(row)]; }

// The option word a row edits (numbered from 1 as the game record numbers
// them), or 0 when it points at no word.
int WordOf(const COptionSettingData& row) {
    // Compares addresses, not values: two words may hold the same number, but only one is the word
    // the row points to.
    for (int word = 1; word <= kOptionWordCount; ++word)
        if (row.setting == &g_GameRecord.OptionWord(word)) return word;
    // Free to mean "no word", since the words count from 1.
    return 0;
}

// Fills the option rows for one test and puts the tables back afterwards.
class OptionSettingTable : public ::testing::Test {
protected:
    void SetUp() override { InitOptionSettingTable(); }

private:
    // As a member it is made before SetUp runs, so it holds the tables as they were before the
    // fill.
    test::CatalogueSnapshot saved_;
};

TEST_F(OptionSettingTable, NineteenRowsThenADefaultRow) {
    for (int row = 0; row < kDefaultRow; ++row) {
        SCOPED_TRACE(row);
        // A row's id is its place in the table.
        EXPECT_EQ(Row(row).id, row);
        EXPECT_GE(Row(row).kind, kMusicVolumeControl);
        EXPECT_LE(Row(row).kind, kChoiceControl);
        EXPECT_NE(Row(row).name, "");
    }
    const COptionSettingData& rest = Row(kDefaultRow);
    EXPECT_EQ(rest.id, -1);
    EXPECT_EQ(rest.name, "");
    EXPECT_EQ(rest.kind, 0);  // a menu that shows it makes the plain window
    EXPECT_EQ(rest.setting, nullptr);
    EXPECT_TRUE(rest.choices.empty());
}

// Each row edits the option word of its name, as the game record lays out
// its option words; the battle's word 13 and the autosave slot have no row.
TEST_F(OptionSettingTable, EachRowEditsTheOptionWordOfItsName) {
    struct Case {
        std::string name;
        int word;
    };
    const Case cases[] = {
        {"BGM音量", 1},     {"SE音量", 2},          {"ヘルプ文", 3},      {"ログ表示数", 4},
        {"歩調合せ", 5},    {"オートセーブ", 6},    {"自動装備", 7},      {"ログ表示名", 8},
        {"ターゲットアロー", 9}, {"加入年齢", 10},  {"加入レベル", 11},   {"行動時ウェイト", 12},
        {"オートカメラ", 14}, {"スクロール方式", 15}, {"HPバーの表示", 16}, {"地図のトップ", 17},
        {"行動の強調", 18}, {"文字スピード", 19},   {"簡易マップ", 20},
    };
    std::set<int> words;
    for (int row = 0; row < kDefaultRow; ++row) {
        SCOPED_TRACE(Cp932ToUtf8(Row(row).name));
        // The search goes by name, so the cases may stand in any order; here they follow the word
        // numbers.
        const auto known = std::ranges::find(cases, Row(row).name, &Case::name);
        // Must stop the test for an unknown name, because the next check reads through the found
        // entry.
        ASSERT_NE(known, std::end(cases));
        EXPECT_EQ(WordOf(Row(row)), known->word);
        words.insert(WordOf(Row(row)));
    }
    // Nineteen rows with nineteen different words.
    EXPECT_EQ(words.size(), 19u);  // no word edited twice
}

TEST_F(OptionSettingTable, ChoiceGroupsStoreTheValuesTheyShow) {
    struct Case {
        int row;
        std::uint32_t packedWord;
        std::vector<std::string> choices;
        std::vector<std::int32_t> values;
        int perLine;
    };
    // In these rows the low byte of the packed word is the number of choices on a line, and bit
    // 0x100 makes the values run backwards. Row 3 has 0x303 and three choices, so its first choice
    // stores 2 and its last 0; row 6 has 0x203 and stores 0, 1, 2.
    const Case cases[] = {
        {3, 0x303, {"マウス", "キーボード", "併用"}, {2, 1, 0}, 3},
        {4, 0x102, {"する", "しない"}, {1, 0}, 2},
        {6, 0x203, {"すべて表示", "敵からのみ", "表示しない"}, {0, 1, 2}, 3},
        {7, 0x303, {"全て", "敵行動のみ", "無効"}, {2, 1, 0}, 3},
        {10, 0x102, {"簡易", "詳細"}, {1, 0}, 2},
        {13, 2, {"個人名", "クラス名"}, {0, 1}, 2},
        {14, 2, {"常に最高Lv", "毎回選択"}, {0, 1}, 2},
        {16, 0x303, {"前回の変更", "お気に入り１", "しない"}, {2, 1, 0}, 3},
        {17, 0x203, {"世界地図", "地域図", "エリア図"}, {0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const COptionSettingData& row = Row(c.row);
        EXPECT_EQ(row.kind, kChoiceControl);
        EXPECT_EQ(row.packedWord, c.packedWord);
        EXPECT_EQ(row.ChoicesPerLine(), c.perLine);
        // The sizes must agree before the loop, which indexes both lists by the same k.
        ASSERT_EQ(row.choices.size(), c.choices.size());
        for (std::size_t k = 0; k < c.choices.size(); ++k) {
            EXPECT_EQ(row.choices[k], c.choices[k]) << Cp932ToUtf8(row.choices[k]);
            EXPECT_EQ(row.ChoiceValue(static_cast<int>(k)), c.values[k]);
        }
    }
}

TEST_F(OptionSettingTable, OnlyChoiceGroupsHaveChoicesAndEveryGroupFewerThanNine) {
    // The default row is included: its kind is 0, so it must have no choices.
    for (int row = 0; row <= kDefaultRow; ++row) {
        SCOPED_TRACE(row);
        const std::size_t count = Row(row).choices.size();
        if (Row(row).kind == kChoiceControl) {
            // A group with a single choice would leave the player nothing to choose.
            EXPECT_GE(count, 2u);
            EXPECT_LE(count, static_cast<std::size_t>(kMaxOptionChoices));
        } else {
            EXPECT_EQ(count, 0u);
        }
    }
}

TEST_F(OptionSettingTable, SlidersAndVolumesCarryTheirWords) {
    EXPECT_EQ(Row(0).kind, kMusicVolumeControl);
    EXPECT_EQ(Row(1).kind, kSeVolumeControl);
    EXPECT_EQ(Row(0).packedWord, 0u);
    EXPECT_EQ(Row(1).packedWord, 0u);
    EXPECT_EQ(Row(2).kind, kSliderControl);
    EXPECT_EQ(Row(2).packedWord, 0x305005Au);  // 90, 0, 5, 3 from the low byte up
    EXPECT_EQ(Row(11).kind, kSliderControl);
    EXPECT_EQ(Row(11).packedWord, 4u);
    EXPECT_EQ(Row(12).kind, kSliderControl);
    EXPECT_EQ(Row(12).packedWord, 30u);
}

TEST_F(OptionSettingTable, TwinRowsEditDifferentSettings) {
    const COptionSettingData& wait = Row(7);    // "行動時ウェイト"
    const COptionSettingData& stress = Row(8);  // "行動の強調"
    EXPECT_EQ(wait.packedWord, stress.packedWord);
    EXPECT_EQ(wait.choices, stress.choices);
    // Rows 7 and 8 look alike in layout and choices, so only the pointer shows a mix-up: they edit
    // words 12 and 18.
    EXPECT_NE(wait.setting, stress.setting);
}

TEST_F(OptionSettingTable, FillingAgainGivesTheSameTableFromDefaultRows) {
    // Taken before the edits below, to have the first fill to compare with.
    const auto first = g_OptionTable;
    g_OptionTable[kDefaultRow].name = "stale";
    g_OptionTable[kDefaultRow].kind = 4;
    // A fill that only appended choices, or left the default row alone, would let these edits
    // survive: row 3 would end with more than its three choices.
    g_OptionTable[3].choices.push_back("x");

    InitOptionSettingTable();

    for (int row = 0; row <= kDefaultRow; ++row) {
        SCOPED_TRACE(row);
        const auto& before = first[static_cast<std::size_t>(row)];
        EXPECT_EQ(Row(row).name, before.name);
        EXPECT_EQ(Row(row).id, before.id);
        EXPECT_EQ(Row(row).setting, before.setting);
        EXPECT_EQ(Row(row).packedWord, before.packedWord);
        EXPECT_EQ(Row(row).kind, before.kind);
        EXPECT_EQ(Row(row).choices, before.choices);
    }
}

TEST(OptionSettingData, AChoiceGroupWithoutALayoutShowsOneChoiceALine) {
    // The low byte of 0x100 is 0, which must come out as one choice a line and not none. The set
    // bit turns the values round: with three choices, the first stores 3 - 1 - 0 = 2.
    const COptionSettingData row("row", 0, nullptr, 0x100, kChoiceControl, {"a", "b", "c"});
    EXPECT_EQ(row.ChoicesPerLine(), 1);
    EXPECT_EQ(row.ChoiceValue(0), 2);  // backwards
    EXPECT_EQ(row.ChoiceValue(2), 0);
}

TEST(OptionSettingData, KeepsAtMostEightChoices) {
    // Nine choices go in and the ninth is dropped; the first eight keep their order.
    const COptionSettingData row("row", 0, nullptr, 3, kChoiceControl, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(row.choices, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

}  // namespace option_setting_table_test
}  // namespace qm
