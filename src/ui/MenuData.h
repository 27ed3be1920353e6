#pragma once
// Every screen that is not a game mode is a menu. Open menus form one chain
// from the static root; the last one is on top and has the focus. A closed
// menu keeps running its closing frames and is then deleted by the menu below.
#include <cstdint>

namespace qm {

class CMenuData {
public:
    CMenuData() = default;
    virtual ~CMenuData() = default;
    CMenuData(const CMenuData&) = delete;
    CMenuData& operator=(const CMenuData&) = delete;

    // The chain step; true when this menu has the focus.
    virtual bool Update();
    virtual void Draw() {}
    virtual void OnFocus() {}
    virtual void OnNotify(std::int32_t) {}
    virtual void Close();
    // Whether the menu below stays drawn under this one.
    virtual bool ShowsMenuBelow() const;

    std::int32_t state = 0;   // 0 open; 1 on closing, then one more each frame
    std::uint8_t focused = 1; // OnFocus has run since the focus last came back
    CMenuData* next = nullptr;
};

inline constexpr int kMenuIdCount = 105;
inline constexpr int kGameExitMenuId = 96;
// A closed menu whose state has passed this is deleted by the menu below.
inline constexpr std::int32_t kMenuClosingFrames = 6;

extern CMenuData g_MenuRoot;
extern std::uint8_t g_MenuChainChanged;

// Appends the menu of `id` (0..104) at the end of the chain from `parent`.
// Null for an id outside 0..104.
CMenuData* OpenMenu(CMenuData* parent, std::int32_t id, std::int32_t param);
// True when `menu` and every menu after it are closing.
bool AreMenusClosing(const CMenuData* menu);
// Draws the open menus with the dimming overlay under the top one.
void DrawMenus();
void DrawMenuDimOverlay(bool closing);
// The open game-exit confirmation, or null.
CMenuData* FindGameExitMenu();

}  // namespace qm
