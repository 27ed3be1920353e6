#pragma once
// The one evaluator behind every number an effect kind works out from the
// situation (damage bases, heals, status chances and values, costs), and its
// other side: what a unit's pending action will lend its target, so that
// tactics can see the support already on its way.
#include <cstdint>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;
class CModifierSet;

// Operand `code` (0..130; other codes give the coefficient) with coefficient
// `c`, which codes 1..127 read as a percentage. A missing unit gives the
// coefficient (after the percentage step) for the codes that read it; the
// codes that read the action give 0 without one. A quotient whose maximum is
// 0 or less, and the logarithm of 0 or less, give 0.
double EvalFormulaOperand(std::int32_t code, const CBattleObj* user, const CBattleObj* target,
                          const CAction* action, double c);

// What `unit`'s pending action will lend: statuses, guarded ailments and
// healing (at 0.8 of its operand). One shared set, cleared by each call:
// copy or apply it before the next.
const CModifierSet& BuildActionModifierSet(const CMapMode& map, const CBattleObj& unit);

}  // namespace qm
