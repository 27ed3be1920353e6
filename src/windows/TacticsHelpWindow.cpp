#include "windows/TacticsHelpWindow.h"

#include "ui/HelpCategories.h"

namespace qm {

namespace {

// Far enough below zero that adding the category's base keeps it negative.
constexpr std::int32_t kNoEntryNumber = -99999999;

std::int32_t CodeOf(HelpCategory category, std::int32_t entry) {
    return HelpCode(category, entry < 0 ? kNoEntryNumber : entry);
}

}  // namespace

void CTacticsHelpWindow::SetEntry(std::int32_t tactic, std::int32_t value) {
    CHelpWindow::SetEntry(CodeOf(kTacticsHelpCategory, tactic), value);
}

void CTactCtrlHelpWindow::SetEntry(std::int32_t control, std::int32_t value) {
    CHelpWindow::SetEntry(CodeOf(kTacticsControlHelpCategory, control), value);
}

}  // namespace qm
