#include <gtest/gtest.h>

#include "field/map/MapMode.h"
#include "field/Tutorial.h"
#include "game/modes/Mode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "sound/GameSound.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

class TitleModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        game_.Click();  // the opening demo gives way to the title
        for (int i = 0; i < 20 && title() == nullptr; ++i) game_.Frame();
        ASSERT_NE(title(), nullptr);
    }
    void TearDown() override { g_AreaTable = {}; }

    static CTitleMode* title() { return dynamic_cast<CTitleMode*>(g_CurrentMode); }

    void MoveMouse(int x, int y) {
        game_.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
        game_.Frame();
    }

    test::GameHarness game_;  // first: its reset would empty the fixture's tables
    test::CatalogueFixture catalogue_;
};

TEST_F(TitleModeTest, NewGameFadesIntoTheMapWithTheChangeOnFrame20) {
    game_.Frames(40);  // the items have slid into place
    MoveMouse(520, 520);
    EXPECT_TRUE(title()->Items()[0].hovered);
    game_.MouseDown(0);
    game_.Frame();
    ASSERT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, 559);
    ASSERT_NE(g_NewGamePicture, nullptr);
    game_.Frames(19);
    EXPECT_NE(title(), nullptr);
    game_.Frame();
    EXPECT_EQ(g_CurrentMode, &g_MapMode);
    EXPECT_EQ(g_MapMode.areaNumber, 559);
}

// The new game's opening lies in a region with music of its own.
constexpr int kNewGamePlace = 559;
constexpr int kOpeningRegion = 20;
constexpr int kOpeningRegionTrack = 12;
constexpr int kNewGameTrack = 40;

void GiveTheNewGamePlaceItsRegionMusic() {
    g_AreaTable[kNewGamePlace].region = kOpeningRegion;
    g_RegionTable[kOpeningRegion].musicTrack = kOpeningRegionTrack;
}

TEST_F(TitleModeTest, NewGameOpeningPlaysItsOwnTrackOverTheRegionMusic) {
    GiveTheNewGamePlaceItsRegionMusic();
    game_.Frames(40);
    MoveMouse(520, 520);
    game_.MouseDown(0);
    game_.Frame();
    ASSERT_NE(g_NewGamePicture, nullptr);
    EXPECT_EQ(g_BgmState.currentTrack, kNewGameTrack);  // the region's music was asked for
    game_.MouseUp(0);
    game_.Frames(20);
    ASSERT_EQ(g_CurrentMode, &g_MapMode);
    // Any later music change of the opening still asks for the new game's track,
    // but silence stays silence.
    ChangeBgm(kOpeningRegionTrack, g_BgmState, 21);
    EXPECT_EQ(g_BgmState.currentTrack, kNewGameTrack);
    ChangeBgm(0, g_BgmState, 21);
    EXPECT_EQ(g_BgmState.currentTrack, 0);
}

TEST_F(TitleModeTest, WithoutTheNewGamePictureTheRegionTrackStands) {
    GiveTheNewGamePlaceItsRegionMusic();
    ASSERT_EQ(g_NewGamePicture, nullptr);
    EXPECT_EQ(g_BgmState.currentTrack, 35);  // the title's own
    ChangeMap(kNewGamePlace, 1, 0);
    EXPECT_EQ(g_BgmState.currentTrack, kOpeningRegionTrack);
}

TEST_F(TitleModeTest, AClickWhileSlidingHitsTheSlidPosition) {
    // In frame 2 of the title item 2 rests at x 400 but is drawn 60 pixels right.
    MoveMouse(430, 670);
    EXPECT_FALSE(title()->Items()[2].hovered);
    MoveMouse(470, 670);
    EXPECT_TRUE(title()->Items()[2].hovered);
}

TEST_F(TitleModeTest, ContinueOpensTheLoadMenuAndPausesTheTitle) {
    game_.Frames(40);
    MoveMouse(470, 600);
    game_.MouseDown(0);
    game_.Frame();
    ASSERT_NE(g_MenuRoot.next, nullptr);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    MoveMouse(520, 520);  // over item 0, but the title stands still under the menu
    EXPECT_FALSE(title()->Items()[0].hovered);
}

TEST_F(TitleModeTest, TutorialStartsWithFiveMembersOnItsMap) {
    game_.Frames(40);
    MoveMouse(420, 680);
    game_.MouseDown(0);
    game_.Frame();
    ASSERT_NE(g_Tutorial, nullptr);
    int members = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party) members += member.inUse;
    EXPECT_EQ(members, 5);
    EXPECT_EQ(g_GameRecord.party[1].playerJob, &g_PlayerJobTable[2]);
    EXPECT_EQ(g_ModeChangeRequest.target, 545);
    game_.Frames(20);
    EXPECT_EQ(g_MapMode.areaNumber, 545);
    EXPECT_NE(g_Tutorial, nullptr);  // a map change keeps the tutorial
}

}  // namespace
}  // namespace qm
