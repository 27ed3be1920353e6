// Achievement events: exact and up-to lookups, each achievement recorded and
// announced once, the members credited by each achievement's own mask, merit
// only for members still in the party, and nothing while the tutorial runs.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "app/FrameDriver.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "support/CatalogueFixture.h"
#include "ui/InformationWindow.h"

namespace qm {
namespace {

// Ids and points from the achievement table.
constexpr std::int32_t kFirstWipeOut = 189, kFiveWipeOuts = 190, kTenWipeOuts = 191;  // kind 22: 1, 5, 10; 1 point
constexpr std::int32_t kNewYear = 8;       // kind 3, value 1; 100 points
constexpr std::int32_t kWiseElder = 18;    // kind 71, value 3; 10,000 points
constexpr std::int32_t kHundredDefeats = 1;  // kind 1, value 100

bool g_tutorial = false;
std::vector<std::pair<int, std::int32_t>> g_meritShown;

class AchievementEventsTest : public ::testing::Test {
protected:
    AchievementEventsTest() {
        InitAchievementTable();
        ResetInformationWindows();
        g_tutorial = false;
        g_meritShown.clear();
        SetAchievementFieldLinks({
            .tutorialRunning = [] { return g_tutorial; },
            .showMerit = [](int slot, std::int32_t points) { g_meritShown.emplace_back(slot, points); },
        });
        SetRecordMapLinks({.currentPlace = [] { return std::int32_t{61}; }});
        record->clock = 43200;
        record->village.level.Set(7);
        // Slots 0, 1 and 3 hold members with roster cards 0, 1 and 3 (levels
        // 12, 20 and 40); card 2 belongs to someone who left slot 2.
        for (int card = 0; card < 4; ++card)
            record->roster.emplace_back("member", card, "", 0, 980, 1000, 10 + 10 * card + (card == 0 ? 2 : 0));
        record->roster[2].endYear = 1001;
        for (int slot : {0, 1, 3}) Join(slot, slot);
    }
    ~AchievementEventsTest() override {
        LinkLayers();  // the links as start-up leaves them
        ResetInformationWindows();
        g_AchievementTable = {};
        g_AchievementTriggers.clear();
    }

    void Join(int slot, std::int32_t card) {
        CPlayerCharacter& member = record->party[static_cast<std::size_t>(slot)];
        member.inUse = 1;
        member.historyIndex = card;
    }
    const CPersonalHistory& Card(int card) const { return record->roster[static_cast<std::size_t>(card)]; }
    std::deque<std::int32_t> Announced() const { return g_AchievementNotice.queue; }

    test::CatalogueSnapshot catalogue_;
    std::unique_ptr<CGameRecord> record = std::make_unique<CGameRecord>();
};

TEST_F(AchievementEventsTest, AnExactEventReachesOnlyItsOwnKey) {
    NotifyAchievementEvent(*record, 1, 99);  // no achievement at 99
    EXPECT_TRUE(record->achievements.empty());
    NotifyAchievementEvent(*record, 1, 100);
    ASSERT_EQ(record->achievements.size(), 1u);
    const AchievementEntry& entry = record->achievements.at(kHundredDefeats);
    EXPECT_EQ(entry.clock.Get(), 43200);
    EXPECT_EQ(entry.value.Get(), 7);  // the village level
    EXPECT_EQ(Announced(), (std::deque<std::int32_t>{kHundredDefeats}));
}

TEST_F(AchievementEventsTest, AnUpToEventReachesEachThresholdOnceAndRepeatingAddsNothing) {
    NotifyAchievementTotal(*record, 22, 7);
    EXPECT_EQ(record->achievements.size(), 2u);
    EXPECT_EQ(Announced(), (std::deque<std::int32_t>{kFirstWipeOut, kFiveWipeOuts}));
    NotifyAchievementTotal(*record, 22, 7);
    EXPECT_EQ(Announced().size(), 2u);
    NotifyAchievementTotal(*record, 22, 10);
    EXPECT_EQ(Announced(), (std::deque<std::int32_t>{kFirstWipeOut, kFiveWipeOuts, kTenWipeOuts}));
    // The cards were credited once each: 1 point an achievement.
    EXPECT_EQ(Card(0).meritScore, 3);
}

TEST_F(AchievementEventsTest, ATotalTooLargeForTheKeyReachesEveryThresholdInsteadOfWrapping) {
    // 0x1000005 would wrap round to 5: only the first defeat.
    NotifyAchievementTotal(*record, 1, 0x1000005);
    EXPECT_EQ(record->achievements.size(), 7u);  // every kind-1 achievement, 1 up to 30,000 defeats
    NotifyAchievementTotal(*record, 3, -1);
    NotifyAchievementEvent(*record, 61, -1);
    EXPECT_EQ(record->achievements.size(), 7u);
}

TEST_F(AchievementEventsTest, NothingCountsWhileTheTutorialRuns) {
    g_tutorial = true;
    NotifyAchievementEvent(*record, 3, 1);
    NotifyAchievementTotal(*record, 22, 100);
    EXPECT_TRUE(record->achievements.empty());
    EXPECT_TRUE(Announced().empty());
    EXPECT_EQ(Card(0).meritScore, 0);
}

TEST_F(AchievementEventsTest, TheEndingIsRecordedButNeverAnnounced) {
    NotifyAchievementEvent(*record, 127, 0);
    EXPECT_EQ(record->achievements.count(252), 1u);
    EXPECT_TRUE(Announced().empty());
}

TEST_F(AchievementEventsTest, ANewAchievementCreditsTheWholePartyButOnlyMembersStillPresent) {
    NotifyAchievementEvent(*record, 3, 1);
    EXPECT_EQ(Card(0).meritScore, 100);
    EXPECT_EQ(Card(1).meritScore, 100);
    EXPECT_EQ(Card(3).meritScore, 100);
    EXPECT_EQ(Card(2).meritScore, 0);  // left the party
    EXPECT_TRUE(Card(2).results.empty());
    ASSERT_EQ(Card(3).results.count(kNewYear), 1u);
    EXPECT_EQ(Card(3).results.at(kNewYear).value.Get(), 40);  // the member's level
    EXPECT_EQ(g_meritShown, (std::vector<std::pair<int, std::int32_t>>{{0, 100}, {1, 100}, {3, 100}}));

    // A card still open but whose slot is empty earns nothing either.
    record->party[1].inUse = 0;
    NotifyAchievementTotal(*record, 22, 1);
    EXPECT_EQ(Card(1).results.count(kFirstWipeOut), 0u);
}

TEST_F(AchievementEventsTest, AnAchievementReachedBeforeCreditsAgainOnlyWhenTheEventSaysSo) {
    NotifyAchievementEvent(*record, 71, 3, {.memberMask = 1 << 0, .meritForAll = true});
    EXPECT_EQ(Card(0).meritScore, 10000);
    EXPECT_EQ(Card(1).meritScore, 0);

    NotifyAchievementEvent(*record, 71, 3, {.memberMask = 1 << 1});
    EXPECT_EQ(Card(1).meritScore, 0);
    NotifyAchievementEvent(*record, 71, 3, {.memberMask = 1 << 1 | 1 << 0, .meritForAll = true});
    EXPECT_EQ(Card(1).meritScore, 10000);
    EXPECT_EQ(Card(0).meritScore, 10000);  // once per member and achievement
    EXPECT_EQ(Announced(), (std::deque<std::int32_t>{kWiseElder}));
}

TEST_F(AchievementEventsTest, EachAchievementIsCreditedByItsOwnMask) {
    // The first wipe-out was reached before; five wipe-outs are new. The one
    // reached before credits nobody, and that must not widen the new one's
    // credit from slot 0 to the whole party.
    NotifyAchievementTotal(*record, 22, 1, {.memberMask = 1 << 3});
    NotifyAchievementTotal(*record, 22, 5, {.memberMask = 1 << 0});
    EXPECT_EQ(Card(0).results.count(kFiveWipeOuts), 1u);
    EXPECT_EQ(Card(1).results.count(kFiveWipeOuts), 0u);
    EXPECT_EQ(Card(3).results.count(kFiveWipeOuts), 0u);
    EXPECT_EQ(Card(0).results.count(kFirstWipeOut), 0u);
}

TEST_F(AchievementEventsTest, AZeroPointAchievementIsRecordedWithoutMerit) {
    EXPECT_TRUE(AwardMeritPoints(*record, kJoinedPartyAchievementId, 0, 0));
    EXPECT_EQ(Card(0).results.count(kJoinedPartyAchievementId), 1u);
    EXPECT_EQ(Card(0).meritScore, 0);
    EXPECT_TRUE(g_meritShown.empty());
    EXPECT_FALSE(AwardMeritPoints(*record, kJoinedPartyAchievementId, 0, 0));

    // A death is recorded with the place; a card out of range or closed gets nothing.
    EXPECT_TRUE(AwardMeritPoints(*record, kDiedAchievementId, 1, 1));
    EXPECT_EQ(Card(1).results.at(kDiedAchievementId).value.Get(), 61);
    EXPECT_FALSE(AwardMeritPoints(*record, kDiedAchievementId, -1, 2));
    EXPECT_FALSE(AwardMeritPoints(*record, kDiedAchievementId, -1, -1));
    EXPECT_FALSE(AwardMeritPoints(*record, kDiedAchievementId, -1, 4));
}

// A score read from a save may be any int: the sum never overflows, and a
// score at the top stays there.
TEST_F(AchievementEventsTest, MeritAddsUpWithoutOverflowFromAnyScore) {
    const struct {
        std::int32_t before;
        std::int32_t after;  // with the new year's 100 points
    } cases[] = {
        {-2147483647 - 1, -2147483548}, {-5, 95}, {2147483547, 2147483647}, {2147483600, 2147483647},
        {2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        record->roster[0].meritScore = c.before;
        record->roster[0].results.clear();
        EXPECT_TRUE(AwardMeritPoints(*record, kNewYear, 0, 0));
        EXPECT_EQ(Card(0).meritScore, c.after);
    }
}

TEST_F(AchievementEventsTest, RecordAchievementKeepsTheFirstEntry) {
    AchievementMap map;
    EXPECT_TRUE(RecordAchievement(map, 5, 100, 3, 1));
    EXPECT_FALSE(RecordAchievement(map, 5, 200, 9, 0));
    EXPECT_EQ(map.at(5).clock.Get(), 100);
    EXPECT_EQ(map.at(5).value.Get(), 3);
    EXPECT_EQ(map.at(5).flag, 1);
}

}  // namespace
}  // namespace qm
