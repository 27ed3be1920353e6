/*
 * Draws the rows of skill lists and answers what an auto skill gives at a level. The row drawing
 * works on the shared skill base class and takes the level count as an argument, so other skill
 * kinds can use it too. One data word carries the level in its low four bits and the display
 * switches above them.
 */
#include "game/catalogue/AutoSkillData.h"

#include <cstdio>

#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {
namespace {

// The order-wide upgrades come in three grades each.
constexpr std::int32_t kFirstOrderUpgrade = 216;
constexpr std::int32_t kLastOrderUpgrade = 290;

constexpr int kLevelLabelColumn = -6;   // "Lv." ends 10 pixels before the number
constexpr int kLevelNumberColumn = -16;

}  // namespace

std::int32_t ShownSkillLevel(std::uint32_t data, std::int32_t levelCount) {
    const auto level = static_cast<std::int32_t>(data & SkillRow::kLevelMask);
    // With a level count of 3, a word holding level 1 shows 1, or 3 once the record-level bit is
    // set. A word holding level 0 with that bit also gives 3 here.
    return (data & SkillRow::kRecordLevel) != 0 && level != levelCount ? levelCount : level;
}

void DrawSkillRow(const CSkillData& skill, std::int32_t levelCount, const CPlaneWindow& window, int x, int y,
                  int width, std::uint32_t data) {
    DrawRowMarker(window, x, y, width, skill.GetRowHeight(data));
    const bool icons = (data & SkillRow::kNoIcons) == 0;
    if (icons) {
        // The sub icon goes first because both are drawn at the same spot and the main icon must
        // lie on top.
        DrawIcon(g_SkillIconTexture, &window, skill.GetSubIcon(), x, y, kUntinted);
        DrawIcon(g_SkillIconTexture, &window, skill.GetIcon(), x, y, kUntinted);
    }
    const Colour nameColour = (data & SkillRow::kGreyed) != 0 ? kRowGreyedColour : kRowTextColour;
    DrawWindowText(window, kRowFont, skill.GetText(), x + (icons ? kRowIconTextIndent : kRowTextIndent),
                   y + kRowTextTop, nameColour, TextFormat::Left);
    // The word's own level decides this, so a row with level 0 shows no number even when the
    // record-level bit is set.
    if ((data & SkillRow::kLevelMask) == 0) return;
    const std::int32_t shown = ShownSkillLevel(data, levelCount);
    const int right = RowRightBase(window, x, width);
    DrawWindowText(window, kRowSmallFont, "Lv.", right + kLevelLabelColumn, y + kRowTextTop, kRowTextColour,
                   TextFormat::Right);
    char number[16];
    std::snprintf(number, sizeof number, "%d", shown);
    // Red marks a number that differs from the word's own level, which happens only through the
    // record-level bit.
    const bool raised = shown != static_cast<std::int32_t>(data & SkillRow::kLevelMask);
    DrawWindowText(window, kRowFont, number, right + kLevelNumberColumn, y + kRowTextTop,
                   raised ? kRowRedColour : kRowTextColour, TextFormat::Right);
}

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

void CAutoSkillData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawSkillRow(*this, levelCount, window, x, y, width, data);
}

std::int32_t CAutoSkillData::QueryState(std::int32_t kind, std::int32_t level) const {
    // Levels count from 1 but the array from 0, so this check also keeps the index below in range.
    if (level < 1 || level > kAutoSkillLevelCount) return 0;
    const AutoSkillLevel& pair = levels[static_cast<std::size_t>(level - 1)];
    switch (kind) {
    case kQueryFirst: return pair.first;
    case kQuerySecond: return pair.second;
    default: return 0;
    }
}

int CAutoSkillData::GetSubIcon() const {
    // The first id, 216, divides by 3, so the remainder is the grade: 216, 217 and 218 give icons
    // 80, 81 and 82, and 219 starts again at 80.
    if (id >= kFirstOrderUpgrade && id <= kLastOrderUpgrade) return 80 + id % 3;
    if (effectKey < 32) return 86;
    // These two keys must be tested before the range check below, which would give them 89 for
    // lying above 4096.
    if (effectKey == 128000 || effectKey == 128256) return 87;
    if (effectKey < 512 || effectKey > 4096) return 89;
    return 88;
}

}  // namespace qm
