/*
 * Shows a fixed list of three rows and opens the menu that belongs to the decided one. Update asks
 * the list for a decided row and MenuOfRow turns that row's id into a menu number, where -1 opens
 * nothing.
 */
#include "menus/macros/SpFunctionMenu.h"

#include <array>
#include <span>

#include "menus/kit/QuestionListMenu.h"
#include "ui/Element.h"

namespace qm {

namespace {

constexpr std::int32_t kSpFunctionListX = 190, kSpFunctionListY = 374, kSpFunctionListWidth = 180;

// The rows are static because the list is opened on a span over them, which needs them to stay in
// place while the list uses them.
std::array<CElement, 3>& SpFunctionRows() {
    static std::array<CElement, 3> rows{
        CElement{"マクロ", CSpFunctionMenu::kMacros},
        CElement{"スケジュール", CSpFunctionMenu::kSchedules},
        CElement{"強制全滅", CSpFunctionMenu::kForceDeath},
    };
    return rows;
}

std::int32_t MenuOfRow(std::int32_t row) {
    switch (row) {
        case CSpFunctionMenu::kMacros: return kMacroMenuId;
        case CSpFunctionMenu::kSchedules: return kScheduleMenuId;
        case CSpFunctionMenu::kForceDeath: return kForceDeathMenuId;
        default: return -1;
    }
}

}  // namespace

CSpFunctionMenu::CSpFunctionMenu() {
    const std::int32_t count = static_cast<std::int32_t>(SpFunctionRows().size());
    list_.Open(kSpFunctionListX, kSpFunctionListY, kSpFunctionListWidth, std::span<CElement>(SpFunctionRows()), {}, count, count, {}, false);
    list_.showSelection = 1;
}

bool CSpFunctionMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    // A negative row means nothing was decided in this frame; the result is still true because the
    // menu had the focus.
    if (list_.GetDecidedRow(true) < 0) return true;
    const CElement* row = list_.GetSelectedElement();
    const std::int32_t menu = row != nullptr ? MenuOfRow(row->id) : -1;
    if (menu >= 0) OpenMenu(this, menu, 0);
    return true;
}

void CSpFunctionMenu::Draw() { list_.Draw(0); }

void CSpFunctionMenu::Close() {
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
