#pragma once
// The party's equipment screen: one member at a time, chosen on the party
// tab bar, with the member's slots in sections, the help of the slot's item,
// the comparison panel, the free-space skill row for members who have one,
// and a banner while the member may not change equipment. A slot opens the
// equipment selection; the bookmark button and the free-space row open
// their own menus.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/PlaneWindow.h"
#include "windows/ItemListWindow.h"
#include "windows/PartyTabBar.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

class CPlayerCharacter;

class CEquipMenu final : public CMenuData {
public:
    // `startSlot`: the party slot from which the first member present is looked for.
    explicit CEquipMenu(std::int32_t startSlot);

    bool Update() override;
    void Draw() override;
    // The slots, the free space, the panel and the help read the member afresh.
    void OnFocus() override;
    // After a macro changed the members' equipment (code 0): as on the focus.
    void OnNotify(std::int32_t code) override;
    void Close() override;

    const CPartyTabBar& tabBar() const { return tabBar_; }
    const CItemListWindow& slotList() const { return slots_; }
    const CItemHelpWindow& help() const { return help_; }
    const CPlaneWindow& freeSpaceWindow() const { return freeSpaceWindow_; }
    std::int32_t changeBlock() const { return changeBlock_; }
    std::int32_t freeSpaceLevel() const { return freeSpaceLevel_; }

private:
    CPlayerCharacter* Member() const;
    // The free-space level and the change block of the current member.
    void RefreshEquipState();
    void ShowSelectedHelp();
    void OpenSlotSelection(std::int32_t row);
    std::int32_t PanelY() const;
    void DrawFreeSpace();
    void DrawChangeBlock();

    CPartyTabBar tabBar_;
    CItemListWindow slots_;
    CItemHelpWindow help_;
    CPlaneWindow freeSpaceWindow_;
    CSelectElement freeSpaceRow_;
    std::int32_t changeBlock_ = 0;
    std::int32_t freeSpaceLevel_ = 0;
    bool hasMember_ = false;
};

}  // namespace qm
