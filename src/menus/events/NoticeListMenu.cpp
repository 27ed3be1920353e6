/*
 * Runs the shared part of the list notices: a derived class collects its rows and calls
 * OpenNotice, then Update turns a decided row into a help code through HelpOfRow and opens that
 * help above the menu.
 */
#include "menus/events/NoticeListMenu.h"

#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr std::int32_t kNoticeListTitleY = 100, kTitleHeight = 48;
// 148 is the title's 100 plus its height of 48, so the list starts right where the title ends.
constexpr std::int32_t kNoticeListY = 148, kRowsShown = 16;

}  // namespace

void CNoticeListMenu::OpenNotice(std::int32_t x, std::int32_t width, std::span<CElement* const> rows) {
    title_.Setup(x, kNoticeListTitleY, width, kTitleHeight);
    list_.OpenWithPointers(x, kNoticeListY, width, rows, {}, static_cast<std::int32_t>(rows.size()), kRowsShown, {}, false);
    hint_.PlaceBelowRight(list_);
    PlayMenuSound(kSoundDone);
}

bool CNoticeListMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, true, false);
    title_.Update();
    hint_.Update();
    if (!focus) return false;
    // Cancel is looked at first, so a row decided in the same frame opens no help.
    if (CloseOnCancel(*this)) return true;
    if (list_.active == 0) return true;
    // The empty list's row has no help.
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0) return true;
    if (const std::optional<std::int32_t> help = HelpOfRow(row)) OpenHelp(this, *help, 0);
    return true;
}

void CNoticeListMenu::Draw() {
    title_.Draw(0);
    list_.Draw(0);
    DrawWindowText(title_, 0, titleText_, -8, -8, 0, TextFormat::Centre | TextFormat::VCentre);
    hint_.Draw(0);
}

void CNoticeListMenu::Close() {
    title_.Close();
    list_.Close();
    hint_.Close();
    CMenuData::Close();
}

}  // namespace qm
