#pragma once
// What every menu that writes a class's tactics rule keeps true of it: the
// target is one the condition and the skill allow, a control command is the
// action only under a condition that allows controls, and every party member
// of the class re-reads its tactics after each change. The choice menus hand
// these on with one word: the class in bits 0..7, the rule row in bits 8..15.
#include <cstdint>
#include <optional>

#include "game/catalogue/TacticsSet.h"

namespace qm {

struct TacticsRuleRef {
    std::int32_t job = 0;  // class number 0..31, the index of its tactics set
    std::int32_t row = 0;  // 0..15
};

// The rule named by a choice menu's parameter; none when the class or the row
// lies outside the record's sets, or the word carries anything else.
std::optional<TacticsRuleRef> DecodeTacticsRuleParam(std::int32_t param);
std::int32_t EncodeTacticsRuleParam(TacticsRuleRef rule);

TacticsSlot& RuleOf(TacticsRuleRef rule);

// Bit k set: target k may not be chosen. The condition's type forbids some
// (an enemy-specific condition counts as its generic row), and a command
// skill forbids those in the low four bits of its target rule. Numbers
// outside the tables forbid nothing.
std::uint32_t ForbiddenTargets(const TacticsSlot& rule);

// A forbidden target becomes the lowest allowed one, or none when all four
// are forbidden. True when the rule changed.
bool FixTarget(TacticsSlot& rule);

// Which half of the rule has just been chosen, when a control command meets a
// condition whose type does not allow one: that half stays, the other goes.
enum class JustChosen { kCondition, kAction };
// True when the rule changed.
bool FixControlConflict(TacticsSlot& rule, JustChosen chosen);

// Every party member of the class re-reads its tactics.
void MarkClassMembers(std::int32_t job);

}  // namespace qm
