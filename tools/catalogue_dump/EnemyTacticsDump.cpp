#include <cstdint>
#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/ComSkillData.h"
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

}  // namespace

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
