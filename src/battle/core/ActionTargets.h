#pragma once
// Who an action works on: the unit it is aimed at, the units its area
// catches when it is made, which of them may still be hit, and which way the
// actor turns.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "battle/core/Action.h"

namespace qm {

class CBattleObj;
class CComSkillData;
class CMapMode;

using ActionTargetList = std::array<CBattleObj*, CAction::kMaxTargets>;

// The skill-table record of an action number; null outside the table.
const CComSkillData* ActionRecord(std::int32_t actionNumber);
// Who-may-be-chosen value 7: the level works on its actor.
bool WorksOnActor(const CComSkillData& record);

// The battle unit in unit slot `slot`; null for an empty slot or one outside
// the unit table.
CBattleObj* UnitInSlot(const CMapMode& map, std::int32_t slot);

// The unit the action works on: the unit in its slot when it is held to its
// slot, else the actor for an action that works on its actor, else the unit
// in its slot (null when that is empty).
CBattleObj* GetActionTarget(const CAction& action, const CMapMode& map);

// Whether `unit` may not be a target of the action (tests by the record's
// target rule, in order, the first that decides ending it).
bool IsTargetExcluded(const CBattleObj& unit, std::int32_t actionNumber, const CBattleObj* actor);

// The action's targets that are not excluded now, in order; their count.
std::int32_t CollectEligibleTargets(const CAction& action, ActionTargetList& out);

// The units the action's area catches around `aimed`: the aimed unit first
// when it is not excluded, the actor last (left out when the target rule
// keeps it out of its own area). Scans the unit slots in order, or
// `candidates` in their order when given.
std::int32_t ComputeActionTargets(const CMapMode& map, CBattleObj* actor, std::int32_t actionNumber,
                                  std::int32_t level, CBattleObj* aimed, ActionTargetList& out,
                                  std::optional<std::span<CBattleObj* const>> candidates = std::nullopt);

// The facing 0..3 the actor turns to: its own while held to its slot, when it
// aims at itself or when its slot is empty; else toward the slot's unit.
std::int32_t FacingToward(const CAction& action, const CMapMode& map);
// 0 toward larger x, 1 larger y, 2 smaller x, 3 smaller y; the x axis wins a tie.
std::int32_t DirectionFromTo(double x1, double y1, double x2, double y2);

}  // namespace qm
