#pragma once
// The church: add an adventurer, keep members waiting in the village, or
// retire one. A row the party's size rules out is greyed and refused; the
// rows follow the party each time the church gets the focus back.
#include <array>
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CChurchMenu final : public CMenuData {
public:
    // The row state of a refused row: the grey its text is drawn in.
    static constexpr std::uint32_t kRefusedRow = 0xffb0b0b0;
    static constexpr std::int32_t kRowCount = 3;

    // The parameter is not used.
    explicit CChurchMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // Adding needs a free party slot, retiring a member.
    void OnFocus() override;
    void Close() override;

    const CListWindow& List() const { return list_; }

private:
    CListWindow list_;
};

}  // namespace qm
