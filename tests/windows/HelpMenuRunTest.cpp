// Help through the real frame driver: a help menu opened as a feature menu
// opens it, a click on a link stacks the linked entry's help menu above it, a
// right click closes only that one; what each frame drew shows which window
// is on top. Help files are written into the game folder by the test's own
// writer; the titles come from the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/record/GameRecord.h"
#include "support/GameHarness.h"
#include "support/HelpFileFixtures.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/HelpCategories.h"
#include "ui/HelpMenu.h"
#include "ui/HelpText.h"
#include "ui/HelpWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// A centred 350 x 400 window sits at (337, 184); its text starts 16 + 30 lower
// and 16 to the right. The fake font of slot 0 is 15 high: a line is 23.
constexpr int kTextLeft = 337 + 16;
constexpr int kTextTop = 184 + 16 + 30;
constexpr int kFontHeight = 15;
constexpr int kLine = kFontHeight + 8;
// Filled boxes take their corners half a pixel up and to the left.
constexpr float kFirstUnderline = kTextTop + kFontHeight - 0.5f;
constexpr float kSecondLineUnderline = kFirstUnderline + kLine;

class HelpMenuRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        // Entry 0 links to entry 1 on its first line; entry 1 links back on its second.
        ASSERT_TRUE(test::WriteHelpFile("data_r\\help_r\\cskill00",
                                        "first\n<hc1>next</> entry\n*second\nplain line\n<hc0>back</>\n*"));
        // The links of the files' own texts are under test: the skills'
        // generated descriptions (links of their own) stay out.
        SetHelpWindowMaker(kComSkillHelpCategory, nullptr);
        g_GameRecord.skillsSeen.fill(0);
        g_GameRecord.skillsSeen[0] = 1;
        g_GameRecord.skillsSeen[1] = 1;
    }

    // The tops of the underlines drawn on the screen (not into the scene
    // snapshot) in a colour during the next frame.
    std::vector<float> UnderlinesIn(Colour colour) {
        game_.device.ClearRecord();
        game_.Frame();
        std::vector<float> tops;
        for (const test::RecordedCall* draw : game_.device.Draws()) {
            if (draw->target != 0 || draw->texture != 0 || draw->vertices.empty()) continue;
            if (draw->vertices[0].colour != colour) continue;
            float top = draw->vertices[0].y, bottom = top;
            for (const Vertex& v : draw->vertices) {
                top = std::min(top, v.y);
                bottom = std::max(bottom, v.y);
            }
            if (bottom - top <= 1.5f) tops.push_back(top);
        }
        return tops;
    }

    void MoveMouse(int x, int y) {
        game_.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
    }

    static std::vector<const CHelpMenu*> HelpMenus() {
        std::vector<const CHelpMenu*> menus;
        for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get())
            if (const auto* help = dynamic_cast<const CHelpMenu*>(m)) menus.push_back(help);
        return menus;
    }

    test::GameHarness game_;
};

TEST_F(HelpMenuRunTest, ALinkOpensTheNextEntryAboveAndCancelGoesBack) {
    OpenMenu(&g_MenuRoot, kComSkillHelpMenuId, 0);
    game_.Frames(8);
    ASSERT_EQ(HelpMenus().size(), 1u);
    EXPECT_EQ(HelpMenus()[0]->window->code, 0);
    // The first entry's link underlines its first line.
    EXPECT_EQ(UnderlinesIn(kHelpLinkColour), std::vector<float>{kFirstUnderline});

    MoveMouse(kTextLeft + 5, kTextTop + 5);
    EXPECT_EQ(UnderlinesIn(kHelpHoveredLinkColour), std::vector<float>{kFirstUnderline});
    game_.Click();
    game_.Frames(8);
    ASSERT_EQ(HelpMenus().size(), 2u);
    EXPECT_EQ(HelpMenus()[1]->window->code, 1);
    // On top now, over the first under the dimming: the second entry, whose
    // link is on its second line. The first window's link no longer hovers.
    EXPECT_EQ(UnderlinesIn(kHelpLinkColour), (std::vector<float>{kFirstUnderline, kSecondLineUnderline}));
    EXPECT_TRUE(UnderlinesIn(kHelpHoveredLinkColour).empty());

    game_.MouseDown(1);
    game_.Frame();
    game_.MouseUp(1);
    game_.Frames(12);
    ASSERT_EQ(HelpMenus().size(), 1u);
    EXPECT_EQ(HelpMenus()[0]->window->code, 0);
    EXPECT_EQ(HelpMenus()[0]->state, 0);
    // The first window has the input back: the mouse still over its link hovers it.
    EXPECT_EQ(UnderlinesIn(kHelpHoveredLinkColour), std::vector<float>{kFirstUnderline});
}

TEST_F(HelpMenuRunTest, TheOmittedListPlacesItsEntriesInColumns) {
    auto* list = dynamic_cast<CHelpOmitMenu*>(OpenMenu(&g_MenuRoot, kOmittedHelpMenuId, 0));
    ASSERT_NE(list, nullptr);
    const std::size_t introSegments = list->window->text.segments.size();
    for (int skill = 0; skill < 14; ++skill) list->AddEntry(skill);
    // Lines of 23 from y 70: after the thirteenth (y 369 > 350) a column 120 to the right.
    const std::vector<HelpSegment>& segments = list->window->text.segments;
    ASSERT_EQ(segments.size(), introSegments + 14);
    EXPECT_EQ(segments[introSegments].x, 20);
    EXPECT_EQ(segments[introSegments].y, 70);
    EXPECT_EQ(segments[introSegments + 12].y, 70 + 12 * kLine);
    EXPECT_EQ(segments[introSegments + 13].x, 140);
    EXPECT_EQ(segments[introSegments + 13].y, 70);
    // Known skills are links, the others their names in plain text.
    EXPECT_EQ(segments[introSegments + 1].linkCode, 1);
    EXPECT_EQ(segments[introSegments + 2].linkCode, -1);
}

TEST_F(HelpMenuRunTest, TooltipsShowLinksAsTextAndTheDetailLinkOpensTheFullHelp) {
    CHelpWindow tooltip;
    tooltip.OpenAt(100, 100, false, false);
    tooltip.SetEntry(0, 0);
    ASSERT_EQ(tooltip.text.segments.size(), 2u);
    EXPECT_EQ(tooltip.text.segments[0].linkCode, -1);  // "next" is known, but a tooltip has no links

    CHelpWindow window;
    window.OpenAt(100, 100, true, true);
    window.SetEntry(1, 3);
    window.OpenNow();
    // In the upper right of the text area: 350 - 90 across, 8 down.
    EXPECT_EQ(window.detailLink.x, 260);
    EXPECT_EQ(window.detailLink.y, 8);
    EXPECT_EQ(window.detailLink.font, 2);
    EXPECT_EQ(window.detailLink.linkCode, 1);
    MoveMouse(100 + 16 + 262, 100 + 16 + 10);
    game_.MouseDown(0);
    game_.Frame();
    window.UpdateLinks(true);
    game_.MouseUp(0);
    game_.Frame();
    ASSERT_EQ(HelpMenus().size(), 1u);
    EXPECT_EQ(HelpMenus()[0]->menuId, kComSkillHelpMenuId);
    EXPECT_EQ(HelpMenus()[0]->param, 1 + 3 * 4096);  // the entry at the window's level
}

// The entry sits in the low 12 bits of the parameter, room for 4096, while a
// category holds at most 2048: one past its count names nothing, and must not
// reach into the entries of the categories after it.
TEST_F(HelpMenuRunTest, AnEntryPastItsCategoryShowsNoEntryRatherThanAnotherCategorys) {
    const struct {
        std::int32_t menuId;
        HelpCategory category;
        std::int32_t count;  // the category's entries
    } menus[] = {
        {kComSkillHelpMenuId, kComSkillHelpCategory, 512},   // the plain window (no maker)
        {kAutoSkillHelpMenuId, kAutoSkillHelpCategory, 320},
        {kItemHelpMenuId, kItemHelpCategory, 1024},
        {kJobHelpMenuId, kJobHelpCategory, 32},
        {kStatusHelpMenuId, kStatusHelpCategory, 96},
        {kBasicHelpMenuId, kBasicHelpCategory, 96},
        {kTacticsHelpMenuId, kTacticsHelpCategory, 512},
        {kAchievementHelpMenuId, kAchievementHelpCategory, 256},
        {kTacticsControlHelpMenuId, kTacticsControlHelpCategory, 32},
    };
    for (const auto& m : menus) {
        // 2049: the second entry of the next category, were the base added to it.
        for (const std::int32_t param : {m.count, 2049, 0xfff, -1, 0x7fffffff}) {
            SCOPED_TRACE(testing::Message() << "menu " << m.menuId << " param " << param);
            OpenMenu(&g_MenuRoot, m.menuId, param);
            game_.Frames(2);
            ASSERT_EQ(HelpMenus().size(), 1u);
            EXPECT_FALSE(IsHelpEntry(HelpMenus()[0]->window->code)) << HelpMenus()[0]->window->code;
            ResetMenuChain();
        }
        SCOPED_TRACE(testing::Message() << "menu " << m.menuId << " its last entry");
        OpenMenu(&g_MenuRoot, m.menuId, m.count - 1);
        game_.Frames(2);
        ASSERT_EQ(HelpMenus().size(), 1u);
        EXPECT_EQ(HelpMenus()[0]->window->code, m.category * 2048 + m.count - 1);
        ResetMenuChain();
    }
}

}  // namespace
}  // namespace qm
