#pragma once
// The help windows of a tactics condition and of a tactics control command:
// each takes an entry number of its own category. A negative number shows
// no entry.
#include <cstdint>

#include "ui/HelpWindow.h"

namespace qm {

class CTacticsHelpWindow : public CHelpWindow {
public:
    void SetEntry(std::int32_t tactic, std::int32_t value) override;
    Size GetDefaultSize() const override { return {350, 300}; }
    bool HasDetailLink() const override { return false; }
};

class CTactCtrlHelpWindow final : public CTacticsHelpWindow {
public:
    void SetEntry(std::int32_t control, std::int32_t value) override;
};

}  // namespace qm
