#pragma once
// The damage routine the heals and costs call: declared here until the damage
// resolution lands, with its final parameter list. Stand-in (HealResolutionParts.cpp):
// the amount off HP (the damage dealt) or off MP (answering 0), nothing else.
#include <cstdint>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

std::int32_t ResolveDamage(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::int32_t power,
                           std::uint32_t damageFlags, std::uint32_t elements, std::uint32_t damageOptions,
                           std::int32_t hitKind, bool isMpDamage, std::int32_t reach);

}  // namespace qm
