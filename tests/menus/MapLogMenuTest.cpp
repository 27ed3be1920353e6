// The log screen through the frame driver: the map log's lines and their
// help, the two pages and their category list, and the battle totals.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/records/MapLogMenu.h"
#include "platform/KeyCodes.h"
#include "platform/Text.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr std::int32_t kLogShieldHelp = 0x1000 + 320;  // the item help of shield 320

// Roster cards 0..2 of classes 0..2.
void RosterOfThree() {
    g_GameRecord.roster.clear();
    g_GameRecord.roster.emplace_back("アルト", 0, "", 0, 980, 1000, 12);
    g_GameRecord.roster.emplace_back("ベルナ", 1, "", 1, 981, 1000, 12);
    g_GameRecord.roster.emplace_back("カイ", 2, "", 2, 982, 1000, 12);
}

// The battle `back` battles before the latest, the ring's index at 1 so that
// the older battles wrap round to its end.
CBattleTotals& RingBattle(int back) {
    g_GameRecord.battleTotalsIndex = 1;
    return g_GameRecord.battleTotals[static_cast<std::size_t>((1 - back + 8) % 8)];
}

// A battle of `frames` with `card` at `position` having dealt `dealt`.
void PutRingBattle(int back, std::int32_t frames, int position, std::int32_t card, std::int32_t dealt) {
    CBattleTotals& battle = RingBattle(back);
    ClearBattleTotals(battle);
    battle.frames = frames;
    for (BattleMemberTotals& slot : battle.member) slot.frames = frames;
    battle.member[static_cast<std::size_t>(position)].member = card;
    battle.member[static_cast<std::size_t>(position)].dealt = dealt;
}

std::vector<std::string> BattleRowTexts(const CListWindow& list) {
    std::vector<std::string> texts;
    for (const CElement* row : list.rows) texts.emplace_back(row->GetText());
    return texts;
}

CMapLogMenu& OpenMapLog(ListMenuRig& rig) { return *static_cast<CMapLogMenu*>(rig.Open(kMapLogMenuId)); }

// The totals page, drawn anew after the category moved right.
void ShowTotalsPage(ListMenuRig& rig) {
    rig.game.Tap(Key::Right);
    rig.game.Frames(7);
    rig.game.device.ClearRecord();
    rig.game.Frame();
}

TEST(MapLogMenuTest, TheBattleRowsStopAtTheFirstEmptyEntry) {
    const struct {
        const char* name;
        bool inBattle;
        int battles;  // the latest ones filled; then an empty entry, then one more battle
        std::vector<std::string> rows;
    } cases[] = {
        {"nothing fought", false, 0, {"最近のまとめ"}},
        {"three battles", false, 3, {"最近のまとめ", "直前の戦闘", "2 つ前の戦闘", "3 つ前の戦闘"}},
        {"in a battle", true, 1, {"現在の戦闘", "最近のまとめ", "直前の戦闘"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        RosterOfThree();
        for (int back = 0; back < 8; ++back) ClearBattleTotals(RingBattle(back));
        for (int back = 0; back < c.battles; ++back) PutRingBattle(back, 600, 0, 0, 10);
        PutRingBattle(c.battles + 1, 600, 0, 0, 10);  // beyond the empty entry: not shown
        g_MapMode.battleCounter = c.inBattle ? 5 : -40;
        const CMapLogMenu& menu = OpenMapLog(rig);
        EXPECT_EQ(BattleRowTexts(menu.battleList()), c.rows);
        EXPECT_EQ(menu.battleList().visibleRows, static_cast<std::int32_t>(c.rows.size()));
        EXPECT_EQ(menu.summary().frames, 600 * c.battles + (c.inBattle ? menu.TotalsOf(9)->frames : 0));
        ShowTotalsPage(rig);
        EXPECT_EQ(rig.game.device.FindText("最近の戦闘記録がありません。") != nullptr,
                  c.battles == 0 && !c.inBattle);
    }
}

// Positions are matched, not members: a member who moved from position 2 to
// 3 fills both summary slots, each with its own battle; a battle whose
// position 2 held someone else is left out of that slot.
TEST(MapLogMenuTest, TheSummaryAddsTheBattlesPositionByPosition) {
    ListMenuRig rig;
    RosterOfThree();
    PutRingBattle(0, 600, 2, 1, 100);
    PutRingBattle(1, 300, 3, 1, 50);
    PutRingBattle(2, 120, 2, 2, 7);
    ClearBattleTotals(RingBattle(3));
    g_MapMode.battleCounter = -40;
    const CMapLogMenu& menu = OpenMapLog(rig);
    const CBattleTotals& summary = menu.summary();
    EXPECT_EQ(summary.frames, 1020);
    EXPECT_EQ(summary.member[2].member, 1);
    EXPECT_EQ(summary.member[2].dealt, 100);
    EXPECT_EQ(summary.member[2].frames, 600) << "only the battle its member fought there";
    EXPECT_EQ(summary.member[3].frames, 300);
    EXPECT_EQ(summary.member[3].member, 1);
    EXPECT_EQ(summary.member[3].dealt, 50);
    EXPECT_EQ(summary.member[0].member, -1);
    ShowTotalsPage(rig);
    EXPECT_EQ(rig.game.device.FindTexts("ベルナ").size(), 10u) << "two slots in each of the five blocks";
    EXPECT_EQ(rig.game.device.FindText("カイ"), nullptr);
}

// The page of one battle: the length, a total beyond the cap shown as the cap
// with its rate from the full value, the largest hit with or without a
// source, and the bad states.
TEST(MapLogMenuTest, ABattlesPageShowsItsFiguresUnderTheMembersNames) {
    ListMenuRig rig;
    RosterOfThree();
    PutRingBattle(0, 600, 0, 0, 123456789);
    BattleMemberTotals& second = RingBattle(0).member[1];
    second.member = 2;
    second.taken = 90;
    second.maxTaken = 40;
    second.maxTakenEnemy = -1;
    second.maxTakenAction = -1;
    ClearBattleTotals(RingBattle(1));
    g_MapMode.battleCounter = -40;
    OpenMapLog(rig);
    rig.game.Tap(Key::Right);
    rig.game.Tap(Key::Down);  // "直前の戦闘"
    rig.game.Frames(7);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto& device = rig.game.device;
    for (const std::string text : {"10 秒", "99999999 pt", "12345678 pt/s", "アルト", "カイ", "90 pt", "9 pt/s",
                                   "? ? ?", "---"}) {
        EXPECT_NE(device.FindText(text), nullptr) << text;
    }
    EXPECT_NE(device.FindText(g_PlayerJobTable[2].GetText()), nullptr) << "the card's class";
    EXPECT_EQ(device.FindText("9999999 pt/s"), nullptr) << "the rate is not taken from the cap";
    EXPECT_EQ(device.FindText("-"), nullptr) << "a hit of no known action names none";
    EXPECT_EQ(device.FindText("ベルナ"), nullptr);
}


// Where each left-aligned text reading `words` was drawn, in draw order (the
// painters' figures and brackets are right-aligned).
std::vector<std::pair<int, int>> TotalsTextPlaces(const test::RecordingGraphicsDevice& device, const char* words) {
    std::vector<std::pair<int, int>> places;
    for (const test::RecordedText* text : device.FindTexts(words))
        if ((text->format & TextFormat::Right) == 0) places.emplace_back(text->x, text->y);
    return places;
}

// The five blocks of the totals page, worked by hand in screen pixels: the
// view takes the log list's place (202, 20), so its interior starts at
// (218, 36). A block at y has its title at (22, y), its bullet at (10, y - 1)
// and its member rows from y + 20, 18 apart; card 0 stands at position 0 (a
// faint band on the even row), card 1 at position 1 (no band), the other
// three positions are empty (a dark band).
TEST(MapLogMenuTest, TheTotalsBlocksStandAtTheirPlacesWithTheirRowsUnderThem) {
    ListMenuRig rig;
    RosterOfThree();
    PutRingBattle(0, 600, 0, 0, 10);
    RingBattle(0).member[1].member = 1;
    ClearBattleTotals(RingBattle(1));
    g_MapMode.battleCounter = -40;
    OpenMapLog(rig);
    ShowTotalsPage(rig);  // the summary, which holds the one battle
    const auto& device = rig.game.device;
    const struct {
        const char* title;
        int y;      // the block's top in the interior
        int width;  // the painter's
    } blocks[] = {
        {"与えたダメージ", 30, 660}, {"回復したＨＰ", 160, 660}, {"受けたダメージ", 290, 480},
        {"最大被ダメージ", 420, 660}, {"発生した悪性異常", 550, 660},
    };
    constexpr Colour kAccent = 0xffb08040, kFaint = 0x20000000, kDark = 0x60000000;
    std::vector<std::pair<int, int>> firstNumbers, secondNumbers, firstNames, secondNames, opens, closes;
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.title);
        const test::RecordedText* title = device.FindText(b.title);
        ASSERT_NE(title, nullptr) << device.TextList();
        EXPECT_EQ(title->slot, 0);
        EXPECT_EQ(std::pair(title->x, title->y), std::pair(240, 36 + b.y));
        EXPECT_EQ(device.FillColoursAt(228, 36 + b.y - 1, 8, 17), std::vector<Colour>{kAccent}) << "the bullet";
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const int r = 36 + b.y + 20 + 18 * i;
            EXPECT_EQ(device.FillColoursAt(240, r + 15, b.width, 2), std::vector<Colour>{kAccent}) << "the rule";
            const std::vector<Colour> band = device.FillColoursAt(240, r - 1, b.width, 16);
            EXPECT_EQ(band, i == 0 ? std::vector<Colour>{kFaint} : i == 1 ? std::vector<Colour>{} : std::vector<Colour>{kDark});
        }
        const int r0 = 36 + b.y + 20, r1 = r0 + 18;
        firstNumbers.emplace_back(240, r0);
        secondNumbers.emplace_back(240, r1);
        firstNames.emplace_back(254, r0);
        secondNames.emplace_back(254, r1);
        opens.insert(opens.end(), {{367, r0}, {367, r1}});
        closes.insert(closes.end(), {{440, r0}, {440, r1}});
    }
    EXPECT_EQ(TotalsTextPlaces(device, "1:"), firstNumbers);
    EXPECT_EQ(TotalsTextPlaces(device, "2:"), secondNumbers);
    EXPECT_EQ(TotalsTextPlaces(device, "アルト"), firstNames);
    EXPECT_EQ(TotalsTextPlaces(device, "ベルナ"), secondNames);
    EXPECT_EQ(TotalsTextPlaces(device, "("), opens);
    EXPECT_EQ(TotalsTextPlaces(device, ")"), closes);
    for (const test::RecordedText* text : device.FindTexts("アルト")) EXPECT_EQ(text->slot, 2);
    const std::vector<const test::RecordedText*> firstClass = device.FindTexts(g_PlayerJobTable[0].GetText());
    ASSERT_EQ(firstClass.size(), 5u);
    for (std::size_t b = 0; b < firstClass.size(); ++b)
        EXPECT_EQ(std::pair(firstClass[b]->x, firstClass[b]->y), std::pair(372, 36 + blocks[b].y + 20));
    // The headings of the three blocks that have them, 4 below the block's
    // top: "合計" ends 90 left of x 458, counted from the interior's right
    // edge (720 - 24 - 368 = 328 in, screen x 546).
    std::vector<std::pair<int, int>> totals;
    for (const test::RecordedText* text : device.FindTexts("合計")) totals.emplace_back(text->Right(), text->y);
    EXPECT_EQ(totals, (std::vector<std::pair<int, int>>{{546, 70}, {546, 200}, {546, 330}}));
}

TEST(MapLogMenuTest, ALineOpensTheHelpItNamesAndALineWithoutOneIsRefused) {
    ListMenuRig rig;
    g_MapMode.log.Clear();
    g_MapMode.log.Add("盾を拾った", 0xffffffff, kLogShieldHelp, 0, 0);
    g_MapMode.log.Add("戦闘開始", 0xffffffff, -1, 0, 0);  // the newest, highlighted at first
    OpenMapLog(rig);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(rig.menu->next, nullptr);

    rig.ClickAt(202 + 720 - 10, 20 + 20);  // the right inset
    EXPECT_EQ(rig.menu->next, nullptr);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    rig.ClickAt(202 + 40, 20 + 20);  // the oldest line, at the top
    const auto* help = dynamic_cast<const CHelpMenu*>(rig.menu->next.get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menuId, kItemHelpMenuId);
    EXPECT_EQ(help->param, 320);
}

// Left and right step the category and play the page's opening again; the
// pointer does not move it; a frame's input goes to the page shown when the
// frame began.
TEST(MapLogMenuTest, TheCategoryStepsByLeftAndRightOnly) {
    ListMenuRig rig;
    g_MapMode.log.Clear();
    g_MapMode.log.Add("一", 0xffffffff, -1, 0, 0);
    g_MapMode.log.Add("二", 0xffffffff, -1, 0, 0);
    g_MapMode.battleCounter = -40;
    const CMapLogMenu& menu = OpenMapLog(rig);
    rig.game.MoveMouse(10 + 60, 10 + 16 + 32 + 10);  // over "バトル計"
    EXPECT_EQ(menu.categoryList().selection, 0);
    EXPECT_EQ(menu.logList().selection, 1);

    rig.game.KeyDown(Key::Right);
    rig.game.KeyDown(Key::Down);
    rig.game.Frame();
    rig.game.KeyUp(Key::Right);
    rig.game.KeyUp(Key::Down);
    EXPECT_EQ(menu.categoryList().selection, 1);
    EXPECT_EQ(menu.logList().selection, 0) << "the log page was shown when the frame began";
    EXPECT_EQ(menu.battleList().selection, 0);
    EXPECT_LT(menu.battleList().frame, CPlaneWindow::kOpenFrame);
    EXPECT_LT(menu.totalsView().frame, CPlaneWindow::kOpenFrame);
    EXPECT_EQ(menu.logList().frame, CPlaneWindow::kOpenFrame);
    rig.game.Frames(7);
    rig.game.Tap(Key::Left);
    EXPECT_EQ(menu.categoryList().selection, 0);
    EXPECT_LT(menu.logList().frame, CPlaneWindow::kOpenFrame);
    rig.game.Tap(Key::Left);
    EXPECT_EQ(menu.categoryList().selection, 1) << "left from the first wraps to the last";
}

}  // namespace
}  // namespace qm
