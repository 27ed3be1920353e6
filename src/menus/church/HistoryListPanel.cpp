/*
 * Shows one roster entry as a card with figure and dates, above a list of its achievements. Open
 * places the empty windows, and ShowEntry then picks an entry and fills the list; until it has
 * found one, Update and Draw do nothing. The panel keeps the entry's index and looks it up again
 * for the texts, so no pointer into the roster is held between frames. A decided row opens its
 * help on behalf of the owning menu.
 */
#include "menus/church/HistoryListPanel.h"

#include <span>
#include <string>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "game/record/HistoryAchievements.h"
#include "platform/Text.h"
#include "ui/HelpCategories.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"
#include "windows/InteriorTargets.h"

namespace qm {

namespace {

constexpr int kCardFont = 0;
// The figure at double size, centred in the card's left end.
constexpr int kFigureX = 34, kFigureY = 48, kFigureZoom = 2;
// Card texts, from the interior: three lines 30 apart.
constexpr int kNameX = 100, kSecondNameX = 220;
constexpr int kLabelX = 100, kValueX = 180;
constexpr int kLevelLabelX = 300, kRightEdge = 436;
constexpr int kTildeX = 240, kEndYearX = 260, kBirthLabelX = 340;
constexpr int kFirstLineY = 0, kSecondLineY = 30, kThirdLineY = 60;

// The job of an entry when it names a filled row of the job table.
const CPlayerJobData* JobOf(const CPersonalHistory& entry) {
    // Two tests are needed: the id must lie in the table's range, and the row there must carry the
    // same id, which an unfilled row may not.
    if (!IsPlayerJob(entry.jobId)) return nullptr;
    const CPlayerJobData& job = g_PlayerJobTable[static_cast<std::size_t>(entry.jobId)];
    return job.id == entry.jobId ? &job : nullptr;
}

const CPersonalHistory* EntryAt(std::int32_t index) {
    // Negative indexes are refused before the cast. With 3 entries, 0 to 2 are valid and 3 gives
    // null.
    if (index < 0 || static_cast<std::size_t>(index) >= g_GameRecord.roster.size()) return nullptr;
    return &g_GameRecord.roster[static_cast<std::size_t>(index)];
}

}  // namespace

void CHistoryListPanel::Open(std::int32_t x, std::int32_t y) {
    card_.Setup(x, y, kWidth, kCardHeight);
    list_.OpenWithPointers(x, y + kCardHeight, kWidth, {}, {}, 0, kShownRows, {}, false);
    // The row that Space opens the help of is the one the player sees marked.
    list_.showSelection = 1;
    entry_ = -1;
    rowCount_ = 0;
    figure_.Clear();
}

// Returns whether there is any achievement to list. False therefore covers both an unknown index,
// which empties the panel, and a valid entry without achievements, whose card is still drawn.
bool CHistoryListPanel::ShowEntry(std::int32_t entryIndex) {
    const CPersonalHistory* entry = EntryAt(entryIndex);
    entry_ = entry != nullptr ? entryIndex : -1;
    // Figure and count are reset first, so an entry without a known job does not keep the previous
    // figure.
    figure_.Clear();
    rowCount_ = 0;
    if (entry != nullptr) {
        if (const CPlayerJobData* job = JobOf(*entry)) figure_.Load(job->picture);
        rowCount_ = CollectHistoryAchievements(g_GameRecord, entryIndex, records_, keys_);
    }
    rows_.assign(records_.begin(), records_.begin() + rowCount_);
    // The keys are a view into the member array, limited to the rows in use; the next ShowEntry
    // overwrites them.
    const std::span<const std::uint32_t> keys(keys_.data(), static_cast<std::size_t>(rowCount_));
    list_.SetRows(rowCount_, rows_, {}, keys);
    // Without this the scroll position of a longer list would carry over to the new entry.
    list_.scrollTop = 0;
    list_.SetSelection(0);
    return rowCount_ > 0;
}

void CHistoryListPanel::Update(CMenuData& owner, bool focus, StepKeys keys, bool wheel) {
    if (entry_ < 0) return;
    list_.HandleInput(focus, keys == StepKeys::kUpDown, wheel, keys == StepKeys::kLeftRight);
    card_.Update();
    // The list has already had its update here; from this point on only a decision matters, and
    // that needs focus and rows.
    if (!focus || rowCount_ <= 0) return;
    if (list_.GetDecidedRow(true) < 0) return;
    if (const CElement* row = list_.GetSelectedElement())
        OpenHelp(&owner, HelpCode(kAchievementHelpCategory, row->id), 0);
}

void CHistoryListPanel::Draw() {
    if (entry_ < 0) return;
    list_.Draw(0);
    card_.Draw(0);
    // The figure waits until the card has reached its open frame, so it does not appear over a
    // window that is still growing.
    if (card_.frame == CPlaneWindow::kOpenFrame && figure_.IsLoaded())
        figure_.Draw(card_, kFigureX, kFigureY, kFigureZoom, kUntinted);
    DrawCardTexts();
}

void CHistoryListPanel::DrawCardTexts() const {
    const CPersonalHistory* entry = EntryAt(entry_);
    // The roster may have changed since ShowEntry, so the index is tested again before use.
    if (entry == nullptr) return;
    const auto text = [this](const std::string& shown, int x, int y) {
        DrawWindowText(card_, kCardFont, shown.c_str(), x, y, 0, TextFormat::Left);
    };
    const auto rightAligned = [this](const std::string& shown, int y) {
        DrawWindowTextEndingAt(card_, kCardFont, shown.c_str(), kRightEdge, y, 0);
    };
    text(entry->name, kNameX, kFirstLineY);
    if (!entry->secondText.empty()) text(FormatRowText("・%s", entry->secondText.c_str()), kSecondNameX, kFirstLineY);

    text("クラス：", kLabelX, kSecondLineY);
    if (const CPlayerJobData* job = JobOf(*entry)) text(job->GetText(), kValueX, kSecondLineY);
    text("最高レベル：", kLevelLabelX, kSecondLineY);
    rightAligned(FormatRowText("%d", entry->highestLevel), kSecondLineY);

    text("在籍期間：", kLabelX, kThirdLineY);
    text(FormatRowText("%d年", entry->startYear), kValueX, kThirdLineY);
    text("～", kTildeX, kThirdLineY);
    // A negative end year means that none is shown: a start of 3 and an end of -1 give "3年" and
    // the tilde with nothing after it.
    if (entry->endYear >= 0) text(FormatRowText("%d年", entry->endYear), kEndYearX, kThirdLineY);
    text("生年：", kBirthLabelX, kThirdLineY);
    rightAligned(FormatRowText("%d年", entry->birthYear), kThirdLineY);
}

void CHistoryListPanel::Close() {
    card_.Close();
    list_.Close();
}

}  // namespace qm
