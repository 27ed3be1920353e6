/*
 * Holds the tactics tables and turns a TacticsSlot, an action number with a value, into something
 * to show or to carry out. The action number alone tells its kind: the functions compare it with
 * rising limits, from command skills through the own choice, items and controls to tactics
 * changes, so the order of those tests matters. GetTacticsElementCode and ResolveTacticsElement
 * give a slot's code and list element, while GetTacticsActionId and GetTacticsActionTarget settle
 * what a unit does and to whom. InitTacticsCategoryTable has to run before the categories hold
 * their conditions.
 */
#include "game/catalogue/TacticsData.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

std::array<CTacticsData, kTacticsConditionCount> g_TacticsDataTable;
std::array<CTacticsTarget, kTacticsTargetCount> g_TacticsTargetTable;
std::array<CTacticsControl, kTacticsControlCount> g_TacticsControlTable;
std::array<CTacticsCategory, kTacticsCategoryCount> g_TacticsCategoryTable;
std::array<CTacticsSet, kEnemyTacticsCount> g_EnemyTacticsTable;

namespace {

constexpr std::int32_t kUseItemCodeOffset = 4096;
constexpr int kControlNameIndent = 60;
constexpr std::int32_t kControlCodeOffset = 18480;
constexpr std::int32_t kTacticsChangeCodeBase = 32768;

// A half-open run of condition rows.
struct ConditionRun {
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

// Refills a category from scratch, so a second call does not double its list. Runs are added in
// the order written and are not sorted, which is how "タイプ" comes to list 170 to 175, then 178,
// 176, 177 and 179.
void FillCategory(CTacticsCategory& category, std::int32_t id, std::string_view name,
                  std::initializer_list<ConditionRun> runs) {
    category.id = id;
    category.name = name;
    category.conditions.clear();
    for (const ConditionRun& run : runs)
        for (std::int32_t condition = run.first; condition < run.end; ++condition)
            category.conditions.push_back(condition);
}

void DrawRowText(const CElement& row, const CPlaneWindow& window, int x, int y, std::uint32_t data,
                 const char* text, Colour colour) {
    DrawWindowText(window, kRowFont, text, x, y + row.GetTextYOffset(data), colour, TextFormat::Left);
}

// What the own-choice auto skill makes of a command-skill slot, when it applies.
struct OwnChoice {
    std::int32_t action;
    std::int32_t target;
};

// Gives a result when there is a unit, the slot holds kOwnChoiceSkill and the unit's
// ownChoiceLevel is at least 1; otherwise the slot stands as written. The skill record's target
// replaces the unit's own when followsSkillTarget is set and ownAction is a valid skill id.
std::optional<OwnChoice> CheckOwnChoice(const TacticsActor* actor, const TacticsSlot& slot) {
    if (actor == nullptr || slot.action != kOwnChoiceSkill || actor->ownChoiceLevel < 1) return std::nullopt;
    const std::int32_t action = actor->ownAction;
    const std::optional<std::int32_t> recordTarget =
        actor->followsSkillTarget ? SkillTargetField(action) : std::nullopt;
    return OwnChoice{action, recordTarget.value_or(actor->ownTarget)};
}

}  // namespace

void CTacticsTarget::Draw(const CPlaneWindow& window, int x, int y, int, std::uint32_t data, Colour) {
    DrawRowText(*this, window, x + kRowTextIndent, y, data, GetText(),
                (data & kGreyed) != 0 ? kRowGreyedColour : kRowTextColour);
}

void CTacticsControl::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    DrawRowText(*this, window, x + kRowTextIndent, y, data, "【制御】", kRowGreenColour);
    DrawRowText(*this, window, x + kControlNameIndent, y, data, GetText(),
                (data & kGreyed) != 0 ? kRowGreyedColour : kRowTextColour);
}

void CTacticsChangeElement::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    // Here the data word is the set number from 0, not a word with a greyed bit as in the rows
    // above: data 0 shows "【作戦 1 に変更】".
    const std::string label = FormatRowText("【作戦 %d に変更】", static_cast<std::int32_t>(data) + 1);
    DrawRowText(*this, window, x + kRowTextIndent, y, data, label.c_str(), kRowPurpleColour);
}

void InitTacticsCategoryTable() {
    // Category 0 is emptied first and then collects the others in order, so it holds just the
    // conditions that some run names; condition 122, which is in no run, is absent here too.
    CTacticsCategory& all = g_TacticsCategoryTable[0];
    FillCategory(all, 0, "全て", {});
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        CTacticsCategory& category = g_TacticsCategoryTable[i + 1];
        FillCategory(category, static_cast<std::int32_t>(i + 1), kCategories[i].name, kCategories[i].runs);
        all.conditions.insert(all.conditions.end(), category.conditions.begin(), category.conditions.end());
    }
}

bool IsKnownTacticsCondition(std::int32_t condition) {
    if (condition == -1) return true;
    if (condition >= 0 && condition < kTacticsConditionCount) return true;
    return condition >= kFirstEnemyConditionId && condition - kFirstEnemyConditionId < kEnemyJobCount;
}

bool IsKnownTacticsTarget(std::int32_t target) { return target >= -1 && target < kTacticsTargetCount; }

// Numbers from kComSkillCount up to kOwnChoiceAction, and from kFirstInvalidAction up to
// kFirstControlAction, are refused. There is no upper limit past the controls.
bool IsKnownTacticsAction(std::int32_t action) {
    if (action >= -1 && action < kComSkillCount) return true;
    if (action >= kOwnChoiceAction && action < kFirstInvalidAction) return true;
    return action >= kFirstControlAction;  // controls, then the tactics changes
}

TacticsElementCode GetTacticsElementCode(const TacticsSlot& slot, bool skillRecordValue) {
    const std::int32_t action = slot.action;
    if (action < kOwnChoiceAction) {
        // With skillRecordValue set, the skill's own record overrides the slot's value; an action
        // that is no skill, such as -1, has no record and keeps it.
        const std::optional<std::int32_t> recordTarget = skillRecordValue ? SkillTargetField(action) : std::nullopt;
        return {action, recordTarget.value_or(slot.value)};
    }
    if (action == kOwnChoiceAction) return {-1, 0};
    if (action < kFirstInvalidAction) return {action + kUseItemCodeOffset, 0};
    if (action < kFirstTacticsChangeAction) return {action + kControlCodeOffset, 0};
    return {slot.value + kTacticsChangeCodeBase, 0};
}

const CElement& ResolveTacticsElement(std::int32_t action) {
    // One shared object stands for every tactics change, as it keeps no set number; the row's data
    // word supplies that when it is drawn.
    static CTacticsChangeElement tacticsChange;
    if (action < 0) return g_PlaceholderElement;
    if (action < kComSkillCount) return g_ComSkillTable[static_cast<std::size_t>(action)];
    if (action < kFirstInvalidAction) {
        const CItemData* item = g_ItemTable[static_cast<std::size_t>(action)];
        if (item != nullptr) return *item;
        return g_PlaceholderElement;
    }
    if (action < kFirstControlAction) return g_PlaceholderElement;
    if (action < kFirstTacticsChangeAction)
        return g_TacticsControlTable[static_cast<std::size_t>(action - kFirstControlAction)];
    return tacticsChange;
}

std::optional<std::int32_t> SkillTargetField(std::int32_t skill) {
    if (skill < 0 || skill >= kComSkillCount) return std::nullopt;
    // The value that callers here use as a target is stored in levelCount. Returning nothing for a
    // number outside the table lets them fall back with value_or.
    return g_ComSkillTable[static_cast<std::size_t>(skill)].levelCount;
}

std::int32_t GetTacticsActionId(const TacticsActor* actor, const TacticsSlot& slot) {
    const std::int32_t action = slot.action;
    if (action < kOwnChoiceAction) {
        const std::optional<OwnChoice> ownChoice = CheckOwnChoice(actor, slot);
        return ownChoice ? ownChoice->action : action;
    }
    if (action == kOwnChoiceAction) return actor != nullptr ? actor->ownAction : -1;
    if (action < kFirstInvalidAction) return g_UseItemTable[static_cast<std::size_t>(action - kFirstUseItemId)].action;
    return -1;
}

std::int32_t GetTacticsActionTarget(const TacticsActor* actor, const TacticsSlot& slot) {
    const std::int32_t action = slot.action;
    // Items, controls and tactics changes get target 1, whatever the slot's value or the unit.
    if (action > kOwnChoiceAction) return 1;
    std::int32_t target = slot.value;
    if (action < kOwnChoiceAction) {
        if (const std::optional<OwnChoice> ownChoice = CheckOwnChoice(actor, slot)) return ownChoice->target;
    } else {
        // Without a unit there is no own choice to take a target from.
        if (actor == nullptr) return 1;
        target = actor->ownTarget;
    }
    if (actor == nullptr || !actor->followsSkillTarget) return target;
    // The record looked up is that of the resolved action, not the slot's. For an own choice of
    // skill 12 with levelCount 3, the target is 3 even if ownTarget is 5; with ownAction -1 there
    // is no record and 5 stands.
    return SkillTargetField(GetTacticsActionId(actor, slot)).value_or(target);
}

}  // namespace qm
