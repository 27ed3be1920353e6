// Reads arbitrary bytes as the body of a save slot, over the filled catalogue;
// the driver closes the body with its checksum, so that the fuzzer reaches the
// records rather than stopping at the sum, and the mutator gives the stored
// numbers values no game writes. The reader never reads past the end and never
// accepts a file it cannot keep: a record it returns holds every number within
// what a game reaches, and must save again and read back.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "SaveSlotMutator.h"
#include "game/catalogue/Achievement.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/TacticsData.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"

namespace {

// NaN is within nothing.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

// A double holds this exactly, so comparing a stored number with it involves no rounding.
constexpr double kLargestInt = 2147483647.0;

// Stops at the first number out of range. An empty list passes, and a NaN fails through Within.
template <class Numbers>
bool AllWithin(const Numbers& numbers, double low, double high) {
    for (const qm::CNumber& number : numbers)
        if (!Within(number.Get(), low, high)) return false;
    return true;
}

// Party members and bench records go through the same test, so a member may move between the two
// without leaving its range.
bool MemberWithinReach(const qm::CNumber& level, const qm::CNumber& experience, const qm::CNumber& birthYear,
                       const std::array<qm::CNumber, qm::kMemberValueCount>& values, double year) {
    using namespace qm;
    // The level is tested first because && stops at a failure: WholeOf and the experience lookup
    // then only see a level from 1 to kMaxMemberLevel, never a NaN or a huge number.
    return Within(level.Get(), 1, kMaxMemberLevel) &&
           Within(experience.Get(), 0, CPlayerCharacter::GetExpForNextLevel(WholeOf(level))) &&
           Within(birthYear.Get(), year - 200, year) && AllWithin(values, 0, kLargestInt);
}

// A card's result keeps the level it was reached at, a death the place: one
// of the table, or -1.
bool ResultWithinReach(std::int32_t id, const qm::AchievementEntry& entry, double clock) {
    using namespace qm;
    const double value = entry.value.Get();
    // A place is an index, so 2.5 is refused although it lies in the range; a level is held to its
    // range alone.
    const bool kept = id == kDiedAchievementId ? Within(value, -1, kPlaceCount - 1) && value == std::trunc(value)
                                               : Within(value, 1, kMaxMemberLevel);
    // The lower bound is 0 and not kNewGameClock, so a card's result may be dated before the game
    // began. The record's own achievements may not.
    return kept && Within(entry.clock.Get(), 0, clock);
}

// The action decides what the value means, so it also picks the range. Slots are tested whether
// enabled or not, and an action that meets neither condition leaves its value free.
bool RulesWithinReach(const qm::CTacticsSet& set) {
    using namespace qm;
    for (const TacticsSlot& slot : set.slots) {
        if (slot.action < kOwnChoiceAction && !Within(slot.value, 1, 3)) return false;
        // Here the value is an index into the enemy tactics, hence the count less one.
        if (slot.action >= kFirstTacticsChangeAction && !Within(slot.value, 0, kEnemyTacticsCount - 1)) return false;
    }
    return true;
}

// The clock is tested before the rest because the year and the upper bound of the later dates come
// from it.
bool WithinReach(const qm::CGameRecord& record) {
    using namespace qm;
    // A roster card may be born up to 200 years before the first year; the bound does not move
    // with the clock as a member's does.
    constexpr double kEarliestBirthYear = kFirstYear - 200;
    if (record.clock < kNewGameClock) return false;
    const double year = GameYear(record.clock);
    // Slots not in use are skipped, so whatever numbers they hold are accepted.
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse != 0 &&
            !MemberWithinReach(member.level, member.experience, member.birthYear, member.values, year))
            return false;
    for (const CBenchRecord& stored : record.bench)
        if (stored.inUse != 0 &&
            !MemberWithinReach(stored.level, stored.experience, stored.birthYear, stored.values, year))
            return false;
    for (const CPersonalHistory& card : record.roster) {
        // An end year of -1 stands outside the range test; any other must lie between the card's
        // own start year and the current year.
        if (!Within(card.birthYear, kEarliestBirthYear, kLastYear) || !Within(card.startYear, kFirstYear, year) ||
            (card.endYear != -1 && !Within(card.endYear, card.startYear, year)) ||
            !Within(card.highestLevel, 1, kMaxMemberLevel) || card.meritScore < 0 || !Within(card.icon, -1, 3))
            return false;
        for (const auto& [id, entry] : card.results)
            if (!ResultWithinReach(id, entry, record.clock)) return false;
    }
    // The distance is a double and may grow past an int, so its cap is a thousand times the
    // largest int, about 2.1e12.
    if (!AllWithin(record.stock, 0, kMaxStockCount) || !AllWithin(record.village.cp, 0, kLargestInt) ||
        !AllWithin(record.upgradeLevels, 0, 5) || !Within(record.mineLevel.Get(), 0, 4) ||
        !Within(record.village.experience.Get(), 0, 1e7) ||
        !Within(record.statistics.distanceWalked, 0, 1000 * kLargestInt))
        return false;
    for (const std::vector<CNumber>& levels : record.skillLevels)
        if (!AllWithin(levels, 0, 3)) return false;
    const GameStatistics& counts = record.statistics;
    // These are plain integers, so there is no NaN or fraction to look for, only a negative count.
    for (const std::int32_t count :
         {counts.enemiesDefeated, counts.totalDamage, counts.specialDrops, counts.partiesWipedOut})
        if (count < 0) return false;
    for (const auto& [map, bag] : record.lostProperty) {
        // The map number is stored twice, as the key and inside the bag, and the two must agree.
        if (map != bag.mapNumber || !Within(map, 0, kPlaceCount - 1) || !Within(bag.clock, kNewGameClock, record.clock) ||
            !Within(bag.total.Get(), 0, kLargestInt))
            return false;
        for (const auto& [item, count] : bag.entries)
            if (!Within(count.Get(), 0, kMaxBagCount)) return false;
    }
    for (const auto& [id, entry] : record.achievements)
        if (!Within(entry.clock.Get(), kNewGameClock, record.clock) || !Within(entry.value.Get(), 1, kMaxVillageLevel))
            return false;
    for (const CEnemyOpenData& info : record.enemyInfo)
        if (info.defeatCount < 0) return false;
    for (const CMacro& macro : record.macros)
        for (const CMacroFunction& command : macro.functions)
            if (!IsMacroFunction(command.function)) return false;
    // The alarm's upper bound is kAlarmCount itself, while a macro is an index up to the count
    // less one, or -1.
    for (const CSchedule& schedule : record.schedules)
        if (!IsScheduleType(schedule.function) || !Within(schedule.alarm, 0, kAlarmCount) ||
            !Within(schedule.macroOnStart, -1, kMacroCount - 1) || !Within(schedule.macroOnEnd, -1, kMacroCount - 1))
            return false;
    for (const CTacticsSet& set : record.jobTactics)
        if (!RulesWithinReach(set)) return false;
    for (const CTacticsSet& set : record.bookmarkTactics)
        if (!RulesWithinReach(set)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once before the first input, so the catalogue is filled a single time
    // for all runs.
    qm::fuzz::StartGame();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return qm::fuzz::MutateSaveSlot(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    const std::vector<std::uint8_t> file = fuzz::WithChecksum(bytes, size);
    std::string error;
    const std::unique_ptr<CGameRecord> record = ReadSaveFile(file, error);
    // A refused file is a correct outcome; only an accepted one has to pass the tests below.
    if (!record) return 0;
    if (!WithinReach(*record)) std::abort();
    const std::vector<std::uint8_t> again = MakeSaveFile(*record);
    // Only acceptance of the second file is tested; the two records are not compared.
    if (!ReadSaveFile(again, error)) std::abort();
    return 0;
}
