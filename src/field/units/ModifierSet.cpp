/*
 * Merges the support bonuses units lend each other and takes them off again; only the value is a
 * running sum.
 */
#include "field/units/ModifierSet.h"

namespace qm {

void CModifierSet::Add(const CModifierSet& other) {
    value += other.value;
    entries |= other.entries;
    guardMask |= other.guardMask;
    sameSideHeal = (sameSideHeal != 0 || other.sameSideHeal != 0) ? 1 : 0;
}

void CModifierSet::Subtract(const CModifierSet& other) {
    // Copy first: a set may be taken off itself.
    const CModifierSet taken = other;
    value -= taken.value;
    // Bits are not counted: two sets granting status 5 leave one bit, and subtracting either
    // clears it.
    entries &= ~taken.entries;
    guardMask &= ~taken.guardMask;
    if (taken.sameSideHeal != 0) sameSideHeal = 0;
}

void CModifierSet::Clear() { *this = CModifierSet{}; }

bool CModifierSet::IsEmpty() const { return value == 0 && entries.none() && guardMask == 0 && sameSideHeal == 0; }

}  // namespace qm
