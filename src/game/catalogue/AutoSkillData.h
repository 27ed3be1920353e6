#pragma once
// Auto skills: passive skills held at level 1..3, each level feeding one
// effect key with a (first, second) pair whose meaning the effect key fixes
// (an amount and a percentage switch, two item ids, a bit and a mask...).
#include <array>
#include <cstdint>

#include "game/catalogue/SkillData.h"
#include "game/record/GameRecord.h"  // kAutoSkillCount

namespace qm {

// Bits of a skill row's data word besides the level in the low four bits.
namespace SkillRow {
inline constexpr std::uint32_t kLevelMask = 0xf;
inline constexpr std::uint32_t kGreyed = 1u << 4;
inline constexpr std::uint32_t kRecordLevel = 1u << 28;  // show the record's own level count
inline constexpr std::uint32_t kMpCost = 1u << 29;
inline constexpr std::uint32_t kNoIcons = 1u << 30;
}  // namespace SkillRow

// The level a skill row shows: the data word's, or the record's level count
// when the row asks for it and they differ (0: no level).
std::int32_t ShownSkillLevel(std::uint32_t data, std::int32_t levelCount);
// The marker, icons, name and level of a skill row.
void DrawSkillRow(const CSkillData& skill, std::int32_t levelCount, const CPlaneWindow& window, int x, int y,
                  int width, std::uint32_t data);

inline constexpr int kAutoSkillLevelCount = 3;
// Ids 0..297 are auto skills; the rest of the table keeps empty records.
inline constexpr int kDefinedAutoSkillCount = 298;

struct AutoSkillLevel {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

class CAutoSkillData final : public CSkillData {
public:
    static constexpr int kQueryFirst = 0;
    static constexpr int kQuerySecond = 1;

    void Set(const char* name, std::int32_t skillId, std::int32_t skillCategory, std::int32_t key,
             const std::array<AutoSkillLevel, kAutoSkillLevelCount>& levelPairs);

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    // The first (kind 0) or second (kind 1) value of `level` 1..3; 0 for
    // anything else.
    std::int32_t QueryState(std::int32_t kind, std::int32_t level) const override;
    int GetIcon() const override { return 90; }
    int GetSubIcon() const override;

    std::int32_t category = 0;
    std::int32_t levelCount = 0;
    std::int32_t effectKey = 0;
    std::array<AutoSkillLevel, kAutoSkillLevelCount> levels{};
};

extern std::array<CAutoSkillData, kAutoSkillCount> g_AutoSkillTable;

}  // namespace qm
