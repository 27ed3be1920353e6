// What a change of map and the party check do in the running game: the
// chain banner of the last map does not follow the party, a party short of
// members counts its empty slots as fallen, and a lesson that reaches the
// village ends there with a new game.
#include <gtest/gtest.h>

#include <memory>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace map_change_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kOtherField = 6;
constexpr std::int32_t kVillage = 1;
constexpr std::uint32_t kLessonEntryLock = 0x400;

class MapChangeInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
    }
    void TearDown() override { test::ResetGlobals(); }

    test::GameHarness game_;
};

// A chain of three sliding in when the party leaves: the new map starts with
// no banner, and no frame on it draws the old count.
TEST_F(MapChangeInPlay, TheChainBannerEndsWithTheMapItWasEarnedOn) {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 20, false), 0);
    ASSERT_TRUE(game_.EnterMap(kField));
    g_MapMode.defeatChain = 3;
    g_MapMode.chainBannerCounter = 10;
    game_.Frame();
    ASSERT_NE(game_.device.FindText("3　Chain !!　"), nullptr) << "the banner shows on its own map";

    ASSERT_TRUE(game_.EnterMap(kOtherField));
    EXPECT_EQ(g_MapMode.chainBannerCounter, -1);
    game_.device.ClearRecord();
    game_.Frame();
    EXPECT_EQ(game_.device.FindText("3　Chain !!　"), nullptr);
}

// Five units stand for the party; a slot nobody fills is as good as fallen,
// for the count the members' last-stand strength and costs read as well as for
// the wipe-out.
TEST_F(MapChangeInPlay, APartyOfThreeCountsItsTwoEmptySlotsAmongTheFallen) {
    for (std::int32_t job = 0; job < 3; ++job) ASSERT_EQ(AddPartyMember(g_GameRecord, 20, job, 18, false), job);
    ASSERT_TRUE(game_.EnterMap(kField));
    game_.Frames(2);
    EXPECT_EQ(g_GameRecord.fallenCount, 2);

    g_GameRecord.party[1].hp.Set(0);
    game_.Frames(2);
    EXPECT_EQ(g_GameRecord.fallenCount, 3);
    EXPECT_EQ(g_MapMode.wipeOutCountdown, -1) << "two members still stand";
}

// A lesson whose map sends the party to the village is over: the game record
// starts a new game there, and that ends the tutorial, its lock with it.
TEST_F(MapChangeInPlay, ALessonThatReachesTheVillageEndsWithANewGame) {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 20, false), 0);
    ASSERT_TRUE(game_.EnterMap(kField));
    g_Tutorial = std::make_unique<CTutorial>();
    g_GameRecord.eventFlags[20] = 1;

    g_ModeChangeRequest.fadeCounter = 255;
    ChangeMap(kVillage, 0, 0);
    for (int i = 0; i < 120 && (g_ModeChangeRequest.pending || g_MapMode.areaNumber != kVillage); ++i) game_.Frame();
    ASSERT_EQ(g_MapMode.areaNumber, kVillage);
    EXPECT_EQ(g_Tutorial, nullptr);
    EXPECT_EQ(g_GameRecord.eventFlags[20], 0) << "a new game's record";
    EXPECT_EQ(g_GameRecord.party[0].inUse, 0);

    // A lesson's map would hold the party with its own entry and lock.
    game_.EnterMap(kField);
    EXPECT_EQ(g_MapMode.inputLock & kLessonEntryLock, 0u);
}

}  // namespace map_change_in_play
}  // namespace qm
