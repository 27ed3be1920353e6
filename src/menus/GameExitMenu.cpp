/*
 * Asks what leaving the game should mean and acts on the chosen row. The constructor places the
 * question with the shared rows below it, and the base class calls back into Decide with a row id.
 * Decide quits, files a mode change in g_ModeChangeRequest, or just cancels, and closes the menu
 * in each case. FindGameExitMenu searches the open menus for this one.
 */
#include "menus/GameExitMenu.h"

#include <array>
#include <span>
#include <typeinfo>

#include "game/modes/Mode.h"
#include "platform/Application.h"
#include "ui/Element.h"

namespace qm {

namespace {

std::array<CElement, CGameExitMenu::kRowCount>& Rows() {
    static std::array<CElement, CGameExitMenu::kRowCount> rows{
        CElement{"シャットダウン", CGameExitMenu::kShutDown},
        CElement{"タイトルに戻る", CGameExitMenu::kReturnToTitle},
        CElement{"いいえ", CGameExitMenu::kCarryOn},
    };
    return rows;
}

}  // namespace

CGameExitMenu::CGameExitMenu() {
    question_.Setup(392, 268, 240, 52);
    // The list starts where the question ends: 268 + 52 = 320.
    list_.Open(392, 320, 240, std::span<CElement>(Rows()), {}, kRowCount, kRowCount, {}, false);
    list_.showSelection = 1;
}

void CGameExitMenu::Decide(std::int32_t rowId) {
    switch (rowId) {
        case kShutDown:
            RequestQuit();
            break;
        case kReturnToTitle: {
            // Through the opening demo, which also ends a running tutorial.
            PlayMenuSound(kSoundDecide);
            CModeChangeRequest& request = g_ModeChangeRequest;
            request.sourceMap = 1;
            request.target = kTargetOpeningDemo;
            request.entryArgument = 0;
            request.pending = true;
            request.fadeCounter = 0;
            CloseAllMenus(&g_MenuRoot);
            break;
        }
        default:
            PlayMenuSound(kSoundCancel);
            break;
    }
    Close();
}

CMenuData* FindGameExitMenu() {
    // The class is final, so comparing exact types cannot miss a derived menu.
    for (CMenuData* menu = &g_MenuRoot; menu != nullptr; menu = menu->next.get())
        if (typeid(*menu) == typeid(CGameExitMenu)) return menu;
    return nullptr;
}

}  // namespace qm
