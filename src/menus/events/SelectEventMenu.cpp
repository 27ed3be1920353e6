/*
 * Puts an event script's question and choices on screen and sends the script on at the command of
 * the row taken. The constructor takes the entries out of the map mode, where the last entry is
 * the question and those before it are the choices. A decided row, a cancel and an empty choice
 * all end in Finish, which resumes the script and then closes the menu.
 */
#include "menus/events/SelectEventMenu.h"

#include <algorithm>
#include <span>

#include "field/map/MapMode.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {
constexpr int kSelectEventQuestionFont = 0;
constexpr std::int32_t kSelectEventQuestionHeight = 48;
// The question is 48 high, so 284 + 48 = 332 puts the list directly under it. Each shown row lifts
// both by 16: with 4 rows the question stands at 220 and the list at 268.
constexpr std::int32_t kQuestionBottom = 284;  // the question's y with no row shown
constexpr std::int32_t kSelectEventListTop = 332;         // the list's y with no row shown
constexpr std::int32_t kRowHeightHalf = 16;
}  // namespace

CSelectEventMenu::CSelectEventMenu(std::int32_t cancelRow) : cancelRow_(cancelRow) {
    entries_ = std::move(g_MapMode.eventChoices);
    // A moved-from vector has no guaranteed content; clearing it makes sure these choices are not
    // left for a later menu.
    g_MapMode.eventChoices.clear();
    // The size is made signed before the subtraction, so no entries give -1 and not a huge count.
    const auto choices = static_cast<std::int32_t>(entries_.size()) - 1;
    if (choices <= 0) {
        // Nothing to choose: the script's thread ends.
        PlayMenuSound(kSoundRefused);
        Finish(0);
        return;
    }
    rows_.reserve(static_cast<std::size_t>(choices));
    for (std::int32_t i = 0; i < choices; ++i) {
        const CEventChoice& entry = entries_[static_cast<std::size_t>(i)];
        rows_.emplace_back(entry.text.c_str(), entry.target);
    }
    const std::int32_t shown = std::min(choices, kMostShownRows);
    question_.Setup(kX, kQuestionBottom - kRowHeightHalf * shown, kWidth, kSelectEventQuestionHeight);
    list_.Open(kX, kSelectEventListTop - kRowHeightHalf * shown, kWidth, std::span<CElement>(rows_), {}, choices, shown, {},
               false);
    list_.showSelection = 1;
}

bool CSelectEventMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    question_.Update();
    // Once answered, the menu takes no more input, even if it is still updated while closing.
    if (!focus || answered_ != 0) return false;
    if (FirstFrame(Button::Cancel)) {
        PlayMenuSound(kSoundCancel);
        Finish(cancelRow_);
        return true;
    }
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row >= 0) {
        PlayMenuSound(kSoundDecide);
        Finish(row);
    }
    return true;
}

void CSelectEventMenu::Finish(std::int32_t row) {
    // The flag is set before the script resumes, so a second call only closes and the script never
    // goes on twice.
    if (answered_ == 0) {
        answered_ = 1;
        answer_ = EventChoiceTarget(entries_, row);
        ResumeEventScript(g_MapMode, answer_);
    }
    Close();
}

void CSelectEventMenu::Draw() {
    // With fewer than two entries the windows were never set up, and back() on an empty vector
    // would be undefined.
    if (entries_.size() < 2) return;
    question_.Draw(0);
    list_.Draw(0);
    DrawWindowText(question_, kSelectEventQuestionFont, entries_.back().text.c_str(), 0, 0, 0, TextFormat::Left);
}

void CSelectEventMenu::Close() {
    question_.Close();
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
