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

// n entries (the achievements and four blanks) take k = (3000 n - 73000) / 147700 + 1
// music sections of 147.7 s, at least one: the roll ends 96 s after them, its
// second phase starts 26 s after them, and the entries share T + 73 s. The
// ending is an achievement of its own, so the roll holds it too.
TEST_F(EndingModeTest, TheRollLastsWholeMusicSections) {
    struct Case {
        int achievements;
        std::uint32_t endMs, phaseTwoMs;
        double msPerEntry;
    };
    const Case cases[] = {
        {1, 243700, 173700, 220700.0 / 5},     // n 5: (15000 - 73000) / 147700 = 0, k 1, T 147700
        {69, 243700, 173700, 220700.0 / 73},   // n 73: 146000 / 147700 = 0, k 1
        {70, 391400, 321400, 368400.0 / 74},   // n 74: 149000 / 147700 = 1, k 2, T 295400
        {119, 539100, 469100, 516100.0 / 123}, // n 123: 296000 / 147700 = 2, k 3, T 443100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievements);
        g_GameRecord.achievements.clear();
        // The others held, then the ending's own (252) as it starts.
        for (int id = 0; id < c.achievements - 1; ++id) g_GameRecord.achievements[id * 2] = {};
        const CEndingMode ending(EndingVariant::Alternate);
        ASSERT_EQ(ending.Roll().size(), static_cast<std::size_t>(c.achievements) + 4);
        EXPECT_EQ(ending.Roll().back(), -1);
        EXPECT_EQ(ending.EndMs(), c.endMs);
        EXPECT_EQ(ending.PhaseTwoMs(), c.phaseTwoMs);
        EXPECT_DOUBLE_EQ(ending.ScrollMsPerEntry(), c.msPerEntry);
    }
}

TEST_F(EndingModeTest, TheRollIsSortedAndEnteringTheEndingAdvancesTheClock) {
    g_GameRecord.achievements[40] = {};
    g_GameRecord.achievements[3] = {};
    const std::int32_t clock = g_GameRecord.clock;
    EnterEnding();
    EXPECT_EQ(ending()->Roll(), (std::vector<std::int32_t>{3, 40, 252, -1, -1, -1, -1}));
    EXPECT_EQ(g_GameRecord.clock, clock + 1);
}

// A frame is a sixtieth of a second on the clock, so a roll of one section
// (147.7 s + 96 s = 243.7 s) ends 14622 frames after the frame that starts it.
TEST_F(EndingModeTest, TheEndOpensTheSaveQuestionAboveTheFadeToTheOpeningDemo) {
    ChangeMap(kTargetEnding, 0, 0);
    for (int i = 0; i < 20 && ending() == nullptr; ++i) game_.Frame();
    ASSERT_NE(ending(), nullptr);
    const std::int64_t started = game_.FrameCount();
    game_.drawing = false;  // the roll's pictures are not looked at
    game_.Frames(14621);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    game_.drawing = true;
    game_.Frame();
    EXPECT_EQ(game_.FrameCount() - started, 14622);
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
