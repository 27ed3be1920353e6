#include "game/catalogue/EnemyJobData.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "platform/Text.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

std::array<CEnemyJobData, kEnemyJobCount> g_EnemyJobTable;

namespace {

// With the detail column a row holds two lines: the name (and its labels)
// on the upper one, the column under it in the small font, ending at the
// row's right end. The area panel's rows are 290 pixels wide less the
// window's insets: a name as long as that stays whole above its figures.
constexpr int kDetailNameTop = 1;
constexpr int kDetailLineTop = 16;   // below the name's 15 pixels, above the row's underline
constexpr int kProgressColumn = 150;  // from the row's right end
constexpr int kDetailLabelWidth = 32;  // "Exp." in the small font, and a gap
constexpr int kGaugeWidth = 60;
constexpr int kGaugeDown = 6;  // the gauge's line through the middle of the small text
constexpr Colour kGaugeBackground = 0xff404040;
constexpr Colour kStartColour = 0xffffff00;
constexpr Colour kEndColour = 0xff6060b0;
constexpr Colour kBetweenColour = 0xffdddddd;

struct KindLabel {
    const char* text;
    Colour colour;
};
constexpr std::array<KindLabel, 3> kKindLabels = {{
    {"(通常)", kRowGreenColour},
    {"(特殊)", kRowOrangeColour},
    {"(レア)", kRowRedColour},
}};

// The farthest the skill reaches at a level (targets count levels from 1);
// none outside the skill's levels or where it takes the weapon's range.
std::optional<std::int32_t> SkillReachAt(std::int32_t skill, std::int32_t target) {
    const std::optional<std::int32_t> levelCount = SkillTargetField(skill);
    if (!levelCount || target < 1 || target > *levelCount) return std::nullopt;
    const std::int32_t maxRange =
        g_ComSkillTable[static_cast<std::size_t>(skill)].levels[static_cast<std::size_t>(target - 1)].maxRange;
    if (maxRange < 0) return std::nullopt;
    return maxRange;
}

bool Filled(const TacticsSlot& slot) {
    return slot.enabled != 0 && slot.condition >= 0 && slot.target >= 0 && slot.action >= 0;
}

}  // namespace

void CEnemyJobData::Set(const EnemyJobDefinition& definition, std::span<const TacticsEntry> tacticsList,
                        std::span<const FieldAttribute> attributeList) {
    name = definition.name;
    id = definition.id;
    sprite = definition.sprite;
    sheetX = definition.sheetX;
    sheetY = definition.sheetY;
    imageCode = definition.imageCode;
    maxHp = definition.maxHp;
    strength = definition.strength;
    magic = definition.magic;
    maxMp = definition.maxMp;
    speed = definition.speed;
    move = definition.move;
    hit = definition.hit;
    evasion = definition.evasion;
    critical = definition.critical;
    range = definition.range;
    reach = range;
    recommendedLevel = definition.recommendedLevel;
    SetExperienceCurve(definition);
    normalDrop = definition.normalDrop;
    rareDrop = definition.rareDrop;
    specialDrop = definition.specialDrop;
    specialDropCondition = definition.specialDropCondition;
    uniqueNumber = definition.uniqueNumber;
    appearance = definition.appearance;

    tactics.SetFromList(tacticsList);
    ReachFromTactics();
    attributes.assign(attributeList.begin(), attributeList.end());
    ReachFromAttributes();
    FindRegions();
    // The enemy number is already the hunt table's key: no further offset.
    rareEntry = RareInfoSlotOfEnemy(EnemyNumber());
}

// Every division truncates; levels below 5 (and -1 of the placed units) give
// the same curve as level 0.
void CEnemyJobData::SetExperienceCurve(const EnemyJobDefinition& definition) {
    const std::int32_t growth = recommendedLevel / 5 + 10;
    firstExperience = 10 * (std::min(growth, 20) * definition.experienceBase / 100);
    floorExperience = std::max(5 * (growth * definition.experienceFloorBase / 70), 5);
    lowThreshold = 5 * firstExperience * definition.fullExperienceKills;
    const std::int32_t between =
        (floorExperience + firstExperience) * (definition.floorKills - definition.fullExperienceKills) / 2;
    highThreshold = static_cast<std::int32_t>(std::trunc(1.3 * (lowThreshold + 5 * between)));
}

// The farthest skill of the tactics the kind starts with; the list ends at
// the first slot that is not filled.
void CEnemyJobData::ReachFromTactics() {
    for (const TacticsSlot& slot : tactics.slots) {
        if (!Filled(slot)) break;
        const std::int32_t skill = GetTacticsActionId(nullptr, slot);
        if (skill < 0) continue;
        if (const auto skillReach = SkillReachAt(skill, GetTacticsActionTarget(nullptr, slot)))
            reach = std::max(reach, *skillReach);
    }
}

void CEnemyJobData::ReachFromAttributes() {
    for (const FieldAttribute& attribute : attributes) {
        if (attribute.kind == kReachBonus) reach += attribute.value;
        if (attribute.kind != kAutoSkill || attribute.value < 0 || attribute.value >= kAutoSkillCount) continue;
        const CAutoSkillData& skill = g_AutoSkillTable[static_cast<std::size_t>(attribute.value)];
        if (skill.effectKey == kRangeBonusEffect) reach += skill.QueryState(CAutoSkillData::kQueryFirst, attribute.flag);
    }
}

void CEnemyJobData::FindRegions() {
    regions.clear();
    for (std::int32_t region = kFirstMarkedRegion; region < kRegionCount; ++region)
        if (std::ranges::count(g_RegionTable[static_cast<std::size_t>(region)].enemies, EnemyNumber()) != 0)
            regions.push_back(region);
}

EnemyExperience CEnemyJobData::GetLevelColour(std::int32_t progress) const {
    if (progress <= lowThreshold) return {firstExperience, kStartColour};
    if (highThreshold <= progress) return {floorExperience, kEndColour};
    const auto share = static_cast<std::int64_t>(floorExperience - firstExperience) * (progress - lowThreshold) /
                       (highThreshold - lowThreshold);
    std::int32_t experience = firstExperience + static_cast<std::int32_t>(share);
    if (experience == firstExperience) experience = firstExperience - 1;
    if (experience == floorExperience) experience = floorExperience + 1;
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
    return progress >= highThreshold ? 2 : progress >= lowThreshold ? 1 : 0;
}

const CTacticsSet& CEnemyJobData::TacticsSet(std::int32_t number) const {
    if (number >= 0 && number < kEnemyTacticsCount) return g_EnemyTacticsTable[static_cast<std::size_t>(number)];
    return tactics;
}

void CEnemyJobData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const bool detail = (data & kShowProgress) != 0;
    const int textY = y + (detail ? kDetailNameTop : GetTextYOffset(data));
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

    if (!detail) return;
    const int columnX = x + width - kProgressColumn;
    const int rightX = RowRightMargin(window, x, width);
    const int detailY = y + kDetailLineTop;
    if (appearance.type == kAppearOrdinary) {
        const std::int32_t progress = Progress(g_GameRecord);
        const EnemyExperience now = GetLevelColour(progress);
        DrawWindowText(window, kRowSmallFont, "Exp.", columnX, detailY, kRowTextColour, TextFormat::Left);
        DrawWindowGauge(window, columnX + kDetailLabelWidth, detailY + kGaugeDown, kGaugeWidth,
                        std::min(progress, highThreshold), highThreshold, kGaugeBackground, now.colour);
        // The figure in the row's own colour: the stage's light colours,
        // which the gauge shows, cannot be read on the window's pale body.
        DrawWindowText(window, kRowSmallFont, FormatRowText("%d", now.experience).c_str(), rightX, detailY,
                       kRowTextColour, TextFormat::Right);
        return;
    }
    if ((appearance.type >= kAppearBoss && appearance.type <= kAppearFinalBoss) || uniqueNumber < 0) return;
    const std::int32_t number = EnemyNumber();
    const bool defeated = number >= 0 && number < kEnemyRecordCount &&
                          g_GameRecord.enemyInfo[static_cast<std::size_t>(number)].defeatCount > 0;
    if (defeated) {
        DrawWindowText(window, kRowSmallFont, "撃破！", rightX, detailY, kRowRedColour, TextFormat::Right);
        return;
    }
    DrawWindowText(window, kRowSmallFont, "推奨Lv.", columnX, detailY, kRowTextColour, TextFormat::Left);
    DrawWindowText(window, kRowSmallFont, FormatRowText("%d～", recommendedLevel).c_str(), rightX, detailY,
                   kRowTextColour, TextFormat::Right);
}

}  // namespace qm
