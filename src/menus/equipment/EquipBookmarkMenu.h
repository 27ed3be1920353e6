#pragma once
// The equipment favourites: the chosen set is previewed on a copy of the
// member beside the slot list (rows that would change or could not be put
// on are marked) and the comparison panel; for the three saved files a
// window of check rows beside the slot rows picks which slots the set
// carries, with "全て選択" to tick or clear them all.
#include <array>
#include <cstdint>
#include <memory>

#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/equipment/BookmarkMenu.h"
#include "ui/CheckBoxWindow.h"
#include "windows/CharaDataWindowCompare.h"
#include "windows/ItemListWindow.h"

namespace qm {

class CEquipBookmarkMenu final : public CBookmarkMenu {
public:
    // `param`: the member's party slot in bits 0..15, the comparison panel's
    // page in 16..19 and its y from bit 20 (signed), as the equipment screen
    // left them.
    explicit CEquipBookmarkMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    const CItemListWindow& slotList() const { return slotList_; }
    const CPlaneWindow& changeWindow() const { return changeWindow_; }
    const std::array<CPointerCheckBox, kSavedEquipSlotCount>& checkRows() const { return checkRows_; }
    const CSelectElement& selectAll() const { return selectAll_; }
    const CPlayerCharacter& preview() const { return *preview_; }
    const CCharaDataWindowCompare& comparePanel() const { return compare_; }

protected:
    void Preview(std::int32_t file) override;
    void Save(std::int32_t file) override;
    void Load(std::int32_t file) override;

private:
    CPlayerCharacter& Member() const;
    void PlaceCheckRows();
    void BindCheckRows(CBookmarkEquipSet& set);
    void ToggleAll();

    CItemListWindow slotList_;
    CCharaDataWindowCompare compare_;
    CPlaneWindow changeWindow_;
    std::array<CPointerCheckBox, kSavedEquipSlotCount> checkRows_;
    // The equipment slot each check row stands beside.
    std::array<std::int32_t, kSavedEquipSlotCount> rowSlots_{};
    CSelectElement selectAll_;
    std::unique_ptr<CPlayerCharacter> preview_;
};

}  // namespace qm
