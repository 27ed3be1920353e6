#include <gtest/gtest.h>

#include "game/modes/EndingMode.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/sound/GGSound.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"
#include "support/GameHarness.h"
#include "support/ManualAudioDevice.h"
#include "support/AudioFixtures.h"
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

// The normal ending's music, checked every 64 frames: the last boss's music
// (sound 1) hands over to the ending theme (sound 2) once it reaches 86370 ms,
// the theme starting where the boss music stands past that (87000 - 86370 =
// 630 ms) and set there again at every check inside the section (88000 ->
// 1630 ms); past 90000 ms the boss music is let go and the state moves on by
// two, to 3. The theme hands over to the finale (sound 3) at 135710 ms in the
// same way and is let go past 142999 ms. No sound is mixed here, so each
// music stands where it was put.
TEST(EndingMusicTest, TheNormalEndingHandsTheMusicOnSectionBySection) {
    test::ManualSoundOutput output;
    test::GameHarness game;
    for (const char* name : {"data_r\\bgm\\36.ogg", "data_r\\bgm\\37.ogg", "data_r\\bgm\\38.ogg"})
        ASSERT_TRUE(WriteGameFile(name, test::OggVorbisFile(1, 8000, std::vector<float>(8000 * 145, 0.0f))));
    ASSERT_TRUE(game.Start());
    LoadBgm(kBossMusicNumber, 36, true);  // the last fight's music, as its map left it
    GGSound_Play(kBossMusicNumber, false);
    ChangeMap(kTargetEnding, 0, 0);
    game.Frames(20);
    const auto* ending = dynamic_cast<const CEndingMode*>(g_CurrentMode);
    ASSERT_NE(ending, nullptr);
    const auto at = [](int number) { return GGSound_GetPlayingTimeByMSec(static_cast<unsigned>(number)); };
    const struct {
        const char* what;
        int moved;              // the sound put at `position` before the check
        std::uint32_t position;
        int state;
        int next;               // the sound that takes over, and where it stands
        std::uint32_t nextAt;
    } steps[] = {
        {"before the section", kBossMusicNumber, 80000, 0, kEndingMusicNumber, 0},
        {"into the section", kBossMusicNumber, 87000, 1, kEndingMusicNumber, 630},
        {"further in", kBossMusicNumber, 88000, 1, kEndingMusicNumber, 1630},
        {"past its end", kBossMusicNumber, 90500, 3, kEndingMusicNumber, 4130},
        {"the theme before its section", kEndingMusicNumber, 130000, 3, kFinaleMusicNumber, 0},
        {"into the theme's section", kEndingMusicNumber, 136000, 4, kFinaleMusicNumber, 290},
        {"further in", kEndingMusicNumber, 137000, 4, kFinaleMusicNumber, 1290},
        {"past the theme's end", kEndingMusicNumber, 143500, 6, kFinaleMusicNumber, 7790},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        GGSound_SetPlayingTimeByMSec(static_cast<unsigned>(step.moved), step.position);
        game.Frames(64);
        EXPECT_EQ(ending->MusicState(), step.state);
        EXPECT_EQ(at(step.next), step.nextAt);
    }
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
