/*
 * Turns an operand code and a coefficient into a number read from the user, the target, both or
 * the action. EvalFormulaOperand scales the coefficient, then has WhatCodeReads sort the code, so
 * a missing unit or action is settled before a value function dereferences it.
 * BuildActionModifierSet walks the effect kinds of a unit's pending action and forecasts its
 * healing through the same evaluator, passing no action. Its result lives in one static set, so
 * two forecasts can't be held side by side by reference.
 */
#include "battle/resolution/FormulaOperand.h"

#include <cmath>

#include "battle/core/Action.h"
#include "battle/core/ActionTargets.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/ModifierSet.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Random.h"

namespace qm {

namespace {

// The target's state-word bit that makes codes 67 and 84 read plain HP.
constexpr std::uint32_t kStateBitPlainHp = 0x10;

// Whole percent of a value against its maximum; 0 for a maximum of 0 or less.
double PercentOf(double value, double maximum) {
    // Guards the division. Otherwise 1 of 3 gives 33, the fraction being dropped.
    if (maximum <= 0.0) return 0.0;
    return std::trunc(value * 100.0 / maximum);
}
// The same without the truncation.
double ExactPercentOf(double value, double maximum) { return maximum > 0.0 ? value * 100.0 / maximum : 0.0; }

double HpPercent(const CBattleObj& unit) { return PercentOf(unit.GetHP(), unit.GetMaxHP()); }
double MpPercent(const CBattleObj& unit) { return PercentOf(unit.GetMP(), unit.GetMaxMP()); }
// MP counting what a charging action holds back.
double TotalMpPercent(const CBattleObj& unit) { return ExactPercentOf(unit.GetTotalMP(), unit.GetMaxMP()); }

enum class Reads { Nothing, User, Target, Both, Action };

// A code listed here needs a case in the matching value function, or that function's default hands
// back the bare coefficient. Codes in no list, such as 0 or 85, end as Nothing and give the
// coefficient too.
Reads WhatCodeReads(std::int32_t code) {
    if ((code >= 1 && code <= 7) || (code >= 10 && code <= 14) || code == 68 || code == 69 || code == 70 ||
        (code >= 72 && code <= 73) || (code >= 76 && code <= 80))
        return Reads::User;
    if (code == 8 || code == 9 || code == 15 || (code >= 16 && code <= 47) || code == 65 || code == 66 ||
        code == 75 || code == 129)
        return Reads::Target;
    if (code == 67 || code == 81 || code == 83 || code == 84) return Reads::Both;
    if (code == 64 || code == 71 || code == 74 || code == 128 || code == 130) return Reads::Action;
    return Reads::Nothing;
}

// For these codes `c` has already been divided by 100: code 1 with coefficient 50 on 400 maximum
// HP arrives as 0.5 and gives 200.
double UserValue(std::int32_t code, const CBattleObj& u, double c) {
    switch (code) {
    case 1: return u.GetMaxHP() * c;
    case 2: return u.GetMaxMP() * c;
    case 3: return u.GetHP() * c;
    case 4: return u.GetMP() * c;
    case 5: return u.GetEffectiveParam4() * c;
    case 6: return u.GetEffectiveParam5() * c;
    case 7: return u.GetEffectiveParam6() * c;
    case 10: return u.index * c;
    case 11: return u.CompareAttackRate() * c;
    case 12: return u.GetDefence() * c;
    case 13: return HpPercent(u) * c;
    case 14: return MpPercent(u) * c;
    case 68: {
        // The logarithm is taken only above 0, where it is finite.
        const double magic = u.GetEffectiveParam5();
        return magic > 0.0 ? std::log(magic) * c : 0.0;
    }
    case 69: return u.damageDealt * c;
    case 70: return u.healingDone * c;
    case 72: return u.GetKillCount() * c;
    case 73: return (u.GetMaxHP() - u.GetHP()) * c;
    case 76: return (100.0 - MpPercent(u)) * c;
    // The character's stored count has no keeper yet: it reads 0.
    case 77: return 0.0;
    case 78: return u.CompareParam(CompareSlot::kMaxRange) * c;
    case 79: return TotalMpPercent(u) * c;
    case 80: return (100.0 - HpPercent(u)) * c;
    default: return c;
    }
}

double TargetValue(std::int32_t code, const CBattleObj& t, double c) {
    // Codes 16 to 47 map onto elements 0 to 31, so code 20 reads element 4.
    if (code >= 16 && code <= 47) return t.GetElementRate(code - 16) * c;
    switch (code) {
    case 8: return t.GetHP() * c;
    case 9: return t.GetMP() * c;
    // Charge time counts only in action state 1; a charge time of 3000 with a `c` of 1 gives 0.5.
    case 15: return t.actionState == 1 ? t.GetActionChargeTime() * c / 6000.0 : 0.0;
    case 65: return t.GetMaxHP() * c;
    case 66: return t.GetMaxMP() * c;
    // The floor keeps HP above the maximum from giving a negative result.
    case 75: return std::max((t.GetMaxHP() - t.GetHP()) * c, 0.0);
    // Code 129 lies outside the percentage range, so `c` is used whole: 300 of 400 HP is 25
    // percent missing, giving 25 times `c`.
    case 129: return t.GetMaxHP() > 0 ? (100.0 - t.GetHP() * 100.0 / t.GetMaxHP()) * c : 0.0;
    default: return c;
    }
}

double BothValue(std::int32_t code, const CBattleObj& u, const CBattleObj& t, double c) {
    // The bit is the target's, though the HP it governs in codes 67 and 84 is the user's.
    const bool plainHp = (t.abilityFlags & kStateBitPlainHp) != 0;
    switch (code) {
    case 67: return plainHp ? HpPercent(u) * c : ExactPercentOf(u.GetTotalHP(), u.GetMaxHP()) * c;
    // The coefficient plays no part here. Offsets of 96 and 128 make a distance of 160, which
    // gives 160 / 32 * 2 = 10.
    case 81: return std::hypot(t.x - u.x, t.y - u.y) / 32.0 * 2.0;
    // The addresses are compared, so a unit acting on itself counts its held-back MP as well.
    case 83: return &u == &t ? TotalMpPercent(u) * c : MpPercent(u) * c;
    case 84: return (plainHp ? u.GetHP() : u.GetTotalHP()) * c;
    default: return c;
    }
}

double ActionValue(std::int32_t code, const CAction& action, double c) {
    switch (code) {
    case 64: return action.damageResult > 0 ? action.damageResult * c : 0.0;
    case 71: return action.statusResult[1] * c;
    case 74: {
        const double maxHp = action.actor != nullptr ? action.actor->GetMaxHP() : 0.0;
        // Truncation comes before the coefficient: 333 maximum HP at a ratio of 0.5 is 166, not
        // 166.5. Without an actor the maximum is 0 and so is the result.
        return std::trunc(maxHp * action.hpCostRatio) * c;
    }
    case 128: return c * action.mpCostRatio;
    case 130: return c * action.hpCostRatio;
    default: return c;
    }
}

// Kind bits the modifier set reads, with their parameter lists.
constexpr std::uint64_t kKindHealHp = 0x8;
constexpr std::uint64_t kKindOneStatus = 0x4;
constexpr std::uint64_t kKindCure = 0x20;
constexpr std::uint64_t kKindAilmentMask = 0x200;
constexpr std::uint64_t kKindRaisedMask = 0x400;
constexpr std::uint64_t kKindSpecialMask = 0x10000;
constexpr int kLastModifierKindBit = 16;
constexpr std::uint32_t kRuleSameSideHeal = 0x10000;
constexpr double kPredictedHealShare = 0.8;

// Bit i of the mask becomes entry `first` + i. The callers pass 0, 32 and 64, so the three masks
// fill separate ranges. The unsigned cast keeps bit 31 from dragging the sign along.
void SetStatusBits(CModifierSet& set, std::int32_t mask, std::size_t first) {
    for (std::size_t i = 0; i < 32; ++i)
        if ((static_cast<std::uint32_t>(mask) >> i & 1u) != 0) set.entries.set(first + i);
}

}  // namespace

double EvalFormulaOperand(std::int32_t code, const CBattleObj* user, const CBattleObj* target,
                          const CAction* action, double c) {
    // This must come before the returns below, since a missing unit yields the scaled coefficient.
    if (code >= 1 && code <= 127) c *= 0.01;
    // Draws a random number on each evaluation; coefficient 5000 becomes 50 and asks for
    // RandInt(50).
    if (code == 82) return RandInt(SaturatingInt(c));
    switch (WhatCodeReads(code)) {
    case Reads::User: return user != nullptr ? UserValue(code, *user, c) : c;
    case Reads::Target: return target != nullptr ? TargetValue(code, *target, c) : c;
    case Reads::Both:
        if (user == nullptr) return c;
        if (target != nullptr) return BothValue(code, *user, *target, c);
        // Without a target no state word asks for plain HP.
        return code == 84 ? user->GetTotalHP() * c : c;
    case Reads::Action: return action != nullptr ? ActionValue(code, *action, c) : 0.0;
    case Reads::Nothing: break;
    }
    return c;
}

const CModifierSet& BuildActionModifierSet(const CMapMode& map, const CBattleObj& unit) {
    static CModifierSet shared;
    shared.Clear();
    const CComSkillData* record = ActionRecord(unit.actionNumber);
    // The set is cleared by now, so these early returns hand out an empty set rather than the
    // previous unit's.
    if (record == nullptr || unit.IsFriend()) return shared;
    // Level blocks count from 1, while the array starts at 0.
    if (unit.levelBlock < 1 || unit.levelBlock > kComSkillLevelCount) return shared;
    const CComSkillLevel& block = record->levels[static_cast<std::size_t>(unit.levelBlock - 1)];
    // May be null; the evaluator then falls back to the coefficient for codes that read the
    // target.
    const CBattleObj* target = UnitInSlot(map, unit.targetSlot);
    for (int bit = 0; bit <= kLastModifierKindBit; ++bit) {
        const std::uint64_t kind = std::uint64_t{1} << bit;
        if ((record->effectMask & kind) == 0) continue;
        const EffectParams params = GetSkillEffectParams(block, kind, unit.useItemIndex);
        if (params.empty()) continue;
        const std::int32_t first = params[0];
        if (kind == kKindCure) {
            shared.guardMask = static_cast<std::uint32_t>(first);
        } else if (kind == kKindHealHp) {
            // Only the low byte is the operand code. With no second parameter it is 0, so a first
            // parameter of 100 forecasts 100 * 0.8 = 80.
            const std::int32_t operand = params.size() > 1 ? params[1] & 0xff : 0;
            shared.value = SaturatingInt(
                std::trunc(EvalFormulaOperand(operand, &unit, target, nullptr, first) * kPredictedHealShare));
            if ((record->targetRule & kRuleSameSideHeal) != 0 && target != nullptr &&
                target->IsHostile() == unit.IsHostile())
                shared.sameSideHeal = 1;
        } else if (kind == kKindOneStatus) {
            // A status number outside the set is dropped instead of being used as an index.
            if (first >= 0 && first < CModifierSet::kEntryCount) shared.entries.set(static_cast<std::size_t>(first));
        } else if (kind == kKindAilmentMask) {
            SetStatusBits(shared, first, 0);
        } else if (kind == kKindRaisedMask) {
            SetStatusBits(shared, first, 32);
        } else if (kind == kKindSpecialMask) {
            SetStatusBits(shared, first, 64);
        }
    }
    return shared;
}

}  // namespace qm
