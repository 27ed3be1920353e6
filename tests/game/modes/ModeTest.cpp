#include <gtest/gtest.h>

#include "field/map/MapMode.h"
#include "field/Tutorial.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "sound/GameSound.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

// Places 10 and 11 lie in the village region 1, place 20 in the forest
// region 2, place 30 in the mine region 3.
class ModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        g_ModeChangeRequest.fadeCounter = 255;  // as once a heap mode shows: no fade is running
        g_AreaTable[10].region = 1;
        g_AreaTable[11].region = 1;
        g_AreaTable[20].region = 2;
        g_AreaTable[30].region = 3;
        // Rows of the test's own, whatever the real regions 1..4 are.
        for (std::size_t region = 1; region <= 4; ++region) g_RegionTable[region] = CRegionData();
        g_RegionTable[1].village = 1;
        g_RegionTable[1].musicTrack = 7;
        g_RegionTable[2].musicTrack = 9;
        // A party on the maps: an empty one counts as wiped out, and its menu would stop the fades.
        ASSERT_GE(AddPartyMember(g_GameRecord, 1, 0, 20, false), 0);
    }

    // Runs frames until no change is pending (at most one fade).
    void FinishFade() {
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game_.Frame();
        ASSERT_FALSE(g_ModeChangeRequest.pending);
    }

    // Moves to a map through a full fade.
    void MoveTo(int place, int from) {
        ChangeMap(place, from, 0);
        FinishFade();
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;  // puts back the places and regions set up here
};

TEST_F(ModeTest, TitleChangeDeletesTheHeapModeInTheDarkestFrameAndShowsTheTitleAtOnce) {
    const CMode* demo = HeapMode();
    ChangeMap(kTargetTitle, 0, 0);
    game_.Frames(19);
    EXPECT_EQ(g_CurrentMode, demo);
    game_.Frame();
    EXPECT_NE(dynamic_cast<CTitleMode*>(g_CurrentMode), nullptr);
    EXPECT_EQ(g_CurrentMode, HeapMode());
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 255);
}

TEST_F(ModeTest, AMapChangeEntersTheMapMidFadeAndLeavesNoHeapMode) {
    ChangeMap(20, 10, 3);
    game_.Frames(19);
    EXPECT_NE(dynamic_cast<COPDemoMode*>(g_CurrentMode), nullptr);
    game_.Frame();
    EXPECT_EQ(g_CurrentMode, &g_MapMode);
    EXPECT_EQ(HeapMode(), nullptr);
    EXPECT_EQ(g_MapMode.areaNumber, 20);
    EXPECT_TRUE(g_ModeChangeRequest.pending);  // it brightens again
    FinishFade();
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 41);
}

TEST_F(ModeTest, AMapChangeDuringTheFadeInIsCarriedOutInTheNextFrameOnce) {
    MoveTo(20, 10);
    ChangeMap(30, 20, 0);
    game_.Frames(25);  // into the fade-in
    ChangeMap(11, 30, 0);
    EXPECT_TRUE(g_ModeChangeRequest.quickChange);
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 19);
    g_MapMode.areaNumber = -1;
    game_.Frame();
    EXPECT_EQ(g_MapMode.areaNumber, 11);
    // The rest of the fade does not enter the map again.
    g_MapMode.areaNumber = -1;
    FinishFade();
    EXPECT_EQ(g_MapMode.areaNumber, -1);
}

TEST_F(ModeTest, AHeapModeChangeAfterAQuickChangeTakesTheFullFade) {
    MoveTo(20, 10);
    ChangeMap(30, 20, 0);
    game_.Frames(25);
    ChangeMap(11, 30, 0);
    FinishFade();
    ChangeMap(kTargetTitle, 11, 0);
    game_.Frames(19);
    EXPECT_EQ(g_CurrentMode, &g_MapMode);
    game_.Frame();
    EXPECT_NE(dynamic_cast<CTitleMode*>(g_CurrentMode), nullptr);
}

TEST_F(ModeTest, VillageAndRegionHooksFollowTheRegionsCrossed) {
    struct Case {
        const char* what;
        int from, to;
        bool regionChanged, villageChanged;
        int music;       // track asked for
        bool departed;   // the spoils were emptied
        int markAfter;   // a return sets the returned mark, a save clears it
    };
    // The mark starts at 2, which neither a return (1) nor a save (0) leaves.
    // The spoils hold too little experience for the return-to-village menu,
    // so coming home runs on at once. Once the map runs in a village, its
    // frame answers a set mark with the autosave, which clears it.
    const Case cases[] = {
        {"setting out", 10, 20, true, true, 9, true, 0},  // departing saves too
        {"coming home", 20, 10, true, true, 7, false, 0},
        {"within the village", 10, 11, false, false, 7, false, 0},
        {"between two wilds", 20, 30, true, false, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_GameRecord.returnedMark = 2;
        g_GameRecord.mapModeBytes[0] = 0;
        g_GameRecord.spoilsBag.total.Set(0.25);
        ChangeMap(c.to, c.from, 0);
        EXPECT_EQ(g_ModeChangeRequest.regionChanged, c.regionChanged);
        EXPECT_EQ(g_ModeChangeRequest.villageChanged, c.villageChanged);
        EXPECT_EQ(g_GameRecord.mapModeBytes[0], c.regionChanged ? 1 : 0);  // the region was entered
        EXPECT_EQ(g_BgmState.currentTrack, c.music);
        FinishFade();
        EXPECT_EQ(g_MapMode.areaNumber, c.to);
        EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), c.departed ? 0 : 0.25);
        EXPECT_EQ(g_GameRecord.returnedMark, c.markAfter);
    }
}

// Two village regions: the move neither sets out (the spoils stay) nor comes
// home (the mark is not set), but it saves, which clears the returned mark.
TEST_F(ModeTest, ReachingAnotherVillageSavesWithoutSettingOutOrComingHome) {
    g_AreaTable[40].region = 4;
    g_RegionTable[4].village = 1;
    g_GameRecord.returnedMark = 1;  // home since the last save
    g_GameRecord.spoilsBag.total.Set(5);

    ChangeMap(40, 10, 0);
    EXPECT_TRUE(g_ModeChangeRequest.regionChanged);
    EXPECT_FALSE(g_ModeChangeRequest.villageChanged);
    EXPECT_EQ(g_GameRecord.mapModeBytes[0], 1);  // region 4 entered
    FinishFade();

    EXPECT_EQ(g_MapMode.areaNumber, 40);
    EXPECT_EQ(g_GameRecord.returnedMark, 0) << "no save cleared the mark";
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 5) << "the spoils were emptied as on setting out";
}

TEST_F(ModeTest, OnlyAChangeToTheOpeningDemoEndsTheTutorial) {
    g_Tutorial = std::make_unique<CTutorial>();
    MoveTo(20, 10);
    ChangeMap(kTargetTitle, 20, 0);
    FinishFade();
    EXPECT_NE(g_Tutorial, nullptr);
    ChangeMap(kTargetOpeningDemo, 20, 0);
    FinishFade();
    EXPECT_EQ(g_Tutorial, nullptr);
    EXPECT_NE(dynamic_cast<COPDemoMode*>(g_CurrentMode), nullptr);
}

TEST_F(ModeTest, UnknownTargetsAndPlacesChangeNothingHarmful) {
    ChangeMap(-4, 0, 0);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    game_.Frames(30);
    EXPECT_NE(dynamic_cast<COPDemoMode*>(g_CurrentMode), nullptr);
    // A place outside the place table belongs to no region: no hooks, no music change.
    MoveTo(5000, -7);
    EXPECT_EQ(g_CurrentMode, &g_MapMode);
    EXPECT_FALSE(g_ModeChangeRequest.regionChanged);
}

}  // namespace
}  // namespace qm
