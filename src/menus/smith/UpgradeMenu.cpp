/*
 * Lists the equipment that can rise a stage and, after a yes, raises it. OfferedUpgrade is the
 * shared test: the list uses it to accept records and choose the materials shown, the question to
 * check its parameter and again when the answer comes. A decided row goes through OpenMenu, with
 * the item id as the parameter, to the question, whose Execute calls UpgradeEquipment. Offers
 * depend on g_GameRecord as it stands at the time, so they are looked up afresh and not kept.
 */
#include "menus/smith/UpgradeMenu.h"

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"
#include "menus/kit/MenuParameter.h"

namespace qm {

namespace {

constexpr std::uint32_t kWeaponAndArmourKinds = 0xfff;
constexpr int kUpgradeSound = 12;
constexpr std::int32_t kHalfScreenX = 512, kTopY = 10;
constexpr std::int32_t kMaterialBesideQuestion = 200, kListBelowQuestion = 60;

const CUpgradeEquipmentData* UpgradableRecordOf(std::int32_t itemId) {
    if (!IsItemId(itemId)) return nullptr;
    return dynamic_cast<const CUpgradeEquipmentData*>(g_ItemTable[static_cast<std::size_t>(itemId)]);
}

// The materials of the record's next stage; none at the last.
std::span<const ItemAmount> NextStageRecipe(const CUpgradeEquipmentData& record) {
    // With three stages and the record at stage 1, next is 2 and that recipe is returned; at stage
    // 2, next is 3, past the end, and the span is empty.
    const auto next = static_cast<std::size_t>(record.CurrentStage() + 1);
    if (next >= record.stages.size()) return {};
    return record.stages[next].recipe;
}

}  // namespace

const CUpgradeEquipmentData* OfferedUpgrade(std::int32_t itemId) {
    const CUpgradeEquipmentData* record = UpgradableRecordOf(itemId);
    if (record == nullptr || record->stages.empty()) return nullptr;
    // UpgradableRecordOf has already refused ids that fail IsItemId, so itemId can index the flags
    // here.
    if (g_GameRecord.obtainedFlags[static_cast<std::size_t>(itemId)] == 0) return nullptr;
    const int stage = record->CurrentStage();
    if (stage >= static_cast<int>(record->stages.size()) - 1) return nullptr;
    // The sum must be strictly below the mine's level: base level 2 at stage 1 makes 3, so level 4
    // offers the item and level 3 does not.
    return record->baseLevel + stage < GetMineLevel(g_GameRecord) ? record : nullptr;
}

std::optional<std::int32_t> DecodeUpgradeItemParam(std::int32_t param) {
    if (OfferedUpgrade(param) == nullptr) return std::nullopt;
    return param;
}

// --- the list ------------------------------------------------------------------------

CUpgradeMenu::CUpgradeMenu(std::int32_t) : CBuyItemMenu(DeferSetup{}) {
    // Set-up runs here and not in the base constructor, where a virtual call would not yet reach
    // this class's overrides such as Accepts and GetRowWord.
    InstallShop({.kindMask = kWeaponAndArmourKinds, .sortList = ItemFilterList::kUpgrading});
}

// Compares addresses, so a copy of a table record is refused; a null offer matches nothing.
bool CUpgradeMenu::Accepts(const CItemData& record) const { return OfferedUpgrade(record.id) == &record; }

std::uint32_t CUpgradeMenu::GetRowWord(std::int32_t itemId) const {
    const std::uint32_t base = CAllItemMenu::GetRowWord(itemId);
    const CUpgradeEquipmentData* record = UpgradableRecordOf(itemId);
    return base | (record != nullptr ? record->GetUpgradeState() : kShopNotPossible);
}

void CUpgradeMenu::UpdateHelp() {
    CAllItemMenu::UpdateHelp();
    const std::int32_t item = SelectedItemId();
    if (const CUpgradeEquipmentData* record = OfferedUpgrade(item))
        ShowMaterials(NextStageRecipe(*record), item, true);
    else
        ShowMaterials({}, kNoItem, false);
}

void CUpgradeMenu::OnDecide() {
    const std::int32_t row = itemList_.selection;
    const std::int32_t item = SelectedItemId();
    const bool hasWord = row >= 0 && static_cast<std::size_t>(row) < itemList_.rowData.size();
    const std::uint32_t word = hasWord ? itemList_.rowData[static_cast<std::size_t>(row)] : 0;
    // Either bit of the mask is enough to refuse. A selection without row data leaves word at 0,
    // so then the item id alone decides.
    if (item < 0 || (word & kCannotUpgradeNow) != 0) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    OpenMenu(this, kUpgradeYesNoMenuId, item);
}

// --- the question --------------------------------------------------------------------

CUpgradeYesNoMenu::CUpgradeYesNoMenu(std::int32_t param) : CBuyItemYesNoMenu(DeferSetup{}) {
    const std::optional<std::int32_t> item = DecodeUpgradeItemParam(param);
    if (!item) {
        RefuseMenuParameter(*this);
        return;
    }
    SetItem(*item);
    help_.SetEntry(item_, kNextStageFlag);
    help_.OpenNow();
    const CUpgradeEquipmentData& record = *OfferedUpgrade(item_);
    for (const ItemAmount& pair : NextStageRecipe(record)) materials_.AddMaterialRow({pair.itemId, pair.count});

    const CPlaneWindow::Size size = help_.GetDefaultSize();
    // For a default width of 300, left is 212: a window that wide opened there ends at 512, where
    // help_ begins.
    const std::int32_t left = kHalfScreenX - size.width;
    help_.MoveTo(kHalfScreenX, kTopY);
    before_.OpenAt(left, kTopY, true, false);
    before_.SetEntry(item_, 0);
    materials_.MoveTo(left + kMaterialBesideQuestion, size.height + kTopY);
    question_.SetPosition(left, size.height + kTopY);
    yesNo_.SetPosition(left, size.height + kListBelowQuestion);
}

bool CUpgradeYesNoMenu::Execute() {
    // The list refused rows that were short; a question opened some other
    // way is refused here rather than raising the item for nothing.
    const CUpgradeEquipmentData* record = OfferedUpgrade(item_);
    // The null test must come first, because the recipe is read from the record.
    if (record == nullptr || ConsumeMaterials(g_GameRecord, false, NextStageRecipe(*record)) != kMaterialsHeld) {
        PlayMenuSound(kSoundRefused);
        return false;
    }
    PlayMenuSound(kUpgradeSound);
    UpgradeEquipment(g_GameRecord, item_);
    return true;
}

bool CUpgradeYesNoMenu::Update() {
    const bool focus = CBuyItemYesNoMenu::Update();
    before_.UpdateLinks(focus && state == 0);
    return focus;
}

void CUpgradeYesNoMenu::Draw() {
    CBuyItemYesNoMenu::Draw();
    before_.Draw(0);
}

void CUpgradeYesNoMenu::Close() {
    before_.Close();
    CBuyItemYesNoMenu::Close();
}

}  // namespace qm
