/*
 * Builds the help window of a category for one entry and gives it back to the caller, who owns it.
 * LinkHelpWindows registers one maker function per category, and the help menu code later calls it
 * with an entry and a second value. The makers differ in whether the entry is set before or after
 * opening, because some window sizes depend on the entry. Items also get a packed value computed
 * from the stock and the members' equipment.
 */
#include "windows/HelpWindowMakers.h"

#include <algorithm>
#include <memory>

#include "game/catalogue/ItemData.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "ui/HelpMenu.h"
#include "windows/AchievementHelpWindow.h"
#include "windows/ExplorerHelpWindow.h"
#include "windows/ItemDetailHelpWindow.h"
#include "windows/JobHelpWindow.h"
#include "windows/StatusHelpWindow.h"
#include "windows/SubTextHelpWindow.h"
#include "windows/TacticsHelpWindow.h"

namespace qm {

namespace {

constexpr std::int32_t kMostHeld = 999;
constexpr std::int32_t kItemParamTag = 8;
constexpr std::int32_t kItemMenuTag = 0x8000000;
constexpr std::int32_t kLastMaterialId = kFirstHuntEntryId - 1;

// Opens before the entry is set, so it suits windows whose opening does not need the entry's
// content.
template <typename Window>
std::unique_ptr<CHelpWindow> Centred(std::int32_t entry, std::int32_t sub) {
    auto window = std::make_unique<Window>();
    window->OpenCentered(true, false);
    window->SetEntry(entry, sub);
    return window;
}

// Items outside the materials also show what the stock could still take.
std::unique_ptr<CHelpWindow> ItemWindow(std::int32_t entry, std::int32_t sub) {
    // Hunt entries lie above the materials and take the other branch: with sub 0 they get 1 |
    // 0x8000000.
    const bool material = entry >= kFirstMaterialId && entry <= kLastMaterialId;
    const std::int32_t value = material ? sub : (sub | GetItemHelpParam(entry) | kItemMenuTag);
    auto window = std::make_unique<CItemDetailHelpWindow>();
    // The entry comes first, since GetDefaultSize of this window reads the panels that SetEntry
    // builds.
    window->SetEntry(entry, value);
    window->OpenCentered(true, false);
    return window;
}

// The class window is laid out at its size first, then opened at the centre.
std::unique_ptr<CHelpWindow> JobWindow(std::int32_t entry, std::int32_t sub) {
    auto window = std::make_unique<CJobHelpWindow>();
    window->SetEntry(entry, sub);
    const CPlaneWindow::Size size = window->GetDefaultSize();
    // On the 1024 by 768 screen a window of 700 by 500 lands at (162, 134).
    window->OpenAt((1024 - size.width) / 2, (768 - size.height) / 2, true, false);
    return window;
}

// The second value is ignored, and no opening call is made here.
std::unique_ptr<CHelpWindow> StatusWindow(std::int32_t entry, std::int32_t /*sub*/) {
    auto window = std::make_unique<CStatusHelpWindow>();
    window->SetStatus(entry);
    return window;
}

}  // namespace

std::int32_t GetItemHelpParam(std::int32_t item) {
    if (item >= kFirstMaterialId) return 1;
    // Leaves before a negative id could index the stock.
    if (item < 0) return kItemParamTag;
    const std::int32_t room = kMostHeld - static_cast<std::int32_t>(g_GameRecord.stock[static_cast<std::size_t>(item)].Get());
    const std::int32_t worn = CountEquippedItem(g_GameRecord, item);
    // The smaller count sits above the low 8 bits, which hold the tag. With 998 in stock and 4
    // worn, room is 1 and the result is 1 << 8 | 8 = 264; with 990 in stock it is 4 << 8 | 8 =
    // 1032.
    return std::min(room, worn) << 8 | kItemParamTag;
}

// The basic, region, enemy, option, macro and schedule categories are given no maker here.
void LinkHelpWindows() {
    SetHelpWindowMaker(kComSkillHelpCategory, &Centred<CComSkillHelpWindow>);
    SetHelpWindowMaker(kAutoSkillHelpCategory, &Centred<CAutoSkillHelpWindow>);
    SetHelpWindowMaker(kItemHelpCategory, &ItemWindow);
    SetHelpWindowMaker(kJobHelpCategory, &JobWindow);
    SetHelpWindowMaker(kStatusHelpCategory, &StatusWindow);
    SetHelpWindowMaker(kTacticsHelpCategory, &Centred<CTacticsHelpWindow>);
    SetHelpWindowMaker(kAchievementHelpCategory, &Centred<CAchievementHelpWindow>);
    SetHelpWindowMaker(kTacticsControlHelpCategory, &Centred<CTactCtrlHelpWindow>);
    // No help menu opens a hunt entry (links to one open nothing), but the
    // category's window is named here with the others.
    SetHelpWindowMaker(kExplorerHelpCategory, &Centred<CExplorerHelpWindow>);
}

}  // namespace qm
