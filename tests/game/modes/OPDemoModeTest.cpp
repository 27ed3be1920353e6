#include <gtest/gtest.h>

#include "field/Tutorial.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "sound/GameSound.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

class OPDemoModeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Start()); }
    static const COPDemoMode* demo() { return dynamic_cast<const COPDemoMode*>(g_CurrentMode); }
    test::GameHarness game_;
};

TEST_F(OPDemoModeTest, StartUpShowsTheDemoWithTheTitleMusic) {
    ASSERT_NE(demo(), nullptr);
    EXPECT_EQ(g_BgmState.currentTrack, 35);
}

TEST_F(OPDemoModeTest, AClickInTheFirstFrameLeadsToTheTitleThroughTheFade) {
    game_.MouseDown(0);
    game_.Frame();
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, kTargetTitle);
    game_.MouseUp(0);
    game_.Frames(20);
    EXPECT_NE(dynamic_cast<CTitleMode*>(g_CurrentMode), nullptr);
}

TEST_F(OPDemoModeTest, TheDemoRunsItsPagesAndAsksForTheTitleAtItsEnd) {
    game_.Frames(kDemoPageFrames);  // page 1: the village is marked
    ASSERT_NE(demo(), nullptr);
    EXPECT_EQ(demo()->Markers()[0].counter, 1);  // placed, then stepped in the same frame
    EXPECT_EQ(demo()->Markers()[0].x, 532);
    EXPECT_EQ(demo()->Arrows()[0].counter, -1);
    game_.Frames(kDemoPageFrames + 20);  // page 2: the first two arrows are out
    EXPECT_EQ(demo()->Arrows()[0].colour, 0xff2000u);
    EXPECT_GE(demo()->Arrows()[1].counter, 0);
    EXPECT_EQ(demo()->Arrows()[2].counter, -1);
    game_.Frames(kDemoPageFrames);  // page 3: every arrow fades out
    EXPECT_LT(demo()->Arrows()[0].counter, -1);
    game_.Frames(32);  // and is hidden once faded
    EXPECT_EQ(demo()->Arrows()[0].counter, -1);
    EXPECT_EQ(demo()->Arrows()[5].counter, -1);
    game_.Frames(kDemoFrames - demo()->Counter() - 1);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    game_.Frame();
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, kTargetTitle);
}

// Page 7 turns arrow 2 home and fades it out; page 8 fades it out again, so
// the hidden arrow shows once more and fades out a second time.
TEST_F(OPDemoModeTest, FadingAHiddenArrowShowsItFadingOutAgain) {
    const auto runTo = [this](int frame) { game_.Frames(frame - demo()->Counter()); };
    runTo(7 * kDemoPageFrames);
    ASSERT_NE(demo(), nullptr);
    EXPECT_EQ(demo()->Arrows()[1].counter, -31);  // set to -32, then stepped
    runTo(7 * kDemoPageFrames + 30);
    EXPECT_EQ(demo()->Arrows()[1].counter, -1);  // hidden
    runTo(8 * kDemoPageFrames - 1);
    EXPECT_EQ(demo()->Arrows()[1].counter, -1);
    runTo(8 * kDemoPageFrames);
    EXPECT_EQ(demo()->Arrows()[1].counter, -31);
    EXPECT_EQ(demo()->Markers()[0].counter, -31);  // the village marker fades with it
    runTo(8 * kDemoPageFrames + 30);
    EXPECT_EQ(demo()->Arrows()[1].counter, -1);
    EXPECT_EQ(demo()->Markers()[0].counter, -1);
}

TEST(MapArrowTrailColourTest, WhiteTurnsBlueThenFadesOut) {
    struct Case {
        int counter;
        Colour colour;
    };
    const Case cases[] = {
        {5, 0xffffffff}, {0, 0xffffffff}, {-32, 0xffffffff}, {-24, 0xff7f7fff},
        {-17, 0xff0f0fff}, {-16, 0xff0000ff}, {-8, 0x7f0000ff}, {-1, 0x0f0000ff},
    };
    for (const Case& c : cases) EXPECT_EQ(MapArrowTrailColour(c.counter, 32), c.colour) << c.counter;
}

TEST(MapMarkerTest, PlacingAMarkerEndsTheTutorial) {
    test::GameHarness game;
    g_Tutorial = std::make_unique<CTutorial>();
    CMapMarker marker;
    SetMapMarker(marker, 2, 556, 117);
    EXPECT_EQ(g_Tutorial, nullptr);
    EXPECT_EQ(marker.x, 586);
    EXPECT_EQ(marker.y, 67);
    EXPECT_EQ(marker.pictureRow, 512);
    EXPECT_EQ(marker.counter, 0);
}

}  // namespace
}  // namespace qm
