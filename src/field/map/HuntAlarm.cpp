/*
 * Bundles the two callbacks through which the alarm window shows an enemy, one turning an index
 * into its table row and the other working out the flags that row is drawn with, each checking the
 * index itself.
 */
#include "field/map/HuntAlarm.h"

#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/EnemyInformation.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"

namespace qm {

namespace {

bool HuntAlarmEnemyIndex(std::int32_t enemy) { return enemy >= 0 && enemy < kEnemyJobCount; }

// Drawn each frame: an index outside the table was reported when the notice
// started (HuntAlarmRowFlags).
CElement* HuntAlarmRow(std::int32_t enemy) {
    return HuntAlarmEnemyIndex(enemy) ? &g_EnemyJobTable[static_cast<std::size_t>(enemy)] : nullptr;
}

// The index must already lie inside the table, as it is used here unchecked. An enemy without
// regions, or whose first region cannot be looked up, counts as not found.
bool FoundWhereItFirstLives(std::int32_t enemy) {
    const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(enemy)];
    if (kind.regions.empty()) return false;
    const CRegionData* region = FindRegion(kind.regions.front());
    return region != nullptr && IsEnemyFound(g_GameRecord, enemy, *region);
}

}  // namespace

// A bad index is logged and still gets usable flags, matching the null row that HuntAlarmRow
// returns for it.
std::uint32_t HuntAlarmRowFlags(std::int32_t enemy) {
    std::uint32_t flags = CEnemyJobData::kShowProgress;
    if (!HuntAlarmEnemyIndex(enemy)) {
        Log(LogLevel::Warning, "Hunted-monster alarm: no enemy %d in the enemy table; the alarm shows no row",
            static_cast<int>(enemy));
        return flags | CEnemyJobData::kUnknown;
    }
    if (!FoundWhereItFirstLives(enemy)) flags |= CEnemyJobData::kUnknown;
    return flags;
}

CRareInfoWindow::Content HuntAlarmContent() { return {.row = HuntAlarmRow, .rowFlags = HuntAlarmRowFlags}; }

}  // namespace qm
