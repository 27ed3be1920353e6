#pragma once
// Every screen that is not a game mode is a menu. Open menus form one chain
// from the static root; the last one is on top and has the focus. A closed
// menu keeps running its closing frames and is then deleted by the menu below.
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "sound/SoundIds.h"
#include "ui/HelpCategories.h"
#include "ui/MenuIds.h"
#include "ui/PlaneWindow.h"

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
    // Runs when the focus comes back after the menus above have closed.
    virtual void OnFocus() {}
    virtual void OnNotify(std::int32_t) {}
    virtual void Close();
    // Whether the menu below stays drawn under this one.
    virtual bool ShowsMenuBelow() const;

    std::int32_t state = 0;   // 0 open; 1 on closing, then one more each frame
    std::uint8_t focused = 1; // OnFocus has run since the focus last came back
    // The menu above, owned by this one: the chain step unlinks and deletes it
    // once it has closed, and whatever is still above goes with this menu.
    std::unique_ptr<CMenuData> next;
};

// A pop-up of one window that closes on the decide or cancel button.
class CPlaneWindowMenu : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void Close() override;
    bool ShowsMenuBelow() const override { return true; }

protected:
    CPlaneWindow window_;
};

// A closed menu whose state has passed this is deleted by the menu below.
inline constexpr std::int32_t kMenuClosingFrames = 6;

// Plays a sound number (SoundIds.h) while the effects option is on.
void PlayMenuSound(int soundNumber);

// The dimming overlay: 0..23 builds up, 24 full, 25..48 clears away, above 48 none.
inline constexpr std::int32_t kDimFull = 24;
inline constexpr std::int32_t kDimGone = 48;

// The chain cannot see the menus built on it nor the mode switch above it: the
// game links them once at start-up. Unlinked, OpenMenu makes nothing and no
// fade is seen.
struct MenuChainLinks {
    // A new open menu for an id of 0..104, or null (the menu factory). The
    // chain takes it over at once.
    std::unique_ptr<CMenuData> (*createMenu)(std::int32_t id, std::int32_t param) = nullptr;
    // True while a mode change's fade runs over the screen.
    bool (*modeFadeRunning)() = nullptr;
};
void SetMenuChainLinks(const MenuChainLinks& links);
const MenuChainLinks& LinkedMenuChain();

extern CMenuData g_MenuRoot;
extern std::uint8_t g_MenuChainChanged;
extern std::int32_t g_MenuDimCounter;
extern std::uint8_t g_MenuDimEnabled;

// Deletes every open menu and puts the root, the change flag and the overlay
// back as at program start (start-up, shutdown and the test harness).
void ResetMenuChain();

// Appends the menu of `id` (MenuIds.h) at the end of the chain from `parent` and
// returns it; the menu it follows loses the focus to it. Null for an id outside
// 0..104 or when it cannot be made.
CMenuData* OpenMenu(CMenuData* parent, std::int32_t id, std::int32_t param);
// True when `menu` and every menu after it are closing.
bool AreMenusClosing(const CMenuData* menu);
// Closes every menu after `menu`, bottom to top.
void CloseAllMenus(CMenuData* menu);
// Closes the first open menu of exactly this type and every menu above it.
void CloseMenusFromType(const std::type_info& type);
// Draws the open menus with the dimming overlay under the top one.
void DrawMenus();
void DrawMenuDimOverlay(bool closing);

// Opens the help menu of a help code on `parent`; `extra` is the sub-value some help menus take. Negative
// codes and categories without a help menu open nothing.
CMenuData* OpenHelp(CMenuData* parent, std::int32_t code, std::int32_t extra);

// The waiting time before a member may change again, as a banner across the
// screen: "<label>変更可能まで" over "あと n 秒" (or "あと ??? 秒" from 255
// seconds on). Drawn only while the menu is open.
void DrawChangeCountdown(const CMenuData& menu, const char* label, std::int32_t secondsLeft);
// A translucent red band with two shadowed lines in font slot 6.
void DrawCountdownBanner(const CMenuData& menu, const char* firstLine, const char* secondLine);

}  // namespace qm
