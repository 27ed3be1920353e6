// Retiring at the church and the roster's history cards, through the real
// frame driver: the retire chain up to the farewell (and the medal notice
// when the merit reaches it), the stock that cannot take back a member's
// equipment, the parameters each menu takes, the roster newest first with
// its card, the wheel split between the two lists, and the farewell's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/catalogue/ItemIds.h"
#include "game/modes/Mode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/MenuFactory.h"
#include "menus/church/RetireMenu.h"
#include "menus/church/RosterMenu.h"
#include "platform/KeyCodes.h"
#include "platform/Window.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;
using OpenedMenus = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Every menu made from now on, by id and parameter, whichever class builds it.
OpenedMenus g_retireOpened;

void LogMenusOpened() {
    g_retireOpened.clear();
    MenuChainLinks links;
    links.createMenu = [](std::int32_t id, std::int32_t param) {
        g_retireOpened.emplace_back(id, param);
        return CreateMenu(id, param);
    };
    links.modeFadeRunning = [] { return g_ModeChangeRequest.fadeCounter < kFadeLength; };
    SetMenuChainLinks(links);
}

CPersonalHistory& AddRosterEntry(const char* name, const char* secondName, std::int32_t job, std::int32_t born,
                                 std::int32_t joined, std::int32_t left, std::int32_t level) {
    auto& roster = g_GameRecord.roster;
    roster.emplace_back(name, static_cast<std::int32_t>(roster.size()), secondName, job, born, joined, level);
    roster.back().endYear = left;
    return roster.back();
}

template <class Menu>
Menu* Above(const CMenuData* menu) {
    return dynamic_cast<Menu*>(menu->next.get());
}

// The panel of slot `slot` in the retire menu, clicked at its middle.
void ClickRetirePanel(ListMenuRig& rig, int slot) { rig.ClickAt(150 + 240, 168 + 100 * slot + 50); }
// "はい" (row 0) of the question over slot `slot`: the list at (630, 168 + 100 slot).
void ClickYes(ListMenuRig& rig, int slot) { rig.ClickAt(630 + 60, 168 + 100 * slot + 16 + 16); }

TEST(RetireMenusTest, YesRetiresTheMemberClosesTheChainAndOpensTheFarewellAfterAnyMedal) {
    // At level 10, with no medal held, the bronze medal costs 60789 merit.
    const struct {
        std::int32_t merit;
        OpenedMenus opened;
        std::vector<int> sounds;
    } cases[] = {
        {60788, {{kRetireAfterMenuId, 1 * 2 + 0}}, {9, 42}},
        {60789, {{kGetOrderMenuId, 1 * 65536 + 1}, {kRetireAfterMenuId, 1 * 2 + 0}}, {9, 9, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.merit);
        ListMenuRig rig;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 1);
        g_GameRecord.jobUnlocked[0] = 1;
        g_GameRecord.roster[1].meritScore = c.merit;
        LogMenusOpened();
        CMenuData* retire = rig.Open(kRetireMenuId);
        ClickRetirePanel(rig, 1);
        auto* question = Above<CRetireYesNoMenu>(retire);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->slot(), 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        rig.game.Frames(7);
        g_retireOpened.clear();

        ClickYes(rig, 1);
        EXPECT_GE(retire->state, 1);
        EXPECT_GE(question->state, 1);
        EXPECT_EQ(g_GameRecord.party[1].inUse, 0);
        EXPECT_EQ(g_GameRecord.party[0].inUse, 1);
        EXPECT_EQ(g_retireOpened, c.opened);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);

        // The retire menu and its question go; the farewell stays on top
        // over the opener (the church) with the card of entry 1.
        rig.game.Frames(8);
        EXPECT_FALSE(rig.OnChain(retire));
        CMenuData* top = rig.opener;
        while (top->next != nullptr) top = top->next.get();
        const auto* farewell = dynamic_cast<const CRetireAfterMenu*>(top);
        ASSERT_NE(farewell, nullptr);
        EXPECT_FALSE(farewell->byAge());
        EXPECT_EQ(farewell->panel().ShownEntry(), 1);
    }
}

// The retire menu asks in its prompt at (100, 120); the question stands 48
// above the chosen panel (slot 2's at (150, 368)), the member's panel drawn
// again over the dimmed menu.
TEST(RetireMenusTest, ThePromptAndTheQuestionStandOverThePanels) {
    ListMenuRig rig;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), i);
    CMenuData* retire = rig.Open(kRetireMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* prompt = rig.game.device.FindText("引退させるキャラクターを選んでください。");
    ASSERT_NE(prompt, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(std::make_pair(prompt->x, prompt->y), std::make_pair(116, 136));
    ClickRetirePanel(rig, 2);
    ASSERT_NE(Above<CRetireYesNoMenu>(retire), nullptr);
    rig.game.Frames(7);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* question = rig.game.device.FindText("本当に引退させますか？");
    ASSERT_NE(question, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(std::make_pair(question->x, question->y), std::make_pair(166, 368 - 48 + 16));
    // The member's name, drawn by its panel again after the question.
    const std::string name = g_GameRecord.party[2].GetName();
    const auto names = rig.game.device.FindTexts(std::string_view(name));
    ASSERT_FALSE(names.empty());
    EXPECT_GT(names.back()->order, question->order);
    EXPECT_GT(names.back()->y, 368);
}

TEST(RetireMenusTest, AClickOnAnEmptyPanelOpensNothing) {
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    CMenuData* retire = rig.Open(kRetireMenuId);
    ClickRetirePanel(rig, 3);
    EXPECT_EQ(retire->next, nullptr);
    EXPECT_EQ(retire->state, 0);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    ClickRetirePanel(rig, 0);
    EXPECT_NE(Above<CRetireYesNoMenu>(retire), nullptr);
}

// The stock rule: the member's equipment goes back into the stock, so a
// count held at 999 refuses the retirement and nothing changes.
TEST(RetireMenusTest, AMemberWhoseEquipmentTheStockCannotTakeBackIsRefused) {
    const struct {
        std::int32_t stocked;
        bool refused;
        std::int32_t stockAfter;
    } cases[] = {{999, true, 999}, {998, false, 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stocked);
        ListMenuRig rig;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        const std::int32_t weapon = g_GameRecord.party[0].equipment.items[0];
        ASSERT_TRUE(IsItemId(weapon));
        SetStockCount(g_GameRecord, weapon, c.stocked);
        CMenuData* retire = rig.Open(kRetireMenuId);
        ClickRetirePanel(rig, 0);
        auto* question = Above<CRetireYesNoMenu>(retire);
        ASSERT_NE(question, nullptr);
        rig.game.Frames(7);
        rig.MenuSounds();

        ClickYes(rig, 0);
        EXPECT_EQ(g_GameRecord.party[0].inUse, c.refused ? 1 : 0);
        EXPECT_EQ(GetStoredCount(g_GameRecord, weapon), c.stockAfter);
        EXPECT_EQ(question->state >= 1, !c.refused);
        EXPECT_EQ(retire->state >= 1, !c.refused);
        if (c.refused) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_EQ(question->next, nullptr);
        }
    }
}

TEST(RetireMenusTest, EachMenuRefusesAParameterThatNamesNothing) {
    const struct {
        std::int32_t id, param;
        bool refused;
    } cases[] = {
        {kRetireYesNoMenuId, 0, false},  // slot 0 holds a member
        {kRetireYesNoMenuId, 2, true},   // an empty slot
        {kRetireYesNoMenuId, 5, true},
        {kRetireYesNoMenuId, -1, true},
        {kRetirePersonalHistoryMenuId, -1, false},  // no card
        {kRetirePersonalHistoryMenuId, 2, false},
        {kRetirePersonalHistoryMenuId, 3, true},  // three entries
        {kRetirePersonalHistoryMenuId, -2, true},
        {kRetireAfterMenuId, 0, false},
        {kRetireAfterMenuId, 5, false},  // entry 2 by age
        {kRetireAfterMenuId, 6, true},
        {kRetireAfterMenuId, -1, true},  // not entry 0: a negative word names nothing
        {kRetireAfterMenuId, 0x7fffffff, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.id << " param " << c.param);
        ListMenuRig rig;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 1, 20, false), 1);
        AddRosterEntry("ベル", "", 1, 985, 1001, 1002, 7);
        ASSERT_EQ(g_GameRecord.roster.size(), 3u);
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        rig.game.Frame();
        EXPECT_EQ(menu->state >= 1, c.refused);
        const std::vector<int> sounds = rig.MenuSounds();
        EXPECT_EQ(std::ranges::count(sounds, 11), c.refused ? 1 : 0);
    }
}

TEST(RetireMenusTest, AnEmptyRosterIsRefusedAndShowsNothing) {
    ListMenuRig rig;
    CMenuData* menu = OpenMenu(rig.opener, kPersonalHistoryMenuId, 0);
    ASSERT_NE(menu, nullptr);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    EXPECT_EQ(rig.game.device.FindText("No.1"), nullptr);
}

// Three adventurers: one who left in 1002, one still serving with a second
// name, the newest who fell in the year he joined.
void SeedThreeAdventurers() {
    AddRosterEntry("アルト", "", 0, 982, 1000, 1002, 17);
    AddRosterEntry("ベル", "疾風", 1, 985, 1001, -1, 23);
    RecordAchievement(AddRosterEntry("セラ", "", 2, 990, 1003, 1003, 5).results, kDiedAchievementId, 86400, 0);
}

// The text drawn on the card, whose interior starts at x 526, rather than
// in the roster's rows left of it (whose text boxes end before it).
const test::RecordedText* FindCardText(const test::RecordingGraphicsDevice& device, const char* text) {
    for (const test::RecordedText* drawn : device.FindTexts(std::string_view(text)))
        if (drawn->Right() > 526) return drawn;
    return nullptr;
}

TEST(RetireMenusTest, TheRosterListsTheNewestFirstAndItsCardFollowsTheHighlight) {
    ListMenuRig rig;
    SeedThreeAdventurers();
    auto* menu = static_cast<CPersonalHistoryMenu*>(rig.Open(kPersonalHistoryMenuId));
    const auto& rows = menu->roster().rows;
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(rows[row], &g_GameRecord.roster[2 - row]) << row;
    EXPECT_EQ(menu->panel().ShownEntry(), 2);
    EXPECT_EQ(menu->panel().RowCount(), 1);

    // The card at (510, 30): its interior from (526, 46).
    const struct {
        std::int32_t entry;
        std::vector<std::pair<const char*, std::pair<int, int>>> leftTexts;
        std::vector<const char*> absent;
    } shown[] = {
        {1,
         {{"ベル", {626, 46}}, {"・疾風", {746, 46}}, {"クラス：", {626, 76}}, {"最高レベル：", {826, 76}},
          {"在籍期間：", {626, 106}}, {"1001年", {706, 106}}, {"～", {766, 106}}, {"生年：", {866, 106}}},
         {"1002年"}},
        {0, {{"アルト", {626, 46}}, {"1000年", {706, 106}}, {"1002年", {786, 106}}}, {"・"}},
    };
    const struct {
        const char* level;
        const char* born;
    } rightTexts[] = {{"23", "985年"}, {"17", "982年"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(shown[i].entry);
        rig.game.Tap(Key::Down);
        EXPECT_EQ(menu->panel().ShownEntry(), shown[i].entry);
        EXPECT_EQ(menu->panel().RowCount(), 0);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto& device = rig.game.device;
        for (const auto& [text, at] : shown[i].leftTexts) {
            const auto* drawn = FindCardText(device, text);
            ASSERT_NE(drawn, nullptr) << text << "\n" << device.TextList();
            EXPECT_EQ(std::make_pair(drawn->x, drawn->y), at) << text;
        }
        // Nothing of it on the card (the roster rows left of it show the
        // second names their own way).
        for (const char* text : shown[i].absent) {
            for (const auto& drawn : device.Texts()) {
                if (drawn.x >= 526 && drawn.y < 30 + 128) {
                    EXPECT_EQ(drawn.bytes.find(text), std::string::npos) << drawn.utf8;
                }
            }
        }
        // Right-aligned to end at 436 in the interior.
        for (const char* text : {rightTexts[i].level, rightTexts[i].born}) {
            const auto* drawn = FindCardText(device, text);
            ASSERT_NE(drawn, nullptr) << text;
            EXPECT_EQ(drawn->Right(), 526 + 436) << text;
        }
    }
}

// The card's achievement list marks its selected row, the one Space opens
// the help of. The list stands under the card from x 510: its row boxes are
// 460 wide (500 less the scroll bar's 40) from x 526 and 32 high from y 176;
// the right key moves the mark one row down.
TEST(RetireMenusTest, TheCardsAchievementListMarksItsSelectedRow) {
    ListMenuRig rig;
    SeedThreeAdventurers();
    RecordAchievement(g_GameRecord.roster[2].results, 3, 86000, 4);  // a second row for the newest
    auto* menu = static_cast<CPersonalHistoryMenu*>(rig.Open(kPersonalHistoryMenuId));
    ASSERT_EQ(menu->panel().RowCount(), 2);
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        if (row == 1) rig.game.Tap(Key::Right);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto& device = rig.game.device;
        EXPECT_EQ(device.FillColoursAt(526, 176 + 32 * row, 460, 32), std::vector<Colour>{0x8080ffb0});
        EXPECT_TRUE(device.FillColoursAt(526, 176 + 32 * (1 - row), 460, 32).empty());
    }
}

void TurnWheelDown(ListMenuRig& rig, int x, int y) {
    rig.game.MoveMouse(x, y);
    rig.game.window.events.push_back({.type = WindowEventType::MouseWheel, .wheel = -120});
    rig.game.Frame();
}

// 25 adventurers fill more than the roster's 20 rows; the newest has 20
// achievements, more than the card's 16 rows.
TEST(RetireMenusTest, WhileTheCardHasRowsTheWheelScrollsTheListOnItsSideOf512) {
    const struct {
        const char* name;
        bool newestHasRows;
        int x;
        std::int32_t rosterTop, cardTop;
    } cases[] = {
        {"left of 512", true, 511, 1, 0},
        {"at 512", true, 512, 0, 1},
        {"no rows on the card", false, 700, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        for (int i = 0; i < 25; ++i) AddRosterEntry("ロウ", "", 0, 980, 1000, 1001, 3);
        if (c.newestHasRows)
            for (std::int32_t id = 0; id < 20; ++id) RecordAchievement(g_GameRecord.roster[24].results, id, id, 3);
        auto* menu = static_cast<CPersonalHistoryMenu*>(rig.Open(kPersonalHistoryMenuId));
        // Above both lists, so that no row comes under the pointer.
        TurnWheelDown(rig, c.x, 10);
        EXPECT_EQ(menu->roster().scrollTop, c.rosterTop);
        EXPECT_EQ(menu->panel().list().scrollTop, c.cardTop);
        EXPECT_EQ(menu->panel().ShownEntry(), 24);
    }
}

TEST(RetireMenusTest, TheFarewellNamesTheMemberAndHowHeLeftAndOnlyCancelClosesIt) {
    const struct {
        std::int32_t param;
        const char* text;
    } cases[] = {{1, "アルト が定年退職しました。"}, {0, "アルト が引退しました。"}, {3, "ベル が定年退職しました。"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        ListMenuRig rig;
        SeedThreeAdventurers();
        CMenuData* menu = rig.Open(kRetireAfterMenuId, c.param);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        // The notice stands 30 left of and 40 above the card at (262, 50).
        const auto* drawn = rig.game.device.FindText(std::string_view(c.text));
        ASSERT_NE(drawn, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(std::make_pair(drawn->x, drawn->y), std::make_pair(232 + 16, 10 + 16));

        rig.ClickAt(512, 100);
        rig.game.Tap(Key::Space);
        EXPECT_EQ(menu->state, 0);
        rig.game.Tap(test::kCancelKey);
        EXPECT_GE(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
    }
}

}  // namespace
}  // namespace qm
