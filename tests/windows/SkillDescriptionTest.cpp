// Skill descriptions over real skills of the filled command-skill table: the
// cost line (MP "全て", CT and AT in seconds), the attack block with its hit
// count and efficiencies, the easy help-text mode, and a description cut
// with "etc..." at its window's limit. The lines are caught as markup with
// the pen where each was laid out; a line is taken to be 23 pixels high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "ui/HelpText.h"
#include "windows/SkillDescription.h"

namespace qm {
namespace {

constexpr int kDescriptionLine = 23;

class LineRecorder final : public CHelpText {
public:
    struct Line {
        int x, y;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    void Layout(std::int32_t, HelpPen& pen, std::string_view line, bool, bool) override {
        lines.push_back({pen.x, pen.y, std::string(line)});
        pen.y += kDescriptionLine;
    }
    std::vector<Line> lines;
};

std::ostream& operator<<(std::ostream& out, const LineRecorder::Line& line) {
    return out << "(" << line.x << ", " << line.y << ") " << line.text;
}

class SkillDescriptionTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kChainCut = 191;       // two hits at level 1, MP 6, CT 3.5, AT 1.5
    static constexpr std::int32_t kDarkWave = 297;       // costs all MP: CT 30.0, AT 5.0
    static constexpr std::int32_t kEternalBondage = 131;  // heals, then puts a status on

    SkillDescriptionTest() { InitComSkillTable(); }
    ~SkillDescriptionTest() override { SetHelpTextLinks({}); }

    std::int32_t Describe(std::int32_t skill, int level, int limit = 550, bool showCost = true) {
        return FormatSkillDescription({&text_, skill, true, limit}, skill, PackSkillLevel(level, 0), 0, showCost);
    }
    static void EasyMode() {
        HelpTextLinks links;
        links.easyMode = [] { return true; };
        SetHelpTextLinks(links);
    }

    test::CatalogueSnapshot tables_;
    LineRecorder text_;
};

TEST_F(SkillDescriptionTest, CostLineShowsAllMpAndTheTimesInSeconds) {
    const struct {
        std::int32_t skill;
        const char* cost;
    } cases[] = {
        {kDarkWave, "<hb1>MP</>: 全て　<hb18>実行時間</>: 35.0 (<hb19>CT</>: 30.0　<hb20>AT</>: 5.0 )"},
        {kChainCut, "<hb1>MP</>: 6　<hb18>実行時間</>: 5.0 (<hb19>CT</>: 3.5　<hb20>AT</>: 1.5 )"},
    };
    for (const auto& c : cases) {
        text_.lines.clear();
        Describe(c.skill, 1);
        ASSERT_GE(text_.lines.size(), 2u) << c.skill;
        EXPECT_EQ(text_.lines[1], (LineRecorder::Line{0, kDescriptionLine, c.cost})) << c.skill;
    }
    // Without the cost the reach line follows the kind at once.
    text_.lines.clear();
    Describe(kChainCut, 1, 550, false);
    EXPECT_EQ(text_.lines[1].text.rfind("<hb11>射程</>: ", 0), 0u);
}

TEST_F(SkillDescriptionTest, ALevelTheSkillDoesNotHaveDescribesItsLastLevel) {
    ASSERT_EQ(g_ComSkillTable[0].levelCount, 1);
    Describe(0, 1);
    const std::vector<LineRecorder::Line> first = text_.lines;
    text_.lines.clear();
    Describe(0, 3);
    EXPECT_EQ(text_.lines, first);
}

TEST_F(SkillDescriptionTest, AnAttackShowsItsPowerWithHitsAndTheEfficienciesOfAllHits) {
    const std::int32_t bottom = Describe(kChainCut, 1);
    ASSERT_EQ(text_.lines.size(), 6u);
    EXPECT_EQ(text_.lines[0], (LineRecorder::Line{0, 0, "系統: 攻撃・技"}));
    EXPECT_EQ(text_.lines[2],
              (LineRecorder::Line{0, 2 * kDescriptionLine, "<hb11>射程</>: 武器依存　<hb21>範囲</>: 単体　<hb22>対象</>: 自由 "}));
    // The block starts 8 below, the lines after its head 20 further right.
    EXPECT_EQ(text_.lines[3], (LineRecorder::Line{0, 3 * kDescriptionLine + 8, "★<hb23>物理攻撃</>"}));
    EXPECT_EQ(text_.lines[4].x, 20);
    EXPECT_EQ(text_.lines[4].text.rfind("<hb25>威力</>: 100 ％ × 2 Hit　<hb13>属性</>: ", 0), 0u) << text_.lines[4];
    // Two hits of 100: 200 / 6 MP = 33; 200 x 5 / 5.0 s = 200.
    EXPECT_EQ(text_.lines[5],
              (LineRecorder::Line{40, 5 * kDescriptionLine + 8, "（<hb27>MP効率</>: 33 ％　<hb26>時間効率</>: 200 ％)"}));
    EXPECT_EQ(bottom, 6 * kDescriptionLine + 8);
}

// The reach line names the area by its shape: a fan by its angle (skill 115
// keeps 120 degrees in its area size), a circle around the user by its size.
TEST_F(SkillDescriptionTest, TheReachLineNamesAFanByItsAngleAndACircleByItsSize) {
    const struct {
        std::int32_t skill;
        const char* area;
    } cases[] = {
        {115, "<hb21>範囲</>: 扇形 120 °　"},                // "ストームブレス": area 120, shape 2
        {59, "<hb21>範囲</>: 自分中心 武器依存<br/>　"},  // "振り回し": the user's area, shape 1
        {8, "<hb21>範囲</>: 自分中心 0　"},                  // "がまん": area 0, shape 1
    };
    for (const auto& c : cases) {
        text_.lines.clear();
        Describe(c.skill, 1);
        ASSERT_GE(text_.lines.size(), 3u) << c.skill;
        EXPECT_NE(text_.lines[2].text.find(c.area), std::string::npos) << text_.lines[2];
    }
}

TEST_F(SkillDescriptionTest, AnAttackOnMaximumMpHasNoEfficiencies) {
    Describe(kDarkWave, 1);
    ASSERT_EQ(text_.lines.size(), 5u);
    EXPECT_EQ(text_.lines[3].text, "★<hb24>魔法攻撃</>");
    EXPECT_EQ(text_.lines[4].text.rfind("<hb25>威力</>: <hb33>最大MP（pt）</> × 1,000 ％　<hb13>属性</>: ", 0), 0u)
        << text_.lines[4];
}

// The time efficiency divides by the seconds worked out in double
// precision: two hits of 100 (200 x 5 = 1,000) over CT 0.3 and AT 0.1 give
// 1,000 / 0.4 = 2,500; the 0.4 of single precision (0.40000001) gives 2,499.
TEST_F(SkillDescriptionTest, TheTimeEfficiencyCountsTheSecondsInDoublePrecision) {
    CComSkillLevel& level = g_ComSkillTable[kChainCut].levels[0];
    level.chargeTime = 3;
    level.actionTime = 1;
    Describe(kChainCut, 1);
    ASSERT_EQ(text_.lines.size(), 6u);
    EXPECT_EQ(text_.lines[5].text, "（<hb27>MP効率</>: 33 ％　<hb26>時間効率</>: 2,500 ％)");
}

// The chicken's peck (45) counts as a pet's attack: its note shows once the
// pet rule (auto skill 277) has been seen.
TEST_F(SkillDescriptionTest, ThePetNoteShowsOnceItsAutoSkillHasBeenSeen) {
    const std::string note = "【<ha277>ペット扱い</>】";
    for (const bool seen : {false, true}) {
        g_GameRecord.autoSkillsSeen[277] = seen ? 1 : 0;
        text_.lines.clear();
        Describe(45, 1);
        bool shown = false;
        for (const auto& line : text_.lines) shown = shown || line.text == note;
        EXPECT_EQ(shown, seen);
    }
    g_GameRecord.autoSkillsSeen[277] = 0;
}

TEST_F(SkillDescriptionTest, TheEasyModeLeavesOutTheDetails) {
    EasyMode();
    Describe(kChainCut, 1);
    const std::vector<LineRecorder::Line> expected{
        {0, 0, "系統: 攻撃・技"},
        {0, kDescriptionLine, "<hb1>MP</>: 6　<hb18>実行時間</>: 5.0"},
        {0, 2 * kDescriptionLine + 8, "★<hb25>威力</>: 100 ％ × 2 Hit"},
    };
    EXPECT_EQ(text_.lines, expected);
}

TEST_F(SkillDescriptionTest, ALongDescriptionEndsWithEtcAboveTheLimit) {
    // After the three lines of the head, 131's heal takes two lines from y 77
    // and its status three from 131. With a limit of 200 a line past y 142
    // does not fit: the success rate at 154 gives way to "etc..." at 156,
    // and nothing follows.
    const std::int32_t bottom = Describe(kEternalBondage, 1, 200);
    ASSERT_FALSE(text_.lines.empty());
    EXPECT_EQ(text_.lines.back(), (LineRecorder::Line{text_.lines.back().x, 156, "　　etc..."}));
    ASSERT_EQ(text_.lines.size(), 7u);
    EXPECT_EQ(text_.lines[5].y, 131);
    EXPECT_EQ(text_.lines[5].text.rfind("★<hb30>ST異常</>: ", 0), 0u) << text_.lines[5];
    EXPECT_EQ(bottom, 156 + kDescriptionLine);
    // With room enough the same skill is not cut.
    text_.lines.clear();
    Describe(kEternalBondage, 1, 550);
    ASSERT_EQ(text_.lines.size(), 8u);
    EXPECT_EQ(text_.lines[6], (LineRecorder::Line{20, 154, "成功率: 100％"}));
    EXPECT_EQ(text_.lines[7], (LineRecorder::Line{20, 177, "効果時間: 9999s　"}));
}

TEST_F(SkillDescriptionTest, FieldEffectsNameEachSealAndTheDamage) {
    const struct {
        std::uint32_t mask;
        bool vision;
        std::vector<std::string> lines;
    } cases[] = {
        {0x100, false, {"<hb0>HP</>減少 (1 pt )"}},
        {0x100100, false, {"<hb0>HP</>減少 (1 pt )", "　★昼間のみ"}},
        {0x1, false, {}},
        {0x1, true, {"視界制限"}},
        {0x28, false, {"<hb30>ST異常</>封印", "<hb1>MP</>封印"}},
    };
    for (const auto& c : cases) {
        LineRecorder text;
        HelpPen pen{200, -5};
        FormatFieldEffects(text, -1, c.mask, pen, false, c.vision);
        std::vector<std::string> lines;
        for (const auto& line : text.lines) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << std::hex << c.mask;
    }
}

}  // namespace
}  // namespace qm
