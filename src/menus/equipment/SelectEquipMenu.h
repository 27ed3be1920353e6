#pragma once
// The choice of the item for one equipment slot of one member: the item list
// narrowed to what the slot and the member accept, under an unequip row, with
// the member's comparison panel previewing the member wearing the highlighted
// item.
#include <cstdint>

#include "menus/items/AllItemMenu.h"
#include "windows/CharaDataWindowCompare.h"

namespace qm {

class CPlayerCharacter;

class CSelectEquipMenu final : public CAllItemMenu {
public:
    // The word the equipment screen packs (PackSelectEquipParam). A slot
    // outside 0..14 or a party slot without a member is refused: sound 11,
    // and the menu closes at once.
    explicit CSelectEquipMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // A macro changed the members' equipment (code 0): the choice is void.
    void OnNotify(std::int32_t code) override;
    void Close() override;
    // The rows, then the panel glides below the kind list and the sort window.
    void BuildList(std::uint32_t flags) override;

    const CCharaDataWindowCompare& panel() const { return panel_; }
    std::uint32_t kindMask() const { return kindMask_; }
    std::int32_t jobMask() const { return jobMask_; }
    std::int32_t slot() const { return slot_; }
    std::int32_t member() const { return member_; }

protected:
    // The stock gives the item and takes back the one worn.
    void OnDecide() override;
    // The help, and the member wearing the highlighted item on the panel.
    void UpdateHelp() override;

private:
    // The one check of the parameter's decoded values.
    bool DecodeParam(std::int32_t param);
    CPlayerCharacter& Member() const;
    // What the slot and the member accept.
    ItemListSetup SetupForSlot() const;

    CCharaDataWindowCompare panel_;
    std::int32_t member_ = 0;
    std::int32_t slot_ = 0;
    bool valid_ = false;
};

}  // namespace qm
