/*
 * Checks the conditions that decide when a macro schedule fires and whom a macro picks: percentage
 * and time choices, the members mask and the numbered triggers. The tests build their own game
 * record, fill its party through Join and describe the map through a fake that links itself as the
 * macro map. SelectMembers and ScheduleTrigger answer from both, so a test that changes a member
 * may have to change the matching unit too.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "FakeMacroMap.h"
#include "game/catalogue/JobData.h"
#include "game/macro/MacroConditions.h"
#include "game/record/GameRecord.h"

namespace qm {
namespace {

// Ratio choice ids of the full list.
constexpr int kNotChosen = 0;
// The ids run in two groups: n asks for at least 10 * n percent and 10 + n for less than that, so
// 5 is at least 50 and 15 is below 50.
constexpr int kAtLeast10 = 1;
constexpr int kAtLeast50 = 5;
constexpr int kAtLeast90 = 9;
constexpr int kFull = 10;
constexpr int kBelow50 = 15;
constexpr int kBelow100 = 20;

// Bits 0 to 4 of a members parameter are party slots, and job j is bit 5 + j. Job 24 therefore
// sits at bit 29, while bit 30 is the filter for members in action and not a job 25.
constexpr std::int64_t kJobBit0 = 1ll << 5;

class MacroConditionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int j = 0; j < 8; ++j) jobs_[static_cast<std::size_t>(j)].id = j;
        map_.PlaceAll();
    }

    // Slot `slot` holds a member of `job` with `hp` of `maxHp`, which its
    // unit on the map has too.
    CPlayerCharacter& Join(int slot, int job, double hp = 100, double maxHp = 100) {
        CPlayerCharacter& m = record_->party[static_cast<std::size_t>(slot)];
        m.inUse = 1;
        m.jobRecord = &jobs_[static_cast<std::size_t>(job)];
        m.hp.Set(hp);
        m.maxHp.Set(maxHp);
        map_.units[static_cast<std::size_t>(slot)].maxHp = static_cast<std::int64_t>(maxHp);
        return m;
    }

    CSchedule Schedule(int type, std::int64_t first, std::int64_t second) const {
        CSchedule s;
        s.function = type;
        s.firstParameter = first;
        s.secondParameter = second;
        return s;
    }

    std::unique_ptr<CGameRecord> record_ = std::make_unique<CGameRecord>();
    std::array<CJobData, 8> jobs_;
    test::FakeMacroMap map_;
};

TEST(MacroRatioTest, ChoicesCompareThePercentage) {
    struct Case {
        std::int64_t ratio;
        std::int64_t percentage;
        bool passes;
    };
    // 45 and 50 lie on either side of one limit: 50 passes at-least-50 and fails below-50. Ids
    // outside the list fail, and the last row would pass as id 1 if the ratio were cut to 32 bits.
    const Case cases[] = {
        {kBelow50, 45, true},   {kAtLeast50, 45, false}, {kAtLeast50, 50, true},  {kBelow50, 50, false},
        {kFull, 100, true},     {kFull, 99, false},      {kBelow100, 99, true},   {kBelow100, 100, false},
        {kAtLeast10, 10, true}, {kAtLeast10, 9, false},  {kNotChosen, 100, false}, {kNotChosen, 0, false},
        {21, 50, false},        {-1, 50, false},         {1ll << 32 | kAtLeast10, 50, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RatioTest(c.ratio, c.percentage), c.passes) << c.ratio << " " << c.percentage;
}

TEST(MacroTimeTest, ChoicesAreMinutesInFrames) {
    struct Case {
        std::int64_t choice;
        std::int32_t frames;
    };
    // At 60 frames a second a minute is 3600 frames, so choice 5, one hour, is 216000. A choice
    // outside 0 to 11 gives -1; the last one would turn into choice 0 if cut to 32 bits.
    const Case cases[] = {{0, 10 * 3600}, {5, 60 * 3600}, {9, 120 * 3600}, {11, 240 * 3600},
                          {12, -1},       {-1, -1},       {1ll << 40, -1}};
    for (const Case& c : cases) EXPECT_EQ(TimeThreshold(c.choice), c.frames) << c.choice;
}

TEST_F(MacroConditionsTest, MembersParameterPicksSlotsAndJobs) {
    Join(0, 3);
    Join(1, 1);
    Join(3, 3);
    Join(4, 0);
    EXPECT_EQ(SelectMembers(*record_, 0), 0u);
    EXPECT_EQ(SelectMembers(*record_, 1ll << 30), 0u);
    EXPECT_EQ(SelectMembers(*record_, kJobBit0 << 3), 0b01001u);           // every member of job 3
    EXPECT_EQ(SelectMembers(*record_, 0b00110), 0b00010u);                 // slot 3 is empty
    EXPECT_EQ(SelectMembers(*record_, 0b00010 | kJobBit0), 0b10010u);      // slot 2 and job 0
    EXPECT_EQ(SelectMembers(*record_, kJobBit0 << 24), 0u);                // job 24: nobody
    EXPECT_EQ(SelectMembers(*record_, kJobBit0 << 25), 0u);                // past the jobs
}

TEST_F(MacroConditionsTest, InActionBitLeavesOutMembersOutOfAction) {
    Join(0, 3);
    Join(1, 3, 0);                                // down
    Join(2, 3, 0).statuses[71] = {};              // down but still standing
    Join(3, 3, 0);
    map_.units[3].exempt = true;                  // down but exempt
    Join(4, 3).statuses[10] = {.framesLeft = 5};  // petrified
    const std::int64_t job3 = kJobBit0 << 3;
    EXPECT_EQ(SelectMembers(*record_, job3), 0b11111u);
    // Indexes 0, 2 and 3 stay: index 1 has no HP and nothing that excuses it, and index 4 is
    // petrified.
    EXPECT_EQ(SelectMembers(*record_, job3 | (1ll << 30)), 0b01101u);

    // A unit off the map that holds no place is out; holding a place is enough.
    map_.units[0] = {.placed = false, .mapIndex = -1};
    map_.units[2] = {.placed = false, .mapIndex = 7};
    EXPECT_EQ(SelectMembers(*record_, job3 | (1ll << 30)), 0b01100u);
    record_->party[3].statuses[79] = {};          // carrying beats the exemption
    EXPECT_EQ(SelectMembers(*record_, job3 | (1ll << 30)), 0b00100u);
    record_->party[3].statuses.erase(79);
    record_->party[3].statuses[11] = {};          // instant death is no disabling state
    EXPECT_EQ(SelectMembers(*record_, job3 | (1ll << 30)), 0b01100u);
}

TEST_F(MacroConditionsTest, TriggersOfTheMapAndTheFrameFlags) {
    struct Case {
        int type;
        std::int32_t battle, hunted;
        std::uint8_t entered, menuClosed;
        bool holds;
    };
    // Battle counts as on from -31 upward and as off at -32 and below, with types 3 and 4 as
    // opposites. Types 5 and 6 split the hunted count at zero, a negative count going to 6. Types
    // 1 and 2 are also tried with just the other's flag set, so the two flags can't be swapped
    // unnoticed.
    const Case cases[] = {
        {0, -31, 1, 1, 1, false},  {1, -32, 0, 1, 0, true},   {1, -32, 0, 0, 1, false},
        {2, -32, 0, 0, 1, true},   {2, -32, 0, 1, 0, false},  {3, -31, 0, 0, 0, true},
        {3, -32, 0, 0, 0, false},  {4, -32, 0, 0, 0, true},   {4, -100, 0, 0, 0, true},
        {4, -31, 0, 0, 0, false},  {5, -32, 1, 0, 0, true},   {5, -32, 0, 0, 0, false},
        {6, -32, 0, 0, 0, true},   {6, -32, -3, 0, 0, true},  {6, -32, 2, 0, 0, false},
        {12, -31, 1, 1, 1, false}, {-1, -31, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        map_.battleCounter = c.battle;
        map_.hunted = c.hunted;
        record_->macroRunState.mapEntered = c.entered;
        record_->macroRunState.menuEvent = c.menuClosed;
        EXPECT_EQ(ScheduleTrigger(*record_, Schedule(c.type, 0, 0)), c.holds) << "type " << c.type;
    }
}

TEST_F(MacroConditionsTest, PlayTimeAndTimeSinceSave) {
    constexpr int kTwoHours = 9;
    // counter1 is one frame short of two hours and counter2 exactly there, so types 7 and 8 can't
    // be reading the same counter.
    record_->macroRunState.counter1 = 120 * 3600 - 1;
    record_->macroRunState.counter2 = 120 * 3600;
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(7, kTwoHours, 0)));
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(8, kTwoHours, 0)));
    record_->macroRunState.counter1 = 120 * 3600;
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(7, kTwoHours, 0)));
    record_->macroRunState.counter1 = 0;
    // Choice 99 has the threshold -1, which a counter of 0 has already passed.
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(7, 99, 0)));  // no choice: at once
}

TEST_F(MacroConditionsTest, HpAndMpRatiosOfPickedMembersOnTheMap) {
    Join(0, 1, 45, 100);
    Join(1, 2, 100, 100);
    CPlayerCharacter& mage = Join(2, 2, 10, 10);
    mage.mp.Set(5);
    mage.maxMp.Set(20);
    map_.units[2].maxMp = 20;  // 25 %
    // These are mask bits, not indexes: slot3 = 4 is bit 2, party index 2.
    const std::int64_t slot1 = 1, slot2 = 2, slot3 = 4;

    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(9, slot1, kBelow50)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(9, slot1, kAtLeast50)));
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(9, slot2, kFull)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(9, slot2, kNotChosen)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(9, 0, kBelow100)));        // nobody picked
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(9, slot1 | slot2, kFull)));  // any one decides
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(10, slot3, kBelow50)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(10, slot3, kAtLeast50)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(10, slot1, kBelow100)));   // no MP at all: passed over

    map_.units[0].placed = false;  // off the map: not looked at
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(9, slot1, kBelow50)));
}

TEST_F(MacroConditionsTest, RatioOfLargeHpIsNotCutTo32Bits) {
    // 49,999,999 * 100 is 4,999,999,900, more than 32 bits can hold. Dividing by 50,000,000 has to
    // round down to 99, or kFull would pass.
    Join(0, 1, 49'999'999, 50'000'000);  // 99 %
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(9, 1, kAtLeast90)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(9, 1, kFull)));
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(9, 1, kBelow100)));
}

TEST_F(MacroConditionsTest, StatusTriggerSharesABitOfTheMask) {
    Join(0, 1).statusMask = 1ull << 29;  // status 32
    Join(1, 1).statusMask = 0;
    // Status 3 is bit 3, but status 32 is bit 29, three below its number. One shared bit is
    // enough, so slot 0 passes without being poisoned.
    const std::int64_t poisonOrStatus32 = (1ll << 3) | (1ll << 29);
    EXPECT_TRUE(ScheduleTrigger(*record_, Schedule(11, 0b11, poisonOrStatus32)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(11, 0b10, poisonOrStatus32)));
    EXPECT_FALSE(ScheduleTrigger(*record_, Schedule(11, 0b11, 1ll << 61)));
}

}  // namespace
}  // namespace qm
