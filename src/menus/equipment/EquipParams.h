#pragma once
// The parameter words that the equipment screen hands to the menus it opens:
// which member, which slot, and where its comparison panel stood and on which
// page, so that the menu above can take the panel over where it was.
#include <array>
#include <cstdint>

namespace qm {

// The equipment selection's word: slot in bits 0..7, party member in 8..15,
// panel page in 16..19, panel y in bits 20 and up (signed).
struct SelectEquipParam {
    std::int32_t slot = 0;
    std::int32_t member = 0;
    std::int32_t page = 0;
    std::int32_t panelY = 0;
};

// The panel's y keeps 12 signed bits in a word.
inline constexpr std::int32_t kPackedPanelYMin = -2048;
inline constexpr std::int32_t kPackedPanelYMax = 2047;

std::int32_t PackSelectEquipParam(const SelectEquipParam& param);
SelectEquipParam UnpackSelectEquipParam(std::int32_t word);

// The bookmarks' word: member in bits 0..15, page in 16..19, panel y from bit 20.
struct EquipBookmarkParam {
    std::int32_t member = 0;
    std::int32_t page = 0;
    std::int32_t panelY = 0;
};

std::int32_t PackEquipBookmarkParam(std::int32_t panelY, std::int32_t page, std::int32_t member);
EquipBookmarkParam UnpackEquipBookmarkParam(std::int32_t word);

// The free-space skill choice: the level above bit 16, and 32, which names
// the free-space skill instead of a tactics rule.
std::int32_t PackFreeSpaceParam(std::int32_t level);

// The equipment slot of a row of the sectioned slot list (weapons, armour,
// souls, accessories, with these row counts). The slots of the four
// sections are 0-1, 2-3, 4-5 and 6-13; rows after the fourth section count
// on from 14.
std::int32_t EquipSlotOfRow(std::int32_t row, const std::array<std::int32_t, 4>& sectionSizes);

}  // namespace qm
