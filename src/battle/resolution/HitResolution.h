#pragma once
// The one entry through which the battle heals a unit, puts a status on it or
// frees it from one. Stand-ins until the hit resolution lands: each goes
// straight to the unit's own operation, with no roll, no spread, no pop-up and
// no log line (the chance and operand codes are not read).
#include <cstdint>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// Heals `target` by `amount` HP, or MP with `isMp`, through the unit's heal
// gates (`flags` as CBattleObj::HealHP takes them); the amount healed.
std::int32_t ResolveHeal(CMapMode& map, const CAction* action, CBattleObj* healer, CBattleObj& target, double amount,
                         std::uint32_t flags, bool isMp, std::int32_t reach);

// Puts `status` on `target` for `duration` seconds with first value
// `firstValue` and second value `secondValue`; whether it took.
bool ResolveStatus(CMapMode& map, const CAction* action, CBattleObj* user, CBattleObj& target, std::int32_t status,
                   std::int32_t chance, std::int32_t operands, std::int32_t duration, std::int32_t firstValue,
                   std::int32_t secondValue, std::int32_t extra);

// Frees `unit` from `status`; whether it was removed.
bool ReleaseStatus(CMapMode& map, CBattleObj& unit, std::int32_t status);

}  // namespace qm
