#include "game/record/HistoryAchievements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "game/catalogue/AreaData.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

constexpr double kLatestTime = 2147483647.0;
constexpr std::uint32_t kLevelMask = 0xff;
constexpr int kLevelShift = 16;
// The row word's region of a death whose place names no region: past every
// region row, so the row shows no region name.
constexpr double kNoRegion = kLevelMask;

// A stored number as a whole count of 0 or more (NaN counts as 0).
double WholeNonNegative(double value) {
    if (!(value > 0.0)) return 0.0;
    return std::floor(std::min(value, kLatestTime));
}

bool IsFilledAchievement(std::int32_t id) {
    return id >= 0 && id < kAchievementSlotCount && g_AchievementTable[static_cast<std::size_t>(id)].id == id;
}

// A death keeps the number of the place it happened at; its row tells the
// region of that place (a place number would not fit the word's 8 bits).
// Any other achievement tells the level it keeps.
double RowDetail(std::int32_t id, const AchievementEntry& entry) {
    const double value = entry.value.Get();
    if (id != kDiedAchievementId) return value;
    if (!(value >= 0.0 && value < kPlaceCount)) return kNoRegion;
    const std::int32_t region = g_AreaTable[static_cast<std::size_t>(value)].region;
    return region >= 0 && region < kRegionCount ? region : kNoRegion;
}

}  // namespace

std::uint32_t HistoryAchievementKey(double time, double level, std::uint8_t flag) {
    const double years = std::floor(WholeNonNegative(time) / static_cast<double>(kTicksPerYear));
    const auto year = static_cast<std::uint32_t>(kFirstYear + years);
    const auto levelBits = static_cast<std::uint32_t>(WholeNonNegative(level)) & kLevelMask;
    return year + (levelBits << kLevelShift) + (flag != 0 ? kHistoryFlagBit : 0u);
}

int CollectHistoryAchievements(const CGameRecord& record, std::int32_t entryIndex,
                               std::span<CAchievementData*, kAchievementSlotCount> records,
                               std::span<std::uint32_t, kAchievementSlotCount> keys) {
    if (entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= record.roster.size()) return 0;
    struct Reached {
        double time;
        CAchievementData* achievement;
        std::uint32_t key;
    };
    std::array<Reached, kAchievementSlotCount> reached;
    std::size_t count = 0;
    // The map is ordered by id, and only ids inside the table are taken, so
    // there are never more than its slots.
    for (const auto& [id, entry] : record.roster[static_cast<std::size_t>(entryIndex)].results) {
        if (!IsFilledAchievement(id)) continue;
        reached[count++] = {WholeNonNegative(entry.clock.Get()), &g_AchievementTable[static_cast<std::size_t>(id)],
                            HistoryAchievementKey(entry.clock.Get(), RowDetail(id, entry), entry.flag)};
    }
    // Stable: achievements of one tick stay in id order.
    std::stable_sort(reached.begin(), reached.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const Reached& a, const Reached& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < count; ++i) {
        records[i] = reached[i].achievement;
        keys[i] = reached[i].key;
    }
    return static_cast<int>(count);
}

}  // namespace qm
