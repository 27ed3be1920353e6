/*
 * Shows history cards in three settings: beside a list of the roster, alone, and under a farewell
 * notice. Each menu refuses input that names nothing to show. Otherwise a roster index goes to a
 * CHistoryListPanel, which is stepped, drawn and closed along with its menu. The farewell builds
 * on the single-card menu and adds a notice and a closing hint. The entries come straight from
 * g_GameRecord.roster.
 */
#include "menus/church/RosterMenu.h"

#include <cstddef>
#include <string>

#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr int kRosterNoticeFont = 0;

bool IsRosterIndex(std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < g_GameRecord.roster.size();
}

}  // namespace

// --- the roster ---------------------------------------------------------------

CPersonalHistoryMenu::CPersonalHistoryMenu(std::int32_t) {
    auto& roster = g_GameRecord.roster;
    if (roster.empty()) {
        // Nobody to show: refused as a parameter naming nothing is.
        RefuseMenuParameter(*this);
        return;
    }
    rows_.reserve(roster.size());
    // rows_ holds the addresses of the roster entries themselves, so the roster must not move or
    // drop them while this menu is open. Walking backwards puts the newest entry first.
    for (auto entry = roster.rbegin(); entry != roster.rend(); ++entry) rows_.push_back(&*entry);
    roster_.OpenWithPointers(kRosterX, kRosterY, kRosterWidth, rows_, {}, static_cast<std::int32_t>(rows_.size()),
                             kRosterRows, {}, false);
    roster_.showSelection = 1;
    panel_.Open(kPanelX, kPanelY);
    ShowRow(0);
}

std::int32_t CPersonalHistoryMenu::EntryOfRow(std::int32_t row) const {
    // With 5 entries, row 0 gives entry 4 and row 4 gives entry 0.
    return static_cast<std::int32_t>(rows_.size()) - 1 - row;
}

void CPersonalHistoryMenu::ShowRow(std::int32_t row) { cardHasRows_ = panel_.ShowEntry(EntryOfRow(row)) ? 1 : 0; }

bool CPersonalHistoryMenu::Update() {
    const bool focus = CMenuData::Update();
    if (rows_.empty()) return focus;  // refused: nothing opened
    const bool mouseOnRight = g_Input->mouseX >= kWheelSplitX;
    // The list and the card must not both take the wheel, so this is the exact opposite of the
    // condition given to the panel below. A card without rows leaves the wheel to the list
    // everywhere.
    const bool rosterWheel = cardHasRows_ == 0 || !mouseOnRight;
    const std::int32_t changed = roster_.HandleInput(focus, true, rosterWheel, false);
    panel_.Update(*this, focus, CHistoryListPanel::StepKeys::kLeftRight, cardHasRows_ != 0 && mouseOnRight);
    if (!focus) return false;
    if (changed >= 0) ShowRow(changed);
    CloseOnCancel(*this);
    return true;
}

void CPersonalHistoryMenu::Draw() {
    roster_.Draw(0);
    panel_.Draw();
}

void CPersonalHistoryMenu::Close() {
    roster_.Close();
    panel_.Close();
    CMenuData::Close();
}

// --- one card -------------------------------------------------------------------

std::optional<std::int32_t> DecodeHistoryCardParam(std::int32_t param) {
    if (param == -1 || IsRosterIndex(param)) return param;
    return std::nullopt;
}

CRetirePHMenu::CRetirePHMenu(std::int32_t param) {
    const std::optional<std::int32_t> entry = DecodeHistoryCardParam(param);
    if (!entry) {
        RefuseMenuParameter(*this);
        return;
    }
    OpenPanel(*entry);
}

CRetirePHMenu::CRetirePHMenu(AlreadyDecoded, std::int32_t entry) { OpenPanel(entry); }

void CRetirePHMenu::OpenPanel(std::int32_t entry) {
    panel_.Open(kPanelX, kPanelY);
    panel_.ShowEntry(entry);
}

bool CRetirePHMenu::Update() {
    const bool focus = CMenuData::Update();
    panel_.Update(*this, focus, CHistoryListPanel::StepKeys::kUpDown, true);
    if (!focus) return false;
    CloseOnCancel(*this);
    return true;
}

void CRetirePHMenu::Draw() { panel_.Draw(); }

void CRetirePHMenu::Close() {
    panel_.Close();
    CMenuData::Close();
}

// --- the farewell ---------------------------------------------------------------

std::optional<FarewellParam> DecodeFarewellParam(std::int32_t param) {
    // 7 gives entry 3 with byAge true, 6 the same entry with false. Negatives are turned away
    // first because -1 / 2 is 0 in C++ and would pass for entry 0.
    if (param < 0 || !IsRosterIndex(param / 2)) return std::nullopt;
    return FarewellParam{param / 2, (param & 1) != 0};
}

// The base opens the panel before the body can refuse, so a bad parameter becomes entry -1 here
// and is decoded a second time below to be turned away.
CRetireAfterMenu::CRetireAfterMenu(std::int32_t param)
    : CRetirePHMenu(AlreadyDecoded{}, DecodeFarewellParam(param).value_or(FarewellParam{-1, false}).entry) {
    const std::optional<FarewellParam> farewell = DecodeFarewellParam(param);
    if (!farewell) {
        RefuseMenuParameter(*this);
        return;
    }
    byAge_ = farewell->byAge ? 1 : 0;
    const CPlaneWindow& card = panel_.card();
    // Placed from the card's position, so the panel has to be open by now.
    notice_.Setup(static_cast<std::int32_t>(card.x) - kNoticeLeftOfCard,
                  static_cast<std::int32_t>(card.y) - kNoticeAboveCard, card.width, kNoticeHeight);
    hint_.PlaceBelowRight(card);
}

bool CRetireAfterMenu::Update() {
    notice_.Update();
    hint_.Update();
    return CRetirePHMenu::Update();
}

void CRetireAfterMenu::Draw() {
    CRetirePHMenu::Draw();
    // The name follows the entry the panel shows now. If that is no roster entry, notice and hint
    // are left out along with the text.
    const std::int32_t shown = panel_.ShownEntry();
    if (!IsRosterIndex(shown)) return;
    notice_.Draw(0);
    hint_.Draw(0);
    const CPersonalHistory& entry = g_GameRecord.roster[static_cast<std::size_t>(shown)];
    const std::string text = FormatRowText("%s が%sしました。", entry.name.c_str(), byAge_ != 0 ? "定年退職" : "引退");
    DrawWindowText(notice_, kRosterNoticeFont, text.c_str(), 0, 0, 0, TextFormat::Left);
}

void CRetireAfterMenu::Close() {
    notice_.Close();
    hint_.Close();
    CRetirePHMenu::Close();
}

}  // namespace qm
