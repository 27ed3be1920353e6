#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "PartyRig.h"
#include "game/catalogue/ElementData.h"
#include "game/record/Calendar.h"
#include "game/record/Membership.h"

namespace qm {
namespace {

constexpr const char* kGreeting = "Happy New Year! 新しい年が来ました。";
// An achievement reached by the new year of 1001 (event 3, one year on).
constexpr std::int32_t kFirstNewYearAchievement = 5;

class CalendarTest : public test::PartyRig {
protected:
    CalendarTest() {
        // The attack elements that name the months, as the game's table has them.
        const std::array<const char*, 6> names = {"炎", "氷", "風", "土", "光", "闇"};
        for (std::size_t i = 0; i < names.size(); ++i) g_ElementTable[4 + i].text = names[i];
        g_AchievementTable[kFirstNewYearAchievement].id = kFirstNewYearAchievement;
        g_AchievementTable[kFirstNewYearAchievement].kind = 3;
        g_AchievementTable[kFirstNewYearAchievement].threshold = 1;
        g_AchievementTriggers[AchievementKey(3, 1)] = kFirstNewYearAchievement;
    }
    ~CalendarTest() override {
        g_AchievementTriggers.clear();
        g_AchievementTable[kFirstNewYearAchievement] = {};
    }

    // A member of `age` at the coming new year of 1001, on the map and alive.
    CPlayerCharacter& MemberAgedAtNewYear(int job, int age) {
        const int slot = AddPartyMember(record, 10, job, 20, false);
        CPlayerCharacter& member = record.party[static_cast<std::size_t>(slot)];
        member.birthYear.Set(1001 - age);
        return member;
    }
};

TEST_F(CalendarTest, TheNewYearBeginsOnceWhereverTheStepCrossesIt) {
    struct Case {
        std::int32_t clock;
        bool fast;
        std::int32_t after;
        int greetings;
    } const cases[] = {
        {43198, false, 43199, 0},
        {43199, false, 43200, 1},
        {43200, false, 43201, 0},
        {43194, true, 43199, 0},
        {43195, true, 43200, 1},
        {43198, true, 43203, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << (c.fast ? " fast" : ""));
        record.Reset();
        mapLog.clear();
        fastTime = c.fast;
        record.clock = c.clock;
        AdvanceClock(record);
        EXPECT_EQ(record.clock, c.after);
        EXPECT_EQ(LogLines(kGreeting), c.greetings);
        EXPECT_EQ(record.achievements.contains(kFirstNewYearAchievement), c.greetings == 1);
        EXPECT_EQ(record.counters[0], 1 + c.greetings);  // the first year counter runs from a new game
        EXPECT_EQ(record.counters[1], 0);                // one not started stays
    }
    record.Reset();
    mapLog.clear();
    fastTime = false;
    record.clock = 43199;
    AdvanceClock(record);
    ASSERT_EQ(mapLog.size(), 1u);
    EXPECT_EQ(mapLog[0].colour, 0xffff8000);
}

TEST_F(CalendarTest, TheClockStopsAtItsLargestValue) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    fastTime = true;
    record.clock = kLargest - 2;
    AdvanceClock(record);
    EXPECT_EQ(record.clock, kLargest);
    AdvanceClock(record);
    EXPECT_EQ(record.clock, kLargest);
    EXPECT_EQ(LogLines(kGreeting), 0);
}

TEST_F(CalendarTest, YearCountersStopAt128) {
    record.counters = {1, 0, 127, 128, 50, 0, 0, 5, 9, 0};
    BeginNewYear(record, 1001);
    const std::array<std::int32_t, 10> expected = {2, 0, 128, 128, 51, 0, 0, 5, 9, 0};
    EXPECT_EQ(record.counters, expected);
}

TEST_F(CalendarTest, DateTimeAndPlayTimeTexts) {
    struct Case {
        std::int32_t clock;
        const char* dateTime;
    } const cases[] = {
        {1800, "1000年 炎の月 12:00"},
        {1805, "1000年 炎の月 12:01"},
        {6900, "1000年 炎の月 05:00"},
        {7200, "1000年 光の月 06:00"},
        {7200 * 5 + 300 * 17 + 5 * 59, "1000年 土の月 23:59"},
        {43200 * 2 + 7200 * 3, "1002年 氷の月 06:00"},
    };
    for (const Case& c : cases) EXPECT_STREQ(FormatGameDateTime(c.clock), c.dateTime) << c.clock;
    EXPECT_STREQ(FormatGameDate(1800), "1000年 炎の月");

    EXPECT_STREQ(FormatPlayTime(1800), "0 h  00 m  00 s");
    EXPECT_STREQ(FormatPlayTime(1800 + 60 * 3600), "1 h  00 m  00 s");
    EXPECT_STREQ(FormatPlayTime(1800 + 60 * 3661), "1 h  01 m  01 s");
    EXPECT_STREQ(FormatPlayTime(1800 + 60 * 3600 * 999 + 60 * 3599), "999 h  59 m  59 s");
    EXPECT_STREQ(FormatPlayTime(1800 + 60 * 3600 * 1000), "999 h  59 m  59 s");
    // A clock before the start (only a damaged save holds one) shows no time
    // rather than wrapping round to the top.
    EXPECT_STREQ(FormatPlayTime(1799), "0 h  00 m  00 s");
    EXPECT_STREQ(FormatPlayTime(-2147483000), "0 h  00 m  00 s");
    EXPECT_STREQ(FormatPlayTime(std::numeric_limits<std::int32_t>::min()), "0 h  00 m  00 s");
    EXPECT_STREQ(FormatPlayTime(std::numeric_limits<std::int32_t>::max()), "999 h  59 m  59 s");

    const std::array<int, 7> months = {0, 4, 2, 1, 5, 3, 0};
    for (int day = 0; day < 7; ++day) EXPECT_EQ(GetMonth(day * 7200 + 100), months[static_cast<std::size_t>(day)]);
}

TEST_F(CalendarTest, LifespanEndsByAge) {
    constexpr const char* kEnded = "に寿命が訪れた……";
    const auto crossYear = [&] {
        record.clock = 43199;
        AdvanceClock(record);
    };
    const auto endedCount = [&] {
        int count = 0;
        for (const test::LoggedMapLine& line : mapLog) count += line.text.find(kEnded) != std::string::npos;
        return count;
    };

    CPlayerCharacter& fifty = MemberAgedAtNewYear(test::kPlainJob, 50);
    for (int year = 0; year < 40; ++year) {
        crossYear();
        fifty.birthYear.Set(1001 - 50);
    }
    EXPECT_FALSE(fifty.HasStatus(kLifespanEndedStatus));
    EXPECT_EQ(endedCount(), 0);

    CPlayerCharacter& hundred = MemberAgedAtNewYear(test::kPlainJob, 100);
    crossYear();
    EXPECT_TRUE(hundred.HasStatus(kLifespanEndedStatus));
    ASSERT_EQ(endedCount(), 1);
    EXPECT_EQ(mapLog.back().text, hundred.name + " " + kEnded);
    EXPECT_EQ(mapLog.back().colour, 0xffff00ff);
}

// The draw r is one of 0..49 and the lifespan ends when r + 50 is below the
// age: at 50 never, at 51 only on r = 0 (1 in 50), at 99 on all but r = 49
// (49 in 50), at 100 always. A thousand new years for a member of each age,
// each made whole again after each: 1 in 50 of a thousand is some 20 times.
TEST_F(CalendarTest, LifespanEndsByTheAgeAboveFifty) {
    const struct {
        int age;
        int fewestEnded, mostEnded;
    } cases[] = {{50, 0, 0}, {51, 5, 40}, {99, 960, 995}, {100, 1000, 1000}};
    std::vector<CPlayerCharacter*> members;
    for (const auto& c : cases) members.push_back(&MemberAgedAtNewYear(test::kPlainJob, c.age));
    std::array<int, std::size(cases)> ended{};
    for (int year = 0; year < 1000; ++year) {
        record.clock = 43199;
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->birthYear.Set(1001 - cases[i].age);
        AdvanceClock(record);
        for (std::size_t i = 0; i < members.size(); ++i)
            ended[i] += members[i]->RemoveStatus(kLifespanEndedStatus) ? 1 : 0;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(cases[i].age);
        EXPECT_GE(ended[i], cases[i].fewestEnded);
        EXPECT_LE(ended[i], cases[i].mostEnded);
    }
}

TEST_F(CalendarTest, LifespanSparesMachinesMembersOffTheMapAndTheFallen) {
    CPlayerCharacter& machine = MemberAgedAtNewYear(test::kMachineJob, 100);
    CPlayerCharacter& fallen = MemberAgedAtNewYear(test::kPlainJob, 100);
    fallen.hp.Set(0);
    record.clock = 43199;
    AdvanceClock(record);
    EXPECT_FALSE(machine.HasStatus(kLifespanEndedStatus));
    EXPECT_FALSE(fallen.HasStatus(kLifespanEndedStatus));

    // A fallen member whose unit is exempt from the hit-point test is tested.
    unitsExempt = true;
    record.clock = 43199;
    AdvanceClock(record);
    EXPECT_TRUE(fallen.HasStatus(kLifespanEndedStatus));

    CPlayerCharacter& away = MemberAgedAtNewYear(test::kPlainJob, 100);
    unitsOnMap = false;
    record.clock = 43199;
    AdvanceClock(record);
    EXPECT_FALSE(away.HasStatus(kLifespanEndedStatus));
}

}  // namespace
}  // namespace qm
