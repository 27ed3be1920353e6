#pragma once
// The alarm of a schedule: the nine alarms in a list, the highlighted one
// sounding at once and again every 1.5 seconds so the player can hear it
// before choosing.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CScheduleAlarmChangeMenu final : public CMenuData {
public:
    static constexpr std::int32_t kListX = 600, kListY = 60, kListWidth = 280;

    // `param`: the schedule, 0..7; anything else is refused.
    explicit CScheduleAlarmChangeMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    std::int32_t schedule() const { return schedule_; }
    const CListWindow& list() const { return list_; }

private:
    std::int32_t schedule_ = -1;
    bool valid_ = false;
    std::int32_t previewedAlarm_ = 0;
    std::int32_t previewTimer_ = -1;  // frames since the preview began; -1 none
    CListWindow list_;
};

}  // namespace qm
