// The party's parameter window in the running game, on its own tables: the
// MP gauge of a member charging a skill shows the MP the charge holds back,
// pulsing ahead of the MP it has left.
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace param_window_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kRush = 46;  // "モーモーラッシュ", 20 MP at level 1
constexpr Colour kGaugeBackground = 0xffd00000;
constexpr Colour kMpColour = 0xff00b0ff;

class ParamWindowInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior}));
    }
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    static CPlayerCharacter& Member() { return g_GameRecord.party[0]; }
    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }

    // The widths of the fills of the first member's MP gauge, in draw order:
    // the 45-pixel background, then the fills that start where it starts.
    std::vector<float> MpGaugeFills() {
        colours.clear();
        game_.device.ClearRecord();
        game_.Frame();
        std::vector<float> widths;
        const test::RecordedQuad* background = nullptr;
        std::vector<test::RecordedQuad> fills = game_.device.FilledQuads();
        for (const test::RecordedQuad& quad : fills) {
            if (background == nullptr) {
                if (quad.colours.topLeft == kGaugeBackground && quad.Width() == 45.5f && quad.Height() == 2.5f) {
                    background = &quad;
                    widths.push_back(45.0f);
                }
                continue;
            }
            if (quad.left != background->left || quad.top != background->top) break;
            widths.push_back(quad.Width() - 0.5f);
            colours.push_back(quad.colours.topLeft);
        }
        return widths;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
    std::vector<Colour> colours;  // of the fills after the background
};

// 60 of 100 MP; the charge of a 20-MP skill leaves 40. The gauge, 45 pixels
// long: the 40 left fill 40 x 45 / 100 = 18 pixels in blue, and the 40 + 20
// the member still commands 60 x 45 / 100 = 27 pixels in the pulse colour
// under them. Held still (paused) so that no step of the turn moves the MP.
TEST_F(ParamWindowInPlay, AChargingMembersMpGaugeShowsTheMpItHoldsBack) {
    Member().mp.Set(60);
    Member().maxMp.Set(100);
    CPlayerObj& unit = UnitOf();
    g_MapMode.pauseFlag = 1;
    unit.actionNumber = kRush;
    unit.levelBlock = 1;
    unit.actionState = 1;
    ASSERT_TRUE(unit.PayActionCost(1, true, kRush));
    ASSERT_EQ(unit.GetMP(), 40);

    const std::vector<float> charging = MpGaugeFills();
    ASSERT_EQ(unit.GetMP(), 40);
    ASSERT_EQ(unit.actionState, 1);
    ASSERT_EQ(charging.size(), 3u);
    EXPECT_FLOAT_EQ(charging[1], 27.0f) << "the pulse bar: the MP left and the MP held back";
    EXPECT_FLOAT_EQ(charging[2], 18.0f) << "the MP left, in blue over it";
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NE(colours[0], kMpColour);
    EXPECT_EQ(colours[1], kMpColour);

    // Acting, the reserve is spent: both bars show the MP left.
    unit.actionState = 2;
    const std::vector<float> acting = MpGaugeFills();
    ASSERT_EQ(acting.size(), 3u);
    EXPECT_FLOAT_EQ(acting[1], 18.0f);
    EXPECT_FLOAT_EQ(acting[2], 18.0f);
}

// The same gauge when the member's own rule chooses the skill: rule 1 of the
// warrior's class, "（無条件の）" (condition 0) an enemy, "モーモーラッシュ"
// at level 1. With an enemy two tiles off the member commits and pays 20 of
// its 60 MP; while it charges the gauge shows 27 pixels pulsing under 18 blue.
TEST_F(ParamWindowInPlay, AMemberChargingTheSkillItsRuleChoseShowsTheMpItHoldsBack) {
    Member().mp.Set(60);
    Member().maxMp.Set(100);
    CTacticsSet& rules = g_GameRecord.jobTactics[static_cast<std::size_t>(kWarrior)];
    rules = {};
    rules.slots[0] = {.enabled = 1, .condition = 0, .target = 0, .action = kRush, .value = 1};
    CPlayerObj& unit = UnitOf();
    const std::int32_t slot = g_MapMode.SpawnEnemy(0, static_cast<std::int32_t>(unit.x) / 32 + 2,
                                                   static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kEnemyUnitCount);
    std::vector<float> charging;
    for (int frame = 0; frame < 600 && charging.empty(); ++frame) {
        const std::vector<float> fills = MpGaugeFills();
        if (unit.actionState == 1 && unit.actionNumber == kRush) charging = fills;
    }
    ASSERT_FALSE(charging.empty()) << "the rule chose the skill";
    EXPECT_EQ(unit.GetMP(), 40);
    ASSERT_EQ(charging.size(), 3u);
    EXPECT_FLOAT_EQ(charging[1], 27.0f) << "the pulse bar: the MP left and the MP held back";
    EXPECT_FLOAT_EQ(charging[2], 18.0f) << "the MP left, in blue over it";
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NE(colours[0], kMpColour);
    EXPECT_EQ(colours[1], kMpColour);
}

}  // namespace param_window_in_play
}  // namespace qm
