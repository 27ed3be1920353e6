#pragma once
// The catalogue tables the game record reads at a new game. The data tables
// fill them at start-up; until then (and in tests) they are empty records.
// (Only the fields the game record reads are here yet.)
#include <array>
#include <cstdint>
#include <vector>

namespace qm {

inline constexpr int kPlayerJobCount = 32;
inline constexpr int kRegionCount = 48;
// Regions from this row on keep a found mark per enemy of their list.
inline constexpr int kFirstMarkedRegion = 10;
inline constexpr int kMarkedRegionCount = kRegionCount - kFirstMarkedRegion;

// Skill ids from here on name auto skills (auto skill n is 2048 + n).
inline constexpr std::int32_t kFirstAutoSkillId = 2048;
inline constexpr int kSkillLevelCount = 3;

// One skill a job teaches, with the CP each of its three levels costs
// (0 a free level, 99999 an esoteric one).
struct JobSkillEntry {
    std::int32_t skillId = 0;
    std::array<std::int32_t, kSkillLevelCount> levelCosts{};
};

class CPlayerJobData {
public:
    std::vector<JobSkillEntry> skills;  // in list order
};

class CRegionData {
public:
    std::vector<std::int32_t> enemies;  // enemy numbers (enemy id - 32), in list order
};

extern std::array<CPlayerJobData, kPlayerJobCount> g_PlayerJobTable;
extern std::array<CRegionData, kRegionCount> g_RegionTable;

}  // namespace qm
