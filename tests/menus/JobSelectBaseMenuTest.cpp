// The class list the church's menus share, through the frame driver: a tab
// for each category that holds an unlocked class, the classes of the chosen
// tab with the row mode on every row, the current class following the
// highlight, decisions, and the village header with its bar.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "menus/church/ForgetSkillMenu.h"
#include "menus/church/JobSelectBaseMenu.h"
#include "menus/church/NewMemberSelectMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// The base with a mask and a row mode of the test's choosing, noting what
// was decided.
class ProbeJobList final : public CJobSelectBaseMenu {
public:
    ProbeJobList(std::uint32_t mask, std::uint32_t rowMode) : CJobSelectBaseMenu(rowMode) { BuildCategoryTabs(mask); }
    void Draw() override {
        CJobSelectBaseMenu::Draw();
        DrawVillageHeader();
    }
    std::vector<std::int32_t> decided;

protected:
    void Decide() override { decided.push_back(CurrentJob()); }
};

// Classes 0 (sword, heavy armour), 1 (bow, light) and 2 (sword, light)
// unlocked; in the party a thief, a warrior, a second thief and a knight
// (class 5, locked).
void ThreeClassesAndAParty() {
    g_GameRecord.jobUnlocked.fill(0);
    for (const int job : {0, 1, 2}) g_GameRecord.jobUnlocked[static_cast<std::size_t>(job)] = 1;
    for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
    for (const int job : {2, 0, 2, 5}) ASSERT_GE(AddPartyMember(g_GameRecord, 5, job, 15, false), 0);
}

struct JobListRig {
    JobListRig(std::uint32_t mask, std::uint32_t rowMode) {
        ThreeClassesAndAParty();
        rig.game.MoveMouse(1000, 740);  // away from the lists
        rig.opener->next = std::make_unique<ProbeJobList>(mask, rowMode);
        rig.opener->focused = 0;
        menu = static_cast<ProbeJobList*>(rig.opener->next.get());
        rig.menu = menu;
        rig.game.Frames(7);
        rig.MenuSounds();
    }
    std::vector<std::int32_t> ShownIds() const {
        std::vector<std::int32_t> ids;
        for (const CPlayerJobData* job : menu->ShownJobs()) ids.push_back(job->id);
        return ids;
    }
    ListMenuRig rig;
    ProbeJobList* menu = nullptr;
};

// Category 3 (spear), 4 (axe), 6 (staff) and 9 (clothes) hold none of the
// three classes and get no tab; the party tab lists a class once, in slot
// order, and leaves out the locked knight.
TEST(JobSelectBaseMenuTest, EachCategoryWithAnUnlockedClassGetsATabOfItsClasses) {
    const struct {
        const char* name;
        std::uint32_t mask;
        std::vector<std::int32_t> categories;
        std::vector<std::vector<std::int32_t>> jobs;  // by tab
    } cases[] = {
        {"all but the party", CJobSelectBaseMenu::kAllButParty, {1, 2, 5, 7, 8}, {{0, 1, 2}, {0, 2}, {1}, {0}, {1, 2}}},
        {"all ten", CJobSelectBaseMenu::kAllCategories, {0, 1, 2, 5, 7, 8},
         {{2, 0}, {0, 1, 2}, {0, 2}, {1}, {0}, {1, 2}}},
        {"all but the first two", CJobSelectBaseMenu::kAllCategories & ~3u, {2, 5, 7, 8}, {{0, 2}, {1}, {0}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobListRig list(c.mask, CPlayerJobData::kShowCp);
        ASSERT_EQ(list.menu->TabCount(), static_cast<std::int32_t>(c.categories.size()));
        for (std::size_t tab = 0; tab < c.categories.size(); ++tab) {
            EXPECT_EQ(list.menu->TabCategory(static_cast<std::int32_t>(tab)), c.categories[tab]) << tab;
            EXPECT_EQ(list.menu->TabList().rows[tab], &g_JobCategoryTable[static_cast<std::size_t>(c.categories[tab])]);
            EXPECT_EQ(list.ShownIds(), c.jobs[tab]) << tab;
            EXPECT_EQ(list.menu->CurrentJob(), c.jobs[tab][0]) << tab;
            // Right steps to the next tab at once, with the move sound.
            list.rig.game.Tap(Key::Right);
            EXPECT_EQ(list.rig.MenuSounds(), std::vector<int>{8});
        }
        // Past the last tab the highlight wraps to the first.
        EXPECT_EQ(list.ShownIds(), c.jobs[0]);
    }
}

// Every class row gets the row mode; a shorter tab brings the highlight onto
// its last row, and the current class follows the keys and the pointer.
TEST(JobSelectBaseMenuTest, TheRowsTakeTheRowModeAndTheCurrentClassFollowsTheHighlight) {
    const std::uint32_t mode = CPlayerJobData::kShowOrder | CPlayerJobData::kGreyed;
    JobListRig list(CJobSelectBaseMenu::kAllButParty, mode);
    EXPECT_EQ(list.menu->JobList().rowData, (std::vector<std::uint32_t>{mode, mode, mode}));
    list.rig.game.Tap(Key::Down);
    list.rig.game.Tap(Key::Down);
    EXPECT_EQ(list.menu->CurrentJob(), 2);
    // The pointer on the third tab (bow): one row, the highlight on it.
    list.rig.game.MoveMouse(50, 86 + 2 * 32 + 16);
    EXPECT_EQ(list.ShownIds(), std::vector<std::int32_t>{1});
    EXPECT_EQ(list.menu->JobList().selection, 0);
    EXPECT_EQ(list.menu->CurrentJob(), 1);
    EXPECT_EQ(list.menu->JobList().rowData, std::vector<std::uint32_t>{mode});
    // Back on "全て" the pointer on the class list's second row.
    list.rig.game.MoveMouse(50, 86 + 16);
    list.rig.game.MoveMouse(250, 86 + 32 + 16);
    EXPECT_EQ(list.menu->CurrentJob(), 1);
    EXPECT_EQ(list.menu->decided, std::vector<std::int32_t>{});
}

TEST(JobSelectBaseMenuTest, AClickOrSpaceDecidesTheClassAndCancelCloses) {
    JobListRig list(CJobSelectBaseMenu::kAllButParty, 0);
    list.rig.ClickAt(250, 86 + 2 * 32 + 16);  // the third row: the thief
    EXPECT_EQ(list.menu->decided, std::vector<std::int32_t>{2});
    list.rig.game.Tap(Key::Up);
    list.rig.game.Tap(Key::Space);
    EXPECT_EQ(list.menu->decided, (std::vector<std::int32_t>{2, 1}));
    // A click left of the rows decides nothing.
    list.rig.ClickAt(170 + 15, 86 + 16);
    EXPECT_EQ(list.menu->decided, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(list.menu->state, 0);
    list.rig.game.Tap(test::kCancelKey);
    EXPECT_TRUE(test::ClosedWithCancelSound(list.rig));
}

// With no unlocked class of the mask's categories there is no tab: the list
// shows its empty row, no class is current and deciding does nothing.
TEST(JobSelectBaseMenuTest, WithoutATabTheListIsEmptyAndDecidesNothing) {
    JobListRig list(1u << 3 | 1u << 9, CPlayerJobData::kShowCp);  // spear and clothes
    EXPECT_EQ(list.menu->TabCount(), 0);
    EXPECT_EQ(list.menu->CurrentJob(), -1);
    ASSERT_EQ(list.menu->JobList().RowCount(), 1);
    EXPECT_EQ(list.menu->JobList().rows[0], &g_EmptyListElement);
    list.rig.game.Tap(Key::Space);
    list.rig.ClickAt(250, 86 + 16);
    EXPECT_EQ(list.rig.MenuSounds(), std::vector<int>{});
    list.rig.game.Tap(Key::Right);
    EXPECT_EQ(list.menu->TabCount(), 0);
    EXPECT_EQ(list.menu->CurrentJob(), -1);
    EXPECT_EQ(list.menu->decided, std::vector<std::int32_t>{});
    EXPECT_EQ(list.menu->state, 0);
}

// The header at (10, 20), its interior at (26, 36): level 2 needs 20,000, so
// 5,000 gathered fill 42 of the bar's 170 pixels; experience past the need
// fills it, no further; at level 99 the need is 0 and counts as 1.
TEST(JobSelectBaseMenuTest, TheHeaderShowsTheVillageLevelExperienceAndABar) {
    const struct {
        double level, experience;
        const char *shownLevel, *shownExp, *shownNeed;
        int filled;
    } cases[] = {
        {2, 5000, "2", "5000", "20000", 42},
        {2, 25000, "2", "25000", "20000", 170},
        {99, 0, "99", "0", "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownExp);
        JobListRig list(CJobSelectBaseMenu::kAllButParty, 0);
        g_GameRecord.village.level.Set(c.level);
        g_GameRecord.village.experience.Set(c.experience);
        list.rig.game.device.ClearRecord();
        list.rig.game.Frame();
        const auto& device = list.rig.game.device;
        const auto* label = device.FindText("村レベル");
        ASSERT_NE(label, nullptr) << device.TextList();
        EXPECT_EQ((std::pair{label->x, label->y}), (std::pair{26, 36}));
        const auto* exp = device.FindText("Exp");
        ASSERT_NE(exp, nullptr);
        EXPECT_EQ((std::pair{exp->x, exp->y}), (std::pair{26 + 140, 36}));
        const struct {
            const char* text;
            int right, y;
        } figures[] = {{c.shownLevel, 26 + 86, 36},
                       {c.shownExp, 26 + 256, 34},
                       {"/", 26 + 266, 34},
                       {c.shownNeed, 26 + 341, 34}};
        for (const auto& f : figures) {
            bool shown = false;
            for (const auto* drawn : device.FindTexts(f.text)) shown |= drawn->Right() == f.right && drawn->y == f.y;
            EXPECT_TRUE(shown) << f.text << " ending at " << f.right << "\n" << device.TextList();
        }
        // The bar: grey under the full width, orange over the filled part.
        int back = 0, fill = 0;
        for (const auto& quad : device.FilledQuads()) {
            if (quad.top != 36 + 18 - 0.5f || quad.left != 26 + 170 - 0.5f) continue;
            if (quad.colours.topLeft == 0xff404040) back = static_cast<int>(quad.Width());
            if (quad.colours.topLeft == 0xffff8000) fill = static_cast<int>(quad.Width());
        }
        EXPECT_EQ(back, 170);
        EXPECT_EQ(fill, c.filled);
    }
}

// The four class lists of the game: the recruiting list and the forgetting
// and medal lists leave out "パーティー", the skill trees show all ten; the
// recruiting and medal rows show the medal icon, the skill and forgetting rows
// the CP. Deciding a class opens the level choice or the forgetting question;
// in the skill trees and the medal list it does nothing.
TEST(JobSelectBaseMenuTest, EachClassListShowsItsTabsAndRowMode) {
    const struct {
        const char* name;
        std::int32_t id;
        std::vector<std::int32_t> categories;
        std::uint32_t rowMode;
        const std::type_info* opens;  // the menu a decided class opens
    } cases[] = {
        {"recruiting", kJobSelectMenuId, {1, 2, 5, 7, 8}, 4, &typeid(CLvSelectMenu)},
        {"skill trees", kSkillLearnMenuId, {0, 1, 2, 5, 7, 8}, 1, nullptr},
        {"forgetting", kForgetMenuId, {1, 2, 5, 7, 8}, 1, &typeid(CForgetYesNoMenu)},
        {"medals", kOrderListMenuId, {1, 2, 5, 7, 8}, 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        ThreeClassesAndAParty();
        g_GameRecord.OptionWord(kJoinLevelOption) = kAskJoinLevel;
        rig.game.MoveMouse(1000, 740);
        const auto* list = dynamic_cast<CJobSelectBaseMenu*>(rig.Open(c.id));
        ASSERT_NE(list, nullptr);
        std::vector<std::int32_t> categories;
        for (std::int32_t tab = 0; tab < list->TabCount(); ++tab) categories.push_back(list->TabCategory(tab));
        EXPECT_EQ(categories, c.categories);
        const std::size_t rows = list->ShownJobs().size();
        EXPECT_EQ(list->JobList().rowData, std::vector<std::uint32_t>(rows, c.rowMode));
        // The first row of the first tab: the thief of "パーティー" (slot 0)
        // or the warrior of "全て".
        EXPECT_EQ(list->CurrentJob(), c.categories[0] == 0 ? 2 : 0);
        rig.ClickAt(250, 86 + 16);
        if (c.opens == nullptr) {
            EXPECT_EQ(list->next, nullptr);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
        } else {
            ASSERT_NE(list->next, nullptr);
            EXPECT_EQ(typeid(*list->next), *c.opens);
        }
        EXPECT_EQ(list->state, 0);
    }
}

}  // namespace
}  // namespace qm
