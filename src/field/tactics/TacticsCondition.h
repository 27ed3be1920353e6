#pragma once
// The condition step of a decision: a tactics rule's condition narrows,
// reorders, passes or fails the candidate list, and says how many remain.
#include <array>
#include <cstdint>

#include "field/tactics/TacticsCandidate.h"
#include "game/catalogue/TacticsData.h"
#include "game/catalogue/TacticsSet.h"

namespace qm {

class CBattleObj;
class CMapMode;

// How the decision treats each condition type.
struct TacticsConditionType {
    std::int32_t type = 0;
    // An ordering: the first affected candidate in list order is taken
    // instead of the best score.
    std::uint8_t firstWins = 0;
    // 0: orders, chances and distance bands: reaching the rule being
    // followed keeps it; 2: a test of each target: the rule being followed
    // is walked again (its target may no longer pass); 1: neither.
    std::int32_t scope = 1;
    std::int32_t parameter = 0;
    std::int32_t flag = 1;
};
inline constexpr int kTacticsConditionTypeRows = 64;
extern const std::array<TacticsConditionType, kTacticsConditionTypeRows> g_TacticsConditionTypeTable;

// Condition ids from this one name an enemy kind (id - 1000) instead of a row;
// they read the row of the enemy-kind template.
inline constexpr std::int32_t kFirstEnemyKindCondition = 1000;
inline constexpr std::int32_t kEnemyKindConditionRow = 406;

// What the slot rules need of a unit's character (own choice, record targets).
TacticsActor MakeTacticsActor(const CBattleObj& unit);

// The type of condition id `condition` (the template row's for enemy kinds);
// 0 for ids that name no row.
std::int32_t ConditionTypeOf(std::int32_t condition);
// The table row of a type; a type outside the table reads as row 0.
const TacticsConditionType& ConditionTypeRow(std::int32_t type);

// Runs the condition of `rule` over the first `count` entries; the new count
// (0..count). Filters keep their order, orderings sort by key, gates keep all
// or none. `ruleIndex` is the rule's place in its set (use counters).
std::int32_t EvaluateTacticsCondition(const TacticsSlot& rule, TacticsCandidateList& list, std::int32_t count,
                                      CBattleObj& unit, CMapMode& map, std::int32_t ruleIndex);
// The decision's name for the same step.
inline std::int32_t ApplySpecialEffect(const TacticsSlot& rule, CMapMode& map, CBattleObj& unit,
                                       TacticsCandidateList& list, std::int32_t count, std::int32_t ruleIndex) {
    return EvaluateTacticsCondition(rule, list, count, unit, map, ruleIndex);
}

// Sorts the entries by key ascending; equal keys by distance, differences
// below one counting as equal; then by unit slot, so equal entries keep a
// defined order.
void SortCandidatesByKey(TacticsCandidateList& list, std::int32_t count);

}  // namespace qm
