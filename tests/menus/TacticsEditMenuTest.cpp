// The tactics editor: a row dragged by its number through the real frame
// driver (the sounds, the new order, the class's members marked and sharing
// it), the lock of a member under the no-tactics-change status, cancel while
// a row is held, the choice menus a piece opens and their parameters, the
// help of the piece under the pointer, and the rows shown again when a menu
// above closes or a macro changed the tactics.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/MenuFactory.h"
#include "platform/KeyCodes.h"
#include "menus/tactics/TacticsEditMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Row i of the rules rests at (5, 20 + 45 i); its pieces span x 0..50
// (number), 50..310 (condition), 315..395 (target), 400..605 (action) as
// drawn, hit 16 further right for the three texts.
constexpr int kRowsX = 5, kRowsY = 20;
constexpr int kNumberX = kRowsX + 25, kConditionX = kRowsX + 150, kTargetX = kRowsX + 360, kActionX = kRowsX + 500;
int RowMiddleY(int row) { return kRowsY + 45 * row + 22; }

constexpr int kNoTacticsChange = 65;

// Rules told apart by their condition: rule i has condition 10 + i.
CTacticsSet NumberedTactics() {
    CTacticsSet rules;
    for (int i = 0; i < kTacticsSlotCount; ++i) rules.slots[static_cast<std::size_t>(i)] = {1, 10 + i, 0, 0, 1};
    return rules;
}

std::vector<int> ConditionsOf(const CTacticsSet& rules) {
    std::vector<int> conditions;
    for (const TacticsSlot& slot : rules.slots) conditions.push_back(slot.condition);
    return conditions;
}

CTacticsSet& ClassTactics(int job) { return g_GameRecord.jobTactics[static_cast<std::size_t>(job)]; }

// Every menu the factory makes from here on, by id and parameter.
std::vector<std::pair<std::int32_t, std::int32_t>> g_MadeMenus;

struct TacticsEditRig : ListMenuRig {
    // Party slots 0 and 1 hold members of class 0, slot 2 one of class 3.
    TacticsEditRig() {
        EXPECT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        EXPECT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 1);
        EXPECT_EQ(AddPartyMember(g_GameRecord, 10, 3, 20, false), 2);
        ClassTactics(0) = NumberedTactics();
        ClassTactics(3) = NumberedTactics();
        for (CPlayerCharacter& member : g_GameRecord.party) member.reevaluate = 0;
        g_MadeMenus.clear();
        MenuChainLinks links;
        links.createMenu = [](std::int32_t id, std::int32_t param) {
            g_MadeMenus.emplace_back(id, param);
            return CreateMenu(id, param);
        };
        SetMenuChainLinks(links);
    }
    ~TacticsEditRig() { SetMenuChainLinks({.createMenu = &CreateMenu}); }

    CTacticsMenu* OpenEditor(std::int32_t startSlot = 0) {
        auto* editor = dynamic_cast<CTacticsMenu*>(Open(kTacticsMenuId, startSlot));
        g_MadeMenus.clear();
        return editor;
    }
    void Press(int button) {
        game.MouseDown(button);
        game.Frame();
        game.MouseUp(button);
    }
};

void LockTactics(CPlayerCharacter& member, std::int32_t framesLeft) {
    member.statuses[kNoTacticsChange] = StatusEntry{.framesLeft = framesLeft};
    member.RefreshStatusFlags();
}

TEST(TacticsEditMenuTest, ARowDraggedFiveCellsDownReordersTheClassRulesForEveryMemberOfIt) {
    TacticsEditRig rig;
    CTacticsMenu* editor = rig.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->classNumber(), 0);

    // Row 2's number, then five cells of 45 pixels down, then a click.
    rig.game.MoveMouse(kNumberX, RowMiddleY(1));
    rig.MenuSounds();
    rig.game.Click();
    ASSERT_TRUE(editor->rows().IsDragging());
    for (int cell = 1; cell <= 5; ++cell) rig.game.MoveMouse(kNumberX, RowMiddleY(1) + 45 * cell);
    rig.game.Click();
    EXPECT_FALSE(editor->rows().IsDragging());
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{9, 8, 8, 8, 8, 8, 9}));

    // Condition 11 (the second rule) now sixth of seven places down: worked by hand.
    const std::vector<int> expected = {10, 12, 13, 14, 15, 16, 11, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    EXPECT_EQ(ConditionsOf(ClassTactics(0)), expected);
    EXPECT_EQ(ConditionsOf(ClassTactics(3)), ConditionsOf(NumberedTactics()));
    EXPECT_EQ(g_GameRecord.party[0].reevaluate, 1);
    EXPECT_EQ(g_GameRecord.party[1].reevaluate, 1);
    EXPECT_EQ(g_GameRecord.party[2].reevaluate, 0);
    // Both members of the class follow the one set.
    ASSERT_NE(g_GameRecord.party[1].tactics, nullptr);
    EXPECT_EQ(ConditionsOf(*g_GameRecord.party[0].tactics), expected);
    EXPECT_EQ(ConditionsOf(*g_GameRecord.party[1].tactics), expected);

    // The second member's tab shows the changed rules; the third's its own.
    rig.game.Tap(Key::Right);
    EXPECT_EQ(editor->tabBar().current, 1);
    EXPECT_EQ(editor->rows().rows[6].rule.condition, 11);
    rig.game.Tap(Key::Right);
    EXPECT_EQ(editor->classNumber(), 3);
    EXPECT_EQ(editor->rows().rows[6].rule.condition, 16);
}

// A row dropped where it was picked up switches its rule: off with the
// cancel sound, on again with the decide sound; either way the class's
// members are marked.
TEST(TacticsEditMenuTest, ARowDroppedOnItsOwnPlaceSwitchesTheRuleOffAndOn) {
    TacticsEditRig rig;
    CTacticsMenu* editor = rig.OpenEditor();
    const struct {
        std::uint8_t enabled;
        std::vector<int> sounds;
    } drops[] = {{0, {9, 10}}, {1, {9, 9}}};
    for (const auto& drop : drops) {
        for (CPlayerCharacter& member : g_GameRecord.party) member.reevaluate = 0;
        rig.ClickAt(kNumberX, RowMiddleY(4));
        ASSERT_TRUE(editor->rows().IsDragging());
        rig.game.Click();
        EXPECT_EQ(rig.MenuSounds(), drop.sounds);
        EXPECT_EQ(ClassTactics(0).slots[4].enabled, drop.enabled);
        EXPECT_EQ(editor->rows().rows[4].rule.enabled, drop.enabled);
        EXPECT_EQ(ConditionsOf(ClassTactics(0)), ConditionsOf(NumberedTactics()));
        EXPECT_EQ(g_GameRecord.party[0].reevaluate, 1);
        EXPECT_EQ(g_GameRecord.party[1].reevaluate, 1);
        EXPECT_EQ(g_GameRecord.party[2].reevaluate, 0);
    }
}

// The lock: (frames left + 59) / 60 seconds, locked above 0. Locked, the
// banner counts down and neither a number nor a piece takes a click.
TEST(TacticsEditMenuTest, TheNoTacticsChangeStatusLocksTheRulesWhileItsTimeRuns) {
    const struct {
        std::int32_t framesLeft;
        const char8_t* secondsLine;  // null: not locked
    } cases[] = {{61, u8"あと 2 秒"}, {60, u8"あと 1 秒"}, {1, u8"あと 1 秒"}, {0, nullptr}, {-30, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesLeft);
        TacticsEditRig rig;
        LockTactics(g_GameRecord.party[0], c.framesLeft);
        CTacticsMenu* editor = rig.OpenEditor();
        ASSERT_NE(editor, nullptr);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        if (c.secondsLine != nullptr) {
            EXPECT_NE(rig.game.device.FindText(c.secondsLine), nullptr) << rig.game.device.TextList();
            EXPECT_NE(rig.game.device.FindText(u8"作戦変更可能まで"), nullptr);
        } else {
            EXPECT_TRUE(rig.game.device.TextsContaining(u8"変更可能まで").empty());
        }
        rig.ClickAt(kNumberX, RowMiddleY(3));
        EXPECT_EQ(editor->rows().IsDragging(), c.secondsLine == nullptr);
        if (editor->rows().IsDragging()) rig.game.Click();  // dropped in place
        rig.ClickAt(kConditionX, RowMiddleY(3));
        EXPECT_EQ(g_MadeMenus.size(), c.secondsLine == nullptr ? 1u : 0u);
    }
}

TEST(TacticsEditMenuTest, CancelWhileARowIsHeldPutsItBackAndClosesInTheSameFrame) {
    TacticsEditRig rig;
    CTacticsMenu* editor = rig.OpenEditor();
    rig.ClickAt(kNumberX, RowMiddleY(2));
    rig.game.MoveMouse(kNumberX, RowMiddleY(7));
    ASSERT_TRUE(editor->rows().IsDragging());
    rig.MenuSounds();
    rig.Press(1);
    EXPECT_FALSE(editor->rows().IsDragging());
    EXPECT_GE(editor->state, 1);
    // The drag's own cancel sound, then the editor's.
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{10, 10}));
    EXPECT_EQ(ConditionsOf(ClassTactics(0)), ConditionsOf(NumberedTactics()));
    EXPECT_EQ(g_GameRecord.party[0].reevaluate, 0);
}

TEST(TacticsEditMenuTest, APieceOpensItsChoiceMenuWithTheRowAboveTheClass) {
    const struct {
        int x, row;
        std::int32_t id, param;  // param worked by hand: row x 256 + class 3
    } cases[] = {
        {kConditionX, 0, 6, 3},    {kTargetX, 4, 7, 1027},   {kActionX, 15, 8, 3843},
        {kConditionX, 9, 6, 2307}, {kNumberX, 5, -1, 0},  // the number belongs to the drag
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TacticsEditRig rig;
        CTacticsMenu* editor = rig.OpenEditor(2);
        ASSERT_EQ(editor->classNumber(), 3);
        rig.ClickAt(c.x, RowMiddleY(c.row));
        if (c.id < 0) {
            EXPECT_TRUE(g_MadeMenus.empty());
            EXPECT_TRUE(editor->rows().IsDragging());
            continue;
        }
        ASSERT_EQ(g_MadeMenus.size(), 1u);
        EXPECT_EQ(g_MadeMenus[0], std::make_pair(c.id, c.param));
        EXPECT_NE(editor->next, nullptr);
    }
}

TEST(TacticsEditMenuTest, TheFavouritesButtonOpensTheFavouritesOfTheCurrentSlotUnlessLocked) {
    for (const bool locked : {false, true}) {
        TacticsEditRig rig;
        LockTactics(g_GameRecord.party[2], locked ? 600 : 0);
        rig.OpenEditor(2);
        rig.ClickAt(784 + 16 + 60, 720 + 16);
        if (locked) {
            EXPECT_TRUE(g_MadeMenus.empty());
        } else {
            EXPECT_EQ(g_MadeMenus, (std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 2}}));
        }
    }
}

// The help windows wait at (1034, 200) and the one of the piece's help block
// slides to (635, 200): command skills with their level, items, conditions
// (the enemy form by condition 406's entry). Controls, the number and the
// target have none here: the windows go back.
TEST(TacticsEditMenuTest, TheHelpOfThePieceUnderThePointerSlidesIn) {
    TacticsEditRig rig;
    ClassTactics(0).slots[0] = {1, 5, 0, 12, 2};      // command skill 12 at level 2
    ClassTactics(0).slots[1] = {1, 1003, 0, 580, 1};  // an enemy's condition; item 580
    ClassTactics(0).slots[2] = {1, -1, 0, 2016, 1};   // a row jump
    CTacticsMenu* editor = rig.OpenEditor();
    enum Shown { kNone, kSkill, kItem, kCondition };
    const struct {
        int x, y;
        Shown shown;
        std::int32_t code, detail;
    } cases[] = {
        {kActionX, RowMiddleY(0), kSkill, 12, 2},
        {kConditionX, RowMiddleY(0), kCondition, 12288 + 5, 0},
        {kActionX, RowMiddleY(1), kItem, 4096 + 580, 0},
        {kConditionX, RowMiddleY(1), kCondition, 12288 + 406, 0},
        {kActionX, RowMiddleY(2), kNone, 0, 0},
        {kActionX, RowMiddleY(0), kSkill, 12, 2},
        {kNumberX, RowMiddleY(0), kNone, 0, 0},  // the number and the target have no help
        {kConditionX, RowMiddleY(1), kCondition, 12288 + 406, 0},
        {kTargetX, RowMiddleY(1), kNone, 0, 0},
        {kActionX, RowMiddleY(0), kSkill, 12, 2},
        {kActionX, 760, kNone, 0, 0},  // off the rows: all parked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        rig.game.MoveMouse(c.x, c.y);
        const CHelpWindow* windows[] = {nullptr, &editor->skillHelp(), &editor->itemHelp(), &editor->tacticsHelp()};
        for (int w = kSkill; w <= kCondition; ++w) {
            const CHelpWindow& window = *windows[w];
            EXPECT_EQ(window.targetX, w == c.shown ? 635 : 1034) << "window " << w;
            EXPECT_EQ(window.targetY, 200);
            if (w == c.shown) {
                EXPECT_EQ(window.code, c.code);
                EXPECT_EQ(window.param, c.detail);
            }
        }
    }
}

// A member wearing "無思慮な闘争者の魂" (item 544, whose soul has its unit read
// only its first four rules): rule 5, where its reading stops, is drawn
// dimmed, its frame in the rows' white less 0x80c0c0, 0xff7f3f3f; every other
// rule as ever.
TEST(TacticsEditMenuTest, AMemberReadingFourRulesHasTheFifthRowDimmed) {
    constexpr std::int32_t kFourRuleSoul = 544;
    TacticsEditRig rig;
    CPlayerCharacter& member = g_GameRecord.party[0];
    g_GameRecord.soulSlotOpen = 1;  // the souls' slot
    SetStockCount(g_GameRecord, kFourRuleSoul, 1);
    ASSERT_TRUE(member.SetEquipment(kFirstThirdGroupSlot, kFourRuleSoul, true, true, true));
    member.ComputeBaseParams(false);
    CTacticsMenu* editor = rig.OpenEditor(0);
    ASSERT_TRUE(editor->rows().owner.fourRulesOnly);
    rig.game.MoveMouse(1000, 760);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    std::set<int> dimmed;
    for (const test::RecordedQuad& quad : rig.game.device.Quads()) {
        if (quad.colours.topLeft == 0xff7f3f3fu && quad.left < 5 + 640)
            dimmed.insert((static_cast<int>(quad.top) - 20) / 45);
    }
    EXPECT_EQ(dimmed, std::set<int>{4});
}

// Another member taken with the arrow keys under a shown help: the rows are
// the new class's, and the help stays as it was until the pointer moves onto
// another piece.
TEST(TacticsEditMenuTest, SwitchingTheMemberKeepsTheHelpUntilThePointerMoves) {
    TacticsEditRig rig;
    ClassTactics(0).slots[0] = {1, 5, 0, 12, 2};  // command skill 12 at level 2
    ClassTactics(3).slots[0] = {1, 5, 0, 20, 1};  // command skill 20 at level 1
    CTacticsMenu* editor = rig.OpenEditor(1);
    rig.game.MoveMouse(kActionX, RowMiddleY(0));
    ASSERT_EQ(editor->skillHelp().code, 12);
    rig.MenuSounds();
    rig.game.Tap(Key::Right);
    ASSERT_EQ(editor->classNumber(), 3);
    EXPECT_EQ(editor->rows().rows[0].rule.action, 20);
    EXPECT_EQ(editor->skillHelp().code, 12) << "kept: the pointer has not moved";
    EXPECT_EQ(editor->skillHelp().param, 2);
    EXPECT_EQ(editor->skillHelp().targetX, 635);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9}) << "the member's sound, no hover sound";
    rig.game.MoveMouse(kConditionX, RowMiddleY(0));
    rig.game.MoveMouse(kActionX, RowMiddleY(0));
    EXPECT_EQ(editor->skillHelp().code, 20);
    EXPECT_EQ(editor->skillHelp().param, 1);
}

TEST(TacticsEditMenuTest, TheRowsShowTheRulesAgainWhenAMenuAboveClosesOrAMacroChangedThem) {
    TacticsEditRig rig;
    CTacticsMenu* editor = rig.OpenEditor();
    // A macro's notice: code 2 only.
    ClassTactics(0).slots[4].condition = 300;
    editor->OnNotify(0);
    EXPECT_EQ(editor->rows().rows[4].rule.condition, 14);
    editor->OnNotify(2);
    EXPECT_EQ(editor->rows().rows[4].rule.condition, 300);

    // The condition menu above writes into the rule and is left.
    rig.ClickAt(kConditionX, RowMiddleY(6));
    ASSERT_NE(editor->next, nullptr);
    ClassTactics(0).slots[6].condition = 301;
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(10);
    EXPECT_EQ(editor->next, nullptr);
    EXPECT_EQ(editor->rows().rows[6].rule.condition, 301);
}

// The whole enemy pick from the editor: the condition piece of row 2 opens
// the conditions, "特定の敵の" (406) the world map and the field region's
// map, and its first enemy (found there) becomes the rule's condition,
// 1000 + the enemy's number. The conditions and both maps close; the editor
// has the focus again and its row shows the new condition.
TEST(TacticsEditMenuTest, AnEnemyPickedOnTheRegionMapBecomesTheRowsCondition) {
    TacticsEditRig rig;
    std::int32_t regionNumber = -1;
    for (std::int32_t r = kFirstMarkedRegion; r < kRegionCount && regionNumber < 0; ++r) {
        const CRegionData& region = g_RegionTable[static_cast<std::size_t>(r)];
        if (region.village == 0 && !region.enemies.empty() && !region.areas.empty()) regionNumber = r;
    }
    ASSERT_GE(regionNumber, 0);
    const CRegionData& region = g_RegionTable[static_cast<std::size_t>(regionNumber)];
    g_MapMode.areaNumber = region.areas.begin()->first;
    auto& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(regionNumber - kFirstMarkedRegion)];
    marks.assign(region.enemies.size(), 0);
    marks[0] = 1;
    g_GameRecord.helpFlags.fill(0);
    g_GameRecord.helpFlags[0] = 1;
    g_GameRecord.helpFlags[406] = 1;
    CTacticsMenu* editor = rig.OpenEditor();
    ASSERT_NE(editor, nullptr);

    rig.ClickAt(kConditionX, RowMiddleY(2));
    rig.game.Frames(7);
    rig.ClickAt(400, 20 + 34 + 32);  // 406, under "（無条件の）"
    rig.game.Frames(7);
    EXPECT_EQ(g_MadeMenus, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                               {6, 0x0200}, {75, 0x200100}, {76, regionNumber | 0x200100}}));
    rig.ClickAt(725 + 40, 60 + 34);  // the first enemy
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    const std::int32_t condition = 1000 + region.enemies[0];
    EXPECT_EQ(ClassTactics(0).slots[2].condition, condition);
    EXPECT_EQ(g_GameRecord.party[0].reevaluate, 1);
    EXPECT_EQ(g_GameRecord.party[1].reevaluate, 1);
    EXPECT_EQ(g_GameRecord.party[2].reevaluate, 0);
    rig.game.Frames(8);
    EXPECT_EQ(editor->next, nullptr);
    EXPECT_EQ(editor->state, 0);
    EXPECT_EQ(editor->rows().rows[2].rule.condition, condition);
}

TEST(TacticsEditMenuTest, WithNoMemberTheEditorIsRefusedAndCloses) {
    ListMenuRig rig;
    CMenuData* editor = OpenMenu(rig.opener, kTacticsMenuId, 3);
    ASSERT_NE(editor, nullptr);
    rig.game.Frame();
    EXPECT_GE(editor->state, 1);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));  // refused as it is made, then the opening
}

}  // namespace
}  // namespace qm
