#pragma once
// The help menus: a menu of the chain whose only content is one help window
// showing one entry in full. Links and detail links open them through
// OpenHelp; a help menu opened from another stacks above it and a cancel
// closes only the top one. Menu ids 79..87 show one category each, 88 the
// entries an omitted-list link named.
#include <cstdint>
#include <memory>

#include "ui/HelpWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CHelpMenu : public CMenuData {
public:
    explicit CHelpMenu(std::unique_ptr<CHelpWindow> helpWindow) : window(std::move(helpWindow)) {}

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::unique_ptr<CHelpWindow> window;
    std::int32_t menuId = -1;  // what the menu was opened as
    std::int32_t param = 0;
};

// Lists the entries of an omitted list, one link a line in columns.
class CHelpOmitMenu final : public CHelpMenu {
public:
    CHelpOmitMenu();

    // One more line: the entry's name, a link when the player knows it.
    void AddEntry(std::int32_t entryCode);

    HelpPen pen;
};

// The menu parameter of the help menus: the entry within the category in the
// low 12 bits, the level or amount above them.
constexpr std::int32_t HelpMenuEntry(std::int32_t param) { return param & 0xfff; }
constexpr std::int32_t HelpMenuSub(std::int32_t param) { return param / 4096; }

// The one reading of a category menu's parameter: its entry, or -1 (no entry)
// for one at or past the category's count, which the 12 bits leave room for
// and which would otherwise name an entry of a later category.
std::int32_t DecodeHelpMenuEntry(HelpCategory category, std::int32_t param);

// The help menu of a menu id of 79..88 (the menu factory's maker for them).
std::unique_ptr<CMenuData> CreateHelpMenu(std::int32_t id, std::int32_t param);

// The windows of single categories (skills, items...) read game records,
// which this layer cannot see: the game installs a maker per category at
// start-up. A maker returns its window opened and showing the entry at the
// level or amount (an entry of -1 is none); without one the plain window
// shows the category's entry.
using HelpWindowMaker = std::unique_ptr<CHelpWindow> (*)(std::int32_t entry, std::int32_t sub);
void SetHelpWindowMaker(HelpCategory category, HelpWindowMaker maker);
// Null while none is installed (or for a category out of range).
HelpWindowMaker LinkedHelpWindowMaker(HelpCategory category);

}  // namespace qm
