/*
 * Chooses a rule's action from a list that the chooser fills and the base menu steps. The base's
 * Update reports a moved highlight through OnSelectionChanged and a chosen row through Decide.
 * Decide writes the action and its level into the rule, or hands the rule on to the free-space
 * menu.
 */
#include "menus/tactics/TacticsMenuAction.h"

#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

constexpr std::int32_t kTacticsMenuActionListX = 600;
constexpr std::int32_t kLevelShift = 65536;

// The first learned level the record keeps for the free-space class, whole.
std::int32_t FreeSpaceLevel() {
    const std::vector<CNumber>& levels = g_GameRecord.skillLevels[kFreeSpaceJob];
    if (levels.empty()) return 0;
    const double level = levels.front().Get();
    // Written as a negation so that NaN gives 0 as well; with the cap at 15 the cast stays in
    // range.
    if (!(level >= 0.0)) return 0;
    return level >= 15.0 ? 15 : static_cast<std::int32_t>(level);
}

}  // namespace

CTacticsMenuAction::CTacticsMenuAction(std::int32_t param) {
    if (!TakeRuleParam(param)) return;
    chooser_.Setup(list_, kTacticsMenuActionListX, rule_.job, rule_.row, true, true);
}

std::int32_t CTacticsMenuAction::FreeSpaceParam(TacticsRuleRef rule, std::int32_t level) {
    // Level 3 for class 2, row 5 gives 3 x 65536 + 5 x 256 + 2 = 197890.
    return level * kLevelShift + EncodeTacticsRuleParam(rule);
}

bool CTacticsMenuAction::Update() {
    const bool focus = CTacticsMenuList::Update();
    // The base step may just have closed the menu, so state is read after it.
    if (!valid_ || state != 0) return focus;
    chooser_.Update(focus);
    return focus;
}

void CTacticsMenuAction::OnSelectionChanged() { chooser_.ShowHelp(); }

bool CTacticsMenuAction::Decide() {
    const std::int32_t id = chooser_.SelectedId();
    const std::uint32_t data = chooser_.SelectedData();
    if ((data & CActionChooser::kGreyedWord) != 0) {
        PlayMenuSound(kSoundRefused);
        return false;
    }
    TacticsSlot& rule = Rule();
    if (id == CActionChooser::kFreeSpaceRowId) {
        // The rule keeps its old action until the opened menu writes one; that menu refuses level
        // 0.
        OpenMenu(this, kFreeSpaceMenuId, FreeSpaceParam(rule_, FreeSpaceLevel()));
    } else {
        rule.action = id;
        rule.value = static_cast<std::int32_t>(data & CActionChooser::kLevelBits);
    }
    FixTarget(rule);
    FixControlConflict(rule, JustChosen::kAction);
    MarkRuleWritten();
    return true;
}

void CTacticsMenuAction::Draw() {
    list_.Draw(0);
    chooser_.Draw();
}

void CTacticsMenuAction::Close() {
    chooser_.Close();
    CTacticsMenuList::Close();
}

}  // namespace qm
