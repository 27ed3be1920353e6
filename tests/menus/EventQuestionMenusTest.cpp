// The questions an event script or the map asks through menus: the choices
// (95), the demanded items (93), leaving members behind at a move point (4),
// and the boss rematch (101). The scripts run on a real map and go on where
// the menu's answer sends them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "MapScriptRun.h"
#include "menus/events/AbandonMenu.h"
#include "menus/events/DemandItemMenu.h"
#include "menus/events/OldBossMenu.h"
#include "menus/events/SelectEventMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"
#include "windows/CharaDataWindowMenu.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr std::int32_t kDemanded = 604;  // the first material

std::int32_t EventFlag(std::size_t n) { return g_GameRecord.eventVariables[n]; }

// The script on a map with a member in the party (an empty party would be
// sent home at once).
void RunQuestionScript(ListMenuRig& rig, const std::string& source) {
    ASSERT_GE(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    RunScriptOnMap(rig, source);
}

// Lets the answered menu close and the script's new thread run.
void FramesUntilMenusClosed(ListMenuRig& rig) {
    for (int i = 0; i < 20 && g_MenuRoot.next != nullptr; ++i) rig.game.Frame();
    rig.game.Frames(3);
}

// `count` choices, choice k (from 1) storing k into Flag[1], then the
// question with `cancelRow`.
std::string ChoiceScript(int count, int cancelRow) {
    std::string script;
    for (int k = 1; k <= count; ++k) script += "SelectAdd \"choice\", c" + std::to_string(k) + "\n";
    script += "Select \"which?\", " + std::to_string(cancelRow) + "\nEnd\n";
    for (int k = 1; k <= count; ++k) script += "c" + std::to_string(k) + ": Store Flag[1], " + std::to_string(k) + "\nEnd\n";
    return script;
}

TEST(EventQuestionMenusTest, TheChoicesStandAboveTheMiddleByTheirRowsUpToSixteen) {
    const struct {
        int choices;
        std::int32_t shown, questionY, listY;
    } cases[] = {
        {20, 16, 28, 76},  // 284 - 16 x 16, 332 - 16 x 16
        {1, 1, 268, 316},
        {3, 3, 236, 284},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices);
        ListMenuRig rig;
        RunQuestionScript(rig, ChoiceScript(c.choices, 0));
        const auto* menu = dynamic_cast<const CSelectEventMenu*>(g_MenuRoot.next.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(g_MapMode.eventChoices.empty()) << "read and emptied as it opened";
        EXPECT_EQ(menu->list().RowCount(), c.choices);
        EXPECT_EQ(menu->list().visibleRows, c.shown);
        EXPECT_EQ(menu->question().y, c.questionY);
        EXPECT_EQ(menu->list().y, c.listY);
        EXPECT_EQ(menu->question().x, 392);
        EXPECT_EQ(menu->list().width, 240);
    }
}

// The script goes on at the chosen choice's command; a cancel takes the
// cancel row's, and a cancel row past the choices the last choice's.
TEST(EventQuestionMenusTest, TheScriptGoesOnAtTheChosenOrTheCancelRowsCommand) {
    const struct {
        const char* name;
        int choices, cancelRow;
        bool cancel;
        int downSteps;  // the highlight moved down before Space
        std::int32_t flag;
        int sound;
    } cases[] = {
        {"second row", 3, 0, false, 1, 2, 9},
        {"cancel row 1", 3, 1, true, 0, 2, 10},
        {"cancel row 99", 3, 99, true, 0, 3, 10},
        {"cancel row -1", 3, -1, true, 0, 3, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        RunQuestionScript(rig, ChoiceScript(c.choices, c.cancelRow));
        ASSERT_NE(dynamic_cast<const CSelectEventMenu*>(g_MenuRoot.next.get()), nullptr);
        rig.game.Frames(8);
        rig.game.MoveMouse(10, 10);
        for (int i = 0; i < c.downSteps; ++i) rig.game.Tap(Key::Down);
        rig.MenuSounds();
        rig.game.Tap(c.cancel ? test::kCancelKey : Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{c.sound});
        FramesUntilMenusClosed(rig);
        EXPECT_EQ(g_MenuRoot.next, nullptr);
        EXPECT_EQ(EventFlag(1), c.flag);
    }
}

TEST(EventQuestionMenusTest, AQuestionWithoutChoicesIsRefusedAndItsThreadEnds) {
    ListMenuRig rig;
    RunQuestionScript(rig, "Select \"which?\", 0\nStore Flag[2], 1\nEnd\n");
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    EXPECT_TRUE(g_MapMode.eventChoices.empty());
    FramesUntilMenusClosed(rig);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_EQ(g_MapMode.inputLock & kLockSelect, 0u);
    EXPECT_EQ(EventFlag(1), 0);
}

// The demand script: handed over, the script goes on at "given" (Flag[1]);
// not, at the command after the menu (Flag[2]).
std::string DemandScript(const std::string& demands) {
    return demands + "DemandItemMenu given\nStore Flag[2], 1\nEnd\ngiven: Store Flag[1], 1\nEnd\n";
}

// "はい" is the list's first row, highlighted from the start; "いいえ" one down.
void AnswerDemand(ListMenuRig& rig, bool yes) {
    rig.game.Frames(8);
    rig.game.MoveMouse(10, 10);
    if (!yes) rig.game.Tap(Key::Down);
    rig.MenuSounds();
    rig.game.Tap(Key::Space);
}

TEST(EventQuestionMenusTest, DemandedItemsAreTakenOnlyWhenTheStockHoldsEveryRow) {
    const struct {
        const char* name;
        const char* demands;
        std::int32_t held;  // of item 604; items 605.. held 9 each
        bool handedOver;
        std::int32_t left;  // of item 604
    } cases[] = {
        {"held", "DemandItem 604, 5\n", 5, true, 0},
        {"short", "DemandItem 604, 5\n", 4, false, 4},
        // Named twice, the counts add up: 6 are needed.
        {"named twice", "DemandItem 604, 3\nDemandItem 604, 3\n", 5, false, 5},
        // The eleventh row counts too.
        {"eleven rows",
         "DemandItem 605, 1\nDemandItem 606, 1\nDemandItem 607, 1\nDemandItem 608, 1\nDemandItem 609, 1\n"
         "DemandItem 610, 1\nDemandItem 611, 1\nDemandItem 612, 1\nDemandItem 613, 1\nDemandItem 614, 1\n"
         "DemandItem 604, 2\n",
         1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        SetStockCount(g_GameRecord, kDemanded, c.held);
        for (std::int32_t item = 605; item <= 614; ++item) SetStockCount(g_GameRecord, item, 9);
        RunQuestionScript(rig, DemandScript(c.demands));
        auto* menu = dynamic_cast<CDemandItemMenu*>(g_MenuRoot.next.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(g_MapMode.demandedItems.empty()) << "read and emptied as it opened";
        AnswerDemand(rig, true);
        EXPECT_EQ(GetStockCount(g_GameRecord, kDemanded), c.left);
        if (c.handedOver) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
        } else {
            // Refused: the menu stays with its warning for 120 frames, and
            // "いいえ" answers.
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_EQ(menu->state, 0);
            EXPECT_GT(menu->refusalTimer(), 0);
            EXPECT_LE(menu->refusalTimer(), CDemandItemMenu::kRefusalFrames);
            AnswerDemand(rig, false);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        }
        FramesUntilMenusClosed(rig);
        EXPECT_EQ(g_MenuRoot.next, nullptr);
        EXPECT_EQ(EventFlag(1), c.handedOver ? 1 : 0);
        EXPECT_EQ(EventFlag(2), c.handedOver ? 0 : 1);
    }
}

TEST(EventQuestionMenusTest, TheRefusalWarningShowsForOneHundredAndTwentyFrames) {
    ListMenuRig rig;
    SetStockCount(g_GameRecord, kDemanded, 0);
    RunQuestionScript(rig, DemandScript("DemandItem 604, 1\n"));
    auto* menu = dynamic_cast<CDemandItemMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(menu, nullptr);
    rig.game.Frames(8);
    rig.game.MoveMouse(10, 10);
    rig.game.KeyDown(Key::Space);
    rig.game.Frame();
    rig.game.KeyUp(Key::Space);
    EXPECT_EQ(menu->refusalTimer(), 120);
    rig.game.Frames(119);
    EXPECT_EQ(menu->refusalTimer(), 1) << "still warning";
    rig.game.Frame();
    EXPECT_EQ(menu->refusalTimer(), 0) << "the question again";
}

// The bag's material goes into the stock before the check when all of it
// fits; an entry that would pass 999 stays in the bag, refused with 11.
TEST(EventQuestionMenusTest, AMaterialInTheBagJoinsTheStockBeforeTheCheckWhenAllOfItFits) {
    const struct {
        std::int32_t stock, bag;
        std::vector<int> openingSounds;
        std::int32_t stockAfter, bagAfter;  // after handing over 5
    } cases[] = {
        {0, 5, {9}, 0, 0},
        {995, 10, {11, 9}, 990, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        ListMenuRig rig;
        RunQuestionScript(rig, "End\n");
        SetStockCount(g_GameRecord, kDemanded, c.stock);
        g_GameRecord.spoilsBag.Clear();
        g_GameRecord.spoilsBag.Add(kDemanded, c.bag);
        rig.MenuSounds();
        g_MapMode.demandedItems = {{kDemanded, 5}};
        ASSERT_NE(OpenMenu(&g_MenuRoot, kDemandItemMenuId, 0x00050004), nullptr);
        EXPECT_EQ(rig.MenuSounds(), c.openingSounds);
        AnswerDemand(rig, true);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
        EXPECT_EQ(GetStoredCount(g_GameRecord, kDemanded), c.stockAfter);
        EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kDemanded), c.bagAfter);
    }
}

TEST(EventQuestionMenusTest, ADemandWithMinusOneInTheHighHalfEndsTheThreadWhenDeclined) {
    EXPECT_EQ(DemandItemResumeIndex(static_cast<std::int32_t>(0xFFFF0003u), false), -1);
    ListMenuRig rig;
    // Commands 0..3: declined with the high half 0xFFFF nothing runs; handed
    // over the low half 3 would store Flag[1].
    RunQuestionScript(rig, "End\nStore Flag[2], 1\nEnd\nStore Flag[1], 1\nEnd\n");
    g_MapMode.demandedItems = {{kDemanded, 1}};
    ASSERT_NE(OpenMenu(&g_MenuRoot, kDemandItemMenuId, static_cast<std::int32_t>(0xFFFF0003u)), nullptr);
    AnswerDemand(rig, false);
    FramesUntilMenusClosed(rig);
    EXPECT_EQ(EventFlag(1), 0);
    EXPECT_EQ(EventFlag(2), 0);
}

// Three members; the map asks with bits 0 and 2 (not arrived) and bit 6
// (slot 1 goes on).
constexpr std::int32_t kTwoLeftOneGoesOn = 0x1 | 0x4 | 0x40;

void ThreeMembers() {
    for (int i = 0; i < 3; ++i) ASSERT_GE(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
}

TEST(EventQuestionMenusTest, GoingOnWithoutTheLeftBehindCountsExactlyThemDead) {
    ListMenuRig rig;
    ThreeMembers();
    auto* menu = dynamic_cast<CAbandonMenu*>(rig.Open(kAbandonMenuId, kTwoLeftOneGoesOn));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->LeftBehind(0));
    EXPECT_FALSE(menu->LeftBehind(1));
    EXPECT_TRUE(menu->LeftBehind(2));
    EXPECT_EQ(g_PartyTabPanels[0].targetY, 240);
    EXPECT_EQ(g_PartyTabPanels[2].targetY, 340);
    EXPECT_EQ(g_PartyTabPanels[0].targetX, 360);
    rig.game.MoveMouse(10, 10);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(g_GameRecord.party[0].hp.Get(), 0);
    EXPECT_GT(g_GameRecord.party[1].hp.Get(), 0);
    EXPECT_EQ(g_GameRecord.party[2].hp.Get(), 0);
}

// The members left behind show on their panels with their own values: the
// ground they stood on is dropped and their values computed again; the
// member who goes on keeps its ground.
TEST(EventQuestionMenusTest, TheLeftBehindShowTheirOwnValuesWithoutTheGround) {
    ListMenuRig rig;
    ThreeMembers();
    const std::int32_t plain = g_GameRecord.party[0].CompareEvasion();
    // The first ground of the table that changes a member's evasion.
    std::int32_t ground = -1;
    for (std::int32_t kind = 0; kind < kFieldKindCount && ground < 0; ++kind) {
        g_GameRecord.party[0].terrainKind = kind;
        g_GameRecord.party[0].ComputeBaseParams(false);
        if (g_GameRecord.party[0].CompareEvasion() != plain) ground = kind;
    }
    ASSERT_GE(ground, 0);
    for (CPlayerCharacter& member : g_GameRecord.party) {
        if (member.inUse == 0) continue;
        member.terrainKind = ground;
        member.ComputeBaseParams(false);
        ASSERT_NE(member.CompareEvasion(), plain);
    }
    // As the question opens, before a frame of the map under it runs.
    ASSERT_NE(OpenMenu(rig.opener, kAbandonMenuId, kTwoLeftOneGoesOn), nullptr);
    for (const std::size_t slot : {0u, 2u}) {
        EXPECT_EQ(g_GameRecord.party[slot].terrainKind, -1) << slot;
        EXPECT_EQ(g_GameRecord.party[slot].CompareEvasion(), plain) << slot;
    }
    EXPECT_EQ(g_GameRecord.party[1].terrainKind, ground);
    EXPECT_NE(g_GameRecord.party[1].CompareEvasion(), plain);
}

TEST(EventQuestionMenusTest, AbandoningIsNotAskedWhenNobodyGoesOnOrNobodyIsLeftBehind) {
    const struct {
        const char* name;
        std::int32_t param;
    } cases[] = {
        {"nobody goes on", 0x1 | 0x4},
        {"only an empty slot goes on", 0x1 | (1 << 9)},  // slot 4 holds nobody
        {"nobody left behind", 0x40},
        {"only an empty slot left behind", 0x10 | 0x40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        ThreeMembers();
        test::ExpectParameterAnswer(rig, kAbandonMenuId, c.param, false);
        for (std::size_t slot = 0; slot < 3; ++slot) {
            EXPECT_GT(g_GameRecord.party[slot].hp.Get(), 0);
        }
    }
}

TEST(EventQuestionMenusTest, ABossChosenForARematchIsPlacedInTheArena) {
    ListMenuRig rig;
    for (CEnemyOpenData& info : g_GameRecord.enemyInfo) info.defeatCount = 0;
    // Enemy id 200 is enemy number 168.
    g_EnemyJobTable[168].appearance.type = kAppearBoss;
    g_EnemyJobTable[168].id = 200;
    g_GameRecord.enemyInfo[168].defeatCount = 1;
    auto* menu = dynamic_cast<COldBossMenu*>(rig.Open(kOldBossMenuId));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->bosses().size(), 1u);
    rig.game.MoveMouse(10, 10);
    rig.game.KeyDown(Key::Space);
    rig.game.Frame();
    rig.game.KeyUp(Key::Space);
    EXPECT_EQ(g_PendingBossEnemy, 168);
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, 589);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    g_PendingBossEnemy = -1;
}

TEST(EventQuestionMenusTest, OnlyBossKindsDefeatedAtLeastOnceAreOffered) {
    ListMenuRig rig;
    for (CEnemyOpenData& info : g_GameRecord.enemyInfo) info.defeatCount = 0;
    const struct {
        std::size_t number;
        std::int32_t type, id, kills;
    } kinds[] = {
        {10, kAppearBoss, 42, 1},        // offered
        {11, kAppearGeneral, 43, 3},     // offered
        {12, kAppearFinalBoss, 44, 1},   // offered
        {13, kAppearOrdinary, 45, 5},    // no boss
        {14, kAppearBoss, 46, 0},        // never defeated
        {15, kAppearBoss, -1, 2},        // a record never filled
    };
    for (const auto& k : kinds) {
        g_EnemyJobTable[k.number].appearance.type = k.type;
        g_EnemyJobTable[k.number].id = k.id;
        g_GameRecord.enemyInfo[k.number].defeatCount = k.kills;
    }
    std::vector<std::int32_t> ids;
    for (const CEnemyJobData* kind : DefeatedBosses())
        if (kind->id >= 42 && kind->id <= 46) ids.push_back(kind->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{42, 43, 44}));
}

}  // namespace
}  // namespace qm
