#include "game/record/Calendar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "game/catalogue/ElementData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/MapLinks.h"
#include "game/record/Number.h"
#include "platform/Random.h"

namespace qm {
namespace {

constexpr std::array kMonthOfDay = {0, 4, 2, 1, 5, 3};
constexpr int kFirstMonthElement = 4;
constexpr std::int32_t kFirstHour = 6;
constexpr std::int32_t kMostPlayHours = 999;

constexpr std::int32_t kNewYearEvent = 3;
constexpr std::int32_t kServiceYearsEvent = 71;
constexpr std::uint32_t kNewYearColour = 0xffff8000;
constexpr std::uint32_t kLifespanColour = 0xffff00ff;
// A machine's job word: machines have no lifespan.
constexpr std::int32_t kMachineJobWord = 7;
// Ages at or below this never end; each year above it adds 1 in 50.
constexpr std::int32_t kLifespanAge = 50;
constexpr std::int32_t kLifespanSpread = 50;

// Year counters run from 1 to 127 and stop at 128; 0 has not started.
constexpr int kYearCounterCount = 7;
constexpr std::int32_t kLastYearCount = 128;

// A member is tested only while its unit is on the map, and then when it is
// alive or its unit is exempt from the hit-point test.
bool LifespanApplies(const CPlayerCharacter& member, int slot) {
    if (member.historyIndex < 0 || member.playerJob == nullptr) return false;
    if (member.playerJob->sexAndClass == kMachineJobWord) return false;
    if (!MemberUnitInUse(slot)) return false;
    return MemberUnitExempt(slot) || member.hp.Get() > 0;
}

void CheckLifespan(CPlayerCharacter& member, int slot) {
    if (!LifespanApplies(member, slot)) return;
    // Ends when r + 50 < age: never at 50 or younger, a chance of (age - 50)
    // in 50 above, certain from 100.
    if (RandInt(kLifespanSpread) + kLifespanAge >= member.GetAge()) return;
    member.AddStatus(kLifespanEndedStatus, kLifespanEndedDuration, 0, -1, true, true, false);
    char line[256];
    std::snprintf(line, sizeof line, "%s に寿命が訪れた……", member.name.c_str());
    AddMapLogLine(line, kLifespanColour);
}

void AgeMember(CGameRecord& record, CPlayerCharacter& member, int slot, std::int32_t year) {
    member.ComputeBaseParams();
    if (member.historyIndex < 0 || static_cast<std::size_t>(member.historyIndex) >= record.roster.size()) return;
    const std::int32_t joined = record.roster[static_cast<std::size_t>(member.historyIndex)].startYear;
    // Worked wide: a joining year comes from the save as it was read.
    const std::int32_t served = HeldToInt(std::int64_t{year} - joined);
    NotifyAchievementEvent(record, kServiceYearsEvent, served, {.memberMask = 1 << slot, .meritForAll = true});
    CheckLifespan(member, slot);
}

void StepYearCounters(CGameRecord& record) {
    for (int c = 0; c < kYearCounterCount; ++c) {
        std::int32_t& counter = record.counters[static_cast<std::size_t>(c)];
        if (counter >= 1 && counter < kLastYearCount) ++counter;
    }
}

}  // namespace

std::int32_t GameYear(std::int32_t clock) { return clock / kTicksPerYear + kFirstYear; }

// A clock below zero (a damaged save) still names one of the six months.
int GetMonth(std::int32_t clock) {
    const std::int32_t day = clock / kTicksPerDay % 6;
    return kMonthOfDay[static_cast<std::size_t>(day < 0 ? day + 6 : day)];
}

const char* FormatGameDate(std::int32_t clock) {
    static char text[64];
    const char* month = g_ElementTable[static_cast<std::size_t>(kFirstMonthElement + GetMonth(clock))].GetText();
    std::snprintf(text, sizeof text, "%d年 %sの月", GameYear(clock), month);
    return text;
}

const char* FormatGameDateTime(std::int32_t clock) {
    static char text[96];
    const std::int32_t hour = (clock % kTicksPerDay / kTicksPerHour + kFirstHour) % 24;
    const std::int32_t minute = clock / kTicksPerMinute % 60;
    std::snprintf(text, sizeof text, "%s %02d:%02d", FormatGameDate(clock), hour, minute);
    return text;
}

const char* FormatPlayTime(std::int32_t clock) {
    static char text[48];
    // Worked wide: the clock of a damaged save may lie anywhere.
    const std::int64_t seconds = std::max<std::int64_t>(std::int64_t{clock} - kNewGameClock, 0) / kTicksPerSecond;
    auto hours = static_cast<std::int32_t>(std::min<std::int64_t>(seconds / 3600, kMostPlayHours + 1));
    auto minutes = static_cast<std::int32_t>(seconds / 60 % 60);
    auto rest = static_cast<std::int32_t>(seconds % 60);
    if (hours > kMostPlayHours) {
        hours = kMostPlayHours;
        minutes = 59;
        rest = 59;
    }
    std::snprintf(text, sizeof text, "%d h  %02d m  %02d s", hours, minutes, rest);
    return text;
}

void AdvanceClock(CGameRecord& record) {
    const std::int32_t year = CurrentYear(record);
    // Summed wide, so that the clock stops at its largest value rather than
    // wrapping below zero.
    const std::int64_t next = std::int64_t{record.clock} + (MapFastTime() ? kFastTimeTicks : 1);
    record.clock = static_cast<std::int32_t>(std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
    if (CurrentYear(record) != year) BeginNewYear(record, CurrentYear(record));
}

void BeginNewYear(CGameRecord& record, std::int32_t year) {
    AddMapLogLine("Happy New Year! 新しい年が来ました。", kNewYearColour);
    NotifyAchievementEvent(record, kNewYearEvent, year - kFirstYear);
    for (std::size_t slot = 0; slot < record.party.size(); ++slot) {
        CPlayerCharacter& member = record.party[slot];
        if (member.inUse) AgeMember(record, member, static_cast<int>(slot), year);
    }
    StepYearCounters(record);
}

}  // namespace qm
