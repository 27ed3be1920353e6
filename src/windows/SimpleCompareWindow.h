#pragma once
// The shops' party list for one item: for each member whether the item is
// worn already and how one parameter (the one the item's kind is about)
// would change if the member wore it. A click on a member opens the
// member's status menu.
#include <array>
#include <cstdint>
#include <memory>

#include "game/character/PlayerCharacter.h"
#include "ui/PlaneWindow.h"
#include "windows/CharaSprite.h"

namespace qm {

class CEquipmentData;

class CSimpleCompareWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kWidth = 190;
    static constexpr std::int32_t kHeight = 250;
    static constexpr int kRows = 5;

    CSimpleCompareWindow();

    void Open(std::int32_t atX, std::int32_t atY);
    // The window step, the member rows' hover and clicks.
    void UpdateInput();
    // Works the comparison out for `itemId` (kNoItem: none). With
    // `nextStage` the item is valued one upgrade stage further on.
    void SetItem(std::int32_t itemId, bool nextStage);
    void Draw(Colour frameColour) override;

    // The difference the row shows ("" when the row shows none) and its colour.
    struct RowDifference {
        std::string text;
        Colour colour = 0;
    };
    RowDifference DifferenceOf(int row) const;
    // Whether the row shows the member greyed: no item, or one the member cannot wear.
    bool RowGreyed(int row) const;

    std::array<std::uint8_t, kRows> inParty{};
    std::array<CCharaSprite, kRows> sprites;
    std::array<std::unique_ptr<CPlayerCharacter>, kRows> previews;
    const CEquipmentData* item = nullptr;
    std::array<std::uint8_t, kRows> equipped{};
    std::array<std::uint8_t, kRows> canEquip{};
    std::int32_t chosenStat = -1;  // parameter key, -1 none
    std::int32_t hoveredRow = -1;

private:
    void PreviewOn(int row, std::int32_t itemId);
};

// The parameter an item of these kinds is compared by, or -1.
std::int32_t CompareStatOfKinds(std::uint32_t kinds);

}  // namespace qm
