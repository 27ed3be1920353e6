#pragma once
// A play-through some way along, for the sample folder, the screenshots and
// the tests that want more than a new game: a village of level 12 in year
// 1003, two former adventurers in the roster (one retired, one fallen), five
// members (two of one job, one just risen a level on the way, the other kept
// from changing tactics for a while), two more on the bench, an item at the
// stock's top and one run out, spoils waiting to be brought home, and the
// equipment samples below. Every value comes through the record's own
// operations, so the state
// is one the game itself could reach, and the same on every run.
//
// The catalogue must be filled first (FillCatalogue).
#include <array>
#include <cstddef>
#include <cstdint>

namespace qm {
class CGameRecord;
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
inline constexpr std::array<std::int32_t, 5> kAges = {20, 18, 25, 16, 30};
inline constexpr double kLeaderExp = 7500;  // slot 0: level 10 to 11 with 500 over
inline constexpr std::int32_t kFullItem = 573;  // 999 in stock
inline constexpr std::int32_t kSpentItem = 1;   // obtained, all 3 sold: 0 in stock
inline constexpr std::int32_t kSpentCount = 3;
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
// Slot 4's weapon, which no other member wears, is also held 999 times: the
// member cannot be benched.
inline constexpr std::int32_t kUnbenchableWeapon = 161;
// The equipment screens' samples: the soul slots open, a soul worn, the
// leader's sword held 999 times besides the one worn, a member who cannot
// change equipment for a while.
inline constexpr std::int32_t kWornFullItem = 0;  // the leader's bronze sword
inline constexpr std::int32_t kSoulItem = 530;
inline constexpr int kSoulWearer = 1;
inline constexpr int kLockedMember = 3;
inline constexpr std::int32_t kLockStatus = 64;  // no equipment change
inline constexpr std::int32_t kLockSeconds = 120;
}  // namespace seeded

// Resets the record to a new game (its own state only) and fills it as above.
// The names the members draw come from a fixed seed; the current input's
// random state is given back as it was.
void SeedSampleState(CGameRecord& record);

}  // namespace qm::tools
