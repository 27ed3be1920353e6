#pragma once
// The help window of the macro and schedule editors: it shows the entry of the
// highlighted macro function or schedule type. The editors pass a function
// number, or a schedule type plus kScheduleHelpOffset, so that both reach their
// own category from the macro category's first code. A negative number shows
// no entry.
#include <cstdint>

#include "ui/HelpCategories.h"
#include "ui/HelpWindow.h"

namespace qm {

class CMacroHelpWindow final : public CHelpWindow {
public:
    // What the schedule editor adds to a schedule type.
    static constexpr std::int32_t kScheduleHelpOffset = kHelpCodesPerCategory;

    void SetEntry(std::int32_t number, std::int32_t value) override;
    Size GetDefaultSize() const override { return {350, 450}; }
    bool HasDetailLink() const override { return false; }
};

}  // namespace qm
