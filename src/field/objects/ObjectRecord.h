#pragma once
// What the map objects read that the game record and the catalogue do not
// hold: the chests' contents and the flags that hide exits, raise a chest's
// count and speed the ship. Until the chest table and the record carry them,
// this stand-in holds them for the running game. The objects' sounds go
// through here too, so that a test can hear them.
//
// A chest's opened state is not kept here: it is the game record's place
// flag of the chest's number, saved with the game and read by the scripts'
// `Tresure` and the regions' chest counts alike.
#include <cstdint>
#include <functional>

#include "game/catalogue/ItemIds.h"
#include "game/record/GameRecord.h"

namespace qm {

inline constexpr std::int32_t kChestCount = kPlaceFlagCount;

// Whether chest `number` was opened in this play-through; false for a number
// outside the record's flags.
inline bool IsChestOpened(const CGameRecord& record, std::int32_t number) {
    return number >= 0 && number < kChestCount && record.placeFlags[static_cast<std::size_t>(number)] != 0;
}

// One row of the chest table.
struct ChestRow {
    std::int32_t itemId = kNoItem;
    std::int32_t count = 0;
    bool rare = false;  // the item is flagged rare in the item table
};

struct CObjectRecord {
    std::uint8_t hideExits = 0;
    std::uint8_t chestBonus = 0;  // counts of chest items above 683 x 3 / 2
    std::uint8_t fastShip = 0;
    // The chest table's row n; empty rows give nothing. The game leaves it
    // unset, as no data gives the table's rows: a chest gives only what its
    // map's script gives.
    std::function<ChestRow(std::int32_t)> chestRow;
    // Plays a sound effect (PlaySe without the jingle stop when unset).
    std::function<void(std::int32_t)> playSound;

    ChestRow Chest(std::int32_t number) const { return chestRow ? chestRow(number) : ChestRow{}; }
    // Back to a new game's state (start-up and the test harness).
    void Reset() { *this = CObjectRecord{}; }
};

inline CObjectRecord g_ObjectRecord;

// A map object's sound effect.
void PlayObjectSound(std::int32_t effect);

}  // namespace qm
