#pragma once
// Putting statuses on units in battle: the chance, duration and values of a
// status, the roll, the report (pop-up and log line) and the transfer to the
// target's side. Every status the battle puts on a unit goes through
// ResolveStatus, so the same resistances and reports hold everywhere.
#include <array>
#include <cstdint>
#include <span>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// A chance operand code that makes the status sure (no modifier reads it).
inline constexpr std::int32_t kSureStatusCode = 0xff;
// A coefficient that takes the status record's default.
inline constexpr std::int32_t kDefaultCoefficient = 0x7fffffff;

// Duration (seconds), first and second value of a status.
struct StatusValues {
    std::int32_t duration = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// The status kinds of an action record: kind 4 one status, the mask kinds
// statuses 0-31 (0x200), 32-63 (0x400) and 64-95 (0x10000), one per set bit
// from bit 0 up. Parameters: status or mask, chance coefficient, operand codes,
// duration, first-value and second-value coefficients (missing ones read 0,
// with a log line). Whether any status took.
bool ApplyStatusEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::uint64_t kind,
                       std::span<const std::int32_t> parameters);

// Puts `status` on `target`: duration, chance (modified unless the chance
// operand is sure), roll, values, the unit's own gate, report and transfer.
// Operand codes: byte 0 chance, 1 duration, 2 first value, 3 second value.
// Whether the status took. `extra` is not read by the unit's gate yet.
bool ResolveStatus(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::int32_t status,
                   std::int32_t chance, std::int32_t operands, std::int32_t duration, std::int32_t firstValue,
                   std::int32_t secondValue, std::int32_t extra);

// A chance in tenths of a percent: the coefficient x 10, compared between the
// user's and target's parameters (codes 1-5), scaled by a unit's missing HP or
// MP (6-9), or a formula operand (above 9).
std::int32_t ComputeStatusChance(std::int32_t code, std::int32_t coefficient, const CBattleObj* user,
                                 const CBattleObj* target, const CAction* action);

// Fills the first and second value of `status`; false when the status cannot
// have them (no user to link to, no command to name).
bool ComputeStatusValues(const CBattleObj& target, std::int32_t firstCoefficient, const CAction* action,
                         StatusValues& values, const CBattleObj* user, std::int32_t status, std::int32_t operands,
                         std::int32_t secondCoefficient);

// The status's pop-up over the unit (while alive) and its log line.
void ReportStatusApplied(CMapMode& map, const CBattleObj& unit, std::int32_t status, const StatusValues& values);

// Parameter `index` of a kind's list; a missing one reads 0, with a log line.
std::int32_t KindParameter(std::span<const std::int32_t> parameters, std::size_t index);

}  // namespace qm
