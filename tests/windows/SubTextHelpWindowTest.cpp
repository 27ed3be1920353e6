// The help windows of skills and items: the level brought within 1..3, no
// entry for numbers outside their tables, the generated part only where the
// records give one, the class line of an item with a class mask.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/GameHarness.h"
#include "support/HelpFileFixtures.h"
#include "ui/HelpText.h"
#include "ui/HelpMenu.h"
#include "ui/MenuData.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {
namespace {

class SubTextHelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Start()); }
    static bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

    test::GameHarness game_;
};

TEST_F(SubTextHelpWindowTest, ACommandSkillShowsALevelOfOneToThree) {
    const struct {
        std::int32_t skill, level, code, shownLevel;
        bool described;
    } cases[] = {
        {191, 0, 191, 1, true}, {191, 7, 191, 3, true}, {191, 2, 191, 2, true},
        {-1, 2, -65535, 0, false}, {512, 1, -65535, 0, false},
    };
    for (const auto& c : cases) {
        CComSkillHelpWindow window;
        window.OpenCentered(true, false);
        window.SetEntry(c.skill, c.level);
        EXPECT_EQ(window.code, c.code) << c.skill;
        EXPECT_EQ(window.param, c.shownLevel) << c.skill;
        EXPECT_EQ(!window.subText.segments.empty(), c.described) << c.skill;
        if (c.described) {
            EXPECT_TRUE(StartsWith(window.subText.GetText(), "系統: 攻撃・技")) << c.skill;
        }
    }
    CComSkillHelpWindow none;
    none.SetEntry(-1, 1);
    EXPECT_STREQ(GetHelpRecord(none.code).GetText(), " - - - ");
}

TEST_F(SubTextHelpWindowTest, AnAutoSkillDescribesOnlyTheCommandSkillItGrants) {
    CAutoSkillHelpWindow grants;  // 109 grants command skill 290 at level 1
    grants.SetEntry(109, 1);
    EXPECT_EQ(grants.code, 2048 + 109);
    EXPECT_TRUE(StartsWith(grants.subText.GetText(), "系統: "));
    EXPECT_EQ(grants.subText.GetText().find("MP"), std::string::npos);  // no cost line

    CAutoSkillHelpWindow plain;  // 0 raises HP: its file text only
    plain.SetEntry(0, 2);
    EXPECT_EQ(plain.code, 2048);
    EXPECT_TRUE(plain.subText.segments.empty());

    // A number past the auto skills would land among the items' codes.
    CAutoSkillHelpWindow beyond;
    beyond.SetEntry(2048, 1);
    EXPECT_LT(beyond.code, 0);
    EXPECT_TRUE(beyond.subText.segments.empty());
}

TEST_F(SubTextHelpWindowTest, AnItemNamesItsClassesOnlyWithAClassMask) {
    CItemHelpWindow sword;  // the bronze sword: every class, attack 4.0, range 0 to 1
    sword.SetEntry(0, 0);
    EXPECT_EQ(sword.code, 4096);
    const std::string text = sword.subText.GetText();
    EXPECT_TRUE(StartsWith(text, "倍率 : 4.0　属性 : ")) << Cp932ToUtf8(text);
    EXPECT_NE(text.find("　射程 : 0 ～ 1"), std::string::npos) << Cp932ToUtf8(text);
    EXPECT_EQ(text.find("★"), std::string::npos);

    CWeaponData& weapon = g_WeaponTable[0];
    const std::int32_t saved = weapon.jobMask;
    for (const auto& [mask, head] : {std::pair<std::int32_t, const char*>{0x5, "★専用装備 : "},
                                     {static_cast<std::int32_t>(0xfffffffa), "★装備不可 : "}}) {
        weapon.jobMask = mask;
        CItemHelpWindow limited;
        limited.SetEntry(0, 0);
        EXPECT_TRUE(StartsWith(limited.subText.GetText(), head)) << Cp932ToUtf8(limited.subText.GetText());
    }
    weapon.jobMask = saved;

    CItemHelpWindow none;
    none.SetEntry(kNoItem, 3);
    EXPECT_LT(none.code, 0);
}

TEST_F(SubTextHelpWindowTest, TheHelpMenuOfACommandSkillShowsItsDescription) {
    CMenuData* menu = OpenMenu(&g_MenuRoot, kComSkillHelpMenuId, 191 + 2 * 4096);
    const auto* help = dynamic_cast<CHelpMenu*>(menu);
    ASSERT_NE(help, nullptr);
    const auto* window = dynamic_cast<const CComSkillHelpWindow*>(help->window.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->param, 2);
    EXPECT_FALSE(window->subText.segments.empty());
}

// A help file that puts the pen at the largest int: the windows sized by
// their texts, and the generated part laid out under the file's text, stay
// within the pen's limit plus their margins, or within the room an item's
// window is given to hold its texts.
TEST_F(SubTextHelpWindowTest, AFileThatMovesThePenFarAwaySizesWindowsSanely) {
    const char* entry = "heading\n<x2147483647>abc\n<y88888888888>abc\n*";
    ASSERT_TRUE(test::WriteHelpFile("data_r\\help_r\\basic00", entry));
    ASSERT_TRUE(test::WriteHelpFile("data_r\\help_r\\item00", entry));

    const auto* basic = dynamic_cast<CHelpMenu*>(OpenHelp(&g_MenuRoot, 5 * 2048 + 0, 0));
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->window->text.maxWidth, kHelpPenLimit);
    EXPECT_EQ(basic->window->width, kHelpPenLimit + 32);
    EXPECT_EQ(basic->window->height, kHelpPenLimit + 48);

    CItemHelpWindow sword;  // its equipment lines follow the file's text
    sword.SetEntry(0, 0);
    EXPECT_EQ(sword.text.height, kHelpPenLimit);
    EXPECT_FALSE(sword.subText.segments.empty());
    EXPECT_EQ(sword.subText.height, kHelpPenLimit);
    // Opened to hold its texts, it stops at the room it is given, centred.
    sword.OpenCenteredToHold({904, 668}, true, false);
    EXPECT_EQ(std::make_pair(sword.x, sword.y), std::make_pair(60.0, 50.0));
    EXPECT_EQ(std::make_pair(sword.width, sword.height), std::make_pair(904, 668));
}

}  // namespace
}  // namespace qm
