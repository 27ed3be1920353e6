#pragma once
// The achievements one adventurer of the roster reached, as the history card
// and the adventure record list them: each with the row word its list row
// draws from, earliest first.
#include <cstdint>
#include <span>

#include "game/catalogue/Achievement.h"

namespace qm {

class CGameRecord;

// Row word of a reached achievement: the year in the low 16 bits, the level
// (or, for a death, the region) in bits 16..23, and bit 25 for the entry's flag.
inline constexpr std::uint32_t kHistoryFlagBit = 0x2000000;

// The row word of an achievement reached at clock `time` and `level`, with the
// entry's `flag`. A time below 0 counts as 0 and a level is kept to its 8 bits,
// so that a damaged save cannot reach the other bits of the word.
std::uint32_t HistoryAchievementKey(double time, double level, std::uint8_t flag);

// Fills `records` and `keys` with the achievements of roster entry
// `entryIndex`, sorted by the time reached, earliest first; achievements of
// one time keep their order by id. An id outside the achievement table or one
// whose slot was never filled is left out. The count made: 0 for an index
// outside the roster. A death keeps the place it happened at; its word holds
// that place's region (255 when the place names none).
int CollectHistoryAchievements(const CGameRecord& record, std::int32_t entryIndex,
                               std::span<CAchievementData*, kAchievementSlotCount> records,
                               std::span<std::uint32_t, kAchievementSlotCount> keys);

}  // namespace qm
