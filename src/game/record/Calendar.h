#pragma once
// Game time: one tick a frame of play on the map. Dates, the time of day, the
// members' ages and the play time all come from the clock; a new year greets
// the player, counts towards the achievements and ages the party, whose
// oldest members may reach the end of their lifespan.
#include <cstdint>
#include <limits>

#include "game/record/GameRecord.h"

namespace qm {

inline constexpr std::int32_t kTicksPerMinute = 5;
inline constexpr std::int32_t kTicksPerHour = 300;
inline constexpr std::int32_t kTicksPerDay = 7200;
inline constexpr std::int32_t kTicksPerYear = 43200;  // six days
inline constexpr std::int32_t kFirstYear = 1000;
// The year of the largest clock, where the clock stops.
inline constexpr std::int32_t kLastYear = std::numeric_limits<std::int32_t>::max() / kTicksPerYear + kFirstYear;
inline constexpr std::int32_t kTicksPerSecond = 60;
// A new game starts at noon of the first day; the play time counts from there.
inline constexpr std::int32_t kNewGameClock = 1800;
// Ticks a frame while the map runs fast.
inline constexpr std::int32_t kFastTimeTicks = 5;
// Status a member whose lifespan has ended carries, and for how long.
inline constexpr std::int32_t kLifespanEndedStatus = 20;
inline constexpr std::int32_t kLifespanEndedDuration = 99999;

// The year a clock value shows: year 1000 is the first.
std::int32_t GameYear(std::int32_t clock);
inline std::int32_t CurrentYear(const CGameRecord& record) { return GameYear(record.clock); }

// The month index 0..5 of the clock's day (the event variable "Month").
int GetMonth(std::int32_t clock);
inline int GetCurrentMonth(const CGameRecord& record) { return GetMonth(record.clock); }

// "%d年 %sの月": the year and the month's name (an attack element's).
const char* FormatGameDate(std::int32_t clock);
// The date, then the time of day "%02d:%02d"; the first day's clock counts
// from 06:00.
const char* FormatGameDateTime(std::int32_t clock);
// The play time since a new game, "%d h  %02d m  %02d s"; from 1000 hours on
// it shows 999 h 59 m 59 s, and a clock before the start shows no time.
const char* FormatPlayTime(std::int32_t clock);
// (Each text lives in one buffer per function, overwritten by its next call.)

// One frame of game time (five ticks while the map runs fast). The clock
// stops at its largest value. Crossing into a new year runs its events once.
void AdvanceClock(CGameRecord& record);

// The year's events: the greeting, the achievements, every member a year
// older with its lifespan checked, and the year counters stepped.
void BeginNewYear(CGameRecord& record, std::int32_t year);

}  // namespace qm
