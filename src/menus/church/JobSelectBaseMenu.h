#pragma once
// The class list that the church's menus share: a column of category tabs,
// the unlocked classes of the chosen tab beside it, and a header with the
// village level and experience. A subclass picks the tabs and the row mode
// (the data word every class row gets: CPlayerJobData's row flags) and says
// what deciding a class does.
#include <array>
#include <cstdint>
#include <vector>

#include "game/catalogue/JobCategoryData.h"
#include "game/catalogue/JobData.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CJobSelectBaseMenu : public CMenuData {
public:
    // Category masks: bit c for category c of g_JobCategoryTable.
    static constexpr std::uint32_t kAllCategories = (1u << kJobCategoryCount) - 1;
    static constexpr std::uint32_t kAllButParty = kAllCategories & ~(1u << kPartyJobCategory);

    // Tabs and lists stay empty until BuildCategoryTabs.
    explicit CJobSelectBaseMenu(std::uint32_t rowMode);

    bool Update() override;
    void Draw() override;
    void Close() override;

    // The class whose row is highlighted; -1 while the list holds none.
    std::int32_t CurrentJob() const { return currentJob_; }
    std::int32_t TabCount() const { return tabCount_; }
    // The category of tab `tab`, -1 outside the tabs.
    std::int32_t TabCategory(std::int32_t tab) const;
    // The classes of the tab shown, in list order.
    const std::vector<CPlayerJobData*>& ShownJobs() const { return shownJobs_; }
    const CListWindow& JobList() const { return jobList_; }
    const CListWindow& TabList() const { return tabList_; }

protected:
    // Fills a tab for each category of the mask that holds an unlocked class,
    // opens the windows and shows the first tab.
    void BuildCategoryTabs(std::uint32_t categoryMask);
    // Shows the classes of `tab` (none at or past the tab count), every row
    // with the row mode; the highlight stays, brought onto the rows.
    virtual void SelectCategory(std::int32_t tab);
    // The current class follows the highlighted row.
    virtual void SetCurrentJob();
    // A class row was decided (the current class is its class).
    virtual void Decide() {}
    // The village level and experience in the header, with its bar.
    void DrawVillageHeader() const;

    std::int32_t currentJob_ = -1;
    CPlayerJobData* currentRecord_ = nullptr;
    CListWindow jobList_;
    CListWindow tabList_;
    CPlaneWindow header_;
    std::uint32_t rowMode_ = 0;
    std::int32_t tabCount_ = 0;
    std::array<std::int32_t, kJobCategoryCount> tabCategories_{};
    std::array<std::vector<CPlayerJobData*>, kJobCategoryCount> tabJobs_;
    std::vector<CPlayerJobData*> shownJobs_;

private:
    void FillTab(std::int32_t category);
};

}  // namespace qm
