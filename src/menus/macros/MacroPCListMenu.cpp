/*
 * Offers a list of choices for one parameter of a macro command or schedule and writes the chosen
 * one to its slot. The base decodes the word, runs the input and closes; each derived class fills
 * the list in its constructor and stores the decision in Apply, whose false result plays the
 * refused sound and leaves the menu open. The action menu leaves its list to a chooser, set up for
 * the class held in the first parameter, so a class has to be stored before an action can be
 * picked.
 */
#include "menus/macros/MacroPCListMenu.h"

#include <algorithm>

#include "game/catalogue/CatalogueTables.h"
#include "game/macro/Macro.h"
#include "game/macro/MacroFunction.h"
#include "game/macro/MacroParamInterface.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr std::int32_t kMacroPCListX = 500, kMacroPCListTop = 100, kFunctionPitch = 115;
constexpr std::int32_t kMacroPCListScreenHeight = 768, kBottomMargin = 32;

// The shared empty row is recognised by its address and counts as no choice.
bool IsEmptyRow(const CElement* row) { return row == nullptr || row == &g_EmptyListElement; }

}  // namespace

CMacroPCListInterface::CMacroPCListInterface(std::int32_t word, std::int32_t menuId) {
    valid_ = DecodeMacroParamWord(word, menuId, target_);
    if (!valid_) RefuseMenuParameter(*this);
}

void CMacroPCListInterface::PlaceBesideFunction() {
    // The list must be filled before this runs, because its height decides the fit. Command 5
    // starts at 100 + 5 * 115 = 675; a list 200 high would end past 768 with its margin, so it
    // moves up to 768 - 232 = 536.
    std::int32_t y = kMacroPCListTop + kFunctionPitch * target_.function;
    if (y + list_.height + kBottomMargin > kMacroPCListScreenHeight) y = kMacroPCListScreenHeight - (list_.height + kBottomMargin);
    list_.SetPosition(kMacroPCListX, y);
}

bool CMacroPCListInterface::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_ || state != 0) return focus;
    const std::int32_t moved = list_.HandleInput(focus, true, true, false);
    if (!focus) return false;
    // The derived class hears of a moved highlight before cancel or a decision is looked at.
    if (moved >= 0) OnSelectionChanged();
    if (CloseOnCancel(*this)) return true;
    if (list_.GetDecidedRow(true) < 0) return true;
    if (!Apply()) {
        PlayMenuSound(kSoundRefused);
        return true;
    }
    PlayMenuSound(kSoundDecide);
    Close();
    return true;
}

void CMacroPCListInterface::Draw() {
    if (valid_) list_.Draw(0);
}

void CMacroPCListInterface::OnNotify(std::int32_t code) {
    // The list closes with nothing stored; one opened on a macro stays.
    if (valid_ && code == kNotifySchedulesChanged && target_.IsSchedule()) Close();
}

void CMacroPCListInterface::Close() {
    if (valid_) list_.Close();
    CMenuData::Close();
}

// --- One of the kind's rows ---------------------------------------------------

CMacroPCListMenu::CMacroPCListMenu(std::int32_t word) : CMacroPCListInterface(word, kMacroMemberListMenuId) {
    if (!valid_) return;
    FillList();
    PlaceBesideFunction();
}

void CMacroPCListMenu::FillList() {
    const MacroChoiceList choices = GetMacroParamInterface(target_.Kind()).GetChoiceList();
    // The rows are constant; the list only draws them.
    for (const CElement* row : choices.elements) elements_.push_back(const_cast<CElement*>(row));
    offered_ = choices.offered;
    const auto count = static_cast<std::int32_t>(offered_.size());
    // The count may be 0, yet the list is still given room for one row, the empty one.
    list_.OpenWithPointers(0, 0, kListWidth, elements_, offered_, count, std::max(count, 1), {}, false);
    list_.showSelection = 1;
}

// An empty list's row names nothing to store.
bool CMacroPCListMenu::Apply() {
    const CElement* row = list_.GetSelectedElement();
    if (IsEmptyRow(row) || offered_.empty()) return false;
    // offered_ maps a list position to the number to store: with {0, 2, 5} offered, the second row
    // stores 2. The clamp keeps the index within the vector.
    target_.Slot() = offered_[static_cast<std::size_t>(std::clamp<std::int32_t>(
        list_.selection, 0, static_cast<std::int32_t>(offered_.size()) - 1))];
    return true;
}

// --- One class ----------------------------------------------------------------

CMacroPCCharacteSMenu::CMacroPCCharacteSMenu(std::int32_t word)
    : CMacroPCListInterface(word, kMacroMembersMenuId) {
    if (!valid_) return;
    FillList();
    PlaceBesideFunction();
}

void CMacroPCCharacteSMenu::FillList() {
    for (CPlayerJobData& job : g_PlayerJobTable) jobs_.push_back(&job);
    // jobs_ holds every class but offered_ only the unlocked ones, so a position in the list is
    // not a class number. With classes 0, 2 and 5 unlocked, position 1 means class 2.
    for (std::int32_t job = 0; job < kPlayerJobCount; ++job)
        if (IsJobUnlocked(g_GameRecord, job)) offered_.push_back(job);
    const auto count = static_cast<std::int32_t>(offered_.size());
    list_.OpenWithPointers(0, 0, kListWidth, jobs_, offered_, count, kShownRows, {}, false);
    list_.showSelection = 1;
}

// The action belongs to the class it was chosen for.
bool CMacroPCCharacteSMenu::Apply() {
    if (offered_.empty() || IsEmptyRow(list_.GetSelectedElement())) return false;
    const std::int32_t job = offered_[static_cast<std::size_t>(
        std::clamp<std::int32_t>(list_.selection, 0, static_cast<std::int32_t>(offered_.size()) - 1))];
    std::int64_t& slot = target_.Slot();
    // Compared before the slot is overwritten: choosing the same class again keeps the action, and
    // another class resets it to 0.
    if (slot != job) target_.Holder().secondParameter = 0;
    slot = job;
    return true;
}

// --- One action ---------------------------------------------------------------

// The class comes from a record that may hold anything: a number that names
// no class opens nothing.
CMacroPCActionMenu::CMacroPCActionMenu(std::int32_t word) : CMacroPCListInterface(word, kMacroMemberActionMenuId) {
    if (!valid_) return;
    const std::int64_t job = target_.Holder().firstParameter;
    // Tested in 64 bits, before the cast to 32 below could wrap a large value into the range.
    if (job < 0 || job >= kPlayerJobCount) {
        // Cleared so that Update, Draw and Close leave the list and the chooser alone, as after a
        // refused word.
        valid_ = false;
        RefuseMenuParameter(*this);
        return;
    }
    chooser_.Setup(list_, kMacroPCListX, static_cast<std::int32_t>(job), 0, false, false);
    chooserOpen_ = true;
}

bool CMacroPCActionMenu::Update() {
    const bool focus = CMacroPCListInterface::Update();
    // Tested again because the base's Update may have called Close in this same frame.
    if (!valid_ || state != 0) return focus;
    chooser_.Update(focus);
    return focus;
}

void CMacroPCActionMenu::OnSelectionChanged() { chooser_.ShowHelp(); }

bool CMacroPCActionMenu::Apply() {
    const std::int32_t id = chooser_.SelectedId();
    if (id < 0) return false;
    // Ids are stored one higher, so id 0 becomes 1. That keeps every action apart from the 0
    // written when the class changes.
    target_.Slot() = static_cast<std::int64_t>(id) + 1;
    return true;
}

void CMacroPCActionMenu::Draw() {
    if (!valid_) return;
    list_.Draw(0);
    chooser_.Draw();
}

void CMacroPCActionMenu::Close() {
    // The flag lets the chooser close once at most, and not at all when the constructor returned
    // before its Setup.
    if (chooserOpen_) chooser_.Close();
    chooserOpen_ = false;
    CMacroPCListInterface::Close();
}

}  // namespace qm
