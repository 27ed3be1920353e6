/*
 * Shows the eight schedules in a list with a window for the highlighted one, and turns clicks in
 * that window into edits or further menus. Update moves the window to the new highlight, then
 * passes the window's event to OnFunctionEvent with the shown schedule's index. Type, parameters,
 * alarm and macros are edited in menus opened from there, while on/off is switched in place. The
 * window points into the game record and is refreshed when focus returns or the schedules change.
 */
#include "menus/macros/ScheduleMenu.h"

#include <span>

#include "game/macro/Macro.h"
#include "game/macro/MacroFunction.h"
#include "game/macro/MacroParamInterface.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "menus/macros/MacroMenu.h"

namespace qm {

namespace {

// A schedule owns its parameters as owner 10 + its index; it has one command.
constexpr std::int32_t kScheduleOwnerBase = 10;
// The menu asking for the macro started as a lasting situation ends.
constexpr std::int32_t kMacroOnEndFlag = 256;

// Does not check the index; the callers below do so first or pass a constant.
CSchedule& ScheduleRecord(std::int32_t index) { return g_GameRecord.schedules[static_cast<std::size_t>(index)]; }

}  // namespace

// The row ids are the schedule indexes, which lets Update hand a row's id straight to
// ShowSchedule. The window starts on schedule 0, matching shownSchedule_ only as long as that also
// starts there.
CScheduleMenu::CScheduleMenu()
    : rows_{{{"スケジュール１", 0},
             {"スケジュール２", 1},
             {"スケジュール３", 2},
             {"スケジュール４", 3},
             {"スケジュール５", 4},
             {"スケジュール６", 5},
             {"スケジュール７", 6},
             {"スケジュール８", 7}}} {
    const auto count = static_cast<std::int32_t>(rows_.size());
    list_.Open(kListX, kListY, kListWidth, std::span<CElement>(rows_), {}, count, count, {}, false);
    list_.showSelection = 1;
    window_.SetupSchedule(&ScheduleRecord(0));
}

// An index out of range leaves the window on the schedule it had.
void CScheduleMenu::ShowSchedule(std::int32_t index) {
    if (index < 0 || index >= kScheduleCount) return;
    shownSchedule_ = index;
    CSchedule& schedule = ScheduleRecord(index);
    // Both pointers name the same record and must change together; otherwise the window would mix
    // two schedules.
    window_.schedule = &schedule;
    window_.macro = &schedule;
    window_.Refresh();
}

bool CScheduleMenu::Update() {
    const bool focus = CMenuData::Update();
    // The window follows the highlight before it answers clicks, so a click
    // always edits the schedule it shows.
    if (list_.HandleInput(focus, true, false, false) >= 0 && focus) {
        const CElement* row = list_.GetSelectedElement();
        if (row != nullptr) ShowSchedule(row->id);
    }
    const std::int32_t event = window_.HandleInput(focus);
    // A negative event means nothing was hit. The index passed is the one the window shows, not
    // the row under the highlight.
    if (event >= 0) OnFunctionEvent(shownSchedule_, event);
    if (!focus) return false;
    CloseOnCancel(*this);
    return true;
}

void CScheduleMenu::OnFunctionEvent(std::int32_t schedule, std::int32_t event) {
    if (schedule < 0 || schedule >= kScheduleCount) return;
    CSchedule& record = ScheduleRecord(schedule);
    const std::int32_t owner = kScheduleOwnerBase + schedule;
    switch (event) {
        case MacroWindowHit::Function:
            OpenMenu(this, kScheduleTypeChangeMenuId, schedule);
            break;
        case MacroWindowHit::FirstParameter:
            // The parameter's kind, read from the schedule's current type, picks the chooser. The
            // word names the parameter by owner, command and flag: for schedule 2 that is owner
            // 12, command 0, true for the first parameter.
            GetMacroParamInterface(record.GetInfo().firstKind).OpenChooser(MacroParamWord(owner, 0, true));
            break;
        case MacroWindowHit::SecondParameter:
            GetMacroParamInterface(record.GetInfo().secondKind).OpenChooser(MacroParamWord(owner, 0, false));
            break;
        case MacroWindowHit::OnOff:
            PlayMenuSound(kSoundDecide);
            // Switched through SetEnabled and not by writing the field; the window then restarts
            // its opening.
            record.SetEnabled(!record.enabled);
            window_.RestartOpening();
            break;
        case MacroWindowHit::Alarm:
            OpenMenu(this, kScheduleAlarmChangeMenuId, schedule);
            break;
        case MacroWindowHit::MacroOnStart:
            OpenMenu(this, kScheduleMacroChangeMenuId, schedule);
            break;
        case MacroWindowHit::MacroOnEnd:
            // Only a situation that lasts has an end to start a macro at.
            if (record.GetInfo().held != 0) {
                // The flag sits above the index's byte: schedule 3 gives 259, which the macro menu
                // splits into schedule 3 and the end macro.
                OpenMenu(this, kScheduleMacroChangeMenuId, schedule + kMacroOnEndFlag);
            } else {
                PlayMenuSound(kSoundRefused);
            }
            break;
        case MacroWindowHit::PauseOnStart:
            // The window has written the box into the schedule already.
            window_.Refresh();
            break;
        default:
            break;
    }
}

// The editors write into the record themselves, so on return the window only has to read it again.
void CScheduleMenu::OnFocus() { window_.Refresh(); }

void CScheduleMenu::OnNotify(std::int32_t code) {
    // Unlike the menus opened from here, this one stays open when the schedules change and just
    // refreshes.
    if (code == kNotifySchedulesChanged) OnFocus();
}

void CScheduleMenu::Draw() {
    list_.Draw(0);
    window_.Draw(0);
}

void CScheduleMenu::Close() {
    list_.Close();
    window_.Close();
    CMenuData::Close();
}

}  // namespace qm
