#pragma once
// The lost-property list: the bags fallen parties left behind, newest first,
// each with the date of the loss and the region and place where it lies; the
// chosen bag's experience and items beside it. A bag opens the region map of
// its place, an item its help.
#include <cstdint>
#include <vector>

#include "game/record/Trophy.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

// A row of the bag list; the id is the bag's place.
class CLegacyElement final : public CElement {
public:
    CLegacyElement(std::int32_t place, const CLegacy* bag) : CElement("", place), legacy(bag) {}

    // The date of the loss over the region's and the place's names; "エラー"
    // without a bag.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    std::int32_t GetRowHeight(std::uint32_t data) const override;

    const CLegacy* legacy = nullptr;
};

class CLegacyMenu final : public CMenuData {
public:
    // The item list follows the pointer from this x on while the routing flag
    // is set; the bag list has it elsewhere.
    static constexpr std::int32_t kItemListMouseX = 512;

    explicit CLegacyMenu(std::int32_t param = 0);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& bagList() const { return bagList_; }
    const CListWindow& itemList() const { return itemList_; }
    const CPlaneWindow& expWindow() const { return expWindow_; }

    // Set: the item list takes the pointer on the right of the screen, where
    // its rows can be reached by nothing else (it has no keys).
    bool itemListTakesMouse = true;

private:
    const CLegacy* SelectedBag() const;
    void FillItems();
    void ActOnBag();

    std::vector<CLegacyElement> elements_;
    CListWindow bagList_;
    CPlaneWindow expWindow_;
    CListWindow itemList_;
    std::vector<CElement*> itemRows_;
    std::vector<std::uint32_t> itemData_;
};

}  // namespace qm
