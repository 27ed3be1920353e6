#pragma once
// The action factory: makes the battle action of an action number for a unit
// and appends it to the map's action list. Each number has a maker slot; a
// number whose class is not built yet gets a recording action, which logs
// what was asked, runs the base life cycle and deals one plain hit (see
// RecordingAction.h). No number has a maker yet.
#include <array>
#include <cstdint>
#include <memory>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

inline constexpr std::int32_t kActionNumberCount = 512;

// Makes the concrete action from the factory's prototype (which has gathered
// the targets).
using ActionMaker = std::unique_ptr<CAction> (*)(CMapMode& map, const CAction& prototype);

// The maker of each action number; empty slots make a recording action.
std::array<ActionMaker, kActionNumberCount>& ActionMakers();

// Makes action `number` of `actor` at level block `level` toward the unit in
// `targetSlot` and appends it to the map's running actions. The three words:
// counts for the battle record, shows the action's name, holds the clock
// while it runs. Returns the action (owned by the map), or null for no actor.
CAction* CreateAction(CMapMode& map, CBattleObj* actor, std::int32_t number, std::int32_t level,
                      std::int32_t targetSlot, std::int32_t countsForRecord, std::int32_t showName,
                      std::int32_t blocking);

}  // namespace qm
