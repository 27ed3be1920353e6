#include "menus/equipment/SelectEquipMenu.h"

#include <algorithm>
#include <span>
#include <utility>

#include "game/catalogue/ItemData.h"
#include "game/character/EquipSet.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/equipment/EquipParams.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "windows/HelpWindowMakers.h"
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
constexpr int kEquipKindCount = 20;  // kinds 0..19 come from the equipment tables
constexpr std::int32_t kNeverListed = 572;
// The list number of this menu's filter and sort setting in the record.
constexpr std::size_t kSortList = 4;
constexpr std::uint32_t kHiddenByFirstBox = 0x5000004;

constexpr std::int32_t kListX = 365, kListY = 50, kListWidth = 300, kListRows = 20;
constexpr std::int32_t kHelpRight = 365, kHelpTop = 140;
constexpr std::int32_t kPanelX = 650, kPanelRestX = 665;
// Where the panel rests, below the lists beside it.
constexpr std::int32_t kPanelRestY = 240;

CElement g_UnequipRow{" - - 装備解除 - - ", kNoItem};

struct IdRange {
    std::int32_t first, end;
};
// The ids of the table that kind k draws its records from.
IdRange IdsOfKind(int kind) {
    if (kind < 8) return {0, kFirstArmorId};
    if (kind < 12) return {kFirstArmorId, kFirstAccessoryId};
    return {kFirstAccessoryId, kFirstUseItemId};
}

}  // namespace

CSelectEquipMenu::CSelectEquipMenu(std::int32_t param) {
    if (!DecodeParam(param)) {
        RefuseMenuParameter(*this);
        return;
    }
    valid_ = true;
    FilterForSlot();
    BuildList();
    const SelectEquipParam decoded = UnpackSelectEquipParam(param);
    help_.OpenAt(kHelpRight - help_.GetDefaultSize().width, kHelpTop, false, false);
    panel_.Open(kPanelX, decoded.panelY, Member(), decoded.page);
    panel_.OpenNow();
    panel_.MoveTo(kPanelRestX, kPanelRestY);
    UpdateHelp();
}

bool CSelectEquipMenu::DecodeParam(std::int32_t param) {
    const SelectEquipParam decoded = UnpackSelectEquipParam(param);
    if (decoded.slot < 0 || decoded.slot >= kEquipSlotCount || !IsPartySlotFilled(decoded.member)) return false;
    slot_ = decoded.slot;
    member_ = decoded.member;
    return true;
}

CPlayerCharacter& CSelectEquipMenu::Member() const { return g_GameRecord.party[static_cast<std::size_t>(member_)]; }

void CSelectEquipMenu::FilterForSlot() {
    CPlayerCharacter& member = Member();
    const int job = member.JobNumber();
    jobMask_ = member.GetAutoSkillLevel(kAllJobsSkill) > 0 ? -1 : job < 0 ? kNoJobBit : 1 << job;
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
    kindMask_ = slotKinds & member.GetEquipKinds();
    twoHanded_ = member.GetAutoSkillLevel(kTwoHandedSkill) > 0;
}

// Kind by kind, the known items the member may wear in the slot, each kind
// in the order of the list's sort setting (equal keys in table order).
void CSelectEquipMenu::BuildList() {
    const ItemSortSetting& setting = g_GameRecord.itemSortSettings[kSortList];
    rows_.assign(1, &g_UnequipRow);
    rowWords_.assign(1, 0);
    for (int kind = 0; kind < kEquipKindCount; ++kind) {
        const std::uint32_t kindBit = 1u << kind;
        if ((kindMask_ & kindBit) == 0) continue;
        std::vector<std::pair<std::int32_t, CItemData*>> found;
        const IdRange ids = IdsOfKind(kind);
        for (std::int32_t tableId = ids.first; tableId < ids.end; ++tableId) {
            CItemData* row = FindItem(tableId);
            if (row == nullptr) continue;
            CItemData& record = *row;
            const std::int32_t id = record.id;
            if (!IsItemId(id) || g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] == 0) continue;
            if ((record.kindFlags & kindBit) == 0 || id == kNeverListed) continue;
            if (record.jobMask != 0 && (record.jobMask & jobMask_) == 0) continue;
            if (setting.filters[0] != 0 && (static_cast<std::uint32_t>(GetItemHelpParam(id)) & kHiddenByFirstBox) != 0)
                continue;
            const auto* equipment = dynamic_cast<const CEquipmentData*>(&record);
            if (twoHanded_ && equipment != nullptr && equipment->GetOneHandOnlyLevel() > 0) continue;
            found.emplace_back(record.GetSortKey(setting.order), &record);
        }
        std::ranges::stable_sort(found, {}, &std::pair<std::int32_t, CItemData*>::first);
        for (const auto& [key, record] : found) {
            rows_.push_back(record);
            rowWords_.push_back(static_cast<std::uint32_t>(GetItemHelpParam(record->id)));
        }
    }
    const auto count = static_cast<std::int32_t>(rows_.size());
    list_.OpenWithPointers(kListX, kListY, kListWidth, rows_, {}, count, kListRows, rowWords_, true);
    list_.showSelection = 1;
}

// The help of the highlighted item, and the member wearing it on the panel.
void CSelectEquipMenu::UpdateHelp() {
    const CElement* element = list_.GetSelectedElement();
    const std::int32_t item = element != nullptr && IsItemId(element->id) ? element->id : kNoItem;
    help_.SetEntry(item == kNoItem ? -1 : item, 0);
    *panel_.preview = Member();
    // A preview puts even an item the stock could not give.
    panel_.preview->SetEquipment(slot_, item, false, false, false);
    panel_.SetCharacter(*panel_.preview);
}

bool CSelectEquipMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_) return focus;
    const std::int32_t listed = list_.HandleInput(focus, true, true, false);
    help_.UpdateLinks(focus);
    panel_.UpdateInput(focus);
    if (!focus) return false;
    if (listed >= 0) UpdateHelp();
    if (CloseOnCancel(*this)) return true;
    if (list_.active != 0 && list_.GetDecidedRow(true) >= 0) OnDecide();
    return true;
}

// The stock gives the item and takes back the one worn. A choice the stock
// cannot serve (none held, or the worn item's count already full) is refused.
void CSelectEquipMenu::OnDecide() {
    const CElement* element = list_.GetSelectedElement();
    if (element == nullptr) return;
    const std::int32_t item = IsItemId(element->id) ? element->id : kNoItem;
    if (!Member().SetEquipment(slot_, item, true, false, true)) {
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
    list_.Draw(0);
    help_.Draw(0);
    panel_.Draw(0);
}

void CSelectEquipMenu::Close() {
    panel_.Close();
    list_.Close();
    help_.Close();
    CMenuData::Close();
}

}  // namespace qm
