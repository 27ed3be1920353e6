/*
 * Answers whom an action reaches and which way its actor faces. IsTargetExcluded is the shared
 * test of a single unit: ComputeActionTargets applies it while gathering units from the area, and
 * CollectEligibleTargets applies it again to the list the action holds, so a unit that has stopped
 * qualifying in between drops out. The target rule comes from the action's skill record, and a
 * number without a record is treated as rule 0. Results go into the caller's array, where only the
 * returned number of entries is meaningful.
 */
#include "battle/core/ActionTargets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"

namespace qm {

namespace {

// Kind-mask bits that change which side an area catches.
constexpr std::uint64_t kKindBothSides = 0x80000;
constexpr std::uint64_t kKindOtherSide = 0x10000000;

// Target-rule bits.
constexpr std::uint32_t kRuleChoiceMask = 0xffff;
constexpr std::uint32_t kRuleActorOnly = 7;          // "自身のみ"
constexpr std::uint32_t kRuleActorOutOfArea = 0x8;   // the actor is never caught by its own area
constexpr std::uint32_t kRuleFallenOnly = 0x10000;
constexpr std::uint32_t kRulePetrifiedOnly = 0x20000;
constexpr std::uint32_t kRuleNotActor = 0x40000;
constexpr std::uint32_t kRuleAnybody = 0x80000;
constexpr std::uint32_t kRuleTwoJobsOnly = 0x1000000;

constexpr std::int32_t kStatusPetrified = 10;   // 石化
constexpr std::int32_t kStatusUnyielding = 71;  // 不撓不屈
constexpr std::int32_t kOnlyJobA = 122;
constexpr std::int32_t kOnlyJobB = 260;

// Area shapes.
constexpr std::int32_t kShapeAroundActor = 1;
constexpr std::int32_t kShapeSector = 2;
constexpr std::int32_t kShapeEverything = 3;

constexpr double kTile = 32.0;

// The -1 for a unit without a character or job record matches neither kOnlyJobA nor kOnlyJobB, so
// such a unit fails the two-jobs rule.
std::int32_t JobIdOf(const CBattleObj& unit) {
    if (unit.character == nullptr || unit.character->jobRecord == nullptr) return -1;
    return unit.character->jobRecord->id;
}

// A unit without a character counts as a point, so its centre itself has to lie inside the area.
double BodySizeOf(const CBattleObj& unit) {
    return unit.character != nullptr ? unit.character->GetBodySize() : 0.0;
}

// Whether a bearing lies strictly within `half` of the aimed bearing, the
// aimed one also taken a turn up and a turn down (the bearings wrap at ±π).
bool WithinSector(double bearing, double aimed, double half) {
    // Bearings 3.1 and -3.1 are neighbours across the wrap although they differ by 6.2. Taking the
    // aimed 3.1 a turn down gives about -3.18, only 0.08 away, so a half angle of 0.26 catches it.
    constexpr double kWholeTurn = 2.0 * std::numbers::pi;
    return std::fabs(bearing - aimed) < half || std::fabs(bearing - (aimed + kWholeTurn)) < half ||
           std::fabs(bearing - (aimed - kWholeTurn)) < half;
}

}  // namespace

const CComSkillData* ActionRecord(std::int32_t actionNumber) {
    if (actionNumber < 0 || actionNumber >= kComSkillCount) return nullptr;
    return &g_ComSkillTable[static_cast<std::size_t>(actionNumber)];
}

// The whole low word is compared, not single bits. kRuleActorOutOfArea lies inside that word, so a
// rule of 0xf reads as 15 and does not count as actor-only.
bool WorksOnActor(const CComSkillData& record) { return (record.targetRule & kRuleChoiceMask) == kRuleActorOnly; }

CBattleObj* UnitInSlot(const CMapMode& map, std::int32_t slot) {
    if (slot < 0 || slot >= kUnitSlotCount) return nullptr;
    return BattleUnitOf(map.unitTable[static_cast<std::size_t>(slot)]);
}

CBattleObj* GetActionTarget(const CAction& action, const CMapMode& map) {
    if (!action.slotTargetOnly) {
        const CComSkillData* record = ActionRecord(action.actionNumber);
        if (record != nullptr && WorksOnActor(*record)) return action.actor;
    }
    return UnitInSlot(map, action.targetSlot);
}

bool IsTargetExcluded(const CBattleObj& unit, std::int32_t actionNumber, const CBattleObj* actor) {
    if (unit.active == 0) return true;
    const CComSkillData* record = ActionRecord(actionNumber);
    const std::uint32_t rule = record != nullptr ? record->targetRule : 0;
    // This rule decides alone and never reaches the tests below. The unyielding status admits a
    // unit whatever its HP; otherwise a unit that is never down, or has HP left, is excluded.
    if ((rule & kRuleFallenOnly) != 0) {
        if (unit.HasStatus(kStatusUnyielding)) return false;
        return (unit.abilityFlags & CBattleObj::kNeverDown) != 0 || unit.GetHP() > 0;
    }
    if ((rule & kRulePetrifiedOnly) != 0) return !unit.HasStatus(kStatusPetrified);
    // Tested before the actor and job rules, so it overrides both, and CannotBeTargeted is not
    // asked either. Only an inactive unit has been turned away by then.
    if ((rule & kRuleAnybody) != 0) return false;
    // This test and the job test can only exclude. A unit that passes them still has to get past
    // CannotBeTargeted.
    if ((rule & kRuleNotActor) != 0 && &unit == actor) return true;
    if ((rule & kRuleTwoJobsOnly) != 0) {
        const std::int32_t job = JobIdOf(unit);
        if (job != kOnlyJobA && job != kOnlyJobB) return true;
    }
    return unit.CannotBeTargeted();
}

std::int32_t CollectEligibleTargets(const CAction& action, ActionTargetList& out) {
    std::int32_t count = 0;
    // The clamp keeps the loop inside the fixed target array even if the count is larger.
    const std::int32_t held = std::min<std::int32_t>(action.targetCount, CAction::kMaxTargets);
    for (std::int32_t i = 0; i < held; ++i) {
        CBattleObj* unit = action.targets[static_cast<std::size_t>(i)];
        if (unit == nullptr || IsTargetExcluded(*unit, action.actionNumber, action.actor)) continue;
        // Kept units are packed to the front: with the second of three excluded, the first and
        // third land in out[0] and out[1] and the count is 2.
        out[static_cast<std::size_t>(count++)] = unit;
    }
    return count;
}

std::int32_t ComputeActionTargets(const CMapMode& map, CBattleObj* actor, std::int32_t actionNumber,
                                  std::int32_t level, CBattleObj* aimed, ActionTargetList& out,
                                  std::optional<std::span<CBattleObj* const>> candidates) {
    std::int32_t count = 0;
    if (aimed == nullptr) return 0;
    // The aimed unit goes in without any side or distance test, so it is kept even when the area
    // is empty.
    if (!IsTargetExcluded(*aimed, actionNumber, actor)) out[static_cast<std::size_t>(count++)] = aimed;
    if (actor == nullptr || actor->character == nullptr) return count;

    const CComSkillData* record = ActionRecord(actionNumber);
    const std::uint64_t kinds = record != nullptr ? record->effectMask : 0;
    const std::uint32_t rule = record != nullptr ? record->targetRule : 0;
    const bool sideFilter = (kinds & kKindBothSides) == 0;
    // Side is the IsHostile answer a caught unit must give. With a hostile aimed unit and
    // kKindOtherSide clear it is true, so other hostiles are caught; with the bit set it turns
    // false and the opposite side is caught.
    const bool side = aimed->IsHostile() != ((kinds & kKindOtherSide) != 0);

    // A level the record does not have gathers with its last, the block its
    // hit will read (an auto skill's one-level lure held at level 3).
    if (record != nullptr && record->levelCount >= 1) level = std::min(level, record->levelCount);
    const SkillArea area = actor->character->GetSkillArea(actionNumber, level);
    // Written as a negated comparison so that a NaN radius stops here too. Even the everything
    // shape needs a positive radius to gather more than the aimed unit.
    if (!(area.radius > 0.0)) return count;
    // Only a sector asks which way the aimed unit lies.
    const double aimedBearing =
        area.shape == kShapeSector ? std::atan2(aimed->y - actor->y, aimed->x - actor->x) : 0.0;
    const double centreX = area.shape == kShapeAroundActor ? actor->x : aimed->x;
    const double centreY = area.shape == kShapeAroundActor ? actor->y : aimed->y;

    bool actorCaught = false;
    auto consider = [&](CBattleObj* unit) {
        // The aimed unit was settled above, so skipping it prevents a duplicate entry and keeps an
        // excluded one out.
        if (unit == nullptr || unit == aimed) return;
        if (sideFilter && unit->IsHostile() != side) return;
        if (IsTargetExcluded(*unit, actionNumber, actor)) return;
        const double dx = unit->x - centreX;
        const double dy = unit->y - centreY;
        const double d2 = dx * dx + dy * dy;
        bool caught = false;
        switch (area.shape) {
        case 0:
        case kShapeAroundActor: {
            // A radius of 2 tiles and a body size of 10 give a limit of 64 + 10 = 74 pixels. The
            // comparison is strict, so a centre exactly 74 away is not caught.
            const double limit = kTile * area.radius + BodySizeOf(*unit);
            caught = d2 < limit * limit;
            break;
        }
        case kShapeSector: {
            const double reach = kTile * actor->GetActionRange(*unit, map, actionNumber, level).max;
            const double bearing = std::atan2(unit->y - actor->y, unit->x - actor->x);
            // For a sector the radius field is the full opening angle in degrees: 60 becomes a
            // half angle of about 0.52 radians on each side of the aimed bearing.
            caught = d2 < reach * reach && WithinSector(bearing, aimedBearing, area.radius * std::numbers::pi / 180.0 / 2.0);
            break;
        }
        case kShapeEverything:
            caught = true;
            break;
        default:
            break;
        }
        if (!caught) return;
        // The actor is only noted here, so that it can be appended after the others. Once the list
        // is full, later units are dropped, which makes scan order decide who stays.
        if (unit == actor) actorCaught = true;
        else if (count < static_cast<std::int32_t>(CAction::kMaxTargets)) out[static_cast<std::size_t>(count++)] = unit;
    };
    // This tests whether a span was given, not whether it has entries: an empty span considers
    // nobody and does not fall back to the slots.
    if (candidates) {
        for (CBattleObj* unit : *candidates) consider(unit);
    } else {
        for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) consider(UnitInSlot(map, slot));
    }
    // The actor is added only if a place is still free, so a full list leaves it out.
    if (actorCaught && (rule & kRuleActorOutOfArea) == 0 && count < static_cast<std::int32_t>(CAction::kMaxTargets))
        out[static_cast<std::size_t>(count++)] = actor;
    return count;
}

std::int32_t FacingToward(const CAction& action, const CMapMode& map) {
    const CBattleObj* actor = action.actor;
    if (actor == nullptr) return 0;
    const CBattleObj* aimed = UnitInSlot(map, action.targetSlot);
    if (action.slotTargetOnly || aimed == nullptr || aimed == actor) return actor->direction;
    return DirectionFromTo(actor->x, actor->y, aimed->x, aimed->y);
}

std::int32_t DirectionFromTo(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // With dx = -5 and dy = 5 the tie goes to x and the answer is 2. Two equal points give 0.
    if (std::fabs(dx) >= std::fabs(dy)) return x2 >= x1 ? 0 : 2;
    return y2 >= y1 ? 1 : 3;
}

}  // namespace qm
