/*
 * Offers the smith's two choices, making equipment and upgrading it, and opens the menu for the
 * one decided. OnFocus marks the upgrade row from the mine level, so a level changed in the
 * meantime shows on the return to this menu.
 */
#include "menus/smith/ShopMenu.h"

#include <array>
#include <span>

#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

enum ShopChoice : std::int32_t { kCraft = 0, kUpgrade = 1 };
constexpr std::int32_t kRowCount = 2;

// A row whose data word, when not 0, is its text colour.
class CShopRow final : public CElement {
public:
    using CElement::CElement;
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override {
        CElement::Draw(window, x, y, width, data, data != 0 ? data : colour);
    }
};

// The rows are built on first use and outlive each menu, so the span given to the list does not
// dangle.
std::array<CShopRow, kRowCount>& ShopRows() {
    static std::array<CShopRow, kRowCount> rows{CShopRow{"装備品の作成", kCraft},
                                                CShopRow{"装備品のアップグレード", kUpgrade}};
    return rows;
}

}  // namespace

CShopMenu::CShopMenu(std::int32_t) {
    list_.Open(kListX, kListY, kListWidth, std::span<CShopRow>(ShopRows()), {}, kRowCount, kRowCount, {}, false);
    // The first showing needs the row's mark as well, not only a later return.
    OnFocus();
}

void CShopMenu::OnFocus() {
    list_.rowData.assign(kRowCount, 0);
    if (GetMineLevel(g_GameRecord) == 0) list_.rowData[kUpgrade] = kRefusedRow;
}

bool CShopMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row == kCraft) {
        OpenMenu(this, kBuyItemMenuId, 0);
    } else if (row == kUpgrade) {
        // The mark does not stop the row from being decided; the refusal is made here, from the
        // level itself.
        if (GetMineLevel(g_GameRecord) != 0)
            OpenMenu(this, kUpgradeMenuId, 0);
        else
            PlayMenuSound(kSoundRefused);
    }
    return true;
}

void CShopMenu::Draw() { list_.Draw(0); }

void CShopMenu::Close() {
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
