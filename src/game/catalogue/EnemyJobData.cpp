#include "game/catalogue/EnemyJobData.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

std::array<CEnemyJobData, kEnemyJobCount> g_EnemyJobTable;

namespace {

constexpr int kProgressColumn = 180;  // from the row's right end
constexpr int kGaugeWidth = 60;
constexpr Colour kGaugeBackground = 0xff404040;
constexpr Colour kStartColour = 0xffffff00;
constexpr Colour kEndColour = 0xff6060b0;
constexpr Colour kBetweenColour = 0xffdddddd;
// Display kinds whose rows show no third column.
constexpr std::int32_t kExperienceGaugeKind = 2;
constexpr std::int32_t kFirstHiddenKind = 4;
constexpr std::int32_t kLastHiddenKind = 6;

struct KindLabel {
    const char* text;
    Colour colour;
};
constexpr std::array<KindLabel, 3> kKindLabels = {{
    {"(通常)", kRowGreenColour},
    {"(特殊)", kRowOrangeColour},
    {"(レア)", kRowRedColour},
}};

// The first word of the skill's entry for a target: the MP it costs at that
// level (targets count levels from 1). None outside the skill's levels.
std::optional<std::int32_t> SkillValueAt(std::int32_t skill, std::int32_t target) {
    const std::optional<std::int32_t> levelCount = SkillTargetField(skill);
    if (!levelCount || target < 1 || target > *levelCount) return std::nullopt;
    return g_ComSkillTable[static_cast<std::size_t>(skill)].levels[static_cast<std::size_t>(target - 1)].mpCost;
}

bool Filled(const TacticsSlot& slot) {
    return slot.enabled != 0 && slot.condition >= 0 && slot.target >= 0 && slot.action >= 0;
}

}  // namespace

void CEnemyJobData::Set(const EnemyJobDefinition& definition, std::initializer_list<TacticsEntry> tacticsList,
                        std::initializer_list<FieldAttribute> attributeList) {
    name = definition.name;
    id = definition.id;
    values = definition.values;
    std::ranges::copy(definition.base, base.begin());
    valuesB = definition.valuesB;
    doubles = definition.doubles;
    valuesC = definition.valuesC;
    valuesD = definition.valuesD;
    valuesE = definition.valuesE;
    recommendedLevel = definition.recommendedLevel;
    displayKind = definition.displayKind;
    displayValue = definition.displayValue;

    const std::int32_t t = recommendedLevel / 5 + 10;
    endExperience = std::max(t * definition.endExperienceRate / 70 * 5, 5);
    startExperience = std::min(t, 20) * definition.startExperienceRate / 100 * 10;
    firstBound = startExperience * definition.firstBoundRate * 5;
    const std::int32_t rise =
        (endExperience + startExperience) * (definition.secondBoundRate - definition.firstBoundRate) / 2;
    secondBound = static_cast<std::int32_t>(std::trunc((firstBound + rise * 5) * 1.3));

    tactics.SetFromList(tacticsList);
    attributes.assign(attributeList.begin(), attributeList.end());
    largestSkillValue = definition.largestSkillValue;
    RaiseLargestSkillValue();

    regions.clear();
    for (std::int32_t region = kFirstMarkedRegion; region < kRegionCount; ++region)
        if (std::ranges::count(g_RegionTable[static_cast<std::size_t>(region)].enemies, EnemyNumber()) != 0)
            regions.push_back(region);
    rareInfoRow = RareInfoSlotOfEnemy(EnemyNumber());
}

// The MP the kind needs: its costliest skill in the tactics it starts with,
// plus what its attributes add.
void CEnemyJobData::RaiseLargestSkillValue() {
    for (const TacticsSlot& slot : tactics.slots) {
        if (!Filled(slot)) break;
        const std::int32_t skill = GetTacticsActionId(nullptr, slot);
        if (skill < 0) continue;
        if (const auto value = SkillValueAt(skill, GetTacticsActionTarget(nullptr, slot)))
            largestSkillValue = std::max(largestSkillValue, *value);
    }
    for (const FieldAttribute& attribute : attributes)
        if (attribute.kind == kExtraSkillValue) largestSkillValue += attribute.value;
}

EnemyExperience CEnemyJobData::GetLevelColour(std::int32_t progress) const {
    if (progress <= firstBound) return {startExperience, kStartColour};
    if (secondBound <= progress) return {endExperience, kEndColour};
    const auto share = static_cast<std::int64_t>(endExperience - startExperience) * (progress - firstBound) /
                       (secondBound - firstBound);
    std::int32_t experience = startExperience + static_cast<std::int32_t>(share);
    if (experience == startExperience) experience = startExperience - 1;
    if (experience == endExperience) experience = endExperience + 1;
    return {experience, kBetweenColour};
}

std::int32_t CEnemyJobData::Progress(const CGameRecord& record) const {
    const std::int32_t number = EnemyNumber();
    if (number < 0 || number >= kEnemyRecordCount) return 0;
    return record.enemyInfo[static_cast<std::size_t>(number)].defeatPoints;
}

std::int32_t CEnemyJobData::QueryState(std::int32_t kind, std::int32_t) const {
    if (kind != 0) return 0;
    const std::int32_t progress = Progress(g_GameRecord);
    return progress >= secondBound ? 2 : progress >= firstBound ? 1 : 0;
}

const CTacticsSet& CEnemyJobData::TacticsSet(std::int32_t number) const {
    if (number >= 0 && number < kEnemyTacticsCount) return g_EnemyTacticsTable[static_cast<std::size_t>(number)];
    return tactics;
}

void CEnemyJobData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int textY = y + GetTextYOffset(data);
    const int nameWidth = width / 2;
    DrawWindowText(window, kRowFont, (data & kUnknown) != 0 ? "? ? ?" : GetText(), x + kRowTextIndent, textY,
                   kRowTextColour, TextFormat::Left);
    int labelX = x + nameWidth;
    if (const std::uint32_t label = data & kLabelMask; label != 0) {
        const KindLabel& shown = kKindLabels[label - 1];
        DrawWindowText(window, kRowFont, shown.text, labelX, textY, shown.colour, TextFormat::Left);
        labelX += 48;
    }
    if ((data & kHuntTarget) != 0)
        DrawWindowText(window, kRowFont, "(討伐)", labelX, textY, kRowBlueColour, TextFormat::Left);

    if ((data & kShowProgress) == 0) return;
    const int columnX = x + width - kProgressColumn;
    const int rightX = RowRightMargin(window, x, width);
    if (displayKind == kExperienceGaugeKind) {
        const std::int32_t progress = Progress(g_GameRecord);
        const EnemyExperience now = GetLevelColour(progress);
        DrawWindowText(window, kRowFont, "Exp.", columnX, textY, kRowTextColour, TextFormat::Left);
        DrawWindowGauge(window, columnX + 40, textY + 14, kGaugeWidth, std::min(progress, secondBound), secondBound,
                        kGaugeBackground, now.colour);
        DrawWindowText(window, kRowFont, FormatRowText("%d", now.experience).c_str(), rightX, textY, now.colour,
                       TextFormat::Right);
        return;
    }
    if ((displayKind >= kFirstHiddenKind && displayKind <= kLastHiddenKind) || displayValue < 0) return;
    const std::int32_t number = EnemyNumber();
    const bool defeated = number >= 0 && number < kEnemyRecordCount &&
                          g_GameRecord.enemyInfo[static_cast<std::size_t>(number)].defeatCount > 0;
    if (defeated) {
        DrawWindowText(window, kRowFont, "撃破！", rightX, textY, kRowRedColour, TextFormat::Right);
        return;
    }
    DrawWindowText(window, kRowFont, "推奨Lv.", columnX, textY, kRowTextColour, TextFormat::Left);
    DrawWindowText(window, kRowFont, FormatRowText("%d～", recommendedLevel).c_str(), rightX, textY, kRowTextColour,
                   TextFormat::Right);
}

}  // namespace qm
