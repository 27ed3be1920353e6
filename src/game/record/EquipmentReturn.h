#pragma once
// Whether the stock can take back what a member wears. A member who leaves
// the party gives every worn item back to the stock, and a count held at 999
// would swallow the item: the player's own moves that take a member's
// equipment off check this first and are refused when it says no.
#include "game/record/GameRecord.h"

namespace qm {

// True when every item `member` wears fits into the stock of `record` beside
// what it holds already (two worn copies of one item need two places).
bool EquipmentFitsInStock(const CGameRecord& record, const CPlayerCharacter& member);

}  // namespace qm
