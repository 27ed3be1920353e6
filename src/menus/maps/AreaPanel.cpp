/*
 * Turns the region number that a caller has put into a CAreaPanel into a list of enemy rows and
 * answers the row the player decides. SetupAreaPanel builds the rows with their flags and opens
 * the list; UpdateAreaPanel hands a decided row to ActOnRow, which refuses it, writes it into a
 * tactics rule or opens its help. DrawAreaPanel adds the chest rate and the headings. The caller
 * must set the region before the setup, and a negative region makes the update and the drawing do
 * nothing.
 */
#include "menus/maps/AreaPanel.h"

#include <cstdio>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "menus/tactics/TacticsMenuTactics.h"
#include "menus/tactics/TacticsRules.h"
#include "platform/Text.h"
#include "ui/HelpCategories.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

// The first regions are villages and the like: no enemy appears there.
CElement g_NoEnemiesRow("この地域には敵が出現しません。", -1);

constexpr std::int32_t kEnemyConditionBase = 1000;
constexpr int kPanelFont = 0;
constexpr Colour kFullRateColour = 0xffff0000;

// The marks are kept by the enemy's position in the region's list, not by its number, and the sets
// are counted from kFirstMarkedRegion. A region or position without a mark counts as not found.
bool FoundInRegion(std::int32_t region, std::size_t position) {
    const std::int32_t set = region - kFirstMarkedRegion;
    if (set < 0 || set >= kMarkedRegionCount) return false;
    const std::vector<std::uint8_t>& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(set)];
    return position < marks.size() && marks[position] != 0;
}

// rows and rowData run in parallel: whatever is pushed to one is pushed to the other, because
// ActOnRow reads both with the same index.
void FillEnemyRows(CAreaPanel& panel) {
    panel.rows.clear();
    panel.rowData.clear();
    if (panel.region < kFirstMarkedRegion || panel.region >= kRegionCount) {
        panel.rows.push_back(&g_NoEnemiesRow);
        panel.rowData.push_back(0);
        return;
    }
    const CRegionData& region = g_RegionTable[static_cast<std::size_t>(panel.region)];
    for (std::size_t k = 0; k < region.enemies.size(); ++k) {
        const std::int32_t enemy = region.enemies[k];
        if (enemy < 0 || enemy >= kEnemyJobCount) continue;  // a number beyond the table lists nothing
        panel.rows.push_back(&g_EnemyJobTable[static_cast<std::size_t>(enemy)]);
        std::uint32_t data = CEnemyJobData::kShowProgress;
        // Passes k, the position in region.enemies, and not the row number; the two drift apart
        // once an entry has been skipped above.
        if (!FoundInRegion(panel.region, k)) data |= CEnemyJobData::kUnknown;
        panel.rowData.push_back(data);
    }
}

// The enemy becomes the picked rule's condition, the class's members re-read
// their tactics, and the condition menu closes with every map above it.
void TakeEnemyForRule(const CAreaPanel& panel, std::int32_t enemyId) {
    const TacticsRuleRef rule{panel.pickJob, panel.pickRow};
    // The enemy's offset from kFirstEnemyId is added to the base: the eighth enemy, offset 7,
    // becomes condition 1007.
    RuleOf(rule).condition = kEnemyConditionBase + (enemyId - kFirstEnemyId);
    MarkMembersOfJob(g_GameRecord, panel.pickJob);
    CloseMenusFromType(typeid(CTacticsMenuTactics));
    PlayMenuSound(kSoundDecide);
}

void ActOnRow(const CAreaPanel& panel, std::int32_t row) {
    if (row < 0 || static_cast<std::size_t>(row) >= panel.rows.size()) return;
    const CElement* element = panel.rows[static_cast<std::size_t>(row)];
    const std::uint32_t data = panel.rowData[static_cast<std::size_t>(row)];
    // The id test catches the row that says no enemies appear, whose id is -1 and whose flags are
    // 0.
    if ((data & CEnemyJobData::kUnknown) != 0 || element->id < 0) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    // Both pick numbers must name a real rule before it is written; without a pick they are -1 and
    // the row opens its help.
    if (panel.pickJob >= 0 && panel.pickRow >= 0 && IsPlayerJob(panel.pickJob) && panel.pickRow < kTacticsSlotCount) {
        TakeEnemyForRule(panel, element->id);
        return;
    }
    OpenHelp(&g_MenuRoot, HelpCode(kEnemyHelpCategory, element->id - kFirstEnemyId), panel.region);
}

}  // namespace

void SetupAreaPanel(CAreaPanel& panel, std::int32_t pickJob, std::int32_t pickRow) {
    panel.pickJob = pickJob;
    panel.pickRow = pickRow;
    FillEnemyRows(panel);
    const auto count = static_cast<std::int32_t>(panel.rows.size());
    panel.list.OpenWithPointers(kAreaPanelListX, kAreaPanelListY, kAreaPanelListWidth, panel.rows, {}, count,
                                kAreaPanelListRows, panel.rowData, true);
    panel.list.showSelection = 1;
    panel.chestRate = GetRegionExploredPercent(g_GameRecord, panel.region);
}

bool UpdateAreaPanel(CAreaPanel& panel, bool focus) {
    if (panel.region < 0) return false;
    panel.list.HandleInput(focus, true, true, false);
    if (!focus) return false;
    // The inset given here belongs to the tight rows the list was opened with, and a list that is
    // not active is not asked for a row.
    if (panel.list.active != 0) ActOnRow(panel, panel.list.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset));
    return true;
}

void DrawAreaPanel(CAreaPanel& panel, const CPlaneWindow& window) {
    if (panel.region < 0) return;
    // A rate of -1 means the region has no chests, so the heading is left out along with the
    // number.
    if (panel.chestRate >= 0) {
        DrawRowMarker(window, 490, -8, 160, 40);
        DrawWindowText(window, kPanelFont, "宝箱取得率", 500, 10, 0, TextFormat::Left);
        char rate[24];
        std::snprintf(rate, sizeof rate, "%d ％", static_cast<int>(panel.chestRate));
        DrawWindowText(window, kPanelFont, rate, window.width - 665, 10,
                       panel.chestRate >= 100 ? kFullRateColour : kRowTextColour, TextFormat::Right);
    }
    DrawRowMarker(window, 690, -8, 160, 40);
    DrawWindowText(window, kPanelFont, "出現する敵", 700, 10, 0, TextFormat::Left);
    panel.list.Draw(0);
}

}  // namespace qm
