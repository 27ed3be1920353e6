/*
 * Edits the macros of the game record in place: the key list picks a macro, ShowMacro points the
 * six command windows at its functions, and the events those windows return go to OnFunctionEvent,
 * which flips a switch directly or opens another menu. shownMacro_ ties the parts together; while
 * it is -1 the windows are unbound and their events are dropped. editedFunction_ remembers the
 * command last clicked, so that OnFocus can refresh its window.
 */
#include "menus/macros/MacroMenu.h"

#include <span>

#include "game/macro/MacroData.h"
#include "game/macro/MacroParamInterface.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

constexpr std::int32_t kKeyListWidth = 160;
constexpr std::int32_t kConfirmX = 284, kConfirmY = 2, kConfirmColumnWidth = 140;
constexpr std::int32_t kWindowsLeftOfList = 500;
constexpr std::int32_t kWindowPitch = 115;
constexpr std::int32_t kOwnerShift = 16, kFunctionShift = 24, kFirstParameterBit = 1 << 28;

}  // namespace

std::int32_t MacroParamWord(std::int32_t owner, std::int32_t function, bool firstParameter) {
    // Macro 3, command 2, first parameter gives 0x10000000 | 0x02000000 | 0x00030000 = 0x12030000.
    // Nothing is masked, so the owner must stay within 0..255 and the function within 0..15 or
    // they spill into the next field.
    return (firstParameter ? kFirstParameterBit : 0) | (function << kFunctionShift) | (owner << kOwnerShift);
}

CMacroMenu::CMacroMenu(KeyListLeftClosed) {
    // The default constructor delegates here first, so box 0 exists by the time ShowMacro copies a
    // macro's flag into it.
    confirm_.SetHome(kConfirmX, kConfirmY);
    confirm_.columns = 1;
    confirm_.columnWidth = kConfirmColumnWidth;
    confirm_.AddBox("起動時の確認", false);
    confirm_.Layout();
}

CMacroMenu::CMacroMenu() : CMacroMenu(KeyListLeftClosed{}) {
    keys_.Open(kKeyListX, kKeyListY, kKeyListWidth, std::span<CElement>(g_MacroKeyList), {}, kMacroKeyRowCount,
               kMacroKeyRowCount, {}, false);
    keys_.showSelection = 1;
    SetUpFunctionWindows(kKeyListX, kKeyListY);
    ShowMacro(0);
}

void CMacroMenu::SetUpFunctionWindows(std::int32_t listX, std::int32_t listY) {
    for (std::size_t k = 0; k < windows_.size(); ++k) {
        // With the list at y 60 the windows start at 60, 175, 290 and so on, the sixth at 60 + 5 *
        // 115 = 635.
        const auto y = listY + kWindowPitch * static_cast<std::int32_t>(k);
        windows_[k].SetupFunction(static_cast<std::int32_t>(k), listX - kWindowsLeftOfList, y, nullptr);
    }
}

void CMacroMenu::ShowMacro(std::int32_t index) {
    // An index that IsMacroIndex rejects becomes -1, which leaves the pointer below null, clears
    // the box and unbinds the windows.
    shownMacro_ = IsMacroIndex(index) ? index : -1;
    CMacro* macro = shownMacro_ >= 0 ? &g_GameRecord.macros[static_cast<std::size_t>(shownMacro_)] : nullptr;
    // The box holds a copy of the macro's flag; a click writes it back.
    if (confirm_.BoxCount() > 0 && confirm_.boxes[0]->flag != nullptr)
        *confirm_.boxes[0]->flag = macro != nullptr && macro->confirmBeforeRunning ? 1 : 0;
    for (std::size_t k = 0; k < windows_.size(); ++k) {
        windows_[k].macro = macro != nullptr ? &macro->functions[k] : nullptr;
        windows_[k].Refresh();
    }
}

bool CMacroMenu::Update() {
    const bool focus = CMenuData::Update();
    // The windows follow the highlight before they answer clicks, so a click
    // always edits the macro they show.
    const std::int32_t moved = keys_.HandleInput(focus, true, false, false);
    if (focus && moved >= 0) {
        const CElement* key = keys_.GetSelectedElement();
        // The id of a key's row is the macro index, and no selected row unbinds the windows.
        ShowMacro(key != nullptr ? key->id : -1);
    }
    for (std::size_t k = 0; k < windows_.size(); ++k) {
        const std::int32_t event = windows_[k].HandleInput(focus);
        if (event >= 0 && shownMacro_ >= 0) OnFunctionEvent(shownMacro_, static_cast<std::int32_t>(k), event);
    }
    if (confirm_.HandleInput(focus) >= 0 && shownMacro_ >= 0)
        g_GameRecord.macros[static_cast<std::size_t>(shownMacro_)].confirmBeforeRunning = confirm_.IsBoxSet(0);
    if (!focus) return false;
    // Cancel comes last, after this frame's clicks on the windows and the box have been carried
    // out.
    CloseOnCancel(*this);
    return true;
}

void CMacroMenu::OnFunctionEvent(std::int32_t macro, std::int32_t function, std::int32_t event) {
    if (!IsMacroIndex(macro) || function < 0 || function >= static_cast<std::int32_t>(windows_.size())) return;
    CMacroFunction& command = g_GameRecord.macros[static_cast<std::size_t>(macro)].functions[static_cast<std::size_t>(function)];
    // Set before a menu is opened, since OnFocus needs it to find the window to refresh on the way
    // back.
    editedFunction_ = function;
    switch (event) {
        case MacroWindowHit::Function:
            // Macro 3, command 2 is sent as 3 * 256 + 2 = 770, a different packing from that of
            // MacroParamWord.
            OpenMenu(this, kMacroTypeChangeMenuId, macro * 256 + function);
            break;
        case MacroWindowHit::FirstParameter:
            GetMacroParamInterface(command.GetInfo().firstKind).OpenChooser(MacroParamWord(macro, function, true));
            break;
        case MacroWindowHit::SecondParameter:
            GetMacroParamInterface(command.GetInfo().secondKind).OpenChooser(MacroParamWord(macro, function, false));
            break;
        case MacroWindowHit::OnOff:
            PlayMenuSound(kSoundDecide);
            command.enabled = !command.enabled;
            windows_[static_cast<std::size_t>(function)].RestartOpening();
            break;
        default:
            break;
    }
}

void CMacroMenu::OnFocus() {
    // editedFunction_ is -1 until a command is clicked, so a focus gained before that refreshes
    // nothing.
    if (editedFunction_ >= 0 && editedFunction_ < static_cast<std::int32_t>(windows_.size()))
        windows_[static_cast<std::size_t>(editedFunction_)].Refresh();
}

void CMacroMenu::Draw() {
    confirm_.Draw(0);
    keys_.Draw(0);
    for (CMacroFunctionWindow& window : windows_) window.Draw(0);
}

void CMacroMenu::Close() {
    confirm_.Close();
    keys_.Close();
    for (CMacroFunctionWindow& window : windows_) window.Close();
    CMenuData::Close();
}

}  // namespace qm
