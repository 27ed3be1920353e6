#include "ui/MenuData.h"

#include <cstdio>
#include <typeinfo>

#include "game/Mode.h"
#include "platform/Drawing.h"
#include "platform/Input.h"
#include "platform/Text.h"

namespace qm {

CMenuData g_MenuRoot;
std::uint8_t g_MenuChainChanged = 0;

namespace {

// Stand-in for the menus not built yet: a box with the menu's id that closes on cancel.
class CPlaceholderMenu : public CMenuData {
public:
    explicit CPlaceholderMenu(std::int32_t id) : id_(id) {}

    bool Update() override {
        const bool focus = CMenuData::Update();
        if (focus && g_Input->buttons[Button::Cancel] == 1) Close();
        return focus;
    }

    void Draw() override {
        FillRectangle(312, 284, 712, 484, {0xe0202040, 0xe0202040, 0xe0101020, 0xe0101020});
        char label[32];
        std::snprintf(label, sizeof label, "メニュー %d", id_);
        DrawString(1, 312, 284, 400, 200, label, TextFormat::Centre | TextFormat::VCentre, 0xffffffff);
    }

private:
    std::int32_t id_;
};

class CGameExitMenu final : public CPlaceholderMenu {
public:
    CGameExitMenu() : CPlaceholderMenu(kGameExitMenuId) {}
};

CMenuData* CreateMenu(std::int32_t id, std::int32_t) {
    if (id == kGameExitMenuId) return new CGameExitMenu();
    return new CPlaceholderMenu(id);
}

}  // namespace

bool CMenuData::Update() {
    if (state >= 1) {
        ++state;
        if (next != nullptr) next->Update();
        focused = 0;
        return false;
    }
    while (next != nullptr && next->state > kMenuClosingFrames) {
        CMenuData* closed = next;
        next = closed->next;
        delete closed;
        g_MenuChainChanged = 1;
    }
    if (next != nullptr) {
        next->Update();
        for (const CMenuData* above = next; above != nullptr; above = above->next) {
            if (above->state <= 1) {
                focused = 0;
                return false;
            }
        }
    }
    if (focused == 0) {
        OnFocus();
        focused = 1;
    }
    return true;
}

void CMenuData::Close() {
    if (state < 1) state = 1;
}

bool CMenuData::ShowsMenuBelow() const { return g_ModeChangeRequest.fadeCounter < kFadeLength; }

CMenuData* OpenMenu(CMenuData* parent, std::int32_t id, std::int32_t param) {
    g_MenuChainChanged = 1;
    CMenuData* last = parent;
    while (last->next != nullptr) last = last->next;
    if (id >= 0 && id < kMenuIdCount) last->next = CreateMenu(id, param);
    return last->next;
}

bool AreMenusClosing(const CMenuData* menu) {
    for (; menu != nullptr; menu = menu->next)
        if (menu->state < 1) return false;
    return true;
}

// The dimming under the top menu is not drawn yet.
void DrawMenuDimOverlay(bool) {}

void DrawMenus() {
    if (g_MenuRoot.next == nullptr) {
        DrawMenuDimOverlay(true);
        return;
    }
    const bool closing = g_MenuRoot.next->state > 0;
    bool drawn = false;
    for (CMenuData* menu = g_MenuRoot.next; menu != nullptr; menu = menu->next) {
        // Menus below the top open one stay hidden under the overlay, except the
        // one directly beneath a top menu that shows what lies below it.
        if (!drawn && (menu->next == nullptr || menu->next->state > 0)) {
            DrawMenuDimOverlay(closing);
            drawn = true;
        }
        bool showBelow = false;
        if (menu->next != nullptr && (menu->next->next == nullptr || menu->next->next->state > 0))
            showBelow = menu->next->ShowsMenuBelow();
        if (drawn || showBelow) menu->Draw();
    }
}

CMenuData* FindGameExitMenu() {
    for (CMenuData* menu = &g_MenuRoot; menu != nullptr; menu = menu->next)
        if (typeid(*menu) == typeid(CGameExitMenu)) return menu;
    return nullptr;
}

}  // namespace qm
