// One table over the list menus: where a click decides a row and where it
// decides nothing, the Space key deciding the highlighted row wherever the
// pointer is, opening with sound 9, and cancel closing with sound 10, the
// menu deleted seven frames later and the opener getting the focus back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <initializer_list>
#include <typeinfo>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/macro/MacroFunction.h"
#include "game/modes/Mode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/EnemyOpenData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/church/ChurchMenu.h"
#include "menus/church/ForgetSkillMenu.h"
#include "menus/church/JobSelectMenu.h"
#include "menus/church/NewMemberSelectMenu.h"
#include "menus/events/ExplorerMenu.h"
#include "menus/events/QuestMenus.h"
#include "menus/events/SelectEventMenu.h"
#include "menus/export/SaveHtmlMenu.h"
#include "menus/farm/SelectCropMenu.h"
#include "menus/field/ForceDeathMenu.h"
#include "menus/MenuFactory.h"
#include "menus/smith/BuyItemYesNoMenu.h"
#include "menus/smith/UpgradeMenu.h"
#include "menus/status/EnemyStatusMenu.h"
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
    int rowHeight = 32;
    // What opening the menu plays: a notice adds its own sound before the 9.
    std::vector<int> openingSounds = {9};
    // The menu's parameter.
    std::int32_t param = 0;
    // What stepping down through every row back to the first plays, when the
    // highlight sounds more than the hover 8 of each step.
    std::vector<int> wrapSounds = {};
};

// The row was refused with sound 11 and the menu stays open with nothing above it.
bool RefusedInPlace(ListMenuRig& rig) {
    return rig.menu->state == 0 && rig.menu->next == nullptr && rig.MenuSounds() == std::vector<int>{11};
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
void JoinAWarriorInFirstSlot() { AddPartyMember(g_GameRecord, 10, 0, 20, false); }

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
        return rig.menu->state >= 1 && rule.action == skill && rule.value == 1 &&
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

// The menu of `id` opened above the menu, with sound 9: the class the
// factory builds for that id.
std::function<bool(ListMenuRig&)> OpenedMenuOf(std::int32_t id) {
    return [id](ListMenuRig& rig) {
        const CMenuData* above = rig.menu->next.get();
        // The menu opened may greet the pointer resting on it (a hover's 8).
        const std::vector<int> sounds = rig.MenuSounds();
        if (above == nullptr || sounds.empty() || sounds.front() != 9) return false;
        const std::unique_ptr<CMenuData> sample = CreateMenu(id, 0);
        return sample != nullptr && typeid(*above) == typeid(*sample);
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

// Hunting request 0 (item 928): offered, accepted with sound 15 and its
// banner begun; declined, it stays untaken.
std::int32_t HuntZeroProgress() { return GetStoredCount(g_GameRecord, 928); }
bool HuntAccepted(ListMenuRig& rig) {
    const auto* offer = static_cast<const CStartQuestMenu*>(rig.menu);
    return HuntZeroProgress() == 1 && offer->BannerCounter() >= 1 && rig.MenuSounds() == std::vector<int>{15};
}
bool HuntDeclined(ListMenuRig& rig) { return ClosedWithCancelSound(rig) && HuntZeroProgress() == 0; }
// Running, it is given up with sound 42 or kept.
void HuntZeroRunning() { SetStockCount(g_GameRecord, 928, 1); }
bool HuntGivenUp(ListMenuRig& rig) {
    return rig.menu->state >= 1 && HuntZeroProgress() == 0 && rig.MenuSounds() == std::vector<int>{42};
}
bool HuntKept(ListMenuRig& rig) { return ClosedWithCancelSound(rig) && HuntZeroProgress() == 1; }
// Requests 0 and 1 known and running.
void TwoHuntsRunning() {
    for (const std::int32_t item : {928, 929}) {
        g_GameRecord.obtainedFlags[static_cast<std::size_t>(item)] = 1;
        SetStockCount(g_GameRecord, item, 1);
    }
}
// The give-up question opened with sound 9 on the request of the explorer's row.
std::function<bool(ListMenuRig&)> GiveUpAskedForRow(std::size_t row) {
    return [row](ListMenuRig& rig) {
        const auto* explorer = static_cast<const CExplorerMenu*>(rig.menu);
        const auto* question = dynamic_cast<const CCancelQuestMenu*>(rig.menu->next.get());
        return question != nullptr && row < explorer->List().rows.size() &&
               question->Entry() == explorer->List().rows[row]->id - 928 && rig.MenuSounds() == std::vector<int>{9};
    };
}

// Three consumable slots in use: a herb, nothing and a stone.
void ThreeSlotsInUse() {
    g_GameRecord.consumableSlotsInUse = 3;
    for (CConsumableSlot& slot : g_GameRecord.consumableSlots) slot.itemId = kNoItem;
    g_GameRecord.consumableSlots[0].itemId = 573;
    g_GameRecord.consumableSlots[2].itemId = 585;
}

// The crop choice of `slot` opened above the slot list, with sound 9.
std::function<bool(ListMenuRig&)> CropChoiceFor(std::int32_t slot) {
    return [slot](ListMenuRig& rig) {
        const auto* choice = dynamic_cast<const CSelectCropMenu*>(rig.menu->next.get());
        return choice != nullptr && choice->slot() == slot && rig.MenuSounds() == std::vector<int>{9};
    };
}

// Slot 0 holds a herb (573); the herb and the healing mushroom (574) are
// known, two mushrooms in stock: the unequip row, 573 and 574.
void HerbInSlotAndTwoCropsKnown() {
    g_GameRecord.consumableSlotsInUse = 1;
    g_GameRecord.consumableSlots[0].itemId = 573;
    g_GameRecord.obtainedFlags.fill(0);
    g_GameRecord.obtainedFlags[573] = 1;
    g_GameRecord.obtainedFlags[574] = 1;
    SetStockCount(g_GameRecord, 573, 0);
    SetStockCount(g_GameRecord, 574, 2);
}

// Slot 0 holds `item`, the choice closed with `sound`, the herb held `herbs` times.
std::function<bool(ListMenuRig&)> CropTaken(std::int32_t item, int sound, std::int32_t herbs) {
    return [item, sound, herbs](ListMenuRig& rig) {
        return rig.menu->state >= 1 && g_GameRecord.consumableSlots[0].itemId == item &&
               GetStockCount(g_GameRecord, 573) == herbs && rig.MenuSounds() == std::vector<int>{sound};
    };
}

// The farm at production level 1: of the usable items only the herb (573,
// level 0) and the healing mushroom (574, level 1) can be grown, their
// materials in stock.
void FarmGrowsHerbAndMushroom() {
    // The farmer's breeding skill, the last entry of its tree, at level 1.
    const auto& farmer = g_PlayerJobTable[3];
    ASSERT_EQ(farmer.skills.back().skillId, kFirstAutoSkillId + 17);
    g_GameRecord.skillLevels[3].resize(farmer.skills.size());
    g_GameRecord.skillLevels[3].back().Set(1);
    for (CUseItemData& usable : g_UseItemTable) usable.baseLevel = 2;
    g_UseItemTable[573 - kFirstUseItemId].baseLevel = 0;
    g_UseItemTable[574 - kFirstUseItemId].baseLevel = 1;
    SetStockCount(g_GameRecord, 684, 5);
    SetStockCount(g_GameRecord, 736, 10);
}

// Conditions 1 and 5 and control 2000 learned on the map.
void ThreeNewTactics() { g_MapMode.tacticsNotices = {1, 5, 2000}; }

// The help menu `id` of entry `entry` opened above the menu, with sound 9.
std::function<bool(ListMenuRig&)> HelpMenuOpened(std::int32_t id, std::int32_t entry) {
    return [id, entry](ListMenuRig& rig) {
        const auto* help = dynamic_cast<const CHelpMenu*>(rig.menu->next.get());
        return help != nullptr && help->menuId == id && help->param == entry &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Enemy 0's maximum HP and enemy 1's normal drop found on the map.
void TwoEnemyPieces() { g_MapMode.enemyInfoNotices = {{0, 0}, {1, 13}}; }

// The enemy's status screen, the enemies' help, opened above the menu.
bool EnemyHelpOpened(ListMenuRig& rig) {
    const std::vector<int> sounds = rig.MenuSounds();
    return dynamic_cast<const CEnemyStatusMenu*>(rig.menu->next.get()) != nullptr && !sounds.empty() &&
           sounds.front() == 9;
}

// The smith at `level`, and of all equipment only `items` can be made, every
// material of their recipes held 999 times.
void SmithMakesOnly(std::initializer_list<std::int32_t> items, int level) {
    g_GameRecord.mineLevel.Set(level);
    for (std::int32_t id = 0; id < kFirstUseItemId; ++id) {
        auto* made = dynamic_cast<CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(id)]);
        if (made == nullptr) continue;
        if (std::ranges::find(items, id) == items.end()) {
            made->uncraftable = 1;
            continue;
        }
        for (const ItemAmount& pair : made->recipe) SetStockCount(g_GameRecord, pair.itemId, 999);
    }
}

// Swords 7 (grade 0) and 13 (grade 1) had before, the smith at level 2, the
// materials of their next stages in stock.
void SmithUpgradesTwoSwords() {
    g_GameRecord.mineLevel.Set(2);
    g_GameRecord.obtainedFlags.fill(0);
    for (const std::size_t id : {7, 13}) g_GameRecord.obtainedFlags[id] = 1;
    for (const std::int32_t material : {685, 687, 689, 727, 809}) SetStockCount(g_GameRecord, material, 999);
}

// Sword 0 made from two of material 684 (five held) and raised to a second
// stage by two more; four swords held; the smith at level 1.
void SwordZeroMadeAndRaisedFromMaterial684() {
    g_GameRecord.mineLevel.Set(1);
    g_WeaponTable[0].recipe = {{684, 2}};
    g_WeaponTable[0].stages.push_back({50, 0, {{684, 2}}});
    g_GameRecord.obtainedFlags[0] = 1;
    SetStockCount(g_GameRecord, 684, 5);
    SetStockCount(g_GameRecord, 0, 4);
}

// The question of menu `id` (not one built on it) opened on `item`, with sound 9.
template <class Question>
std::function<bool(ListMenuRig&)> QuestionOpenedOn(std::int32_t item) {
    return [item](ListMenuRig& rig) {
        const CMenuData* above = rig.menu->next.get();
        const std::vector<int> sounds = rig.MenuSounds();
        return above != nullptr && typeid(*above) == typeid(Question) &&
               static_cast<const Question*>(above)->item() == item && !sounds.empty() && sounds.front() == 9;
    };
}

// Three members: slots 0 and 2 have not reached the move point, slot 1
// goes on (bits 0, 2 and 6).
constexpr std::int32_t kTwoLeftBehindParam = 0x45;
void ThreeMembersTwoLeftBehind() {
    for (int i = 0; i < 3; ++i) ASSERT_GE(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
}
bool LeftBehindFell(ListMenuRig& rig) {
    const auto& party = g_GameRecord.party;
    return rig.menu->state >= 1 && party[0].hp.Get() == 0 && party[1].hp.Get() > 0 && party[2].hp.Get() == 0 &&
           rig.MenuSounds() == std::vector<int>{9};
}
bool NobodyAbandoned(ListMenuRig& rig) {
    return ClosedWithCancelSound(rig) && g_GameRecord.party[0].hp.Get() > 0 && g_GameRecord.party[2].hp.Get() > 0;
}

// The event asks for five of the first material, held five times.
constexpr std::int32_t kAskedMaterial = 604;
void FiveMaterialsAsked() {
    g_GameRecord.spoilsBag.Clear();
    SetStockCount(g_GameRecord, kAskedMaterial, 5);
    g_MapMode.demandedItems = {{kAskedMaterial, 5}};
}
bool MaterialsHandedOver(ListMenuRig& rig) {
    return rig.menu->state >= 1 && GetStockCount(g_GameRecord, kAskedMaterial) == 0 &&
           rig.MenuSounds() == std::vector<int>{15};
}
bool MaterialsKept(ListMenuRig& rig) {
    return ClosedWithCancelSound(rig) && GetStockCount(g_GameRecord, kAskedMaterial) == 5;
}

// Three choices leading to commands 10, 20 and 30, then the question.
void ThreeChoicesOffered() { g_MapMode.eventChoices = {{"一", 10}, {"二", 20}, {"三", 30}, {"どれ？", -1}}; }
std::function<bool(ListMenuRig&)> ChoiceAnswered(std::int32_t command) {
    return [command](ListMenuRig& rig) {
        const auto* menu = dynamic_cast<const CSelectEventMenu*>(rig.menu);
        return menu != nullptr && menu->state >= 1 && menu->answer() == command &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Bosses of enemy numbers 168 and 169 defeated, no other.
void TwoBossesDefeated() {
    for (CEnemyOpenData& info : g_GameRecord.enemyInfo) info.defeatCount = 0;
    for (const std::size_t number : {168, 169}) {
        g_EnemyJobTable[number].appearance.type = kAppearBoss;
        g_EnemyJobTable[number].id = static_cast<std::int32_t>(number) + kFirstEnemyId;
        g_GameRecord.enemyInfo[number].defeatCount = 1;
    }
}
std::function<bool(ListMenuRig&)> RematchOf(std::int32_t number) {
    return [number](ListMenuRig& rig) {
        const bool chosen = g_PendingBossEnemy == number;
        g_PendingBossEnemy = -1;
        return chosen && rig.menu->state >= 1 && g_ModeChangeRequest.pending && g_ModeChangeRequest.target == 589 &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}


// Twenty-two map-log lines, the log list's page, each naming shield 320's
// help. The list opens on the newest line, so the Space cases' "first row"
// is the newest line: every line names the same help (MapLogMenuTest tells
// the lines apart).
void TwentyTwoLogLinesOfOneHelp() {
    g_MapMode.log.Clear();
    for (int line = 0; line < 22; ++line) g_MapMode.log.Add("盾を拾った", 0xffffffff, 0x1000 + 320, 0, 0);
}

// The menus made from now on, by id and parameter.
std::vector<std::pair<std::int32_t, std::int32_t>> g_listCaseOpened;

// Two lost bags, the newer on place 9 of region 3, the older on place 2 of
// region 1; the menus made are noted.
void TwoLostBags() {
    g_AreaTable[9].region = 3;
    g_AreaTable[2].region = 1;
    g_GameRecord.lostProperty.clear();
    g_GameRecord.lostProperty[2].clock = 100;
    g_GameRecord.lostProperty[9].clock = 200;
    g_listCaseOpened.clear();
    MenuChainLinks links;
    links.createMenu = [](std::int32_t id, std::int32_t param) {
        g_listCaseOpened.emplace_back(id, param);
        return CreateMenu(id, param);
    };
    links.modeFadeRunning = [] { return g_ModeChangeRequest.fadeCounter < kFadeLength; };
    SetMenuChainLinks(links);
}

// The region map of `region` opened above the menu, with sound 9 first.
std::function<bool(ListMenuRig&)> RegionMapOpened(std::int32_t region) {
    return [region](ListMenuRig& rig) {
        const std::vector<int> sounds = rig.MenuSounds();
        return rig.menu->next != nullptr && !sounds.empty() && sounds.front() == 9 && !g_listCaseOpened.empty() &&
               g_listCaseOpened.back() == std::pair<std::int32_t, std::int32_t>{kRegionMapMenuId, region};
    };
}


// Macro 0's first command changes equipment with both parameters set.
void MacroCommandWithParameters() {
    CMacroFunction& command = g_GameRecord.macros[0].functions[0];
    command.function = kMacroLoadEquipment;
    command.firstParameter = 5;
    command.secondParameter = 2;
}

// Macro 0's first command took `type`, both parameters cleared, with sound 9.
std::function<bool(ListMenuRig&)> MacroTypeChosen(std::int32_t type) {
    return [type](ListMenuRig& rig) {
        const CMacroFunction& command = g_GameRecord.macros[0].functions[0];
        return rig.menu->state >= 1 && command.function == type && command.firstParameter == 0 &&
               command.secondParameter == 0 && rig.MenuSounds() == std::vector<int>{9};
    };
}

// Macro 0's second command changes equipment, its bookmark 2 chosen.
void MacroBookmarkToChoose() {
    CMacroFunction& command = g_GameRecord.macros[0].functions[1];
    command.function = kMacroLoadEquipment;
    command.secondParameter = 2;
}

// Macro 0's second command holds bookmark `row`, with sound 9.
std::function<bool(ListMenuRig&)> MacroBookmarkChosen(std::int64_t row) {
    return [row](ListMenuRig& rig) {
        return rig.menu->state >= 1 && g_GameRecord.macros[0].functions[1].secondParameter == row &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Classes 0, 4 and 7 unlocked; macro 0's first command acts as class 7 with
// action 5.
void MacroClassToChoose() {
    g_GameRecord.jobUnlocked.fill(0);
    for (const std::size_t job : {0, 4, 7}) g_GameRecord.jobUnlocked[job] = 1;
    CMacroFunction& command = g_GameRecord.macros[0].functions[0];
    command.function = kMacroAction;
    command.firstParameter = 7;
    command.secondParameter = 5;
}

// Macro 0's first command holds class `job` and action `action`, with sound 9.
std::function<bool(ListMenuRig&)> MacroClassChosen(std::int64_t job, std::int64_t action) {
    return [job, action](ListMenuRig& rig) {
        const CMacroFunction& command = g_GameRecord.macros[0].functions[0];
        return rig.menu->state >= 1 && command.firstParameter == job && command.secondParameter == action &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// The warrior's three skills; macro 0's first command acts as a warrior.
void MacroActionToChoose() {
    WarriorRuleToChoose();
    CMacroFunction& command = g_GameRecord.macros[0].functions[0];
    command.function = kMacroAction;
    command.firstParameter = 0;
    command.secondParameter = 0;
}

// Macro 0's first command holds action row `action` + 1, with sound 9.
std::function<bool(ListMenuRig&)> MacroActionChosen(std::int64_t stored) {
    return [stored](ListMenuRig& rig) {
        return rig.menu->state >= 1 && g_GameRecord.macros[0].functions[0].secondParameter == stored &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Schedule 0 watches the HP with both parameters set and its alarm 3 repeating.
void ScheduleWithParametersAndAlarm() {
    CSchedule& schedule = g_GameRecord.schedules[0];
    schedule.function = kScheduleHp;
    schedule.firstParameter = 7;
    schedule.secondParameter = 4;
    schedule.alarm = 3;
    schedule.alarmSounding = 3;
    schedule.alarmTimer = 40;
    schedule.lastState = true;
    schedule.macroOnStart = 2;
    schedule.pauseOnStart = true;
}

// Schedule 0 took `type`: both parameters cleared and the alarm silenced,
// the chosen alarm, its macro, its pause and its switch kept; sound 9.
std::function<bool(ListMenuRig&)> ScheduleTypeChosen(std::int32_t type) {
    return [type](ListMenuRig& rig) {
        const CSchedule& s = g_GameRecord.schedules[0];
        return rig.menu->state >= 1 && s.function == type && s.firstParameter == 0 && s.secondParameter == 0 &&
               s.alarmSounding == 0 && s.alarmTimer == -1 && !s.lastState && s.alarm == 3 &&
               s.macroOnStart == 2 && s.pauseOnStart && s.enabled && rig.MenuSounds() == std::vector<int>{9};
    };
}

// The menu closed with sound 9 last (a preview may sound as the row is reached).
bool ClosedWithDecideSound(ListMenuRig& rig) {
    const std::vector<int> sounds = rig.MenuSounds();
    return rig.menu->state >= 1 && !sounds.empty() && sounds.back() == 9;
}

// Schedule 0, switched off so no frame's check moves its alarm, has alarm 3.
void ScheduleOffWithAlarm() {
    CSchedule& schedule = g_GameRecord.schedules[0];
    schedule.enabled = false;
    schedule.alarm = 3;
    schedule.alarmSounding = 3;
}

// Schedule 0 took alarm `alarm`: chosen and, should it repeat, sounding.
std::function<bool(ListMenuRig&)> ScheduleAlarmChosen(std::int32_t alarm) {
    return [alarm](ListMenuRig& rig) {
        const CSchedule& s = g_GameRecord.schedules[0];
        return s.alarm == alarm && s.alarmSounding == alarm && ClosedWithDecideSound(rig);
    };
}

// Schedule 0 starts macro `macro` (-1 none); its end macro stays none.
std::function<bool(ListMenuRig&)> ScheduleStartMacroChosen(std::int32_t macro) {
    return [macro](ListMenuRig& rig) {
        const CSchedule& s = g_GameRecord.schedules[0];
        return s.macroOnStart == macro && s.macroOnEnd == -1 && ClosedWithDecideSound(rig);
    };
}


const std::vector<ListMenuCase>& ListMenus() {
    static const std::vector<ListMenuCase> cases = {
        {"start", kStartMenuId, 90, 150, 180, 8, TacticsEditorOpened, OpenedMenuOf(kSpecialFunctionMenuId),
         JoinAWarriorInFirstSlot},
        {"special functions", kSpecialFunctionMenuId, 190, 374, 180, 3, OpenedMenuOf(kMacroMenuId),
         OpenedMenuOf(kForceDeathMenuId)},
        // Macro 0's first command: nine named types, " - - - " to "一時停止".
        {"macro types", kMacroTypeChangeMenuId, 600, 60, 280, 9, MacroTypeChosen(kMacroNone),
         MacroTypeChosen(kMacroPause), MacroCommandWithParameters},
        // Macro 0's second command (word 0x01000000): four bookmarks, at y 100 + 115.
        {"macro parameter list", kMacroMemberListMenuId, 500, 215, 240, 4, MacroBookmarkChosen(0),
         MacroBookmarkChosen(3), MacroBookmarkToChoose, Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 0,
         32, {9}, 0x01000000},
        // Macro 0's first class (word 0x10000000): another class drops the
        // action, the same one keeps it. Room for twenty rows, 672 high: from
        // y 100 it would pass 736, so it is pulled up to 768 - 32 - 672 = 64.
        {"macro class", kMacroMembersMenuId, 500, 64, 240, 3, MacroClassChosen(0, 0), MacroClassChosen(7, 5),
         MacroClassToChoose, Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 20, 32, {9}, 0x10000000},
        // Macro 0's first action (word 0): the warrior's skills 0, 4 and 8.
        {"macro action", kMacroMemberActionMenuId, 500, 20, 400, 3, MacroActionChosen(1), MacroActionChosen(9),
         MacroActionToChoose, Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 22, 32, {9}, 0},
        // Macro 0 has a command to run: yes runs it (its own sound 15).
        {"run confirmation", kMacroRunCheckMenuId, 200, 60, 160, 2,
         [](ListMenuRig& rig) {
             return rig.menu->state >= 1 && g_MapMode.macroStarted == 1 && rig.MenuSounds() == std::vector<int>{15};
         },
         [](ListMenuRig& rig) { return ClosedWithCancelSound(rig) && g_MapMode.macroStarted == 0; },
         MacroCommandWithParameters},
        // Schedule 0: ten named types, rows 4 and 6 left out.
        {"schedule types", kScheduleTypeChangeMenuId, 600, 60, 280, 10, ScheduleTypeChosen(kScheduleNone),
         ScheduleTypeChosen(kScheduleStatus), ScheduleWithParametersAndAlarm},
        // Schedule 0 with alarm 3: " - - - " and "アラーム８". Each alarm reached
        // sounds at once (58 .. 65); " - - - " is silent.
        {"schedule alarms", kScheduleAlarmChangeMenuId, 600, 60, 280, 9, ScheduleAlarmChosen(0),
         ScheduleAlarmChosen(8), ScheduleOffWithAlarm, Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 0,
         32, {9}, 0, {8, 58, 8, 59, 8, 60, 8, 61, 8, 62, 8, 63, 8, 64, 8, 65, 8}},
        // Schedule 0 starts macro 2: " - - - " (-1) and "０キー" (macro 9).
        {"schedule macros", kScheduleMacroChangeMenuId, 740, 80, 160, 11, ScheduleStartMacroChosen(-1),
         ScheduleStartMacroChosen(9), ScheduleWithParametersAndAlarm},
        {"force death", kForceDeathMenuId, 352, 320, 320, 2,
         [](ListMenuRig& rig) { return static_cast<CForceDeathMenu*>(rig.menu)->stage() == 1; },
         ClosedWithCancelSound},
        // The notices play 15 as they open; their lists have room for 16 rows.
        {"tactics notice", kGetTacticsMenuId, 352, 148, 320, 3, HelpMenuOpened(kTacticsHelpMenuId, 1),
         HelpMenuOpened(kTacticsControlHelpMenuId, 0), ThreeNewTactics, Key::Up, Key::Down, 0,
         CListWindow::kRowAreaBottomInset, 16, 32, {15, 9}},
        {"enemy information notice", kGetEnemyInfoMenuId, 112, 148, 800, 2, EnemyHelpOpened, EnemyHelpOpened,
         TwoEnemyPieces, Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 16, 32, {15, 9}},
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
        // The file list slides up to stand 160 above y 768.
        {"equipment bookmarks", kEquipBookmarkMenuId, 784, 608, 240, 4, SetPutOn, SetPutOn, WarriorWithTwoSets, Key::Up,
         Key::Down, 20},
        {"smith", kShopMenuId, 180, 420, 220, 2, OpenedMenuOf(kBuyItemMenuId), OpenedMenuOf(kUpgradeMenuId),
         [] { g_GameRecord.mineLevel.Set(1); }},
        // Two rows in a list with room for twenty.
        {"crafting list", kBuyItemMenuId, 365, 50, 300, 2, QuestionOpenedOn<CBuyItemYesNoMenu>(7),
         QuestionOpenedOn<CBuyItemYesNoMenu>(13), [] { SmithMakesOnly({7, 13}, 1); }, Key::Up, Key::Down, 0,
         CListWindow::kRowAreaBottomInset, 20},
        // The question's list at (62, 200): yes made one sword of two materials.
        {"crafting question", kBuyItemYesNoMenuId, 62, 200, 200, 2,
         [](ListMenuRig& rig) {
             return rig.menu->state >= 1 && GetStockCount(g_GameRecord, 0) == 5 &&
                    GetStockCount(g_GameRecord, 684) == 3 && rig.MenuSounds() == std::vector<int>{12};
         },
         [](ListMenuRig& rig) { return ClosedWithCancelSound(rig) && GetStockCount(g_GameRecord, 0) == 4; },
         SwordZeroMadeAndRaisedFromMaterial684},
        {"upgrade list", kUpgradeMenuId, 365, 50, 300, 2, QuestionOpenedOn<CUpgradeYesNoMenu>(7),
         QuestionOpenedOn<CUpgradeYesNoMenu>(13), SmithUpgradesTwoSwords, Key::Up, Key::Down, 0,
         CListWindow::kRowAreaBottomInset, 20},
        // The helps 350 x 350: the question's list at (512 - 350, 350 + 60).
        {"upgrade question", kUpgradeYesNoMenuId, 162, 410, 200, 2,
         [](ListMenuRig& rig) {
             return rig.menu->state >= 1 && g_GameRecord.upgradeLevels[0].Get() == 1 &&
                    GetStockCount(g_GameRecord, 684) == 3 && rig.MenuSounds() == std::vector<int>{12};
         },
         [](ListMenuRig& rig) { return ClosedWithCancelSound(rig) && g_GameRecord.upgradeLevels[0].Get() == 0; },
         SwordZeroMadeAndRaisedFromMaterial684},
        {"farm", kFarmMenuId, 720, 180, 220, 2, OpenedMenuOf(kGetCropMenuId), OpenedMenuOf(kProduceUpMenuId)},
        {"crop slots", kGetCropMenuId, 680, 120, 220, 3, CropChoiceFor(0), CropChoiceFor(2), ThreeSlotsInUse},
        // The unequip row gives the herb back (10); the mushroom takes its place (41).
        {"crop choice", kSelectCropMenuId, 365, 50, 300, 3, CropTaken(kNoItem, 10, 1), CropTaken(574, 41, 1),
         HerbInSlotAndTwoCropsKnown, Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 20},
        {"production list", kProduceUpMenuId, 365, 50, 300, 2, QuestionOpenedOn<CBuyItemYesNoMenu>(573),
         QuestionOpenedOn<CBuyItemYesNoMenu>(574), FarmGrowsHerbAndMushroom, Key::Up, Key::Down, 0,
         CListWindow::kRowAreaBottomInset, 20},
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
        // The free-space skills of class 0 for its rule row 0 at level 1; the
        // class list decides nothing (FreeSpaceMenuTest steps it).
        {"free-space skills", kFreeSpaceMenuId, 260, 20, 400, 22, FreeSpaceRuleTook(100), FreeSpaceRuleTook(121),
         WarriorMastersTwentyTwoSkills, Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset, 0, 32, {9},
         0x10000},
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
        // The record's three rows: a tight row area, clicks to 10 above the foot.
        {"record", kRecordMenuId, 760, 320, 180, 3, OpenedMenuOf(kAchievementMenuId), OpenedMenuOf(kLegacyMenuId), {},
         Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset},
        // The card beside the roster at (510, 30); the roster steps with up
        // and down, the card's achievements with left and right.
        {"roster card", kPersonalHistoryMenuId, 510, 158, 500, 16, AchievementHelpOpened(15), AchievementHelpOpened(0),
         EntryWithSixteenAchievements, Key::Left, Key::Right},
        // The explorer's rows are 52 high, twelve shown.
        {"explorer", kExplorerMenuId, 510, 50, 500, 2, GiveUpAskedForRow(0), GiveUpAskedForRow(1), TwoHuntsRunning,
         Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 12, 52},
        // The help of request 0 stands centred at (262, 184), 500 wide; the
        // question's list 50 in from its right edge, under the 48-high question
        // (the offer) or beside the title above the help (giving up).
        {"hunt offer", kStartQuestMenuId, 712, 232, 220, 2, HuntAccepted, HuntDeclined},
        {"hunt give-up", kCancelQuestMenuId, 712, 136, 220, 2, HuntGivenUp, HuntKept, HuntZeroRunning},
        // The yes / no under the question; the panels of the members left
        // behind stand right of it.
        {"abandon", kAbandonMenuId, 180, 240, 180, 2, LeftBehindFell, NobodyAbandoned, ThreeMembersTwoLeftBehind,
         Key::Up, Key::Down, 0, CListWindow::kRowAreaBottomInset, 0, 32, {9}, kTwoLeftBehindParam},
        {"demanded items", kDemandItemMenuId, 237, 200, 200, 2, MaterialsHandedOver, MaterialsKept, FiveMaterialsAsked},
        // Three rows: the list at 332 - 16 x 3.
        {"event choice", kSelectEventMenuId, 392, 284, 240, 3, ChoiceAnswered(10), ChoiceAnswered(30),
         ThreeChoicesOffered},
        // Room for twelve rows.
        {"boss rematch", kOldBossMenuId, 262, 160, 500, 2, RematchOf(168), RematchOf(169), TwoBossesDefeated, Key::Up,
         Key::Down, 0, CListWindow::kRowAreaBottomInset, 12},
        // Rows of 64: ten of them take the room of twenty.
        {"lost property", kLegacyMenuId, 102, 30, 500, 2, RegionMapOpened(3), RegionMapOpened(1), TwoLostBags,
         Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset, 20},
        // The yes / no under the question; "はい" starts the export.
        {"record export", kSaveHtmlMenuId, 392, 320, 240, 2,
         [](ListMenuRig& rig) {
             return rig.OnChain(rig.menu) && static_cast<CSaveHTMLMenu*>(rig.menu)->Exporting();
         },
         ClosedWithCancelSound},
        {"battle log", kMapLogMenuId, 202, 20, 720, 22, ItemHelpOpened(320), ItemHelpOpened(320),
         TwentyTwoLogLinesOfOneHelp, Key::Up, Key::Down, 0, CListWindow::kTightRowAreaBottomInset},
    };
    return cases;
}

// Opens the case's menu and waits until its list stands still.
CMenuData* OpenCase(ListMenuRig& rig, const ListMenuCase& c) {
    CMenuData* menu = rig.Open(c.id, c.param);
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

// A click that decides nothing leaves the menu open and the record as it
// was, so the clicks beside the rows all run on the game started for the
// first click that decides, one after another on its open menu; each click
// that decides gets a game of its own.
TEST(ListMenuDecisionTest, ClicksDecideOnlyInsideTheRowArea) {
    for (const ListMenuCase& c : ListMenus()) {
        const int shown = std::max(c.rows, c.shownRows);
        std::vector<test::RowAreaProbe> beside;
        std::vector<test::RowAreaProbe> deciding;
        for (const test::RowAreaProbe& click : test::RowAreaProbes(c.width, shown * c.rowHeight + 32, c.bottomInset))
            (click.outcome == Outcome::kNothing ? beside : deciding).push_back(click);
        ASSERT_FALSE(deciding.empty()) << c.name;
        for (std::size_t game = 0; game < deciding.size(); ++game) {
            ListMenuRig rig;
            if (c.setup) c.setup();
            ASSERT_NE(OpenCase(rig, c), nullptr) << c.name;
            std::vector<test::RowAreaProbe> clicks = game == 0 ? beside : std::vector<test::RowAreaProbe>{};
            clicks.push_back(deciding[game]);
            for (const test::RowAreaProbe& click : clicks) {
                SCOPED_TRACE(testing::Message() << c.name << " click at +(" << click.dx << ", " << click.dy << ")");
                rig.ClickAt(c.x + click.dx, c.y + click.dy);
                ExpectListOutcome(rig, c, click.outcome);
            }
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
            const std::vector<int> hovers(static_cast<std::size_t>(c.rows), 8);
            EXPECT_EQ(rig.MenuSounds(), c.wrapSounds.empty() ? hovers : c.wrapSounds);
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
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rig.opener->next.get(), menu);
        EXPECT_EQ(rig.MenuSounds(), c.openingSounds);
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
