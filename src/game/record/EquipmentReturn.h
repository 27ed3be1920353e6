#pragma once
// Whether the stock can take back what members wear. A member who leaves
// the party, is benched, or whose class forgets its skills gives every worn
// item back to the stock, and a count held at 999 would swallow the item:
// the player's own moves that take equipment off check this first and are
// refused when it says no.
#include <cstdint>
#include <map>

#include "game/record/GameRecord.h"

namespace qm {

// Worn copies by item id.
using WornCounts = std::map<std::int32_t, std::int32_t>;

// Adds every item `member` wears to `worn` (two worn copies count twice).
void CountWorn(const CPlayerCharacter& member, WornCounts& worn);

// True when every counted copy fits into the stock of `record` beside what
// it holds already.
bool WornFitsInStock(const CGameRecord& record, const WornCounts& worn);

// True when everything `member` wears fits back into the stock.
bool EquipmentFitsInStock(const CGameRecord& record, const CPlayerCharacter& member);

}  // namespace qm
