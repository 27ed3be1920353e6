/*
 * Turns each counted defeat into lasting knowledge in the record. RecordEnemyDefeat raises the
 * counters first, then opens pieces from the new point total, and last looks at the region of the
 * current map, so both later steps see this defeat. The two queries do not depend on points: they
 * read the found marks, which nothing here sets.
 */
#include "game/record/EnemyInformation.h"

#include <algorithm>
#include <cstdint>

#include "game/catalogue/EnemyJobData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/MapLinks.h"

namespace qm {
namespace {

constexpr std::int32_t kDefeatEvent = 1;
constexpr std::int32_t kRegionCompleteEvent = 42;
// Only the ordinary enemies of a region count towards its completion.
constexpr std::int32_t kCountsForCompletion = kAppearOrdinary;
constexpr std::int32_t kAllPiecesFactor = 3;

// A counter a loaded save may hold at its top stays there, rather than
// wrapping below zero on the next defeat.
void AddHeld(std::int32_t& counter, std::int32_t amount) {
    // The sum is formed in 64 bits: 2147483647 + 1 gives 2147483648, which the clamp brings back
    // to 2147483647 before the cast.
    counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, INT32_MIN, INT32_MAX));
}

template <std::size_t N>
void Open(CEnemyOpenData& info, const std::array<int, N>& pieces) {
    for (int piece : pieces) info.Set(piece);
}

void OpenPieces(CEnemyOpenData& info, const CEnemyJobData& kind) {
    const std::int32_t points = info.defeatPoints;
    const std::int32_t low = kind.lowThreshold;
    const std::int32_t high = kind.highThreshold;
    if (points < high) {
        Open(info, kFirstDefeatPieces);
        if (points > low) Open(info, kLowThresholdPieces);
        // Halving the difference avoids overflow in low + high. With thresholds 10 and 31 the
        // midpoint is 10 + 21 / 2 = 20, so these pieces open from 20 points on.
        if (points >= low + (high - low) / 2) Open(info, kMidpointPieces);
    } else if (std::int64_t{points} >= std::int64_t{kAllPiecesFactor} * high) {
        info.OpenAll();
    }
}

const CRegionData* CurrentRegion() {
    const std::int32_t place = CurrentMapPlace();
    if (place < 0 || place >= kPlaceCount) return nullptr;
    return FindRegion(g_AreaTable[static_cast<std::size_t>(place)].region);
}

// The region's completion is an achievement once every ordinary enemy of its
// list has reached its high threshold.
void CheckRegionCompletion(CGameRecord& record) {
    const CRegionData* region = CurrentRegion();
    if (region == nullptr) return;
    const auto key = AchievementKey(kRegionCompleteEvent, static_cast<std::uint32_t>(region->id));
    if (!g_AchievementTriggers.contains(key)) return;
    for (std::int32_t enemy : region->enemies) {
        // An index outside the enemy table is passed over, so it does not keep the region from
        // completing.
        if (enemy < 0 || enemy >= kEnemyJobCount) continue;
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(enemy)];
        if (kind.appearance.type != kCountsForCompletion) continue;
        if (record.enemyInfo[static_cast<std::size_t>(enemy)].defeatPoints < kind.highThreshold) return;
    }
    NotifyAchievementEvent(record, kRegionCompleteEvent, region->id);
}

}  // namespace

void RecordEnemyDefeat(CGameRecord& record, std::int32_t amount, std::int32_t enemy) {
    if (enemy < 0 || enemy >= kEnemyRecordCount || enemy >= kEnemyJobCount) return;
    CEnemyOpenData& info = record.enemyInfo[static_cast<std::size_t>(enemy)];
    AddHeld(info.defeatPoints, amount);
    AddHeld(info.defeatCount, 1);
    AddHeld(record.statistics.enemiesDefeated, 1);
    NotifyAchievementEvent(record, kDefeatEvent, record.statistics.enemiesDefeated);
    const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(enemy)];
    OpenPieces(info, kind);
    // An enemy still short of its own high threshold cannot have completed a list, so the walk
    // over the region is spared.
    if (info.defeatPoints < kind.highThreshold) return;
    CheckRegionCompletion(record);
}

bool IsEnemyFound(const CGameRecord& record, std::int32_t enemy, const CRegionData& region) {
    const std::int32_t set = region.id - kFirstMarkedRegion;
    if (set < 0 || set >= kMarkedRegionCount) return false;
    const std::vector<std::uint8_t>& marks = record.regionEnemyMarks[static_cast<std::size_t>(set)];
    // Marks run parallel to the region's enemy list. A position past the end of a shorter mark
    // list counts as not found, and an enemy listed twice is found when either position is marked.
    for (std::size_t k = 0; k < region.enemies.size(); ++k)
        if (region.enemies[k] == enemy && k < marks.size() && marks[k] != 0) return true;
    return false;
}

bool IsEnemyFoundAnywhere(const CGameRecord& record, std::int32_t enemy) {
    if (enemy < 0 || enemy >= kEnemyJobCount) return false;
    for (std::int32_t region : g_EnemyJobTable[static_cast<std::size_t>(enemy)].regions) {
        const CRegionData* found = FindRegion(region);
        if (found != nullptr && IsEnemyFound(record, enemy, *found)) return true;
    }
    return false;
}

}  // namespace qm
