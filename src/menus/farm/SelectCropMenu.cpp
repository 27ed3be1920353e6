#include "menus/farm/SelectCropMenu.h"

#include <algorithm>

#include "game/catalogue/ItemData.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"

namespace qm {

namespace {

constexpr std::uint32_t kSelectCropUsableItemKinds = 0x100000;
constexpr int kSoundCropTaken = 41;

}  // namespace

CSelectCropMenu::CSelectCropMenu(std::int32_t param) : CAllItemMenu(DeferSetup{}) {
    if (!DecodeParam(param)) {
        RefuseMenuParameter(*this);
        return;
    }
    Install(ItemListSetup{
        .kindMask = kSelectCropUsableItemKinds,
        .jobMask = 0,  // only the items without a class restriction
        .sortList = -1,
        .unequipRow = true,
    });
}

bool CSelectCropMenu::DecodeParam(std::int32_t param) {
    if (param < 0 || param >= std::min(g_GameRecord.consumableSlotsInUse, kConsumableSlotCount)) return false;
    slot_ = param;
    return true;
}

bool CSelectCropMenu::Update() {
    if (slot_ < 0) return CMenuData::Update();
    return CAllItemMenu::Update();
}

// Refused when the stock holds none of the item, or when the item the slot
// gives back would not fit into the stock: the menu stays.
void CSelectCropMenu::OnDecide() {
    const std::int32_t selected = SelectedItemId();
    if (selected < 0) return;
    const std::int32_t item = IsItemId(selected) ? selected : kNoItem;
    if (!SetConsumableSlot(g_GameRecord, slot_, item)) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    PlayMenuSound(item != kNoItem ? kSoundCropTaken : kSoundCancel);
    Close();
}

}  // namespace qm
