#include <cstdint>
#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsData.h"

// Lines are built as CP932 text, as the game keeps it, and turned into UTF-8
// once each.
namespace qm::dump {
namespace {

std::string Format(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// "#" and the number, built by appending (GCC 12 misreads `"#" + string` at -O2).
std::string Numbered(std::int32_t id) {
    std::string text(1, '#');
    text += std::to_string(id);
    return text;
}

std::string SkillName(std::int32_t id) {
    const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(id)];
    return skill.GetText()[0] != '\0' ? std::string(skill.GetText()) : Numbered(id);
}

std::string ItemName(std::int32_t id) {
    const CItemData* item = FindItem(id);
    return item != nullptr && item->GetText()[0] != '\0' ? std::string(item->GetText()) : Numbered(id);
}

// What a rule does: "スキル 368 閃空斬 Lv3", "道具 576 神秘のキノコ",
// "制御 のみ", "作戦 3 に変更 -> 18" or "... -> 自分の作戦" for the enemy's own set.
std::string ActionText(const TacticsSlot& slot) {
    const std::int32_t action = slot.action;
    if (action >= 0 && action < kComSkillCount)
        return Format("スキル %3d ", action) + SkillName(action) + Format(" Lv%d", slot.value);
    if (action == kOwnChoiceAction) return "武器固有技";
    if (action >= kFirstUseItemAction && action < kFirstInvalidAction)
        return Format("道具 %d ", action) + ItemName(action);
    if (action >= kFirstControlAction && action < kFirstTacticsChangeAction)
        return std::string("制御 ") + g_TacticsControlTable[static_cast<std::size_t>(action - kFirstControlAction)].GetText();
    if (action >= 3000) {
        const std::string set = slot.value >= kEnemyTacticsCount ? "自分の作戦" : Format("%d", slot.value);
        return Format("作戦 %d に変更 -> ", action - 3000) + set;
    }
    return Format("? %d", action);
}

std::string TargetText(std::int32_t target) {
    return target >= 0 && target < kTacticsTargetCount ? g_TacticsTargetTable[static_cast<std::size_t>(target)].GetText()
                                                       : Format("%d", target);
}

// The MP a rule's skill costs at the level it is used at ("全て" for a skill
// that spends it all), and whether a kind with `maxMp` can pay it when full.
std::string CostText(const TacticsSlot& slot, std::int32_t maxMp) {
    if (slot.action < 0 || slot.action >= kComSkillCount || slot.value < 1 || slot.value > kComSkillLevelCount)
        return "";
    const std::int32_t cost =
        g_ComSkillTable[static_cast<std::size_t>(slot.action)].levels[static_cast<std::size_t>(slot.value - 1)].mpCost;
    const bool all = cost >= CComSkillLevel::kUnlimitedMp;
    const bool payable = all ? maxMp > 0 : cost <= maxMp;
    return (all ? std::string("  MP 全て") : Format("  MP %d", cost)) + (payable ? "" : "  払えない");
}

std::string ConditionText(std::int32_t condition) {
    if (condition < 0 || condition >= kTacticsConditionCount) return Format("%d", condition);
    return g_TacticsDataTable[static_cast<std::size_t>(condition)].GetText();
}

}  // namespace

// Every enemy kind's own tactics, rule by rule, for reading against its name:
// a heading with the id, name, level and maximum MP, then each rule with its
// condition, target, action (a skill with its level) and the MP the skill
// costs, marked "払えない" when the kind cannot pay it at full MP.
void PrintKindTactics(std::ostream& out) {
    for (const CEnemyJobData& enemy : g_EnemyJobTable) {
        if (enemy.id < kFirstEnemyId) continue;
        out << enemy.id << ' ' << Cp932ToUtf8(enemy.GetText()) << Format("  Lv%d  MP %d", enemy.recommendedLevel,
                                                                          enemy.maxMp)
            << '\n';
        for (int i = 0; i < kTacticsSlotCount; ++i) {
            const TacticsSlot& slot = enemy.tactics.slots[static_cast<std::size_t>(i)];
            if (!slot.enabled) continue;
            out << Format("  %2d  ", i + 1) << Column(ConditionText(slot.condition), 28)
                << Column(TargetText(slot.target), 8) << Cp932ToUtf8(ActionText(slot))
                << Cp932ToUtf8(CostText(slot, enemy.maxMp)) << '\n';
        }
    }
}

// The shared enemy tactics sets: a heading per set with its rule count, then
// one rule a line with its condition row, target and action. Empty sets are
// summed up on one line.
void PrintEnemyTactics(std::ostream& out) {
    int empty = 0;
    for (int row = 0; row < kEnemyTacticsCount; ++row) {
        const CTacticsSet& set = g_EnemyTacticsTable[static_cast<std::size_t>(row)];
        int rules = 0;
        for (const TacticsSlot& slot : set.slots) rules += slot.enabled ? 1 : 0;
        if (rules == 0) {
            ++empty;
            continue;
        }
        out << "set " << row << " (" << rules << " rules)\n";
        for (int i = 0; i < kTacticsSlotCount; ++i) {
            const TacticsSlot& slot = set.slots[static_cast<std::size_t>(i)];
            if (!slot.enabled) continue;
            out << Format("  %2d  condition %3d  ", i + 1, slot.condition) << Column(TargetText(slot.target), 10)
                << Cp932ToUtf8(ActionText(slot)) << '\n';
        }
    }
    out << empty << " empty sets\n";
}

}  // namespace qm::dump
