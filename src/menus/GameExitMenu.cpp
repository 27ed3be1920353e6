#include "menus/GameExitMenu.h"

#include <algorithm>
#include <typeinfo>

#include "game/modes/Mode.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

constexpr const char* kRowNames[CGameExitMenu::kRowCount] = {"シャットダウン", "タイトルに戻る", "いいえ"};
constexpr int kFirstRowY = 2;  // rows start just inside the list's scroll margin

int Counter(int button) { return g_Input->buttons[static_cast<std::size_t>(button)]; }
bool Pressed(int button) { return Counter(button) == 1; }
// A held key acts on its first frame, then every third frame after 20.
bool Repeated(int button) {
    const int c = Counter(button);
    return c == 1 || (c > 20 && c % 3 == 0);
}

}  // namespace

CGameExitMenu::CGameExitMenu() {
    question_.Setup(392, 268, 240, 52);
    list_.Setup(392, 320, 240, kRowCount * kOneLineRowHeight + 32);
}

bool CGameExitMenu::Update() {
    const bool focus = CMenuData::Update();
    if (focus) StepSelection();
    list_.Update();
    question_.Update();
    if (!focus) return false;
    if (Pressed(Button::Cancel)) {
        PlayMenuSound(kSoundCancel);
        Close();
    } else if (list_.active != 0) {
        if (Pressed(Button::DecideKey)) {
            Decide(selection_);
        } else if (const int row = RowUnderMouse(); Pressed(Button::Decide) && row >= 0) {
            selection_ = row;
            Decide(row);
        }
    }
    return true;
}

void CGameExitMenu::StepSelection() {
    const int step = Repeated(Button::Down) - Repeated(Button::Up);
    const int moved = std::clamp(selection_ + step, 0, kRowCount - 1);
    if (moved == selection_) return;
    selection_ = moved;
    PlayMenuSound(kSoundHover);
}

// The row under the mouse inside the list's row area, or -1.
int CGameExitMenu::RowUnderMouse() const {
    const int left = static_cast<int>(list_.x), top = static_cast<int>(list_.y);
    if (!g_Input->IsMouseInRect(left + 16, left + list_.width - 10, top + 16, top + list_.height - 16)) return -1;
    return std::clamp((g_Input->mouseY - top - 16 - kFirstRowY) / kOneLineRowHeight, 0, kRowCount - 1);
}

void CGameExitMenu::Decide(int row) {
    switch (row) {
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

void CGameExitMenu::Draw() {
    question_.Draw(0);
    DrawWindowTextLines(question_, 0, "ゲームを終了しますか？", 0, 0, 0, 8);
    list_.Draw(0);
    for (int row = 0; row < kRowCount; ++row) {
        const int y = kFirstRowY + row * kOneLineRowHeight;
        if (row == selection_)
            FillWindowRect(list_, 0, y, list_.width - CListWindow::kScrollBarZone, kOneLineRowHeight, kHoverBoxColour);
        DrawWindowText(list_, kRowFont, kRowNames[row], kRowTextIndent, y + kRowTextTop, 0, TextFormat::Left);
    }
}

void CGameExitMenu::Close() {
    question_.Close();
    list_.Close();
    CMenuData::Close();
}

CMenuData* FindGameExitMenu() {
    for (CMenuData* menu = &g_MenuRoot; menu != nullptr; menu = menu->next.get())
        if (typeid(*menu) == typeid(CGameExitMenu)) return menu;
    return nullptr;
}

}  // namespace qm
