/*
 * Starts the whole game in a test harness and checks which of the links between its layers are in
 * place afterwards. Compile-time size checks tie the link structs to the hand-written rows, so the
 * two are kept in step. One function turns the links of the running game into named true-or-false
 * rows, and a second does the same for links expected to stay empty. Each test starts its own game
 * first and only then collects the rows, because they record the state at the moment they are
 * built.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "field/map/MapMode.h"
#include "field/map/MapOverlays.h"
#include "field/map/MapUnitSeam.h"
#include "field/objects/ObjectRecord.h"
#include "game/character/BattleCharacter.h"
#include "game/macro/MacroMap.h"
#include "game/modes/Mode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "game/record/Stock.h"
#include "game/save/LoadGame.h"
#include "sound/GameSound.h"
#include "support/GameHarness.h"
#include "ui/HelpCategories.h"
#include "ui/HelpMenu.h"
#include "ui/HelpText.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// Each layer leaves links for the game to install at start-up; one left
// unset makes the game skip what it serves, silently. A link struct that
// grows stops this file compiling until its new member has its row below.
constexpr std::size_t kPointer = sizeof(void*);
// The size stands in for a member count: with 8-byte pointers two links make 16 bytes, and a third
// makes 24. Even a lone bool would trip the check, since alignment pads the struct to a whole
// pointer. When a check fails, add the row first and raise the number afterwards.
static_assert(sizeof(MenuChainLinks) == 2 * kPointer, "a new menu chain link needs its row");
static_assert(sizeof(SoundSettings) == 3 * kPointer, "a new sound setting needs its row");
static_assert(sizeof(ModeSwitchLinks) == 4 * kPointer, "a new mode switch link needs its row");
// Six covers only the struct's own members; the save slot writer, field reset and map change rows
// below come from separate getters, which no size check guards.
static_assert(sizeof(RecordMapLinks) == 6 * kPointer, "a new record map link needs its row");
static_assert(sizeof(StockFieldLinks) == 3 * kPointer, "a new stock link needs its row");
static_assert(sizeof(AchievementFieldLinks) == 2 * kPointer, "a new achievement link needs its row");
static_assert(sizeof(AchievementNoticeLinks) == 2 * kPointer, "a new notice link needs its row");
static_assert(sizeof(HelpTextLinks) == 2 * kPointer, "a new help text link needs its row");
static_assert(sizeof(CRareInfoWindow::Content) == 2 * kPointer, "a new hunt alarm link needs its row");
// Counted in hooks, not pointers, because a Hook need not be the size of a pointer.
static_assert(sizeof(CUnitDrawHooks) == 2 * sizeof(CUnitDrawHooks::Hook), "a new unit draw hook needs its row");

// Holds the result of a check already made, not the link itself, so a row stays valid whatever
// happens to the game later.
struct LinkRow {
    std::string name;
    bool installed;
};

// Call this only after a successful start, since it reads the global links as they are at that
// moment.
std::vector<LinkRow> LinksOfTheStartedGame() {
    const MenuChainLinks& menus = LinkedMenuChain();
    const SoundSettings& sound = LinkedSoundSettings();
    const ModeSwitchLinks& modes = LinkedModeSwitch();
    const RecordMapLinks& record = LinkedRecordMap();
    const StockFieldLinks& stock = LinkedStockField();
    const AchievementFieldLinks& achievements = LinkedAchievementField();
    const AchievementNoticeLinks& notice = LinkedAchievementNotice();
    const HelpTextLinks& help = LinkedHelpText();
    const CRareInfoWindow::Content& alarm = g_MapMode.rareAlarm.GetContent();
    std::vector<LinkRow> rows = {
        {"menus: createMenu", menus.createMenu != nullptr},
        {"menus: modeFadeRunning", menus.modeFadeRunning != nullptr},
        {"sound: musicVolume", sound.musicVolume != nullptr},
        {"sound: effectsVolume", sound.effectsVolume != nullptr},
        {"sound: specialGameMusic", sound.specialGameMusic != nullptr},
        {"modes: mapMode", modes.mapMode == &g_MapMode},
        {"modes: enterMap", modes.enterMap != nullptr},
        {"modes: startTutorial", modes.startTutorial != nullptr},
        {"modes: endTutorial", modes.endTutorial != nullptr},
        {"record: fastTime", record.fastTime != nullptr},
        {"record: addMapLog", record.addMapLog != nullptr},
        {"record: placePartyMember", record.placePartyMember != nullptr},
        {"record: memberUnitInUse", record.memberUnitInUse != nullptr},
        {"record: memberUnitExempt", record.memberUnitExempt != nullptr},
        {"record: currentPlace", record.currentPlace != nullptr},
        {"record: save slot writer", LinkedSaveSlotWriter() != nullptr},
        {"record: new game's field reset", LinkedNewGameFieldReset() != nullptr},
        {"record: loaded game's map change", LinkedLoadedGameMapChange() != nullptr},
        {"stock: onExpeditionMap", stock.onExpeditionMap != nullptr},
        {"stock: currentMap", stock.currentMap != nullptr},
        {"stock: partyPosition", stock.partyPosition != nullptr},
        {"achievements: tutorialRunning", achievements.tutorialRunning != nullptr},
        {"achievements: showMerit", achievements.showMerit != nullptr},
        {"achievement notice: row", notice.row != nullptr},
        {"achievement notice: valueText", notice.valueText != nullptr},
        {"characters: battle counter", LinkedBattleCounterReader() != nullptr},
        {"characters: living units of a job", LinkedLivingUnitsOfJobCounter() != nullptr},
        {"macros: the map", LinkedMacroMap() != nullptr},
        {"help text: easyMode", help.easyMode != nullptr},
        {"help text: eventVariable", help.eventVariable != nullptr},
        {"map: hunt alarm's row", alarm.row != nullptr},
        {"map: hunt alarm's row flags", alarm.rowFlags != nullptr},
        {"map: event start", static_cast<bool>(g_MapMode.startEventByTrigger)},
        {"map: units' target marks", static_cast<bool>(g_MapMode.unitDraw.targetMark)},
        {"map: units' overlays", static_cast<bool>(g_MapMode.unitDraw.overlay)},
        {"map: battle units' seam",
         typeid(*g_MapMode.unitSeam) != typeid(*MakeStandInUnitSeam())},
    };
    // Every category with entries shows their records.
    for (int category = 0; category < kHelpCategoryCount; ++category) {
        // A category whose count is 0 gets no row, so its null record is no failure. With a count
        // of 12 and a null record, the row is added with installed false and the test names that
        // category.
        const HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(category)];
        if (row.count != 0)
            rows.push_back({"help category " + std::to_string(category) + ": records", row.record != nullptr});
    }
    // The categories a help menu opens in a window of its own (the parameter
    // names open the plain stretching window), and the explorer's.
    for (const HelpCategory category :
         {kComSkillHelpCategory, kAutoSkillHelpCategory, kItemHelpCategory, kJobHelpCategory, kStatusHelpCategory,
          kTacticsHelpCategory, kAchievementHelpCategory, kTacticsControlHelpCategory, kExplorerHelpCategory})
        rows.push_back({"help category " + std::to_string(category) + ": window",
                        LinkedHelpWindowMaker(category) != nullptr});
    // Holds 36 fixed rows, one for each category with entries and nine for windows, so the length
    // depends on the started game's help categories.
    return rows;
}

// A failed start ends the test before any link is read. The rows use EXPECT, so one run names all
// the missing links and not just the first.
TEST(LinkedLayersTest, TheGameInstallsEveryLinkAtStartUp) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    for (const LinkRow& row : LinksOfTheStartedGame()) EXPECT_TRUE(row.installed) << row.name;
}

// The links the game leaves unset on purpose, each with why; linking one
// moves its row to the list above.
struct UnsetLinkRow {
    std::string name;
    // The opposite sense to LinkRow::installed: true here means the link is empty, as expected.
    bool unset;
    // Points at a string literal, which outlives the returned rows.
    const char* why;
};

// Like the list above, it must be built after the game has started; before that, an empty link
// would prove nothing about start-up.
std::vector<UnsetLinkRow> LinksTheStartedGameLeavesUnset() {
    return {
        {"objects: chest table's row", !g_ObjectRecord.chestRow,
         "no data gives the chest table's rows, so a chest gives only what its map's script gives"},
    };
}

// Guards the other direction: it fails as soon as start-up begins to install one of these links,
// so the stated reason can't go stale unnoticed.
TEST(LinkedLayersTest, TheLinksNamedUnsetStayUnsetAtStartUp) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    for (const UnsetLinkRow& row : LinksTheStartedGameLeavesUnset())
        EXPECT_TRUE(row.unset) << row.name << " is linked now (it was left unset: " << row.why << ")";
}

}  // namespace
}  // namespace qm
