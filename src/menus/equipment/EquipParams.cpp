#include "menus/equipment/EquipParams.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::uint32_t kByte = 0xff;
constexpr std::uint32_t kPageMask = 0xf;
constexpr std::uint32_t kBookmarkMemberMask = 0xffff;
constexpr std::int32_t kFreeSpaceSlot = 32;

// The panel's y and page as the high twelve and next four bits. The y is
// kept within what the word holds, so a panel far off the screen cannot
// spill into the page bits.
std::uint32_t PanelBits(std::int32_t panelY, std::int32_t page) {
    const auto y = static_cast<std::uint32_t>(std::clamp(panelY, kPackedPanelYMin, kPackedPanelYMax));
    return (y << 20) | ((static_cast<std::uint32_t>(page) & kPageMask) << 16);
}

}  // namespace

std::int32_t PackSelectEquipParam(const SelectEquipParam& param) {
    return static_cast<std::int32_t>(PanelBits(param.panelY, param.page) |
                                     ((static_cast<std::uint32_t>(param.member) & kByte) << 8) |
                                     (static_cast<std::uint32_t>(param.slot) & kByte));
}

SelectEquipParam UnpackSelectEquipParam(std::int32_t word) {
    const auto bits = static_cast<std::uint32_t>(word);
    return SelectEquipParam{
        .slot = static_cast<std::int32_t>(bits & kByte),
        .member = static_cast<std::int32_t>((bits >> 8) & kByte),
        .page = static_cast<std::int32_t>((bits >> 16) & kPageMask),
        .panelY = word >> 20,  // arithmetic: the panel may stand above the screen
    };
}

std::int32_t PackEquipBookmarkParam(std::int32_t panelY, std::int32_t page, std::int32_t member) {
    return static_cast<std::int32_t>(PanelBits(panelY, page) | (static_cast<std::uint32_t>(member) & kBookmarkMemberMask));
}

EquipBookmarkParam UnpackEquipBookmarkParam(std::int32_t word) {
    const auto bits = static_cast<std::uint32_t>(word);
    return EquipBookmarkParam{
        .member = static_cast<std::int32_t>(bits & kBookmarkMemberMask),
        .page = static_cast<std::int32_t>((bits >> 16) & kPageMask),
        .panelY = word >> 20,  // arithmetic: the panel may stand above the screen
    };
}

std::int32_t PackFreeSpaceParam(std::int32_t level) { return level * 65536 + kFreeSpaceSlot; }

std::int32_t EquipSlotOfRow(std::int32_t row, const std::array<std::int32_t, 4>& sectionSizes) {
    constexpr std::array<std::int32_t, 4> kFirstSlots = {0, 2, 4, 6};
    constexpr std::int32_t kAfterSections = 14;
    std::int32_t rest = row;
    for (std::size_t s = 0; s < sectionSizes.size(); ++s) {
        if (rest < sectionSizes[s]) return kFirstSlots[s] + rest;
        rest -= sectionSizes[s];
    }
    return kAfterSections + rest;
}

}  // namespace qm
