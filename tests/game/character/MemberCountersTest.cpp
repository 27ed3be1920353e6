// A member's own counters (kills, heals and the like): each count goes up by
// one and tells the achievements of its kind the new total, crediting that
// member, and only members with a roster card keep them.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/DataTables.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

// From the achievement table: kind 72 reaches achievement 25 at 100 (5000
// points) and achievement 26 at 200.
constexpr std::int32_t kKills = 72;
constexpr std::int32_t kHundredKills = 25;
constexpr std::int32_t kHundredKillsPoints = 5000;
constexpr int kKillCounter = 0;

class MemberCountersTest : public ::testing::Test {
protected:
    MemberCountersTest() {
        test::ResetGlobals();
        InitAchievementTable();
        // Cards 0 and 1 are open; slots 2 and 4 hold their members, slot 1
        // a member of a job that keeps no card.
        for (int card = 0; card < 2; ++card) g_GameRecord.roster.emplace_back("member", card, "", 0, 0, 1000, 10);
        Join(2, 0);
        Join(4, 1);
        Join(1, -1);
    }
    ~MemberCountersTest() override { test::ResetGlobals(); }

    static CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static const CPersonalHistory& Card(int card) { return g_GameRecord.roster[static_cast<std::size_t>(card)]; }
    static void Join(int slot, std::int32_t card) {
        CPlayerCharacter& member = Member(slot);
        member.inUse = 1;
        member.partySlot = slot;
        member.historyIndex = card;
    }
    static double Kills(int slot) { return Member(slot).values[kKillCounter].Get(); }

    test::CatalogueSnapshot tables_;
};

TEST_F(MemberCountersTest, ACountReachingAThresholdCreditsOnlyThatMember) {
    Member(2).values[kKillCounter].Set(98);
    Member(2).CountRecord(kKillCounter, kKills);
    EXPECT_EQ(Kills(2), 99);
    EXPECT_TRUE(g_GameRecord.achievements.empty());

    Member(2).CountRecord(kKillCounter, kKills);
    EXPECT_EQ(Kills(2), 100);
    EXPECT_EQ(g_GameRecord.achievements.count(kHundredKills), 1u);
    EXPECT_EQ(Card(0).results.count(kHundredKills), 1u);
    EXPECT_EQ(Card(0).meritScore, kHundredKillsPoints);
    // The event names its member: the rest of the party earns nothing.
    EXPECT_TRUE(Card(1).results.empty());
    EXPECT_EQ(Card(1).meritScore, 0);
}

TEST_F(MemberCountersTest, AMemberReachingAThresholdAfterAnotherIsCreditedToo) {
    Member(2).values[kKillCounter].Set(99);
    Member(4).values[kKillCounter].Set(99);
    Member(2).CountRecord(kKillCounter, kKills);
    Member(4).CountRecord(kKillCounter, kKills);
    EXPECT_EQ(Card(0).meritScore, kHundredKillsPoints);
    EXPECT_EQ(Card(1).meritScore, kHundredKillsPoints);
    EXPECT_EQ(g_GameRecord.achievements.size(), 1u);
}

TEST_F(MemberCountersTest, OnlyAMembersOwnCountersWithARosterCardCount) {
    Member(1).values[kKillCounter].Set(99);
    Member(1).CountRecord(kKillCounter, kKills);
    EXPECT_EQ(Kills(1), 99);
    // A card index past the roster is no card either.
    Member(1).historyIndex = 5;
    Member(1).CountRecord(kKillCounter, kKills);
    EXPECT_EQ(Kills(1), 99);

    Member(2).values[kKillCounter].Set(99);
    Member(2).CountRecord(-1, kKills);
    Member(2).CountRecord(kMemberValueCount, kKills);
    EXPECT_EQ(Kills(2), 99);
    EXPECT_TRUE(g_GameRecord.achievements.empty());
}

}  // namespace
}  // namespace qm
