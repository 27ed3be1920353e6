#pragma once
// The tactics of the enemy kinds written by rule: what each kind does, in
// order, and under which condition (the rules are at the head of
// EnemyJobTactics.cpp).
#include <cstdint>
#include <span>
#include <vector>

#include "data/EnemyJobTags.h"
#include "game/catalogue/EnemyJobData.h"

namespace qm {

// The tactics list of the kind `id` with these tags, as its row is written.
std::vector<TacticsEntry> EnemyTacticsByRule(std::int32_t id, const EnemyTags& tags);

// The MP the dearest skill of a tactics list costs at the level it is used
// at; a skill that spends all the user's MP needs at least one.
std::int32_t DearestTacticsCost(std::span<const TacticsEntry> tactics);

}  // namespace qm
