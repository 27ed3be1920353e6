#pragma once
// The action factory: makes the battle action of an action number for a unit
// and appends it to the map's action list. The recipe table names the class
// and its literals; the family makers build it.
#include <cstdint>
#include <memory>
#include <span>

#include "battle/actions/ActionMakers.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// The skill table's rows: 0 to 486 in use, 487 to 511 empty (they build the
// no-effect action).
inline constexpr std::int32_t kActionNumberCount = 512;

// One action the factory made, as a creation listener is told of it.
struct CreatedAction {
    std::int32_t frame = 0;  // the map's frame counter
    std::int32_t actorSlot = -1;
    std::int32_t number = 0;
    std::int32_t level = 0;
    std::int32_t targetSlot = -1;
    std::int32_t flags = 0;  // the three words, one bit each: record 1, name 2, blocking 4
    ActionClass cls = ActionClass::NoEffectAction;  // the class the recipe names

    bool operator==(const CreatedAction&) const = default;
};

// Told of every action the factory makes, once it is built. The game keeps no
// record of what it made and installs none; a test that asks which actions a
// rule started keeps its own list through it. Null removes the listener.
using ActionCreationListener = void (*)(const CreatedAction&);
void SetActionCreationListener(ActionCreationListener listener);

// The family makers, in the order the factory asks them.
std::span<const FamilyActionMaker> ActionFamilyMakers();

// Builds class `cls` from the prototype through the family makers in turn. A
// class no family builds is logged (once per class) and made as the no-effect
// action, so its hit still resolves. Never null.
std::unique_ptr<CAction> MakeActionOfClass(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                           CMapMode& map);

// Makes action `number` of `actor` at level block `level` (1 to 3) toward the
// unit in `targetSlot` and appends it to the map's running actions, then tells
// the special conditions. The three words: counts for the battle record,
// writes the use line first, holds the clock while it runs. Returns the action
// (owned by the map; keep it for this frame only), or null: no actor, a number
// outside the skill table, a level outside 1 to 3.
CAction* CreateAction(CMapMode& map, CBattleObj* actor, std::int32_t number, std::int32_t level,
                      std::int32_t targetSlot, std::int32_t countsForRecord, std::int32_t showName,
                      std::int32_t blocking);

}  // namespace qm
