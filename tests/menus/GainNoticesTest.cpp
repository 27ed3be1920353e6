// The notices of gains: the new tactics and enemy information the map's
// commands gathered (read and emptied as the notice opens), the legendary
// item over its jingle, and the secret art of a class.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "MapScriptRun.h"
#include "menus/events/EnemyInfoNotice.h"
#include "menus/events/GainNotices.h"
#include "menus/status/EnemyStatusMenu.h"
#include "platform/KeyCodes.h"
#include "support/TextInk.h"
#include "sound/GameSound.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// A map with nobody on it sends the party home: one member keeps the map running.
void JoinAWarrior() { ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0); }

const test::RecordingGraphicsDevice& DrawNoticeFrame(ListMenuRig& rig) {
    rig.game.device.ClearRecord();
    rig.game.Frame();
    return rig.game.device;
}

// --- new tactics -------------------------------------------------------------------------

TEST(GainNoticesTest, TheTacticsNoticeTakesTheFirstSixtyFourAndEmptiesTheList) {
    ListMenuRig rig;
    g_MapMode.tacticsNotices.clear();
    for (std::int32_t id = 0; id < 70; ++id) g_MapMode.tacticsNotices.push_back(id);
    auto* notice = static_cast<CGetTacticsMenu*>(OpenMenu(rig.opener, kGetTacticsMenuId, 0));
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{15, 9}));
    EXPECT_EQ(notice->List().RowCount(), 64);
    EXPECT_EQ(notice->Ids().back(), 63);
    EXPECT_TRUE(g_MapMode.tacticsNotices.empty());
}

// A decided row opens the help of its condition (12288 + id) or of its
// control (id + 18480: control 2003 is entry 3 of the controls' help).
TEST(GainNoticesTest, TheTacticsOfAScriptAreListedAndTheirHelpOpens) {
    ListMenuRig rig;
    JoinAWarrior();
    g_GameRecord.helpFlags.fill(0);
    g_GameRecord.eventFlags.fill(0);
    test::RunScriptOnMap(rig, "GetTactics 7\nGetTactics 2003\nGetTacticsMenu\n");
    auto* notice = dynamic_cast<CGetTacticsMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Ids(), (std::vector<std::int32_t>{7, 2003}));
    EXPECT_TRUE(g_MapMode.tacticsNotices.empty());
    rig.game.Frames(7);
    const struct {
        int row;
        std::int32_t helpMenu, entry;
    } rows[] = {{0, kTacticsHelpMenuId, 7}, {1, kTacticsControlHelpMenuId, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        rig.ClickAt(352 + 40, 148 + 16 + 32 * r.row + 10);
        const auto* help = dynamic_cast<const CHelpMenu*>(notice->next.get());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->menuId, r.helpMenu);
        EXPECT_EQ(help->param, r.entry);
        CloseAllMenus(notice);
        rig.game.Frames(8);
    }
    const test::RecordingGraphicsDevice& device = DrawNoticeFrame(rig);
    EXPECT_NE(device.FindText("新しい作戦を習得しました！"), nullptr) << device.TextList();
}

// --- legendary item --------------------------------------------------------------------

TEST(GainNoticesTest, TheLegendNoticeWaitsThirtyFramesAndGivesTheMusicBack) {
    g_MusicVolumeOption = 100;
    const struct {
        const char* name;
        int closingFrame;  // of the notice's own count
        std::int32_t countdownAfter;  // three frames after the close
    } cases[] = {
        {"after 100 frames: 450 - 100", 100, 350 - 3},
        {"after 440 frames: never under 21", 440, 21 - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        g_BgmState = CBgmState{};
        g_BgmState.currentTrack = 7;
        CMenuData* notice = OpenMenu(rig.opener, kLegendItemMenuId, 300);
        EXPECT_EQ(g_BgmState.currentTrack, 0);
        EXPECT_TRUE(g_JingleLock);
        // The cancel pressed in its 30th frame is not taken.
        rig.game.Frames(29);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{4, 9}));
        rig.game.Tap(test::kCancelKey);
        EXPECT_EQ(notice->state, 0);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
        // The tap took four frames: 33 so far.
        rig.game.Frames(c.closingFrame - 34);
        rig.game.Tap(test::kCancelKey);
        EXPECT_GE(notice->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        EXPECT_EQ(g_BgmState.currentTrack, 7);
        EXPECT_EQ(g_BgmState.countdown, c.countdownAfter);
        EXPECT_FALSE(g_JingleLock);
    }
}

TEST(GainNoticesTest, TheLegendTitleFollowsTheItemsId) {
    const struct {
        std::int32_t item;
        const char* title;
    } cases[] = {
        {0, "伝説の武器を手に入れた！"},          {223, "伝説の武器を手に入れた！"},
        {224, "伝説の防具を手に入れた！"},        {319, "伝説の防具を手に入れた！"},
        {320, "伝説のアクセサリーを手に入れた！"}, {603, "伝説のアクセサリーを手に入れた！"},
        {604, "貴重品を手に入れた！"},            {1023, "貴重品を手に入れた！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ListMenuRig rig;
        rig.Open(kLegendItemMenuId, c.item);
        const test::RecordingGraphicsDevice& device = DrawNoticeFrame(rig);
        EXPECT_NE(device.FindText(c.title), nullptr) << device.TextList();
        g_JingleLock = false;
    }
}

// The legendary item's help window holds what it shows: item 205's weapon
// line ends with its range " : 0 ～ 10" past the interior of a window of the
// default 350 x 350, and its last line, of added effects, ends with "即死"
// far below it. Both are drawn, and every text of the notice stands whole.
TEST(GainNoticesTest, TheLegendNoticesHelpHoldsWhatItShows) {
    ListMenuRig rig;
    const auto* notice = static_cast<const CLegendItemMenu*>(rig.Open(kLegendItemMenuId, 205));
    rig.game.Frames(10);
    const test::RecordingGraphicsDevice& device = DrawNoticeFrame(rig);
    const CItemHelpWindow& help = notice->help();
    for (const char8_t* last : {u8" : 0 ～ 10", u8"即死"}) {
        const test::RecordedText* text = device.FindText(std::u8string_view(last));
        ASSERT_NE(text, nullptr) << reinterpret_cast<const char*>(last) << "\n" << device.TextList();
        // Inside the window, not drawn past its edges.
        const test::InkBox ink = test::InkOf(*text);
        EXPECT_LE(ink.right, help.x + help.width) << *text;
        EXPECT_LE(ink.bottom, help.y + help.height) << *text;
    }
    for (const test::RecordedText& text : device.Texts()) EXPECT_FALSE(test::Clipped(text)) << text;
    g_JingleLock = false;
}

TEST(GainNoticesTest, TheLegendNoticeTakesOnlyAnItemId) {
    for (const std::int32_t item : {-1, 1024, 2048}) {
        SCOPED_TRACE(item);
        ListMenuRig rig;
        test::ExpectParameterAnswer(rig, kLegendItemMenuId, item, false);
        EXPECT_FALSE(g_JingleLock);
    }
}

// --- secret art ---------------------------------------------------------------------------

TEST(GainNoticesTest, TheSecretArtNoticeNamesTheClassAndShowsTheSkill) {
    ListMenuRig rig;
    auto* notice = static_cast<CEsotericLearnMenu*>(OpenMenu(rig.opener, kEsotericLearnMenuId, 200 * 65536 + 3));
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{5, 9}));
    EXPECT_EQ(notice->job(), 3);
    EXPECT_EQ(notice->skill(), 200);
    rig.game.Frames(7);
    const std::string title = std::string(g_PlayerJobTable[3].GetText()) + " の奥義を習得した！";
    const test::RecordingGraphicsDevice& device = DrawNoticeFrame(rig);
    EXPECT_NE(device.FindText(title), nullptr) << device.TextList();
}

TEST(GainNoticesTest, TheSecretArtNoticeTakesAClassAndASkillOfTheTables) {
    const struct {
        std::int32_t param;
        bool opens;
    } cases[] = {
        {0, true},                           // class 0, skill 0
        {511 * 65536 + 31, true},            // the last command skill, the last class
        {(2048 + 319) * 65536 + 5, true},    // the last auto skill
        {32, false},                         // class 32
        {512 * 65536, false},                // between the command and the auto skills
        {(2048 + 320) * 65536, false},       // past the auto skills
        {-65536 + 3, false},                 // skill -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        ListMenuRig rig;
        if (!c.opens) {
            test::ExpectParameterAnswer(rig, kEsotericLearnMenuId, c.param, false);
            continue;
        }
        // A notice taken plays its jingle (5) as it opens.
        const CMenuData* notice = OpenMenu(rig.opener, kEsotericLearnMenuId, c.param);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{5, 9}));
        EXPECT_EQ(notice->state, 0);
    }
}

// Closing looks for the next class whose art waits: class 0's item in stock
// teaches its art and opens its notice.
TEST(GainNoticesTest, ClosingTheSecretArtNoticeOpensTheNextOneWaiting) {
    ListMenuRig rig;
    auto& levels = g_GameRecord.skillLevels[0];
    constexpr std::size_t kSecretEntry = 24;  // class 0's art
    ASSERT_GT(levels.size(), kSecretEntry);
    levels[kSecretEntry].Set(0);
    SetStockCount(g_GameRecord, kFirstEsotericItem, 1);
    CMenuData* notice = rig.Open(kEsotericLearnMenuId, 200 * 65536 + 3);
    rig.game.Tap(test::kCancelKey);
    EXPECT_GE(notice->state, 1);
    const auto* next = dynamic_cast<const CEsotericLearnMenu*>(notice->next.get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->job(), 0);
    EXPECT_EQ(GetStockCount(g_GameRecord, kFirstEsotericItem), 0);
    EXPECT_EQ(static_cast<int>(levels[kSecretEntry].Get()), 1);
}

// --- enemy information -------------------------------------------------------------------

// Enemy 0 (id 32, the blue slime): 50 HP, drops 684 (ミントゼリー), 320
// (スライムシールド) and 685 (紅の核晶), blunt efficacy 75 %, found in
// region 1 (騎士の村 クレンドル) for piece 1025.
TEST(GainNoticesTest, EachEnemyInformationRowNamesThePieceAndWhatItSays) {
    const struct {
        std::int32_t enemy, piece;
        const char* name;
        const char* label;
        const char* value;
    } cases[] = {
        {0, 0, "ブルースライム", "最大HP", "50"},
        {0, 5, "ブルースライム", "未実装だよ！悪いか！", ""},
        {0, 13, "ブルースライム", "通常ドロップ", "ミントゼリー"},
        {0, 14, "ブルースライム", "特殊ドロップ", "スライムシールド"},
        {0, 15, "ブルースライム", "レアドロップ", "紅の核晶"},
        {0, 18, "ブルースライム", "攻撃属性", ""},
        {0, 19, "ブルースライム", "属性有効度・斬", "100％"},
        {0, 21, "ブルースライム", "属性有効度・打", "75％"},
        {0, 50, "ブルースライム", "", ""},
        {0, 150, "ブルースライム", "", ""},
        {0, 1025, "ブルースライム", "出現地域", "騎士の村 クレンドル"},
        // Its first tactics slot: condition 292, target 1, skill 67.
        {0, 119, "ブルースライム", "作戦・1", "「30％の確率で」「敵に」「溶解液」"},
        // The special drop wants a kill by magic (type 46, kinds 2); it
        // appears with no condition (type 2).
        {0, 16, "ブルースライム", "特殊ドロップ条件", "魔法でトドメを刺す"},
        {0, 17, "ブルースライム", "出現条件", "無条件"},
        {0, 55, "ブルースライム", "追加効果・睡眠", "0％"},
        // Outside the table: an empty row, never an index.
        {0, 199, "", "", ""},
        {0, 1023, "", "", ""},
        {0, 1072, "", "", ""},
        {0, -1, "", "", ""},
        {352, 0, "", "", ""},
        {-1, 0, "", "", ""},
    };
    ListMenuRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemy << ", " << c.piece);
        CEnemyInfoElement row;
        row.Set(c.enemy, c.piece);
        EXPECT_EQ(row.name(), c.name);
        EXPECT_EQ(row.label(), c.label);
        EXPECT_EQ(row.value(), c.value);
    }
}

TEST(GainNoticesTest, TheEnemyInformationOfAScriptIsListedAndItsHelpOpens) {
    ListMenuRig rig;
    JoinAWarrior();
    g_GameRecord.enemyInfo.fill({});
    test::RunScriptOnMap(rig, "GetEInfo 0, 0\nGetEInfo 1, 13\nGetEInfoMenu\n");
    auto* notice = dynamic_cast<CGetEnemyInfoMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->Rows().size(), 2u);
    EXPECT_EQ(notice->Rows()[1].enemyNumber(), 1);
    EXPECT_EQ(notice->Rows()[1].piece(), 13);
    EXPECT_TRUE(g_MapMode.enemyInfoNotices.empty());
    rig.game.Frames(7);
    const test::RecordingGraphicsDevice& device = DrawNoticeFrame(rig);
    EXPECT_NE(device.FindText("新しい敵情報を入手しました！"), nullptr) << device.TextList();
    const test::RecordedText* label = device.FindText("最大HP");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 112 + 16 + 200 + 6);
    rig.ClickAt(112 + 40, 148 + 16 + 32 + 10);  // the second row: enemy 1
    EXPECT_NE(dynamic_cast<const CEnemyStatusMenu*>(notice->next.get()), nullptr);
}

}  // namespace
}  // namespace qm
