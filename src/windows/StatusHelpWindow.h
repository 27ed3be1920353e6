#pragma once
// The help window of a status: the entry's text, then a line generated from
// the status record saying what kind of status it is and how long it lasts
// when nothing else decides. It takes the size of its laid-out text.
#include <cstdint>
#include <string>

#include "windows/SubTextHelpWindow.h"

namespace qm {

class CStatusHelpWindow final : public CSubTextHelpWindow {
public:
    // Shows status `status` and opens the window centred at its text's size.
    void SetStatus(std::int32_t status);

    Size GetDefaultSize() const override;
    Point GetTextOrigin() const override { return {0, 80}; }
    bool HasDetailLink() const override { return false; }
};

// The generated line of a status: its kind, and its standard duration when
// it has one worth telling.
std::string StatusKindLine(std::int32_t status);

}  // namespace qm
