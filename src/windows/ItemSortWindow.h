#pragma once
// The sort and filter window of the item lists: the filter check boxes of one
// of the record's item-list settings ("hide ..."), and the name of the list's
// sort order. Closing it stores the boxes back into the record.
#include <array>
#include <cstdint>
#include <span>

#include "ui/CheckBoxWindow.h"
#include "ui/PlaneWindow.h"

namespace qm {

inline constexpr int kItemFilterCount = 8;

class CItemSortWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kColumnWidth = 200;
    static constexpr std::int32_t kBoxesTop = 24;

    // Binds the item-list setting `list` and shows a box for each label (at
    // most eight), set from the setting's filter bytes; a list outside the
    // record's settings shows none.
    void SetupItemFilterRows(std::int32_t list, std::span<const char* const> labels);
    // One frame (also the window's Update): the index of the box clicked, or -1.
    std::int32_t HandleInput(bool mouseEnabled);
    // Stores the boxes into the setting's filter bytes, then closes.
    void Close() override;
    void Draw(Colour colour) override;

    bool IsBoxSet(int index) const { return index >= 0 && index < kItemFilterCount && boxes[static_cast<std::size_t>(index)].ownFlag != 0; }

    std::int32_t list = -1;
    std::array<CCheckBox, kItemFilterCount> boxes;
    const char* sortLabel = " - - - ";

private:
    bool HasList() const;
};

// The name of a sort code: its criterion (high byte) with the parameter,
// element or status of its low byte, or " - - - " for an unknown criterion.
// The text lives until the next call.
const char* ComposeSortLabel(std::int32_t sortCode);

}  // namespace qm
