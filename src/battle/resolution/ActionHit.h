#pragma once
// Where an action's hit lands on the units: the costs and field effect, the
// units reached, cover and reflection, every effect kind of the action's
// record through its worker, "MISS!" when nothing took, and the kinds that
// act on the user afterwards.
#include <cstdint>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// The first unit resolved, or null when nothing was (no kind, an actor that
// may not act, no eligible unit, an excluded given target). `given` matters
// only for a one-target action.
CBattleObj* ResolveActionHit(CAction& action, CMapMode& map, CBattleObj* given);

// Effect kinds read at fixed places of the resolution.
namespace hit_kinds {
inline constexpr std::uint64_t kDamage = 0x1;
inline constexpr std::uint64_t kMpDamage = 0x2;
inline constexpr std::uint64_t kCure = 0x20;
inline constexpr std::uint64_t kExtraMpCost = 0x80;
inline constexpr std::uint64_t kSummon = 0x100;
inline constexpr std::uint64_t kOnUser = 0x4000;
inline constexpr std::uint64_t kSacrifice = 0x100000;
inline constexpr std::uint64_t kLastWorkerKind = 0x400000;
inline constexpr std::uint64_t kStopUnlessHit = 0x1000000;
inline constexpr std::uint64_t kOneTarget = 0x2000000;
inline constexpr std::uint64_t kAwakeOnly = 0x4000000;
inline constexpr std::uint64_t kDrainConsumables = 0x20000000;
inline constexpr std::uint64_t kFieldEffect = 0x40000000;
inline constexpr std::uint64_t kLaunch = 0x80000000;
inline constexpr std::uint64_t kExtraHpCost = 1ull << 32;
inline constexpr std::uint64_t kNotReflectable = 1ull << 33;
inline constexpr std::uint64_t kNeverMiss = 1ull << 34;
}  // namespace hit_kinds

}  // namespace qm
