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

// The rule that uses `skill` at `level` by what the move does: the condition
// it waits for and the side it is aimed at (a strike of a kind's pool).
TacticsEntry RuleByWhatItDoes(std::int32_t skill, std::int32_t level);

// The MP a kind carries for its heals of others: five uses of the dearest.
std::int32_t MpForItsHeals(std::span<const TacticsEntry> tactics);

}  // namespace qm
