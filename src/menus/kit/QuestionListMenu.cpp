/*
 * Runs a question window over a list of answers. Update feeds input to the list and hands the id
 * of the decided row to the derived class's Decide, while cancel goes through CloseOnCancel, which
 * other menus call too.
 */
#include "menus/kit/QuestionListMenu.h"

#include "platform/Input.h"

namespace qm {

namespace {
constexpr int kQuestionListQuestionFont = 0;
constexpr int kQuestionLineGap = 8;
}  // namespace

bool FirstFrame(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }

bool CloseOnCancel(CMenuData& menu) {
    if (!FirstFrame(Button::Cancel)) return false;
    PlayMenuSound(kSoundCancel);
    menu.Close();
    return true;
}

bool CQuestionListMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    question_.Update();
    if (!focus) return false;
    // Cancel is tested before the decided row, so a frame that brings both closes the menu and
    // decides nothing.
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row >= 0) {
        const CElement* element = list_.GetSelectedElement();
        if (element != nullptr) Decide(element->id);
    }
    return true;
}

void CQuestionListMenu::Draw() {
    question_.Draw(0);
    DrawWindowTextLines(question_, kQuestionListQuestionFont, QuestionText(), 0, 0, QuestionColour(), kQuestionLineGap);
    list_.Draw(0);
}

void CQuestionListMenu::Close() {
    question_.Close();
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
