// The tactics rows: which part of a row lies under the mouse, clicks on
// locked rows, help codes, what a row replays when its rule changes, how rows
// are dragged to reorder the rules (and put back on a cancel), and one drag
// and one cancel through the real frame driver.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/EnemyCharacter.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "platform/Window.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/WindowInputRig.h"
#include "ui/MenuData.h"
#include "windows/TacticsWindow.h"

namespace qm {
namespace {

using test::PlaceMouse;

// The set's first row rests at (100, 20); row i at y 20 + 45 i.
constexpr int kSetX = 100, kSetY = 20;

// Rules told apart by their condition: rule i has condition 10 + i.
CTacticsSet NumberedRules() {
    CTacticsSet rules;
    for (int i = 0; i < kTacticsSlotCount; ++i)
        rules.slots[static_cast<std::size_t>(i)] = {1, 10 + i, i % 4, 0, 1};
    return rules;
}

std::vector<int> Conditions(const CTacticsSet& rules) {
    std::vector<int> conditions;
    for (const TacticsSlot& slot : rules.slots) conditions.push_back(slot.condition);
    return conditions;
}

// The conditions after moving the rule at `from` to `to`, worked by hand.
std::vector<int> Moved(std::vector<int> order, int from, int to) {
    const int held = order[static_cast<std::size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, held);
    return order;
}

class TacticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Bind(NumberedRules()); }

    // Fresh rules, every row open at its home.
    void Bind(const CTacticsSet& fresh, const CBattleCharacter* character = nullptr,
              std::int32_t ownerKind = kOwnTacticsOwner) {
        rules = fresh;
        set.SetRules(kSetX, kSetY, &rules, character, ownerKind);
        for (CTacticsWindow& row : set.rows) row.OpenNow();
    }
    // One frame of dragging with the mouse at (x, y) and `button` pressed (-1 none).
    std::int32_t DragFrame(int x, int y, int button = -1) {
        PlaceMouse(x, y);
        g_Input->buttons.fill(0);
        if (button >= 0) g_Input->buttons[static_cast<std::size_t>(button)] = 1;
        const std::int32_t code = set.UpdateDrag(true, true);
        g_Input->buttons.fill(0);
        return code;
    }

    test::WindowInputRig rig;
    test::RecordingGraphicsDevice& device = rig.device;
    CTacticsSet rules;
    CMoveableTacticsWindowSet set;
};

TEST_F(TacticsWindowTest, EachPartOfARowAnswersInItsOwnBand) {
    const struct {
        int dx, dy;
        int part;
    } cases[] = {
        {0, 0, 1},    {49, 44, 1}, {50, 10, -1}, {65, 10, -1}, {66, 10, 2}, {325, 10, 2}, {326, 10, -1},
        {331, 10, 3}, {410, 10, 3}, {411, 10, -1}, {416, 10, 4}, {620, 10, 4}, {621, 10, -1},
        {10, -1, -1}, {10, 45, -1},
    };
    for (const auto& c : cases) {
        CTacticsWindow row;
        row.Setup(200, 300, kTacticsRowWidth, kTacticsRowHeight, 6);
        PlaceMouse(200 + c.dx, 300 + c.dy);
        EXPECT_EQ(row.HitTest(true), c.part) << c.dx << ", " << c.dy;
        EXPECT_EQ(row.hoverPart, c.part < 0 ? 0 : c.part) << c.dx << ", " << c.dy;
        if (c.part > 0) {
            EXPECT_EQ(row.HitTest(true), 0) << "the same part a second frame";
        }
        EXPECT_EQ(row.HitTest(false), -1);
        EXPECT_EQ(row.hoverPart, 0);
    }
}

TEST_F(TacticsWindowTest, TheSetCodesTheRowAndPartUnderTheMouse) {
    PlaceMouse(kSetX + 100, kSetY + 45 * 3 + 5);  // row 3's condition
    EXPECT_EQ(set.HitTest(), 3 * 16 + 2);
    EXPECT_EQ(set.HitTest(), 3 * 16 + 0);  // still there
    PlaceMouse(kSetX + 10, kSetY + 45 * 15 + 44);
    EXPECT_EQ(set.HitTest(), 15 * 16 + 1);
    PlaceMouse(kSetX + 10, kSetY + 45 * 16);
    EXPECT_EQ(set.HitTest(), kTacticsNoHit);

    CTacticsWindowSet unbound;
    EXPECT_EQ(unbound.HitTest(), kTacticsNoHit);
}

// Which rows may be edited: a shared enemy set shows the rows the player has
// revealed of it, an enemy's own set the rows revealed of that enemy, and a
// member's or an unowned set every row.
TEST_F(TacticsWindowTest, RowsAreAvailableAsFarAsTheirOwnerIsRevealed) {
    const test::CatalogueSnapshot tables;
    constexpr std::int32_t kId = 40, kSharedSet = 5;
    g_EnemyJobTable[kId - kFirstEnemyId].Set({.name = "テスト敵", .id = kId, .maxHp = 50, .appearance = {2, 0, 0}},
                                            {}, {});
    CEnemyCharacter enemy;
    ASSERT_TRUE(enemy.SetEnemyJob(kId, 0));
    for (int row : {0, 1, 3}) g_GameRecord.enemyInfo[kId - kFirstEnemyId].Set(119 + row);
    for (int row : {0, 2}) g_GameRecord.subTacticsInfo[kSharedSet].Set(119 + row);
    CPlayerCharacter member;

    const auto availableRows = [&](const CBattleCharacter* character, std::int32_t kind) {
        Bind(NumberedRules(), character, kind);
        std::vector<int> available;
        for (int i = 0; i < kTacticsSlotCount; ++i)
            if (set.rows[static_cast<std::size_t>(i)].usable != 0) available.push_back(i);
        return available;
    };
    std::vector<int> every(kTacticsSlotCount);
    for (int i = 0; i < kTacticsSlotCount; ++i) every[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(availableRows(nullptr, kOwnTacticsOwner), every);
    EXPECT_EQ(availableRows(&member, kOwnTacticsOwner), every);
    EXPECT_EQ(availableRows(&enemy, kOwnTacticsOwner), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(availableRows(&enemy, kSharedSet), (std::vector<int>{0, 2}));
    EXPECT_EQ(availableRows(nullptr, kSharedSet), (std::vector<int>{0, 2}));
    // Binding reveals nothing.
    EXPECT_FALSE(g_GameRecord.enemyInfo[kId - kFirstEnemyId].IsOpen(119 + 2));
}

TEST_F(TacticsWindowTest, ALockedRowRefusesItsClicks) {
    CTacticsSet unowned = NumberedRules();
    for (int row = 0; row < kTacticsSlotCount; ++row)
        if (row != 2) g_GameRecord.subTacticsInfo[7].Set(119 + row);
    Bind(unowned, nullptr, 7);
    EXPECT_EQ(set.rows[2].usable, 0);
    EXPECT_EQ(set.rows[3].usable, 1);
    std::int32_t row = 0, part = 0;
    DragFrame(kSetX + 10, kSetY + 45 * 2 + 10, Button::Decide);
    EXPECT_FALSE(set.IsDragging());
    PlaceMouse(kSetX + 10, kSetY + 45 * 3 + 10);
    set.HitTest();
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_TRUE(set.HitTestClick(row, part));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(part, TacticsPart::Number);
    g_Input->buttons[Button::Decide] = 0;
    EXPECT_FALSE(set.HitTestClick(row, part));  // no click this frame
    EXPECT_EQ(row, -1);
}

TEST_F(TacticsWindowTest, HelpCodesOfConditionsAndActions) {
    rules.slots[0] = {1, 5, 0, 580, 1};     // an item action: 580 + 4096
    rules.slots[1] = {1, 1003, 0, 12, 2};   // an enemy's condition; command skill 12 at level 2
    rules.slots[2] = {1, -1, 0, 2034, 2};   // a change to tactics set 2: 2 + 32768
    // Numbers a damaged save may hold: past the last enemy (1000 + 352), past
    // the named conditions, and actions 512..571, which no skill record holds.
    rules.slots[3] = {1, 1352, 0, 560, 3};
    rules.slots[4] = {1, 9999, 0, 512, 1};
    rules.slots[5] = {1, 1351, 0, 511, 3};  // the last enemy; the last command skill
    const struct {
        int row, part;
        std::int32_t code, detail;
    } cases[] = {
        {0, TacticsPart::Condition, 12288 + 5, 0}, {0, TacticsPart::Action, 4676, 0},
        {1, TacticsPart::Condition, 12694, 0},     {1, TacticsPart::Action, 12, 2},
        {2, TacticsPart::Condition, -1, 0},        {2, TacticsPart::Action, 32770, 0},
        {0, TacticsPart::Target, -1, 0},           {0, TacticsPart::Number, -1, 0},
        {16, TacticsPart::Condition, -1, 0},       {-1, TacticsPart::Action, -1, 0},
        {3, TacticsPart::Condition, -1, 0},        {3, TacticsPart::Action, -1, 0},
        {4, TacticsPart::Condition, -1, 0},        {4, TacticsPart::Action, -1, 0},
        {5, TacticsPart::Condition, 12694, 0},     {5, TacticsPart::Action, 511, 3},
    };
    for (const auto& c : cases) {
        std::int32_t detail = 7;
        EXPECT_EQ(set.GetHelpCode(c.row, detail, c.part), c.code) << "row " << c.row << " part " << c.part;
        EXPECT_EQ(detail, c.detail) << "row " << c.row << " part " << c.part;
    }
}

TEST_F(TacticsWindowTest, OnlyARowWhoseRuleChangedReplaysItsOpening) {
    rules.slots[4].action = 99;
    set.rows[4].MoveTo(700, 700);
    set.rows[5].MoveTo(700, 700);
    set.Refresh();
    EXPECT_EQ(set.rows[4].frame, 0);
    EXPECT_EQ(set.rows[4].x, kSetX);  // back home at once
    EXPECT_EQ(set.rows[4].y, kSetY + 45 * 4);
    EXPECT_EQ(set.rows[4].rule.action, 99);
    EXPECT_EQ(set.rows[5].frame, 6);
    EXPECT_EQ(set.rows[5].targetX, 700);
}

TEST_F(TacticsWindowTest, DraggingARowOpensAGapUnderTheMouseAndDropsTheRuleThere) {
    const std::vector<int> before = Conditions(rules);
    DragFrame(kSetX + 10, kSetY + 45 * 2 + 10, Button::Decide);  // row 2's number box
    ASSERT_TRUE(set.IsDragging());
    EXPECT_EQ(set.dragRow, 2);
    EXPECT_EQ(set.rows[0].targetX, kSetX + 30);  // the others step aside
    EXPECT_EQ(set.rows[2].targetX, kSetX);

    EXPECT_EQ(DragFrame(kSetX + 200, kSetY + 45 * 5 + 20), -1);  // no part while a row is held
    EXPECT_EQ(set.dragTarget, 5);
    std::vector<int> places;
    for (const CTacticsWindow& row : set.rows) places.push_back((row.targetY - kSetY) / 45);
    EXPECT_EQ(places, (std::vector<int>{0, 1, 5, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Conditions(rules), before);  // nothing moves until the drop

    EXPECT_EQ(DragFrame(kSetX + 200, kSetY + 45 * 5 + 20, Button::Decide), -1);
    EXPECT_FALSE(set.IsDragging());
    EXPECT_EQ(Conditions(rules), Moved(before, 2, 5));
    for (int i = 0; i < kTacticsSlotCount; ++i) {
        EXPECT_EQ(set.rows[static_cast<std::size_t>(i)].rule.condition, rules.slots[static_cast<std::size_t>(i)].condition);
        EXPECT_EQ(set.rows[static_cast<std::size_t>(i)].targetX, kSetX);
        EXPECT_EQ(set.rows[static_cast<std::size_t>(i)].targetY, kSetY + 45 * i);
    }
}

TEST_F(TacticsWindowTest, DropsUpwardsAtTheEndsAndInPlace) {
    const struct {
        int from, mouseY, to;
        bool switchesOff;  // dropped on its own place: the rule goes off instead of moving
    } cases[] = {
        {6, kSetY + 45 * 1 + 3, 1, false},
        {9, 0, 0, false},            // above the first row: the first place
        {0, 767, 15, false},         // below the last row: the last place
        {7, kSetY + 45 * 7, 7, true},  // dropped where it was
    };
    for (const auto& c : cases) {
        Bind(NumberedRules());
        const std::vector<int> before = Conditions(rules);
        DragFrame(kSetX + 5, kSetY + 45 * c.from + 5, Button::Decide);
        ASSERT_TRUE(set.IsDragging()) << "from " << c.from;
        DragFrame(kSetX + 5, c.mouseY);
        DragFrame(kSetX + 5, c.mouseY, Button::Decide);
        EXPECT_EQ(Conditions(rules), Moved(before, c.from, c.to)) << "from " << c.from;
        for (int i = 0; i < kTacticsSlotCount; ++i) {
            const bool on = !(c.switchesOff && i == c.to);
            EXPECT_EQ(rules.slots[static_cast<std::size_t>(i)].enabled, on ? 1 : 0) << "from " << c.from << ", rule " << i;
            EXPECT_EQ(set.rows[static_cast<std::size_t>(i)].rule.enabled, on ? 1 : 0) << "the row shows it";
        }
    }
    // A second drop in place switches the rule back on.
    DragFrame(kSetX + 5, kSetY + 45 * 7 + 5, Button::Decide);
    DragFrame(kSetX + 5, kSetY + 45 * 7 + 5, Button::Decide);
    EXPECT_EQ(rules.slots[7].enabled, 1);
    EXPECT_EQ(Conditions(rules), Conditions(NumberedRules()));
}

// After a move every row jump ("２行目へ" .. "１６行目へ", controls 2016..2030)
// must still lead to a later row; "終了" (2031) leads nowhere and stays.
TEST_F(TacticsWindowTest, AMoveClearsTheRowJumpsThatNoLongerLeadDown) {
    constexpr std::int32_t kToRow5 = 2019, kToRow2 = 2016, kToRow8 = 2022, kEnd = 2031;
    const struct {
        const char* name;
        int from, to;
        std::vector<std::int32_t> actions;  // of the rules, by place, after the move
    } cases[] = {
        // "５行目へ" on the second row, moved to the fourth, fifth, seventh row.
        {"to the fourth row", 1, 3, {0, 0, 0, kToRow5, 0, 0, kToRow8, 0, 0, 0, 0, 0, 0, 0, 0, kEnd}},
        {"to the fifth row", 1, 4, {0, 0, 0, 0, -1, 0, kToRow8, 0, 0, 0, 0, 0, 0, 0, 0, kEnd}},
        {"to the seventh row", 1, 6, {0, 0, 0, 0, 0, kToRow8, -1, 0, 0, 0, 0, 0, 0, 0, 0, kEnd}},
        // Moving another rule up pushes "８行目へ" from the seventh to the eighth row.
        {"a jump pushed down", 12, 0, {0, 0, kToRow5, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, kEnd}},
        // The last rule, "終了", moved to the first row stays.
        {"the end moved up", 15, 0, {kEnd, 0, kToRow5, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CTacticsSet jumps = NumberedRules();
        jumps.slots[1].action = kToRow5;
        jumps.slots[6].action = kToRow8;
        jumps.slots[15].action = kEnd;
        Bind(jumps);
        DragFrame(kSetX + 5, kSetY + 45 * c.from + 5, Button::Decide);
        DragFrame(kSetX + 5, kSetY + 45 * c.to + 5);
        DragFrame(kSetX + 5, kSetY + 45 * c.to + 5, Button::Decide);
        std::vector<std::int32_t> actions;
        for (const TacticsSlot& slot : rules.slots) actions.push_back(slot.action);
        EXPECT_EQ(actions, c.actions) << c.name;
    }
    // Switching a rule on or off moves nothing and clears nothing, not even a
    // jump that already points back.
    CTacticsSet jumps = NumberedRules();
    jumps.slots[2].action = kToRow2;
    Bind(jumps);
    DragFrame(kSetX + 5, kSetY + 45 * 4 + 5, Button::Decide);
    DragFrame(kSetX + 5, kSetY + 45 * 4 + 5, Button::Decide);
    EXPECT_EQ(rules.slots[2].action, kToRow2);
}

TEST_F(TacticsWindowTest, ACancelOrLosingTheMousePutsTheRowBackAndKeepsTheRules) {
    const std::vector<int> before = Conditions(rules);
    for (const bool byCancel : {true, false}) {
        Bind(NumberedRules());
        DragFrame(kSetX + 10, kSetY + 45 * 3 + 10, Button::Decide);
        DragFrame(kSetX + 10, kSetY + 45 * 9 + 10);
        ASSERT_EQ(set.dragTarget, 9);
        if (byCancel) {
            EXPECT_EQ(DragFrame(kSetX + 10, kSetY + 45 * 9 + 10, Button::Cancel), -1);
        } else {
            set.UpdateDrag(false, true);
        }
        EXPECT_FALSE(set.IsDragging());
        EXPECT_EQ(Conditions(rules), before);
        for (int i = 0; i < kTacticsSlotCount; ++i)
            EXPECT_EQ(set.rows[static_cast<std::size_t>(i)].targetY, kSetY + 45 * i) << i;
    }
}

TEST_F(TacticsWindowTest, OnlyTheNumberBoxPicksARowUp) {
    DragFrame(kSetX + 100, kSetY + 45 * 2 + 10, Button::Decide);  // the condition
    EXPECT_FALSE(set.IsDragging());
    PlaceMouse(kSetX + 10, kSetY + 10);
    set.UpdateDrag(true, true);
    g_Input->buttons[Button::Decide] = 1;
    set.UpdateDrag(true, false);  // clicks not taken this frame
    EXPECT_FALSE(set.IsDragging());
}

TEST_F(TacticsWindowTest, AnOffOrUnfinishedRuleHasAGreyFrameAndTheRuleWhereTheFourReadStopIsTinted) {
    CTacticsSet fresh = NumberedRules();
    fresh.slots[1].enabled = 0;
    fresh.slots[2].target = -1;
    // The owner holds a soul whose bit 10 has its unit read its first four rules only.
    const test::CatalogueSnapshot tables;
    g_AutoSkillTable[79].Set("soul", 79, 0, 0x1f400, {{{0x400, 0}, {0x400, 0}, {0x400, 0}}});
    CPlayerCharacter owner;
    ASSERT_TRUE(owner.AddAutoSkill(79, 1));
    Bind(fresh, &owner);
    EXPECT_TRUE(set.owner.fourRulesOnly);
    EXPECT_FALSE(set.owner.restricted);
    g_AutoSkillTable[141].Set("rule", 141, 0, 0x1e00, {{{1, 0}, {1, 0}, {1, 0}}});
    CPlayerCharacter restricted;
    ASSERT_TRUE(restricted.AddAutoSkill(141, 1));
    Bind(fresh, &restricted);
    EXPECT_TRUE(set.owner.restricted);
    EXPECT_FALSE(set.owner.fourRulesOnly);
    Bind(fresh, &owner);
    const struct {
        int row;
        Colour frame;
    } cases[] = {{0, 0xffffffff}, {1, 0xff808080}, {2, 0xff808080}, {4, 0xff7f3f3f}};
    for (const auto& c : cases) {
        device.ClearRecord();
        set.rows[static_cast<std::size_t>(c.row)].Draw(c.row == 4 ? 0xffffffff & ~0x0080c0c0u : 0xffffffff);
        ASSERT_FALSE(device.Draws().empty());
        EXPECT_EQ(device.Draws()[0]->vertices[0].colour, c.frame) << "row " << c.row;
    }
    device.ClearRecord();
    set.Draw(0xffffffff);
    std::vector<Colour> frames;
    for (const auto* draw : device.Draws())
        if (draw->vertices[0].colour == 0xff7f3f3fu) frames.push_back(draw->vertices[0].colour);
    EXPECT_EQ(frames.size(), 9u);  // the nine tiles of row 4, where the reading stops
}

// A menu of one movable set, as the tactics menu embeds it.
class TacticsRowsMenu final : public CMenuData {
public:
    explicit TacticsRowsMenu(CTacticsSet& rules) {
        set.SetRules(kSetX, kSetY, &rules);
    }
    bool Update() override {
        const bool focus = CMenuData::Update();
        set.UpdateDrag(focus, true);
        return focus;
    }
    void Draw() override { set.Draw(0xffffffff); }

    CMoveableTacticsWindowSet set;
};

class TacticsFrameDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        rules = NumberedRules();
        CMenuData* last = &g_MenuRoot;
        while (last->next != nullptr) last = last->next.get();
        auto owned = std::make_unique<TacticsRowsMenu>(rules);
        menu = owned.get();
        last->next = std::move(owned);
        game.Frames(8);
    }

    void MoveMouse(int x, int y) {
        game.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
        game.Frames(2);  // moved, then at rest
    }
    void ClickButton(int button) {
        game.MouseDown(button);
        game.Frame();
        game.MouseUp(button);
        game.Frames(2);
    }

    test::GameHarness game;
    CTacticsSet rules;
    TacticsRowsMenu* menu = nullptr;
};

TEST_F(TacticsFrameDriverTest, DraggingARowReordersTheRules) {
    const std::vector<int> before = Conditions(rules);
    MoveMouse(kSetX + 20, kSetY + 45 * 1 + 20);
    ClickButton(0);
    ASSERT_TRUE(menu->set.IsDragging());
    MoveMouse(kSetX + 20, kSetY + 45 * 4 + 20);
    ClickButton(0);
    EXPECT_FALSE(menu->set.IsDragging());
    EXPECT_EQ(Conditions(rules), Moved(before, 1, 4));
}

TEST_F(TacticsFrameDriverTest, ACancelledDragKeepsTheRules) {
    const std::vector<int> before = Conditions(rules);
    MoveMouse(kSetX + 20, kSetY + 45 * 1 + 20);
    ClickButton(0);
    ASSERT_TRUE(menu->set.IsDragging());
    MoveMouse(kSetX + 20, kSetY + 45 * 4 + 20);
    ClickButton(1);  // the right button cancels
    EXPECT_FALSE(menu->set.IsDragging());
    EXPECT_EQ(Conditions(rules), before);
}

// A rule whose numbers lie outside their tables (a damaged save) shows the
// empty piece for each, rather than a row read from past a table's end or an
// item that is no action.
TEST_F(TacticsFrameDriverTest, NumbersOutsideTheirTablesShowTheEmptyPiece) {
    const test::CatalogueSnapshot tables;
    CItemData charm;
    charm.id = 560;
    charm.text = "飾り";
    g_ItemTable[560] = &charm;
    rules.slots[0] = {1, 9999, 7, 560, 1};
    rules.slots[1] = {1, 600, -2, 1500, 1};
    menu->set.Refresh();
    game.Frames(8);
    game.device.ClearRecord();
    game.Frame();
    int emptyPieces = 0;
    for (const auto* text : game.device.FindTexts(" - - - "))
        if (text->y < kSetY + 2 * 45) ++emptyPieces;
    EXPECT_EQ(emptyPieces, 6) << game.device.TextList();
    EXPECT_EQ(game.device.FindText("飾り"), nullptr);
    g_ItemTable[560] = nullptr;
}

}  // namespace
}  // namespace qm
