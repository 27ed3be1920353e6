/*
 * Chooses the macro a schedule starts at its beginning or its end, reusing the key list and
 * command windows of CMacroMenu. The constructor decodes the parameter, then opens the list with a
 * "none" row ahead of the macro keys. Update shows the commands of a newly highlighted macro and,
 * on a decision, stores the row's id in one of the schedule's two macro fields. Nothing in the
 * macros themselves is changed.
 */
#include "menus/macros/ScheduleMacroChangeMenu.h"

#include <span>

#include "game/macro/Macro.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

// The schedule in the low byte, the end macro's flag in bit 8.
struct ScheduleMacroTarget {
    std::int32_t schedule;
    std::uint8_t which;
    bool valid;
};
// 259 is 256 + 3, so the end macro of schedule 3. Validity is tested on the unmasked upper bits:
// 515 has 2 there and is refused, although masking alone would make it pass as a start macro.
ScheduleMacroTarget DecodeScheduleMacroParam(std::int32_t param) {
    const std::int32_t schedule = param & 255, which = param >> 8;
    return {schedule, static_cast<std::uint8_t>(which & 1),
            param >= 0 && schedule < kScheduleCount && (which == 0 || which == 1)};
}

}  // namespace

// The base is built with its closed-list tag because this class opens keys_ itself, with one more
// row and its own position.
CScheduleMacroChangeMenu::CScheduleMacroChangeMenu(std::int32_t param) : CMacroMenu(KeyListLeftClosed{}) {
    const ScheduleMacroTarget target = DecodeScheduleMacroParam(param);
    valid_ = target.valid;
    if (!valid_) {
        RefuseMenuParameter(*this);
        return;
    }
    schedule_ = target.schedule;
    which_ = target.which;
    // The none row pushes each key down by one: key k stands at row k + 1. The code below
    // therefore uses row ids and not positions; the none row's id is -1.
    rowPointers_[0] = &noMacroRow_;
    for (std::size_t k = 0; k < g_MacroKeyList.size(); ++k) rowPointers_[k + 1] = &g_MacroKeyList[k];
    const auto count = static_cast<std::int32_t>(rowPointers_.size());
    keys_.OpenWithPointers(kListX, kListY, kListWidth, rowPointers_, {}, count, count, {}, false);
    keys_.showSelection = 1;
    SetUpFunctionWindows(kListX, kListY);
    // The windows start with -1, the same value the none row gives.
    ShowMacro(-1);
}

bool CScheduleMacroChangeMenu::Update() {
    // Calls CMenuData directly, as the key list and the windows are handled here.
    const bool focus = CMenuData::Update();
    if (!valid_) return false;
    const std::int32_t moved = keys_.HandleInput(focus, true, false, false);
    // The windows only show the macro: what is clicked in them is ignored.
    for (CMacroFunctionWindow& window : windows_) window.HandleInput(focus);
    if (!focus) return false;
    // The windows are pointed at another macro only when the highlight moves, not on each frame.
    if (moved >= 0) {
        const CElement* row = keys_.GetSelectedElement();
        ShowMacro(row != nullptr ? row->id : -1);
    }
    // A decision returns right after Close, so cancel is not looked at again on a menu already
    // closed.
    if (keys_.GetDecidedRow(true) >= 0) {
        const CElement* row = keys_.GetSelectedElement();
        if (row == nullptr) return true;
        CSchedule& record = g_GameRecord.schedules[static_cast<std::size_t>(schedule_)];
        (which_ == 1 ? record.macroOnEnd : record.macroOnStart) = row->id;
        PlayMenuSound(kSoundDecide);
        Close();
        return true;
    }
    CloseOnCancel(*this);
    return true;
}

// The macro's confirm box is not offered here: a schedule's macro starts
// without the question, so only the keys and the commands are drawn.
void CScheduleMacroChangeMenu::Draw() {
    if (!valid_) return;
    keys_.Draw(0);
    for (CMacroFunctionWindow& window : windows_) window.Draw(0);
}

void CScheduleMacroChangeMenu::OnNotify(std::int32_t code) {
    if (code == kNotifySchedulesChanged && state == 0) Close();
}

void CScheduleMacroChangeMenu::Close() {
    // A refused menu returned from its constructor before the list and windows were set up, so it
    // goes past CMacroMenu to the base.
    if (valid_) {
        CMacroMenu::Close();
    } else {
        CMenuData::Close();
    }
}

}  // namespace qm
