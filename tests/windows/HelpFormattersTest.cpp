// The writers of generated help markup: wording, order, limits and colours,
// worked by hand from named elements E0.., states S0.. and two skills.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"
#include "support/CatalogueFixture.h"
#include "windows/HelpFormatters.h"

namespace qm {
namespace {

// Each element and state is named by its own index, so an expected string such as "E2,E5" shows
// directly which table rows a formatter read.
class HelpFormattersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < 8; ++i) {
            g_ElementTable[i].text = kElementNames[i];
            g_StatusTable[i].text = kStatusNames[i];
        }
        InitParamNameList();  // the parameter keys by their real names
        g_ComSkillTable[12].text = "斬撃";
        // Row 3 is the skill that the effects of kind 256 below must find.
        g_AutoSkillTable[3].text = "反撃";
    }

    static constexpr std::array<const char*, 8> kElementNames = {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7"};
    static constexpr std::array<const char*, 8> kStatusNames = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    test::CatalogueSnapshot saved_;
};

TEST_F(HelpFormattersTest, ElementAndStateLists) {
    // Starts at -1, so the 0 expected for an empty mask proves that the formatter stored a count.
    int written = -1;
    EXPECT_EQ(FormatElementMask(0, 6, &written), "無し");
    EXPECT_EQ(written, 0);
    // Eight bits are set but the limit is 6: the dots mark the cut, and the count is of the names
    // written, not of the bits.
    EXPECT_EQ(FormatElementMask(0xff, 6, &written), "E0,E1,E2,E3,E4,E5...");
    EXPECT_EQ(written, 6);
    EXPECT_EQ(FormatElementMask(0x24, 6), "E2,E5");
    const std::vector<std::int32_t> five = {3, 4, 5, 6, 7};
    // The closing link carries all five states, including the three already listed.
    EXPECT_EQ(FormatStatusList(five, 3), "<hs3>S3</>,<hs4>S4</>,<hs5>S5</>...<os3s4s5s6s7>(略)</>");
    EXPECT_EQ(FormatStatusList(five, 5), "<hs3>S3</>,<hs4>S4</>,<hs5>S5</>,<hs6>S6</>,<hs7>S7</>");
    // An empty state list gives an empty text, whereas an empty element mask gives "無し".
    EXPECT_EQ(FormatStatusList({}, 3), "");
    EXPECT_EQ(FormatStatusMaskFrom(0x5, 0, 6), "<hs0>S0</>,<hs2>S2</>");
}

TEST_F(HelpFormattersTest, SpecialEffectLines) {
    struct Case {
        SpecialEffect effect;
        std::string line;
    };
    // The kind decides how the two numbers after it are read. For kind 32 the last is a percentage
    // around 100: 130 gives +30 as a weakness, 70 gives -30 as a defence. Kinds 34 and 64 show
    // theirs unchanged. For HP a last number of 1 adds the percent sign, while kind 7 has the sign
    // even with 0 and kind 11 lacks it even with 1.
    const Case cases[] = {
        {{32, 0x1, 130}, "<hb14>属性弱点</> : E0(<c#f00> +30 ％<c>)"},
        {{32, 0x3, 70}, "<hb14>属性防御</> : E0,E1(<c#00d> -30 ％<c>)"},
        {{33, 0x4, 0}, "<hb13>属性付与</> : E2"},
        {{34, 0x2, 20}, "<hb15>属性ブースト</> : E1(<c#00d> +20 ％<c>)"},
        {{64, 0x2, 50}, "<hb17>異常耐性</> : <hs1>S1</>( <c#f00>50 ％<c>)"},
        {{2, 15, 0}, "<hb2>攻撃倍率</> :  <c#f00> +15.0"},
        {{0, -20, 0}, "<hb0>HP</> :  <c#00d> -20"},
        {{0, 20, 1}, "<hb0>HP</> :  <c#f00> +20 ％"},
        {{7, 5, 0}, "<hb7>命中</> :  <c#f00> +5 ％"},
        {{11, 2, 1}, "<hb11>射程</> :  <c#f00> +2"},
        {{128, 2, 0}, "溶岩ダメージ（ 50 ％ : 炎）"},
        {{128, 9, 0}, "？？？"},
        {{129, 30, 2}, "<hb0>HP</>減少 (30 pt : E2 )"},
        {{129, 30, 0}, "<hb0>HP</>減少 (30 pt )"},
        {{131, 3, 0}, "未定義トラップ"},
        {{256, 3, 2}, "<ha3p2>反撃 Lv.2</>"},  // an equipment's grant names the auto skill by its number
        {{256, 2048 + 3, 0}, "<ha3p1>反撃</>"},
        {{99, 0, 0}, "？？？"},
    };
    // The parameter lines keep the space after the colon and the one before the colour tag.
    for (const Case& c : cases) EXPECT_EQ(FormatSpecialEffect(c.effect), c.line) << c.effect.kind;
    // A fraction must survive: kind 2 keeps one decimal, as 15 became +15.0 above.
    EXPECT_EQ(FormatParamModifier(2, 1.5, true, false), "<hb2>攻撃倍率</> :  <c#f00> +1.5");
}

TEST_F(HelpFormattersTest, SkillKindsRangesAreasAndTargets) {
    // The joining "・" stands whenever both the category bits (0xf00) and
    // the kind bits (0xf) hold something, named or not.
    const struct {
        std::uint32_t word;
        const char* text;
    } kinds[] = {
        {0x101, "攻撃・技"}, {0x202, "回復・魔法"}, {0x404, "補助・道具"}, {0x108, "攻撃・特殊"},
        {0x400, "補助"},     {0x008, "特殊"},       {0x308, "・特殊"},     {0x103, "攻撃・"},
        {0x300, ""},         {0x1000101, "攻撃・技"},
    };
    for (const auto& k : kinds) EXPECT_EQ(FormatSkillKind(k.word), k.text) << std::hex << k.word;
    // -1 stands for the weapon's own range, and two of them merge into one word. 999 turns into
    // "∞" when the minimum is 1, but stays a number here.
    EXPECT_EQ(FormatSkillRange(-1, 999), "武器依存 ～ 999");
    EXPECT_EQ(FormatSkillRange(1, 999), "∞");
    EXPECT_EQ(FormatSkillRange(-1, -1), "武器依存");
    EXPECT_EQ(FormatSkillRange(2, -1), "2 ～ 武器依存");
    EXPECT_EQ(FormatSkillRange(1, 3), "1 ～ 3");
    // The first argument picks the form: 0 ignores the size, 2 reads the angle instead, and an
    // unknown form such as 7 prints the bare size.
    EXPECT_EQ(FormatSkillArea(0, 5, 0), "単体");
    EXPECT_EQ(FormatSkillArea(1, 3, 0), "自分中心 3");
    EXPECT_EQ(FormatSkillArea(1, -1, 0), "自分中心 武器依存<br/>");
    EXPECT_EQ(FormatSkillArea(2, 0, 90), "扇形 90 °");
    EXPECT_EQ(FormatSkillArea(7, 4, 0), "4");
    EXPECT_EQ(FormatSkillTarget(0x10006), "味方限定･死者");
    // With both 0x10000 and 0x20000 set, only "死者" is written.
    EXPECT_EQ(FormatSkillTarget(0x30007), "自身のみ･死者");
    EXPECT_EQ(FormatSkillTarget(0x2000d), "敵限定･石化");
    EXPECT_EQ(FormatSkillTarget(5), "error");
}

TEST_F(HelpFormattersTest, NumbersAndPlainText) {
    const std::pair<std::int32_t, const char*> grouped[] = {
        {999, "999"}, {1000, "1,000"}, {5007, "5,007"}, {1234567, "1234,567"}, {-5, "-5"}};
    for (const auto& [n, text] : grouped) EXPECT_EQ(FormatGroupedNumber(n), text) << n;
    EXPECT_EQ(FormatRateValue(0), "∞");
    // The fraction is cut off; rounding would give 1,501.
    EXPECT_EQ(FormatRateValue(1500.7), "1,500 ％");
    EXPECT_EQ(StripMarkupTags("<hb2>攻撃</> : <c#f00>+3<c>"), "攻撃 : +3");
    // An unclosed tag swallows the rest of the text.
    EXPECT_EQ(StripMarkupTags("a<b"), "a");
    EXPECT_EQ(FormatFormulaOperand(0x151), "距離");  // the low 8 bits
    EXPECT_EQ(FormatFormulaOperand(18), "E2");
    EXPECT_EQ(FormatFormulaOperand(11), "");
}

}  // namespace
}  // namespace qm
