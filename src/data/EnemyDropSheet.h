#pragma once
// What each enemy kind leaves, one row a kind (EnemyDropSheet.cpp).
#include <cstdint>
#include <span>

#include "game/catalogue/EnemyJobData.h"

namespace qm {

// A kind's three drops (item ids, 2048 none) and the condition its special
// drop waits on (a special-condition type and its two parameters).
struct EnemyDropRow {
    std::int32_t id;
    std::int32_t normal, rare, special;
    SpecialCondition condition;
};

// Every kind, ids 32 to 380 in id order.
std::span<const EnemyDropRow> EnemyDropSheet();

// The row of kind `id` (32..380).
const EnemyDropRow& EnemyDropsOf(std::int32_t id);

}  // namespace qm
