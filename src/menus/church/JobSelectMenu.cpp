/*
 * Specialises the shared class list for recruiting by adding a help window that follows the
 * current class and by barring a class the party already holds. The base class's Update drives it
 * through the overridden SelectCategory, SetCurrentJob and Decide.
 */
#include "menus/church/JobSelectMenu.h"

#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"

namespace qm {

namespace {

constexpr std::int32_t kHelpX = 390, kHelpY = 20;
constexpr std::uint32_t kRowMode = CPlayerJobData::kShowOrder;
constexpr std::uint32_t kTakenRowMode = CPlayerJobData::kShowOrder | CPlayerJobData::kGreyed;

}  // namespace

CJobSelectMenu::CJobSelectMenu(std::int32_t) : CJobSelectBaseMenu(kRowMode) {
    // Must be set before BuildCategoryTabs, whose call to SelectCategory already reads it. It is
    // not read again, so it describes the party as the menu opened.
    singleHolderTaken_ = PartyHoldsJob(g_GameRecord, kFreeSpaceJob) ? 1 : 0;
    BuildCategoryTabs(kAllButParty);
    help_.OpenAt(kHelpX, kHelpY, true, false);
    help_.SetEntry(currentJob_, 0);
}

void CJobSelectMenu::SelectCategory(std::int32_t tab) {
    CJobSelectBaseMenu::SelectCategory(tab);
    if (singleHolderTaken_ == 0) return;
    // The base call has just reset each row's data to the plain mode, so the grey is put back on
    // every tab change.
    for (std::size_t row = 0; row < shownJobs_.size() && row < jobList_.rowData.size(); ++row)
        if (shownJobs_[row]->id == kFreeSpaceJob) jobList_.rowData[row] = kTakenRowMode;
}

void CJobSelectMenu::SetCurrentJob() {
    CJobSelectBaseMenu::SetCurrentJob();
    help_.SetEntry(currentJob_, 0);
}

bool CJobSelectMenu::Update() {
    const bool focus = CJobSelectBaseMenu::Update();
    help_.UpdateLinks(focus && state == 0);
    return focus;
}

void CJobSelectMenu::Decide() {
    // Grey only changes the row's look; the refusal itself happens here.
    if (currentJob_ == kFreeSpaceJob && singleHolderTaken_ != 0) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    // The bare class: the level choice reads a level below 1 as the village's.
    OpenMenu(this, kLevelSelectMenuId, currentJob_);
}

void CJobSelectMenu::Draw() {
    CJobSelectBaseMenu::Draw();
    help_.Draw(0);
    DrawVillageHeader();
}

void CJobSelectMenu::Close() {
    help_.Close();
    CJobSelectBaseMenu::Close();
}

}  // namespace qm
