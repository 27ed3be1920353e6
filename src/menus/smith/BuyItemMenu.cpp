/*
 * Builds the smith's lists from a mask of item kinds and keeps two side windows in step with the
 * highlighted row. The constructors defer the base setup and go through InstallShop instead.
 * Accepts decides which records qualify, and GetRowWord adds the shop flags to a row's word.
 * UpdateHelp hands the highlighted item to the material and comparison windows, and OnDecide tests
 * the row's word before it opens the crafting question.
 */
#include "menus/smith/BuyItemMenu.h"

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"

namespace qm {

namespace {

constexpr std::uint32_t kEquipmentKinds = 0xfffff;
constexpr std::uint32_t kSoulKind = 0x1000;
constexpr std::uint32_t kPartsKind = 0x80000;

// The kinds of the general list: souls and parts wait for their switches.
std::uint32_t GeneralShopKinds() {
    // With souls closed the mask is 0xfefff, with parts closed 0x7ffff, with both closed 0x7efff.
    std::uint32_t kinds = kEquipmentKinds;
    if (g_GameRecord.soulCraftOpen == 0) kinds &= ~kSoulKind;
    if (g_GameRecord.partsCraftOpen == 0) kinds &= ~kPartsKind;
    return kinds;
}

// Null stands for a bad id, a record of another type, an uncraftable one and an empty recipe
// alike, so the caller needs a single test.
const CCreateItemData* CraftableRecord(std::int32_t itemId) {
    if (!IsItemId(itemId)) return nullptr;
    const auto* made = dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(itemId)]);
    return made != nullptr && made->uncraftable == 0 && !made->recipe.empty() ? made : nullptr;
}

}  // namespace

std::int32_t NeededSmithLevel(const CEquipmentData& record) {
    if (const auto* upgraded = dynamic_cast<const CUpgradeEquipmentData*>(&record)) return upgraded->Level();
    return record.baseLevel;
}

// While a base constructor runs, virtual calls do not reach this class's overrides, so the base is
// told to wait and the list is built here.
CBuyItemMenu::CBuyItemMenu(std::int32_t) : CAllItemMenu(DeferSetup{}) {
    InstallShop({.kindMask = GeneralShopKinds(), .sortList = ItemFilterList::kCrafting});
}

// Goes through the deferring constructor, since the public one would first install the general
// list.
CPartsShopMenu::CPartsShopMenu(std::int32_t) : CBuyItemMenu(DeferSetup{}) {
    InstallShop({.kindMask = kPartsKind, .sortList = ItemFilterList::kCrafting});
}

CSoulShopMenu::CSoulShopMenu(std::int32_t) : CBuyItemMenu(DeferSetup{}) {
    InstallShop({.kindMask = kSoulKind, .sortList = ItemFilterList::kCrafting});
}

void CBuyItemMenu::InstallShop(const ItemListSetup& setup) {
    // The material window has its width before the first help fills its rows.
    materials_.Setup(kMaterialX, kMaterialY, kMaterialWidth, kMaterialHeight);
    Install(setup);
    itemHelp_.SetPosition(kHelpX, kHelpY);
    itemHelp_.SetHome(kHelpX, kHelpY);
    // The comparison window hangs right under the sort window, whose place and height it reads, so
    // this has to follow Install.
    compare_.Open(static_cast<std::int32_t>(sortWindow_.x), static_cast<std::int32_t>(sortWindow_.y) + sortWindow_.height);
    UpdateHelp();
}

// The smith's level is the mine level: a record that needs 3 is offered at 3 and above, not at 2.
bool CBuyItemMenu::Accepts(const CItemData& record) const {
    const auto* equipment = dynamic_cast<const CEquipmentData*>(&record);
    return equipment != nullptr && equipment->uncraftable == 0 &&
           NeededSmithLevel(*equipment) <= GetMineLevel(g_GameRecord) && !equipment->recipe.empty();
}

std::uint32_t CBuyItemMenu::GetRowWord(std::int32_t itemId) const {
    const std::uint32_t base = CAllItemMenu::GetRowWord(itemId);
    if (!IsItemId(itemId)) return base;
    return base | g_ItemTable[static_cast<std::size_t>(itemId)]->GetShopFlags();
}

void CBuyItemMenu::ShowMaterials(std::span<const ItemAmount> recipe, std::int32_t item, bool nextStage) {
    std::vector<MaterialNeed> needs;
    needs.reserve(recipe.size());
    for (const ItemAmount& pair : recipe) needs.push_back({pair.itemId, pair.count});
    materials_.SetMaterialRows(needs);
    compare_.SetItem(item, nextStage);
}

void CBuyItemMenu::UpdateHelp() {
    CAllItemMenu::UpdateHelp();
    const std::int32_t item = SelectedItemId();
    // A highlight with nothing to make passes an empty recipe and kNoItem, so the previous item's
    // materials are not handed on.
    if (const CCreateItemData* made = CraftableRecord(item))
        ShowMaterials(made->recipe, item, false);
    else
        ShowMaterials({}, kNoItem, false);
}

void CBuyItemMenu::OnDecide() {
    const std::int32_t row = itemList_.selection;
    const std::int32_t item = SelectedItemId();
    const bool hasWord = row >= 0 && static_cast<std::size_t>(row) < itemList_.rowData.size();
    const std::uint32_t word = hasWord ? itemList_.rowData[static_cast<std::size_t>(row)] : 0;
    // One bit of the mask is enough to refuse: bit 2, 24 or 26. A row without a word counts as 0
    // and is refused only for a negative item.
    if (item < 0 || (word & kCannotMakeNow) != 0) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    OpenMenu(this, kBuyItemYesNoMenuId, item);
}

bool CBuyItemMenu::Update() {
    const bool focus = CAllItemMenu::Update();
    // Focus is what the base update reported; state and next are read after it, so a change it
    // made in this same frame also stops the input below.
    const bool stillHere = focus && state == 0 && next == nullptr;
    materials_.UpdateMaterialRows(stillHere);
    // A click on a member opens its status: only while this menu has the input.
    if (compare_.active != 0 && stillHere)
        compare_.UpdateInput();
    else
        compare_.CPlaneWindow::Update();
    return focus;
}

void CBuyItemMenu::OnFocus() {
    CAllItemMenu::OnFocus();
    ShowKindRow(kindList_.selection);
}

void CBuyItemMenu::Draw() {
    CAllItemMenu::Draw();
    materials_.Draw(0);
    compare_.Draw(0);
}

void CBuyItemMenu::Close() {
    materials_.Close();
    compare_.Close();
    CAllItemMenu::Close();
}

}  // namespace qm
