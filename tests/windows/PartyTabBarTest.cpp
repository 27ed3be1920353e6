// The party tab bar: where the panels stand for each current member, stepping
// over empty slots in both directions, clicks on the panels, and which bar
// owns (and closes) the shared panels.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "windows/CharaDataWindowMenu.h"
#include "windows/PartyTabBar.h"

namespace qm {
namespace {

class PartyTabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_SeVolumeOption = 0;
        g_Input->buttons.fill(0);
    }
    void TearDown() override { test::ResetGlobals(); }

    static void Members(std::initializer_list<int> slots) {
        for (auto& member : g_GameRecord.party) member.inUse = 0;
        for (const int slot : slots) g_GameRecord.party[static_cast<std::size_t>(slot)].inUse = 1;
    }
    static std::vector<int> PanelTargets(bool ys) {
        std::vector<int> targets;
        for (const CCharaDataWindowMenu& panel : g_PartyTabPanels) targets.push_back(ys ? panel.targetY : panel.targetX);
        return targets;
    }

    CPartyTabBar bar;
};

TEST_F(PartyTabBarTest, TheCurrentPanelStandsOutWithTheComparisonPanelBesideIt) {
    Members({1, 3, 4});
    ASSERT_TRUE(bar.Open(0, false));  // slot 0 is empty: the first member from it is 1
    EXPECT_EQ(bar.current, 1);
    EXPECT_EQ(bar.valid, 1);
    EXPECT_EQ(g_PartyTabPanels[2].x, 1024);  // they come in from the right edge
    EXPECT_EQ(g_PartyTabPanels[2].y, 340);
    EXPECT_EQ(g_PartyTabPanels[0].hasMember, 0);
    EXPECT_EQ(PanelTargets(false), (std::vector<int>{920, 650, 920, 920, 920}));
    EXPECT_EQ(PanelTargets(true), (std::vector<int>{80, 180, 280, 380, 480}));  // 140 - 60, then 100 apart
    EXPECT_EQ(bar.comparePanel.targetX, 650);
    EXPECT_EQ(bar.comparePanel.targetY, 280);  // below the current panel

    bar.SelectMember(3);
    EXPECT_EQ(PanelTargets(false), (std::vector<int>{920, 920, 920, 650, 920}));
    EXPECT_EQ(PanelTargets(true), (std::vector<int>{140, 240, 340, 440, 540}));  // 320 - 180
    EXPECT_EQ(bar.comparePanel.targetY, 40);  // above it
    bar.SelectMember(4);
    EXPECT_EQ(g_PartyTabPanels[4].targetY, 480);
    EXPECT_EQ(bar.comparePanel.targetY, 80);
}

TEST_F(PartyTabBarTest, StepsSkipEmptySlotsAndWrap) {
    const struct {
        std::initializer_list<int> members;
        int from, step, selected;
    } cases[] = {
        {{0, 4}, 4, 1, 0},  // right from the last slot
        {{0, 3}, 0, 4, 3},  // left from the first
        {{1, 2, 4}, 2, 1, 4},
        {{1, 2, 4}, 1, 4, 4},
        {{2}, 2, 1, -1},    // nobody else
    };
    for (const auto& c : cases) {
        Members(c.members);
        ASSERT_TRUE(bar.Open(c.from, false));
        ASSERT_EQ(bar.current, c.from);
        EXPECT_EQ(bar.StepMember(c.step), c.selected) << "from " << c.from << " step " << c.step;
        EXPECT_EQ(bar.current, c.selected < 0 ? c.from : c.selected);
        ResetPartyTabPanels();
    }
}

TEST_F(PartyTabBarTest, TheArrowKeysAndClicksChooseTheMember) {
    Members({0, 2});
    ASSERT_TRUE(bar.Open(0, true));
    EXPECT_EQ(bar.bookmarkWindow.x, 784);
    EXPECT_EQ(bar.bookmarkButton.width, 320);
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.SetPosition(panel.targetX, panel.targetY);
    g_Input->buttons[Button::Right] = 1;
    EXPECT_EQ(bar.Update(), 2);
    g_Input->buttons[Button::Right] = 2;  // held: nothing until it repeats
    EXPECT_EQ(bar.Update(), -1);
    g_Input->buttons[Button::Right] = 0;
    g_Input->buttons[Button::Left] = 1;
    EXPECT_EQ(bar.Update(), 0);
    g_Input->buttons[Button::Left] = 0;

    // Panel 2 waits at (920, 340) after selecting 0 (top 140 - 0).
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.SetPosition(panel.targetX, panel.targetY);
    g_Input->mouseX = 930;
    g_Input->mouseY = 350;
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_EQ(bar.Update(), 2);
    EXPECT_EQ(bar.current, 2);
    // An empty slot's panel never answers.
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.SetPosition(panel.targetX, panel.targetY);
    g_Input->mouseY = g_PartyTabPanels[1].targetY + 10;
    EXPECT_EQ(bar.Update(), -1);
    EXPECT_EQ(g_PartyTabPanels[1].hovered, 0);
}

TEST_F(PartyTabBarTest, OnlyTheBarThatOpenedThePanelsClosesThem) {
    Members({3});
    CPartyTabBar owner;
    ASSERT_TRUE(owner.Open(1, false));
    EXPECT_EQ(owner.valid, 1);
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.OpenNow();
    ASSERT_TRUE(bar.Open(0, false));  // the panels are open already
    EXPECT_EQ(bar.valid, 0);
    bar.Close();
    for (const CCharaDataWindowMenu& panel : g_PartyTabPanels) EXPECT_EQ(panel.frame, 6);
    owner.Close();
    for (const CCharaDataWindowMenu& panel : g_PartyTabPanels) EXPECT_EQ(panel.frame, 7);

    Members({});
    CPartyTabBar empty;
    EXPECT_FALSE(empty.Open(0, false));
    EXPECT_EQ(empty.valid, 0);
    g_Input->buttons[Button::Right] = 1;
    EXPECT_EQ(empty.Update(), -1);
}

}  // namespace
}  // namespace qm
