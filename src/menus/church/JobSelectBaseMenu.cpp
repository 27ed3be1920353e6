/*
 * Builds the category tabs, the class list and the village header, and keeps the current class in
 * step with the highlighted row. BuildCategoryTabs has to run first: it fills tabJobs_ once, so a
 * class unlocked later shows only after another build. SelectCategory copies one tab's classes
 * into shownJobs_, in the same order as the list's rows, so a row number indexes both. Update
 * turns a moved highlight into SetCurrentJob, a chosen tab into SelectCategory and a decided row
 * into Decide, which subclasses override.
 */
#include "menus/church/JobSelectBaseMenu.h"

#include <algorithm>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/VillageLevel.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

namespace {

// The columns touch: the tabs end at 10 + 160 = 170, where the class list starts, and the header
// spans both, from 10 to 390.
constexpr std::int32_t kJobListX = 170, kJobListY = 70, kJobListWidth = 220, kJobListRows = 20;
constexpr std::int32_t kTabListX = 10, kTabListY = 70, kTabListWidth = 160;
constexpr std::int32_t kHeaderX = 10, kHeaderY = 20, kHeaderWidth = 380, kHeaderHeight = 50;

constexpr int kHeaderFont = 0;
// Header columns inside the window: a left edge, or where right-aligned
// numbers end.
constexpr int kJobSelectBaseLevelLabelX = 0, kLevelEnd = 86;
constexpr int kExpLabelX = 140, kExpEnd = 256, kSlashEnd = 266, kNeedEnd = 341;
constexpr int kExpY = -2;  // the experience figures sit two pixels higher
// The bar runs from x 170 to 340, ending just under the last digit of the need, whose column ends
// at 341.
constexpr int kBarX = 170, kBarY = 18, kBarWidth = 170, kBarHeight = 2;
constexpr Colour kBarBackColour = 0xff404040;
constexpr Colour kBarFillColour = 0xffff8000;

// Right-aligned window text ends this far before the interior's right end.
int RightAlignedAt(const CPlaneWindow& window, int end) { return window.width - kWindowInteriorInset - end; }

}  // namespace

CJobSelectBaseMenu::CJobSelectBaseMenu(std::uint32_t rowMode) : rowMode_(rowMode) {}

std::int32_t CJobSelectBaseMenu::TabCategory(std::int32_t tab) const {
    if (tab < 0 || tab >= tabCount_) return -1;
    return tabCategories_[static_cast<std::size_t>(tab)];
}

// Works on the slot at tabCount_, which counts as a tab only once a class was found. The slot is
// cleared first because a rebuild resets only tabCount_ and leaves the old classes in place.
void CJobSelectBaseMenu::FillTab(std::int32_t category) {
    std::vector<CPlayerJobData*>& jobs = tabJobs_[static_cast<std::size_t>(tabCount_)];
    jobs.clear();
    if (category == kPartyJobCategory) {
        // Two members of one class give it one row.
        for (const CPlayerCharacter& member : g_GameRecord.party) {
            if (member.inUse == 0) continue;
            const std::int32_t job = member.JobNumber();
            if (!IsJobUnlocked(g_GameRecord, job)) continue;
            CPlayerJobData* record = &g_PlayerJobTable[static_cast<std::size_t>(job)];
            // Rows follow party order and the first holder decides the place: members of classes
            // 3, 7 and 3 give the rows 3, 7. Comparing pointers is enough, as they all point into
            // g_PlayerJobTable.
            if (std::ranges::find(jobs, record) == jobs.end()) jobs.push_back(record);
        }
    } else {
        const CJobCategoryData& picker = g_JobCategoryTable[static_cast<std::size_t>(category)];
        for (std::int32_t job = 0; job < kPlayerJobCount; ++job) {
            CPlayerJobData& record = g_PlayerJobTable[static_cast<std::size_t>(job)];
            if (IsJobUnlocked(g_GameRecord, job) && picker.Holds(record)) jobs.push_back(&record);
        }
    }
    // An empty category gets no tab: the next category takes its place.
    if (jobs.empty()) return;
    // Tab numbers and category numbers differ once a category is skipped: with classes in
    // categories 0 and 2 only, tab 1 stands for category 2.
    tabCategories_[static_cast<std::size_t>(tabCount_)] = category;
    ++tabCount_;
}

void CJobSelectBaseMenu::BuildCategoryTabs(std::uint32_t categoryMask) {
    tabCount_ = 0;
    for (std::int32_t category = 0; category < kJobCategoryCount; ++category)
        if ((categoryMask & (1u << category)) != 0) FillTab(category);

    // Opened without rows; SelectCategory below supplies them, so the list must be open before
    // that call.
    jobList_.OpenWithPointers(kJobListX, kJobListY, kJobListWidth, {}, {}, 0, kJobListRows, {}, false);
    std::vector<CElement*> tabs;
    for (std::int32_t tab = 0; tab < tabCount_; ++tab)
        tabs.push_back(&g_JobCategoryTable[static_cast<std::size_t>(tabCategories_[static_cast<std::size_t>(tab)])]);
    tabList_.OpenWithPointers(kTabListX, kTabListY, kTabListWidth, tabs, {}, tabCount_, tabCount_, {}, false);
    header_.Setup(kHeaderX, kHeaderY, kHeaderWidth, kHeaderHeight, 0);
    // A virtual call: made from a subclass's constructor body, it reaches that subclass's
    // override, so whatever the override reads must be set before BuildCategoryTabs is called.
    SelectCategory(0);
}

void CJobSelectBaseMenu::SelectCategory(std::int32_t tab) {
    shownJobs_.clear();
    // A tab outside the range leaves shownJobs_ empty, which gives a list without rows and a
    // current class of -1.
    if (tab >= 0 && tab < tabCount_) shownJobs_ = tabJobs_[static_cast<std::size_t>(tab)];
    const std::vector<CElement*> rows(shownJobs_.begin(), shownJobs_.end());
    const std::vector<std::uint32_t> data(rows.size(), rowMode_);
    jobList_.SetRows(static_cast<std::int32_t>(rows.size()), rows, {}, data);
    // The highlight may keep its row number while the class under it changes, so the current class
    // is read anew.
    SetCurrentJob();
}

void CJobSelectBaseMenu::SetCurrentJob() {
    const std::int32_t row = jobList_.selection;
    if (row < 0 || row >= static_cast<std::int32_t>(shownJobs_.size())) {
        currentJob_ = -1;
        currentRecord_ = nullptr;
        return;
    }
    currentRecord_ = shownJobs_[static_cast<std::size_t>(row)];
    currentJob_ = currentRecord_->id;
}

// Both lists and the header are stepped before the focus test, so they keep running without focus.
// The result tells whether the menu had focus this frame, and stays true when cancel closes it.
bool CJobSelectBaseMenu::Update() {
    const bool focus = CMenuData::Update();
    const std::int32_t row = jobList_.HandleInput(focus, true, true, false);
    const std::int32_t tab = tabList_.HandleInput(focus, false, false, true);
    header_.Update();
    if (!focus) return false;
    if (row >= 0) SetCurrentJob();
    // Handled after the row, so when both change in one frame the current class comes from the new
    // tab.
    if (tab >= 0) SelectCategory(tab);
    // Tested before the decided row, so a frame with both cancels and decides nothing.
    if (CloseOnCancel(*this)) return true;
    const std::int32_t decided = jobList_.GetDecidedRow(true);
    if (decided >= 0 && decided < static_cast<std::int32_t>(shownJobs_.size())) {
        // Decide relies on currentJob_, so it is brought onto the highlighted row first.
        SetCurrentJob();
        Decide();
    }
    return true;
}

void CJobSelectBaseMenu::DrawVillageHeader() const {
    const std::int32_t level = GetVillageLevel(g_GameRecord);
    const std::int64_t experience = ShownVillageExperience(g_GameRecord.village.experience.Get());
    const std::int64_t need = GetVillageLevelExp(level);
    const auto number = [](std::int64_t value) { return FormatRowText("%lld", static_cast<long long>(value)); };
    DrawWindowText(header_, kHeaderFont, "村レベル", kJobSelectBaseLevelLabelX, 0, 0, TextFormat::Left);
    DrawWindowText(header_, kHeaderFont, number(level).c_str(), RightAlignedAt(header_, kLevelEnd), 0, 0,
                   TextFormat::Right);
    DrawWindowText(header_, kHeaderFont, "Exp", kExpLabelX, 0, 0, TextFormat::Left);
    DrawWindowText(header_, kHeaderFont, number(experience).c_str(), RightAlignedAt(header_, kExpEnd), kExpY, 0,
                   TextFormat::Right);
    DrawWindowText(header_, kHeaderFont, "/", RightAlignedAt(header_, kSlashEnd), kExpY, 0, TextFormat::Right);
    DrawWindowText(header_, kHeaderFont, number(need).c_str(), RightAlignedAt(header_, kNeedEnd), kExpY, 0,
                   TextFormat::Right);
    // Experience past the need fills the bar, no further; a need of 0 counts as 1.
    const std::int64_t whole = std::max<std::int64_t>(need, 1);
    // Clamping keeps the fill between 0 and the bar's width. With 50 of 200 the next lines give
    // 170 * 50 / 200 = 42 pixels; multiplying before dividing matters, as 50 / 200 alone would be
    // 0.
    const std::int64_t filled = std::clamp<std::int64_t>(experience, 0, whole);
    FillWindowRect(header_, kBarX, kBarY, kBarWidth, kBarHeight, kBarBackColour);
    const int fillWidth = static_cast<int>(kBarWidth * filled / whole);
    // A small share rounds down to 0 pixels, and then no fill is drawn.
    if (fillWidth > 0) FillWindowRect(header_, kBarX, kBarY, fillWidth, kBarHeight, kBarFillColour);
}

void CJobSelectBaseMenu::Draw() {
    jobList_.Draw(0);
    tabList_.Draw(0);
    header_.Draw(0);
}

void CJobSelectBaseMenu::Close() {
    jobList_.Close();
    tabList_.Close();
    header_.Close();
    CMenuData::Close();
}

}  // namespace qm
