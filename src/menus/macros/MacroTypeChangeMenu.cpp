/*
 * Lets the player pick a new type for a macro command or a schedule, and writes it straight into
 * the game record. Layout fills the list, places it and the help window and shows the first help;
 * Update then keeps the help on the highlighted row and applies the type on a decision. The
 * schedule menu reuses all of this and replaces the table, the record written and the help
 * numbering through virtual methods. That is why Layout is run by the public constructors and not
 * by the shared protected one.
 */
#include "menus/macros/MacroTypeChangeMenu.h"

#include <algorithm>
#include <array>

#include "game/macro/Macro.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

constexpr std::int32_t kMacroTypeChangeFunctionPitch = 115;
constexpr std::int32_t kMacroTypeChangeScreenHeight = 768;
constexpr std::int32_t kMacroTypeChangeBottomMargin = 32;
constexpr std::int32_t kHelpLowestBottom = 748;

// The macro (the parameter's upper bits) and its command (the low byte).
struct MacroTypeTarget {
    std::int32_t macro, function;
    bool valid;
};
// 515 is 2 x 256 + 3, so macro 2, command 3. The shift keeps the sign, so a negative parameter
// gives a negative macro; the masked command cannot be negative and needs only its upper bound
// checked.
MacroTypeTarget DecodeMacroTypeParam(std::int32_t param) {
    const std::int32_t macro = param >> 8, function = param & 255;
    return {macro, function, IsMacroIndex(macro) && function < kMacroFunctionCount};
}

bool IsScheduleIndex(std::int32_t index) { return index >= 0 && index < kScheduleCount; }

CMacroFunction& MacroCommand(std::int32_t macro, std::int32_t function) {
    return g_GameRecord.macros[static_cast<std::size_t>(macro)].functions[static_cast<std::size_t>(function)];
}

}  // namespace

// Does not lay out a valid menu: a virtual call made here would reach this class's FillTypeList
// even when a schedule menu is being built.
CMacroTypeChangeMenu::CMacroTypeChangeMenu(const Target& target)
    : owner_(target.owner), function_(target.function), valid_(target.valid) {
    if (!valid_) RefuseMenuParameter(*this);
}

CMacroTypeChangeMenu::CMacroTypeChangeMenu(std::int32_t param)
    : CMacroTypeChangeMenu([param] {
          const MacroTypeTarget decoded = DecodeMacroTypeParam(param);
          return decoded.valid ? Target{decoded.macro, decoded.function, true} : Target{};
      }()) {
    // A refused parameter became a default Target, so valid_ is false here and nothing is opened.
    if (valid_) Layout();
}

template <class Row, std::size_t N>
void CMacroTypeChangeMenu::OpenOverNamedRows(const std::array<Row, N>& table) {
    // Rows without a name are left out, so a row's place in the list can differ from its place in
    // the table. The type must therefore be read from the row's id, as HighlightedType does.
    rows_.clear();
    // The tables are constant; the list only draws its rows.
    for (const Row& row : table)
        if (row.text != nullptr && row.text[0] != '\0') rows_.push_back(const_cast<Row*>(&row));
    const auto count = static_cast<std::int32_t>(rows_.size());
    list_.OpenWithPointers(kListX, kListY, kListWidth, rows_, {}, count, count, {}, false);
    list_.showSelection = 1;
}

void CMacroTypeChangeMenu::Layout() {
    FillTypeList();
    // The list stands beside its command, but never closer than 32 to the
    // screen's bottom; the help stands at its left, its bottom at 748 at most.
    std::int32_t y = kListY + kMacroTypeChangeFunctionPitch * function_;
    // For command 5, y starts at 60 + 575 = 635. With a list 400 high, 635 + 400 + 32 passes 768,
    // so the list moves up to 768 - 432 = 336.
    if (y + list_.height + kMacroTypeChangeBottomMargin > kMacroTypeChangeScreenHeight) y = kMacroTypeChangeScreenHeight - (list_.height + kMacroTypeChangeBottomMargin);
    list_.SetPosition(kListX, y);
    const CPlaneWindow::Size size = help_.GetDefaultSize();
    // The help's top follows the list's unless its bottom would pass 748: a help 200 high starts
    // at 548 at the lowest.
    help_.OpenAt(kListX - size.width, std::min(y, kHelpLowestBottom - size.height), true, false);
    UpdateHelp();
}

void CMacroTypeChangeMenu::FillTypeList() { OpenOverNamedRows(g_MacroDataTable); }

std::int32_t CMacroTypeChangeMenu::HighlightedType() const {
    const CElement* row = list_.GetSelectedElement();
    return row != nullptr ? row->id : -1;
}

// With no row highlighted the command keeps its type and its parameters.
void CMacroTypeChangeMenu::ApplyType() {
    const std::int32_t type = HighlightedType();
    if (type < 0) return;
    CMacroFunction& command = MacroCommand(owner_, function_);
    command.function = type;
    command.ClearParams();
}

// UpdateHelp runs on each focused frame, so an unchanged number must not set the entry again.
// helpShown_ starts at -2, which differs from the -1 of no highlight, so the first call gets
// through.
void CMacroTypeChangeMenu::ShowHelp(std::int32_t number) {
    if (number == helpShown_) return;
    helpShown_ = number;
    help_.SetEntry(number, 0);
}

void CMacroTypeChangeMenu::UpdateHelp() { ShowHelp(HighlightedType()); }

bool CMacroTypeChangeMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_) return false;
    // The list and the help are updated without focus too, and are told so; cancel and decision
    // are looked at only with focus.
    list_.HandleInput(focus, true, false, false);
    help_.UpdateLinks(focus);
    if (!focus) return false;
    // Cancel is tested before the decision, so when both come in one frame nothing is stored.
    if (CloseOnCancel(*this)) return true;
    UpdateHelp();
    if (list_.GetDecidedRow(true) < 0) return true;
    ApplyType();
    PlayMenuSound(kSoundDecide);
    Close();
    return true;
}

void CMacroTypeChangeMenu::Draw() {
    if (!valid_) return;
    list_.Draw(0);
    help_.Draw(0);
}

void CMacroTypeChangeMenu::Close() {
    // A refused menu never opened its list or help, so only the base is closed.
    if (valid_) {
        list_.Close();
        help_.Close();
    }
    CMenuData::Close();
}

// --- The schedule's type ----------------------------------------------------

CScheduleTypeChangeMenu::CScheduleTypeChangeMenu(std::int32_t param)
    : CMacroTypeChangeMenu(IsScheduleIndex(param) ? Target{param, 0, true} : Target{}) {
    // Run here, where the object is already a schedule menu, so that Layout reaches the overrides
    // for the table and the help.
    if (valid_) Layout();
}

void CScheduleTypeChangeMenu::OnNotify(std::int32_t code) {
    if (code == kNotifySchedulesChanged && state == 0) Close();
}

// Rows 4 and 6 have no name: they are never offered.
void CScheduleTypeChangeMenu::FillTypeList() { OpenOverNamedRows(g_ScheduleDataTable); }

// A new type also silences the alarm that repeats while the old one held.
void CScheduleTypeChangeMenu::ApplyType() {
    const std::int32_t type = HighlightedType();
    if (type < 0) return;
    CSchedule& schedule = g_GameRecord.schedules[static_cast<std::size_t>(owner_)];
    schedule.function = type;
    schedule.ClearParams();
}

void CScheduleTypeChangeMenu::UpdateHelp() {
    const std::int32_t type = HighlightedType();
    // Schedule help follows at an offset in the same numbering. No highlight must stay -1; adding
    // the offset to it would name an entry.
    ShowHelp(type >= 0 ? type + CMacroHelpWindow::kScheduleHelpOffset : -1);
}

}  // namespace qm
