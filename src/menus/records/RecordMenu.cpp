/*
 * Opens one of three further menus from a short list whose rows carry the id of the menu they lead
 * to. The constructor fills the list; Update hands it input each frame, then closes on cancel or
 * opens the decided row's menu.
 */
#include "menus/records/RecordMenu.h"

#include <array>
#include <span>

#include "menus/kit/QuestionListMenu.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr std::int32_t kRecordListX = 760, kRecordListY = 320, kRecordListWidth = 180;

// A row's id is the menu it opens.
std::array<CElement, CRecordMenu::kRowCount>& RecordRows() {
    static std::array<CElement, CRecordMenu::kRowCount> rows{CElement{"冒険の記録", kAchievementMenuId},
                                                             CElement{"冒険者名簿", kPersonalHistoryMenuId},
                                                             CElement{"遺失物一覧", kLegacyMenuId}};
    return rows;
}

}  // namespace

CRecordMenu::CRecordMenu(std::int32_t) {
    list_.Open(kRecordListX, kRecordListY, kRecordListWidth, std::span<CElement>(RecordRows()), {}, kRowCount, kRowCount, {}, true);
}

bool CRecordMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    // A short list: clicks reach down to 10 pixels above its foot.
    const std::int32_t row = list_.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset);
    // The row indexes the table directly, so anything outside 0 to 2, such as the negative value
    // for no decision, has to stop here.
    if (row < 0 || row >= kRowCount) return true;
    OpenMenu(this, RecordRows()[static_cast<std::size_t>(row)].id, 0);
    return true;
}

void CRecordMenu::Draw() { list_.Draw(0); }

void CRecordMenu::Close() {
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
