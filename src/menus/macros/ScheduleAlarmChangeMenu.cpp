/*
 * Lets the player choose a schedule's alarm sound and hear the highlighted one repeatedly before
 * deciding. Moving the highlight sets previewedAlarm_ and resets previewTimer_; Update plays the
 * sound each time the timer stands at zero, then advances it. A decision writes the row's id into
 * the schedule and closes, while cancel closes without writing.
 */
#include "menus/macros/ScheduleAlarmChangeMenu.h"

#include <span>

#include "game/macro/Macro.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

CScheduleAlarmChangeMenu::CScheduleAlarmChangeMenu(std::int32_t param)
    : schedule_(param), valid_(param >= 0 && param < kScheduleCount) {
    if (!valid_) {
        RefuseMenuParameter(*this);
        return;
    }
    list_.Open(kListX, kListY, kListWidth, std::span<CElement>(g_AlarmList), {}, kAlarmRowCount, kAlarmRowCount,
               {}, false);
    list_.showSelection = 1;
}

bool CScheduleAlarmChangeMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_) return false;
    const std::int32_t moved = list_.HandleInput(focus, true, false, false);
    // Without focus the preview timer stands still and no alarm sounds.
    if (!focus) return false;
    if (moved >= 0) {
        // A new row restarts the preview at once with its own alarm.
        const CElement* row = list_.GetSelectedElement();
        previewedAlarm_ = row != nullptr ? row->id : 0;
        // Zero is a multiple of the repeat, so the check below sounds the new alarm in this same
        // frame.
        previewTimer_ = 0;
    }
    if (previewTimer_ >= 0) {
        // A row whose id is outside 1 to kAlarmCount is silent, though the timer keeps running.
        // Until the highlight first moves the timer is -1 and nothing plays.
        if (previewTimer_ % kAlarmRepeatFrames == 0 && previewedAlarm_ > 0 && previewedAlarm_ <= kAlarmCount)
            PlayMenuSound(kAlarmSoundBase + previewedAlarm_);
        // Counted round the repeat so a menu left open for long never overflows.
        previewTimer_ = (previewTimer_ + 1) % kAlarmRepeatFrames;
    }
    if (CloseOnCancel(*this)) return true;
    if (list_.GetDecidedRow(true) < 0) return true;
    const CElement* row = list_.GetSelectedElement();
    if (row == nullptr) return true;
    // A repeating alarm takes the new sound at once.
    CSchedule& schedule = g_GameRecord.schedules[static_cast<std::size_t>(schedule_)];
    schedule.alarm = static_cast<std::int16_t>(row->id);
    schedule.alarmSounding = row->id;
    PlayMenuSound(kSoundDecide);
    Close();
    return true;
}

void CScheduleAlarmChangeMenu::Draw() {
    if (valid_) list_.Draw(0);
}

void CScheduleAlarmChangeMenu::OnNotify(std::int32_t code) {
    // The notice is ignored once state is no longer 0, so it cannot close the menu a second time
    // from there.
    if (code == kNotifySchedulesChanged && state == 0) Close();
}

void CScheduleAlarmChangeMenu::Close() {
    if (valid_) list_.Close();
    CMenuData::Close();
}

}  // namespace qm
