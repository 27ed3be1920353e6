/*
 * Asks whether to start one macro and, on yes, starts it, with the macro's commands drawn beside
 * the answers. The constructor opens the answer list and points each window at a command in the
 * game record; the chosen answer arrives in Decide, which closes the menu either way. A refused
 * parameter leaves macro_ at -1, and Update, Draw and Close test that first because the question,
 * list and windows were never set up.
 */
#include "menus/macros/MacroRunCheckMenu.h"

#include "field/map/MapMode.h"
#include "game/macro/Macro.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"

namespace qm {

namespace {

constexpr std::int32_t kMacroRunCheckQuestionX = 200, kMacroRunCheckQuestionY = 12, kMacroRunCheckQuestionWidth = 660, kMacroRunCheckQuestionHeight = 48;
constexpr std::int32_t kMacroRunCheckListX = 200, kMacroRunCheckListY = 60, kMacroRunCheckListWidth = 160;
constexpr std::int32_t kWindowsX = 360, kMacroRunCheckWindowPitch = 115;

std::int32_t DecodeRunCheckMacro(std::int32_t param) { return IsMacroIndex(param) ? param : -1; }

}  // namespace

CMacroRunCheckMenu::CMacroRunCheckMenu(std::int32_t param) : macro_(DecodeRunCheckMacro(param)) {
    if (macro_ < 0) {
        RefuseMenuParameter(*this);
        return;
    }
    question_.Setup(kMacroRunCheckQuestionX, kMacroRunCheckQuestionY, kMacroRunCheckQuestionWidth, kMacroRunCheckQuestionHeight);
    OpenYesNoList(list_, kMacroRunCheckListX, kMacroRunCheckListY, kMacroRunCheckListWidth);
    list_.showSelection = 1;
    CMacro& shown = g_GameRecord.macros[static_cast<std::size_t>(macro_)];
    for (std::size_t k = 0; k < windows_.size(); ++k) {
        const auto y = kMacroRunCheckListY + kMacroRunCheckWindowPitch * static_cast<std::int32_t>(k);
        // Each window holds a pointer into the record, not a copy. The tops step by 115 from the
        // list's top: command 2 stands at 60 + 230 = 290.
        windows_[k].SetupFunction(static_cast<std::int32_t>(k), kWindowsX, y, &shown.functions[k]);
    }
}

bool CMacroRunCheckMenu::Update() {
    if (macro_ < 0) {
        // A refused menu still gets the basic update, but skips the question's own, whose list was
        // never opened.
        CMenuData::Update();
        return false;
    }
    // The commands only show: their clicks are not taken.
    for (CMacroFunctionWindow& window : windows_) window.HandleInput(false);
    // Answers are taken here, after the windows, whatever the windows made of the input.
    return CQuestionListMenu::Update();
}

// Yes runs the macro, which sounds for itself; a macro with nothing to do
// closes without a sound.
void CMacroRunCheckMenu::Decide(std::int32_t rowId) {
    // Row 0 is yes and any other row counts as no. The map is told that a macro started only when
    // RunMacro reports success.
    if (rowId == 0) {
        if (RunMacro(g_GameRecord, macro_)) g_MapMode.macroStarted = 1;
    } else {
        PlayMenuSound(kSoundCancel);
    }
    Close();
}

const char* CMacroRunCheckMenu::QuestionText() const { return "このマクロを起動しますか？"; }

void CMacroRunCheckMenu::Draw() {
    if (macro_ < 0) return;
    CQuestionListMenu::Draw();
    for (CMacroFunctionWindow& window : windows_) window.Draw(0);
}

void CMacroRunCheckMenu::Close() {
    if (macro_ >= 0)
        for (CMacroFunctionWindow& window : windows_) window.Close();
    CQuestionListMenu::Close();
}

}  // namespace qm
