#pragma once
// Statistics of one of the last eight battles, for the battle log.
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kBattleTotalsCount = 8;

struct BattleMemberTotals {
    std::int32_t word = 0;
    std::int32_t memberKey = -1;  // -1 no member
    std::array<std::int32_t, 9> counters{};
};

class CBattleTotals {
public:
    std::int32_t word = 0;
    std::array<BattleMemberTotals, 5> members{};  // by party slot
};

}  // namespace qm
