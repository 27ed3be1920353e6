#pragma once
// What the map objects keep in, and read from, the game record and the
// catalogue that these do not hold yet: the chests' contents and opened
// bytes, the flags that hide exits, raise a chest's count and speed the
// ship. Until the record and the chest table carry them, this stand-in
// holds them for the running game. The objects' sounds go through here too,
// so that a test can hear them.
#include <array>
#include <cstdint>
#include <functional>

#include "game/catalogue/ItemIds.h"

namespace qm {

inline constexpr std::int32_t kChestCount = 512;

// One row of the chest table.
struct ChestRow {
    std::int32_t itemId = kNoItem;
    std::int32_t count = 0;
    bool rare = false;  // the item is flagged rare in the item table
};

struct CObjectRecord {
    std::array<std::uint8_t, kChestCount> chestOpened{};
    std::uint8_t hideExits = 0;
    std::uint8_t chestBonus = 0;  // counts of chest items above 683 x 3 / 2
    std::uint8_t fastShip = 0;
    std::int32_t chestsOpened = 0;
    // The chest table's row n; empty rows give nothing.
    std::function<ChestRow(std::int32_t)> chestRow;
    // Plays a sound effect (PlaySe without the jingle stop when unset).
    std::function<void(std::int32_t)> playSound;

    ChestRow Chest(std::int32_t number) const { return chestRow ? chestRow(number) : ChestRow{}; }
    bool IsChestOpened(std::int32_t number) const {
        return number >= 0 && number < kChestCount && chestOpened[static_cast<std::size_t>(number)] != 0;
    }
    // Back to a new game's state (start-up and the test harness).
    void Reset() { *this = CObjectRecord{}; }
};

inline CObjectRecord g_ObjectRecord;

// A map object's sound effect.
void PlayObjectSound(std::int32_t effect);

}  // namespace qm
