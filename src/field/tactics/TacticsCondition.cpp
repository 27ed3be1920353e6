/*
 * Runs one rule's condition over a decision's candidate list and answers how many entries remain.
 * EvaluateTacticsCondition finds the condition's row, switches on its type and passes the work to
 * a helper: Keep compacts the list in place, Gate returns the full count or 0, and Order writes
 * sort keys and sorts. Entries past the returned count are leftovers, so the next step must use
 * the returned count, not the old one. Some types draw from RandInt, so equal input can give
 * different results. A separate table, indexed by type, tells the decision how to treat each
 * type's result.
 */
#include "field/tactics/TacticsCondition.h"

#include <cmath>
#include <span>
#include <utility>

#include "battle/core/ActionTargets.h"
#include "battle/resolution/FormulaOperand.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "platform/Random.h"

namespace qm {
namespace {

// These types get scope 0. BuildConditionTypes tests this list before the next one, and a type
// found in neither gets scope 1.
constexpr std::array<std::int32_t, 7> kListScopeTypes = {2, 3, 23, 25, 37, 39, 45};
constexpr std::array<std::int32_t, 14> kTargetScopeTypes = {1, 4, 5, 6, 10, 11, 12, 13, 14, 22, 24, 31, 33, 36};
constexpr std::int32_t kUsedTypes = 51;

// A plain loop, so that the table below can be built in a constant expression.
constexpr bool Contains(const auto& values, std::int32_t type) {
    for (std::int32_t value : values)
        if (value == type) return true;
    return false;
}

// Rows by rule: every used type names itself; the orderings take the first
// candidate; scopes by the two lists above; the parameter words of the types
// that read a unit's job (21, 30) and its body (27, 28, 29, 50); every flag
// 1 but type 8's. Rows past the used types are empty.
constexpr std::array<TacticsConditionType, kTacticsConditionTypeRows> BuildConditionTypes() {
    std::array<TacticsConditionType, kTacticsConditionTypeRows> rows{};
    for (std::int32_t type = 0; type < kTacticsConditionTypeRows; ++type) {
        TacticsConditionType& row = rows[static_cast<std::size_t>(type)];
        // Types 51 to 63 have rows of zeros apart from their own number, so a lookup below the
        // table size needs no further test.
        if (type >= kUsedTypes) {
            row = {.type = type, .firstWins = 0, .scope = 0, .parameter = 0, .flag = 0};
            continue;
        }
        row.type = type;
        // Types 1 and 45 also pick one unit, but they cut the count to 1 and so need no mark here.
        row.firstWins = (type == 2 || type == 3 || type == 9) ? 1 : 0;
        row.scope = Contains(kListScopeTypes, type) ? 0 : Contains(kTargetScopeTypes, type) ? 2 : 1;
        if (type == 21 || type == 30) row.parameter = 0x100006;
        if (type == 27 || type == 28 || type == 29 || type == 50) row.parameter = 0x20000d;
        row.flag = type == 8 ? 0 : 1;
    }
    return rows;
}

// Idle units forget what they last did after this many frames.
constexpr std::int32_t kMemoryFrames = 900;
// Slots 0 to 20 form one side and the slots from 21 on the other, for the types that look at who
// aims at whom.
constexpr std::int32_t kLastPartySlot = 20;
constexpr std::int32_t kOptionUnitCount = 16;
constexpr std::int32_t kSummonedOwnChoice = 123;  // auto skill: skill 7 becomes the own choice
constexpr std::int32_t kRecordTargets = 141;      // auto skill: skills take their record's target

// The answer -1 stands for a unit without a character or job record. It lets range tests such as
// that of type 38 fail without a null check of their own.
std::int32_t RecordNumber(const CBattleObj& unit) {
    if (unit.character == nullptr || unit.character->jobRecord == nullptr) return -1;
    return unit.character->jobRecord->id;
}

// A condition reads a value of one unit: that unit is every unit the operand
// asks for, so the operands that look at a target (its HP, its state word)
// read it too.
double Operand(std::int32_t code, const CBattleObj& unit, double coefficient = 100.0) {
    return EvalFormulaOperand(code, &unit, &unit, nullptr, coefficient);
}

// The fraction is dropped before any comparison: an operand of 49.9 reads as 49, so with a bound
// of 50 type 10 fails it and type 11 keeps it.
std::int32_t TruncatedOperand(std::int32_t code, const CBattleObj& unit, double coefficient = 100.0) {
    return static_cast<std::int32_t>(Operand(code, unit, coefficient));
}

// The non-strict down test is meant here: a unit at 0 HP that has the phoenix status still counts
// as down.
bool IsUp(const CBattleObj& unit) { return unit.IsPresent() && !unit.IsDown(false); }

// Whether the unit has a status of block `block` (0 bad, 1 good, 2 special)
// whose bit is set in `mask`.
bool HasStatusOf(const CBattleObj& unit, std::int32_t block, std::uint32_t mask) {
    // One matching status is enough, and a mask of 0 matches nothing. A status number is block *
    // 32 + bit, so bit 2 of block 1 is status 34.
    for (std::int32_t bit = 0; bit < 32; ++bit)
        if ((mask & (1u << bit)) != 0 && unit.HasStatus(block * 32 + bit)) return true;
    return false;
}

// The action the unit runs, or while idle the one it last ran, -1 when forgotten.
std::int32_t CurrentAction(const CBattleObj& unit, std::int32_t frame) {
    if (unit.actionState != 0) return unit.actionNumber;
    // An action that ended 899 frames ago is still remembered; at 900 it is forgotten.
    if (unit.lastAction >= 0 && frame - unit.lastActionFrame < kMemoryFrames) return unit.lastAction;
    return -1;
}

// Follows the same time limit as CurrentAction but returns 0 once the memory has run out, which
// fails the bit test of type 36.
std::uint32_t CurrentElements(const CBattleObj& unit, std::int32_t frame) {
    if (unit.actionState != 0) return unit.usedElements;
    return frame - unit.lastActionFrame < kMemoryFrames ? unit.usedElements : 0;
}

// Compacts the list in one pass and keeps the order. `kept` never runs ahead of `i`, so a write
// lands on a place already read. With A, B, C and B failing, C is copied to index 1 and 2 is
// returned, while index 2 still holds the old C. Entries without a unit are dropped untested.
template <typename Test>
std::int32_t Keep(TacticsCandidateList& list, std::int32_t count, Test test) {
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const TacticsCandidate& entry = list[static_cast<std::size_t>(i)];
        if (entry.unit != nullptr && test(*entry.unit, entry)) list[static_cast<std::size_t>(kept++)] = entry;
    }
    return kept;
}

// The whole list passes or none of it does; the entries themselves are left as they are.
std::int32_t Gate(bool holds, std::int32_t count) { return holds ? count : 0; }

// Writes every key before the sort starts, so that no comparison meets a key left by an earlier
// condition. An entry without a unit keeps its old key and stays in the count.
template <typename Key>
std::int32_t Order(TacticsCandidateList& list, std::int32_t count, Key key) {
    for (std::int32_t i = 0; i < count; ++i) {
        TacticsCandidate& entry = list[static_cast<std::size_t>(i)];
        if (entry.unit != nullptr) entry.key = key(*entry.unit, entry);
    }
    SortCandidatesByKey(list, count);
    return count;
}

// Swapping rather than overwriting keeps the displaced entry in the array, though the returned
// count of 1 leaves it outside the list. The index must lie within the current count.
std::int32_t MoveToFront(TacticsCandidateList& list, std::int32_t index) {
    std::swap(list[0], list[static_cast<std::size_t>(index)]);
    return 1;
}

// The index of the entry holding the map's selected object, or -1.
std::int32_t FindSelected(const TacticsCandidateList& list, std::int32_t count, const CMapMode& map) {
    // Without this test an entry whose unit is null would match an empty selection.
    if (map.selectedObject == nullptr) return -1;
    for (std::int32_t i = 0; i < count; ++i)
        if (list[static_cast<std::size_t>(i)].unit == map.selectedObject) return i;
    return -1;
}

// Up units round the view centre on the deciding unit's side (or the other).
std::int32_t CountInView(const CMapMode& map, const CBattleObj& unit, bool sameSide, std::int32_t recordNumber = -1) {
    std::int32_t n = 0;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        const CBattleObj* other = UnitInSlot(map, slot);
        if (other == nullptr || !IsUp(*other) || !other->IsRevealed(map)) continue;
        // The deciding unit is not skipped: on its own side it counts itself if it is up and
        // revealed.
        if ((other->IsHostile() == unit.IsHostile()) != sameSide) continue;
        // A negative record number turns this filter off and counts units of every record.
        if (recordNumber >= 0 && RecordNumber(*other) != recordNumber) continue;
        ++n;
    }
    return n;
}

bool InActionRange(const CBattleObj& unit, std::int32_t action, std::int32_t level, const TacticsCandidate& entry) {
    if (unit.character == nullptr || action < 0) return false;
    const SkillRange range = unit.character->GetSkillRange(action, level, false, false);
    const double tiles = std::sqrt(entry.distance) / 32.0;
    return range.min - 0.2 < tiles && tiles <= range.max + 0.2;
}

// Keeps the candidates at which the rule's action, aimed at each in turn, would catch at least
// `needed` units.
std::int32_t AreaCount(CMapMode& map, CBattleObj& unit, const TacticsSlot& rule, TacticsCandidateList& list,
                       std::int32_t count, std::int32_t needed) {
    const TacticsActor actor = MakeTacticsActor(unit);
    const std::int32_t action = GetTacticsActionId(&actor, rule);
    // A rule without a usable action record catches nobody, so the condition fails instead of
    // letting the list through.
    if (action < 0 || ActionRecord(action) == nullptr || unit.character == nullptr) return 0;
    const std::int32_t level = GetTacticsActionTarget(&actor, rule);
    // The area counts only the units the deciding unit considers: the list as
    // it stands now, before this filter compacts it (not an enemy an earlier
    // "ignore" dropped, nor one the deciding unit cannot see).
    std::array<CBattleObj*, kTacticsCandidateCapacity> considered{};
    // Copied before the first Keep, because that call moves entries and may shorten the list. A
    // unit out of range as an aim can still be counted as caught.
    for (std::int32_t i = 0; i < count; ++i)
        considered[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i)].unit;
    const std::span<CBattleObj* const> candidates(considered.data(), static_cast<std::size_t>(count));
    const SkillArea area = unit.character->GetSkillArea(action, level);
    // For these two shapes the range test comes first, which also spares the costlier area test
    // for targets out of reach. Other shapes go straight to the area count.
    if (area.shape == 1 || area.shape == 2)
        count = Keep(list, count, [&](const CBattleObj&, const TacticsCandidate& entry) {
            return InActionRange(unit, action, level, entry);
        });
    ActionTargetList caught{};
    return Keep(list, count, [&](CBattleObj& other, const TacticsCandidate&) {
        return ComputeActionTargets(map, &unit, action, level, &other, caught, candidates) >= needed;
    });
}

// Marks the slots that one side's units aim at, then looks each candidate up, which avoids a
// nested search. A `wanted` of 1 keeps the units aimed at and 0 keeps those that nobody on that
// side aims at.
std::int32_t MarkedByOneSide(const CMapMode& map, const CBattleObj& unit, TacticsCandidateList& list,
                             std::int32_t count, bool farSide, std::int32_t wanted) {
    std::array<std::uint8_t, kUnitSlotCount> marks{};
    const std::int32_t first = farSide ? kLastPartySlot + 1 : 0;
    const std::int32_t end = farSide ? kUnitSlotCount : kLastPartySlot + 1;
    for (std::int32_t slot = first; slot < end; ++slot) {
        const CBattleObj* other = UnitInSlot(map, slot);
        // The deciding unit's own present target must not count as a mark, and neither does the
        // aim of a unit that cannot be targeted itself.
        if (other == nullptr || other == &unit || other->CannotBeTargeted()) continue;
        if (other->targetSlot >= 0 && other->targetSlot < kUnitSlotCount)
            marks[static_cast<std::size_t>(other->targetSlot)] = 1;
    }
    return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
        // A candidate with an index outside the table reads as unmarked, so it passes when 0 is
        // wanted.
        const bool inTable = other.index >= 0 && other.index < kUnitSlotCount;
        const std::int32_t mark = inTable ? marks[static_cast<std::size_t>(other.index)] : 0;
        return mark == wanted;
    });
}

// One present unit owned by the deciding unit is enough. The search covers the 16 slots from
// kFirstFriendSlot on.
bool OptionLaunched(const CMapMode& map, const CBattleObj& unit) {
    for (std::int32_t slot = kFirstFriendSlot; slot < kFirstFriendSlot + kOptionUnitCount; ++slot) {
        const CBattleObj* option = UnitInSlot(map, slot);
        if (option != nullptr && option->IsPresent() && option->owner == &unit) return true;
    }
    return false;
}

// The first slot holding the record decides alone; later units of the same record are not looked
// at, and presence is not tested. If no slot holds it, the gate fails.
bool FirstOfRecordBelow(const CMapMode& map, std::int32_t recordNumber, std::int32_t percent) {
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        const CBattleObj* other = UnitInSlot(map, slot);
        if (other == nullptr || RecordNumber(*other) != recordNumber) continue;
        // A maximum of 0 is read as 1 to avoid dividing by zero. The 64-bit product matters:
        // 99,999,999 HP times 100 does not fit in 32 bits. With 50 of 200 HP the result is 25,
        // which is not below 25.
        const std::int64_t maxHp = other->GetMaxHP() == 0 ? 1 : other->GetMaxHP();
        return static_cast<std::int64_t>(other->GetHP()) * 100 / maxHp < percent;
    }
    return false;
}

// Quest states live in the stock of the hunt entries; a quest number outside
// that table names no quest, and the gate fails.
bool QuestUnderway(std::int32_t quest) {
    if (quest < 0 || quest >= kItemCount - kFirstHuntEntryId) return false;
    return g_GameRecord.stock[static_cast<std::size_t>(kFirstHuntEntryId + quest)].Get() == 1;
}

}  // namespace

// The initialiser is a constant expression, so the table is filled before any code runs at
// start-up.
const std::array<TacticsConditionType, kTacticsConditionTypeRows> g_TacticsConditionTypeTable = BuildConditionTypes();

// A unit without a character gets the default actor. The rule helpers take this small copy of the
// character's choices instead of the unit.
TacticsActor MakeTacticsActor(const CBattleObj& unit) {
    TacticsActor actor;
    if (unit.character == nullptr) return actor;
    actor.ownChoiceLevel = unit.character->HeldAutoSkillLevel(kSummonedOwnChoice);
    actor.followsSkillTarget = unit.character->HoldsAutoSkill(kRecordTargets);
    actor.ownAction = unit.character->GetAttackSkill();
    actor.ownTarget = unit.character->GetAttackLevel();
    return actor;
}

std::int32_t ConditionTypeOf(std::int32_t condition) {
    // Must come before the range test: an id of 1000 or more is first turned into row 406 and then
    // checked like any other.
    if (condition >= kFirstEnemyKindCondition) condition = kEnemyKindConditionRow;
    if (condition < 0 || condition >= kTacticsConditionCount) return 0;
    return g_TacticsDataTable[static_cast<std::size_t>(condition)].conditionType;
}

const TacticsConditionType& ConditionTypeRow(std::int32_t type) {
    // Row 0 belongs to a used type that is neither an ordering nor in a scope list, so an unknown
    // type is treated as a plain condition with scope 1.
    if (type < 0 || type >= kTacticsConditionTypeRows) return g_TacticsConditionTypeTable[0];
    return g_TacticsConditionTypeTable[static_cast<std::size_t>(type)];
}

void SortCandidatesByKey(TacticsCandidateList& list, std::int32_t count) {
    const auto slotOf = [](const TacticsCandidate& entry) { return entry.unit != nullptr ? entry.unit->index : -1; };
    const auto before = [&](const TacticsCandidate& a, const TacticsCandidate& b) {
        if (a.key != b.key) return a.key < b.key;
        // The cast drops the fraction: distances 100.9 and 100.2 differ by 0.7, which becomes 0,
        // so the slot decides. An entry without a unit has slot -1 and goes first in such a tie.
        const auto apart = static_cast<std::int64_t>(a.distance - b.distance);
        if (apart != 0) return apart < 0;
        return slotOf(a) < slotOf(b);
    };
    // An insertion sort: the distance step is no strict order (entries less
    // than one apart count as equal), which a library sort may not be given.
    for (std::int32_t i = 1; i < count; ++i) {
        // Copied out because the shifting below overwrites its place. It moves only past entries
        // it must precede, so full ties keep their earlier order.
        const TacticsCandidate entry = list[static_cast<std::size_t>(i)];
        std::int32_t j = i;
        for (; j > 0 && before(entry, list[static_cast<std::size_t>(j - 1)]); --j)
            list[static_cast<std::size_t>(j)] = list[static_cast<std::size_t>(j - 1)];
        list[static_cast<std::size_t>(j)] = entry;
    }
}

std::int32_t EvaluateTacticsCondition(const TacticsSlot& rule, TacticsCandidateList& list, std::int32_t count,
                                      CBattleObj& unit, CMapMode& map, std::int32_t ruleIndex) {
    if (count < 1) return 0;
    // Callers may pass a larger count, but the array ends at 85 entries.
    if (count > kTacticsCandidateCapacity) count = kTacticsCandidateCapacity;
    const std::int32_t condition = rule.condition;
    if (condition >= kFirstEnemyKindCondition) {
        // Id 1000 is the first enemy; 1005 gives kFirstEnemyId + 5.
        const std::int32_t wanted = condition - kFirstEnemyKindCondition + kFirstEnemyId;
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            return RecordNumber(other) == wanted;
        });
    }
    // An id that names no row sets no condition, so the list passes unchanged rather than failing
    // the rule.
    if (condition < 0 || condition >= kTacticsConditionCount) return count;
    const CTacticsData& row = g_TacticsDataTable[static_cast<std::size_t>(condition)];
    const std::int32_t a = row.parameters[0];
    const std::int32_t b = row.parameters[1];
    const auto mask = static_cast<std::uint32_t>(a);
    const std::int32_t frame = map.mapFrameCounter;
    // Types 5 and 7 read the side from the deciding unit's point of view.
    const bool farSide = (a == 1) != unit.IsHostile();

    switch (row.conditionType) {
    case 1: {
        // The selected object has to be among the candidates still in the list; otherwise the rule
        // has no target.
        const std::int32_t found = FindSelected(list, count, map);
        return found < 0 ? 0 : MoveToFront(list, found);
    }
    case 2: return Order(list, count, [](const CBattleObj&, const TacticsCandidate& e) { return e.distance; });
    case 3:
        // The sort is ascending, so subtracting from a large constant puts the farthest first:
        // distances 100 and 400 give keys 2147483547 and 2147483247, and 400 leads.
        return Order(list, count,
                     [](const CBattleObj&, const TacticsCandidate& e) { return 2147483647.0 - e.distance; });
    case 4: {
        const TacticsActor actor = MakeTacticsActor(unit);
        const std::int32_t action = GetTacticsActionId(&actor, rule);
        const std::int32_t level = GetTacticsActionTarget(&actor, rule);
        return Keep(list, count, [&](const CBattleObj&, const TacticsCandidate& entry) {
            return InActionRange(unit, action, level, entry);
        });
    }
    case 5:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            // The first test is needed because -1, no target, is not above 20 and would otherwise
            // pass as aiming at the party side.
            return other.targetSlot >= 0 && (other.targetSlot > kLastPartySlot) == farSide;
        });
    case 6:
        return Keep(list, count,
                    [&](const CBattleObj& other, const TacticsCandidate&) { return other.targetSlot == unit.index; });
    case 7: return MarkedByOneSide(map, unit, list, count, farSide, b);
    case 8: return AreaCount(map, unit, rule, list, count, a);
    case 9:
        // With b equal to 1 the reciprocal reverses the order: values 50 and 200 give keys 0.02
        // and 0.005, so 200 comes first. A zero has no reciprocal and takes 65535, which puts it
        // behind every value of 1 or more.
        return Order(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            const double value = Operand(a, other);
            if (b != 1) return value;
            return value == 0.0 ? 65535.0 : 1.0 / value;
        });
    case 10:
        return Keep(list, count,
                    [&](const CBattleObj& other, const TacticsCandidate&) { return TruncatedOperand(a, other) >= b; });
    case 11:
        return Keep(list, count,
                    [&](const CBattleObj& other, const TacticsCandidate&) { return TruncatedOperand(a, other) < b; });
    case 12:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            // All bits of the mask must be present in the action's class, unlike the status types,
            // where one bit is enough. A unit whose last action is forgotten has no record and is
            // dropped.
            const CComSkillData* record = ActionRecord(CurrentAction(other, frame));
            return record != nullptr && (record->skillClass & mask) == mask;
        });
    case 13:
    case 14:
    case 31: {
        const std::int32_t block = row.conditionType == 13 ? 0 : row.conditionType == 14 ? 1 : 2;
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            // With b at 0 this keeps units that have at least one of the statuses; otherwise it
            // keeps those that have none of them.
            return HasStatusOf(other, block, mask) == (b == 0);
        });
    }
    case 15:
    case 16:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            // A rate the player has not uncovered is not used: the unit is dropped, whatever the
            // rate is. Rates from 81 to 119 satisfy neither type.
            if (other.character == nullptr || !other.character->IsInfoOpen(a + 19)) return false;
            const std::int32_t rate = other.GetElementRate(a);
            return row.conditionType == 15 ? rate >= 120 : rate <= 80;
        });
    // This type and the next measure the deciding unit, where types 10 and 11 measure each
    // candidate.
    case 17: return Gate(TruncatedOperand(a, unit) >= b, count);
    case 18: return Gate(TruncatedOperand(a, unit) < b, count);
    case 19: return Gate(HasStatusOf(unit, 0, mask), count);
    case 20: return Gate(HasStatusOf(unit, 1, mask), count);
    case 21:
        return Keep(list, count,
                    [&](const CBattleObj& other, const TacticsCandidate&) { return RecordNumber(other) == a; });
    case 22: return Gate(map.selectedObject != nullptr && map.selectedObject == &unit, count);
    // One draw decides for the whole list, not one per candidate.
    case 23: return Gate(RandInt(100) < a, count);
    case 24: {
        const std::int32_t found = FindSelected(list, count, map);
        // With nothing selected, or the selected unit already gone from the list, there is nothing
        // to leave out and the list passes whole.
        if (found < 0) return count;
        for (std::int32_t i = found; i + 1 < count; ++i)
            list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
        return count - 1;
    }
    // The chance is itself an operand of the deciding unit, with b as its coefficient in place of
    // the usual 100.
    case 25: return Gate(RandInt(100) < TruncatedOperand(a, unit, b), count);
    case 26:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            return other.character != nullptr && other.character->HeldAutoSkillLevel(a) >= 1;
        });
    case 27:
        return Keep(list, count,
                    [&](const CBattleObj& other, const TacticsCandidate&) { return (other.cellSize >= a) == (b == 0); });
    case 28:
        return Keep(list, count,
                    [&](const CBattleObj& other, const TacticsCandidate&) { return other.GetKillCount() <= 0; });
    case 29:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            const std::int32_t record = RecordNumber(other);
            // Records 271 and 272 count as bosses even where IsBoss says no. An a of 0 keeps
            // bosses; any other value keeps the rest.
            return (other.IsBoss() || record == 271 || record == 272) == (a == 0);
        });
    case 30:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) { return other.IsAllied(); });
    case 32:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            return dynamic_cast<const CPlayerObj*>(&other) != nullptr;
        });
    case 33: return Gate(CountInView(map, unit, true) <= a, count);
    // A counter above -32 counts as battle, as in WalksWhileActing. An a of 0 asks for battle, any
    // other value for its absence.
    case 34: return Gate((map.battleCounter > -32) == (a == 0), count);
    case 35: return Gate(HasStatusOf(unit, 2, mask), count);
    case 36:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            return (CurrentElements(other, frame) & mask) != 0;
        });
    case 37: {
        // Comparing squares avoids a root per candidate: 5 tiles are 160 pixels, so distances up
        // to 25600 are within reach. A nonzero b keeps those beyond it.
        const double reach = static_cast<double>(a) * 32.0;
        return Keep(list, count, [&](const CBattleObj&, const TacticsCandidate& entry) {
            return (entry.distance <= reach * reach) == (b == 0);
        });
    }
    case 38:
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            const std::int32_t record = RecordNumber(other);
            return record >= 295 && record <= 303;
        });
    case 39: {
        // One parameter packs both bounds, the lower in the low 16 bits and the upper, exclusive,
        // in the high 16. 0x00320019 gives 25 and 50 and keeps 25 to 49. The unsigned shift keeps
        // a large upper bound from turning negative.
        const std::int32_t low = b & 0xffff;
        const std::int32_t high = static_cast<std::int32_t>(static_cast<std::uint32_t>(b) >> 16);
        return Keep(list, count, [&](const CBattleObj& other, const TacticsCandidate&) {
            const std::int32_t value = TruncatedOperand(a, other);
            return low <= value && value < high;
        });
    }
    case 40: return Gate(CountInView(map, unit, false) >= a, count);
    case 41: return Gate(OptionLaunched(map, unit) == (a == 1), count);
    case 43: {
        // The last two digits alone are compared, so 250 kills read as 50 and the band from a to
        // b, both included, recurs every hundred.
        const std::int32_t kills = unit.GetKillCount() % 100;
        return Gate(a <= kills && kills <= b, count);
    }
    case 44:
        // The range tests stand before the array access, so a rule index outside the set fails the
        // gate instead of reading past the counters.
        return Gate(ruleIndex >= 0 && ruleIndex < kTacticsSlotCount &&
                        unit.ruleUseCounts[static_cast<std::size_t>(ruleIndex)] < a,
                    count);
    // Leaves one random candidate. The count is at least 1 here because an empty list returned at
    // the top.
    case 45: return MoveToFront(list, RandInt(count));
    // The parameters swap roles: b names the record to count and a is the least number of such
    // units.
    case 46: return Gate(CountInView(map, unit, true, b) >= a, count);
    case 47: return Gate(FirstOfRecordBelow(map, b, a), count);
    // The angel's shards: the gate holds while the unit has received none of
    // the powers named (the mask the angel power writes).
    case 48: return Gate((unit.angelPowerMask & mask) == 0, count);
    case 49: return Gate(QuestUnderway(a), count);
    // A type without a case of its own, such as 42, leaves the list as it is.
    default: return count;
    }
}

}  // namespace qm
