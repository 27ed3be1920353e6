#pragma once
// One frame of an actor carried across the field by its action: the anchor
// test, a dash onto a unit, the leap back home with its arc and sound, and
// the leap's height. They move the unit directly, bypassing its own walking.
#include <cstdint>

namespace qm {

class CBattleObj;
class CMapMode;

// Whether the unit stands bound to an anchor point (a party unit riding on a
// map of anchored formation).
bool IsAnchoredUnit(const CBattleObj& unit, const CMapMode& map);

// Step s of an n-step dash onto the target's position: an equal share of
// what is left while s < n (the unit is then held), exactly on it from s = n.
void StepActorToward(CBattleObj& unit, const CBattleObj& target, std::int32_t s, std::int32_t n);

// Step s of an n-step leap back to (homeX, homeY), or to the unit's anchor
// position when it is anchored: the arc of factor 2, sound 55 at step 1 and
// the leaping pose in the air; on landing the unit is let go and stands.
void StepActorHome(CBattleObj& unit, double homeX, double homeY, CMapMode& map, std::int32_t s, std::int32_t n);

// The extra height at step s of an n-step leap of factor k: k h^2 - k (s - h)^2
// with h = n / 2, never below 0, and 0 from s = n.
void SetLeapHeight(CBattleObj& unit, std::int32_t s, std::int32_t n, double k);

}  // namespace qm
