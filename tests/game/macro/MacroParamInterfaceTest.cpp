/*
 * Checks how a stored macro parameter is turned into text and which choices its chooser offers. A
 * parameter's kind selects an interface object, and that object reads the 64-bit value as a list
 * index, a bit mask or an action number. The names come from the global catalogue tables, which
 * SetUp fills with a few known entries. Text is compared as CP932 bytes, and a value that names
 * nothing gives a placeholder or a sentence saying that nothing is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/catalogue/StatusData.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroParamInterface.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// The CP932 text, compared with CP932 literals.
std::string ValueText(std::int32_t kind, std::int64_t value) { return GetMacroParamInterface(kind).GetValueText(value); }

class MacroParamInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_PlayerJobTable[0].name = "戦士";
        g_PlayerJobTable[1].name = "魔法使い";
        const char* names[] = {"睡眠", "暴走", "混乱", "毒", "麻痺", "沈黙", "暗闇"};
        for (std::size_t s = 0; s < 7; ++s) g_StatusTable[s].text = names[s];
        g_StatusTable[32].text = "腕力↑";
        g_StatusTable[63].text = "最後";
    }

    test::CatalogueSnapshot catalogue_;
};

TEST_F(MacroParamInterfaceTest, KindsWithoutAnInterfaceGetNothing) {
    for (std::int32_t kind : {0, 9, 16, 99, -1}) {
        const CMPInterface& none = GetMacroParamInterface(kind);
        EXPECT_EQ(ValueText(kind, 3), "") << kind;
        EXPECT_TRUE(none.GetChoiceList().elements.empty()) << kind;
        none.OpenChooser(0);  // refuses: no menu
        EXPECT_EQ(g_MenuRoot.next, nullptr) << kind;
    }
    // An unknown kind such as 99 gets the very object of kind 0, while kind 9 has one of its own
    // that is just as empty. Code comparing addresses must not take them for the same.
    EXPECT_EQ(&GetMacroParamInterface(0), &GetMacroParamInterface(99));
    EXPECT_NE(&GetMacroParamInterface(0), &GetMacroParamInterface(9));
}

TEST_F(MacroParamInterfaceTest, ListKindsShowTheirChoiceAndAPlaceholderOutside) {
    struct Case {
        std::int32_t kind;
        std::int64_t value;
        const char* text;
    };
    // The rows take the ends of a list and the first value past them: zoom knows 0 to 10, so 11
    // gives the placeholder.
    const Case cases[] = {
        {kParamBookmark, 0, "お気に入り・ファイル１"},
        {kParamBookmark, 3, "前回の変更"},
        {kParamBookmark, 5, " - - - "},
        {kParamBookmarkToSave, 2, "お気に入り・ファイル３"},
        {kParamBookmarkToSave, 3, " - - - "},
        {kParamSwitch, 2, "切り替え"},
        {kParamSwitch, -1, " - - - "},
        {kParamZoom, 0, "０（最遠）"},
        {kParamZoom, 10, "１０（最近）"},
        {kParamZoom, 11, " - - - "},
        {kParamTime, 9, "２時間"},
        {kParamTime, 12, " - - - "},
        {kParamRatio, 0, "選択されていません"},
        {kParamRatio, 10, "＝100％"},
        {kParamRatio, 15, "＜50％"},
        {kParamRatio, 21, " - - - "},
        {kParamRatio, (1ll << 32) | 5, "≧50％"},  // the low 32 bits are the choice
        {kParamSchedule, 0, " - - - "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText(c.kind, c.value), c.text) << c.kind << " " << c.value << ": " << Cp932ToUtf8(ValueText(c.kind, c.value));

    EXPECT_EQ(GetMacroParamInterface(kParamBookmark).GetChoiceList().offered.size(), 4u);
    // One fewer than for loading: the fourth entry, the previous change, can be loaded but is not
    // offered as a place to save.
    EXPECT_EQ(GetMacroParamInterface(kParamBookmarkToSave).GetChoiceList().offered.size(), 3u);
    EXPECT_EQ(GetMacroParamInterface(kParamZoom).GetChoiceList().offered.size(), 11u);
    EXPECT_EQ(GetMacroParamInterface(kParamOption).GetChoiceList().offered.size(), 20u);
    EXPECT_EQ(GetMacroParamInterface(kParamOption).GetChoice(4).GetText(), g_OptionTable[4].GetText());
}

TEST_F(MacroParamInterfaceTest, MembersTextListsSlotsThenJobsUpToFive) {
    EXPECT_EQ(ValueText(kParamMembers, 0), "キャラクターが選択されていません");
    EXPECT_EQ(ValueText(kParamMembers, 1ll << 30), "キャラクターが選択されていません");
    // Six are picked, five slots and job 0. Five names are written and the dots stand for the
    // rest; exactly five, as in the next line, get no dots.
    EXPECT_EQ(ValueText(kParamMembers, 0b11111 | (1ll << 5)), "1番,2番,3番,4番,5番...");
    EXPECT_EQ(ValueText(kParamMembers, 0b11111), "1番,2番,3番,4番,5番");
    EXPECT_EQ(ValueText(kParamMembers, 0b00100 | (1ll << 5) | (1ll << 6)), "3番,戦士,魔法使い");
    // This kind holds a plain job index, not a mask: 1 is job 1, where the mask kind would read
    // slot 1.
    EXPECT_EQ(ValueText(kParamOneMember, 1), "魔法使い");
    EXPECT_EQ(ValueText(kParamOneMember, 25), " - - - ");
    EXPECT_EQ(ValueText(kParamOneMember, -1), " - - - ");
}

TEST_F(MacroParamInterfaceTest, StatusTextFollowsTheMaskLayout) {
    EXPECT_EQ(ValueText(kParamStatuses, 0), "ST異常が選択されていません");
    // Bit 3 is status 3, but bits 29 and 60 are statuses 32 and 63, three above the bit number.
    // Bit 61 has a fixed text without a table entry, and bit 62 counts as nothing chosen.
    EXPECT_EQ(ValueText(kParamStatuses, (1ll << 3) | (1ll << 29) | (1ll << 60) | (1ll << 61)),
              "毒,腕力↑,最後,特殊異常");
    EXPECT_EQ(ValueText(kParamStatuses, 0x7f), "睡眠,暴走,混乱,毒,麻痺...");
    EXPECT_EQ(ValueText(kParamStatuses, 1ll << 62), "ST異常が選択されていません");
}

TEST_F(MacroParamInterfaceTest, ActionTextNamesASkillOrAnItem) {
    g_ComSkillTable[0].text = "斬撃";
    CItemData potion;
    potion.text = "回復薬";
    // The stored value is the action number plus one, which keeps 0 free for no action. Value 1 is
    // therefore skill 0, and 573 is action 572, looked up in the item table under that same
    // number.
    g_ItemTable[572] = &potion;
    EXPECT_EQ(ValueText(kParamAction, 0), " - - - ");
    EXPECT_EQ(ValueText(kParamAction, -5), " - - - ");
    EXPECT_EQ(ValueText(kParamAction, 1), "斬撃");
    EXPECT_EQ(ValueText(kParamAction, 573), "回復薬");
    EXPECT_EQ(ValueText(kParamAction, 600), " - - - ");  // an item not in the table
    EXPECT_EQ(ValueText(kParamAction, 1ll << 40), " - - - ");
    EXPECT_EQ(ValueText(kParamAction, 2049), " - - - ");
}

TEST_F(MacroParamInterfaceTest, RatioOfTacticsOffersOnlyKnownChoicesButReadsTheWholeList) {
    const CMPInterface& hp = GetMacroParamInterface(kParamHpRatio);
    const CMPInterface& mp = GetMacroParamInterface(kParamMpRatio);
    EXPECT_EQ(hp.GetChoiceList().offered, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(ValueText(kParamHpRatio, 0), "選択されていません");

    // The help flags unlock the choices: HP choice n is flag 55 + n and MP choice n is flag 75 +
    // n, so flag 70 opens HP choice 15. Choice 0 needs no flag.
    g_GameRecord.helpFlags[56] = 1;  // "≧10％" of HP
    g_GameRecord.helpFlags[70] = 1;  // "＜50％" of HP
    g_GameRecord.helpFlags[76] = 1;  // "≧10％" of MP
    EXPECT_EQ(hp.GetChoiceList().offered, (std::vector<std::int32_t>{0, 1, 15}));
    EXPECT_EQ(mp.GetChoiceList().offered, (std::vector<std::int32_t>{0, 1}));
    // A stored choice is an index into the whole list, whatever is offered.
    EXPECT_EQ(ValueText(kParamMpRatio, 15), "＜50％");
    EXPECT_EQ(hp.GetChoiceList().elements.size(), 21u);
}

}  // namespace
}  // namespace qm
