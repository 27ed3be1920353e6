#include <gtest/gtest.h>

#include <tuple>

#include "PartyRig.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/LogCapture.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

// Job 3's list: 40 costs 100 / 200 / 300; 41 has one level; 42's levels cost
// 0 / 200 / 300; 43's third level is esoteric; 44 is esoteric from the first.
constexpr int kJob = 3;
enum Entry { kBought, kOneLevel, kFreeFirst, kEsotericThird, kEsoteric };

class JobSkillsTest : public test::PartyRig {
protected:
    JobSkillsTest() {
        g_PlayerJobTable[kJob].skills = {{40, {100, 200, 300}},
                                         {41, {50, -1, -1}},
                                         {42, {0, 200, 300}},
                                         {43, {100, 200, kEsotericCost}},
                                         {44, {kEsotericCost, kEsotericCost, kEsotericCost}}};
        record.skillLevels[kJob].assign(5, CNumber());
        record.jobUnlocked[kJob] = 1;
    }

    int Level(int entry) const { return static_cast<int>(record.skillLevels[kJob][static_cast<std::size_t>(entry)].Get()); }
    void SetLevel(int entry, int level) { record.skillLevels[kJob][static_cast<std::size_t>(entry)].Set(level); }
    double Cp() const { return record.village.cp[kJob].Get(); }
    void SetCp(double cp) { record.village.cp[kJob].Set(cp); }
};

TEST_F(JobSkillsTest, LearningPaysTheLevelsCost) {
    struct Case {
        const char* what;
        int entry;
        int levelBefore;
        double cp;
        bool learned;
        double cpAfter;
    } const cases[] = {
        {"just below the cost", kBought, 1, 199, false, 199},
        {"exactly the cost", kBought, 1, 200, true, 0},
        {"above the cost", kBought, 2, 1000, true, 700},
        {"at level 3", kBought, 3, 5000, false, 5000},
        {"unlimited CP", kBought, 0, 99995, true, 99995},
        {"at the limit, still counted", kBought, 0, 99990, true, 99890},
        {"a level the skill does not have", kOneLevel, 1, 5000, false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevel(c.entry, c.levelBefore);
        SetCp(c.cp);
        EXPECT_EQ(LearnSkill(record, kJob, c.entry, true), c.learned);
        EXPECT_EQ(Level(c.entry), c.levelBefore + (c.learned ? 1 : 0));
        EXPECT_EQ(Cp(), c.cpAfter);
    }
    SetLevel(kBought, 0);
    SetCp(0);
    EXPECT_TRUE(LearnSkill(record, kJob, kBought, false));  // an event teaches it for nothing
    EXPECT_EQ(Cp(), 0);
}

TEST_F(JobSkillsTest, LearningSetsTheLevelInTheJobsTactics) {
    const auto rule = [](std::int32_t action, std::int32_t value) {
        return TacticsSlot{.enabled = 1, .condition = 1, .target = 1, .action = action, .value = value};
    };
    record.jobTactics[kJob].slots[0] = rule(40, 1);
    record.jobTactics[kJob].slots[1] = rule(42, 1);
    record.bookmarkTactics[kJob * 4 + 3].slots[5] = rule(40, 1);
    record.bookmarkTactics[(kJob + 1) * 4].slots[0] = rule(40, 1);  // another job's
    SetLevel(kBought, 1);
    SetCp(1000);
    ASSERT_TRUE(LearnSkill(record, kJob, kBought, true));
    EXPECT_EQ(record.jobTactics[kJob].slots[0].value, 2);
    EXPECT_EQ(record.jobTactics[kJob].slots[1].value, 1);
    EXPECT_EQ(record.bookmarkTactics[kJob * 4 + 3].slots[5].value, 2);
    EXPECT_EQ(record.bookmarkTactics[(kJob + 1) * 4].slots[0].value, 1);
    EXPECT_TRUE(record.skillsSeen[40]);
}

TEST_F(JobSkillsTest, ForgettingRefundsOnlyWhatWasPaid) {
    struct Case {
        int entry;
        int learned;
        std::int32_t refund;
        int levelAfter;
    } const cases[] = {
        {kBought, 3, 600, 0},
        {kBought, 2, 300, 0},
        {kFreeFirst, 3, 500, 1},      // the free first level stays
        {kEsotericThird, 3, 0, 3},    // taught by an item: kept, and what it stands on
        {kEsotericThird, 2, 300, 0},
        {kEsoteric, 1, 0, 1},
        {kOneLevel, 1, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " at level " << c.learned);
        for (int e = 0; e < 5; ++e) SetLevel(e, e == c.entry ? c.learned : 0);
        SetCp(10);
        EXPECT_EQ(ForgetMember(record, kJob, false), c.refund);
        EXPECT_EQ(Level(c.entry), c.learned);  // only counted
        EXPECT_EQ(ForgetMember(record, kJob, true), c.refund);
        EXPECT_EQ(Level(c.entry), c.levelAfter);
        EXPECT_EQ(Cp(), 10 + c.refund);
    }
}

TEST_F(JobSkillsTest, ForgettingTwiceCreatesNoCp) {
    SetCp(1000);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(LearnSkill(record, kJob, kEsotericThird, i < 2));  // 100 + 200, then the item's
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(LearnSkill(record, kJob, kFreeFirst, true));       // 0 + 200
    ASSERT_EQ(Cp(), 500);
    EXPECT_EQ(ForgetMember(record, kJob, true), 200);
    EXPECT_EQ(Cp(), 700);
    EXPECT_EQ(Level(kEsotericThird), 3);
    EXPECT_EQ(ForgetMember(record, kJob, true), 0);
    EXPECT_EQ(Cp(), 700);
}

// Forgetting takes the job's members' equipment off. A sword the stock could
// not take back (held 999 times more) keeps the whole forgetting from
// happening: the skills, the sword and the stock stay as they were.
TEST_F(JobSkillsTest, ForgettingNeverLosesACopyOfTheEquipment) {
    constexpr std::int32_t kSword = 0;
    for (const int held : {998, 999}) {
        SCOPED_TRACE(held);
        const int slot = AddPartyMember(record, 10, kJob, 20, false);
        ASSERT_GE(slot, 0);
        CPlayerCharacter& member = record.party[static_cast<std::size_t>(slot)];
        member.equipment.items.fill(kNoItem);
        member.equipment.items[0] = kSword;
        record.stock[kSword].Set(held);
        EXPECT_EQ(member.CanUnequipAll(), held == 998);
        SetLevel(kBought, 1);
        ForgetMember(record, kJob, true);
        EXPECT_EQ(member.equipment.items[0], held == 998 ? kNoItem : kSword);
        EXPECT_EQ(record.stock[kSword].Get(), 999);
        EXPECT_EQ(Level(kBought), held == 998 ? 0 : 1);
        member.inUse = 0;
    }
}

// The forget menu warns that tactics and equipment are all reset: the job's
// own tactics go back to what a new game gives it (its first skill's rule),
// the bookmark sets are emptied.
TEST_F(JobSkillsTest, ForgettingClearsTheJobsBookmarksAndTactics) {
    record.bookmarkTactics[kJob * 4 + 1].slots[0].action = 40;
    record.jobTactics[kJob].slots[0] = {.enabled = 1, .condition = 7, .target = 2, .action = 42, .value = 3};
    record.equipBookmarks[kJob * 4 + 2].items[0] = 5;
    record.jobTactics[kJob].slots[3].action = 40;
    SetLevel(kBought, 1);
    ForgetMember(record, kJob, true);
    EXPECT_EQ(record.bookmarkTactics[kJob * 4 + 1].slots[0].action, -1);
    EXPECT_EQ(record.equipBookmarks[kJob * 4 + 2].items[0], kNoItem);
    EXPECT_EQ(record.jobTactics[kJob].slots[3].action, -1);
    const TacticsSlot& rule = record.jobTactics[kJob].slots[0];
    EXPECT_EQ(std::tie(rule.enabled, rule.condition, rule.target, rule.action, rule.value),
              std::make_tuple(std::uint8_t{1}, 1, 1, 40, 1));
}

// Forgetting takes off the members' equipment; a worn item whose count is at
// 999 could not go back, so nothing is forgotten, paid or taken off.
TEST_F(JobSkillsTest, ForgettingChangesNothingWhileAWornItemWouldNotFitTheStock) {
    constexpr std::int32_t kSword = 1;
    ASSERT_EQ(AddPartyMember(record, 10, kJob, 20, false), 0);
    CPlayerCharacter& member = record.party[0];
    member.equipment.items[0] = kSword;
    member.equipment.items[6] = kSword;
    SetLevel(kBought, 2);
    SetCp(10);
    SetStockCount(record, kSword, 998);  // two would come back
    EXPECT_FALSE(JobEquipmentFitsStock(record, kJob));
    EXPECT_EQ(ForgetMember(record, kJob, true), 0);
    EXPECT_EQ(Level(kBought), 2);
    EXPECT_EQ(Cp(), 10);
    EXPECT_EQ(member.equipment.items[0], kSword);
    EXPECT_EQ(GetStockCount(record, kSword), 998);

    SetStockCount(record, kSword, 997);
    EXPECT_TRUE(JobEquipmentFitsStock(record, kJob));
    EXPECT_EQ(ForgetMember(record, kJob, true), 300);
    EXPECT_EQ(member.equipment.items[0], kNoItem);
    EXPECT_EQ(GetStockCount(record, kSword), 999);
}

TEST_F(JobSkillsTest, SeenFlagsOfASkillAndWhatItInflicts) {
    // Skill 300 inflicts statuses 1 and 3 (mask kind 0x200) and status 70 (kind 4).
    const ComSkillLevelDef level{.mpCost = 0, .values = {70, 100, 0, 10, 0, 0, 0b1010, 100, 0, 10, 0, 0}};
    g_ComSkillTable[300].Set(300, 0x100, 0, "試験技", 0x204, {level});
    MarkSkillSeen(record, 300, 0);
    EXPECT_FALSE(record.skillsSeen[300]);
    MarkSkillSeen(record, 300, 1);
    EXPECT_TRUE(record.skillsSeen[300]);
    EXPECT_TRUE(record.statusesSeen[1]);
    EXPECT_TRUE(record.statusesSeen[3]);
    EXPECT_FALSE(record.statusesSeen[2]);
    EXPECT_TRUE(record.statusesSeen[70]);
    // Auto skill 50 reveals the enemy status view, but the mark is worked out
    // before a skill is marked seen: it opens with the next skill seen.
    MarkSkillSeen(record, kFirstAutoSkillId + 50, 1);
    EXPECT_TRUE(record.autoSkillsSeen[50]);
    EXPECT_FALSE(record.enemyStatusMark);
    MarkSkillSeen(record, kFirstAutoSkillId + 50, 1);  // seen already: nothing worked out
    EXPECT_FALSE(record.enemyStatusMark);
    MarkSkillSeen(record, 300, 1);  // seen already, not forced
    EXPECT_FALSE(record.enemyStatusMark);
    MarkSkillSeen(record, 300, 1, 0);  // forced
    EXPECT_TRUE(record.enemyStatusMark);
}

TEST_F(JobSkillsTest, AnEsotericItemTeachesOneSkillPerCall) {
    constexpr std::int32_t kItem = kFirstEsotericItem + kJob;
    SetStockCount(record, kItem, 3);
    EXPECT_TRUE(CheckEsotericLearn(record, 0, false));
    EXPECT_EQ(Level(kEsoteric), 1);
    EXPECT_EQ(Level(kEsotericThird), 0);  // only a first level that is esoteric counts
    EXPECT_EQ(GetStockCount(record, kItem), 2);
    EXPECT_EQ(menus, (std::vector<test::OpenedMenu>{{kEsotericLearnMenuId, 44 * 65536 + kJob}}));
    EXPECT_FALSE(CheckEsotericLearn(record, 0, false));  // nothing left to teach
    EXPECT_EQ(GetStockCount(record, kItem), 2);
    // Forced for the first job, without its item.
    SetLevel(kEsoteric, 0);
    SetStockCount(record, kItem, 0);
    EXPECT_FALSE(CheckEsotericLearn(record, kJob + 1, true));
    EXPECT_TRUE(CheckEsotericLearn(record, kJob, true));
    EXPECT_EQ(GetStockCount(record, kItem), 0);
}

}  // namespace
}  // namespace qm
