/*
 * Runs the frame shared by the menus that choose a piece of a rule. A derived constructor calls
 * TakeRuleParam before it opens any window, and valid_ then lets Update work. Each focused frame
 * handles cancel first, then a moved highlight, then the decision.
 */
#include "menus/tactics/TacticsMenuList.h"

#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

constexpr std::int32_t kMacroChangedTactics = 2;

}  // namespace

bool CTacticsMenuList::TakeRuleParam(std::int32_t param) {
    const std::optional<TacticsRuleRef> decoded = DecodeTacticsRuleParam(param);
    if (!decoded) {
        RefuseMenuParameter(*this);
        return false;
    }
    rule_ = *decoded;
    valid_ = true;
    return true;
}

bool CTacticsMenuList::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_ || state != 0) return focus;
    const std::int32_t moved = list_.HandleInput(focus, true, true, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    // Reported before the decision, so a click that moves the highlight and chooses at once finds
    // the derived menu up to date.
    if (moved >= 0) OnSelectionChanged();
    // Clicks stop 10 pixels above the list's bottom edge.
    if (list_.active != 0 && list_.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset) >= 0 && Decide()) {
        PlayMenuSound(kSoundDecide);
        Close();
    }
    return true;
}

void CTacticsMenuList::Draw() { list_.Draw(0); }

void CTacticsMenuList::OnNotify(std::int32_t code) {
    if (code == kMacroChangedTactics) Close();
}

void CTacticsMenuList::Close() {
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
