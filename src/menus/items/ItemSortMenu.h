#pragma once
// The sort order of one item list: a window of every criterion the lists can
// sort by (catalogue order, reading, count held, newly obtained, each stat,
// and each element or status in five attribute groups), the stored one ticked.
// A click stores the criterion in the list's sort setting and closes; the
// list rebuilds when it gets the focus back.
#include <array>
#include <cstdint>

#include "ui/CheckBoxWindow.h"
#include "ui/MenuData.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CItemSortMenu final : public CMenuData {
public:
    // The rows the window has room for; the criteria fill the first 77.
    static constexpr int kRowCount = 80;

    // `param`: the list number of the sort setting (0 all items, 1 crafting,
    // 2 upgrading, 4 equipment choice). Any other number is refused: the
    // menu closes at once with the refused sound.
    explicit CItemSortMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    // The list number of a menu parameter, or -1 when it has no sort setting.
    static std::int32_t DecodeSortList(std::int32_t param);

    const CPlaneWindow& window() const { return window_; }
    const std::array<CCheckBox, kRowCount>& rows() const { return rows_; }
    const std::array<std::int32_t, kRowCount>& codes() const { return codes_; }

private:
    void PlaceRows();
    void AddRow(const char* label, std::int32_t code, std::int32_t x, std::int32_t y, std::int32_t width);

    std::int32_t list_ = -1;
    CPlaneWindow window_;
    std::array<CCheckBox, kRowCount> rows_;
    std::array<std::int32_t, kRowCount> codes_{};
    int placed_ = 0;
};

}  // namespace qm
