#include <gtest/gtest.h>

#include <array>

#include "PartyRig.h"
#include "game/character/OrderStatus.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/Membership.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

constexpr std::int32_t kOut = kOutOfReach;

class MembershipTest : public test::PartyRig {
protected:
    int Join(int job, std::int32_t level = 10, std::int32_t age = 18) {
        return AddPartyMember(record, level, job, age, false);
    }
    void SetOrders(int job, int rank, std::int32_t count) {
        record.orderCounts[static_cast<std::size_t>(job * 3 + rank)] = count;
    }
};

TEST_F(MembershipTest, OrderThresholdsByLevelOrdersHeldAndDiscount) {
    struct Case {
        std::int32_t level;
        std::array<std::int32_t, 3> held;  // orders of ranks 0, 1, 2 already given to the job
        std::array<int, 2> discountStates;  // order states switched on (-1 none)
        std::array<std::int32_t, 3> expected;
    } const cases[] = {
        {20, {0, 0, 0}, {-1, -1}, {53720, 242349, kOut}},
        {40, {0, 0, 0}, {-1, -1}, {43584, 196623, 589869}},
        {10, {0, 0, 0}, {-1, -1}, {60789, kOut, kOut}},
        {20, {0, 0, 0}, {56, -1}, {48348, 218114, kOut}},
        {40, {0, 0, 0}, {56, 57}, {30508, 137636, 412908}},
        // One order of each upper rank given: no first-order premium.
        {40, {0, 1, 1}, {-1, -1}, {43584, 124528, 373584}},
        // Many rank-2 orders make rank 2 cheap; rank 1 is kept at half of it.
        {40, {0, 0, 14}, {-1, -1}, {43584, 143832, 191776}},
        // From 15 orders a rank costs half its base; rank 0 kept at half of rank 1.
        {99, {0, 20, 3}, {57, -1}, {16000, 32000, 173280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " held " << c.held[1] << "/" << c.held[2]);
        record.orderStatus.states.fill(0);
        for (int state : c.discountStates)
            if (state >= 0) record.orderStatus.states[static_cast<std::size_t>(state)] = 1;
        for (int rank = 0; rank < 3; ++rank) SetOrders(test::kPlainJob, rank, c.held[static_cast<std::size_t>(rank)]);
        const auto thresholds = ComputeOrderThresholds(record, test::kPlainJob, c.level);
        EXPECT_EQ(thresholds, c.expected);
    }
}

TEST_F(MembershipTest, OrderCheckOffersOnlyTheHighestRankReached) {
    record.jobUnlocked[test::kPlainJob] = 1;
    CPersonalHistory card("勇者", 0, "", test::kPlainJob, 0, 1000, 40);
    record.roster = {card, card, card, card};
    record.roster[0].meritScore = 589869;  // rank 2 exactly at level 40
    record.roster[1].meritScore = 589868;  // just short of it: rank 1
    record.roster[2].meritScore = 43583;   // short of every rank
    record.roster[3].meritScore = 9999999;
    record.roster[3].jobId = -1;  // a card without a job earns nothing
    for (std::int32_t r = 0; r < 4; ++r) CheckOrderAward(record, r);
    const std::vector<test::OpenedMenu> expected = {{kGetOrderMenuId, 0 * 65536 + 3}, {kGetOrderMenuId, 1 * 65536 + 2}};
    EXPECT_EQ(menus, expected);

    menus.clear();
    record.jobUnlocked[test::kPlainJob] = 0;
    CheckOrderAward(record, 0);
    EXPECT_TRUE(menus.empty());
}

TEST_F(MembershipTest, JoiningEntersTheRosterAndStartsTheJobsYearCounter) {
    const std::int32_t clock = record.clock;
    const int slot = AddPartyMember(record, 12, test::kOtherKindJob, 20, true);
    ASSERT_EQ(slot, 0);
    const CPlayerCharacter& member = record.party[0];
    EXPECT_TRUE(member.inUse);
    EXPECT_EQ(member.historyIndex, 0);
    ASSERT_EQ(record.roster.size(), 1u);
    EXPECT_EQ(record.roster[0].name, member.name);
    EXPECT_EQ(record.roster[0].jobId, test::kOtherKindJob);
    EXPECT_EQ(record.roster[0].startYear, 1000);
    EXPECT_EQ(record.roster[0].birthYear, 980);  // joined at 20 in the year 1000
    EXPECT_EQ(RosterLevel(record.roster[0]), 12);
    EXPECT_EQ(record.clock, clock + 1);  // joining takes a tick
    EXPECT_EQ(record.counters[3], 1);     // the job's kind (3) starts counting years
    const std::vector<test::OpenedMenu> expected = {{kNewMemberStatusMenuId, 0}, {kNewMemberMenuId, 0}};
    EXPECT_EQ(menus, expected);

    const std::int32_t serial = record.nameSerial;
    EXPECT_EQ(Join(test::kMachineJob), 1);
    EXPECT_EQ(record.nameSerial, serial + 1);  // machines are numbered instead

    const std::int32_t before = record.clock;
    EXPECT_EQ(Join(test::kNoCardJob), 2);
    EXPECT_EQ(record.party[2].historyIndex, -1);
    EXPECT_EQ(record.roster.size(), 2u);
    EXPECT_EQ(record.clock, before);
}

// The automatic-equipment option puts the joining member's own job's
// bookmark on: option 1 its bookmark 0, option 2 its bookmark 3, others none.
TEST_F(MembershipTest, AutomaticEquipmentTakesTheJoiningJobsOwnBookmark) {
    constexpr std::int32_t kIronSword = 1;    // a sword like the job's plain one
    constexpr std::int32_t kBronzeSword = 0;  // the job's plain weapon
    constexpr std::size_t kWeaponSlot = 0;
    const auto onlyTheWeapon = [&](int job, int n, std::int32_t item) {
        CBookmarkEquipSet& saved = record.equipBookmarks[static_cast<std::size_t>(job * 4 + n)];
        saved.switches.fill(0);
        saved.switches[kWeaponSlot] = 1;
        saved.items[kWeaponSlot] = item;
    };
    // Job 0's bookmarks would take the weapon off: taking them is the fault.
    for (int n = 0; n < 4; ++n) onlyTheWeapon(test::kPlainJob, n, kNoItem);
    onlyTheWeapon(test::kOtherKindJob, 0, kIronSword);
    onlyTheWeapon(test::kOtherKindJob, 3, kIronSword);
    struct Case {
        std::int32_t option;
        std::int32_t weapon;
    } const cases[] = {{1, kIronSword}, {2, kIronSword}, {0, kBronzeSword}, {3, kBronzeSword}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option);
        record.OptionWord(7) = c.option;
        record.stock[kIronSword].Set(1);
        const int slot = Join(test::kOtherKindJob);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(record.party[static_cast<std::size_t>(slot)].equipment.items[kWeaponSlot], c.weapon);
        EXPECT_EQ(record.stock[kIronSword].Get(), c.weapon == kIronSword ? 0 : 1);
        RetireMember(record, slot, false, false);
    }
}

TEST_F(MembershipTest, AFullPartyTakesNoOne) {
    for (int i = 0; i < kPartySize; ++i) ASSERT_EQ(Join(test::kPlainJob), i);
    const auto roster = record.roster.size();
    const std::int32_t clock = record.clock;
    EXPECT_EQ(Join(test::kPlainJob), -1);
    EXPECT_EQ(record.roster.size(), roster);
    EXPECT_EQ(record.clock, clock);
}

TEST_F(MembershipTest, AMemberRetiredInTheFieldIsCheckedOnceForAnOrder) {
    record.jobUnlocked[test::kPlainJob] = 1;
    const int slot = Join(test::kPlainJob, 40);
    DepartFromVillage(record);
    ASSERT_EQ(record.pendingOrderChecks[0], 0);
    record.roster[0].meritScore = 600000;

    RetireMember(record, slot, true, false);
    EXPECT_FALSE(record.party[0].inUse);
    EXPECT_EQ(MenusOpened(kGetOrderMenuId), 1);
    EXPECT_EQ(menus.back(), (test::OpenedMenu{kRetireAfterMenuId, 0 * 2 + 0}));

    RetireExpiredMembers(record);
    EXPECT_EQ(MenusOpened(kGetOrderMenuId), 1);
    EXPECT_EQ(record.pendingOrderChecks[0], -1);
}

TEST_F(MembershipTest, OnReturnTheOldRetireAndWhoLeftOnTheWayIsChecked) {
    record.jobUnlocked[test::kPlainJob] = 1;
    Join(test::kPlainJob, 40, 18);  // roster 0, slot 0
    Join(test::kPlainJob, 40, 18);  // roster 1, slot 1
    DepartFromVillage(record);
    record.roster[0].meritScore = 600000;
    record.roster[1].meritScore = 600000;
    // Slot 0's member died on the way; a newcomer took the slot.
    record.party[0].LeaveParty(true);
    Join(test::kPlainJob, 40, 18);  // roster 2, slot 0
    // Slot 1's member has grown too old to go on.
    record.party[1].SetAge(30);
    menus.clear();

    RetireExpiredMembers(record);
    EXPECT_TRUE(record.party[0].inUse);
    EXPECT_FALSE(record.party[1].inUse);
    const std::vector<test::OpenedMenu> expected = {
        {kGetOrderMenuId, 1 * 65536 + 3}, {kRetireAfterMenuId, 1 * 2 + 1}, {kGetOrderMenuId, 0 * 65536 + 3}};
    EXPECT_EQ(menus, expected);
    EXPECT_EQ(record.pendingOrderChecks, (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(MembershipTest, UnlockingAJobOnce) {
    EXPECT_TRUE(UnlockJob(record, 7));
    EXPECT_TRUE(record.jobUnlocked[7]);
    EXPECT_TRUE(record.helpFlags[267]);
    EXPECT_EQ(menus, (std::vector<test::OpenedMenu>{{kNewJobMenuId, 7}}));
    EXPECT_FALSE(UnlockJob(record, 7));
    EXPECT_EQ(menus.size(), 1u);
}

}  // namespace
}  // namespace qm
