/*
 * Copies the map log and gathers the battle totals once, in the constructor, then shows one of two
 * pages picked in the category list: the log lines, or the figures of a chosen battle. Update
 * gives focus only to the list of the page in view, and Draw reads the same selections, so no
 * separate page state is kept. On the totals page the selected row's id goes through TotalsOf to a
 * record, which five painters then draw. The summary and the running battle are snapshots from the
 * opening, while history rows are read from the game record each time.
 */
#include "menus/records/MapLogMenu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "field/map/MapMode.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "menus/records/BattleTotalsPainters.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kLogX = 202, kLogY = 20, kLogWidth = 720, kLogRows = 22;
constexpr std::int32_t kCategoryX = 10, kCategoryY = 10, kCategoryWidth = 200;
constexpr std::int32_t kBattleListX = 30, kBattleListWidth = 180, kBattleListOverlap = 12;
constexpr std::size_t kMostLines = 1025;
constexpr std::int32_t kLogPage = 0, kTotalsPage = 1;

// The totals page, in the view's interior.
constexpr int kPageFont = 0, kMemberRowFont = 2;
// Counted leftward from the right edge, as the text it places is right-aligned.
constexpr int kLengthFieldLeftOf = 500;
// Tops are 130 apart. A row starts 20 + 18 * i below its top and its rule ends 17 further down, so
// a sixth row ends at 127 and a seventh would run into the next block.
constexpr std::array<int, 5> kBlockTops = {30, 160, 290, 420, 550};
constexpr int kMapLogTitleX = 22, kBulletX = 10, kBulletWidth = 8, kBulletHeight = 17;
constexpr int kPainterX = 458, kHeaderBelow = 4;
constexpr int kRowsBelow = 20, kMapLogRowStep = 18, kRuleBelow = 15, kMapLogRuleHeight = 2, kBandAbove = 1, kBandHeight = 16;
constexpr int kNumberX = 22, kMapLogNameX = 36, kOpenX = 149, kClassX = 154, kCloseX = 222;
constexpr Colour kAccent = 0xffb08040;
constexpr Colour kEmptySlotBand = 0x60000000;
constexpr Colour kEvenRowBand = 0x20000000;

// The rows' order is fixed by kLogPage and kTotalsPage, which are compared with the list's
// selection and not with the ids. The array is static so that the span outlives the call.
std::span<CElement> MapLogCategories() {
    static std::array<CElement, 2> rows = {CElement{"ログ確認", 0}, CElement{"バトル計", 1}};
    return rows;
}

// ChooseBattleRows picks from this table by position: 0 for the running battle, 1 for the summary,
// 2 + back for the history. A history row's id is its distance back, which TotalsOf relies on.
std::span<CElement> BattleRows() {
    static std::array<CElement, 10> rows = {
        CElement{"現在の戦闘", CMapLogMenu::kCurrentRow}, CElement{"最近のまとめ", CMapLogMenu::kSummaryRow},
        CElement{"直前の戦闘", 0},  CElement{"2 つ前の戦闘", 1}, CElement{"3 つ前の戦闘", 2},
        CElement{"4 つ前の戦闘", 3}, CElement{"5 つ前の戦闘", 4}, CElement{"6 つ前の戦闘", 5},
        CElement{"7 つ前の戦闘", 6}, CElement{"8 つ前の戦闘", 7}};
    return rows;
}

// The history entry `back` battles before the latest; the ring's index of a
// damaged save is taken modulo the ring too.
const CBattleTotals& HistoryEntry(std::int32_t back) {
    // A C++ remainder keeps the sign of the dividend, so the count is added before the second
    // modulo. With eight entries, index 3 and back 5 give -2, then 6.
    const std::int32_t at = ((g_GameRecord.battleTotalsIndex - back) % kBattleTotalsCount + kBattleTotalsCount) %
                            kBattleTotalsCount;
    return g_GameRecord.battleTotals[static_cast<std::size_t>(at)];
}

void Text(const CPlaneWindow& window, int font, const std::string& text, int x, int y,
          std::uint32_t format = TextFormat::Left) {
    DrawWindowText(window, font, text.c_str(), x, y, 0, format);
}

// The roster card's name and the name of its class, empty for a card the
// roster does not hold.
struct MemberNames {
    std::string name, job;
};
MemberNames NamesOf(std::int32_t member) {
    if (member < 0 || static_cast<std::size_t>(member) >= g_GameRecord.roster.size()) return {};
    const CPersonalHistory& card = g_GameRecord.roster[static_cast<std::size_t>(member)];
    MemberNames names{card.name, {}};
    if (card.jobId >= 0 && card.jobId < kPlayerJobCount)
        names.job = g_PlayerJobTable[static_cast<std::size_t>(card.jobId)].GetText();
    return names;
}

// Stepped on the first frame of the button, then every third frame once held
// for more than 20, as the lists step.
bool StepsOn(int button) {
    const std::int32_t held = g_Input->buttons[static_cast<std::size_t>(button)];
    // A held button therefore steps at frames 1, 21, 24, 27 and so on.
    return held == 1 || (held > 20 && held % 3 == 0);
}

}  // namespace

CMapLogMenu::CMapLogMenu(std::int32_t) {
    // The source log is newest first, so cutting it to its first kMostLines entries drops the
    // oldest ones. The loop below then runs backwards to leave lines_ oldest first.
    const std::size_t count = std::min(g_MapMode.log.size(), kMostLines);
    lines_.reserve(count);
    for (std::size_t i = count; i-- > 0;) lines_.push_back(g_MapMode.log[i]);
    logList_.Open(kLogX, kLogY, kLogWidth, std::span<CBattleLog>(lines_), {}, static_cast<std::int32_t>(count),
                  kLogRows, {}, false);
    // Starts on the newest line, at the bottom; an empty log gives -1, no selection.
    logList_.SetSelection(static_cast<std::int32_t>(count) - 1);
    // The totals view takes the log list's place and size, since only one of the two is drawn at a
    // time.
    totalsView_.Setup(static_cast<std::int32_t>(logList_.x), static_cast<std::int32_t>(logList_.y), logList_.width,
                      logList_.height, 0);
    const std::span<CElement> categories = MapLogCategories();
    categoryList_.Open(kCategoryX, kCategoryY, kCategoryWidth, categories, {},
                       static_cast<std::int32_t>(categories.size()), static_cast<std::int32_t>(categories.size()),
                       {}, true);
    // The page and the battle shown are marked in their lists.
    categoryList_.showSelection = 1;
    // Both records must be empty before ChooseBattleRows, which merges into summary_; current_
    // stays empty when no battle is running.
    ClearBattleTotals(summary_);
    ClearBattleTotals(current_);
    ChooseBattleRows();
    const auto rowCount = static_cast<std::int32_t>(battleRows_.size());
    battleList_.OpenWithPointers(kBattleListX,
                                 static_cast<std::int32_t>(categoryList_.y) + categoryList_.height - kBattleListOverlap,
                                 kBattleListWidth, battleRows_, {}, rowCount, rowCount, {}, true);
    battleList_.showSelection = 1;
}

void CMapLogMenu::ChooseBattleRows() {
    const std::span<CElement> rows = BattleRows();
    if (g_MapMode.IsInBattle()) {
        g_MapMode.GetBattleTotals(current_);
        // The running battle counts towards the summary as well as having its own row.
        MergeBattleTotals(summary_, current_);
        battleRows_.push_back(&rows[0]);
    }
    battleRows_.push_back(&rows[1]);
    // An empty entry ends the history, whatever lies before it.
    for (std::int32_t back = 0; back < kBattleTotalsCount; ++back) {
        const CBattleTotals& entry = HistoryEntry(back);
        // With entries 0 to 2 filled and 3 empty, the list gets three history rows and the summary
        // adds just those three.
        if (entry.frames == 0) break;
        battleRows_.push_back(&rows[static_cast<std::size_t>(2 + back)]);
        MergeBattleTotals(summary_, entry);
    }
}

const CBattleTotals* CMapLogMenu::TotalsOf(std::int32_t rowId) const {
    if (rowId == kCurrentRow) return &current_;
    if (rowId == kSummaryRow) return &summary_;
    if (rowId >= 0 && rowId < kBattleTotalsCount) return &HistoryEntry(rowId);
    return nullptr;
}

// Left and right only, wrapping, and no following the pointer: the pointer
// belongs to the page's list. A page taken anew plays its opening again.
void CMapLogMenu::StepCategory() {
    categoryList_.Update();
    std::int32_t step = 0;
    if (StepsOn(Button::Left)) --step;
    if (StepsOn(Button::Right)) ++step;
    // Left and right together cancel out and leave the page alone, without a sound.
    if (step == 0) return;
    const std::int32_t count = categoryList_.RowCount();
    // Adding the count before the second modulo makes a step left from page 0 land on page 1: -1,
    // then 1.
    categoryList_.selection = ((categoryList_.selection + step) % count + count) % count;
    PlayMenuSound(kSoundHover);
    if (categoryList_.selection == kLogPage) {
        logList_.RestartOpening();
    } else {
        battleList_.RestartOpening();
        totalsView_.RestartOpening();
    }
}

bool CMapLogMenu::Update() {
    const bool focus = CMenuData::Update();
    // Read before StepCategory, so in the frame of a page change the input still goes to the old
    // page's list, while Draw already shows the new one.
    const std::int32_t page = categoryList_.selection;
    if (focus) {
        StepCategory();
    } else {
        categoryList_.Update();
    }
    // Both lists are called every frame, even the hidden one, which just gets no focus.
    logList_.HandleInput(focus && page == kLogPage, true, true, false);
    battleList_.HandleInput(focus && page == kTotalsPage, true, true, false);
    totalsView_.Update();
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    if (page == kLogPage && logList_.active != 0 &&
        logList_.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset) >= 0)
        ActOnLine();
    return true;
}

void CMapLogMenu::ActOnLine() {
    const auto* line = dynamic_cast<const CBattleLog*>(logList_.GetSelectedElement());
    // The tests run in this order so that OpenHelp is tried only for a line with an id of 0 or
    // more. All three failures end in the same refusal sound.
    if (line == nullptr || line->id < 0 || OpenHelp(this, line->id, line->value2) == nullptr)
        PlayMenuSound(kSoundRefused);
}

void CMapLogMenu::Draw() {
    if (categoryList_.selection == kLogPage) {
        logList_.Draw(0);
    } else {
        totalsView_.Draw(0);
        const CElement* row = battleList_.GetSelectedElement();
        // An unknown row id or no selection leaves the view empty.
        if (const CBattleTotals* totals = row != nullptr ? TotalsOf(row->id) : nullptr) DrawTotals(*totals);
        battleList_.Draw(0);
    }
    // Drawn last, as the battle list's top reaches 12 pixels up under the foot of this list.
    categoryList_.Draw(0);
}

void CMapLogMenu::DrawTotals(const CBattleTotals& totals) const {
    const CPlaneWindow& view = totalsView_;
    if (totals.frames == 0) {
        Text(view, kPageFont, "最近の戦闘記録がありません。", 0, 0);
        return;
    }
    Text(view, kPageFont, "総戦闘時間：", 0, 0);
    // Frames become seconds at 60 a second, cut to whole ones: 3599 frames show as 59.
    Text(view, kPageFont, FormatRowText("%d 秒", totals.frames / 60), kLengthFieldLeftOf, 0, TextFormat::Right);
    const CBCWinFunc_TotalAttack attack;
    const CBCWinFunc_TotalHeal heal;
    const CBCWinFunc_TotalDmg taken;
    const CBCWinFunc_MaxDamage largest;
    const CBCWinFunc_BadStatus states;
    // The order of the blocks is the order of kBlockTops, which must have a top for each of them.
    const std::array<std::pair<const IBCWinFunc*, const char*>, 5> blocks = {{{&attack, "与えたダメージ"},
                                                                           {&heal, "回復したＨＰ"},
                                                                           {&taken, "受けたダメージ"},
                                                                           {&largest, "最大被ダメージ"},
                                                                           {&states, "発生した悪性異常"}}};
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const IBCWinFunc& painter = *blocks[b].first;
        const int y = kBlockTops[b];
        const int width = painter.GetWidth();
        Text(view, kPageFont, blocks[b].second, kMapLogTitleX, y);
        FillWindowRect(view, kBulletX, y - 1, kBulletWidth, kBulletHeight, kAccent);
        painter.DrawHeader(view, kPainterX, y + kHeaderBelow);
        for (int i = 0; i < static_cast<int>(totals.member.size()); ++i) {
            const BattleMemberTotals& slot = totals.member[static_cast<std::size_t>(i)];
            const int r = y + kRowsBelow + kMapLogRowStep * i;
            // Drawn before the slot is tested, so that empty slots keep their rule too. The band
            // covers r - 1 to r + 14 and the rule starts at r + 15, so they meet without
            // overlapping.
            FillWindowRect(view, kMapLogTitleX, r + kRuleBelow, width, kMapLogRuleHeight, kAccent);
            if (slot.member < 0) {
                FillWindowRect(view, kMapLogTitleX, r - kBandAbove, width, kBandHeight, kEmptySlotBand);
                continue;
            }
            // Shades the first, third and fifth rows; an empty slot has had its own band already.
            if (i % 2 == 0) FillWindowRect(view, kMapLogTitleX, r - kBandAbove, width, kBandHeight, kEvenRowBand);
            const MemberNames names = NamesOf(slot.member);
            Text(view, kMemberRowFont, FormatRowText("%d:", i + 1), kNumberX, r);
            Text(view, kMemberRowFont, names.name, kMapLogNameX, r);
            Text(view, kMemberRowFont, "(", kOpenX, r);
            Text(view, kMemberRowFont, names.job, kClassX, r);
            Text(view, kMemberRowFont, ")", kCloseX, r);
            painter.DrawValues(slot, view, kPainterX, r);
        }
    }
}

void CMapLogMenu::Close() {
    categoryList_.Close();
    logList_.Close();
    battleList_.Close();
    totalsView_.Close();
    CMenuData::Close();
}

}  // namespace qm
