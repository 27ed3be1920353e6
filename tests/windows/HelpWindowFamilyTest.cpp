// The help windows of single categories: the codes each takes, what the
// status window generates, the achievement window's state, the class and
// item-detail windows' panels and sizes, and which window each help menu
// builds. Then the shops' comparison window for one item.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/catalogue/Achievement.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "support/GameHarness.h"
#include "ui/HelpCategories.h"
#include "ui/HelpMenu.h"
#include "ui/HelpWindow.h"
#include "ui/MenuData.h"
#include "windows/AchievementHelpWindow.h"
#include "windows/HelpWindowMakers.h"
#include "windows/ItemDetailHelpWindow.h"
#include "windows/JobHelpWindow.h"
#include "windows/MacroHelpWindow.h"
#include "windows/PartyTabBar.h"
#include "windows/SimpleCompareWindow.h"
#include "windows/StatusHelpWindow.h"
#include "windows/TacticsHelpWindow.h"

namespace qm {
namespace {

class HelpWindowFamilyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Start()); }

    test::GameHarness game_;
};

TEST_F(HelpWindowFamilyTest, AStatusNamesItsKindAndATellingDuration) {
    CStatusData& status = g_StatusTable[3];
    const CStatusData saved = status;
    const struct {
        std::uint32_t flags;
        std::int32_t duration;
        const char* line;
    } cases[] = {
        {0x00, 30, "★<hb45>悪性異常</>　　標準効果時間: 30s"},
        {0x21, 9999, "★<hb46>良性異常</>"},  // lasts until removed: no duration
        {0x02, 0, "★<hb47>特殊異常</>"},
        {0x02, 9998, "★<hb47>特殊異常</>　　標準効果時間: 9998s"},
    };
    for (const auto& c : cases) {
        status.statusFlags = c.flags;
        status.duration = c.duration;
        EXPECT_EQ(Cp932ToUtf8(StatusKindLine(3)), Cp932ToUtf8(c.line)) << c.flags << " " << c.duration;
    }
    status.duration = 30;
    status.statusFlags = 0;
    CStatusHelpWindow window;
    window.SetStatus(3);
    EXPECT_EQ(window.code, 4 * 2048 + 3);
    EXPECT_EQ(window.param, -256);
    EXPECT_EQ(window.active, 1);
    EXPECT_GE(window.width, 350);
    EXPECT_EQ(window.height, window.text.height + 40);
    EXPECT_EQ(Cp932ToUtf8(window.subText.GetText()).rfind(Cp932ToUtf8("★悪性異常"), 0), 0u);
    status = saved;

    CStatusHelpWindow none;
    none.SetStatus(96);  // past the statuses
    EXPECT_LT(none.code, 0);
    EXPECT_TRUE(none.subText.segments.empty());
}

TEST_F(HelpWindowFamilyTest, TacticsWindowsTakeTheirCategorysEntries) {
    const struct {
        bool control;
        std::int32_t number, code;
    } cases[] = {{false, 5, 12293}, {true, 3, 20483}, {false, -1, -1}, {true, -7, -1}};
    for (const auto& c : cases) {
        CTacticsHelpWindow tactic;
        CTactCtrlHelpWindow control;
        CHelpWindow& window = c.control ? static_cast<CHelpWindow&>(control) : tactic;
        window.SetEntry(c.number, 0);
        if (c.code < 0)
            EXPECT_LT(window.code, 0) << c.number;  // stays negative after the category's base
        else
            EXPECT_EQ(window.code, c.code) << c.number;
        EXPECT_EQ(window.GetDefaultSize().height, 300);
    }
}

TEST_F(HelpWindowFamilyTest, AnAchievementKnowsWhetherItIsHeldAndWhetherItIsSecret) {
    std::int32_t numbered = -1;
    for (const CAchievementData& record : g_AchievementTable)
        if (record.id >= 0 && !record.IsCreditedById() && numbered < 0) numbered = record.id;
    ASSERT_GE(numbered, 0);
    CAchievementHelpWindow window;
    window.OpenCentered(true, false);
    EXPECT_EQ(window.x, 262);  // (1024 - 500) / 2
    EXPECT_EQ(window.y, 284);  // (768 - 200) / 2
    window.SetEntry(numbered, 0);
    EXPECT_EQ(window.code, 9 * 2048 + numbered);
    EXPECT_EQ(window.obtained, 0);
    EXPECT_EQ(window.secret, 0);

    AchievementEntry& entry = g_GameRecord.achievements[numbered];
    entry.clock.Set(43200 * 2 + 60);
    entry.value.Set(4);
    window.SetEntry(numbered, 0);
    EXPECT_EQ(window.obtained, 1);
    EXPECT_EQ(window.obtainedClock, 86460);
    EXPECT_EQ(window.obtainedVillageLevel, 4);

    window.SetEntry(kDiedAchievementId, 0);
    EXPECT_EQ(window.secret, 1);
    window.SetEntry(-1, 0);
    EXPECT_LT(window.code, 0);
    EXPECT_EQ(window.record, nullptr);
}

TEST_F(HelpWindowFamilyTest, TheClassWindowBuildsAMemberOfTheClassAtTheLevel) {
    CJobHelpWindow window;
    window.SetEntry(0, 12);
    EXPECT_EQ(window.code, 3 * 2048);
    EXPECT_EQ(window.preview->JobNumber(), 0);
    EXPECT_EQ(window.preview->level.Get(), 12);
    EXPECT_EQ(window.GetDefaultSize().width, 630);
    EXPECT_EQ(window.GetDefaultSize().height, 490);
    window.showSkillLists = 1;
    EXPECT_EQ(window.GetDefaultSize().height, 720);
    // Its figures are the member's, before and after alike.
    using namespace StatRowIndex;
    EXPECT_EQ(window.figures.rows[kMaxHp].after, window.preview->CompareMaxHp());
    EXPECT_EQ(window.figures.rows[kMaxHp].before, window.figures.rows[kMaxHp].after);
    EXPECT_EQ(window.figures.rows[kAttackRate].shown, 0);
    // The kinds it wears are the set bits of its mask.
    const std::uint32_t mask = static_cast<std::uint32_t>(g_PlayerJobTable[0].equipmentMask);
    for (int kind : window.equipmentIcons) EXPECT_NE((mask >> kind) & 1u, 0u) << kind;

    g_GameRecord.village.level.Set(7);
    window.SetEntry(0, 0);  // no level: the village's
    EXPECT_EQ(window.preview->level.Get(), 7);
    window.SetEntry(60, 1);
    EXPECT_LT(window.code, 0);
    EXPECT_EQ(window.job, -1);
}

TEST_F(HelpWindowFamilyTest, AMaterialListsOnlyTheEnemiesSeenDroppingIt) {
    constexpr std::int32_t kMaterial = 684;
    std::size_t dropper = g_EnemyJobTable.size();
    for (std::size_t kind = 0; kind < g_EnemyJobTable.size() && dropper == g_EnemyJobTable.size(); ++kind)
        if (g_EnemyJobTable[kind].normalDrop == kMaterial) dropper = kind;
    ASSERT_LT(dropper, g_EnemyJobTable.size());

    CItemDetailHelpWindow unseen;
    unseen.SetEntry(kMaterial, 1);
    EXPECT_EQ(Cp932ToUtf8(unseen.first.heading), Cp932ToUtf8("ドロップする敵"));
    ASSERT_EQ(unseen.first.rows.size(), 1u);  // " ? ? ? "
    EXPECT_STREQ(unseen.first.rows[0].record->GetText(), " ? ? ? ");
    EXPECT_EQ(unseen.first.shownRows, 2);
    EXPECT_EQ(Cp932ToUtf8(unseen.second.heading), Cp932ToUtf8("用途"));
    EXPECT_EQ(unseen.GetDefaultSize().width, 700);

    g_GameRecord.enemyInfo[dropper].Set(13);  // its first drop revealed
    CItemDetailHelpWindow seen;
    seen.SetEntry(kMaterial, 1);
    ASSERT_FALSE(seen.first.rows.empty());
    EXPECT_EQ(seen.first.rows[0].record, &g_EnemyJobTable[dropper]);
    EXPECT_EQ(seen.first.rows[0].mark, 13);
}

// The kinds a map sets down (type 3) are no droppers to hunt: with every
// drop of every kind known, material 684 names kind 0 (id 32, its normal
// drop) first, but neither kind 3 (id 35) nor kind 348 (id 380), placed
// kinds that carry it in all three drops.
TEST_F(HelpWindowFamilyTest, AMaterialsDropListLeavesOutThePlacedKinds) {
    for (CEnemyOpenData& known : g_GameRecord.enemyInfo)
        for (const std::int32_t piece : {13, 14, 15}) known.Set(piece);
    CItemDetailHelpWindow window;
    window.SetEntry(684, 1);
    ASSERT_FALSE(window.first.rows.empty());
    EXPECT_EQ(window.first.rows[0].record, &g_EnemyJobTable[0]);
    for (const auto& row : window.first.rows) {
        EXPECT_NE(row.record, &g_EnemyJobTable[3]);
        EXPECT_NE(row.record, &g_EnemyJobTable[348]);
    }
}

// A crop's making panel names the production level its grade asks for:
// 573 (薬草) grade 0, 576 (神秘のキノコ) grade 3.
TEST_F(HelpWindowFamilyTest, ACropsMakingPanelNamesTheLevelOfItsGrade) {
    for (const auto& [item, heading] : {std::pair{573, "作成　　要求 Lv.0"}, std::pair{576, "作成　　要求 Lv.3"}}) {
        CItemDetailHelpWindow window;
        window.SetEntry(item, 0);
        EXPECT_EQ(Cp932ToUtf8(window.first.heading), Cp932ToUtf8(heading)) << item;
    }
}

TEST_F(HelpWindowFamilyTest, MadeItemsShowWhatMakingAndUpgradingTake) {
    CItemDetailHelpWindow sword;  // the bronze sword: made and upgraded at the smith
    sword.SetEntry(0, 0);
    ASSERT_TRUE(sword.first.shown);
    EXPECT_EQ(sword.first.rows.size() + (sword.first.note.empty() ? 0 : 1) > 0, true);
    EXPECT_TRUE(sword.second.shown);
    EXPECT_EQ(sword.GetDefaultSize().width, 700);
    // The panels are taller than the bare 80: the first panel, 96 and a second with its gap.
    EXPECT_GE(sword.GetDefaultSize().height, sword.first.Height() + 96 + 16 + sword.second.Height());

    CItemDetailHelpWindow first;  // the first usable item has no panels and stays narrow
    first.SetEntry(kFirstUseItemId, 0);
    EXPECT_FALSE(first.first.shown);
    EXPECT_EQ(first.GetDefaultSize().width, 350);

    CItemDetailHelpWindow none;
    none.SetEntry(kNoItem, 0);
    EXPECT_EQ(none.GetDefaultSize().width, 350);
    EXPECT_EQ(none.GetDefaultSize().height, 350);
}

TEST_F(HelpWindowFamilyTest, EachHelpMenuBuildsItsCategorysWindow) {
    const auto windowOf = [](std::int32_t menuId, std::int32_t param) -> const CHelpWindow* {
        const auto* menu = dynamic_cast<const CHelpMenu*>(OpenMenu(&g_MenuRoot, menuId, param));
        return menu != nullptr ? menu->window.get() : nullptr;
    };
    EXPECT_NE(dynamic_cast<const CItemDetailHelpWindow*>(windowOf(kItemHelpMenuId, 0)), nullptr);
    EXPECT_NE(dynamic_cast<const CJobHelpWindow*>(windowOf(kJobHelpMenuId, 2)), nullptr);
    const auto* status = dynamic_cast<const CStatusHelpWindow*>(windowOf(kStatusHelpMenuId, 5));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->code, 4 * 2048 + 5);
    EXPECT_NE(dynamic_cast<const CTacticsHelpWindow*>(windowOf(kTacticsHelpMenuId, 1)), nullptr);
    EXPECT_NE(dynamic_cast<const CTactCtrlHelpWindow*>(windowOf(kTacticsControlHelpMenuId, 1)), nullptr);
    EXPECT_NE(dynamic_cast<const CAchievementHelpWindow*>(windowOf(kAchievementHelpMenuId, 1)), nullptr);
    // The class window opens centred at its own size.
    const CHelpWindow* job = windowOf(kJobHelpMenuId, 0);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->x, 197);  // (1024 - 630) / 2
    EXPECT_EQ(job->y, 139);  // (768 - 490) / 2
    // The item window is laid out before it opens, so a wide one stays on the screen.
    const CHelpWindow* item = windowOf(kItemHelpMenuId, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->width, 700);
    EXPECT_EQ(item->x, 162);  // (1024 - 700) / 2
}

TEST_F(HelpWindowFamilyTest, TheItemMenuValueCountsRoomInStockAgainstWornCopies) {
    EXPECT_EQ(GetItemHelpParam(kFirstMaterialId), 1);
    EXPECT_EQ(GetItemHelpParam(900), 1);
    for (auto& member : g_GameRecord.party) member.inUse = 0;
    g_GameRecord.stock[5].Set(0);
    EXPECT_EQ(GetItemHelpParam(5), 8);  // nobody wears it
}

// The macro editors' help: function and schedule rows are the titles of
// their categories' entries, and the window takes the editors' numbers.
TEST_F(HelpWindowFamilyTest, MacroAndScheduleEntriesAreTitledByTheirRows) {
    const struct {
        std::int32_t code;
        const char* title;
    } titles[] = {
        {24576 + 2, "装備の変更"}, {24576 + 9, "一時停止"},
        {26624 + 1, "エリアチェンジしたとき"}, {26624 + 11, "ステータス異常になったとき"},
        {24576 + 16, " - - - "},  // past the category's entries
    };
    for (const auto& t : titles)
        EXPECT_EQ(Cp932ToUtf8(GetHelpRecord(t.code).GetText()), Cp932ToUtf8(t.title)) << t.code;

    const struct {
        std::int32_t number, code;
    } entries[] = {{2, 24578}, {5 + 2048, 26629}, {-1, -1}, {2 * 2048, -1}};
    for (const auto& e : entries) {
        CMacroHelpWindow window;
        window.OpenCentered(true, false);
        window.SetEntry(e.number, 0);
        EXPECT_EQ(window.code < 0 ? -1 : window.code, e.code) << e.number;
        EXPECT_EQ(window.width, 350);
        EXPECT_EQ(window.height, 450);
        EXPECT_FALSE(window.HasDetailLink());
        EXPECT_TRUE(window.HasTitle());
    }
}

// A help window's title is its entry's row. A plain row (a setting's name)
// reads in the font's own colour, black, on the window's pale body; an item's
// row keeps its own name colour and shows its icon as it is.
TEST_F(HelpWindowFamilyTest, APlainTitleReadsInTheFontsColourAnItemsKeepsItsLook) {
    const std::int32_t kMusicVolumeSetting = 0x5800, kBronzeSword = 4096 + 2;
    g_GameRecord.obtainedFlags[2] = 1;
    g_GameRecord.newItemMarks[2] = 0;
    if (g_ItemIconTexture == nullptr)
        AddTexture(g_ItemIconTexture, game_.device.CreateTexture(256, 512, {}), "items", 256, 512, false, 0);
    CHelpWindow window;
    window.OpenAtSize(100, 100, 350, 280, false, false);
    window.frame = CPlaneWindow::kOpenFrame;
    const auto drawTitle = [&](std::int32_t code) {
        window.SetEntry(code, 0);
        game_.device.ClearRecord();
        window.Draw(0);
        EndTextBatch();
    };

    drawTitle(kMusicVolumeSetting);
    const test::RecordedText* setting = game_.device.FindText("BGM音量");
    ASSERT_NE(setting, nullptr) << game_.device.TextList();
    EXPECT_EQ(setting->colour, 0xff000000u);

    drawTitle(kBronzeSword);
    const test::RecordedText* item = game_.device.FindText(g_ItemTable[2]->text);
    ASSERT_NE(item, nullptr) << game_.device.TextList();
    EXPECT_EQ(item->colour, 0xff000000u);
    ASSERT_NE(g_ItemIconTexture, nullptr);
    const std::vector<test::RecordedQuad> icons = game_.device.QuadsWith(g_ItemIconTexture->texture);
    ASSERT_FALSE(icons.empty());
    for (const test::RecordedQuad& icon : icons) EXPECT_EQ(icon.colours.topLeft, 0xffffffffu) << icon;
}

TEST(SimpleCompareStatTest, TheComparedParameterFollowsTheItemsKind) {
    const struct {
        std::uint32_t kinds;
        std::int32_t stat;
    } cases[] = {{0x1, 2},    {0x80, 2},    {0x100, 3},   {0x800, 3},  {0x2000, 3},
                 {0x4000, 4}, {0x8000, 5},  {0x10000, 6}, {0x20000, 2}, {0x1000, -1}, {0x101, 2}};
    for (const auto& c : cases) EXPECT_EQ(CompareStatOfKinds(c.kinds), c.stat) << std::hex << c.kinds;
}

class SimpleCompareWindowTest : public HelpWindowFamilyTest {};

TEST_F(SimpleCompareWindowTest, NoItemGreysEveryMemberAndChoosesNoParameter) {
    g_GameRecord.party[0].CreateNew(0, 0, 10, 18, -1);
    CSimpleCompareWindow window;
    window.Open(100, 100);
    EXPECT_EQ(window.inParty[0], 1);
    window.SetItem(kNoItem, false);
    EXPECT_EQ(window.chosenStat, -1);
    EXPECT_TRUE(window.RowGreyed(0));
    EXPECT_EQ(window.DifferenceOf(0).text, "");
    window.SetItem(kFirstMaterialId, false);  // not equipment
    EXPECT_EQ(window.item, nullptr);
}

TEST_F(SimpleCompareWindowTest, AWornWeaponShowsNoChangeAndTheNextStageIsValuedHigher) {
    CPlayerCharacter& member = g_GameRecord.party[0];
    ASSERT_TRUE(member.CreateNew(0, 0, 10, 18, -1));
    const std::int32_t worn = member.equipment.items[0];
    ASSERT_GE(worn, 0);
    ASSERT_LT(worn, kWeaponCount);
    CSimpleCompareWindow window;
    window.Open(100, 100);
    window.SetItem(worn, false);
    EXPECT_EQ(window.chosenStat, 2);
    EXPECT_EQ(window.equipped[0], 1);
    EXPECT_FALSE(window.RowGreyed(0));
    EXPECT_EQ(window.DifferenceOf(0).text, "+0.0");
    EXPECT_EQ(window.DifferenceOf(0).colour, 0xff008000u);

    const auto& weapon = g_WeaponTable[static_cast<std::size_t>(worn)];
    if (weapon.stages.size() > 1 && weapon.stages[1].mainValue > weapon.stages[0].mainValue) {
        window.SetItem(worn, true);
        EXPECT_EQ(window.DifferenceOf(0).colour, 0xffff0000u);  // the upgraded blade hits harder
        EXPECT_EQ(window.DifferenceOf(0).text[0], '+');
    }
    EXPECT_EQ(g_GameRecord.previewedUpgradeItem, -1);  // only for the time of the comparison
}

// The window's texts end at their distances from the interior's right edge
// (x + 190 - 8): the parameter's name 20 pixels before it, "装備中" 70 and the
// difference 10. Each text is told by its colour and its font's cell height
// (slot 0: 15, slot 2: 13); every glyph of the fixed-metric font is one quad.
TEST_F(SimpleCompareWindowTest, TextsEndAtTheirDistancesFromTheInteriorsRightEdge) {
    CPlayerCharacter& member = g_GameRecord.party[0];
    ASSERT_TRUE(member.CreateNew(0, 0, 10, 18, -1));
    const std::int32_t worn = member.equipment.items[0];
    ASSERT_GE(worn, 0);
    ASSERT_LT(worn, kWeaponCount);
    constexpr int kX = 100, kY = 100;
    constexpr int kInteriorRight = kX + 16 + 190 - 24;
    CSimpleCompareWindow window;
    window.Open(kX, kY);
    window.frame = CPlaneWindow::kOpenFrame;
    window.SetItem(worn, false);

    game_.device.ClearRecord();
    window.Draw(0xffffffff);
    EndTextBatch();
    struct Run {
        int glyphs = 0, right = -1;
    };
    std::map<std::pair<Colour, int>, Run> runs;  // by colour and cell height
    for (const auto* draw : game_.device.Draws()) {
        if (draw->texture == 0) continue;
        for (std::size_t first = 0; first + 6 <= draw->vertices.size(); first += 6) {
            float left = draw->vertices[first].x, right = left, top = draw->vertices[first].y, bottom = top;
            for (std::size_t v = first; v < first + 6; ++v) {
                left = std::min(left, draw->vertices[v].x);
                right = std::max(right, draw->vertices[v].x);
                top = std::min(top, draw->vertices[v].y);
                bottom = std::max(bottom, draw->vertices[v].y);
            }
            Run& run = runs[{draw->vertices[first].colour, static_cast<int>(bottom - top + 0.5f)}];
            ++run.glyphs;
            run.right = std::max(run.right, static_cast<int>(right + 0.5f));
        }
    }
    const Run name = runs[{0xff000000, 15}], wornMark = runs[{0xff008000, 13}], difference = runs[{0xff008000, 15}];
    EXPECT_EQ(name.glyphs, 4);  // "攻撃倍率" whole
    EXPECT_EQ(name.right, kInteriorRight - 20);
    EXPECT_EQ(wornMark.glyphs, 3);  // "装備中"
    EXPECT_EQ(wornMark.right, kInteriorRight - 70);
    EXPECT_EQ(difference.glyphs, 4);  // "+0.0"
    EXPECT_EQ(difference.right, kInteriorRight - 10);
}

TEST_F(HelpWindowFamilyTest, ThePartyTabBarComparesItsCurrentMember) {
    for (auto& member : g_GameRecord.party) member.inUse = 0;
    g_GameRecord.party[2].CreateNew(2, 0, 10, 18, -1);
    g_GameRecord.party[4].CreateNew(4, 1, 5, 18, -1);
    CPartyTabBar bar;
    ASSERT_TRUE(bar.Open(0, false));
    EXPECT_EQ(bar.comparePanel.character, &g_GameRecord.party[2]);
    EXPECT_EQ(bar.comparePanel.width, 270);
    EXPECT_EQ(bar.comparePanel.height, 400);
    bar.SelectMember(4);
    EXPECT_EQ(bar.comparePanel.character, &g_GameRecord.party[4]);
    EXPECT_EQ(bar.comparePanel.table.rows[StatRowIndex::kMaxHp].before, g_GameRecord.party[4].CompareMaxHp());
    bar.Close();
}

}  // namespace
}  // namespace qm
