#pragma once
// The strip of party panels at the right of the equipment and tactics menus:
// the current member's panel stands out to the left beside a comparison panel,
// the others wait at the right edge; a click or the left and right keys step
// through the members present. The panels are shared by every bar: the bar
// that opened them closes them.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/PlaneWindow.h"
#include "windows/CharaDataWindowCompare.h"

namespace qm {

class CPartyTabBar {
public:
    static constexpr std::int32_t kSlotCount = 5;

    // Opens on the first member from `startSlot` on (wrapping); false when the
    // party has no member. The bookmark button is shown on request.
    bool Open(std::int32_t startSlot, bool withBookmark);
    // Makes `slot` current and moves the panels to match.
    void SelectMember(std::int32_t slot);
    // One frame of input: the slot newly selected, or -1. A click on the
    // current member's panel opens its status menu.
    std::int32_t Update();
    // Selects the next member `step` slots on (4 steps left, 1 right); -1 when none.
    std::int32_t StepMember(std::int32_t step);
    void Draw();
    void Close();

    std::uint8_t valid = 0;  // this bar opened the shared panels
    std::uint8_t hasMember = 0;
    std::int32_t current = 0;
    // How the current member's figures would change; the menu that owns the
    // bar changes its preview copy.
    CCharaDataWindowCompare comparePanel;
    CPlaneWindow bookmarkWindow;
    CSelectElement bookmarkButton;
};

// Whether party slot `slot` holds a member.
bool IsPartySlotFilled(std::int32_t slot);

}  // namespace qm
