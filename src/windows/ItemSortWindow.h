#pragma once
// The sort and filter window of the item lists: the filter check boxes of one
// of the record's item-list settings ("hide ..."), and the name of the list's
// sort order. Closing it stores the boxes back into the record.
#include <array>
#include <cstdint>
#include <string>

#include "ui/CheckBoxWindow.h"
#include "ui/PlaneWindow.h"

namespace qm {

inline constexpr int kItemFilterCount = 8;

// The item lists that keep sort settings, and what each filter byte hides.
namespace ItemFilterList {
inline constexpr std::int32_t kAllItems = 0;
inline constexpr std::int32_t kCrafting = 1;
inline constexpr std::int32_t kUpgrading = 2;
inline constexpr std::int32_t kEquipmentChoice = 4;
}  // namespace ItemFilterList
namespace ItemFilter {
inline constexpr int kNotPossibleNow = 0;  // rows that cannot be made (or upgraded) now
inline constexpr int kAlreadyMade = 1;     // items obtained before
inline constexpr int kFirstGrade = 2;      // equipment of grade g: byte 2 + g (grades 0..5)
}  // namespace ItemFilter

class CItemSortWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kColumnWidth = 200;
    static constexpr std::int32_t kBoxesTop = 24;

    // Binds the item-list setting `list` and shows the list's own filter
    // boxes, one under the other, set from the setting's filter bytes: the
    // crafting list "作成できない装備" and "作成済みの装備"; the upgrading list
    // the grades the smith can reach and "強化できない装備"; the list of all
    // items and the equipment choice every grade. Other lists show none; the
    // bytes of boxes not shown are kept as they are.
    void SetupItemFilterRows(std::int32_t list);
    // One frame (also the window's Update): the index of the box clicked, or -1.
    std::int32_t HandleInput(bool mouseEnabled);
    // True when the sort order ("並び順" and its name) is clicked: the list
    // opens the sort menu for its setting. Hovering it plays the hover sound.
    bool CheckSortClick(bool mouseEnabled);
    // Stores the boxes into the setting's filter bytes, then closes.
    void Close() override;
    void Draw(Colour colour) override;

    bool IsBoxSet(int index) const { return index >= 0 && index < kItemFilterCount && boxes[static_cast<std::size_t>(index)].ownFlag != 0; }

    std::int32_t list = -1;
    std::array<CCheckBox, kItemFilterCount> boxes;
    std::string sortLabel = " - - - ";
    std::uint8_t sortHover = 0;

    // The sort order's place in the interior: its heading, then its name.
    static constexpr std::int32_t kSortTop = kBoxesTop + CStdCheckBoxWindow::kRowPitch * kItemFilterCount + 8;
    static constexpr std::int32_t kSortHeight = 40;

private:
    bool HasList() const;
};

// The name of a sort code: its criterion (high byte) with the parameter,
// element or status of its low byte, or " - - - " for an unknown criterion.
std::string ComposeSortLabel(std::int32_t sortCode);

}  // namespace qm
