#pragma once
// The macro a schedule starts as its situation begins, or as a lasting one
// ends: " - - - " and the ten macro keys, the highlighted macro's six
// commands shown beside them (to look at only).
#include <array>
#include <cstdint>

#include "menus/macros/MacroMenu.h"
#include "ui/Element.h"

namespace qm {

class CScheduleMacroChangeMenu final : public CMacroMenu {
public:
    static constexpr std::int32_t kListX = 740, kListY = 80, kListWidth = 160;

    // `param`: the schedule (0..7) + 256 for the macro at the end (else the
    // one at the start); anything else is refused.
    explicit CScheduleMacroChangeMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    std::int32_t schedule() const { return schedule_; }
    bool setsEndMacro() const { return which_ == 1; }

private:
    std::int32_t schedule_ = -1;
    std::uint8_t which_ = 0;  // 0 the macro at the start, 1 at the end
    bool valid_ = false;
    CElement noMacroRow_{" - - - ", -1};
    std::array<CElement*, 11> rowPointers_{};
};

}  // namespace qm
