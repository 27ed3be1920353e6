#pragma once
// The kinds that change a unit's numbers without damage: HP and MP recovery,
// cures, the release of one status, charge time, setting HP or MP, and the
// extra MP and HP costs an action charges its user. ResolveHeal and
// ReleaseStatus are the battle's one entry for every heal and release.
#include <cstdint>
#include <span>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// Heal flags.
inline constexpr std::uint32_t kHealOperandMask = 0xff;
inline constexpr std::uint32_t kHealIgnoresReversal = 0x100000;
inline constexpr std::uint32_t kHealSelf = 0x200000;
inline constexpr std::uint32_t kHealSameSideOnly = 0x400000;
inline constexpr std::uint32_t kHealRevives = 0x2000000;
inline constexpr std::uint32_t kHealTripleByDay = 0x4000000;
inline constexpr std::uint32_t kHealFullBySkill = 0x8000000;
inline constexpr std::uint32_t kHealNoSpread = 0x20000000;

// Kinds 8 (HP) and 0x10 (MP): amount coefficient, heal flags.
std::int32_t ApplyHealEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                             std::int32_t reach, std::span<const std::int32_t> parameters);

// Heals `target`: the operand amount, a spread of 0.95 to 1.05 plus 0 or 1
// (two draws) unless asked not to, the side rules, the day, skill and medal
// boosts. The amount computed, -2 when a side rule refuses, or the damage
// when the reversal status turns the heal into a hit. An HP heal also frees
// the unit from waiting for revival and, by chance, from its wounds (two draws,
// always made).
std::int32_t ResolveHeal(CMapMode& map, CAction* action, CBattleObj* healer, CBattleObj& target, double amount,
                         std::uint32_t flags, bool isMp, std::int32_t reach);

// Kind 0x20: status mask (bits 0-31), chance coefficient, chance operand.
std::uint32_t ApplyCureEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                              std::span<const std::int32_t> parameters);
// The mask of statuses released; "CURE!" when any was.
std::uint32_t ResolveCure(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::uint32_t mask,
                          std::int32_t coefficient, std::int32_t operand);

// Kind 0x2000: status, chance coefficient, chance operand.
bool ApplyReleaseEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                        std::span<const std::int32_t> parameters);

// Frees `unit` from `status` ("解除：NAME" in the log); false when the unit
// does not have it or an auto skill keeps it on.
bool ReleaseStatus(CMapMode& map, CBattleObj& unit, std::int32_t status);

// Kind 0x40: percentage, chance coefficient, chance operand, mode. True once
// the roll passed.
bool ResolveChargeTime(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                       std::span<const std::int32_t> parameters);

// Kinds 0x200000 (HP) and 0x400000 (MP): value coefficient, chance
// coefficient, operand codes (byte 0 value, byte 1 chance). True once the roll
// passed.
bool ResolveParameterSet(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                         std::span<const std::int32_t> parameters);

// The extra MP (kind 0x80) and HP (kind bit 32) costs: amount coefficient,
// amount operand, worked out against the unit in the action's target slot.
// The part of the cost that could be paid (1.0 for no cost); HP is paid down
// to 1 at most, and a user at 0 HP or less pays nothing.
double ApplyExtraMpCost(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj* slotUnit,
                        std::span<const std::int32_t> parameters);
double ApplyExtraHpCost(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj* slotUnit,
                        std::span<const std::int32_t> parameters);

}  // namespace qm
