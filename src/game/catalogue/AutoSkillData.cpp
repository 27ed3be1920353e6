#include "game/catalogue/AutoSkillData.h"

#include <cstdio>

#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/ListWindow.h"

namespace qm {
namespace {

// The order-wide upgrades come in three grades each.
constexpr std::int32_t kFirstOrderUpgrade = 216;
constexpr std::int32_t kLastOrderUpgrade = 290;

constexpr int kNameX = 32;
constexpr int kNameXWithoutIcons = 6;
constexpr int kTextY = 8;
constexpr int kLevelLabelColumn = -6;   // "Lv." ends 10 pixels before the number
constexpr int kLevelNumberColumn = -16;
constexpr Colour kNameColour = 0xff000000;
constexpr Colour kGreyedColour = 0xffb0b0b0;
constexpr Colour kRaisedLevelColour = 0xffff0000;

}  // namespace

std::int32_t ShownSkillLevel(std::uint32_t data, std::int32_t levelCount) {
    const auto level = static_cast<std::int32_t>(data & SkillRow::kLevelMask);
    return (data & SkillRow::kRecordLevel) != 0 && level != levelCount ? levelCount : level;
}

void DrawSkillRow(const CSkillData& skill, std::int32_t levelCount, const CPlaneWindow& window, int x, int y,
                  int width, std::uint32_t data) {
    DrawRowMarker(window, x, y, width, skill.GetRowHeight(data));
    const bool icons = (data & SkillRow::kNoIcons) == 0;
    if (icons) {
        DrawIcon(g_SkillIconTexture, &window, skill.GetSubIcon(), x, y, 0xffffffff);
        DrawIcon(g_SkillIconTexture, &window, skill.GetIcon(), x, y, 0xffffffff);
    }
    const Colour nameColour = (data & SkillRow::kGreyed) != 0 ? kGreyedColour : kNameColour;
    DrawWindowText(window, 0, skill.GetText(), x + (icons ? kNameX : kNameXWithoutIcons), y + kTextY, nameColour,
                   TextFormat::Left);
    if ((data & SkillRow::kLevelMask) == 0) return;
    const std::int32_t shown = ShownSkillLevel(data, levelCount);
    const int right = RowRightBase(window, x, width);
    DrawWindowText(window, 2, "Lv.", right + kLevelLabelColumn, y + kTextY, kNameColour, TextFormat::Right);
    char number[16];
    std::snprintf(number, sizeof number, "%d", shown);
    const Colour numberColour = shown != static_cast<std::int32_t>(data & SkillRow::kLevelMask) ? kRaisedLevelColour
                                                                                                  : kNameColour;
    DrawWindowText(window, 0, number, right + kLevelNumberColumn, y + kTextY, numberColour, TextFormat::Right);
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
    if (level < 1 || level > kAutoSkillLevelCount) return 0;
    const AutoSkillLevel& pair = levels[static_cast<std::size_t>(level - 1)];
    switch (kind) {
    case kQueryValue: return pair.value;
    case kQueryFlag: return pair.flag;
    default: return 0;
    }
}

int CAutoSkillData::GetSubIcon() const {
    if (id >= kFirstOrderUpgrade && id <= kLastOrderUpgrade) return 80 + id % 3;
    if (effectKey < 32) return 86;
    if (effectKey == 128000 || effectKey == 128256) return 87;
    if (effectKey < 512 || effectKey > 4096) return 89;
    return 88;
}

}  // namespace qm
