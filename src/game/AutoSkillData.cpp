/*
 * Stores the auto skill rows and answers two lookups on them: a level's value or flag, and the
 * small icon.
 */
#include "game/AutoSkillData.h"

namespace qm {
namespace {

// The order-wide upgrades come in three grades each.
constexpr std::int32_t kFirstOrderUpgrade = 216;
constexpr std::int32_t kLastOrderUpgrade = 290;

}  // namespace

std::array<CAutoSkillData, kAutoSkillCount> g_AutoSkillTable;

void CAutoSkillData::Set(const char* name, std::int32_t skillId, std::int32_t skillCategory, std::int32_t key,
                         const std::array<AutoSkillLevel, kAutoSkillLevelCount>& levelPairs) {
    text = name;
    id = skillId;
    category = skillCategory;
    effectKey = key;
    levels = levelPairs;
    levelCount = kAutoSkillLevelCount;
}

std::int32_t CAutoSkillData::QueryState(std::int32_t kind, std::int32_t level) const {
    // Levels count from 1; one outside the range answers 0, as does an unknown kind.
    if (level < 1 || level > kAutoSkillLevelCount) return 0;
    const AutoSkillLevel& pair = levels[static_cast<std::size_t>(level - 1)];
    switch (kind) {
    case kQueryValue: return pair.value;
    case kQueryFlag: return pair.flag;
    default: return 0;
    }
}

int CAutoSkillData::GetSubIcon() const {
    // The remainder gives the grade: 216 shows icon 80, 217 shows 81, 218 shows 82.
    if (id >= kFirstOrderUpgrade && id <= kLastOrderUpgrade) return 80 + id % 3;
    if (effectKey < 32) return 86;
    // Tested before the range check below, which would give these two large keys 89.
    if (effectKey == 128000 || effectKey == 128256) return 87;
    if (effectKey < 512 || effectKey > 4096) return 89;
    return 88;
}

}  // namespace qm
