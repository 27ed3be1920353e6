#pragma once
// How hard an attack of some elements strikes a unit: the percent of the
// damage that gets through, from the target's rates, its weaknesses and
// guards, the attacker's skills and element powers, and the month.
#include <cstdint>

namespace qm {

class CBattleObj;

// The percent rate of an attack of `elements` (element bits) on `target`;
// `user` may be null (terrain, hazards, actions without a user). With a user,
// the weapon-element bit in `elements` is replaced by the user's own elements.
// `rawRate` receives the target's rate for the element that decided, before
// the user's power and the month (at least 200 when any element reached 200).
// No element gives 100 and 100.
std::int32_t ComputeElementRate(CBattleObj* user, CBattleObj& target, std::int32_t& elements,
                                std::int32_t& rawRate);

// The element each month favours and the one it opposes (element numbers),
// for month index `month` (0..5, as the calendar numbers them).
std::int32_t FavouredElementOfMonth(int month);
std::int32_t OpposedElementOfMonth(int month);

}  // namespace qm
