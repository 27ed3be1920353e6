#pragma once
// One card of the adventurer roster: someone who joined the party.
#include <array>
#include <cstdint>
#include <string>

#include "game/Achievement.h"

namespace qm {

class CPersonalHistory {
public:
    std::string name;        // CP932
    std::int32_t id = 0;     // card number from 0
    std::string secondText;  // an epithet after the name; empty when none
    std::int32_t jobId = -1;
    // Two values set when the member joins; the party rules give them their meaning.
    std::array<std::int32_t, 2> joinValues{};
    std::int32_t startYear = 0;
    std::int32_t endYear = -1;  // -1 while still serving
    AchievementMap results;
    std::int32_t counter = 0;
    std::int32_t icon = -1;  // -1 none
};

}  // namespace qm
