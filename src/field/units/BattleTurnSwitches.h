#pragma once
// The game-record switches the units' turn reads: medal effects and
// settings. Stand-in: plain values, all off, until the record carries the
// medal effects. (Keeping HP above the maximum is the orders' state that the
// record already keeps, read there.)
#include <cstdint>

namespace qm {

struct BattleTurnSwitches {
    std::uint8_t chargeOutOfRange = 0;      // party units charge while out of range (at half speed)
    std::uint8_t doubleSpeedAtPeace = 0;    // party units charge and tick twice as fast outside battle
    std::uint8_t halfTerrainDamage = 0;     // 地形・環境ダメージ半減: the ground's hazard and terrain blows
    std::uint8_t strongerPoison = 0;        // poison takes half again from party units
};

inline BattleTurnSwitches g_BattleTurnSwitches;

}  // namespace qm
