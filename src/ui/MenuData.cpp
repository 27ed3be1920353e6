#include "ui/MenuData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/Drawing.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "platform/sound/GGSound.h"
#include "sound/GameSound.h"

namespace qm {

namespace {
MenuChainLinks g_MenuChainLinks;
}  // namespace

void SetMenuChainLinks(const MenuChainLinks& links) { g_MenuChainLinks = links; }
const MenuChainLinks& LinkedMenuChain() { return g_MenuChainLinks; }

CMenuData g_MenuRoot;
std::uint8_t g_MenuChainChanged = 0;
std::int32_t g_MenuDimCounter = kDimGone + 1;
std::uint8_t g_MenuDimEnabled = 1;

namespace {

constexpr Colour kDimColour = 0x60404000;
constexpr int kDimTile = 32;
constexpr int kDimColumns = 1024 / kDimTile;
constexpr int kDimRows = 768 / kDimTile;
constexpr int kDimTileSteps = 10;  // frames a tile takes to fill

bool MenuButtonPressed(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }

// Under a closing chain the overlay clears away; a half-built one turns back
// from where it stands. It rests just past the end.
std::int32_t AdvanceDim(std::int32_t c, bool closing) {
    if (closing) {
        if (c < kDimFull) c = kDimGone - c;
        return std::min(c + 1, kDimGone + 1);
    }
    if (c < kDimFull) return c + 1;
    if (c == kDimFull) return c;
    if (c < kDimGone) return kDimGone - c + 1;
    return 1;
}

// A tile of the sweep: s 0 is its anti-diagonal, 16 the full square.
void DrawDimTile(int x, int y, int s) {
    const int cx = x + kDimTile / 2;
    const int cy = y + kDimTile / 2;
    FillQuad(cx - s, cy - s, x + kDimTile, y, x, y + kDimTile, cx + s, cy + s);
}

// The sweep runs diagonally from the top-left, four tile diagonals a frame
// apart, each tile widening over ten frames.
void DrawDimSweep(std::int32_t c) {
    for (int row = 0; row < kDimRows; ++row) {
        for (int col = 0; col < kDimColumns; ++col) {
            const int lag = (col + row) / 4;
            const int t = c < kDimFull ? c - lag : kDimGone - lag - c;
            if (t < 0) continue;
            const int s = t >= kDimTileSteps
                              ? kDimTile / 2
                              : static_cast<int>(std::sin(t * 1.570796 / kDimTileSteps) * kDimTile * 0.5);
            DrawDimTile(col * kDimTile, row * kDimTile, s);
        }
    }
}

}  // namespace

void PlayMenuSound(int soundNumber) {
    if (SoundEffectsOn()) GGSound_Play(static_cast<unsigned>(soundNumber), false);
}

bool CMenuData::Update() {
    if (state >= 1) {
        ++state;
        if (next != nullptr) next->Update();
        focused = 0;
        return false;
    }
    while (next != nullptr && next->state > kMenuClosingFrames) {
        // The closed menu's own `next` is taken over before it goes.
        next = std::move(next->next);
        g_MenuChainChanged = 1;
    }
    if (next != nullptr) {
        next->Update();
        // A menu closed this frame still holds the focus; from its next frame on it lets go.
        for (const CMenuData* above = next.get(); above != nullptr; above = above->next.get()) {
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

bool CMenuData::ShowsMenuBelow() const {
    return g_MenuChainLinks.modeFadeRunning && g_MenuChainLinks.modeFadeRunning();
}

bool CPlaneWindowMenu::Update() {
    const bool focus = CMenuData::Update();
    window_.Update();
    if (!focus) return false;
    if (MenuButtonPressed(Button::Cancel) || MenuButtonPressed(Button::Decide)) {
        PlayMenuSound(kSoundDecide);
        Close();
    }
    return true;
}

void CPlaneWindowMenu::Draw() { window_.Draw(0); }

void CPlaneWindowMenu::Close() {
    window_.Close();
    CMenuData::Close();
}

CMenuData* OpenMenu(CMenuData* parent, std::int32_t id, std::int32_t param) {
    g_MenuChainChanged = 1;
    if (g_MenuDimCounter >= kDimGone)
        g_MenuDimCounter = 0;
    else if (g_MenuDimCounter > kDimFull)
        g_MenuDimCounter = kDimGone - g_MenuDimCounter;
    CMenuData* last = parent;
    while (last->next != nullptr) last = last->next.get();
    if (id >= 0 && id < kMenuIdCount && g_MenuChainLinks.createMenu)
        last->next = g_MenuChainLinks.createMenu(id, param);
    // The focus goes to the new menu at once, so OnFocus runs when it comes
    // back even from a menu that closed as it was made (a refused parameter)
    // and never held it for a frame.
    if (last->next != nullptr) last->focused = 0;
    PlayMenuSound(kSoundDecide);
    return last->next.get();
}

void ResetMenuChain() {
    // Unlinked from the top down, so that no menu is deleted while a menu
    // below it still points at it.
    while (g_MenuRoot.next != nullptr) {
        CMenuData* top = &g_MenuRoot;
        while (top->next->next != nullptr) top = top->next.get();
        top->next.reset();
    }
    g_MenuRoot.state = 0;
    g_MenuRoot.focused = 1;
    g_MenuChainChanged = 0;
    g_MenuDimCounter = kDimGone + 1;
    g_MenuDimEnabled = 1;
}

bool AreMenusClosing(const CMenuData* menu) {
    for (; menu != nullptr; menu = menu->next.get())
        if (menu->state < 1) return false;
    return true;
}

void CloseAllMenus(CMenuData* menu) {
    for (CMenuData* above = menu->next.get(); above != nullptr; above = above->next.get()) above->Close();
}

void CloseMenusFromType(const std::type_info& type) {
    for (CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get()) {
        if (typeid(*menu) == type) {
            menu->Close();
            CloseAllMenus(menu);
            return;
        }
    }
}

void DrawMenuDimOverlay(bool closing) {
    if (g_MenuDimEnabled == 0) return;
    g_MenuDimCounter = AdvanceDim(g_MenuDimCounter, closing);
    if (g_MenuDimCounter == kDimFull) {
        FillRectangle(0, 0, 1024, 768, {kDimColour, kDimColour, kDimColour, kDimColour});
    } else if (g_MenuDimCounter <= kDimGone) {
        DrawDimSweep(g_MenuDimCounter);
    }
}

void DrawMenus() {
    if (g_MenuRoot.next == nullptr) {
        DrawMenuDimOverlay(true);
        return;
    }
    const bool closing = g_MenuRoot.next->state > 0;
    bool drawn = false;
    for (CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get()) {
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

CMenuData* OpenHelp(CMenuData* parent, std::int32_t code, std::int32_t extra) {
    if (code < 0) return nullptr;
    struct HelpMenu {
        std::int32_t menuId;
        bool takesExtra;  // the parameter carries extra x 4096 beside the entry
    };
    // The help menu of each category, in category order; the later categories have none.
    static constexpr HelpMenu kHelpMenus[] = {
        {kComSkillHelpMenuId, true},        // kComSkillHelpCategory
        {kAutoSkillHelpMenuId, true},       // kAutoSkillHelpCategory
        {kItemHelpMenuId, false},           // kItemHelpCategory
        {kJobHelpMenuId, false},            // kJobHelpCategory
        {kStatusHelpMenuId, true},          // kStatusHelpCategory
        {kBasicHelpMenuId, false},          // kBasicHelpCategory
        {kTacticsHelpMenuId, false},        // kTacticsHelpCategory
        {kRegionMapMenuId, false},          // kRegionHelpCategory
        {kEnemyStatusMenuId, true},         // kEnemyHelpCategory
        {kAchievementHelpMenuId, false},    // kAchievementHelpCategory
        {kTacticsControlHelpMenuId, false}, // kTacticsControlHelpCategory
    };
    const HelpCategory category = HelpCategoryOf(code);
    if (category >= static_cast<std::int32_t>(std::size(kHelpMenus))) return nullptr;
    const HelpMenu& help = kHelpMenus[category];
    const std::int32_t entry = HelpEntryOf(code);
    return OpenMenu(parent, help.menuId, help.takesExtra ? entry + extra * 4096 : entry);
}

void DrawChangeCountdown(const CMenuData& menu, const char* label, std::int32_t secondsLeft) {
    if (menu.state >= 1) return;
    char firstLine[128];
    char secondLine[64];
    std::snprintf(firstLine, sizeof firstLine, "%s変更可能まで", label);
    if (secondsLeft >= 255)
        std::snprintf(secondLine, sizeof secondLine, "あと ??? 秒");
    else
        std::snprintf(secondLine, sizeof secondLine, "あと %d 秒", secondsLeft);
    DrawCountdownBanner(menu, firstLine, secondLine);
}

void DrawCountdownBanner(const CMenuData&, const char* firstLine, const char* secondLine) {
    constexpr int kLeft = (1024 - 640) / 2, kTop = 200, kWidth = 640, kHeight = 100;
    constexpr Colour kBand = 0x80ff0000;
    constexpr int kFontSlot = 6;
    constexpr int kShadowOffset = 2;
    FillRectangle(kLeft, kTop, kLeft + kWidth, kTop + kHeight, {kBand, kBand, kBand, kBand});
    const char* const lines[] = {firstLine, secondLine};
    for (int i = 0; i < 2; ++i) {
        const int y = kTop + i * kHeight / 2;
        DrawString(kFontSlot, kLeft + kShadowOffset, y + kShadowOffset, kWidth, kHeight / 2, lines[i],
                   TextFormat::Centre, 0xff000000);
        DrawString(kFontSlot, kLeft, y, kWidth, kHeight / 2, lines[i], TextFormat::Centre, 0xffffffff);
    }
}

}  // namespace qm
