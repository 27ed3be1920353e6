#pragma once
// Upgrading weapons and armour at the smith, paid in materials from the stock;
// the mine level that limits the smith, and the farm's production level.
#include <cstdint>
#include <span>

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"

namespace qm {

// What a material check found.
inline constexpr int kMaterialsHeld = 1;          // every count is in the stock
inline constexpr int kMaterialsShortKnown = 0;    // something is short, but all of it was obtained before
inline constexpr int kMaterialsShortUnknown = -1;  // a short material was never obtained

// Checks the stock against the list. With `take`, the counts are taken from
// the stock, but only when every one is there: a short list takes nothing and
// answers as the check does.
int ConsumeMaterials(CGameRecord& record, bool take, std::span<const ItemAmount> materials);

// -1 when the item cannot be upgraded or is at its last step; otherwise the
// material check of its next step (taking the materials with `take`).
int GetUpgradeLevel(CGameRecord& record, std::int32_t itemId, bool take);

// The item's last step (its stages less one); 0 for an item without stages.
int LastUpgradeStep(std::int32_t itemId);

// Pays the next step's materials and raises the item one step, marking it
// new; without every material nothing is paid and the item stays. Every
// party member's parameters are computed again in any case. Returns whether
// the item rose.
bool UpgradeEquipment(CGameRecord& record, std::int32_t itemId);

// The mine rises from 0 to this level, one event at a time.
inline constexpr int kHighestMineLevel = 4;

// The smith's level: the mine level, or 5 once the mine is at 4 and the order
// state that extends it is on.
int GetMineLevel(const CGameRecord& record);

// The level job 3 has learned of its production skill (0 when its list lacks it).
int GetProduceSkillLevel(const CGameRecord& record);

}  // namespace qm
