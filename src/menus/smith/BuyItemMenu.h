#pragma once
// The smith's crafting lists: the equipment the smith can make at its level,
// each row marked by whether the item was had before and whether its
// materials are in stock, with the materials of the highlighted item and how
// it compares with what the party wears. Deciding a row that can be made
// asks whether to make it. The parts and soul lists are the same list for
// their one kind.
#include <cstdint>
#include <span>

#include "game/catalogue/ItemData.h"
#include "menus/items/AllItemMenu.h"
#include "windows/NeedMaterialWindow.h"
#include "windows/SimpleCompareWindow.h"

namespace qm {

// The equipment of every kind the smith makes: souls and parts only once
// their switches in the record are on.
class CBuyItemMenu : public CAllItemMenu {
public:
    static constexpr std::int32_t kMaterialX = 15, kMaterialY = 40, kMaterialWidth = 350, kMaterialHeight = 350;
    static constexpr std::int32_t kHelpX = 15, kHelpY = 390;
    // Row bits that mean the row cannot be made now.
    static constexpr std::uint32_t kCannotMakeNow = 0x5000004;

    // The parameter is not used.
    explicit CBuyItemMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // The rows and their words again: the stock changed while a question was open.
    void OnFocus() override;
    void Close() override;

    std::uint32_t GetRowWord(std::int32_t itemId) const override;

    const CNeedMaterialWindow& materialWindow() const { return materials_; }
    const CSimpleCompareWindow& compareWindow() const { return compare_; }

protected:
    // For the lists built on this one: nothing is built until InstallShop.
    explicit CBuyItemMenu(DeferSetup) : CAllItemMenu(DeferSetup{}) {}
    // Builds the list `setup` describes, with the material and comparison
    // windows in their places.
    void InstallShop(const ItemListSetup& setup);
    // Shows the materials of `recipe` and compares `item` (kNoItem: nothing)
    // with what the members wear, one stage on with `nextStage`.
    void ShowMaterials(std::span<const ItemAmount> recipe, std::int32_t item, bool nextStage);

    void OnDecide() override;
    void UpdateHelp() override;
    bool Accepts(const CItemData& record) const override;

    CNeedMaterialWindow materials_;
    CSimpleCompareWindow compare_;
};

// Parts only, whatever the parts switch says.
class CPartsShopMenu final : public CBuyItemMenu {
public:
    explicit CPartsShopMenu(std::int32_t param);
};

// Souls only, whatever the soul switch says.
class CSoulShopMenu final : public CBuyItemMenu {
public:
    explicit CSoulShopMenu(std::int32_t param);
};

// The smith level an equipment record needs before it is offered: its own,
// plus the current stage for weapons and armour.
std::int32_t NeededSmithLevel(const CEquipmentData& record);

}  // namespace qm
