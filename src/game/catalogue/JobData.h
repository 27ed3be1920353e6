#pragma once
// The jobs the party can take: parameters at the job's start level, the
// growth curves that carry them to their level-60 targets, and the skills the
// job teaches.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/NamedRecord.h"

namespace qm {

class CGameRecord;

inline constexpr int kSkillLevelCount = 3;
inline constexpr int kMaxJobSkills = 256;
inline constexpr std::int32_t kTopGrowthLevel = 60;

// A job's entry of a skill as the game data lists it: the skill, its five
// values (the CP each of the three levels costs, then two more), and the
// skill that must come first (negative for none).
struct JobSkillListing {
    std::int32_t skillId = 0;
    std::array<std::int32_t, 5> values{};
    std::int32_t prerequisiteId = -1;
};

// One skill a job teaches, with the CP each of its three levels costs
// (0 a free level, 99999 an esoteric one).
struct JobSkillEntry {
    std::int32_t skillId = 0;
    std::array<std::int32_t, kSkillLevelCount> levelCosts{};
    std::array<std::int32_t, 2> values{};
    std::int32_t prerequisite = -1;  // index of an earlier entry; -1 none
};

struct PlayerJobDefinition {
    std::int32_t id = 0;
    std::string_view name;
    std::array<std::int32_t, 4> values{};
    std::int32_t value = 0;
    std::int32_t startLevel = 1;
    std::array<double, 3> base{};    // the three grown parameters at the start level
    std::array<double, 3> target{};  // and at level 60
    std::int32_t baseMp = 0;
    std::int32_t speed = 0;
    double movement = 0;  // whole squares
    std::int32_t flags = 0;
};

// Player jobs and enemy kinds: both are list rows named by their own text.
class CJobData : public CNamedRecord {};

// The CP a job has to spend, as its row shows it: "∞" above 99990.
std::string FormatJobCP(std::int32_t job, const CGameRecord& record);

class CPlayerJobData : public CJobData {
public:
    // Row flags: bit 0 shows the CP, bit 1 greys the name.
    static constexpr std::uint32_t kShowCp = 1;
    static constexpr std::uint32_t kGreyed = 2;

    // Flags that raise the floor the parameters fall to at level 0.
    static constexpr std::int32_t kHighFloor = 0x100;
    static constexpr std::int32_t kMiddleFloor = 0x200;

    CPlayerJobData() = default;
    // Derives the curve bases, growth rates and below-start factors; skills
    // past the 256th are left out.
    CPlayerJobData(const PlayerJobDefinition& definition, std::initializer_list<JobSkillListing> skillList);

    // The curves of parameter 1 and of parameters 2 and 3: 0 at the start
    // level, level 60 for every level above it.
    double FirstCurve(std::int32_t level) const;
    double SecondCurve(std::int32_t level) const;

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::array<std::int32_t, 4> values{};
    std::array<double, 3> base{};
    std::int32_t baseMp = 0;
    std::int32_t speed = 0;
    double movement = 0;
    std::int32_t startLevel = 1;
    std::int32_t value = 0;
    std::array<double, 3> growth{};     // per curve unit: parameter 1 on the first curve, 2 and 3 on the second
    std::array<double, 2> curveBase{};  // the curves' raw values at the start level
    std::array<double, 2> belowStartFactor{1.0, 1.0};
    std::int32_t flags = 0;
    std::vector<JobSkillEntry> skills;  // in list order
    std::int32_t pictureNumber = 0;     // which of the sixteen "character\%03d" sheets
    std::int32_t pictureOriginX = 0;    // x of the job's first cell in that sheet
    std::int32_t pictureCellWord = 0;   // low 16 bits: the cell size

private:
    double Curve(double raw, std::size_t curve, std::int32_t level) const;
    void ChooseBelowStartFactors();
    void CopySkills(std::initializer_list<JobSkillListing> skillList);
};

}  // namespace qm
