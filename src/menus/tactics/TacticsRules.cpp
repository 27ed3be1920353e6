/*
 * Packs and unpacks the word that names a class's rule, and repairs a rule whose parts no longer
 * fit together. A condition number leads through ConditionRow and TypeRule to its type row, which
 * says what targets and controls it permits. The two fixes edit the slot in place and report
 * whether they did; marking the class's members is left to the caller.
 */
#include "menus/tactics/TacticsRules.h"

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

constexpr std::int32_t kClassBits = 0xff;
constexpr std::int32_t kTacticsRulesRowShift = 8;
constexpr std::uint32_t kSkillForbiddenTargets = 0xf;
constexpr std::int32_t kLastControlAction = kFirstControlAction + kTacticsControlCount - 1;

// The condition row whose type rules the rule, or null for none.
const CTacticsData* ConditionRow(std::int32_t condition) {
    if (condition < 0 || !IsKnownTacticsCondition(condition)) return nullptr;
    if (condition >= kFirstEnemyConditionId) condition = kEnemyConditionRow;
    return &g_TacticsDataTable[static_cast<std::size_t>(condition)];
}

const TacticsTypeRule* TypeRule(std::int32_t condition) {
    const CTacticsData* row = ConditionRow(condition);
    // Null means no type restricts the rule: callers then take no forbidden targets from it and
    // see no control conflict.
    if (row == nullptr || row->conditionType < 0 || row->conditionType >= kTacticsTypeCount) return nullptr;
    return &g_TacticsTypeTable[static_cast<std::size_t>(row->conditionType)];
}

bool IsControl(std::int32_t action) { return action >= kFirstControlAction && action <= kLastControlAction; }

}  // namespace

std::optional<TacticsRuleRef> DecodeTacticsRuleParam(std::int32_t param) {
    // Class 3, row 2 arrives as 0x0203. Testing the whole word first keeps a sign or higher bits
    // out of the row.
    if (param < 0 || param > 0xffff) return std::nullopt;
    const TacticsRuleRef rule{param & kClassBits, param >> kTacticsRulesRowShift};
    if (rule.job >= kPlayerJobCount || rule.row >= kTacticsSlotCount) return std::nullopt;
    return rule;
}

std::int32_t EncodeTacticsRuleParam(TacticsRuleRef rule) { return (rule.row << kTacticsRulesRowShift) + rule.job; }

// Nothing is range-checked here, so the reference must already be valid, as a decoded one is.
TacticsSlot& RuleOf(TacticsRuleRef rule) {
    return g_GameRecord.jobTactics[static_cast<std::size_t>(rule.job)].slots[static_cast<std::size_t>(rule.row)];
}

std::uint32_t ForbiddenTargets(const TacticsSlot& rule) {
    std::uint32_t word = 0;
    if (const TacticsTypeRule* type = TypeRule(rule.condition)) word = type->forbiddenTargets;
    // Only the skill table's ids are command skills: 512..571 have no record.
    if (rule.action >= 0 && rule.action < kComSkillCount)
        word |= g_ComSkillTable[static_cast<std::size_t>(rule.action)].targetRule & kSkillForbiddenTargets;
    return word;
}

bool FixTarget(TacticsSlot& rule) {
    const std::uint32_t forbidden = ForbiddenTargets(rule);
    // An unset or out-of-range target is left alone, which also keeps the shift count valid.
    if (rule.target < 0 || rule.target >= kTacticsTargetCount || (forbidden >> rule.target & 1u) == 0) return false;
    // With 0b0011 forbidden and target 0, the scan stops at 2; with 0b1111 the -1 stays.
    rule.target = -1;
    for (std::int32_t target = 0; target < kTacticsTargetCount; ++target) {
        if ((forbidden >> target & 1u) == 0) {
            rule.target = target;
            break;
        }
    }
    return true;
}

bool FixControlConflict(TacticsSlot& rule, JustChosen chosen) {
    const TacticsTypeRule* type = TypeRule(rule.condition);
    if (type == nullptr || type->allowsControl || !IsControl(rule.action)) return false;
    // A new condition clears the control and returns its value to 1; a new action keeps its value
    // and clears the condition.
    if (chosen == JustChosen::kCondition) {
        rule.action = -1;
        rule.value = 1;
    } else {
        rule.condition = -1;
    }
    return true;
}

void MarkClassMembers(std::int32_t job) { MarkMembersOfJob(g_GameRecord, job); }

}  // namespace qm
