#pragma once
// Command skills: the actions a unit can choose, with up to three levels.
// What a level does is an effect table: one 64-bit effect mask shared by all
// levels, and per level the parameter list of every effect bit in the mask.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/catalogue/SkillData.h"

namespace qm {

inline constexpr int kComSkillCount = 512;
inline constexpr int kComSkillLevelCount = 3;
inline constexpr int kSkillLevelValueCount = 6;
inline constexpr int kEffectBitCount = 64;
inline constexpr std::size_t kMaxEffectParams = 64;

using EffectParams = std::vector<std::int32_t>;

// How many parameters the effect of bit `bit` (0..63) takes.
int EffectParamCount(int bit);

// One level as the catalogue writes it: its MP cost (negative: no such level,
// ending the level list), six level values and the effect parameters of the
// mask's bits in ascending bit order.
struct SkillLevelDef {
    std::int32_t mpCost = -1;
    std::array<std::int32_t, kSkillLevelValueCount> values{};
    std::vector<std::int32_t> params{};
};

struct SkillLevel {
    std::int32_t mpCost = 0;  // 1024 or more shows as unlimited
    std::array<std::int32_t, kSkillLevelValueCount> values{};
    std::map<std::uint64_t, EffectParams> effects;  // keyed by the effect bit (1 << b)
};

// Stores the level's cost and values and deals `def.params` out to the set
// bits of `mask`, lowest first. A list too short for the mask leaves the
// missing parameters 0, so every bit always has its full count.
void BuildSkillEffectLevel(SkillLevel& level, const SkillLevelDef& def, std::uint64_t mask);

class CComSkillData final : public CSkillData {
public:
    // Fills the record; levels are read until three are read or one has a
    // negative cost, and at most 64 parameters of a level are kept.
    void Set(std::int32_t skillId, std::uint32_t skillFlags, std::uint32_t skillEffectClass, const char* name,
             std::uint32_t maskLow, std::uint32_t maskHigh, const std::vector<SkillLevelDef>& levelDefs);

    // The skill row, with the MP cost of the shown level when the row asks for it.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    int GetIcon() const override;
    int GetSubIcon() const override;

    std::uint64_t EffectMask() const { return (std::uint64_t{effectMaskHigh} << 32) | effectMaskLow; }

    std::uint32_t flags = 0;  // kind bits 0..7 (one-hot), sub-icon offset 8..15, icon base 16..23
    std::int32_t levelCount = 0;
    std::uint32_t effectMaskLow = 0;
    std::uint32_t effectMaskHigh = 0;
    std::uint32_t effectClass = 0;
    std::array<SkillLevel, kComSkillLevelCount> levels{};
};

// A copy of the parameters of `effectBit` (1 << b) at `level`; empty for a bit
// the level does not have. With a usable-item index above 0 the first two
// parameters become that item's two effect values.
EffectParams GetSkillEffectParams(const SkillLevel& level, std::uint64_t effectBit, int useItemIndex = 0);

// Two effect values that several sources (auto skills, party effects) merge.
struct EffectPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// Merges `input` into `acc` by `mode`: 0 maximum, 1 minimum of the non-zero
// inputs, 2 sum, 3 bitwise or, 4 percentage product; any other mode leaves
// `acc` as it is. Callers start at 0x7fffffff for mode 1, 100 for mode 4, else 0.
void CombineEffectValues(int mode, EffectPair input, EffectPair& acc);

extern std::array<CComSkillData, kComSkillCount> g_ComSkillTable;

}  // namespace qm
