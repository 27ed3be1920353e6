#include <gtest/gtest.h>

#include "game/modes/EndingMode.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/record/GameRecord.h"
#include "sound/GameSound.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

class EndingModeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Start()); }

    // Goes to the ending the way an event script does.
    void EnterEnding() {
        ChangeMap(kTargetEnding, 0, 0);
        game_.Frames(20);
        ASSERT_NE(ending(), nullptr);
    }
    static const CEndingMode* ending() { return dynamic_cast<const CEndingMode*>(g_CurrentMode); }

    void AdvanceMs(std::uint64_t ms) { game_.clock.AdvanceMicroseconds(ms * 1000); }

    test::GameHarness game_;
};

TEST_F(EndingModeTest, TheRollLastsWholeMusicSections) {
    struct Case {
        int achievements;
        std::uint32_t sections;
    };
    const Case cases[] = {{0, 1}, {69, 1}, {70, 2}, {119, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievements);
        g_GameRecord.achievements.clear();
        for (int id = 0; id < c.achievements; ++id) g_GameRecord.achievements[id * 2] = {};
        const CEndingMode ending(EndingVariant::Alternate);
        const std::size_t n = static_cast<std::size_t>(c.achievements) + 4;
        ASSERT_EQ(ending.Roll().size(), n);
        EXPECT_EQ(ending.Roll().back(), -1);
        EXPECT_EQ(ending.EndMs(), c.sections * 147700 + 96000);
        EXPECT_EQ(ending.PhaseTwoMs(), c.sections * 147700 + 26000);
        EXPECT_DOUBLE_EQ(ending.ScrollMsPerEntry(), (c.sections * 147700.0 + 73000) / static_cast<double>(n));
    }
}

TEST_F(EndingModeTest, TheRollIsSortedAndEnteringTheEndingAdvancesTheClock) {
    g_GameRecord.achievements[40] = {};
    g_GameRecord.achievements[3] = {};
    const std::int32_t clock = g_GameRecord.clock;
    EnterEnding();
    EXPECT_EQ(ending()->Roll(), (std::vector<std::int32_t>{3, 40, -1, -1, -1, -1}));
    EXPECT_EQ(g_GameRecord.clock, clock + 1);
}

TEST_F(EndingModeTest, TheEndOpensTheSaveQuestionAboveTheFadeToTheOpeningDemo) {
    EnterEnding();
    AdvanceMs(147700 + 96000 - 1);
    game_.Frame();
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    AdvanceMs(1);
    game_.Frame();
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, kTargetOpeningDemo);
    ASSERT_NE(g_MenuRoot.next, nullptr);
    // The fade waits under the open question, then runs once it is closed.
    game_.Frames(30);
    EXPECT_NE(ending(), nullptr);
    g_MenuRoot.next->Close();
    game_.Frames(30);
    EXPECT_NE(dynamic_cast<COPDemoMode*>(g_CurrentMode), nullptr);
}

TEST_F(EndingModeTest, TheAlternateEndingKeepsTheTitleMusicAndNeverStepsTheSections) {
    CEndingMode ending(EndingVariant::Alternate);
    EXPECT_EQ(g_BgmState.currentTrack, 35);
    for (int i = 0; i < 200; ++i) {
        AdvanceMs(1000);
        ending.Update();
    }
    EXPECT_EQ(ending.MusicState(), 0);
}

}  // namespace
}  // namespace qm
