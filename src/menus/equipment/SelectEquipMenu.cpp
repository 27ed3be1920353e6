#include "menus/equipment/SelectEquipMenu.h"

#include <algorithm>

#include "game/catalogue/ItemData.h"
#include "game/character/EquipSet.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/equipment/EquipParams.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "windows/PartyTabBar.h"

namespace qm {

namespace {

constexpr std::int32_t kAllJobsSkill = 116;
constexpr std::int32_t kTwoHandedSkill = 21;
constexpr std::int32_t kNoJobBit = static_cast<std::int32_t>(0x80000000u);
// The item kinds each group of slots takes.
constexpr std::uint32_t kWeaponKinds = 0xff;
constexpr std::uint32_t kArmourKinds = 0xf00;
constexpr std::uint32_t kSoulKinds = 0x1000;
constexpr std::uint32_t kAccessoryKinds = 0xfe000;

// The panel opens where it stood on the screen below, then glides to rest.
constexpr std::int32_t kSelectEquipPanelX = 650, kPanelRestX = 665;

}  // namespace

CSelectEquipMenu::CSelectEquipMenu(std::int32_t param) : CAllItemMenu(DeferSetup{}) {
    if (!DecodeParam(param)) {
        RefuseMenuParameter(*this);
        return;
    }
    valid_ = true;
    // The panel is open before the list is built, so that building the
    // list can move it and the first help can preview on it.
    const SelectEquipParam decoded = UnpackSelectEquipParam(param);
    panel_.Open(kSelectEquipPanelX, decoded.panelY, Member(), decoded.page);
    panel_.OpenNow();
    Install(SetupForSlot());
}

bool CSelectEquipMenu::DecodeParam(std::int32_t param) {
    const SelectEquipParam decoded = UnpackSelectEquipParam(param);
    if (decoded.slot < 0 || decoded.slot >= kEquipSlotCount || !IsPartySlotFilled(decoded.member)) return false;
    slot_ = decoded.slot;
    member_ = decoded.member;
    return true;
}

CPlayerCharacter& CSelectEquipMenu::Member() const { return g_GameRecord.party[static_cast<std::size_t>(member_)]; }

ItemListSetup CSelectEquipMenu::SetupForSlot() const {
    CPlayerCharacter& member = Member();
    const int job = member.JobNumber();
    std::uint32_t slotKinds = 0;
    if (slot_ < kFirstArmourSlot) {
        slotKinds = kWeaponKinds;
    } else if (slot_ < kFirstThirdGroupSlot) {
        slotKinds = kArmourKinds;
    } else if (slot_ < kFirstAccessorySlot) {
        slotKinds = kSoulKinds & ~member.GetFullAccessoryKinds(-1, false);
    } else {
        slotKinds = kAccessoryKinds & ~member.GetFullAccessoryKinds(slot_, false);
    }
    // A row past the member's count of slots (the second armour row of a
    // member with one armour slot) takes nothing: the list offers no item for
    // it, only the row that leaves it empty. An item chosen there left the
    // stock for a slot nothing reads, and the row still showed it empty.
    if (!member.IsSlotUsable(slot_)) slotKinds = 0;
    return ItemListSetup{
        .kindMask = slotKinds & member.GetEquipKinds(),
        .jobMask = member.GetAutoSkillLevel(kAllJobsSkill) > 0 ? -1 : job < 0 ? kNoJobBit : 1 << job,
        .sortList = ItemFilterList::kEquipmentChoice,
        .unequipRow = true,
        .buildFlags = member.GetAutoSkillLevel(kTwoHandedSkill) > 0 ? kTwoHandedGrip : 0u,
    };
}

void CSelectEquipMenu::BuildList(std::uint32_t flags) {
    CAllItemMenu::BuildList(flags);
    itemList_.showSelection = 1;  // the row the panel previews
    const std::int32_t sortBottom = sortWindow_.y + sortWindow_.height;
    const std::int32_t kindBottom = kindList_.y + kindList_.height;
    panel_.MoveTo(kPanelRestX, std::max(sortBottom, kindBottom));
}

// The preview puts even an item the stock could not give: it only shows.
void CSelectEquipMenu::UpdateHelp() {
    CAllItemMenu::UpdateHelp();
    const std::int32_t selected = SelectedItemId();
    const std::int32_t item = IsItemId(selected) ? selected : kNoItem;
    *panel_.preview = Member();
    panel_.preview->SetEquipment(slot_, item, false, false, false);
    panel_.SetCharacter(*panel_.preview);
}

bool CSelectEquipMenu::Update() {
    if (!valid_) return CMenuData::Update();
    const bool focus = CAllItemMenu::Update();
    panel_.UpdateInput(focus);
    return focus;
}

// A choice the stock cannot serve (none held, the worn item's count already
// full, or another item it makes fall off with a full count) is refused and
// the menu stays.
void CSelectEquipMenu::OnDecide() {
    const std::int32_t selected = SelectedItemId();
    if (selected < 0) return;
    const std::int32_t item = IsItemId(selected) ? selected : kNoItem;
    CPlayerCharacter& member = Member();
    if (member.DropsIntoFullStock(slot_, item) || !member.SetEquipment(slot_, item, true, false, true)) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    PlayMenuSound(item != kNoItem ? kSoundDecide : kSoundCancel);
    Close();
}

void CSelectEquipMenu::OnNotify(std::int32_t code) {
    if (code == 0) Close();
}

void CSelectEquipMenu::Draw() {
    CAllItemMenu::Draw();
    panel_.Draw(0);
}

void CSelectEquipMenu::Close() {
    panel_.Close();
    CAllItemMenu::Close();
}

}  // namespace qm
