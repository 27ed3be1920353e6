/*
 * Chooses a rule's condition from two lists, the categories on the right and the obtained
 * conditions of the highlighted category beside them. Moving to another category refills the
 * conditions, and each refill or move of the highlight sets the help. A chosen condition is
 * written into the rule at once, while a specific enemy is picked on the map menus opened above
 * this one. This menu stays open during that pick and fits the rule's target when it closes.
 */
#include "menus/tactics/TacticsMenuTactics.h"

#include "game/catalogue/AreaData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"

namespace qm {

namespace {

constexpr std::int32_t kTacticsMenuTacticsListX = 360;
constexpr std::int32_t kTacticsMenuTacticsCategoryX = 760, kTacticsMenuTacticsCategoryY = 20, kTacticsMenuTacticsCategoryWidth = 240;
constexpr std::int32_t kTacticsMenuTacticsHelpY = 200;
constexpr std::int32_t kEnemyCategory = 18;  // "特定の敵"
constexpr std::int32_t kEnemyPickBit = 256;
constexpr std::int32_t kRuleShift = 4096;

// A number outside the flag table counts as not obtained, so callers may pass it unchecked.
bool Obtained(std::int32_t condition) {
    return condition >= 0 && condition < kHelpFlagCount &&
           g_GameRecord.helpFlags[static_cast<std::size_t>(condition)] != 0;
}

// One obtained condition is enough to give the category a row.
bool HoldsObtained(const CTacticsCategory& category) {
    for (const std::int32_t condition : category.conditions)
        if (Obtained(condition)) return true;
    return false;
}

// The region of the map the party is on, or -1 when it names none.
std::int32_t TacticsMenuTacticsCurrentRegion() {
    const std::int32_t place = CurrentMapPlace();
    if (place < 0 || place >= kPlaceCount) return -1;
    const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
    return region >= 0 && region < kRegionCount ? region : -1;
}

}  // namespace

CTacticsMenuTactics::CTacticsMenuTactics(std::int32_t param) {
    if (!TakeRuleParam(param)) return;
    list_.OpenWithPointers(kTacticsMenuTacticsListX, kTacticsListY, kTacticsListWidth, {}, {}, 0, kTacticsListRows, {}, false);
    list_.showSelection = 1;
    for (CTacticsCategory& category : g_TacticsCategoryTable)
        if (HoldsObtained(category)) categoryRows_.push_back(&category);
    const auto shown = static_cast<std::int32_t>(categoryRows_.size());
    // The row count is also the number of rows shown, so the list is as tall as its categories
    // need.
    categories_.OpenWithPointers(kTacticsMenuTacticsCategoryX, kTacticsMenuTacticsCategoryY, kTacticsMenuTacticsCategoryWidth, categoryRows_, {}, shown, shown, {}, false);
    categories_.showSelection = 1;
    // Placed by its own width, so the help's right edge meets the condition list's left edge at
    // 360.
    help_.OpenAt(kTacticsMenuTacticsListX - help_.GetDefaultSize().width, kTacticsMenuTacticsHelpY, false, false);
    FillFromCategory(0);
}

// The shift leaves the low 12 bits free: bit 8 marks the pick and a region number goes below it.
// Class 2, row 5 is 1282, which gives 1282 x 4096 + 256 = 5251328.
std::int32_t CTacticsMenuTactics::EnemyPickParam(TacticsRuleRef rule) {
    return (EncodeTacticsRuleParam(rule) * kRuleShift) | kEnemyPickBit;
}

// The obtained conditions of a category, in its order.
void CTacticsMenuTactics::FillFromCategory(std::int32_t category) {
    shownCategory_ = category;
    // Rows and ids are filled in step, so a row number of the list indexes conditionIds_ directly.
    conditionRows_.clear();
    conditionIds_.clear();
    if (category >= 0 && category < kTacticsCategoryCount) {
        for (const std::int32_t condition : g_TacticsCategoryTable[static_cast<std::size_t>(category)].conditions) {
            if (!Obtained(condition) || conditionIds_.size() >= static_cast<std::size_t>(kTacticsConditionCount))
                continue;
            conditionRows_.push_back(&g_TacticsDataTable[static_cast<std::size_t>(condition)]);
            conditionIds_.push_back(condition);
        }
    }
    list_.SetRows(static_cast<std::int32_t>(conditionRows_.size()), conditionRows_, {}, {});
    // A refill puts other conditions under the highlight without a reported move, so the help is
    // set here.
    OnSelectionChanged();
}

void CTacticsMenuTactics::OnSelectionChanged() {
    // A selection of -1 becomes a huge unsigned number, fails the size test and gives the help
    // entry -1.
    const auto row = static_cast<std::size_t>(list_.selection);
    help_.SetEntry(row < conditionIds_.size() ? conditionIds_[row] : -1, 0);
}

bool CTacticsMenuTactics::Update() {
    const bool focus = CTacticsMenuList::Update();
    if (!valid_ || state != 0) return focus;
    help_.UpdateLinks(focus);
    // The input flags are the reverse of those the base passes for the condition list, so one
    // input does not move both lists.
    if (categories_.HandleInput(focus, false, false, true) >= 0) ChooseCategory();
    if (!focus) return false;
    // Space has chosen a condition already: only a click chooses a category.
    if (categories_.active != 0 && categories_.GetDecidedRow(false, CListWindow::kTightRowAreaBottomInset) >= 0) {
        ChooseCategory();
        const CElement* chosen = categories_.GetSelectedElement();
        if (chosen != nullptr && chosen->id == kEnemyCategory) StartEnemyPick();
    }
    return true;
}

// The highlighted category's conditions, when they are not shown already.
void CTacticsMenuTactics::ChooseCategory() {
    const CElement* chosen = categories_.GetSelectedElement();
    // The element's id names the category, not its row: categories with nothing obtained have no
    // row, so the two can differ.
    const std::int32_t category = chosen != nullptr ? chosen->id : 0;
    if (category != shownCategory_) FillFromCategory(category);
}

bool CTacticsMenuTactics::Decide() {
    const auto row = static_cast<std::size_t>(list_.selection);
    const std::int32_t condition = row < conditionIds_.size() ? conditionIds_[row] : -1;
    // Returning false keeps this menu open with the rule unwritten, and the base plays no decide
    // sound.
    if (condition == kEnemyConditionRow) {
        StartEnemyPick();
        return false;
    }
    TacticsSlot& rule = Rule();
    rule.condition = condition;
    // The target is fitted to the new condition before the members are told to read the rule
    // again.
    FixTarget(rule);
    FixControlConflict(rule, JustChosen::kCondition);
    MarkRuleWritten();
    return true;
}

// The world map, and over it the current region's map unless the party is
// in a village; the enemy chosen there becomes the rule's condition.
void CTacticsMenuTactics::StartEnemyPick() {
    const std::int32_t pick = EnemyPickParam(rule_);
    OpenMenu(this, kWorldMapMenuId, pick);
    // With no region (-1) only the world map opens.
    const std::int32_t region = TacticsMenuTacticsCurrentRegion();
    if (region >= 0 && g_RegionTable[static_cast<std::size_t>(region)].village == 0)
        OpenMenu(this, kRegionMapMenuId, region | pick);
}

void CTacticsMenuTactics::Draw() {
    list_.Draw(0);
    categories_.Draw(0);
    help_.Draw(0);
}

void CTacticsMenuTactics::Close() {
    // Covers a condition written from the maps while this menu was open, which never passed
    // through Decide. A refused parameter leaves valid_ false, and then there is no rule to touch.
    if (valid_ && state == 0 && FixTarget(Rule())) MarkRuleWritten();
    help_.Close();
    categories_.Close();
    CTacticsMenuList::Close();
}

}  // namespace qm
