/*
 * Builds the condition categories and turns a slot's action into a display code. The categories
 * are written as runs of condition rows, which FillCategory expands in order. Category 0 is then
 * joined from the other eighteen.
 */
#include "game/TacticsData.h"

#include <initializer_list>
#include <string_view>

namespace qm {

std::array<CTacticsData, kTacticsConditionCount> g_TacticsDataTable;
std::array<CTacticsTarget, kTacticsTargetCount> g_TacticsTargetTable;
std::array<CTacticsControl, kTacticsControlCount> g_TacticsControlTable;
std::array<CTacticsCategory, kTacticsCategoryCount> g_TacticsCategoryTable;
std::array<CTacticsSet, kEnemyTacticsCount> g_EnemyTacticsTable;

namespace {

constexpr std::int32_t kUseItemCodeOffset = 4096;
constexpr std::int32_t kControlCodeOffset = 18480;
constexpr std::int32_t kTacticsChangeCodeBase = 32768;

// A half-open run of condition rows.
struct ConditionRun {
    // The end row is excluded, so {170, 176} covers 170 to 175.
    std::int32_t first;
    std::int32_t end;
};

struct CategoryContents {
    std::string_view name;
    std::initializer_list<ConditionRun> runs;
};

// Categories 1..18; a single condition is a run of one.
const std::array<CategoryContents, kTacticsCategoryCount - 1> kCategories = {{
    {"射程・対象など", {{0, 20}}},
    {"能力値比較", {{20, 40}}},
    {"HP 最大値・現在値", {{40, 56}, {470, 488}}},
    {"割合 - HP", {{56, 76}}},
    {"割合 - MP", {{76, 96}}},
    {"行動内容", {{96, 110}}},
    {"属性 - 汎用", {{151, 170}}},
    {"属性 - 種族", {{314, 330}}},
    {"タイプ", {{170, 176}, {178, 179}, {176, 178}, {179, 180}}},
    {"ST異常 - 悪性",
     {{110, 122}, {447, 452}, {352, 353}, {442, 443}, {124, 136}, {452, 457}, {445, 447}}},
    {"ST異常 - 良性", {{138, 150}, {457, 469}}},
    {"ST異常 - 特殊", {{150, 151}, {469, 470}}},
    {"自分の状態 - HP", {{180, 200}}},
    {"自分の状態 - MP", {{200, 220}}},
    {"自分の状態 - ST異常", {{220, 253}}},
    {"自分の状態 - その他", {{257, 259}}},
    {"クラス", {{260, 290}}},
    {"特定の敵", {{406, 407}}},
}};

// Run order is listing order: the runs 170-176, 178-179, 176-178 list row 178 ahead of 176 and
// 177. Clearing first keeps a second call from doubling the rows.
void FillCategory(CTacticsCategory& category, std::int32_t id, std::string_view name,
                  std::initializer_list<ConditionRun> runs) {
    category.id = id;
    category.name = name;
    category.conditions.clear();
    for (const ConditionRun& run : runs)
        for (std::int32_t condition = run.first; condition < run.end; ++condition)
            category.conditions.push_back(condition);
}

}  // namespace

void InitTacticsCategoryTable() {
    CTacticsCategory& all = g_TacticsCategoryTable[0];
    // Empties category 0 before the loop appends to it.
    FillCategory(all, 0, "全て", {});
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        // Shifted by one because kCategories leaves out category 0.
        CTacticsCategory& category = g_TacticsCategoryTable[i + 1];
        FillCategory(category, static_cast<std::int32_t>(i + 1), kCategories[i].name, kCategories[i].runs);
        all.conditions.insert(all.conditions.end(), category.conditions.begin(), category.conditions.end());
    }
}

// The tests run up the id ranges, each relying on the earlier ones having returned, so their order
// matters.
TacticsElementCode GetTacticsElementCode(const TacticsSlot& slot) {
    const std::int32_t action = slot.action;
    if (action < kOwnChoiceAction) return {action, slot.value};
    if (action == kOwnChoiceAction) return {-1, 0};
    // Item action 573 becomes code 4669.
    if (action < kFirstInvalidAction) return {action + kUseItemCodeOffset, 0};
    // Control action 2000 becomes 20480 and 2031 becomes 20511.
    if (action < kFirstTacticsChangeAction) return {action + kControlCodeOffset, 0};
    // The set number comes from the slot's value, not the action: set 3 gives 32771.
    return {slot.value + kTacticsChangeCodeBase, 0};
}

}  // namespace qm
