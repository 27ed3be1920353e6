/*
 * Checks the wording that a special condition shows the player, worked out from a type number and
 * two parameters. Most tests pass a row of type, p1 and p2 to SpCondTextLines and compare the
 * whole list of lines, so the line breaks and the markup count as much as the words. The fixture
 * first writes the table records whose names those texts quote. The last test goes through
 * DescribeSpCond and Describe instead, with a recording help text that shows how each line is
 * passed on for layout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/conditions/SpCond.h"
#include "data/DataTables.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/StatusData.h"
#include "support/CatalogueFixture.h"
#include "ui/HelpText.h"

namespace qm {
namespace {

using Lines = std::vector<std::string>;

// Keeps every line handed to it with the arguments it came with.
class RecordingHelpText final : public CHelpText {
public:
    void Layout(std::int32_t entryCode, HelpPen& pen, std::string_view line, bool linksEnabled,
                bool coloursEnabled) override {
        // The line arrives as a view, so it is copied into a string that stays valid after the
        // caller's buffer is gone. The pen is stored by address, which lets a test check that it
        // is the very same object.
        calls.push_back({entryCode, &pen, std::string(line), linksEnabled, coloursEnabled});
    }
    struct Call {
        std::int32_t entryCode;
        const HelpPen* pen;
        std::string line;
        bool links, colours;
    };
    std::vector<Call> calls;
};

// The framework builds a new fixture for each test, so the records below are written again every
// time and no test depends on another's order.
class SpCondTextTest : public ::testing::Test {
protected:
    // The tables member is constructed before this body runs, so it exists before the first record
    // is changed. The rows written here are the ones the cases name by number, such as enemy 5 and
    // skill 12.
    SpCondTextTest() {
        InitElementTable();
        g_EnemyJobTable[5].name = "甲";
        g_EnemyJobTable[7].name = "乙";
        g_ComSkillTable[12].text = "斬";
        g_ComSkillTable[9].text = "歌";
        g_PlayerJobTable[1].name = "戦士";
        g_PlayerJobTable[2].name = "魔法使い";
        g_StatusTable[0].text = "毒";
        g_StatusTable[1].text = "麻痺";
        // Row 32 serves type 51, whose mask starts at the second group of 32 statuses: p1 0x1 sets
        // bit 0 and yields hs32, while the same mask under type 49 yields hs0.
        g_StatusTable[32].text = "呪";
    }
    test::CatalogueSnapshot tables;
};

// Several parameters are packed. Type 26 holds two enemy numbers in p1, so 5 + (7 << 16) names 5
// from the low half and 7 from the high half; with p1 0 and p2 5 the first line stays in the list
// as an empty string. The smallest 32-bit value is written as a subtraction because its positive
// counterpart does not fit an int.
TEST_F(SpCondTextTest, TextsByCase) {
    const struct {
        std::int32_t type, p1, p2;
        Lines lines;
    } cases[] = {
        {72, 0, 0, {"不可能"}},
        {-1, 0, 0, {"不可能"}},
        {1, 0, 0, {"不可能"}},
        {0, 0, 0, {"無条件"}},
        {4, 5, 0, {"無条件"}},
        {4, 0, 0, {"１回限り"}},
        {5, 0, 0, {"１回限り"}},
        {42, 0x30, 0, {"炎,氷属性の", "いずれかでトドメを刺す"}},
        {42, 0x10, 0, {"炎属性でトドメを刺す"}},
        {41, 0x30, 0, {"炎,氷属性で攻撃しない"}},
        {65, 0x0108, 0, {"「<hb30>ST異常</>封印」「<hb0>HP</>減少」が起動している"}},
        {65, 0x30, 0, {"「技封印」「<hb1>MP</>封印」が起動している"}},
        {19, 10, 0, {"<hb66>エスケープモード</> で 10秒 経過"}},
        {19, -2147483647 - 1, 0, {"<hb66>エスケープモード</> で -2147483648秒 経過"}},
        {23, 5, 0, {"周辺の「<he 5>甲</>」を", "全滅させる"}},
        {24, 7, 0, {"周辺の「<he 7>乙</>」を", "全滅させる"}},
        {26, 5 + (7 << 16), 0, {"「<he5>甲</>」「<he7>乙</>」", "を撃破済み"}},
        {26, 0, 5, {"", "「<he5>甲</>」を撃破済み"}},
        {47, 12, 0, {"「<hc12>斬</>」でトドメを刺す"}},
        {48, 12, 0, {"「<hc12>斬</>」以外でトドメを刺す"}},
        {67, 12, 0, {"氷塊で轢き殺す"}},
        {55, 100, 0, {"100ポイント未満のダメージで", "トドメを刺す"}},
        {54, 100, 0, {"100ポイント以上のダメージで", "トドメを刺す"}},
        {62, 9, 2, {"「<hc9 p2>歌</>」を使わせる"}},
        {63, 9, 2, {"「<hc9 p2>歌</>」を使わせない"}},
        {49, 0x1, 0, {"<hs0>毒</>状態にして倒す"}},
        {49, 0x3, 0, {"<hs0>毒</>,<hs1>麻痺</>の", "いずれかの状態にして倒す"}},
        {51, 0x1, 0, {"<hs32>呪</>状態にして倒す"}},
        {61, 50, 1, {"撃破時に<hb1>MP</>が最大値の 50 ％未満"}},
        {70, 1, 0, {"夜間に倒す"}},
        {17, 1, 0, {"パーティーに<hj1>戦士</>がいる"}},
        {17, 1, 2, {"パーティーに<hj1>戦士</>、", "または<hj2>魔法使い</>がいる"}},
        {31, 2, 0, {"パーティーに<hj2>魔法使い</>しかいない"}},
        {10, 5, 3, {" <he5>甲</> で 3 <hb42>チェイン</>以上"}},
        {10, -1, 3, {"3 <hb42>チェイン</>以上"}},
        {9, 18, 6, {"18時 から 6時 の間"}},
        {18, 7, 4, {"この地域に進入してから", "<he7>乙</> を 4 体以上撃破"}},
        {34, 3, 1, {"メンバーが 3 人以上"}},
        {27, 1, 0, {"メンバーが女性のみ"}},
        {33, 0, 0, {"前回の遭遇から 2 年以上経過", "（初回は無条件）"}},
        {8, 0x30, 0, {"炎,氷の<hb38>月</>"}},
        // Records outside their tables name nothing.
        {12, 2048, 1, {" <hi2048> - - - </> を 1 コ以上所持"}},
        {28, 5000, 0, {"「<hi5000> - - - </>」を装備している"}},
        {14, 600, 0, {"敵に「<hc600> - - - </>」を使用させる"}},
        {23, 400, 0, {"周辺の「<he 400> - - - </>」を", "全滅させる"}},
        {30, 700, 0, {"「 - - - 」から進入"}},
        {52, 96, 0, {"一度でも「<hs96> - - - </>」状態にする"}},
    };
    // A mismatch does not stop the loop. Rows may share type and p1, as both rows of type 17 do,
    // and then the compared lines tell them apart.
    for (const auto& c : cases) EXPECT_EQ(SpCondTextLines(c.type, c.p1, c.p2), c.lines) << c.type << " " << c.p1;
}

// The types the table above leaves out, each with its literal pieces as the
// player reads them; the skill-kind words take every category and kind.
TEST_F(SpCondTextTest, TextsOfTheRemainingTypes) {
    // Only the type 69 row needs this name, and the fixture does not set it.
    g_AutoSkillTable[5].text = "鉄壁";
    // For the skill-kind types the category sits in the bits from 0x100 up and the kind in the low
    // bits: 0x202 reads 回復 and 魔法 joined by a dot, while 0x200 has no kind bits and so no dot.
    const struct {
        std::int32_t type, p1, p2;
        Lines lines;
    } cases[] = {
        {2, 0, 0, {"無条件"}},
        {3, 0, 0, {"無条件"}},
        {6, 0, 0, {"無条件"}},
        {7, 0, 0, {"不可能"}},
        {8, 0x10, 0, {"炎の<hb38>月</>"}},
        {11, 2048, 0, {" <hi2048> - - - </> を入手済み"}},
        {13, 0x101, 0, {"攻撃・技を使用する"}},
        {13, 0x4, 0, {"道具を使用する"}},
        {15, 3, 4, {"「歌」と名のつく行動を行う"}},
        {16, 0x30, 0, {"炎,氷属性の攻撃を行う"}},
        {20, 80, 0, {"この地域の宝箱取得率が 80％ 以上"}},
        {21, 0, 0, {"周辺の宝箱をすべて開ける"}},
        {22, 0, 0, {"死者が出る"}},
        {25, 0, 0, {"周辺の敵を全滅させる"}},
        {27, 0, 0, {"メンバーが男性のみ"}},
        {29, 0, 0, {"神器を装備している", "（ 頭文字が「神」であるアイテムの事 ）"}},
        {32, 0, 0, {"<hi3>ミスリルソード</>を装備したキャラクターが", "水中に転落する"}},
        {34, 3, 0, {"メンバーが 3 人以下"}},
        {35, 0, 0, {"自分以外の味方を攻撃する"}},
        {36, 7, 0, {"総死者数が 7 人以上"}},
        {37, 0, 0, {"全てのクラスが加入済み"}},
        {39, 0, 0, {"<hb55>「盗み」限定</>"}},
        {40, 0, 0, {"<hs10>石化</>させる"}},
        {41, 0, 0, {"無し属性で攻撃しない"}},
        {43, 3, 0, {"3 種以上の複合属性でトドメを刺す"}},
        {44, 0x202, 0, {"回復・魔法を使わない"}},
        {45, 0x408, 0, {"補助・特殊を１回でも行う"}},
        {46, 0x104, 0, {"攻撃・道具でトドメを刺す"}},
        {46, 0x200, 0, {"回復でトドメを刺す"}},
        {50, 0x1, 0, {"<hs0>毒</>状態にしない"}},
        {50, 0x3, 0, {"<hs0>毒</>,<hs1>麻痺</>状態にしない"}},
        {53, 0, 0, {"<hb9>クリティカル</>でトドメを刺す"}},
        {56, 0, 0, {"一撃で倒す"}},
        {57, 0, 0, {"ダメージ以外の手段でトドメを刺す"}},
        {58, 0, 0, {"ダメージを与えない"}},
        {59, 0, 0, {"１回限り"}},
        {60, 3, 0, {"撃破数がちょうど 3 体"}},
        {61, 50, 0, {"撃破時に<hb1>MP</>が最大値の 50 ％以上"}},
        {64, 0, 0, {"<ha51>擬態</>を解除させない"}},
        {65, 0x20, 0, {"「<hb1>MP</>封印」が起動している"}},
        {65, 0x8 | 0x10 | 0x20 | 0x4000, 0, {"「<hb30>ST異常</>封印」「技封印」「<hb1>MP</>封印」「<hb0>HP</>減少」が起動している"}},
        {66, 30, 0, {"30 ％の確率"}},
        {68, 12, 0, {"転落させてトドメを刺す"}},
        {69, 5, 0, {"パーティー内に、「<ha5>鉄壁</>」を", "習得している者がいる"}},
        {70, 0, 0, {"昼間に倒す"}},
        {71, 1, 0, {"パーティー内に、", "「<hs1>麻痺</>」状態である者がいる"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SpCondTextLines(c.type, c.p1, c.p2), c.lines) << c.type << " " << c.p1;
}

// The joining dot stands whenever both the category bits and the kind bits
// are set, even when one of them names no word.
TEST_F(SpCondTextTest, TheSkillKindDotFollowsTheBitsNotTheWords) {
    // The word is chosen from the whole group of bits, not bit by bit: 0x300 names nothing
    // although 0x100 and 0x200 each have a word.
    EXPECT_EQ(SpCondTextLines(13, 0x301, 0), Lines{"・技を使用する"});
    EXPECT_EQ(SpCondTextLines(13, 0x103, 0), Lines{"攻撃・を使用する"});
}

TEST_F(SpCondTextTest, EventTextsAndNumbersOutsideThem) {
    // The position in this array is the event number passed as p1, so the order of the entries
    // matters.
    const Lines texts[] = {
        {"<he131>デモンズキャプテン</>に呼び出される"},
        {"<he77>軍隊ねずみ</>が 30 体以上出現"},
        {"5 体以上の<he90>アカシオン</>を<hs77>融合</>させる"},
        {"すべての宝珠を白にする"},
        {"すべての封印を起動する"},
        {"島の最も高い所からまっすぐ南に進み", "初めにぶつかる岩礁を調べる"},
        {"<hb71>遺失物</>を回収する"},
        {"中心の部屋に進入して 20 秒経過"},
        {"ワープポイントを使わずに", "1 階から 100 階まで昇り切る"},
        {"周辺の松明をすべて点火する"},
        {"右足の間、左肩の間、右肩の間、左足の間、", "無の間、の順番に移動する"},
    };
    // The bound must match the array above, which has eleven entries, 0 to 10.
    for (std::int32_t number = 0; number <= 10; ++number)
        EXPECT_EQ(SpCondTextLines(38, number, 0), texts[number]) << number;
    // One past the last event and a negative number both fall back to the text for an impossible
    // condition.
    EXPECT_EQ(SpCondTextLines(38, 11, 0), Lines{"不可能"});
    EXPECT_EQ(SpCondTextLines(38, -1, 0), Lines{"不可能"});
}

TEST_F(SpCondTextTest, EachLineIsOneLayoutCallWithThePositionAndFlag) {
    RecordingHelpText help;
    HelpPen pen{10, 20};
    // Type 42 with two elements is used because its text takes two lines, which shows that each
    // line gets its own call.
    DescribeSpCond(42, 0x30, 0, &help, pen, false);
    // This must stop the test on failure, since the second entry is read by index below.
    ASSERT_EQ(help.calls.size(), 2u);
    for (const auto& call : help.calls) {
        EXPECT_EQ(call.entryCode, -1);
        EXPECT_EQ(call.pen, &pen);
        EXPECT_FALSE(call.links);
        EXPECT_TRUE(call.colours);
    }
    EXPECT_EQ(help.calls[1].line, "いずれかでトドメを刺す");
    // Emptied so that the next count covers the second description alone.
    help.calls.clear();
    // A condition object takes the same route, here with the link flag true, so the recorded flag
    // is seen to follow the argument.
    CreateSpCond(0, nullptr, 0, 0)->Describe(&help, pen, true);
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].line, "無条件");
    EXPECT_TRUE(help.calls[0].links);
}

}  // namespace
}  // namespace qm
