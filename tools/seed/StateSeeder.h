#pragma once
// A play-through some way along, for the sample folder, the screenshots and
// the tests that want more than a new game: a village of level 12 in year
// 1003, two former adventurers in the roster (one retired, one fallen), five
// members (two of one job, one just risen a level on the way, the other kept
// from changing tactics for a while), two more on the bench, an item at the
// stock's top and one run out, spoils waiting to be brought home (for the
// pictures of a field: no save carries them, so the sample slot has none), skills
// learned to levels 1 to 3, one more class unlocked, a tactics favourites
// file, the equipment samples and the farm's slots below; the village's
// welcome long seen and the elder's gift taken. Every value comes
// through the record's own operations, so the state is one the game itself
// could reach, and the same on every run. The battle
// log's history holds three battles and two lost bags lie on the fields;
// the enemies met on the plains and in the marsh are known in part.
//
// The catalogue must be filled first (FillCatalogue).
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/catalogue/TacticsSet.h"

namespace qm {
class CGameRecord;
class CMapLog;
class CMapMode;
}

namespace qm::tools {

// What the seeded record holds, for the tools and tests that show or check it.
namespace seeded {
// Each join takes a tick of the clock: the five members leave it at 146525,
// year 1003, day 20, 08:25 into the day.
inline constexpr std::int32_t kClock = 146520;
inline constexpr std::uint32_t kRandomSeed = 1003;  // the members' names
inline constexpr double kVillageExp = 539000;   // level 12 and 5000 towards 13
inline constexpr std::array<int, 5> kJobs = {0, 1, 2, 0, 3};
inline constexpr std::array<std::int32_t, 5> kLevels = {10, 8, 9, 6, 12};
// Every member has years to go: a member retires at the first return home
// once it is 25 (its age then costs it levels), and a year passes in twelve
// minutes of play. The youngest has nine years left, the farmer three.
inline constexpr std::array<std::int32_t, 5> kAges = {20, 18, 21, 16, 22};
inline constexpr double kLeaderExp = 7500;  // slot 0: level 10 to 11 with 500 over
inline constexpr std::int32_t kFullItem = 573;  // 999 in stock
inline constexpr std::int32_t kSpentItem = 1;   // obtained, all 3 sold: 0 in stock
inline constexpr std::int32_t kSpentCount = 3;
// The village's script keeps in event flags what a game at this stage did
// there long ago: its first entry's welcome seen, and the elder's gift taken
// (three of the item above; the fence that closes the road east until then
// is not set up again).
inline constexpr std::size_t kWelcomeSeenFlag = 0;
inline constexpr std::size_t kEldersGiftFlag = 1;
inline constexpr std::int32_t kLootItem = 684;  // 12 in the spoils bag
inline constexpr std::int32_t kLootCount = 12;
inline constexpr std::int32_t kSecondLootItem = 686;  // 3 in the spoils bag
inline constexpr std::int32_t kSecondLootCount = 3;
inline constexpr double kLootExp = 80000;  // brought home: the village reaches 13
// Obtained tactics conditions beyond a new game's, of several categories
// (range, stat comparison, HP ratio, bad states, type, the enemy row), and
// controls: "無視", "のみ", "除く", "優先", "後回し", "２行目へ", "４行目へ",
// "５行目へ", "終了"; and the warriors' second rule "大型の" "敵に" "切り裂く".
inline constexpr std::array<std::int32_t, 10> kObtainedConditions = {4, 5, 20, 24, 56, 62, 110, 111, 172, 406};
inline constexpr std::array<std::int32_t, 9> kObtainedControls = {0, 1, 2, 6, 7, 16, 18, 19, 31};
// Slot 3 may not change tactics for 90 seconds (status 65).
inline constexpr std::size_t kTacticsLockedSlot = 3;
inline constexpr std::int32_t kNoTacticsChangeStatus = 65;
inline constexpr std::int32_t kTacticsLockSeconds = 90;
// The roster begins with two who served before the party: the first retired
// in 1002, the second fell that year; the members' entries follow.
inline constexpr std::int32_t kRetiredEntry = 0;
inline constexpr std::int32_t kFallenEntry = 1;
inline constexpr std::int32_t kFormerAdventurers = 2;
// Two members wait on the bench (records 0 and 1), with no roster card.
inline constexpr std::array<int, 2> kBenchJobs = {1, 2};
inline constexpr std::array<std::int32_t, 2> kBenchLevels = {7, 5};
inline constexpr std::array<std::int32_t, 2> kBenchAges = {19, 22};
// Slot 4's weapon, which no other member wears, is held 998 times: one
// short of full, so the member may still be benched or retire, its weapon
// filling the count as it goes back.
inline constexpr std::int32_t kFarmersWeapon = 161;
inline constexpr std::int32_t kFarmersWeaponsHeld = 998;
// The equipment screens' samples: the soul slots open, a soul worn, the
// leader's sword held 996 times besides the three worn (the leader's, the
// thief's and the second warrior's: all three fit back, and the count is
// then full), a member who cannot change equipment for a while.
inline constexpr std::int32_t kWornSword = 0;  // the bronze sword
inline constexpr std::int32_t kWornSwordsHeld = 996;
inline constexpr std::int32_t kSoulItem = 530;
inline constexpr int kSoulWearer = 1;
inline constexpr int kLockedMember = 3;
inline constexpr std::int32_t kLockStatus = 64;  // no equipment change
inline constexpr std::int32_t kLockSeconds = 120;
// The smith's samples: the smith at level 2 with soul crafting open; the
// two-hander (13) never had and both its materials held 999 times; the
// knife's last material (688) had and spent to 0; the ice sword (15) had,
// with every material of its next stage held 999 times.
inline constexpr double kSmithLevel = 2;
inline constexpr std::int32_t kCraftableItem = 13;
inline constexpr std::array<std::int32_t, 2> kCraftableMaterials = {727, 729};
inline constexpr std::int32_t kSpentMaterial = 688;
inline constexpr std::int32_t kUpgradableItem = 15;
inline constexpr std::array<std::int32_t, 3> kUpgradeMaterials = {798, 801, 803};

// Command skills the seeded classes have learned beyond their free levels:
// one of each class to level 3 (mastered: the free-space list offers it), one
// to 2 and one to 1 (it is not offered).
struct LearnedSkill {
    int job;
    std::int32_t skillId;
    int level;
};
inline constexpr std::array<LearnedSkill, 13> kLearnedSkills = {{
    {0, 11, 3}, {0, 12, 2}, {0, 13, 1}, {0, 15, 3},  // 面打ち, 胴打ち, 小手打ち, 挑発
    {1, 18, 3}, {1, 19, 2}, {1, 20, 1},              // ヘビーショット, クイックショット, ショートショット
    {2, 35, 3}, {2, 37, 2}, {2, 43, 1},              // 盗む, 火炎ビン, 不意打ち
    {3, 90, 3}, {3, 91, 2}, {3, 28, 1},              // トマト投げ, 光合成, 投石
}};
// Unlocked besides the four starting classes: the class whose action list
// offers the free-space choice.
inline constexpr int kUnlockedClass = 24;
// The warriors' "ファイル１" of tactics favourites: four rules of the skills
// above, the last switched off.
inline constexpr int kFavouritesClass = 0;
inline constexpr std::array<TacticsSlot, 4> kFavouriteRules = {{
    {1, 12, 1, 15, 3},  // 敵が狙っている 敵に 挑発 Lv3
    {1, 21, 1, 11, 3},  // ＨＰが低い順で 敵に 面打ち Lv3
    {1, 2, 1, 12, 2},   // 近い順で 敵に 胴打ち Lv2
    {0, 0, 1, 0, 1},    // （無条件の） 敵に 切り裂く, off
}};
// The farm's samples: the slots in use hold a mushroom, an antidote and a
// stone (the fourth is empty), and slot 6, beyond the count in use, a
// tomato that the farm gives to the stock while it is open; one more of each
// waits in the stock.
inline constexpr std::array<std::int32_t, 3> kCropsInSlots = {574, 579, 585};
inline constexpr int kHiddenCropSlot = 6;
inline constexpr std::int32_t kHiddenCrop = 586;

// The battle log's three battles, latest first, in ring slots 2, 1 and 0:
// member m's damage is the battle's times m + 1; slot 2 heals and suffers
// the bad states; the even slots' largest hits name the action.
struct SeededBattle {
    std::int32_t frames, dealt, healed, taken, enemy, action;
    std::uint32_t states;
};
inline constexpr std::int32_t kLatestBattleSlot = 2;
inline constexpr std::size_t kHealerSlot = 2;
inline constexpr std::array<SeededBattle, 3> kSeededBattles = {{
    {1800, 420, 260, 150, 0, 0, 0x3},
    {2700, 655, 0, 240, 1, 1, 0x0},
    {960, 130, 95, 60, -1, -1, 0x10},
}};
// Two lost bags: on place 6 a year before the seeded day, and a newer one on
// place 5, each with experience and items (count 0: none). Each lies at the
// centre of an open tile of its sample map, in map pixels: tile (12, 9) of the
// hill, tile (20, 14) of the first field.
struct SeededBag {
    std::int32_t place, x, y, clock;
    double experience;
    std::array<std::array<std::int32_t, 2>, 2> items;
};
inline constexpr std::array<SeededBag, 2> kLostBags = {{
    {6, 12 * 32 + 16, 9 * 32 + 16, kClock - 43200, 1500, {{{684, 4}, {320, 1}}}},
    {5, 20 * 32 + 16, 14 * 32 + 16, kClock - 7200, 800, {{{686, 2}, {0, 0}}}},
}};
}  // namespace seeded

// Lines of the expedition for the map log, oldest first: those naming an item
// or a skill open its help from the log screen, the others none (-1).
struct SeededLogLine {
    const char* text;
    std::int32_t help;
};
inline constexpr std::array<SeededLogLine, 6> kLogLines = {{
    {"探索を開始しました。", -1},
    {"戦闘開始！", -1},
    {"「切り裂く」を使った。", 0},
    {"「挑発」を使った。", 15},
    {"戦闘終了。", -1},
    {"「鉄鉱石」を手に入れた。", 0x1000 + 684},
}};

// Resets the record to a new game (its own state only) and fills it as above.
// The names the members draw come from a fixed seed; the current input's
// random state is given back as it was.
void SeedSampleState(CGameRecord& record);

// What the adventure record's pages show, on top of the seeded state (the
// sample folder's seeded save holds it; the menus' samples do not, so their
// lists stay as the screenshots show them).
namespace seeded {
// The job table's placeholder row, which no event opens.
inline constexpr int kPlaceholderJob = 29;
// Every class a player can open opened (not the empty rows, the placeholder
// or the picture test). Items: every equipment and material known but each
// one whose id ends in 3 or 8 (the smith's never-had two-hander among
// them); none of them added to the stock.
inline constexpr std::int32_t kUnknownItemStep = 5;
inline constexpr std::int32_t kUnknownItemRest = 3;
// Enemies met in every fourth marked region from the plains on: the
// region reached and its list's enemies found but each third; what is
// known of an enemy steps with its number (nothing, one defeat, half of
// the way to the floor, everything).
inline constexpr std::int32_t kFirstEnemyRegion = 10;
inline constexpr std::int32_t kEnemyRegionStep = 4;
inline constexpr std::size_t kUnfoundEnemyStep = 3;
// The first enemies (table order) whose tactics change to a shared set are
// found too, in the first marked region they live in; the first half of
// their own rows and of the set's rows revealed.
inline constexpr int kSwitchingEnemies = 3;
// The first requests with a material among their rewards held and settled,
// their targets found and beaten once.
inline constexpr int kSettledHunts = 3;
}  // namespace seeded

// Adds to a seeded record the above, and the record's three switches (soul
// crafting, parts crafting, rare drops shown).
void SeedAdventureRecord(CGameRecord& record);
// Writes the lines above into a map log, stamped with the record's clock.
void SeedMapLog(CMapLog& log, std::int32_t clock);

// What the map's event commands would leave for the gain notices: new tactics
// (three conditions and the control "２行目へ") and new pieces of information
// on the first two enemies (HP, a drop, an efficacy, a condition, a tactics
// slot, a region).
void SeedGainNotices(CMapMode& map);

}  // namespace qm::tools
