/*
 * Lists the achievements, shows help for the highlighted one and draws the share reached. FillRows
 * collects rows, flags and sort keys once on opening, and the constructor sorts an index over
 * them. ListInOrder then copies the rows into the shown arrays, directly or through that index,
 * and hands them to the list. ShowSelectedRow reads those shown arrays, so it has to run after
 * ListInOrder whenever the order changes.
 */
#include "menus/records/AchievementMenu.h"

#include <algorithm>
#include <compare>
#include <span>

#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kAchievementShownRows = 14;
constexpr std::int32_t kAchievementHelpTop = 70;
constexpr std::int32_t kOrderTop = 12;
constexpr std::int32_t kOrderColumnWidth = 120;
constexpr Colour kGaugeColour = 0xffff8000;
constexpr Colour kGaugeMissingColour = 0xff404040;
// A missing achievement sorts after every reached one and keeps its place in
// number order: this plus its row stays below 2^31 for 256 rows.
constexpr std::int32_t kNotReachedKey = 2147483391;

}  // namespace

int CompareAchievementOrder(std::int32_t keyA, std::int32_t keyB) {
    const std::strong_ordering order = keyA <=> keyB;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

CAchievementMenu::CAchievementMenu(std::int32_t) {
    const CHelpWindow::Size size = help_.GetDefaultSize();
    // Must come first, because count_ sizes every span handed to the list.
    FillRows();
    const std::int32_t x = (1024 - size.width) / 2;
    // The shown arrays still hold null pointers here; ListInOrder fills them and sets the rows
    // again.
    list_.OpenWithPointers(x, size.height + kAchievementHelpTop, size.width, std::span<CElement* const>(shown_.data(), count_),
                           {}, count_, kAchievementShownRows, std::span<const std::uint32_t>(shownFlags_.data(), count_), true);
    ListInOrder(kByNumber);
    help_.OpenAt(x, kAchievementHelpTop, false, false);

    order_.columns = 2;
    order_.columnWidth = kOrderColumnWidth;
    order_.SetHome(x, kOrderTop);
    // The boxes are added in the order of the Order enum, since the chosen index goes straight to
    // ListInOrder.
    order_.AddBox("番号順", true);
    order_.AddBox("獲得順", false);
    order_.Layout();
    // Fills the rest of the help pane's width beside the order boxes, so it reads their size only
    // after Layout.
    rate_.Setup(x + order_.width, kAchievementHelpTop - order_.height, size.width - order_.width, order_.height);

    std::int32_t reached = 0;
    for (std::int32_t i = 0; i < count_; ++i)
        if (rowFlags_[static_cast<std::size_t>(i)] == 0) ++reached;
    // Rounds down, so 100 appears only when every listed achievement is reached: 149 of 150 gives
    // 99. One of 150 would give 0 and is raised to 1 below.
    percent_ = count_ > 0 ? reached * 100 / count_ : 0;
    if (reached > 0 && percent_ == 0) percent_ = 1;

    // Sorts row numbers and leaves the rows themselves in place. With clocks 500, missing and 200
    // in rows 0 to 2, the index becomes 2, 0, 1. Rows with equal clocks keep their number order.
    std::stable_sort(sortIndex_.begin(), sortIndex_.begin() + count_, [this](std::int32_t a, std::int32_t b) {
        return CompareAchievementOrder(keys_[static_cast<std::size_t>(a)], keys_[static_cast<std::size_t>(b)]) < 0;
    });
    ShowSelectedRow();
}

// Every listed achievement in trigger order; the ending's and those credited
// by id are neither shown nor counted.
void CAchievementMenu::FillRows() {
    count_ = 0;
    ForEachListedAchievement([this](const CAchievementData& record) {
        // The arrays have a fixed size, so records beyond it are dropped.
        if (count_ >= kAchievementSlotCount) return;
        const auto i = static_cast<std::size_t>(count_);
        const auto reached = g_GameRecord.achievements.find(record.id);
        const bool obtained = reached != g_GameRecord.achievements.end();
        // The callback gives a const record while rows_ needs a changeable one, so the row is
        // fetched again from the table, with the id clamped to a valid index.
        rows_[i] = &g_AchievementTable[static_cast<std::size_t>(std::clamp(record.id, 0, kAchievementSlotCount - 1))];
        rowFlags_[i] = obtained ? 0 : kNotReached;
        // A missing row 3 gets the key 2147483394, behind a missing row 2 and any earlier clock.
        keys_[i] = obtained ? WholeOf(reached->second.clock) : kNotReachedKey + count_;
        sortIndex_[i] = count_;
        ++count_;
    });
}

// The list shows the rows by number or through the order reached, keeping
// the highlighted position.
void CAchievementMenu::ListInOrder(std::int32_t order) {
    for (std::int32_t i = 0; i < count_; ++i) {
        const auto at = static_cast<std::size_t>(order == kByOrderReached ? sortIndex_[static_cast<std::size_t>(i)] : i);
        shown_[static_cast<std::size_t>(i)] = rows_[at];
        shownFlags_[static_cast<std::size_t>(i)] = rowFlags_[at];
        shownIds_[static_cast<std::size_t>(i)] = rows_[at]->id;
    }
    const std::int32_t selection = list_.selection;
    list_.SetRows(count_, std::span<CElement* const>(shown_.data(), static_cast<std::size_t>(count_)), {},
                  std::span<const std::uint32_t>(shownFlags_.data(), static_cast<std::size_t>(count_)));
    // The position is kept, not the achievement, so the highlight may land on another one. The
    // clamp turns -1 into the first row, and the count check matters because clamp needs its lower
    // bound not above its upper one.
    if (count_ > 0) list_.SetSelection(std::clamp(selection, 0, count_ - 1));
}

// A reached achievement's help; nothing for one not reached.
void CAchievementMenu::ShowSelectedRow() {
    const std::int32_t row = list_.selection;
    const bool reached = row >= 0 && row < count_ && shownFlags_[static_cast<std::size_t>(row)] == 0;
    // An id of -1 stands for no entry and leaves the pane empty.
    help_.SetEntry(reached ? shownIds_[static_cast<std::size_t>(row)] : -1, 0);
}

bool CAchievementMenu::Update() {
    const bool focus = CMenuData::Update();
    // Read before the boxes take input, so a click on the order already chosen can be told apart
    // and does not rebuild the list.
    const std::int32_t previous = order_.selected;
    const std::int32_t moved = list_.HandleInput(focus, true, true, false);
    help_.UpdateLinks(focus);
    const std::int32_t chosen = order_.HandleInput(focus);
    rate_.Update();
    // The windows above are updated without focus too; only the reactions to input stop here.
    if (!focus) return false;
    if (moved >= 0) ShowSelectedRow();
    if (chosen >= 0 && chosen != previous) {
        ListInOrder(chosen);
        ShowSelectedRow();
    }
    CloseOnCancel(*this);
    return true;
}

void CAchievementMenu::Draw() {
    list_.Draw(0);
    help_.Draw(0);
    order_.Draw(0);
    rate_.Draw(0);
    DrawWindowText(rate_, 0, "達成率", 0, 2, 0, TextFormat::Left);
    // Right-aligned to end 44 short of the window's width.
    DrawWindowText(rate_, 0, FormatRowText("%d％", percent_).c_str(), 20, 2, 0, TextFormat::Right);
    const std::int32_t gauge = rate_.width - 40;
    FillWindowRect(rate_, 0, 22, gauge, 2, kGaugeColour);
    // The full bar is painted first and the share not reached over it: at 25 percent a gauge of
    // 400 gets 300 covered, and at 100 percent nothing.
    FillWindowRect(rate_, 0, 22, gauge * (100 - percent_) / 100, 2, kGaugeMissingColour);
}

void CAchievementMenu::Close() {
    list_.Close();
    help_.Close();
    order_.Close();
    rate_.Close();
    CMenuData::Close();
}

}  // namespace qm
