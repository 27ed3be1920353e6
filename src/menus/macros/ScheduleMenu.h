#pragma once
// The eight schedules: their list beside the window of the one highlighted.
// A click on a row of the window opens the chooser of that setting; the
// on/off box and the pause box change the schedule at once. Every choice is
// written straight into the record, so the window reads it afresh when the
// focus comes back.
#include <array>
#include <cstdint>

#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/MacroFunctionWindow.h"

namespace qm {

class CScheduleMenu : public CMenuData {
public:
    static constexpr std::int32_t kListX = 800, kListY = 100, kListWidth = 160;

    CScheduleMenu();

    bool Update() override;
    void Draw() override;
    void OnFocus() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    // What a click in the window of schedule `schedule` asks for (MacroWindowHit).
    virtual void OnFunctionEvent(std::int32_t schedule, std::int32_t event);

    const CListWindow& list() const { return list_; }
    const CScheduleWindow& window() const { return window_; }
    std::int32_t shownSchedule() const { return shownSchedule_; }

private:
    // Points the window at schedule `index` and shows it.
    void ShowSchedule(std::int32_t index);

    std::array<CElement, 8> rows_;
    CListWindow list_;
    CScheduleWindow window_;
    std::int32_t shownSchedule_ = 0;
};

}  // namespace qm
