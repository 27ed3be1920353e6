#pragma once
// The parameter block every character shares, and the order-wide bonuses too.
#include <array>
#include <cstdint>

#include "game/record/Number.h"

namespace qm {

inline constexpr int kElementRateCount = 28;
inline constexpr int kElementBoostCount = 8;
inline constexpr int kStatusValueCount = 32;

class CBaseStatus {
public:
    CLNumber maxHp;
    CNumber maxMp;
    CNumber strength;
    CNumber magic;
    CNumber speed;
    CNumber attackRate;
    CNumber defence;
    CNumber minRange;
    CNumber maxRange;
    CNumber movement;
    CNumber accuracy;
    CNumber evasion;
    CNumber critical;
    std::uint32_t attackElements = 0;                          // bit n: attacks carry element n
    std::array<CNumber, kElementRateCount> elementRates;       // percent
    std::array<CNumber, kElementBoostCount> elementBoosts;
    std::array<CNumber, kStatusValueCount> statusResists;      // percent
    std::array<CNumber, kStatusValueCount> statusAdds;
};

}  // namespace qm
