/*
 * Adds one set of battle figures into another, position by position. MergeBattleTotals sums the
 * overall frames and hands each pair of slots to MergeSlot, which sums through AddSaturating. A
 * target slot keeps the member it first received until it is cleared, so the order of merging
 * decides who holds a position.
 */
#include "game/record/BattleTotals.h"

#include <cstdint>
#include <limits>

namespace qm {

namespace {

// A long game's figures stop at the largest number rather than turn negative.
void AddSaturating(std::int32_t& into, std::int32_t value) {
    // Adding in 64 bits avoids signed overflow: 2147483647 + 1 gives 2147483648 here and is stored
    // as 2147483647.
    const std::int64_t sum = std::int64_t{into} + value;
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    into = static_cast<std::int32_t>(sum > kMost ? kMost : sum < kLeast ? kLeast : sum);
}

void MergeSlot(BattleMemberTotals& into, const BattleMemberTotals& from) {
    if (from.member < 0) return;
    if (into.member >= 0 && into.member != from.member) return;
    into.member = from.member;
    AddSaturating(into.frames, from.frames);
    AddSaturating(into.dealt, from.dealt);
    AddSaturating(into.dealtEffective, from.dealtEffective);
    AddSaturating(into.healed, from.healed);
    AddSaturating(into.healedEffective, from.healedEffective);
    AddSaturating(into.taken, from.taken);
    // A tie keeps the earlier hit, and the enemy and action change together with it.
    if (from.maxTaken > into.maxTaken) {
        into.maxTaken = from.maxTaken;
        into.maxTakenEnemy = from.maxTakenEnemy;
        into.maxTakenAction = from.maxTakenAction;
    }
    into.badStates |= from.badStates;
}

}  // namespace

void ClearBattleTotals(CBattleTotals& totals) { totals = CBattleTotals{}; }

void MergeBattleTotals(CBattleTotals& into, const CBattleTotals& from) {
    AddSaturating(into.frames, from.frames);
    for (std::size_t i = 0; i < into.member.size(); ++i) MergeSlot(into.member[i], from.member[i]);
}

}  // namespace qm
