#pragma once
// The whole state of one play-through: the clock, the stock of every item, the
// spoils of the running expedition, the village, the party, and every flag,
// counter and record that a save file carries. There is exactly one,
// g_GameRecord; every subsystem reads it directly. A flag is a byte, 0 or 1.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/catalogue/Achievement.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemIds.h"
#include "game/catalogue/PersonalHistory.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/EquipSet.h"
#include "game/character/OrderStatus.h"
#include "game/character/PlayerCharacter.h"
#include "game/macro/MacroFunction.h"
#include "game/record/BattleTotals.h"
#include "game/record/ConsumableSlot.h"
#include "game/record/EnemyOpenData.h"
#include "game/record/Number.h"
#include "game/record/Trophy.h"
#include "game/record/VillageStatus.h"
#include "platform/TextureCache.h"

namespace qm {

inline constexpr int kEventVariableCount = 160;
inline constexpr int kConsumableSlotCount = 10;
inline constexpr int kOrderCount = 96;  // by job and rank
inline constexpr int kOptionWordCount = 21;
inline constexpr int kMusicVolumeWord = 1;  // kept in "save\global" as well
inline constexpr int kSeVolumeWord = 2;
inline constexpr int kPlaceFlagCount = 512;
inline constexpr int kItemSortListCount = 8;
inline constexpr int kCounterCount = 10;
// The name serial counts from 1, one a machine that joins, and stops at the
// largest int (the machine-name draw reads it as an int).
inline constexpr std::int32_t kFirstNameSerial = 1;
inline constexpr std::int32_t kLastNameSerial = std::numeric_limits<std::int32_t>::max();
inline constexpr int kBookmarksPerJob = 4;
inline constexpr int kBookmarkCount = kPlayerJobCount * kBookmarksPerJob;
inline constexpr int kHelpFlagCount = 512;
inline constexpr int kEventFlagCount = 32;
inline constexpr int kEnemyRecordCount = 352;  // one per slot of the enemy table
inline constexpr int kSubTacticsCount = 64;
inline constexpr int kMapFlagCount = 1024;
inline constexpr int kCommandSkillCount = 512;
inline constexpr int kAutoSkillCount = 320;

// What the macro runner reads of the last frames: flags live one frame, the
// counters count frames since they were last reset.
struct CMacroRunState {
    std::uint8_t mapEntered = 0;  // a map was entered
    std::uint8_t menuEvent = 0;   // the start menu closed
    std::int32_t counter1 = 0;    // frames since the game was loaded
    std::int32_t counter2 = 0;    // frames since the game was saved
};

// The explored map of a place: one flag per cell.
struct PlaceMap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> cells;
};

// One item list's filter switches and sort order.
struct ItemSortSetting {
    std::array<std::uint8_t, 8> filters{};
    std::int32_t order = 0;
};

// The distance walked, in metres (a tile is one), stops where its whole
// kilometres would no longer fit the int the achievements count them as.
inline constexpr double kLongestWalk = 1000.0 * std::numeric_limits<std::int32_t>::max();

struct GameStatistics {
    // A step's metres added to the distance walked, held at kLongestWalk. A
    // step that is not a number adds nothing (std::min would pass it on).
    void AddWalked(double metres) {
        if (std::isnan(metres)) return;
        distanceWalked = std::min(distanceWalked + metres, kLongestWalk);
    }

    std::int32_t enemiesDefeated = 0;
    double distanceWalked = 0;
    std::int32_t totalDamage = 0;
    std::int32_t chestsFound = 0;
    std::int32_t specialDrops = 0;
    std::int32_t huntTargetsDefeated = 0;  // kinds
    std::int32_t membersLost = 0;
    std::int32_t partiesWipedOut = 0;
    // Kinds of equipment obtained among ids 0..204, 224..319 (291 excepted),
    // 530..571 and 320..529.
    std::array<std::int32_t, 4> equipmentKindsObtained{};
};

class CGameRecord {
public:
    // Starts a new game: ResetOutsideState, then ResetOwnState.
    void Reset();
    // The new game's steps outside the record: the field's running actions
    // and the title's new-game picture go.
    void ResetOutsideState();
    // The new-game state of this record alone, touching nothing outside it:
    // a save is read into a fresh record this way, so that a load that fails
    // leaves the running game as it was.
    void ResetOwnState();

    // Option word `number`, 1..21, as the settings are numbered.
    std::int32_t& OptionWord(int number) { return optionWords[static_cast<std::size_t>(number - 1)]; }
    std::int32_t OptionWord(int number) const { return optionWords[static_cast<std::size_t>(number - 1)]; }

    std::int32_t clock = 0;                                   // game ticks, one a frame
    std::array<CNumber, kItemCount> stock;                    // by item id, 0..999
    std::array<std::int32_t, kEventVariableCount> eventVariables{};
    CTrophy spoilsBag;                                        // the running expedition's spoils
    CTrophy setAsideBag;                                      // spoils a battle action put out of a wipe-out's reach
    std::map<std::int32_t, CLegacy> lostProperty;             // by map number
    CNumber spareNumber;                                      // saved and loaded, read by nothing else
    CVillageStatus village;
    CNumber mineLevel;
    std::array<std::uint8_t, 2> mapModeBytes{};               // the first is set on entering a region, the second stops the party check
    std::array<CPlayerCharacter, kPartySize> party;
    std::array<CBenchRecord, kBenchSize> bench;
    std::array<CConsumableSlot, kConsumableSlotCount> consumableSlots;
    std::int32_t consumableSlotsInUse = 0;
    std::uint8_t returnedMark = 0;                            // back in the village since the last autosave
    std::array<std::int32_t, kPartySize> pendingOrderChecks{};  // roster index by party slot, -1 none
    std::array<std::int32_t, kOrderCount> orderCounts{};
    // Order effects the player switched off in the order list, by job group
    // and tier as the order counts: saved, and cleared by a new game.
    std::array<std::uint8_t, kOrderCount> orderFlags{};
    COrderStatus orderStatus;
    // How many party units are down now (kept by the field, none in a new game).
    std::int32_t fallenCount = 0;
    std::array<CMacro, kMacroCount> macros{};
    std::array<CSchedule, kScheduleCount> schedules{};
    std::array<std::uint8_t, kScheduleCount> scheduleMarks{};
    CMacroRunState macroRunState;
    std::int32_t battleTotalsIndex = 0;                       // read by the map mode and the battle log
    std::array<CBattleTotals, kBattleTotalsCount> battleTotals{};
    std::array<std::int32_t, kOptionWordCount> optionWords{};  // word n at index n - 1
    std::array<std::uint8_t, kItemCount> newItemMarks{};
    std::array<std::uint8_t, kItemCount> obtainedFlags{};
    std::array<CNumber, kUpgradableItemCount> upgradeLevels;
    std::array<std::uint8_t, kPlaceFlagCount> placeFlags{};   // by chest number: opened (saved)
    std::array<ItemSortSetting, kItemSortListCount> itemSortSettings{};
    // The item the upgrade menu shows one stage further on (-1 none): while
    // set, that item counts as upgraded once more, up to its last stage.
    std::int32_t previewedUpgradeItem = -1;
    std::int32_t chosenAttackSkill = -1;  // the tactics editor's choice, used with auto skill 120
    std::array<std::uint8_t, kPlayerJobCount> jobUnlocked{};
    std::array<std::vector<CNumber>, kPlayerJobCount> skillLevels;  // learned level per entry of the job's skill list
    std::array<std::int32_t, kCounterCount> counters{};       // the first seven count years
    std::int32_t nameSerial = 0;                              // the next default-name number
    std::array<CBookmarkEquipSet, kBookmarkCount> equipBookmarks;    // four per job
    std::array<CTacticsSet, kPlayerJobCount> jobTactics;
    std::array<CTacticsSet, kBookmarkCount> bookmarkTactics;  // four per job
    std::array<std::uint8_t, kHelpFlagCount> helpFlags{};     // entry 260 + job: the job is unlocked
    std::array<std::uint8_t, kEventFlagCount> eventFlags{};
    std::array<CEnemyOpenData, kEnemyRecordCount> enemyInfo{};
    std::array<CEnemySubTactOpenData, kSubTacticsCount> subTacticsInfo{};
    // Per region from kFirstMarkedRegion on: an enemy of its list was found there.
    std::array<std::vector<std::uint8_t>, kMarkedRegionCount> regionEnemyMarks;
    std::vector<std::int32_t> regionList;  // the current region's enemies' first counters, on entry
    std::array<std::uint8_t, kRegionCount> warpFlags{};
    std::array<std::uint8_t, kRegionCount> regionFlags{};     // reached
    std::array<std::uint8_t, kPlaceCount> placeSeenFlags{};   // by place: entered
    std::array<std::optional<PlaceMap>, kPlaceCount> placeMaps;  // made on first need
    std::array<std::uint8_t, kMapFlagCount> mapFlags{};       // by area link id: its exit was found
    std::array<std::uint8_t, kStatusCount> statusesSeen{};
    std::array<std::uint8_t, kCommandSkillCount> skillsSeen{};
    std::array<std::uint8_t, kAutoSkillCount> autoSkillsSeen{};
    std::uint8_t enemyStatusMark = 0;      // the enemy status view is open
    // The souls' slot: set when a soul (an item of ids 530..571) is first
    // obtained, and never cleared, not even by a new game. While it is set
    // every member has a slot of the third equipment group and the item
    // lists show the soul heading.
    std::uint8_t soulSlotOpen = 0;
    std::int32_t lostAngelMonth = 0;       // month stamp of a special condition of the field
    // The opening demonstration plays on the map while this word is 0 or
    // more; a new game sets it to -1, and it is not saved.
    std::int32_t mapWord = -1;
    bool OpeningDemoOnMap() const { return mapWord >= 0; }
    AchievementMap achievements;
    std::vector<CPersonalHistory> roster;  // every adventurer who ever joined
    GameStatistics statistics;
    std::array<std::int32_t, kPlayerJobCount> serviceYears{};  // by finished adventurers, by job
    // The smith crafts souls, and parts, once an event has opened them.
    std::int32_t soulCraftOpen = 0;
    std::uint8_t partsCraftOpen = 0;
    // The enemy information lists rare drops (the adventure record too).
    std::uint8_t rareDropsShown = 0;
};

extern CGameRecord g_GameRecord;

// Whether the game's order state `state` is on: the medal effects the battle
// reads and the switches of the units' turn are order states (OrderState).
inline bool OrderEffectOn(int state) { return g_GameRecord.orderStatus.IsOn(state); }

// Option words 1 and 2: music and sound-effect volume in percent, 0 = off.
extern std::int32_t& g_MusicVolumeOption;
extern std::int32_t& g_SeVolumeOption;

// The picture slot that the title's new game fills, null when none.
extern std::unique_ptr<TextureSlot> g_NewGamePicture;

// A new game also empties the map mode's running actions and ends a running
// tutorial. Both belong to the field, above the record: the game links that
// step at start-up (LinkLayers); unlinked, it is left out.
void SetNewGameFieldReset(void (*reset)());
using NewGameFieldReset = void (*)();
NewGameFieldReset LinkedNewGameFieldReset();

// Totals the years served by the finished adventurers of each job.
void RecomputeServiceYears(CGameRecord& record);
// What the record works out from its party, once the party changed: the
// consumable slots in use, the order status, every member's parameters and
// the service years.
void RecomputeDerivedValues(CGameRecord& record);


// Whether the play-through earned the alternate ending. (False until the
// event flag that chooses it is kept in the record.)
bool IsAlternateEnding(const CGameRecord& record);


}  // namespace qm
