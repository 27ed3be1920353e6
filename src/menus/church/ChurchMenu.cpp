/*
 * Offers the church's choices and opens the menu that belongs to the decided one. OnFocus marks
 * the rows that the party's size rules out by writing a grey into list_.rowData. That one word
 * does two jobs: CChurchRow draws the text in it, and Update refuses a row whose word is not 0.
 */
#include "menus/church/ChurchMenu.h"

#include <span>

#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

constexpr std::int32_t kListX = 180, kListY = 80, kListWidth = 220;

// A row's id names the choice; the order on screen is not the id order.
enum ChurchChoice : std::int32_t { kAddMember = 0, kRetire = 1, kBench = 2 };

// A church row: its data word, when not 0, is its text colour (and marks it refused).
class CChurchRow final : public CElement {
public:
    using CElement::CElement;
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override {
        CElement::Draw(window, x, y, width, data, data != 0 ? data : colour);
    }
};

std::array<CChurchRow, CChurchMenu::kRowCount>& ChurchRows() {
    static std::array<CChurchRow, CChurchMenu::kRowCount> rows{CChurchRow{"冒険者を加える", kAddMember},
                                                               CChurchRow{"村に待機させる", kBench},
                                                               CChurchRow{"引退させる", kRetire}};
    return rows;
}

// Takes a row's id, not its position: the second row on screen has id 2 and leads to the bench.
std::int32_t MenuOf(std::int32_t choice) {
    switch (choice) {
    case kAddMember: return kJobSelectMenuId;
    case kBench: return kBenchMenuId;
    default: return kRetireMenuId;
    }
}

}  // namespace

CChurchMenu::CChurchMenu(std::int32_t) {
    list_.Open(kListX, kListY, kListWidth, std::span<CChurchRow>(ChurchRows()), {}, kRowCount, kRowCount, {}, false);
    // Marks the rows for the first showing; later calls come when the focus returns.
    OnFocus();
}

void CChurchMenu::OnFocus() {
    int members = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) ++members;
    // Clears the old marks first, so a row becomes available again once the party has changed.
    list_.rowData.assign(kRowCount, 0);
    for (std::int32_t row = 0; row < kRowCount; ++row) {
        const std::int32_t choice = ChurchRows()[static_cast<std::size_t>(row)].id;
        // A full party greys row 0, an empty one greys row 2, whose id is 1. The bench row is
        // never refused.
        const bool refused = (choice == kAddMember && members >= kPartySize) || (choice == kRetire && members == 0);
        if (refused) list_.rowData[static_cast<std::size_t>(row)] = kRefusedRow;
    }
}

bool CChurchMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0 || row >= kRowCount) return true;
    if (list_.rowData[static_cast<std::size_t>(row)] != 0) {
        PlayMenuSound(kSoundRefused);
        return true;
    }
    OpenMenu(this, MenuOf(ChurchRows()[static_cast<std::size_t>(row)].id), 0);
    return true;
}

void CChurchMenu::Draw() { list_.Draw(0); }

void CChurchMenu::Close() {
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
