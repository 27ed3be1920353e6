/*
 * Turns experience into village levels and each level gained into CP for the jobs. AddVillageExp
 * is the main path: it takes the need from GetVillageLevelExp, raises the level in the record,
 * gets the CP from GetLevelUpCP and passes it to AddCPToAllJobs, where AddJobCP decides each job's
 * share. The level is stored as a CNumber and read as a whole number through LevelOf.
 * ClampVillageLevel brings a level into the range that the formulas expect.
 */
#include "game/record/VillageLevel.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "game/catalogue/JobData.h"

namespace qm {

namespace {

// The order state that raises every level-up's CP by 30 %.
constexpr int kCPBonusOrderState = 49;
constexpr std::int32_t kLastLevelCP = 99990;

// The CP value of a level below 60, by level / 3.
constexpr std::array<std::int32_t, 20> kEarlyCPValues = {3,  5,  7,  8,  10, 15,  20,  25,  30,  40,
                                                         50, 60, 70, 80, 90, 100, 110, 120, 130, 140};

// Levels 90 and up need set amounts rather than a formula.
constexpr std::array<std::int64_t, 9> kTopLevelExp = {1'000'000, 1'500'000, 2'000'000, 2'500'000, 3'000'000,
                                                      4'000'000, 500'000,   7'500'000, 9'999'999};

// Three levels share one table entry: level 5 gives index 1 and the value 5, and level 59 gives
// index 19, the last. The formula takes over at 60 with 140.
std::int32_t LevelCPValue(int level) {
    if (level >= kMaxVillageLevel) return kLastLevelCP;
    if (level >= 60) return 2 * level + 20;
    return kEarlyCPValues[static_cast<std::size_t>(std::max(level, 0) / 3)];
}

int LevelOf(const CVillageStatus& village) { return static_cast<int>(village.level.Get()); }

}  // namespace

int GetVillageLevel(const CGameRecord& record) { return LevelOf(record.village); }

std::int64_t GetVillageLevelExp(int level) {
    if (level < 1 || level >= kMaxVillageLevel) return 0;
    if (level <= 4) return 10'000LL * level;
    if (level <= 59) return 4'000LL * level + 30'000;
    if (level <= 79) return 10'000LL * (level - 30);
    if (level <= 84) return 30'000LL * level - 1'900'000;
    if (level <= 89) return 50'000LL * (level - 72);
    // Levels 90 to 98 map to indexes 0 to 8; level 99 has already returned 0 above.
    return kTopLevelExp[static_cast<std::size_t>(level - 90)];
}

std::int64_t ShownVillageExperience(double experience) {
    constexpr double kLargest = 1e15;  // far past any need, and whole in a double
    // Written as a negation so that a value that is not a number gives 0 too. The cap below keeps
    // the conversion to an integer within range.
    if (!(experience > 0)) return 0;
    return static_cast<std::int64_t>(std::min(experience, kLargest));
}

std::int32_t GetLevelCP(int level) { return LevelCPValue(level); }

bool HasLevelCPBonus(const CGameRecord& record) { return record.orderStatus.states[kCPBonusOrderState] != 0; }

std::int32_t GetLevelUpCP(const CGameRecord& record, int level) {
    const std::int32_t cp = 3 * LevelCPValue(level);
    if (!HasLevelCPBonus(record)) return cp;
    // The fraction is dropped: level 3 has the value 5, so 15 CP become 19.5 and then 19.
    return static_cast<std::int32_t>(std::trunc(cp * 1.3));
}

std::int32_t AddVillageExp(CGameRecord& record, double experience) {
    CVillageStatus& village = record.village;
    if (LevelOf(village) >= kMaxVillageLevel) return 0;
    village.experience.Set(village.experience.Get() + experience);
    std::int32_t handedOut = 0;
    // One call can pass several levels. From level 1 with 35,000 points, 10,000 and then 20,000
    // are spent, leaving level 3 with 5,000; without the bonus the CP returned is 9 + 15 = 24.
    for (int level = LevelOf(village); level < kMaxVillageLevel; level = LevelOf(village)) {
        const auto needed = static_cast<double>(GetVillageLevelExp(level));
        if (village.experience.Get() < needed) break;
        const int reached = level + 1;
        // The new level must be stored before the CP is handed out, since AddCPToAllJobs reads it
        // from the record to decide the shares.
        village.level.Set(reached);
        // At the top there is nothing left to gather towards.
        village.experience.Set(reached == kMaxVillageLevel ? 0.0 : village.experience.Get() - needed);
        const std::int32_t cp = GetLevelUpCP(record, reached);
        handedOut += cp;
        AddCPToAllJobs(record, cp);
    }
    return handedOut;
}

void AddCPToAllJobs(CGameRecord& record, std::int32_t cp) {
    const int villageLevel = GetVillageLevel(record);
    for (int job = 0; job < kPlayerJobCount; ++job) AddJobCP(record, job, villageLevel, cp);
}

// For a locked job of level 20, the full CP starts at village level 16 and half of it at 12; at 11
// the job gets nothing. An odd amount is halved downwards, 9 giving 4.
void AddJobCP(CGameRecord& record, int job, int villageLevel, std::int32_t cp) {
    if (job < 0 || job >= kPlayerJobCount) return;
    const auto index = static_cast<std::size_t>(job);
    const std::int32_t jobLevel = g_PlayerJobTable[index].jobLevel;
    std::int32_t share = 0;
    if (record.jobUnlocked[index] != 0 || villageLevel >= jobLevel - 4)
        share = cp;
    else if (villageLevel >= jobLevel - 8)
        share = cp / 2;
    // A class's CP stops at the largest int, as a load holds it.
    CNumber& held = record.village.cp[index];
    held.Set(std::min(held.Get() + share, double{std::numeric_limits<std::int32_t>::max()}));
}

void ClampVillageLevel(CVillageStatus& village) {
    const double level = village.level.Get();
    // NaN compares false both ways: it becomes level 1 too.
    if (!(level >= 1.0)) village.level.Set(1);
    else if (level > kMaxVillageLevel) village.level.Set(kMaxVillageLevel);
}

}  // namespace qm
