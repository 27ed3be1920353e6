// One table over the list menus: where a click decides a row and where it
// decides nothing, the Space key deciding the highlighted row wherever the
// pointer is, opening with sound 9, and cancel closing with sound 10, the
// menu deleted seven frames later and the opener getting the focus back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/modes/Mode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/church/ChurchMenu.h"
#include "menus/church/ForgetSkillMenu.h"
#include "menus/church/JobSelectMenu.h"
#include "menus/church/NewMemberSelectMenu.h"
#include "menus/field/ForceDeathMenu.h"
#include "menus/MenuFactory.h"
#include "menus/options/OptionMenu.h"
#include "menus/PlaceholderMenu.h"
#include "menus/tactics/TacticsEditMenu.h"
#include "platform/KeyCodes.h"
#include "ui/HelpMenu.h"
#include "ui/ListWindow.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ClosedWithCancelSound;
using test::ListMenuRig;
using test::Outcome;

struct ListMenuCase {
    const char* name;
    std::int32_t id;
    int x, y, width, rows;  // the list window; rows of 32 and 32 more for the frame
    // Whether the first or the last row's choice was taken (after the frame
    // it was decided in); each may take the sounds played.
    std::function<bool(ListMenuRig&)> firstRowTaken;
    std::function<bool(ListMenuRig&)> lastRowTaken;
    // What the record holds before the menu opens (nothing to do when empty).
    std::function<void()> setup = {};
    // The keys that step the highlight up and down the list.
    int previousKey = Key::Up, nextKey = Key::Down;
    // Frames after the opening for a list that glides into place.
    int settleFrames = 0;
    // Where clicks stop above the bottom edge, and the rows the window has
    // room for when more than the list holds (0: as many as it holds).
    int bottomInset = CListWindow::kRowAreaBottomInset;
    int shownRows = 0;
};

// The row was refused with sound 11 and the menu stays open with nothing above it.
bool RefusedInPlace(ListMenuRig& rig) {
    return rig.menu->state == 0 && rig.menu->next == nullptr && rig.MenuSounds() == std::vector<int>{11};
}

// A sub-menu of `id` opened above the menu, with sound 9.
std::function<bool(ListMenuRig&)> Opened(std::int32_t id) {
    return [id](ListMenuRig& rig) {
        const auto* above = rig.menu->next.get();
        const auto* placeholder = dynamic_cast<const CPlaceholderMenu*>(above);
        return placeholder != nullptr && placeholder->Id() == id && rig.MenuSounds() == std::vector<int>{9};
    };
}

// The tactics editor opened above the menu on a member, with sound 9 (and
// the hover of the rule piece that a click leaves the pointer over).
bool TacticsEditorOpened(ListMenuRig& rig) {
    const auto* editor = dynamic_cast<const CTacticsMenu*>(rig.menu->next.get());
    const std::vector<int> sounds = rig.MenuSounds();
    return editor != nullptr && editor->state == 0 &&
           (sounds == std::vector<int>{9} || sounds == std::vector<int>{9, 8});
}

// A warrior (job 0) joins in party slot 0.
void JoinAWarrior() { AddPartyMember(g_GameRecord, 10, 0, 20, false); }

// The item help menu of `item` opened above the menu, with sound 9.
std::function<bool(ListMenuRig&)> ItemHelpOpened(std::int32_t item) {
    return [item](ListMenuRig& rig) {
        const auto* help = dynamic_cast<const CHelpMenu*>(rig.menu->next.get());
        return help != nullptr && help->menuId == kItemHelpMenuId && help->param == item &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Twenty shields known, one list page: 320 first, 341 last.
void KnowTwentyShields() {
    g_GameRecord.obtainedFlags.fill(0);
    for (const std::int32_t id : {320, 321, 323, 324, 325, 326, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337,
                                  338, 339, 340, 341})
        g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] = 1;
}

// A warrior choosing its first weapon: the unequip row and the nineteen
// swords known (0..5, 7..13, 15..20, one list page), sword 20 held once.
void WarriorAmongNineteenSwords() {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    g_GameRecord.obtainedFlags.fill(0);
    for (const std::int32_t id : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20})
        g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] = 1;
    SetStockCount(g_GameRecord, 20, 1);
}

// The warrior's first weapon slot holds `item`, the choice closed with `sound`.
std::function<bool(ListMenuRig&)> WeaponChosen(std::int32_t item, int sound) {
    return [item, sound](ListMenuRig& rig) {
        return rig.menu->state >= 1 && g_GameRecord.party[0].equipment.items[0] == item &&
               rig.MenuSounds() == std::vector<int>{sound};
    };
}

// A warrior in the first slot whose first and last-change sets both hold
// sword 1 in the first weapon slot and nothing else switched on.
void WarriorWithTwoSets() {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    for (const int file : {0, 3}) {
        CBookmarkEquipSet& set = g_GameRecord.equipBookmarks[static_cast<std::size_t>(file)];
        set.switches.fill(0);
        set.switches[0] = 1;
        set.items[0] = 1;
    }
    SetStockCount(g_GameRecord, 1, 2);
}

// A set was put on (the warrior wears sword 1) and the menu closed with sound 9.
bool SetPutOn(ListMenuRig& rig) {
    return rig.menu->state >= 1 && g_GameRecord.party[0].equipment.items[0] == 1 &&
           rig.MenuSounds() == std::vector<int>{9};
}

// A warrior in the first slot whose first file and last change both start
// with a rule of condition 1. The list opens on the last change, so the Space
// cases' "first row" is the last change too: both files carry the same rule
// (TacticsBookmarkMenuTest tells the files apart).
void WarriorWithTwoTacticsFiles() {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    for (const int file : {0, 3}) g_GameRecord.bookmarkTactics[static_cast<std::size_t>(file)].slots[0] = {1, 1, 0, 11, 1};
}

// A file put on the warriors (condition 1 in their first rule), closed with sound 9.
bool TacticsFileLoaded(ListMenuRig& rig) {
    return rig.menu->state >= 1 && g_GameRecord.jobTactics[0].slots[0].condition == 1 &&
           rig.MenuSounds() == std::vector<int>{9};
}

// The warriors' skill list holds just skills 100..121, all learned to level 3.
void WarriorMastersTwentyTwoSkills() {
    auto& skills = g_PlayerJobTable[0].skills;
    skills.clear();
    for (std::int32_t id = 100; id < 122; ++id) skills.push_back({.skillId = id});
    auto& levels = g_GameRecord.skillLevels[0];
    levels.resize(skills.size());
    for (CNumber& level : levels) level.Set(3);
}

// The warriors' first rule took the skill at level 0, closed with sound 9.
std::function<bool(ListMenuRig&)> FreeSpaceRuleTook(std::int32_t skill) {
    return [skill](ListMenuRig& rig) {
        const TacticsSlot& rule = g_GameRecord.jobTactics[0].slots[0];
        return rig.menu->state >= 1 && rule.action == skill && rule.value == 0 &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Class 0's first skill not learned again: parameter 0 of the learning
// question asks for its free first level.
void WarriorFirstSkillUnlearned() { g_GameRecord.skillLevels[0][0].Set(0); }
int WarriorSkillLevel(std::size_t entry) { return static_cast<int>(g_GameRecord.skillLevels[0][entry].Get()); }

// Class 0 bought entry 3 up to level 2 (14 + 80 CP) and has 6 CP left.
void WarriorBoughtTwoLevels() {
    g_GameRecord.skillLevels[0][3].Set(2);
    g_GameRecord.village.cp[0].Set(6);
}

// The menu of `id` opened above the menu, with sound 9, whatever class
// builds that id (a stand-in until it is built).
std::function<bool(ListMenuRig&)> OpenedMenuOf(std::int32_t id) {
    return [id](ListMenuRig& rig) {
        const CMenuData* above = rig.menu->next.get();
        // The menu opened may greet the pointer resting on it (a hover's 8).
        const std::vector<int> sounds = rig.MenuSounds();
        if (above == nullptr || sounds.empty() || sounds.front() != 9) return false;
        const std::unique_ptr<CMenuData> sample = CreateMenu(id, 0);
        if (sample == nullptr || typeid(*above) != typeid(*sample)) return false;
        const auto* placeholder = dynamic_cast<const CPlaceholderMenu*>(above);
        return placeholder == nullptr || placeholder->Id() == id;
    };
}

// A party of one (the church allows adding and retiring); recruiting asks
// the level and the age; a village of level 23.
void OneMemberAskingEveryChoice() {
    for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    g_GameRecord.OptionWord(kJoinLevelOption) = kAskJoinLevel;
    g_GameRecord.OptionWord(kJoinAgeOption) = kAskJoinAge;
    g_GameRecord.village.level.Set(23);
    g_GameRecord.village.experience.Set(0);
}

// As above, with classes 0 to 19 unlocked: the class list's first tab
// ("全て") fills its twenty rows.
void TwentyClassesUnlocked() {
    OneMemberAskingEveryChoice();
    g_GameRecord.jobUnlocked.fill(0);
    for (std::size_t job = 0; job < 20; ++job) g_GameRecord.jobUnlocked[job] = 1;
}

// The level choice of class `job` opened above the class list, with sound 9.
std::function<bool(ListMenuRig&)> LevelChoiceOf(std::int32_t job) {
    return [job](ListMenuRig& rig) {
        const auto* above = dynamic_cast<const CLvSelectMenu*>(rig.menu->next.get());
        return above != nullptr && above->Job() == job && rig.MenuSounds() == std::vector<int>{9};
    };
}

// The age choice at `level` opened above the level choice, with sound 9.
std::function<bool(ListMenuRig&)> AgeChoiceAt(std::int32_t level) {
    return [level](ListMenuRig& rig) {
        const auto* above = dynamic_cast<const CAgeSelectMenu*>(rig.menu->next.get());
        return above != nullptr && above->Level() == level && rig.MenuSounds() == std::vector<int>{9};
    };
}

// A warrior of level 23 and `age` joined in slot 1: the status screen and
// the notice opened (9 each) and the joining sound.
std::function<bool(ListMenuRig&)> JoinedAged(std::int32_t age) {
    return [age](ListMenuRig& rig) {
        const CPlayerCharacter& member = g_GameRecord.party[1];
        return member.inUse != 0 && member.JobNumber() == 0 && member.GetAge() == age &&
               static_cast<int>(member.level.Get()) == 23 && rig.menu->state >= 1 &&
               rig.MenuSounds() == std::vector<int>{9, 9, 30};
    };
}

// The forgetting question opened above the list for `job`, with sound 9.
std::function<bool(ListMenuRig&)> ForgetAsked(std::int32_t job) {
    return [job](ListMenuRig& rig) {
        const auto* question = dynamic_cast<const CForgetYesNoMenu*>(rig.menu->next.get());
        return question != nullptr && question->job() == job && rig.MenuSounds() == std::vector<int>{9};
    };
}

// The warrior class's rule 0, emptied, and what its choice lists hold: the
// conditions 0 "（無条件の）", 1 "クリックした" and 260 "「戦士」の" obtained,
// the skills 0 "切り裂く", 12 "胴打ち" and 8 "がまん" learned (entries 0, 4, 7).
void WarriorRuleToChoose() {
    g_GameRecord.jobTactics[0].Reset();
    g_GameRecord.helpFlags.fill(0);
    for (const std::size_t condition : {0, 1, 260}) g_GameRecord.helpFlags[condition] = 1;
    auto& levels = g_GameRecord.skillLevels[0];
    if (levels.size() < 8) levels.resize(8);
    for (CNumber& level : levels) level.Set(0);
    for (const std::size_t entry : {0, 4, 7}) levels[entry].Set(1);
}

// The warrior's rule 0 was written as `expected` says, with sound 9.
std::function<bool(ListMenuRig&)> WarriorRuleWritten(std::function<bool(const TacticsSlot&)> expected) {
    return [expected](ListMenuRig& rig) {
        return expected(g_GameRecord.jobTactics[0].slots[0]) && rig.MenuSounds() == std::vector<int>{9};
    };
}

// A member of job 0 in the first party slot, with its roster entry 0.
void OneMemberToRetire() { ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0); }

// The member of slot 0 retired: the farewell opened (9) and the retiring sound played.
bool RetiredFromSlotZero(ListMenuRig& rig) {
    return rig.menu->state >= 1 && g_GameRecord.party[0].inUse == 0 && rig.MenuSounds() == std::vector<int>{9, 42};
}

// The help of achievement `id` opened above the menu, with sound 9.
std::function<bool(ListMenuRig&)> AchievementHelpOpened(std::int32_t id) {
    return [id](ListMenuRig& rig) {
        const auto* help = dynamic_cast<const CHelpMenu*>(rig.menu->next.get());
        return help != nullptr && help->menuId == kAchievementHelpMenuId && help->param == id &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// One roster entry with sixteen achievements, a page of the card's list,
// reached in reverse id order: id 15 first, id 0 last.
void EntryWithSixteenAchievements() {
    g_GameRecord.roster.assign(1, CPersonalHistory("アルト", 0, "", 0, 980, 1000, 12));
    for (std::int32_t id = 0; id < 16; ++id)
        RecordAchievement(g_GameRecord.roster[0].results, id, (16 - id) * 100, 12);
}

const std::vector<ListMenuCase>& ListMenus() {
    static const std::vector<ListMenuCase> cases = {
        {"start", kStartMenuId, 90, 150, 180, 8, TacticsEditorOpened, Opened(kSpecialFunctionMenuId), JoinAWarrior},
        {"force death", kForceDeathMenuId, 352, 320, 320, 2,
         [](ListMenuRig& rig) { return static_cast<CForceDeathMenu*>(rig.menu)->stage() == 1; },
         ClosedWithCancelSound},
        {"game exit", kGameExitMenuId, 392, 320, 240, 3, [](ListMenuRig& rig) { return !rig.game.Frame(); },
         ClosedWithCancelSound},
        {"opening exit", kOpeningExitMenuId, 392, 320, 240, 2,
         [](ListMenuRig&) { return g_ModeChangeRequest.pending && g_ModeChangeRequest.target == 1; },
         ClosedWithCancelSound},
        {"all items", kAllItemsMenuId, 365, 50, 300, 20, ItemHelpOpened(320), ItemHelpOpened(341), KnowTwentyShields},
        {"equipment choice", kSelectEquipmentMenuId, 365, 50, 300, 20, WeaponChosen(kNoItem, 10), WeaponChosen(20, 9),
         WarriorAmongNineteenSwords},
        // Region 0's map: its enemy list holds the one row that says no
        // enemy appears there, which is refused; clicks stop 10 above the
        // bottom of a list with room for 21 rows.
        {"region map enemies", kRegionMapMenuId, 725, 60, 290, 1, RefusedInPlace, RefusedInPlace, {}, Key::Up,
         Key::Down, 0, CListWindow::kTightRowAreaBottomInset, 21},
        // The settings' categories step with left and right; a category
        // taken (again) builds its value windows anew, opening from frame 0.
        {"options", kOptionMenuId, 600, 160, 200, 3,
         [](ListMenuRig& rig) {
             const auto& menu = *static_cast<COptionMenu*>(rig.menu);
             return menu.firstSetting() == 0 && menu.window(0)->frame < CPlaneWindow::kOpenFrame;
         },
         [](ListMenuRig& rig) { return static_cast<COptionMenu*>(rig.menu)->firstSetting() == 9; }, {},
         Key::Left, Key::Right},
        // The file list slides up to stand 160 above y 768.
        {"equipment bookmarks", kEquipBookmarkMenuId, 784, 608, 240, 4, SetPutOn, SetPutOn, WarriorWithTwoSets, Key::Up,
         Key::Down, 20},
        {"church", kChurchMenuId, 180, 80, 220, 3, OpenedMenuOf(kJobSelectMenuId), OpenedMenuOf(kRetireMenuId),
         OneMemberAskingEveryChoice},
        {"class list", kJobSelectMenuId, 170, 70, 220, 20, LevelChoiceOf(0), LevelChoiceOf(19), TwentyClassesUnlocked},
        // Village level 23: 23 (Max), 20, 15, 10, 5, 1.
        {"level choice", kLevelSelectMenuId, 380, 120, 160, 6, AgeChoiceAt(23), AgeChoiceAt(1),
         OneMemberAskingEveryChoice},
        {"age choice", kAgeSelectMenuId, 480, 170, 160, 6, JoinedAged(15), JoinedAged(20), OneMemberAskingEveryChoice},
        // The learning question's list stands under its prompt, right of the
        // next level's help (350 wide, from x 412).
        {"learn skill question", kSkillLearnYesNoMenuId, 762, 250, 200, 2,
         [](ListMenuRig& rig) {
             return rig.menu->state >= 1 && WarriorSkillLevel(0) == 1 && rig.MenuSounds() == std::vector<int>{30};
         },
         [](ListMenuRig& rig) { return ClosedWithCancelSound(rig) && WarriorSkillLevel(0) == 0; },
         WarriorFirstSkillUnlearned},
        {"forget list", kForgetMenuId, 170, 70, 220, 20, ForgetAsked(0), ForgetAsked(19), TwentyClassesUnlocked},
        {"forget question", kForgetYesNoMenuId, 252, 320, 200, 2,
         [](ListMenuRig& rig) {
             return rig.menu->state >= 1 && WarriorSkillLevel(3) == 0 && g_GameRecord.village.cp[0].Get() == 100 &&
                    rig.MenuSounds() == std::vector<int>{42};
         },
         [](ListMenuRig& rig) { return ClosedWithCancelSound(rig) && WarriorSkillLevel(3) == 2; },
         WarriorBoughtTwoLevels},
        // The tactics favourites' file list slides up as the equipment's.
        {"tactics favourites", kTacticsBookmarkMenuId, 784, 608, 240, 4, TacticsFileLoaded, TacticsFileLoaded,
         WarriorWithTwoTacticsFiles, Key::Up, Key::Down, 20},
        // The free-space skills of class 0 for its rule row 0 at level 0; the
        // class list decides nothing (FreeSpaceMenuTest steps it).
        {"free-space skills", kFreeSpaceMenuId, 260, 20, 400, 22, FreeSpaceRuleTook(100), FreeSpaceRuleTook(121),
         WarriorMastersTwentyTwoSkills, Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset},
        // The tactics choice lists have room for 22 rows and stop clicks 10
        // above their bottom edge.
        {"tactics conditions", kTacticsListMenuId, 360, 20, 400, 3,
         WarriorRuleWritten([](const TacticsSlot& rule) { return rule.condition == 0; }),
         WarriorRuleWritten([](const TacticsSlot& rule) { return rule.condition == 260; }), WarriorRuleToChoose,
         Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset, 22},
        {"tactics targets", kTacticsTargetMenuId, 500, 20, 400, 4,
         WarriorRuleWritten([](const TacticsSlot& rule) { return rule.target == 0; }),
         WarriorRuleWritten([](const TacticsSlot& rule) { return rule.target == 3; }), WarriorRuleToChoose, Key::Up,
         Key::Down, 0, CListWindow::kTightRowAreaBottomInset, 22},
        {"tactics actions", kTacticsActionMenuId, 600, 20, 400, 3,
         WarriorRuleWritten([](const TacticsSlot& rule) { return rule.action == 0 && rule.value == 1; }),
         WarriorRuleWritten([](const TacticsSlot& rule) { return rule.action == 8 && rule.value == 1; }),
         WarriorRuleToChoose, Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset, 22},
        // The question over slot 0's panel (150, 168): the list 480 to its right.
        {"retire question", kRetireYesNoMenuId, 630, 168, 200, 2, RetiredFromSlotZero, ClosedWithCancelSound,
         OneMemberToRetire},
        // The card at (262, 50), its achievements under it.
        {"history card", kRetirePersonalHistoryMenuId, 262, 178, 500, 16, AchievementHelpOpened(15),
         AchievementHelpOpened(0), EntryWithSixteenAchievements},
        // The card beside the roster at (510, 30); the roster steps with up
        // and down, the card's achievements with left and right.
        {"roster card", kPersonalHistoryMenuId, 510, 158, 500, 16, AchievementHelpOpened(15), AchievementHelpOpened(0),
         EntryWithSixteenAchievements, Key::Left, Key::Right},
    };
    return cases;
}

// Opens the case's menu and waits until its list stands still.
CMenuData* OpenCase(ListMenuRig& rig, const ListMenuCase& c) {
    CMenuData* menu = rig.Open(c.id);
    rig.game.Frames(c.settleFrames);
    rig.MenuSounds();
    return menu;
}

// Nothing decided also means the first row's choice was not taken.
void ExpectListOutcome(ListMenuRig& rig, const ListMenuCase& c, Outcome outcome) {
    test::ExpectOutcome(rig, c, outcome);
    if (outcome == Outcome::kNothing) {
        EXPECT_FALSE(c.firstRowTaken(rig));
    }
}

TEST(ListMenuDecisionTest, ClicksDecideOnlyInsideTheRowArea) {
    for (const ListMenuCase& c : ListMenus()) {
        const int shown = std::max(c.rows, c.shownRows);
        for (const auto& click : test::RowAreaProbes(c.width, shown * 32 + 32, c.bottomInset)) {
            SCOPED_TRACE(testing::Message() << c.name << " click at +(" << click.dx << ", " << click.dy << ")");
            ListMenuRig rig;
            if (c.setup) c.setup();
            ASSERT_NE(OpenCase(rig, c), nullptr);
            rig.ClickAt(c.x + click.dx, c.y + click.dy);
            ExpectListOutcome(rig, c, click.outcome);
        }
    }
}

TEST(ListMenuDecisionTest, SpaceDecidesTheHighlightedRowWhereverThePointerIs) {
    for (const ListMenuCase& c : ListMenus()) {
        SCOPED_TRACE(c.name);
        {
            ListMenuRig rig;  // far from the list: the first row, highlighted from the start
            if (c.setup) c.setup();
            OpenCase(rig, c);
            rig.game.MoveMouse(10, 10);
            rig.game.Tap(Key::Space);
            ExpectListOutcome(rig, c, Outcome::kFirstRow);
        }
        {
            ListMenuRig rig;  // over the first row, the highlight wrapped up to the last
            if (c.setup) c.setup();
            OpenCase(rig, c);
            rig.game.MoveMouse(c.x + 40, c.y + 20);
            rig.game.Tap(c.previousKey);
            rig.MenuSounds();
            rig.game.Tap(Key::Space);
            ExpectListOutcome(rig, c, Outcome::kLastRow);
        }
        {
            ListMenuRig rig;  // down past the last row wraps back to the first
            if (c.setup) c.setup();
            OpenCase(rig, c);
            for (int step = 0; step < c.rows; ++step) rig.game.Tap(c.nextKey);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>(static_cast<std::size_t>(c.rows), 8));
            rig.game.Tap(Key::Space);
            ExpectListOutcome(rig, c, Outcome::kFirstRow);
        }
    }
}

TEST(ListMenuDecisionTest, OpensWithSoundNineAndCancelDeletesItSevenFramesLater) {
    for (const ListMenuCase& c : ListMenus()) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        if (c.setup) c.setup();
        CMenuData* menu = OpenMenu(rig.opener, c.id, 0);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rig.opener->next.get(), menu);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        rig.game.Frames(7);

        rig.game.KeyDown(test::kCancelKey);
        rig.game.Frame();  // closed in this frame
        rig.game.KeyUp(test::kCancelKey);
        EXPECT_EQ(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        rig.game.Frames(6);
        EXPECT_TRUE(rig.OnChain(menu));
        EXPECT_EQ(rig.opener->focusReturns, 1);
        rig.game.Frame();
        EXPECT_FALSE(rig.OnChain(menu));
        EXPECT_EQ(rig.opener->next, nullptr);
        EXPECT_EQ(rig.opener->focusReturns, 1);
    }
}

}  // namespace
}  // namespace qm
