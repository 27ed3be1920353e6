#pragma once
// Achievements reached, for the game and for each adventurer of the roster.
#include <cstdint>
#include <map>

#include "game/Number.h"

namespace qm {

struct AchievementEntry {
    CNumber clock;         // when it was reached
    CNumber value;         // the village level then (the game's map) or the recorder's value
    std::uint8_t flag = 0;
};

// By achievement id; an id present has been reached.
using AchievementMap = std::map<std::int32_t, AchievementEntry>;

}  // namespace qm
