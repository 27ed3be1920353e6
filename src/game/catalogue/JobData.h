#pragma once
// The jobs the party can take: parameters at the job's start level, the
// growth curves that carry them to their level-60 targets, and the skills the
// job teaches.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/NamedRecord.h"

namespace qm {

class CGameRecord;

inline constexpr int kSkillLevelCount = 3;
inline constexpr int kMaxJobSkills = 256;
inline constexpr std::int32_t kTopGrowthLevel = 60;

// A job's entry of a skill as the game data lists it: the skill (below 2048 a
// command skill, from 2048 an auto skill), its place in the skill tree, the CP
// each of its three levels costs, and the skill that must come first
// (negative for none).
struct JobSkillListing {
    std::int32_t skillId = 0;
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::array<std::int32_t, kSkillLevelCount> levelCosts{};
    std::int32_t prerequisiteId = -1;
};

// One skill a job teaches, with the CP each of its three levels costs
// (0 a free level, -1 no such level, 99999 one that cannot be bought) and its
// cell in the skill tree (column 0..9, row 0..13).
struct JobSkillEntry {
    std::int32_t skillId = 0;
    std::array<std::int32_t, kSkillLevelCount> levelCosts{};
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t prerequisite = -1;  // index of an earlier entry; -1 none
};

// How a job's members are drawn: sheet "character\%03d", the x and y of the
// job's first cell in it (y is 0 for every job), and the cell word (low 12
// bits the drawn cell size, bits 12..14 the magnification, 0 read as 1, the
// bits above sprite flags). A magnified figure's sheet holds its cells at
// the drawn size over the magnification.
struct JobPicture {
    std::int32_t number = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t cellWord = 0;

    // The cell's side on the screen, in pixels.
    int CellSize() const { return cellWord & 0xfff; }
    int Magnification() const {
        const int magnification = (cellWord >> 12) & 7;
        return magnification != 0 ? magnification : 1;
    }
    // The cell's side in the sheet.
    int SheetCellSize() const { return CellSize() / Magnification(); }
};

struct PlayerJobDefinition {
    std::int32_t id = 0;
    std::string_view name;
    JobPicture picture;
    std::int32_t sexAndClass = 0;
    std::int32_t jobLevel = 1;
    std::array<double, 3> base{};    // HP, strength and magic at the job level
    std::array<double, 3> target{};  // and at level 60
    std::int32_t baseMp = 0;
    std::int32_t speed = 0;
    double movement = 0;  // whole squares
    std::int32_t equipmentMask = 0;
};

// Player jobs and enemy kinds: both are list rows named by their own text.
class CJobData : public CNamedRecord {};

// The CP a job has to spend, as its row shows it: "∞" above 99990, and no
// more than four digits below that.
std::string FormatJobCP(std::int32_t job, const CGameRecord& record);

class CPlayerJobData : public CJobData {
public:
    // Row flags: bit 0 shows the CP, bit 1 greys the name, bit 2 shows the
    // icon of the highest order rank the job has won.
    static constexpr std::uint32_t kShowCp = 1;
    static constexpr std::uint32_t kGreyed = 2;
    static constexpr std::uint32_t kShowOrder = 4;

    // Equipment bits (heavy and light armour) that raise the floor the
    // parameters fall to at level 0.
    static constexpr std::int32_t kHighFloor = 0x100;
    static constexpr std::int32_t kMiddleFloor = 0x200;
    // Sex and class word: who may hold the job; the low byte is the class.
    static constexpr std::int32_t kMaleMayHold = 0x100;
    static constexpr std::int32_t kFemaleMayHold = 0x200;

    CPlayerJobData() = default;
    // Derives the curve bases, growth rates and below-start factors; skills
    // past the 256th are left out.
    CPlayerJobData(const PlayerJobDefinition& definition, std::initializer_list<JobSkillListing> skillList);
    CPlayerJobData(const PlayerJobDefinition& definition, std::span<const JobSkillListing> skillList);

    // The curves of parameter 1 and of parameters 2 and 3: 0 at the job
    // level, level 60 for every level above it. Members read them between
    // whole levels too (their effective level may be a half).
    double FirstCurve(double level) const;
    double SecondCurve(double level) const;

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    JobPicture picture;
    std::array<double, 3> base{};  // HP, strength, magic
    std::int32_t baseMp = 0;
    std::int32_t speed = 0;
    double movement = 0;
    // The village level the job belongs to (its CP come in full from four
    // levels below it); the curves start there.
    std::int32_t jobLevel = 1;
    std::int32_t sexAndClass = 0;
    std::array<double, 3> growth{};     // per curve unit: parameter 1 on the first curve, 2 and 3 on the second
    std::array<double, 2> curveBase{};  // the curves' raw values at the start level
    std::array<double, 2> belowStartFactor{1.0, 1.0};
    std::int32_t equipmentMask = 0;     // item kind bits members may wear
    std::vector<JobSkillEntry> skills;  // in list order

private:
    double Curve(double raw, std::size_t curve, double level) const;
    void ChooseBelowStartFactors();
    void CopySkills(std::span<const JobSkillListing> skillList);
};

}  // namespace qm
