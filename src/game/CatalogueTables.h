#pragma once
// The catalogue tables the game record reads at a new game. The data tables
// fill them at start-up; until then (and in tests) they are empty records.
// (Only the fields the game record reads are here yet.)
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

inline constexpr int kPlayerJobCount = 32;
inline constexpr int kPlaceCount = 600;  // place (area) numbers 0..599
inline constexpr int kRegionCount = 48;
inline constexpr int kAchievementCount = 254;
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
    std::int32_t pictureNumber = 0;     // which of the sixteen "character\%03d" sheets
    std::int32_t pictureOriginX = 0;    // x of the job's first cell in that sheet
    std::int32_t pictureCellWord = 0;   // low 16 bits: the cell size
};

class CAreaData {
public:
    std::int32_t region = 0;  // index into g_RegionTable
};

class CRegionData {
public:
    std::vector<std::int32_t> enemies;  // enemy numbers (enemy id - 32), in list order
    std::uint8_t village = 0;           // the region is a village
    std::int32_t musicTrack = 0;        // 0 = silence
};

class CAchievementData {
public:
    std::string name;  // CP932
};

extern std::array<CPlayerJobData, kPlayerJobCount> g_PlayerJobTable;
extern std::array<CAreaData, kPlaceCount> g_AreaTable;
extern std::array<CRegionData, kRegionCount> g_RegionTable;
extern std::array<CAchievementData, kAchievementCount> g_AchievementTable;

}  // namespace qm
