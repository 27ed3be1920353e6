#pragma once
// The village's stock of every item and how the expedition's spoils reach it:
// items go into the stock (0..999 each), materials found out on an expedition
// into the spoils bag until the party is home, and a fallen party's bag stays
// on its map as lost property.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

inline constexpr std::int32_t kMaxStockCount = 999;

// What the stock rules need to know of the map the party is on. The field sits
// above the record: the game links these at start-up (LinkLayers); unlinked,
// the party is in the village and stands at (0, 0) of map 0.
struct StockFieldLinks {
    // The map is an expedition map (not the village).
    bool (*onExpeditionMap)() = nullptr;
    // The map number the map mode shows.
    std::int32_t (*currentMap)() = nullptr;
    // Where the party fell, in map pixels as lost property lies: the first
    // placed member's position, else the point the camera looks at.
    void (*partyPosition)(std::int32_t& x, std::int32_t& y) = nullptr;
};
void SetStockFieldLinks(const StockFieldLinks& links);
const StockFieldLinks& LinkedStockField();

// The one way the game gives or takes items (drops, chests, shops, crafting,
// events, equipment changes). A first-obtained item reveals what it carries
// and counts towards the equipment-kind achievements; a material found on an
// expedition goes into the spoils bag; anything else changes the stock, kept
// within 0..999. A count of 0 does only the first-obtained part. Item 2048
// (no item) and ids outside the table do nothing.
void AddItem(CGameRecord& record, std::int32_t itemId, std::int32_t count, bool markNew = false);

// The stock of the item; for materials and hunt entries (ids 604 up) what
// the spoils bag holds is counted too. 0 for no item.
std::int32_t GetStockCount(const CGameRecord& record, std::int32_t itemId);
// The stock alone, without the spoils bag; 0 for no item.
std::int32_t GetStoredCount(const CGameRecord& record, std::int32_t itemId);

// Sets the item's stock to `count` kept within 0..999 (the save reader and
// the menus that set a count outright).
void SetStockCount(CGameRecord& record, std::int32_t itemId, std::int32_t count);

// Adds the source bag's total (held at the bag's top) and entries to the target. With `direct` clear,
// equipment and usable items (ids below 604) go straight into the stock
// instead. The source is left as it was.
void MergeTrophy(CGameRecord& record, CTrophy& target, const CTrophy& source, bool direct);
// Every entry of the bag into the stock, then the entries are removed; the
// total stays.
void EmptyIntoStock(CGameRecord& record, CTrophy& bag);
// One entry of the bag into the stock (the demand-item menu): all of it when
// the stock has room, the entry staying with a count of 0. An entry the stock
// has no room for stays in the bag as it is, and the answer is false.
bool MoveToStock(CGameRecord& record, CTrophy& bag, std::int32_t itemId);

// On arrival in the village: the set-aside bag goes back into the spoils bag
// (its equipment and usable items straight into the stock) and is emptied,
// then the spoils bag's items go into the stock; its total stays for the
// return-to-village menu to turn into village experience.
void StoreExpeditionSpoils(CGameRecord& record);

// The whole party has fallen: counts the wipe-out (with its achievement
// event), leaves the spoils on the map as lost property (joining any already
// lying there) and opens the all-dead menu.
void HandlePartyWipeout(CGameRecord& record);

// The lost property of the map, made empty at (x, y) now when there is none;
// x and y are map pixels, as everything on a map is placed.
CLegacy& AddLegacy(CGameRecord& record, std::int32_t mapNumber, std::int32_t x, std::int32_t y);

}  // namespace qm
