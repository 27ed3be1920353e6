#pragma once
// The party-wide bonuses that the held orders give, with the order states that
// switch on special rules elsewhere.
#include <array>
#include <cstdint>

#include "game/character/BaseStatus.h"

namespace qm {

inline constexpr int kOrderStateCount = 64;

class COrderStatus : public CBaseStatus {
public:
    // Rebuilds the bonuses and states from the orders held.
    // (Filled in with the order rules, which need the auto-skill table; a new
    // game holds no orders and keeps the bonuses and states it was built with.)
    void Recalculate() {}

    std::array<std::uint8_t, kOrderStateCount> states{};  // 1 = on
};

}  // namespace qm
