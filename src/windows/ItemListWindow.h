#pragma once
// The equipment of a party member as a list in sections (weapons, armour,
// souls, accessories), each under a heading.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/ListWindow.h"

namespace qm {

class CPlayerCharacter;

class CItemListWindow : public CListWindow {
public:
    static constexpr int kSectionCount = 4;

    // Opens at (350, 140), 300 wide, every slot shown at once; the soul
    // section only once the souls' slot is open.
    void OpenEquipment(const CPlayerCharacter& member);
    // Refills the rows from the member's equipment: an empty slot, or one
    // beyond the member's slot count, shows the no-item record.
    void SetEquipment();

    void Draw(Colour colour) override;
    std::int32_t GetRowOffset(std::int32_t row) const override;
    std::int32_t RowAtY(std::int32_t rowY) const override;

    const CPlayerCharacter* character = nullptr;
    std::array<std::int32_t, kSectionCount> sectionSizes{};  // weapon, armour, soul, accessory rows

private:
    struct Section {
        std::int32_t first, size, offset;
    };
    // The sections that have rows, in order, with the space above their rows.
    template <class F>
    void ForEachSection(F&& visit) const;
    std::vector<CElement*> EquippedRows() const;
};

}  // namespace qm
