#pragma once
// Item ids index one table of every item, grouped by kind: 0..223 weapons,
// 224..319 armour, 320..571 accessories, 572..603 usable items, 604..927
// materials, 928..1023 rare-enemy hunt entries.
#include <cstdint>

namespace qm {

inline constexpr int kItemCount = 1024;
inline constexpr std::int32_t kNoItem = 2048;

// Whether `id` names a row of the item table (kNoItem and anything read from
// outside the range do not).
inline constexpr bool IsItemId(std::int32_t id) { return id >= 0 && id < kItemCount; }
// Weapons and armour, the items that can be upgraded (ids 0..319).
inline constexpr int kUpgradableItemCount = 320;

}  // namespace qm
