/*
 * Offers defeated bosses for a rematch. The list is built once from the enemy table and the
 * record's defeat counts; deciding a row stores the chosen enemy in g_PendingBossEnemy, asks for
 * the arena map and closes the menu, and the map mode does the rest.
 */
#include "menus/events/OldBossMenu.h"

#include <span>

#include "field/map/MapMode.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {

constexpr int kInfoFont = 0;
constexpr int kOldBossLineSpacing = 8;
constexpr std::int32_t kX = 262, kWidth = 500;
constexpr std::int32_t kOldBossListY = 160, kShownRows = 12;
constexpr std::int32_t kInfoY = 80, kInfoHeight = 80;

bool IsBossKind(const CEnemyJobData& kind) {
    const std::int32_t type = kind.appearance.type;
    return type == kAppearBoss || type == kAppearGeneral || type == kAppearFinalBoss;
}

}  // namespace

std::vector<CEnemyJobData*> DefeatedBosses() {
    std::vector<CEnemyJobData*> bosses;
    for (std::size_t number = 0; number < g_EnemyJobTable.size(); ++number) {
        CEnemyJobData& kind = g_EnemyJobTable[number];
        if (kind.id < 0 || !IsBossKind(kind)) continue;
        // The record's list may be shorter than the table, so the number is checked before it is
        // used as an index.
        if (number < g_GameRecord.enemyInfo.size() && g_GameRecord.enemyInfo[number].defeatCount > 0)
            bosses.push_back(&kind);
    }
    return bosses;
}

COldBossMenu::COldBossMenu() : bosses_(DefeatedBosses()) {
    // A vector of CEnemyJobData pointers cannot be viewed as a span of CElement pointers, so they
    // are converted one by one in the same order; row i stays bosses_[i].
    std::vector<CElement*> rows(bosses_.begin(), bosses_.end());
    list_.OpenWithPointers(kX, kOldBossListY, kWidth, std::span<CElement* const>(rows), {},
                           static_cast<std::int32_t>(rows.size()), kShownRows, {}, false);
    list_.showSelection = 1;
    info_.Setup(kX, kInfoY, kWidth, kInfoHeight);
}

bool COldBossMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    info_.Update();
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    // The upper bound matters when no boss has been defeated: a decided row 0 would then read past
    // the empty vector.
    if (row < 0 || row >= static_cast<std::int32_t>(bosses_.size())) return true;
    // The map mode places the boss when it loads the arena, and forgets it.
    g_PendingBossEnemy = bosses_[static_cast<std::size_t>(row)]->id - kFirstEnemyId;
    ChangeMap(kArenaMap, g_MapMode.areaNumber, 0);
    PlayMenuSound(kSoundDecide);
    Close();
    return true;
}

void COldBossMenu::Draw() {
    list_.Draw(0);
    info_.Draw(0);
    DrawWindowTextLines(info_, kInfoFont, "倒したボスモンスターと再戦できます。\n再戦したいボスを選んでください。", 0,
                        0, 0, kOldBossLineSpacing);
}

void COldBossMenu::Close() {
    list_.Close();
    info_.Close();
    CMenuData::Close();
}

}  // namespace qm
