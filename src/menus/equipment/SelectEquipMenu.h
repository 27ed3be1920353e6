#pragma once
// The choice of the item for one equipment slot of one member: the items the
// slot and the member accept, under an unequip row, with the member's
// comparison panel previewing the member wearing the highlighted item.
#include <cstdint>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/CharaDataWindowCompare.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

class CPlayerCharacter;

class CSelectEquipMenu final : public CMenuData {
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

    const CListWindow& list() const { return list_; }
    const CCharaDataWindowCompare& panel() const { return panel_; }
    std::uint32_t kindMask() const { return kindMask_; }
    std::int32_t jobMask() const { return jobMask_; }
    std::int32_t slot() const { return slot_; }
    std::int32_t member() const { return member_; }

private:
    // The one check of the parameter's decoded values.
    bool DecodeParam(std::int32_t param);
    CPlayerCharacter& Member() const;
    void FilterForSlot();
    void BuildList();
    void UpdateHelp();
    void OnDecide();

    CListWindow list_;
    CItemHelpWindow help_;
    CCharaDataWindowCompare panel_;
    std::vector<CElement*> rows_;
    std::vector<std::uint32_t> rowWords_;
    std::uint32_t kindMask_ = 0;
    std::int32_t jobMask_ = -1;
    bool twoHanded_ = false;
    std::int32_t member_ = 0;
    std::int32_t slot_ = 0;
    bool valid_ = false;
};

}  // namespace qm
