#pragma once
// The tactics sets a unit follows in place of its own: while confused, while
// berserk, and the two-rule set of an action the player orders at once.
#include "game/catalogue/TacticsSet.h"

namespace qm {

extern const CTacticsSet g_ConfusedTactics;
extern const CTacticsSet g_BerserkTactics;
// Rule 0 aims at the clicked unit, rule 1 at the best of a side; the action,
// level, condition and side are written by each use.
extern CTacticsSet g_EquipmentActionTactics;

// Action ids of the controls and the changes of tactics.
inline constexpr std::int32_t kControlActionEnd = 2032;
inline constexpr std::int32_t kTacticsChangeAction = 3000;

}  // namespace qm
