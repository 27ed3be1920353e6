// The three choice menus of a tactics rule (condition 6, target 7, action 8)
// through the real frame driver, and the rule operations they share: what a
// condition and a skill forbid, the target and control fixes, the class's
// members marked, the enemy pick's menus, the kinds and rows of the action
// list, and what a script or a damaged save leaves them to list.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "ListMenuRig.h"
#include "MapMenuIdentity.h"
#include "MapScriptRun.h"
#include "menus/tactics/FreeSpaceMenu.h"
#include "menus/tactics/TacticsMenuAction.h"
#include "menus/tactics/TacticsMenuTactics.h"
#include "menus/tactics/TacticsMenuTarget.h"
#include "menus/tactics/TacticsRules.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace tactics_choice_test {

using test::ListMenuRig;

// Conditions from the table: 0 "（無条件の）" (type 0), 14 "範囲内に２体以上なら"
// (type 8: no controls), 172 "大型の" (type 27: forbids 味方に, 敵味方に,
// 自分に), 175 "友軍の" (type 30) and 260 "「戦士」の" (type 21: both forbid 敵に
// and 敵味方に), 406 the generic enemy row.
constexpr std::int32_t kPlainCondition = 0, kCountCondition = 14, kLargeCondition = 172, kFriendCondition = 175,
                       kWarriorCondition = 260, kEnemyCondition = 406;
// Warrior skills: 0 "切り裂く" forbids nothing, 8 "がまん" forbids 0, 1, 2
// (target word 0x100007), 15 "挑発" forbids 0, 2, 3 (0x20000d).
constexpr std::int32_t kSlash = 0, kEndure = 8, kTaunt = 15;
constexpr std::int32_t kIgnore = 2000, kJumpToRow5 = 2019, kEnd = 2031;

// The lists' rows: row r's middle with the list at rest at y 20.
int RowY(int row) { return 20 + 34 + 32 * row; }

TacticsSlot& Rule(std::int32_t job, std::int32_t row) {
    return g_GameRecord.jobTactics[static_cast<std::size_t>(job)].slots[static_cast<std::size_t>(row)];
}

// A rig with a warrior (class 0) in a party slot and an archer (class 1)
// beside it, nothing obtained and no member marked.
struct ChoiceRig : ListMenuRig {
    ChoiceRig() {
        g_GameRecord.helpFlags.fill(0);
        g_GameRecord.eventFlags.fill(0);
        for (CTacticsSet& set : g_GameRecord.jobTactics) set.Reset();
        warrior = AddPartyMember(g_GameRecord, 10, 0, 20, false);
        archer = AddPartyMember(g_GameRecord, 10, 1, 20, false);
        EXPECT_GE(warrior, 0);
        EXPECT_GE(archer, 0);
        for (CPlayerCharacter& member : g_GameRecord.party) member.reevaluate = 0;
    }
    static void Obtain(std::initializer_list<std::int32_t> conditions) {
        for (const std::int32_t c : conditions) g_GameRecord.helpFlags[static_cast<std::size_t>(c)] = 1;
    }
    // Learned levels of the warrior's skill list entries.
    static void LearnWarrior(std::initializer_list<std::pair<std::size_t, double>> levels) {
        auto& stored = g_GameRecord.skillLevels[0];
        for (CNumber& level : stored) level.Set(0);
        for (const auto& [entry, level] : levels) {
            if (stored.size() <= entry) stored.resize(entry + 1);
            stored[entry].Set(level);
        }
    }
    bool WarriorMarkedOnly() const {
        return g_GameRecord.party[static_cast<std::size_t>(warrior)].reevaluate == 1 &&
               g_GameRecord.party[static_cast<std::size_t>(archer)].reevaluate == 0;
    }
    // The menus opened above `menu`, by id and parameter; any other menu as
    // {-1, -1}, so that a menu opened by mistake still shows in the list.
    std::vector<std::pair<std::int32_t, std::int32_t>> Above(const CMenuData* below) const {
        std::vector<std::pair<std::int32_t, std::int32_t>> open;
        for (const CMenuData* m = below->next.get(); m != nullptr; m = m->next.get())
            open.push_back(test::MapMenuIdAndParam(m).value_or(std::pair{-1, -1}));
        return open;
    }
    int warrior = -1, archer = -1;
};

std::vector<std::int32_t> Ids(const std::vector<CElement*>& rows) {
    std::vector<std::int32_t> ids;
    for (const CElement* row : rows) ids.push_back(row->id);
    return ids;
}
std::vector<std::int32_t> ListIds(const CListWindow& list) { return Ids(list.rows); }

// ---- the shared rule operations -------------------------------------------------

TEST(TacticsRulesTest, ConditionTypeAndSkillForbidTargetsAndNumbersOutsideTheTablesNothing) {
    ListMenuRig rig;  // the catalogue filled
    const struct {
        std::int32_t condition, action;
        std::uint32_t forbidden;  // bit k: target k
    } cases[] = {
        {-1, -1, 0},
        {kWarriorCondition, -1, 0b0110},
        {kFriendCondition, kSlash, 0b0110},
        {kLargeCondition, -1, 0b1101},
        {kPlainCondition, kEndure, 0b0111},
        {kLargeCondition, kEndure, 0b1111},
        {kCountCondition, kTaunt, 0b1101},
        {1000 + 5, -1, 0},  // an enemy's own condition: the generic row's type forbids nothing
        {1000 + 5, kEndure, 0b0111},
        {9999, 560, 0},     // no condition row, no skill record
        {kPlainCondition, 511, 0},
        {kPlainCondition, 571, 0},  // past the skill table: an accessory's id
        {kWarriorCondition, kIgnore, 0b0110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << " action " << c.action);
        const TacticsSlot rule{.enabled = 1, .condition = c.condition, .target = 0, .action = c.action, .value = 1};
        EXPECT_EQ(ForbiddenTargets(rule), c.forbidden);
    }
}

TEST(TacticsRulesTest, AForbiddenTargetBecomesTheLowestAllowedOrNone) {
    ListMenuRig rig;
    const struct {
        std::int32_t condition, action, target, fixed;
    } cases[] = {
        {kWarriorCondition, -1, 1, 0}, {kWarriorCondition, -1, 2, 0}, {kWarriorCondition, -1, 3, 3},
        {kLargeCondition, -1, 0, 1},   {kLargeCondition, kEndure, 3, -1}, {kPlainCondition, kEndure, 0, 3},
        {kLargeCondition, -1, -1, -1}, {9999, 560, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << " action " << c.action << " target "
                                        << c.target);
        TacticsSlot rule{.enabled = 1, .condition = c.condition, .target = c.target, .action = c.action, .value = 2};
        EXPECT_EQ(FixTarget(rule), c.fixed != c.target);
        EXPECT_EQ(rule.target, c.fixed);
        EXPECT_EQ(rule.value, 2);
    }
}

TEST(TacticsRulesTest, AControlUnderACountConditionLosesTheHalfNotJustChosen) {
    ListMenuRig rig;
    const struct {
        std::int32_t condition, action;
        JustChosen chosen;
        TacticsSlot after;
    } cases[] = {
        {kCountCondition, kIgnore, JustChosen::kCondition, {1, kCountCondition, 1, -1, 1}},
        {kCountCondition, kEnd, JustChosen::kAction, {1, -1, 1, kEnd, 4}},
        {1000 + 3, kIgnore, JustChosen::kAction, {1, 1003, 1, kIgnore, 4}},  // the enemy row allows controls
        {kCountCondition, kSlash, JustChosen::kCondition, {1, kCountCondition, 1, kSlash, 4}},
        {kPlainCondition, kIgnore, JustChosen::kCondition, {1, kPlainCondition, 1, kIgnore, 4}},
        {kCountCondition, 2032, JustChosen::kCondition, {1, kCountCondition, 1, 2032, 4}},  // a tactics change
        {9999, kIgnore, JustChosen::kAction, {1, 9999, 1, kIgnore, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << " action " << c.action);
        TacticsSlot rule{.enabled = 1, .condition = c.condition, .target = 1, .action = c.action, .value = 4};
        FixControlConflict(rule, c.chosen);
        EXPECT_EQ(rule.condition, c.after.condition);
        EXPECT_EQ(rule.action, c.after.action);
        EXPECT_EQ(rule.value, c.after.value);
        EXPECT_EQ(rule.target, 1);
    }
}

// Class in bits 0..7 (0..31), row in bits 8..15 (0..15), nothing above:
// anything else is refused with sound 11 and the menu closes as it is made.
TEST(TacticsChoiceMenusTest, TheRuleWordNamesAClassAndARowOrIsRefused) {
    const struct {
        std::int32_t param;
        bool opens;
    } cases[] = {
        {0, true},       {31, true},     {0x0F1F, true},  {0x0F00, true},     {32, false},
        {0xFF, false},   {0x1000, false}, {0x10000, false}, {-1, false}, {0x7fffffff, false},
    };
    // One game for every word: a menu that opened is cancelled off the chain
    // before the next one opens.
    ListMenuRig rig;
    for (const std::int32_t id : {kTacticsListMenuId, kTacticsTargetMenuId, kTacticsActionMenuId}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "menu " << id << " param " << c.param);
            CMenuData* menu = OpenMenu(rig.opener, id, c.param);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(rig.MenuSounds(), (c.opens ? std::vector<int>{9} : std::vector<int>{11, 9}));
            EXPECT_EQ(menu->state, c.opens ? 0 : 1);
            rig.game.Frames(8);
            EXPECT_EQ(rig.OnChain(menu), c.opens);
            if (!c.opens) continue;
            rig.game.Tap(test::kCancelKey);
            ASSERT_TRUE(rig.FramesUntilOffChain(menu));
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
            EXPECT_EQ(rig.opener->next, nullptr);
        }
    }
}

// A macro that changed tactics sends code 2 to every open menu: the choice
// menus close, as their rule may be gone; other codes leave them open.
TEST(TacticsChoiceMenusTest, NoticeTwoClosesTheChoiceMenus) {
    for (const std::int32_t id : {kTacticsListMenuId, kTacticsTargetMenuId, kTacticsActionMenuId}) {
        SCOPED_TRACE(id);
        ChoiceRig rig;
        CMenuData* menu = rig.Open(id, 0x0300);
        for (const std::int32_t code : {0, 1, 3, 4}) menu->OnNotify(code);
        rig.game.Frame();
        EXPECT_EQ(menu->state, 0);
        menu->OnNotify(2);
        EXPECT_EQ(menu->state, 1);
        rig.game.Frames(8);
        EXPECT_FALSE(rig.OnChain(menu));
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    }
}

// ---- conditions (6) ----------------------------------------------------------------

TEST(TacticsChoiceMenusTest, CategoriesListOnlyThoseHoldingAnObtainedCondition) {
    ChoiceRig rig;
    ChoiceRig::Obtain({kWarriorCondition, kPlainCondition, kEnemyCondition});
    auto* menu = static_cast<CTacticsMenuTactics*>(rig.Open(kTacticsListMenuId, 0));
    // "全て", "射程・対象など" (1), "クラス" (17), "特定の敵" (18), in table order.
    EXPECT_EQ(ListIds(menu->categories()), (std::vector<std::int32_t>{0, 1, 17, 18}));
    EXPECT_EQ(menu->categories().x, 760);
    EXPECT_EQ(menu->categories().height, 4 * 32 + 32);
    // Category 0 in its order: category 1's, then 17's, then 18's.
    EXPECT_EQ(menu->conditionIds(), (std::vector<std::int32_t>{kPlainCondition, kWarriorCondition, kEnemyCondition}));
    EXPECT_EQ(menu->help().x + menu->help().width, 360);

    // The highlight on "クラス" lists its conditions.
    rig.game.MoveMouse(800, RowY(2));
    EXPECT_EQ(menu->conditionIds(), (std::vector<std::int32_t>{kWarriorCondition}));
    EXPECT_EQ(menu->state, 0);
}

// The category list at (760, 20), 240 wide, a row per category: a click
// inside its rows (10 above the bottom edge) chooses the category under the
// pointer, "特定の敵" starting the enemy pick. Right and left step it.
TEST(TacticsChoiceMenusTest, AClickInsideTheCategoryRowsChoosesTheCategory) {
    const int x = 760, y = 20, width = 240, height = 4 * 32 + 32;
    for (const test::RowAreaProbe& click : test::RowAreaProbes(width, height, CListWindow::kTightRowAreaBottomInset)) {
        SCOPED_TRACE(testing::Message() << "click at +(" << click.dx << ", " << click.dy << ")");
        ChoiceRig rig;
        g_MapMode.areaNumber = -1;  // no region: the world map alone
        ChoiceRig::Obtain({kPlainCondition, kWarriorCondition, kEnemyCondition});
        auto* menu = static_cast<CTacticsMenuTactics*>(rig.Open(kTacticsListMenuId, 0));
        rig.game.Tap(Key::Right);  // "射程・対象など"
        ASSERT_EQ(menu->conditionIds(), std::vector<std::int32_t>{kPlainCondition});
        rig.ClickAt(x + click.dx, y + click.dy);
        const auto above = rig.Above(menu);
        switch (click.outcome) {
            case test::Outcome::kNothing:
                EXPECT_EQ(menu->conditionIds(), std::vector<std::int32_t>{kPlainCondition});
                EXPECT_TRUE(above.empty());
                break;
            case test::Outcome::kFirstRow:  // "全て"
                EXPECT_EQ(menu->conditionIds(),
                          (std::vector<std::int32_t>{kPlainCondition, kWarriorCondition, kEnemyCondition}));
                EXPECT_TRUE(above.empty());
                break;
            case test::Outcome::kLastRow:  // "特定の敵": row 0 of class 0
                EXPECT_EQ(menu->conditionIds(), std::vector<std::int32_t>{kEnemyCondition});
                EXPECT_EQ(above, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kWorldMapMenuId, 256}}));
                break;
        }
        EXPECT_EQ(menu->state, 0);
        EXPECT_EQ(Rule(0, 0).condition, -1);
    }
}

TEST(TacticsChoiceMenusTest, AConditionThatForbidsTheTargetMovesItAndMarksTheClass) {
    ChoiceRig rig;
    ChoiceRig::Obtain({kPlainCondition, kWarriorCondition});
    Rule(0, 4) = {.enabled = 1, .condition = -1, .target = 1, .action = kSlash, .value = 1};
    CMenuData* menu = rig.Open(kTacticsListMenuId, 0x0400);
    rig.ClickAt(400, RowY(1));  // "「戦士」の"
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(Rule(0, 4).condition, kWarriorCondition);
    EXPECT_EQ(Rule(0, 4).target, 0);  // "敵に" forbidden: "味方に"
    EXPECT_EQ(Rule(0, 4).action, kSlash);
    EXPECT_TRUE(rig.WarriorMarkedOnly());
}

TEST(TacticsChoiceMenusTest, ACountConditionUnderAControlClearsTheActionAndTheEmptyRowWritesNone) {
    {
        ChoiceRig rig;
        ChoiceRig::Obtain({kCountCondition});
        Rule(0, 0) = {.enabled = 1, .condition = kPlainCondition, .target = 3, .action = kJumpToRow5, .value = 4};
        rig.Open(kTacticsListMenuId, 0);
        rig.game.Tap(Key::Space);
        EXPECT_EQ(Rule(0, 0).condition, kCountCondition);
        EXPECT_EQ(Rule(0, 0).action, -1);
        EXPECT_EQ(Rule(0, 0).value, 1);
        EXPECT_EQ(Rule(0, 0).target, 3);
        EXPECT_TRUE(rig.WarriorMarkedOnly());
    }
    {
        ChoiceRig rig;  // nothing obtained: the one empty row
        Rule(0, 0) = {.enabled = 1, .condition = kPlainCondition, .target = 0, .action = kSlash, .value = 1};
        auto* menu = static_cast<CTacticsMenuTactics*>(rig.Open(kTacticsListMenuId, 0));
        EXPECT_EQ(menu->list().RowCount(), 1);
        rig.game.Tap(Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_EQ(Rule(0, 0).condition, -1);
        EXPECT_EQ(Rule(0, 0).action, kSlash);
    }
}

// P = ((row x 256 + class) x 4096) | 256: row 2 of class 3 gives 0x203100.
TEST(TacticsChoiceMenusTest, TheEnemyPickOpensTheWorldMapAndOutsideAVillageTheRegionMap) {
    const std::int32_t pick = 0x203100;
    EXPECT_EQ(CTacticsMenuTactics::EnemyPickParam({.job = 3, .row = 2}), pick);
    for (const bool inVillage : {false, true}) {
        for (const bool byCategory : {false, true}) {
            SCOPED_TRACE(testing::Message() << (inVillage ? "village" : "field") << (byCategory ? " category" : " row"));
            ChoiceRig rig;
            std::int32_t place = -1;
            for (std::int32_t p = 0; p < kPlaceCount && place < 0; ++p) {
                const std::int32_t region = g_AreaTable[static_cast<std::size_t>(p)].region;
                if (region >= 0 && region < kRegionCount &&
                    (g_RegionTable[static_cast<std::size_t>(region)].village != 0) == inVillage)
                    place = p;
            }
            ASSERT_GE(place, 0);
            const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
            g_MapMode.areaNumber = place;
            ChoiceRig::Obtain({kPlainCondition, kEnemyCondition});
            Rule(3, 2) = {.enabled = 1, .condition = kPlainCondition, .target = 1, .action = kSlash, .value = 1};
            CMenuData* menu = rig.Open(kTacticsListMenuId, 0x0203);
            if (byCategory)
                rig.ClickAt(800, RowY(2));  // "特定の敵", after "全て" and "射程・対象など"
            else
                rig.ClickAt(400, RowY(1));  // condition 406
            const auto expected = inVillage ? std::vector<std::pair<std::int32_t, std::int32_t>>{{kWorldMapMenuId, pick}}
                                            : std::vector<std::pair<std::int32_t, std::int32_t>>{
                                                  {kWorldMapMenuId, pick}, {kRegionMapMenuId, region | pick}};
            EXPECT_EQ(rig.Above(menu), expected);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>(expected.size(), 9));
            EXPECT_EQ(menu->state, 0);  // open under the maps
            EXPECT_EQ(Rule(3, 2).condition, kPlainCondition);
        }
    }
}

// The enemy pick writes the rule's condition while the condition menu stays
// open: closing it fixes the target the new condition forbids.
TEST(TacticsChoiceMenusTest, ClosingTheConditionMenuFixesTheTarget) {
    ChoiceRig rig;
    ChoiceRig::Obtain({kPlainCondition});
    Rule(0, 2) = {.enabled = 1, .condition = kPlainCondition, .target = 1, .action = kSlash, .value = 1};
    CMenuData* menu = rig.Open(kTacticsListMenuId, 0x0200);
    Rule(0, 2).condition = kWarriorCondition;  // as a map's enemy list would write one
    rig.game.Tap(test::kCancelKey);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(Rule(0, 2).target, 0);
    EXPECT_TRUE(rig.WarriorMarkedOnly());
}

// ---- targets (7) -------------------------------------------------------------------

TEST(TacticsChoiceMenusTest, ForbiddenTargetsAreGreyedAndRefused) {
    ChoiceRig rig;
    Rule(0, 1) = {.enabled = 1, .condition = kWarriorCondition, .target = 0, .action = kSlash, .value = 1};
    auto* menu = static_cast<CTacticsMenuTarget*>(rig.Open(kTacticsTargetMenuId, 0x0100));
    EXPECT_EQ(menu->list().rowData, (std::vector<std::uint32_t>{0, 1, 1, 0}));
    rig.ClickAt(600, RowY(1));  // "敵に"
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(Rule(0, 1).target, 0);
    EXPECT_EQ(g_GameRecord.party[static_cast<std::size_t>(rig.warrior)].reevaluate, 0);
    rig.ClickAt(600, RowY(3));  // "自分に"
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(Rule(0, 1).target, 3);
    EXPECT_TRUE(rig.WarriorMarkedOnly());
}

// A save may hold any number: the rule read back shows its empty pieces and
// forbids nothing.
TEST(TacticsChoiceMenusTest, ARuleLoadedWithNumbersOutsideTheTablesForbidsNothing) {
    ChoiceRig rig;
    Rule(0, 0) = {.enabled = 1, .condition = 9999, .target = 2, .action = 560, .value = 1};
    std::string error;
    std::unique_ptr<CGameRecord> loaded = ReadSaveFile(MakeSaveFile(g_GameRecord), error);
    ASSERT_NE(loaded, nullptr) << error;
    g_GameRecord = *loaded;
    EXPECT_EQ(Rule(0, 0).condition, -1);
    EXPECT_EQ(Rule(0, 0).action, -1);
    EXPECT_EQ(Rule(0, 0).target, 2);
    auto* menu = static_cast<CTacticsMenuTarget*>(rig.Open(kTacticsTargetMenuId, 0));
    EXPECT_EQ(menu->list().rowData, (std::vector<std::uint32_t>{0, 0, 0, 0}));
}

// ---- actions (8) -------------------------------------------------------------------

TEST(TacticsChoiceMenusTest, TheKindListOffersControlsOnceTheFirstControlIsObtained) {
    for (const bool obtained : {false, true}) {
        SCOPED_TRACE(obtained);
        ChoiceRig rig;
        g_GameRecord.eventFlags[0] = obtained ? 1 : 0;
        g_GameRecord.eventFlags[5] = 1;  // another control alone offers nothing
        auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0));
        const CListWindow& kinds = menu->chooser().kinds();
        EXPECT_EQ(kinds.RowCount(), obtained ? 3 : 2);
        EXPECT_EQ(kinds.x, 250);
        EXPECT_EQ(kinds.height, kinds.RowCount() * 32 + 32);
        EXPECT_EQ(menu->list().x, 600);
    }
}

// The kind list at (250, 20) is chosen by the pointer over its rows and by
// left and right; up and down move the action list; no click decides a kind.
TEST(TacticsChoiceMenusTest, TheKindListFollowsThePointerAndTheLeftAndRightKeys) {
    ChoiceRig rig;
    g_GameRecord.eventFlags[0] = 1;
    g_GameRecord.obtainedFlags.fill(0);
    g_GameRecord.obtainedFlags[573] = 1;
    ChoiceRig::LearnWarrior({{0, 1}, {4, 1}});
    auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0));
    const CActionChooser& chooser = menu->chooser();
    EXPECT_EQ(chooser.rowIds(), (std::vector<std::int32_t>{0, 12}));
    rig.game.Tap(Key::Down);
    EXPECT_EQ(chooser.kinds().selection, 0);
    EXPECT_EQ(menu->list().selection, 1);
    rig.game.Tap(Key::Right);
    EXPECT_EQ(chooser.rowIds(), std::vector<std::int32_t>{573});
    EXPECT_EQ(menu->list().selection, 0);  // one row now
    rig.game.Tap(Key::Left);
    rig.game.Tap(Key::Left);  // round to the controls
    EXPECT_EQ(chooser.rowIds(), std::vector<std::int32_t>{kIgnore});
    rig.ClickAt(250 + 200 - 11, RowY(0));  // beside the rows the pointer reaches: nothing
    EXPECT_EQ(chooser.rowIds(), std::vector<std::int32_t>{kIgnore});
    rig.ClickAt(250 + 40, RowY(1));  // over "アイテム": the items; the click decides nothing
    EXPECT_EQ(chooser.rowIds(), std::vector<std::int32_t>{573});
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(Rule(0, 0).action, -1);
}

TEST(TacticsChoiceMenusTest, SkillsAreTheClasssLearnedCommandSkillsAtTheirLevels) {
    ChoiceRig rig;
    // Entries 0 (skill 0) at 1, 1 (auto skill 2078) at 1, 3 (skill 11) at 0,
    // 4 (skill 12) at 2.7, 7 (skill 8) at 3.
    ChoiceRig::LearnWarrior({{0, 1}, {1, 1}, {3, 0}, {4, 2.7}, {7, 3}});
    Rule(0, 0) = {.enabled = 1, .condition = kLargeCondition, .target = 3, .action = kSlash, .value = 1};
    auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0));
    EXPECT_EQ(menu->chooser().rowIds(), (std::vector<std::int32_t>{0, 12, 8}));
    EXPECT_EQ(menu->list().rowData, (std::vector<std::uint32_t>{0x20000001, 0x20000002, 0x20000003}));
    EXPECT_EQ(menu->chooser().skillHelp().active, 1);
    EXPECT_EQ(menu->chooser().skillHelp().y, 20 + 2 * 32 + 32);

    rig.ClickAt(700, RowY(2));  // "がまん" at level 3: with "大型の" all four targets forbidden
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(Rule(0, 0).action, kEndure);
    EXPECT_EQ(Rule(0, 0).value, 3);
    EXPECT_EQ(Rule(0, 0).target, -1);
    EXPECT_TRUE(rig.WarriorMarkedOnly());
}

TEST(TacticsChoiceMenusTest, AControlUnderACountConditionClearsTheCondition) {
    ChoiceRig rig;
    g_GameRecord.eventFlags[0] = 1;
    Rule(0, 0) = {.enabled = 1, .condition = kCountCondition, .target = 1, .action = kSlash, .value = 2};
    auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0));
    rig.game.Tap(Key::Right);
    rig.game.Tap(Key::Right);  // "制御命令"
    EXPECT_EQ(menu->chooser().rowIds(), std::vector<std::int32_t>{kIgnore});
    EXPECT_LE(menu->chooser().controlHelp().frame, CPlaneWindow::kOpenFrame);
    EXPECT_GT(menu->chooser().skillHelp().frame, CPlaneWindow::kOpenFrame);  // closing
    rig.MenuSounds();
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(Rule(0, 0).condition, -1);
    EXPECT_EQ(Rule(0, 0).action, kIgnore);
    EXPECT_EQ(Rule(0, 0).value, 0);
    EXPECT_TRUE(rig.WarriorMarkedOnly());
}

// Row 0 offers every jump; row 15 greys "２行目へ" .. "１６行目へ" and keeps "終了".
TEST(TacticsChoiceMenusTest, RowJumpsThatWouldNotLeadDownAreGreyedAndRefused) {
    for (const std::int32_t row : {0, 3, 15}) {
        SCOPED_TRACE(row);
        ChoiceRig rig;
        g_GameRecord.eventFlags.fill(1);
        auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, row << 8));
        rig.game.Tap(Key::Left);  // wraps to "制御命令"
        ASSERT_EQ(menu->chooser().rowIds().size(), 32u);
        for (std::int32_t c = 0; c < 32; ++c) {
            const bool greyed = c >= 16 && c <= 30 && c - 16 < row;
            EXPECT_EQ(menu->list().rowData[static_cast<std::size_t>(c)], greyed ? 0x10u : 0u) << c;
        }
        if (row != 15) continue;
        rig.MenuSounds();
        rig.game.Tap(Key::Up);
        rig.game.Tap(Key::Up);  // from row 0 round to "１６行目へ" (30)
        rig.MenuSounds();
        rig.game.Tap(Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
        EXPECT_EQ(menu->state, 0);
        EXPECT_EQ(Rule(0, 15).action, -1);
        rig.game.Tap(Key::Down);  // "終了"
        rig.game.Tap(Key::Space);
        EXPECT_EQ(Rule(0, 15).action, kEnd);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{8, 9}));
    }
}

TEST(TacticsChoiceMenusTest, TheFreeSpaceClassHandsTheChoiceToTheFreeSpaceMenuAndCloses) {
    ChoiceRig rig;
    auto& levels = g_GameRecord.skillLevels[24];
    if (levels.empty()) levels.resize(1);
    levels[0].Set(2.5);
    Rule(24, 6) = {.enabled = 1, .condition = kPlainCondition, .target = 1, .action = kSlash, .value = 1};
    auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0x0618));
    EXPECT_EQ(menu->chooser().rowIds(), std::vector<std::int32_t>{CActionChooser::kFreeSpaceRowId});
    EXPECT_EQ(menu->chooser().skillHelp().active, 0);  // never opened
    rig.game.Tap(Key::Space);
    // L 2, row 6, class 24: 2 x 65536 + 6 x 256 + 24.
    const auto* freeSpace = dynamic_cast<const CFreeSpaceMenu*>(menu->next.get());
    ASSERT_NE(freeSpace, nullptr);
    EXPECT_EQ(freeSpace->param().level, 2);
    EXPECT_EQ(freeSpace->param().row, 6);
    EXPECT_EQ(freeSpace->param().job, 24);
    EXPECT_GE(menu->state, 1);
    rig.game.Frames(8);
    EXPECT_FALSE(rig.OnChain(menu));
    EXPECT_EQ(rig.opener->next.get(), freeSpace) << "the free-space menu stays above the editor";
}

// What the action list draws: the three kinds by name, and for class 24
// under "スキル" its single row.
TEST(TacticsChoiceMenusTest, TheActionListDrawsTheKindsAndTheFreeSpaceRow) {
    ChoiceRig rig;
    g_GameRecord.eventFlags[0] = 1;
    rig.Open(kTacticsActionMenuId, 0x0018);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    for (const char8_t* text : {u8"スキル", u8"アイテム", u8"制御命令", u8"「征服者の大権」から選ぶ"})
        EXPECT_NE(rig.game.device.FindText(text), nullptr) << rig.game.device.TextList();
}

// A class list longer than the chooser's rows fills the first 128.
TEST(TacticsChoiceMenusTest, TheActionListKeepsAtMost128Rows) {
    ChoiceRig rig;
    auto& skills = g_PlayerJobTable[2].skills;
    const std::size_t kept = skills.size();
    auto& levels = g_GameRecord.skillLevels[2];
    skills.resize(200, JobSkillEntry{.skillId = kSlash});
    levels.resize(200);
    for (CNumber& level : levels) level.Set(1);
    auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 2));
    EXPECT_EQ(menu->list().RowCount(), 128);
    EXPECT_EQ(menu->chooser().rowIds().size(), 128u);
    skills.resize(kept);
}

TEST(TacticsChoiceMenusTest, TheEmptyActionRowWritesNone) {
    ChoiceRig rig;
    ChoiceRig::LearnWarrior({});
    Rule(0, 0) = {.enabled = 1, .condition = kPlainCondition, .target = 1, .action = kSlash, .value = 2};
    auto* menu = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0));
    EXPECT_EQ(menu->list().RowCount(), 1);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(Rule(0, 0).action, -1);
    EXPECT_EQ(Rule(0, 0).condition, kPlainCondition);
}

// ---- the second lists of 6, 8 and 10 --------------------------------------------------

// Each choice menu with a second list: where that list stands (its rows of 32
// and 32 more for the frame) and where the help window beside it opens. The
// categories show 4 rows (0, 1, 17, 18 obtained), the kinds 3 ("無視"
// obtained), the classes room for 22 (four unlocked).
TEST(TacticsChoiceMenusTest, TheSecondListsAndTheirHelpStandInPlace) {
    struct Layout {
        const CListWindow* list;
        const CPlaneWindow* help;
    };
    const struct {
        const char* name;
        std::int32_t id, param;
        std::function<Layout(CMenuData*)> find;
        int x, y, width, height, helpX, helpY;
    } cases[] = {
        {"categories", kTacticsListMenuId, 0,
         [](CMenuData* m) {
             auto* menu = static_cast<CTacticsMenuTactics*>(m);
             return Layout{&menu->categories(), &menu->help()};
         },
         760, 20, 240, 160, 10, 200},
        {"kinds", kTacticsActionMenuId, 0,
         [](CMenuData* m) {
             auto* menu = static_cast<CTacticsMenuAction*>(m);
             return Layout{&menu->chooser().kinds(), &menu->chooser().skillHelp()};
         },
         250, 20, 200, 128, 250, 148},
        {"classes", kFreeSpaceMenuId, 0x10000,
         [](CMenuData* m) {
             auto* menu = static_cast<CFreeSpaceMenu*>(m);
             return Layout{&menu->classList(), &menu->skillHelp()};
         },
         60, 20, 200, 22 * 32 + 32, 660, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceRig rig;
        ChoiceRig::Obtain({kPlainCondition, kWarriorCondition, kEnemyCondition});
        g_GameRecord.eventFlags[0] = 1;
        CMenuData* menu = rig.Open(c.id, c.param);
        ASSERT_EQ(menu->state, 0);
        const Layout found = c.find(menu);
        EXPECT_EQ(found.list->x, c.x);
        EXPECT_EQ(found.list->y, c.y);
        EXPECT_EQ(found.list->width, c.width);
        EXPECT_EQ(found.list->height, c.height);
        EXPECT_EQ(found.help->x, c.helpX);
        EXPECT_EQ(found.help->y, c.helpY);
    }
}

// The kinds of 8 and the classes of 10 follow the pointer over their rows
// (16 in from the left and top, up to 40 short of the right edge, where a
// scroll bar would stand, and 16 above the bottom; below the rows the last
// row) and take no decision from a click: the menu stays open, the rule and
// the free-space skill stay, and no sound plays. Each starts on its second
// row (one step right), so the first and last rows show the pointer's pick.
TEST(TacticsChoiceMenusTest, TheKindsAndTheClassesFollowThePointerAndAClickDecidesNothing) {
    const struct {
        const char* name;
        std::int32_t id, param;
        int x, y, width, height;
        std::function<std::int32_t(CMenuData*)> shown;  // 0 the first row, 2 the second, 1 the last
        std::int32_t first, second, last;
    } cases[] = {
        {"kinds", kTacticsActionMenuId, 0, 250, 20, 200, 128,
         [](CMenuData* m) { return static_cast<CTacticsMenuAction*>(m)->chooser().rowIds().front(); }, kSlash, 573,
         kIgnore},
        {"classes", kFreeSpaceMenuId, 0x10000, 60, 20, 200, 22 * 32 + 32,
         [](CMenuData* m) { return static_cast<CFreeSpaceMenu*>(m)->shownJob(); }, 0, 1, 3},
    };
    const struct {
        int dx, dy;
        test::Outcome outcome;
    } probes[] = {
        {15, 16, test::Outcome::kNothing},  {16, 16, test::Outcome::kFirstRow},   {159, 16, test::Outcome::kFirstRow},
        {160, 16, test::Outcome::kNothing}, {16, 15, test::Outcome::kNothing},    {16, -17, test::Outcome::kLastRow},
        {16, -16, test::Outcome::kNothing},
    };
    for (const auto& c : cases) {
        for (const auto& probe : probes) {
            const int dy = probe.dy < 0 ? c.height + probe.dy : probe.dy;
            SCOPED_TRACE(testing::Message() << c.name << " at +(" << probe.dx << ", " << dy << ")");
            ChoiceRig rig;
            g_GameRecord.eventFlags[0] = 1;
            g_GameRecord.obtainedFlags.fill(0);
            g_GameRecord.obtainedFlags[573] = 1;
            g_GameRecord.chosenAttackSkill = 7;
            g_GameRecord.jobUnlocked.fill(0);
            for (const std::size_t job : {0, 1, 2, 3}) g_GameRecord.jobUnlocked[job] = 1;
            for (const std::size_t job : {0, 1, 2, 3}) {
                for (CNumber& level : g_GameRecord.skillLevels[job]) level.Set(3);
            }
            Rule(0, 0) = {.enabled = 1, .condition = kPlainCondition, .target = 1, .action = 12, .value = 2};
            CMenuData* menu = rig.Open(c.id, c.param);
            rig.game.Tap(Key::Right);
            ASSERT_EQ(c.shown(menu), c.second);
            rig.ClickAt(c.x + probe.dx, c.y + dy);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
            EXPECT_EQ(menu->state, 0);
            EXPECT_EQ(menu->next, nullptr);
            EXPECT_EQ(Rule(0, 0).action, 12);
            EXPECT_EQ(g_GameRecord.chosenAttackSkill, 7);
            const std::int32_t expected = probe.outcome == test::Outcome::kFirstRow  ? c.first
                                          : probe.outcome == test::Outcome::kLastRow ? c.last
                                                                                     : c.second;
            EXPECT_EQ(c.shown(menu), expected);
        }
    }
}

// Condition 260 and control 2000 from a script are listed by the condition
// menu and the action menu (with its third kind), and still after the game
// is saved and read back.
TEST(TacticsChoiceMenusTest, WhatAScriptGivesIsListedAlsoAfterASaveAndLoad) {
    ChoiceRig rig;
    RunScriptOnMap(rig, "GetTactics 260\nGetTactics 2000\n");
    EXPECT_EQ(g_GameRecord.helpFlags[kWarriorCondition], 1);
    EXPECT_EQ(g_GameRecord.eventFlags[0], 1);
    ResetMenuChain();
    g_MenuRoot.next = std::make_unique<test::OpenerMenu>();
    rig.opener = static_cast<test::OpenerMenu*>(g_MenuRoot.next.get());

    const auto listsThem = [&rig] {
        auto* conditions = static_cast<CTacticsMenuTactics*>(rig.Open(kTacticsListMenuId, 0));
        EXPECT_EQ(conditions->conditionIds(), std::vector<std::int32_t>{kWarriorCondition});
        conditions->Close();
        rig.game.Frames(8);
        auto* actions = static_cast<CTacticsMenuAction*>(rig.Open(kTacticsActionMenuId, 0));
        EXPECT_EQ(actions->chooser().kinds().RowCount(), 3);
        rig.game.Tap(Key::Left);
        EXPECT_EQ(actions->chooser().rowIds(), std::vector<std::int32_t>{kIgnore});
        actions->Close();
        rig.game.Frames(8);
    };
    listsThem();
    std::string error;
    std::unique_ptr<CGameRecord> loaded = ReadSaveFile(MakeSaveFile(g_GameRecord), error);
    ASSERT_NE(loaded, nullptr) << error;
    g_GameRecord.helpFlags.fill(0);
    g_GameRecord.eventFlags.fill(0);
    g_GameRecord = *loaded;
    listsThem();
}

}  // namespace tactics_choice_test
}  // namespace qm
