#include "windows/MacroHelpWindow.h"

namespace qm {

// Numbers past the schedule category would name other categories' entries.
void CMacroHelpWindow::SetEntry(std::int32_t number, std::int32_t value) {
    const bool named = number >= 0 && number < 2 * kHelpCodesPerCategory;
    CHelpWindow::SetEntry(named ? HelpCode(kMacroHelpCategory, number) : -1, value);
}

}  // namespace qm
